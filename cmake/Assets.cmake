# The run-time asset folder. Each kind of asset (fonts, baked art, sounds,
# layouts) has its own file in cmake/assets/ that adds its targets and hangs
# them on salon_assets.
add_custom_target(salon_assets ALL)

file(GLOB SALON_ASSET_MODULES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/assets/*.cmake)
foreach(module ${SALON_ASSET_MODULES})
  include(${module})
endforeach()
