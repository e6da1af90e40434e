# The day map: generators in step with the committed art and layout, the day
# buttons on their road and clear of the controls, and the animations resting
# where the game expects them.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME art.day_map
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/check_map.py -v)
set_tests_properties(art.day_map PROPERTIES TIMEOUT 60 ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
