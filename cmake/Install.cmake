# What `cmake --install` lays out under the prefix:
#   bin/salon                          the game
#   share/salon/                       its baked assets (found from the binary: ../share/salon)
#   share/applications/ID.desktop      the menu entry
#   share/icons/hicolor/NxN/apps/ID.png
#   share/metainfo/ID.metainfo.xml     the AppStream description
# bin and share are fixed, not GNUInstallDirs, because the binary finds its
# assets by that relative path.
#
# The Debian packages cpack makes (tools/package.sh) lay the same out as
# Debian places a game, from components that a plain install leaves out:
#   salon       /usr/games/salon, the menu entry, icons, AppStream file, the
#               manual page salon.6; depends on salon-data and on Debian's
#               Quicksand and Carlito fonts, which the game opens from their
#               own place (it ships no copy)
#   salon-data  /usr/share/games/salon (found from ../share/games/salon), for
#               every architecture
# each with its copyright and changelog in /usr/share/doc/NAME.
install(TARGETS salon RUNTIME DESTINATION bin)
install(DIRECTORY ${SALON_ASSET_DIR}/ DESTINATION share/salon
  PATTERN ".*" EXCLUDE)

configure_file(${CMAKE_SOURCE_DIR}/packaging/salon.desktop.in ${CMAKE_BINARY_DIR}/packaging/${SALON_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/salon.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${SALON_APP_ID}.metainfo.xml @ONLY)
foreach(component "" game)
  if(component)
    set(only COMPONENT ${component} EXCLUDE_FROM_ALL)
  else()
    set(only)
  endif()
  install(DIRECTORY ${SALON_ICON_DIR}/ DESTINATION share/icons/hicolor ${only})
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${SALON_APP_ID}.desktop DESTINATION share/applications ${only})
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${SALON_APP_ID}.metainfo.xml DESTINATION share/metainfo ${only})
endforeach()

# The changelog's newest entry names the version the build makes.
set(SALON_CHANGELOG ${CMAKE_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SALON_CHANGELOG})
file(STRINGS ${SALON_CHANGELOG} changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^salon \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry is not version ${PROJECT_VERSION}: ${changelog_top}")
endif()
# Its date is the manual page's.
file(STRINGS ${SALON_CHANGELOG} changelog_sign REGEX "^ -- ")
list(GET changelog_sign 0 changelog_sign)
string(REGEX MATCH "[0-9]+ [A-Z][a-z][a-z] [0-9][0-9][0-9][0-9]" SALON_RELEASE_DATE "${changelog_sign}")

# The manual page, from the built game's own --help, and the two files
# Debian keeps compressed (gzip -n: the same bytes on every build).
set(packaging ${CMAKE_BINARY_DIR}/packaging)
add_custom_command(OUTPUT ${packaging}/salon.6
  COMMAND ${SALON_PYTHON} -m tools.manpage --binary $<TARGET_FILE:salon>
          --template ${CMAKE_SOURCE_DIR}/packaging/salon.6.in --version ${PROJECT_VERSION}
          --date "${SALON_RELEASE_DATE}" --out ${packaging}/salon.6
  DEPENDS salon ${CMAKE_SOURCE_DIR}/packaging/salon.6.in ${CMAKE_SOURCE_DIR}/tools/manpage.py
  COMMENT "Writing the manual page salon.6 from --help")
foreach(pair "${packaging}/salon.6|salon.6.gz" "${SALON_CHANGELOG}|changelog.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 in)
  list(GET pair 1 out)
  add_custom_command(OUTPUT ${packaging}/${out}
    COMMAND sh -c "gzip -9 -n -c \"$0\" >\"$1\"" ${in} ${packaging}/${out}
    DEPENDS ${in} VERBATIM)
endforeach()
add_custom_target(salon_packaging ALL DEPENDS ${packaging}/salon.6 ${packaging}/salon.6.gz ${packaging}/changelog.gz)

install(TARGETS salon RUNTIME DESTINATION games COMPONENT game EXCLUDE_FROM_ALL)
install(FILES ${packaging}/salon.6.gz DESTINATION share/man/man6 COMPONENT game EXCLUDE_FROM_ALL)
install(DIRECTORY ${SALON_ASSET_DIR}/ DESTINATION share/games/salon COMPONENT data EXCLUDE_FROM_ALL
  PATTERN ".*" EXCLUDE PATTERN "fonts" EXCLUDE)
foreach(pair game|salon data|salon-data)
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 component)
  list(GET pair 1 package)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${packaging}/changelog.gz DESTINATION share/doc/${package}
    COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

set(CPACK_PACKAGE_NAME salon)
set(CPACK_PACKAGE_VENDOR "Zelvora")
set(CPACK_PACKAGE_CONTACT "Zelvora <games@example.com>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.com/zelvora")
# Each package's first line is its own summary (no shared
# CPACK_PACKAGE_DESCRIPTION_SUMMARY, which cpack would put before both).
file(READ ${CMAKE_SOURCE_DIR}/packaging/description.txt salon_description)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME salon)
set(CPACK_DEBIAN_GAME_DESCRIPTION "Hair-salon time-management game: 45 days in three salons\n${salon_description}")
# The run-time libraries come from those the binary links (dpkg-shlibdeps).
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "salon-data (= ${PROJECT_VERSION}), fonts-quicksand, fonts-crosextra-carlito")
set(CPACK_DEBIAN_DATA_PACKAGE_NAME salon-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION "Hair-salon time-management game - art, layouts and sounds\n${salon_description}\nThis package holds the game's data: its baked art, layouts, rules and sounds.")
include(CPack)
