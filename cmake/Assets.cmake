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

# The layout validator: it checks the layouts at build time and has tests of
# its own. It registers the game's classes, to refuse a "class" the game does
# not have.
add_executable(salon_validate ${CMAKE_SOURCE_DIR}/tools/checks/validate/main.cpp)
target_link_libraries(salon_validate PRIVATE salon_app)

# A second build of the same sources (the sanitizer build) reads the assets
# the first one made, through a link in its own build folder where the game
# and the tests look, instead of baking the art and rendering the sounds again.
if(SALON_PREBUILT_ASSETS)
  if(NOT IS_DIRECTORY ${SALON_PREBUILT_ASSETS}/layouts)
    message(FATAL_ERROR "SALON_PREBUILT_ASSETS: ${SALON_PREBUILT_ASSETS} is no built asset folder (it has no layouts/)")
  endif()
  if(IS_SYMLINK ${SALON_ASSET_DIR})
    file(REMOVE ${SALON_ASSET_DIR})
  elseif(EXISTS ${SALON_ASSET_DIR})
    file(REMOVE_RECURSE ${SALON_ASSET_DIR})
  endif()
  file(CREATE_LINK ${SALON_PREBUILT_ASSETS} ${SALON_ASSET_DIR} SYMBOLIC)
  set(SALON_ICON_DIR ${SALON_PREBUILT_ASSETS}/../icons)
  # The sound tests compare the shipped sounds with the WAVs they came from.
  set(SALON_RENDERED_SOUND_DIR ${SALON_PREBUILT_ASSETS}/../sounds)
  return()
elseif(IS_SYMLINK ${SALON_ASSET_DIR})
  # Making its own again: never into the other build's folder.
  file(REMOVE ${SALON_ASSET_DIR})
endif()

file(GLOB SALON_ASSET_MODULES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/assets/*.cmake)
foreach(module ${SALON_ASSET_MODULES})
  include(${module})
endforeach()
