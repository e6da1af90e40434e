# The art pipeline's own checks: the generated customer layout and the baker.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME art_pipeline
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/art_test.py -v)
set_tests_properties(art_pipeline PROPERTIES TIMEOUT 120
  ENVIRONMENT "SALON_BUILD_DIR=${CMAKE_BINARY_DIR};PYTHONDONTWRITEBYTECODE=1")
