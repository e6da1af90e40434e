# A second copy in a real window on a data folder a first copy holds.
salon_required_program(SALON_XVFB_RUN xvfb-run xvfb)
add_test(NAME smoke.window_folder_taken
  COMMAND ${SALON_XVFB_RUN} -a sh ${CMAKE_SOURCE_DIR}/tests/tools/check_folder_taken.sh $<TARGET_FILE:salon>)
salon_window_test_environment(folder_taken_env "SDL_VIDEODRIVER=x11")
set_tests_properties(smoke.window_folder_taken PROPERTIES TIMEOUT 120 ENVIRONMENT "${folder_taken_env}")
