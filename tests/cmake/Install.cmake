# `cmake --install` into a fresh prefix, then the installed binary started
# headless: it must find its assets under PREFIX/share/salon by itself and
# show the day map. The desktop entry and the AppStream file are checked by
# Debian's validators (desktop-file-utils, appstream).
find_program(SALON_DESKTOP_VALIDATE desktop-file-validate)
find_program(SALON_APPSTREAMCLI appstreamcli)
foreach(v SALON_DESKTOP_VALIDATE SALON_APPSTREAMCLI)
  if(NOT ${v})
    message(WARNING "${v}: validator not found; the install test does not validate that file (tools/setup.sh installs it)")
    set(${v} "")
  endif()
endforeach()
add_test(NAME install.prefix
  COMMAND sh ${CMAKE_SOURCE_DIR}/tests/tools/check_install.sh ${CMAKE_BINARY_DIR} ${SALON_APP_ID}
          "${SALON_DESKTOP_VALIDATE}" "${SALON_APPSTREAMCLI}")
set_tests_properties(install.prefix PROPERTIES TIMEOUT 120 ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
