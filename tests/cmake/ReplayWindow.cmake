# A stretch of a day recorded headless by the bot and replayed in a real
# window under a virtual X server, to the identical stored record.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
salon_required_program(SALON_XVFB_RUN xvfb-run xvfb)
add_test(NAME replay.window
  COMMAND ${SALON_XVFB_RUN} -a ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/replay/replay_window.py
          $<TARGET_FILE:salon> ${CMAKE_BINARY_DIR}/replay/window)
salon_window_test_environment(replay_window_env "PYTHONDONTWRITEBYTECODE=1")
set_tests_properties(replay.window PROPERTIES TIMEOUT 120 ENVIRONMENT "${replay_window_env}")
