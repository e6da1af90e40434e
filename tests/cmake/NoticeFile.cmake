# Window starts on damaged notifications.json files: each starts, drops the
# bad notices and sets aside a file with nothing usable.
salon_required_program(SALON_XVFB_RUN xvfb-run xvfb)
add_test(NAME notices.window_start
  COMMAND ${SALON_XVFB_RUN} -a ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/check_notice_file.py
          $<TARGET_FILE:salon> ${CMAKE_BINARY_DIR}/notices)
salon_window_test_environment(notices_env "SDL_VIDEODRIVER=x11")
set_tests_properties(notices.window_start PROPERTIES TIMEOUT 120 ENVIRONMENT "${notices_env}")
