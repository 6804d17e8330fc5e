# Installing pelu-clinic as a desktop game, and its Debian package (scripts/package, through CPack).
#
#   <prefix>/bin/pelu-clinic
#   <prefix>/share/pelu-clinic/res/, deployment.cfg   (the program finds them from its own place)
#   <prefix>/share/applications/<id>.desktop          the menu entry
#   <prefix>/share/icons/hicolor/NxN/apps/pelu-clinic.png, 16 to 512 (made by assets/build)
#   <prefix>/share/metainfo/<id>.metainfo.xml         AppStream, for software centres
include(GNUInstallDirs)
set(PELU_APP_ID net.peluclinic.pelusclinic)
set(PELU_ICON_SIZES 16 22 24 32 48 64 128 256 512)

install(TARGETS pelu-clinic RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/res DESTINATION ${CMAKE_INSTALL_DATADIR}/pelu-clinic)
install(FILES ${CMAKE_SOURCE_DIR}/deployment.cfg DESTINATION ${CMAKE_INSTALL_DATADIR}/pelu-clinic)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${PELU_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${PELU_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS PELU_ICON_SIZES)
  install(FILES ${CMAKE_SOURCE_DIR}/res/icons/${size}x${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME pelu-clinic.png)
endforeach()

# The Debian package: what is installed above, under /usr, with the libraries' packages as
# dependencies (dpkg-shlibdeps) and the program stripped of its debug information.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelu-clinic)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pelu's Clinic developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Animal doctor game for young children, without text")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Pelu's Clinic developers <games@peluclinic.net>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Pelu the hippo runs an animal clinic: the child cures seven patients by dragging the\n doctor's tools onto them. Pictures, animation and voices in twelve languages, no text.")
include(CPack)

# The metainfo and the menu entry as the standard checkers see them (scripts/setup installs both).
add_test(NAME AppStreamMetainfo
         COMMAND appstreamcli validate --no-net --pedantic ${CMAKE_SOURCE_DIR}/packaging/${PELU_APP_ID}.metainfo.xml)
add_test(NAME DesktopEntry COMMAND desktop-file-validate ${CMAKE_SOURCE_DIR}/packaging/${PELU_APP_ID}.desktop)
# An install into a scratch prefix has every file in its place and plays from there.
add_test(NAME InstallTree COMMAND ${CMAKE_SOURCE_DIR}/packaging/check-install ${CMAKE_BINARY_DIR})
set_tests_properties(InstallTree PROPERTIES TIMEOUT 300)
