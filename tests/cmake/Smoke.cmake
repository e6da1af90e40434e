# The game in a real window under a virtual X server: it must open, run 40
# logic ticks and exit 0. And without any display it must say so in one line
# pointing at --headless, with status 2.
find_program(SALON_XVFB_RUN xvfb-run)
if(SALON_XVFB_RUN)
  add_test(NAME smoke.window
    COMMAND ${SALON_XVFB_RUN} -a $<TARGET_FILE:salon> --frames 40 --data-dir ${CMAKE_BINARY_DIR}/smoke-data)
  # Under the sanitizers, the system's display libraries (dbus, the GL
  # driver loaded and unloaded by SDL) leave blocks LeakSanitizer reports;
  # leak checks of our own code run in the headless tests.
  set(smoke_env "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=x11")
  if(SALON_SANITIZE)
    list(APPEND smoke_env "LSAN_OPTIONS=detect_leaks=0")
  endif()
  set_tests_properties(smoke.window PROPERTIES TIMEOUT 120 ENVIRONMENT "${smoke_env}")
else()
  message(WARNING "xvfb-run not found: the real-window smoke test is not run (install xvfb and xauth)")
endif()

add_test(NAME smoke.no_display
  COMMAND sh -c "out=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 \"$1\" --frames 5 --data-dir \"$2\" 2>&1); status=$?; echo \"$out\"; [ $status -eq 2 ] && [ $(printf '%s\\n' \"$out\" | wc -l) -eq 1 ] && printf '%s' \"$out\" | grep -q -- --headless"
          smoke $<TARGET_FILE:salon> ${CMAKE_BINARY_DIR}/smoke-data)
set_tests_properties(smoke.no_display PROPERTIES TIMEOUT 60)
