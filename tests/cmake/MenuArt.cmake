# The menu screens: generators in step with the committed art and layout, the
# start-up screen waiting for play and closing to nothing, the menu's buttons
# on the stage and clear of the home banner.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME art.menu_screens
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/check_menu.py -v)
set_tests_properties(art.menu_screens PROPERTIES TIMEOUT 60 ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
