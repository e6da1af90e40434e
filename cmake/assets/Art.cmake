# Figure generators and the SVG baker. The target always runs; the baker is
# cheap when nothing changed (one content hash per SVG), and the generators
# rewrite only files whose content changed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
add_custom_target(salon_art ALL
  COMMAND ${SALON_PYTHON} -m tools.art.bake --build ${CMAKE_BINARY_DIR}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Generating figures, layouts and baking art"
  VERBATIM)
add_dependencies(salon_assets salon_art)
