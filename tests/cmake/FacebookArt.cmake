# The Facebook login window: generators in step with the committed art and
# layout, its buttons whole on the stage, its panel over what it opens on.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME art.facebook_window
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/check_facebook.py -v)
set_tests_properties(art.facebook_window PROPERTIES TIMEOUT 60 ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
