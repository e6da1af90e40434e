# A day played by the bot, recorded, and replayed to the identical record.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME replay.day
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/replay/replay_day.py $<TARGET_FILE:salon>
          ${CMAKE_BINARY_DIR}/replay/day)
set_tests_properties(replay.day PROPERTIES TIMEOUT 240 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
