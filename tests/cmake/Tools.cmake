# The tools are one package run as modules: no script of tools/ or
# tests/tools edits the import path.
add_test(NAME tools.import_path
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/check_import_path.py -v)
set_tests_properties(tools.import_path PROPERTIES TIMEOUT 60)

# The fault list of tools/checks/mutate.py reads and still applies to the tree (the
# faults themselves are run by hand: python3 -m tools.checks.mutate).
add_test(NAME tools.mutations
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/test_mutate.py -v)
set_tests_properties(tools.mutations PROPERTIES TIMEOUT 60)

# The manual page agrees with --help (both from the game's own usage text).
add_test(NAME tools.manpage
  COMMAND ${CMAKE_COMMAND} -E env SALON_BINARY=$<TARGET_FILE:salon> SALON_MANPAGE=${CMAKE_BINARY_DIR}/packaging/salon.6
          ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/test_manpage.py -v)
set_tests_properties(tools.manpage PROPERTIES TIMEOUT 60)

# The docs' ctest lines run from the checkout's root and find their tests.
add_test(NAME tools.doc_ctest_lines
  COMMAND sh ${CMAKE_SOURCE_DIR}/tests/tools/check_doc_ctest.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(tools.doc_ctest_lines PROPERTIES TIMEOUT 60)
