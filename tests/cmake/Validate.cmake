# The build-time validator itself: on a broken layout folder it fails and
# names file, symbol and fault, and on broken rules file, table and row.
add_test(NAME salon_validate_rejects_broken_layouts
  COMMAND sh -c "out=$(\"$0\" \"$1\" \"$2\" 2>&1); rc=$?; echo \"$out\"; [ $rc -eq 1 ] && echo \"$out\" | grep -qxF 'layouts/broken.json: BROKEN: layer art span a: unknown symbol MISSING_ART' && echo \"$out\" | grep -qxF 'contracts/broken.json: BROKEN: no label \"idle\"' && echo \"$out\" | grep -qxF 'layouts/broken.json: STRANGER: class \"NoSuchClass\" names no class of the game' && echo \"$out\" | grep -qxF 'rules/days.json: days: row 2 (salon 1, day 2): goal: must be a whole number from 1 to 100000'"
    $<TARGET_FILE:salon_validate> ${CMAKE_SOURCE_DIR}/tests/fixtures/validate ${CMAKE_SOURCE_DIR}/tests/fixtures/validate/contracts)
set_tests_properties(salon_validate_rejects_broken_layouts PROPERTIES TIMEOUT 60)
