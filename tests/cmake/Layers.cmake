# The layers the build enforces: no include of src/ (nor of the runtime's, the
# platform's, the day's parts' and the actors' tests) runs upward or from one
# screen into another, by the table src/layers.txt; and the check's own
# promises on small trees.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME layers.includes
  COMMAND ${SALON_PYTHON} -m tools.checks.layers --root ${CMAKE_SOURCE_DIR}
          --tests tests/runtime=runtime tests/platform=platform tests/game/day/parts=day/parts
          tests/game/actors=actors)
add_test(NAME layers.check
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/test_check_layers.py)
set_tests_properties(layers.includes layers.check PROPERTIES TIMEOUT 60)
