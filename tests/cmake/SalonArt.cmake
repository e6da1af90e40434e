# The salon drawings parse, have the sizes docs/salon-art.md gives the layout
# author, and the document lists every one of them.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME art.salon_drawings
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/check_salon_art.py
          ${CMAKE_SOURCE_DIR}/assets/art ${CMAKE_SOURCE_DIR}/docs/salon-art.md)
set_tests_properties(art.salon_drawings PROPERTIES TIMEOUT 60)
