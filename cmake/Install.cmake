# What `cmake --install` puts under the prefix (and DESTDIR), and the Debian package made from it:
#   lib/virelle/Virelle.app                  the bundle, with the login launcher inside
#   bin/virelle                              a link to the bundle's program
#   share/applications/<id>.desktop          written by virelle-desktop-entry for the prefix
#   share/icons/hicolor/{scalable,NxN}/apps  the icon as SVG and PNG sizes
#   share/metainfo/<id>.metainfo.xml         the AppStream description
#   share/polkit-1/actions/<vendor>.policy   the root loop's action, naming the launcher below
#   libexec/<vendor>/root-loop               the root loop's launcher
# A Release configure gives the optimised build, and its install strips the programs.
include(GNUInstallDirs)

# Fixed folders (not the multiarch libdir): the program finds libexec/ from its bundle.
set(VIRELLE_INSTALL_BUNDLE lib/virelle/Virelle.app)
set(VIRELLE_INSTALL_LIBEXEC libexec)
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
  PATTERN "Contents/PlugIns/*" EXCLUDE
  # The policy in the bundle names the launcher of a by-hand install; the installed one below
  # names the prefix's.
  PATTERN "${VIRELLE_POLKIT_VENDOR}.policy" EXCLUDE)

string(TIMESTAMP VIRELLE_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(${CMAKE_SOURCE_DIR}/cmake/Metainfo.xml.in
  ${CMAKE_BINARY_DIR}/install/${VIRELLE_BUNDLE_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/install/${VIRELLE_BUNDLE_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${CMAKE_SOURCE_DIR}/resources/app/AppIcon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VIRELLE_BUNDLE_ID}.svg)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

install(PROGRAMS ${CMAKE_SOURCE_DIR}/resources/app/Scripts/root-loop.sh
  DESTINATION ${VIRELLE_INSTALL_LIBEXEC}/${VIRELLE_POLKIT_VENDOR} RENAME root-loop)

# Paths that name the prefix are made at install time, where `--prefix` is known.
install(CODE "
  set(VIRELLE_BUNDLE_ID \"${VIRELLE_BUNDLE_ID}\")
  set(VIRELLE_POLKIT_VENDOR \"${VIRELLE_POLKIT_VENDOR}\")
  set(VIRELLE_POLKIT_ACTION \"${VIRELLE_POLKIT_ACTION}\")
  set(VIRELLE_DESKTOP_ENTRY_WRITER \"$<TARGET_FILE:virelle-desktop-entry>\")
  set(VIRELLE_POLICY_TEMPLATE \"${CMAKE_SOURCE_DIR}/cmake/RootLoop.policy.in\")
  set(VIRELLE_INSTALL_BUNDLE \"${VIRELLE_INSTALL_BUNDLE}\")
  set(VIRELLE_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(VIRELLE_INSTALL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
  set(VIRELLE_INSTALL_LIBEXECDIR \"${VIRELLE_INSTALL_LIBEXEC}\")
")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallPrefixFiles.cmake)

set(CPACK_PACKAGE_NAME virelle)
set(CPACK_PACKAGE_VENDOR Virelle)
set(CPACK_PACKAGE_CONTACT "Virelle <packages@virelle.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Shows memory use in the tray and frees RAM")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Installed with DESTDIR, so the entry and the policy name /usr, not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The dependencies come from the libraries the programs link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pkexec | policykit-1")
include(CPack)
