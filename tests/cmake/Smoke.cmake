# The game in a real window under a virtual X server: it must open, run 40
# logic ticks and exit 0. And without any display it must say so in one line
# pointing at --headless, with status 2.
salon_required_program(SALON_XVFB_RUN xvfb-run xvfb)
add_test(NAME smoke.window
  COMMAND ${SALON_XVFB_RUN} -a $<TARGET_FILE:salon> --frames 40 --data-dir ${CMAKE_BINARY_DIR}/smoke-data)
salon_window_test_environment(smoke_env "SDL_VIDEODRIVER=x11")
set_tests_properties(smoke.window PROPERTIES TIMEOUT 120 ENVIRONMENT "${smoke_env}")

add_test(NAME smoke.no_display
  COMMAND sh -c "out=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 \"$1\" --frames 5 --data-dir \"$2\" 2>&1); status=$?; echo \"$out\"; [ $status -eq 2 ] && [ $(printf '%s\\n' \"$out\" | wc -l) -eq 1 ] && printf '%s' \"$out\" | grep -q -- --headless"
          smoke $<TARGET_FILE:salon> ${CMAKE_BINARY_DIR}/smoke-data)
set_tests_properties(smoke.no_display PROPERTIES TIMEOUT 60)

# With no display at all (no X, no Wayland, no driver asked for), SDL would
# fall back to its invisible off-screen driver and the run would go on for
# ever: it must stop at once with the line pointing at --headless. No
# --frames here, so a run that does not stop fails by its timeout. The
# private runtime folder keeps the Wayland client library's own complaint
# about a missing one out of the output.
add_test(NAME smoke.no_display_fallback
  COMMAND sh -c "rt=$(mktemp -d); out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=\"$rt\" \"$1\" --data-dir \"$2\" 2>&1); status=$?; rmdir \"$rt\"; echo \"$out\"; [ $status -eq 2 ] && [ $(printf '%s\\n' \"$out\" | wc -l) -eq 1 ] && printf '%s' \"$out\" | grep -q -- --headless"
          smoke $<TARGET_FILE:salon> ${CMAKE_BINARY_DIR}/smoke-data)
set_tests_properties(smoke.no_display_fallback PROPERTIES TIMEOUT 20)

# A bad command line: one line naming the option, status 2. `--script -`
# reads standard input.
add_test(NAME smoke.bad_options
  COMMAND sh -c "for args in '--colour' '--fps fast' '--window 800' '--day 4-1' '--script /nonexistent/s.jsonl --headless'; do out=$(\"$1\" $args --data-dir \"$2\" </dev/null 2>&1); status=$?; [ $status -eq 2 ] && [ $(printf '%s\\n' \"$out\" | wc -l) -eq 1 ] && printf '%s' \"$out\" | grep -q -- \"$\{args%% *}\" || { echo \"$args: status $status: $out\"; exit 1; }; done; printf '%s\\n' '{\"cmd\":\"game\"}' | \"$1\" --headless --script - --data-dir \"$2\" | grep -q '\"ok\":true'"
          smoke $<TARGET_FILE:salon> ${CMAKE_BINARY_DIR}/smoke-data)
set_tests_properties(smoke.bad_options PROPERTIES TIMEOUT 60 ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
