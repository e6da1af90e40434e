# `cmake --install` into a fresh prefix, then the installed binary started
# headless: it must find its assets under PREFIX/share/salon by itself and
# show the day map. The desktop entry and the AppStream file are checked by
# Debian's validators (desktop-file-utils, appstream).
# A validator not found goes by its bare name: the check then fails, saying
# which package to install.
find_program(SALON_DESKTOP_VALIDATE desktop-file-validate)
find_program(SALON_APPSTREAMCLI appstreamcli)
foreach(v SALON_DESKTOP_VALIDATE:desktop-file-validate SALON_APPSTREAMCLI:appstreamcli)
  string(REPLACE ":" ";" v ${v})
  list(GET v 0 var)
  list(GET v 1 program)
  if(NOT ${var})
    message(WARNING "${program} not found: the install test fails until it is installed (tools/setup.sh)")
    set(${var} ${program})
  endif()
endforeach()
add_test(NAME install.prefix
  COMMAND sh ${CMAKE_SOURCE_DIR}/tests/tools/check_install.sh ${CMAKE_BINARY_DIR} ${SALON_APP_ID}
          "${SALON_DESKTOP_VALIDATE}" "${SALON_APPSTREAMCLI}")
set_tests_properties(install.prefix PROPERTIES TIMEOUT 120 ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
