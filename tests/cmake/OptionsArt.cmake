# The options window: generators in step with the committed art and layout,
# every control whole inside the panel and apart from the others.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME art.options_window
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/check_options.py -v)
set_tests_properties(art.options_window PROPERTIES TIMEOUT 60 ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
