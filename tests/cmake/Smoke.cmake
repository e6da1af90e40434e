# The game in a real window under a virtual X server: it must open, run 40
# logic ticks and exit 0. Each test has a data folder of its own: a copy of
# the game holds its folder, so two tests on one would refuse each other. And without any display it must say so in one line
# pointing at --headless, with status 2.
salon_required_program(SALON_XVFB_RUN xvfb-run xvfb)
add_test(NAME smoke.window
  COMMAND ${SALON_XVFB_RUN} -a $<TARGET_FILE:salon> --frames 40 --data-dir ${CMAKE_BINARY_DIR}/smoke-data/window)
salon_window_test_environment(smoke_env "SDL_VIDEODRIVER=x11")
set_tests_properties(smoke.window PROPERTIES TIMEOUT 120 ENVIRONMENT "${smoke_env}")
# The sound drivers are tried quietly: on a machine without a sound card
# (ALSA's eight lines) at most the game's own line about running silent.
add_test(NAME smoke.window_sound_quiet
  COMMAND sh -c "out=$(\"$1\" -a \"$2\" --frames 10 --data-dir \"$3\" 2>&1 >/dev/null); status=$?; echo \"$out\"; [ $status -eq 0 ] && [ $(printf '%s' \"$out\" | grep -c .) -le 1 ] && ! printf '%s' \"$out\" | grep -q 'ALSA lib'"
          smoke ${SALON_XVFB_RUN} $<TARGET_FILE:salon> ${CMAKE_BINARY_DIR}/smoke-data/window_sound_quiet)
salon_window_test_environment(quiet_env "SDL_VIDEODRIVER=x11")
list(TRANSFORM quiet_env REPLACE "^SDL_AUDIODRIVER=dummy$" "SDL_AUDIODRIVER=alsa")
set_tests_properties(smoke.window_sound_quiet PROPERTIES TIMEOUT 120 ENVIRONMENT "${quiet_env}")

add_test(NAME smoke.no_display
  COMMAND sh -c "out=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 \"$1\" --frames 5 --data-dir \"$2\" 2>&1); status=$?; echo \"$out\"; [ $status -eq 2 ] && [ $(printf '%s\\n' \"$out\" | wc -l) -eq 1 ] && printf '%s' \"$out\" | grep -q -- --headless"
          smoke $<TARGET_FILE:salon> ${CMAKE_BINARY_DIR}/smoke-data/no_display)
set_tests_properties(smoke.no_display PROPERTIES TIMEOUT 60)

# With no display at all (no X, no Wayland, no driver asked for), SDL would
# fall back to its invisible off-screen driver and the run would go on for
# ever: it must stop at once with the line pointing at --headless. No
# --frames here, so a run that does not stop fails by its timeout. The
# private runtime folder keeps the Wayland client library's own complaint
# about a missing one out of the output.
add_test(NAME smoke.no_display_fallback
  COMMAND sh -c "rt=$(mktemp -d); out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=\"$rt\" \"$1\" --data-dir \"$2\" 2>&1); status=$?; rmdir \"$rt\"; echo \"$out\"; [ $status -eq 2 ] && [ $(printf '%s\\n' \"$out\" | wc -l) -eq 1 ] && printf '%s' \"$out\" | grep -q -- --headless"
          smoke $<TARGET_FILE:salon> ${CMAKE_BINARY_DIR}/smoke-data/no_display_fallback)
set_tests_properties(smoke.no_display_fallback PROPERTIES TIMEOUT 20)

# A bad command line: one line naming the option, status 2. `--script -`
# reads standard input.
add_test(NAME smoke.bad_options
  COMMAND sh -c "for args in '--colour' '--fps fast' '--window 800' '--day 4-1' '--script /nonexistent/s.jsonl --headless'; do out=$(\"$1\" $args --data-dir \"$2\" </dev/null 2>&1); status=$?; [ $status -eq 2 ] && [ $(printf '%s\\n' \"$out\" | wc -l) -eq 1 ] && printf '%s' \"$out\" | grep -q -- \"$\{args%% *}\" || { echo \"$args: status $status: $out\"; exit 1; }; done; printf '%s\\n' '{\"cmd\":\"game\"}' | \"$1\" --headless --script - --data-dir \"$2\" | grep -q '\"ok\":true'"
          smoke $<TARGET_FILE:salon> ${CMAKE_BINARY_DIR}/smoke-data/bad_options)
set_tests_properties(smoke.bad_options PROPERTIES TIMEOUT 60 ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")

# No display, no driver asked for and no runtime folder (a bare console, a
# login without a session): only the game's own line, not the Wayland client
# library's complaint about XDG_RUNTIME_DIR before it.
add_test(NAME smoke.no_display_no_runtime_folder
  COMMAND sh -c "out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR \"$1\" --data-dir \"$2\" 2>&1); status=$?; echo \"$out\"; [ $status -eq 2 ] && [ $(printf '%s\\n' \"$out\" | wc -l) -eq 1 ] && printf '%s' \"$out\" | grep -q -- --headless"
          smoke $<TARGET_FILE:salon> ${CMAKE_BINARY_DIR}/smoke-data/no_display_no_runtime_folder)
set_tests_properties(smoke.no_display_no_runtime_folder PROPERTIES TIMEOUT 20)

# Full screen with no window manager (xvfb-run starts none): F11 and
# Alt+Enter, the picture laid out for the window's real size each time.
add_test(NAME window.fullscreen_bare
  COMMAND ${SALON_XVFB_RUN} -a -s "-screen 0 1280x720x24" $<TARGET_FILE:app_tests>
          --gtest_filter=WindowFullscreen.*)
salon_window_test_environment(fullscreen_env "SDL_VIDEODRIVER=x11")
# It must have run, not been filtered away or skipped.
set_tests_properties(window.fullscreen_bare PROPERTIES TIMEOUT 120 ENVIRONMENT "${fullscreen_env}"
  PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] 1 test\\.")
