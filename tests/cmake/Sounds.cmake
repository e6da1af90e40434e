# The rendered sounds (all twelve there, audible, below full scale at their
# loudest volume, seamless loops) and the synthesiser's own behaviour.
add_test(NAME sounds.rendered
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/check_sounds.py
          ${SALON_ASSET_DIR}/sounds ${CMAKE_SOURCE_DIR}/assets/sounds)
add_test(NAME sounds.synth
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/test_synth.py)
set_tests_properties(sounds.rendered sounds.synth PROPERTIES TIMEOUT 120)
