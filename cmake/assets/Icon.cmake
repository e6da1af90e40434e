# The game's icon, drawn once as SVG and baked at the hicolor sizes a desktop
# asks for; the window uses the 256 px one from the asset folder.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(SALON_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/icon/salon.svg)
set(SALON_ICON_SIZES 16 24 32 48 64 128 256 512)
set(SALON_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(icon_outputs)
foreach(size ${SALON_ICON_SIZES})
  set(out ${SALON_ICON_DIR}/${size}x${size}/apps/${SALON_APP_ID}.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SALON_ICON_DIR}/${size}x${size}/apps
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -f png -o ${out} ${SALON_ICON_SVG}
    DEPENDS ${SALON_ICON_SVG}
    COMMENT "Baking the icon at ${size} px")
  list(APPEND icon_outputs ${out})
endforeach()
set(window_icon ${SALON_ASSET_DIR}/icon.png)
add_custom_command(OUTPUT ${window_icon}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SALON_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SALON_ICON_DIR}/256x256/apps/${SALON_APP_ID}.png ${window_icon}
  DEPENDS ${SALON_ICON_DIR}/256x256/apps/${SALON_APP_ID}.png)
add_custom_target(salon_icon DEPENDS ${icon_outputs} ${window_icon})
add_dependencies(salon_assets salon_icon)
