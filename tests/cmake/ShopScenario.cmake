# A player's road through the shop, headless: day 1 won and continued, day 2
# opened through its shop, a station bought with gold, the game quit, and
# three hours later the station delivered in the shop and standing in the day.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME scenario.shop_delivery
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/shop_scenario.py --salon $<TARGET_FILE:salon>
          --data-dir ${CMAKE_BINARY_DIR}/scenario/shop/data --shots ${CMAKE_BINARY_DIR}/scenario/shop)
set_tests_properties(scenario.shop_delivery PROPERTIES TIMEOUT 240
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;PYTHONDONTWRITEBYTECODE=1")
