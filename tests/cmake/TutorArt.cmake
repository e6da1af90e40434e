# The first day's tutorial prompt: generators in step with the committed art
# and layout, a stop on every step, the card clear of what the player must
# touch, the pointers beside their targets, the skip button by the pause button.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME art.tutor_prompt
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/check_tutor.py -v)
set_tests_properties(art.tutor_prompt PROPERTIES TIMEOUT 60 ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
