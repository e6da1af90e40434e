# The game's sounds are rendered at build time by our own synthesiser from the
# recipes in assets/sounds, one recipe per asset, each naming the WAV it makes
# (the game's name of the sound), into build/sounds. The game ships them as
# Ogg Vorbis under the same name with .ogg (oggenc from Debian's
# vorbis-tools): the music at quality 4, the effects at 6, where quality 4
# moved the peaks of the short effects by up to 0.9 dB (docs/sounds.md).
# A sound is rendered again only when its recipe or the synthesiser changes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(SALON_OGGENC oggenc DOC "Ogg Vorbis encoder (Debian's vorbis-tools)")
if(NOT SALON_OGGENC)
  message(FATAL_ERROR "oggenc not found: install Debian's vorbis-tools (tools/setup.sh does)")
endif()
set(SALON_RENDERED_SOUND_DIR ${CMAKE_BINARY_DIR}/sounds)
# WAVs an earlier build put among the assets would be installed and packaged.
file(GLOB stale_wavs ${SALON_ASSET_DIR}/sounds/*.wav)
if(stale_wavs)
  file(REMOVE ${stale_wavs})
endif()
file(GLOB SALON_SOUND_RECIPES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.json)
set(SALON_SOUND_OUTPUTS)
foreach(recipe ${SALON_SOUND_RECIPES})
  file(READ ${recipe} recipe_text)
  string(JSON asset GET "${recipe_text}" asset)
  string(JSON arrangement ERROR_VARIABLE not_music GET "${recipe_text}" arrangement)
  if(not_music)
    set(quality 6)
  else()
    set(quality 4)
  endif()
  # The output name comes from the recipe, so a renamed asset re-configures.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipe})
  get_filename_component(stem ${asset} NAME_WE)
  set(wav ${SALON_RENDERED_SOUND_DIR}/${asset})
  set(out ${SALON_ASSET_DIR}/sounds/${stem}.ogg)
  add_custom_command(OUTPUT ${wav}
    COMMAND ${SALON_PYTHON} -m tools.sound.synth ${recipe} ${SALON_RENDERED_SOUND_DIR}
    DEPENDS ${recipe} ${CMAKE_SOURCE_DIR}/tools/sound/synth.py
    COMMENT "Rendering sound ${asset}"
    VERBATIM)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SALON_ASSET_DIR}/sounds
    # A fixed stream serial number: the same sound encodes to the same bytes.
    COMMAND ${SALON_OGGENC} --quiet --quality ${quality} --serial 1 --output ${out} ${wav}
    DEPENDS ${wav}
    COMMENT "Encoding sound ${stem}.ogg"
    VERBATIM)
  list(APPEND SALON_SOUND_OUTPUTS ${out})
endforeach()
add_custom_target(salon_sounds DEPENDS ${SALON_SOUND_OUTPUTS})
add_dependencies(salon_assets salon_sounds)
