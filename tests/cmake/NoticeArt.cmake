# The save notice's committed art and layout are what tools/notice_art.py draws.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME notice_art_matches_its_drawing
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/notice_art.py --check)
set_tests_properties(notice_art_matches_its_drawing PROPERTIES TIMEOUT 60 ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
