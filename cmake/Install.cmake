# What `cmake --install` lays out under the prefix, and the Debian package
# cpack makes of it:
#   bin/salon                          the game
#   share/salon/                       its baked assets (found from the binary: ../share/salon)
#   share/applications/ID.desktop      the menu entry
#   share/icons/hicolor/NxN/apps/ID.png
#   share/metainfo/ID.metainfo.xml     the AppStream description
# bin and share are fixed, not GNUInstallDirs, because the binary finds its
# assets by that relative path.
install(TARGETS salon RUNTIME DESTINATION bin)
install(DIRECTORY ${SALON_ASSET_DIR}/ DESTINATION share/salon
  PATTERN ".*" EXCLUDE)
install(DIRECTORY ${SALON_ICON_DIR}/ DESTINATION share/icons/hicolor)

configure_file(${CMAKE_SOURCE_DIR}/packaging/salon.desktop.in ${CMAKE_BINARY_DIR}/packaging/${SALON_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/salon.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${SALON_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${SALON_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${SALON_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# cpack -G DEB: the dependencies are found from the libraries the binary
# links (dpkg-shlibdeps), so the package asks for the run-time libraries only.
set(CPACK_PACKAGE_NAME salon)
set(CPACK_PACKAGE_VENDOR "Zelvora")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hair-salon time-management game: 45 days in three salons")
set(CPACK_PACKAGE_CONTACT "Zelvora <games@example.com>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.com/zelvora")
include(CPack)
