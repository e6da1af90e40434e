# The game's sounds are rendered at build time by our own synthesiser from the
# recipes in assets/sounds, one recipe per asset, each naming the WAV it makes.
# A sound is rendered again only when its recipe or the synthesiser changes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB SALON_SOUND_RECIPES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.json)
set(SALON_SOUND_OUTPUTS)
foreach(recipe ${SALON_SOUND_RECIPES})
  file(READ ${recipe} recipe_text)
  string(JSON asset GET "${recipe_text}" asset)
  # The output name comes from the recipe, so a renamed asset re-configures.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipe})
  set(out ${SALON_ASSET_DIR}/sounds/${asset})
  add_custom_command(OUTPUT ${out}
    COMMAND ${SALON_PYTHON} -m tools.synth ${recipe} ${SALON_ASSET_DIR}/sounds
    DEPENDS ${recipe} ${CMAKE_SOURCE_DIR}/tools/synth.py
    COMMENT "Rendering sound ${asset}"
    VERBATIM)
  list(APPEND SALON_SOUND_OUTPUTS ${out})
endforeach()
add_custom_target(salon_sounds DEPENDS ${SALON_SOUND_OUTPUTS})
add_dependencies(salon_assets salon_sounds)
