# The result and pop-up windows: generators in step with the committed art and
# layout, and the win window's buttons out of reach until its result is stored.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME art.result_windows
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/check_results_windows.py -v)
set_tests_properties(art.result_windows PROPERTIES TIMEOUT 60 ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
