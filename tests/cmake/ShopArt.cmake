# The salon shop: generators in step with the committed art and layout, every
# place on the stage and apart, room for the buy panel and the decor drawer,
# the tiles showing their designs, buttons and pop-ups that take their clicks.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME art.shop
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/check_shop.py -v)
set_tests_properties(art.shop PROPERTIES TIMEOUT 60 ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
