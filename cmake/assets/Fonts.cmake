# The game's fonts are carried with it: copied from the Debian font packages
# into the asset folder, so the game never depends on the system's fontconfig.
set(SALON_FONT_SOURCES
  /usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf
  /usr/share/fonts/truetype/crosextra/Carlito-Bold.ttf
  /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
  /usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf)
set(SALON_FONT_OUTPUTS)
foreach(src ${SALON_FONT_SOURCES})
  get_filename_component(fname ${src} NAME)
  set(out ${SALON_ASSET_DIR}/fonts/${fname})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SALON_ASSET_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
    DEPENDS ${src}
    COMMENT "Copying font ${fname}")
  list(APPEND SALON_FONT_OUTPUTS ${out})
endforeach()
add_custom_target(salon_fonts DEPENDS ${SALON_FONT_OUTPUTS})
add_dependencies(salon_assets salon_fonts)
