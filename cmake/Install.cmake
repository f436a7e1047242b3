# What `cmake --install` puts under the prefix (and DESTDIR), and the Debian package made from it:
#   lib/virelle/Virelle.app                  the bundle, with the login launcher inside
#   bin/virelle                              a link to the bundle's program
#   share/applications/<id>.desktop          written by virelle-desktop-entry for the prefix
#   share/icons/hicolor/{scalable,NxN}/apps  the icon as SVG and PNG sizes
#   share/metainfo/<id>.metainfo.xml         the AppStream description
# No polkit action and no root helper: nothing of the program runs as root on its own.
# A Release configure gives the optimised build, and its install strips the programs.
include(GNUInstallDirs)

# A fixed folder (not the multiarch libdir).
set(VIRELLE_INSTALL_BUNDLE lib/virelle/Virelle.app)
set(bundle_contents ${VIRELLE_INSTALL_BUNDLE}/Contents)
set(launcher_contents ${bundle_contents}/Library/LoginItems/VirelleLauncher.app/Contents)

# A Release install is stripped without asking (`--strip` does it for any build type).
install(CODE "
  if(NOT DEFINED CMAKE_INSTALL_DO_STRIP AND \"\${CMAKE_INSTALL_CONFIG_NAME}\" STREQUAL \"Release\")
    set(CMAKE_INSTALL_DO_STRIP 1)
  endif()
")
# Programs as targets, so that `--strip` and CPack strip them; the rest of the bundle as files.
install(TARGETS Virelle RUNTIME DESTINATION ${bundle_contents}/MacOS)
install(TARGETS VirelleLauncher RUNTIME DESTINATION ${launcher_contents}/MacOS)
# The web engine, loaded by the web view on its first page.
if(TARGET VirelleWebEngine)
  install(TARGETS VirelleWebEngine LIBRARY DESTINATION ${bundle_contents}/PlugIns)
endif()
install(DIRECTORY ${VIRELLE_APP_DIR}/ DESTINATION ${VIRELLE_INSTALL_BUNDLE}
  USE_SOURCE_PERMISSIONS
  PATTERN "Contents/MacOS/*" EXCLUDE
  PATTERN "Contents/PlugIns/*" EXCLUDE)

string(TIMESTAMP VIRELLE_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(${CMAKE_SOURCE_DIR}/cmake/Metainfo.xml.in
  ${CMAKE_BINARY_DIR}/install/${VIRELLE_BUNDLE_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/install/${VIRELLE_BUNDLE_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${CMAKE_SOURCE_DIR}/resources/app/AppIcon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VIRELLE_BUNDLE_ID}.svg)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Paths that name the prefix are made at install time, where `--prefix` is known.
install(CODE "
  set(VIRELLE_BUNDLE_ID \"${VIRELLE_BUNDLE_ID}\")
  set(VIRELLE_DESKTOP_ENTRY_WRITER \"$<TARGET_FILE:virelle-desktop-entry>\")
  set(VIRELLE_INSTALL_BUNDLE \"${VIRELLE_INSTALL_BUNDLE}\")
  set(VIRELLE_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(VIRELLE_INSTALL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallPrefixFiles.cmake)

set(CPACK_PACKAGE_NAME virelle)
set(CPACK_PACKAGE_VENDOR Virelle)
set(CPACK_PACKAGE_CONTACT "Virelle <packages@virelle.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Shows memory use in the tray and frees RAM")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Installed with DESTDIR, so the entry names /usr, not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The dependencies come from the libraries the programs link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pkexec | policykit-1")
include(CPack)
