# The run-time asset folder. Each kind of asset (fonts, baked art, sounds,
# layouts) has its own file in cmake/assets/ that adds its targets and hangs
# them on salon_assets.
include(${CMAKE_SOURCE_DIR}/cmake/Python.cmake)
add_custom_target(salon_assets ALL)

# A target that copies files into a subfolder of the asset folder, redoing a
# copy only when its source changed.
function(salon_copy_assets target subdir what)
  set(outputs)
  foreach(src ${ARGN})
    get_filename_component(fname ${src} NAME)
    set(out ${SALON_ASSET_DIR}/${subdir}/${fname})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${SALON_ASSET_DIR}/${subdir}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
      DEPENDS ${src}
      COMMENT "Copying ${what} ${fname}")
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${target} DEPENDS ${outputs})
endfunction()

file(GLOB SALON_ASSET_MODULES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/assets/*.cmake)
foreach(module ${SALON_ASSET_MODULES})
  include(${module})
endforeach()
