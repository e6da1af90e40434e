# The symbol library: hand-written layouts are copied from assets/layouts into
# the asset folder (the art generator writes its generated ones there too),
# then salon_validate (cmake/Assets.cmake) checks all of them, with the game's own loader, against
# the contracts of assets/contracts. A broken layout fails the build.
file(GLOB SALON_LAYOUT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/layouts/*.json)
salon_copy_assets(salon_layouts layouts layout ${SALON_LAYOUT_SOURCES})

# Runs on every build: generated layouts are not known when configuring.
add_custom_target(salon_layouts_check
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SALON_ASSET_DIR}/layouts
  COMMAND salon_validate ${SALON_ASSET_DIR} ${CMAKE_SOURCE_DIR}/assets/contracts
  COMMENT "Checking layouts against their contracts"
  VERBATIM)
add_dependencies(salon_layouts_check salon_layouts salon_validate)
add_dependencies(salon_assets salon_layouts_check)

# The art generator writes layouts and baked PNGs; check after it, whichever
# order the asset files are read in.
function(salon_layouts_after_art)
  if(TARGET salon_art)
    add_dependencies(salon_layouts_check salon_art)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL salon_layouts_after_art)
