# The save notice's committed art and layout are what tools/art/notice.py draws.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME notice_art_matches_its_drawing
  COMMAND ${SALON_PYTHON} -m tools.art.notice --check)
set_tests_properties(notice_art_matches_its_drawing PROPERTIES TIMEOUT 60 ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
