# What `cmake --install` puts under the prefix (and DESTDIR), and the Debian package made from it:
#   lib/virelle/Virelle.app                  the bundle, with the login launcher inside
#   bin/virelle                              a link to the bundle's program
#   share/applications/<id>.desktop          written by virelle-desktop-entry for the prefix
#   share/icons/hicolor/{scalable,NxN}/apps  the icon as SVG and PNG sizes
#   share/metainfo/<id>.metainfo.xml         the AppStream description
#   share/man/man1/virelle.1.gz              the manual page
#   share/doc/virelle{,-web}/                copyright and changelog.gz of each package
# Two components, one Debian package each: "program" (virelle, everything but the web engine)
# and "web" (virelle-web, the web engine plug-in).
# No polkit action and no root helper: nothing of the program runs as root on its own.
# A Release configure gives the optimised build, and its install strips the programs.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)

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
# A stripped program also loses the compiler's notes, as Debian's own packages do (dh_strip).
function(virelle_install_strip_notes path component)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${path}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()
  " COMPONENT ${component})
endfunction()
# Programs as targets, so that `--strip` and CPack strip them; the rest of the bundle as files.
install(TARGETS Virelle RUNTIME DESTINATION ${bundle_contents}/MacOS)
virelle_install_strip_notes(${bundle_contents}/MacOS/Virelle program)
install(TARGETS VirelleLauncher RUNTIME DESTINATION ${launcher_contents}/MacOS)
virelle_install_strip_notes(${launcher_contents}/MacOS/VirelleLauncher program)
# The zip, network and desktop modules, loaded on the first unpack, the first request and the
# first trash, open or launch.
foreach(module VirelleZip VirelleNetwork VirelleDesktop)
  install(TARGETS ${module} LIBRARY DESTINATION ${bundle_contents}/PlugIns COMPONENT program)
  virelle_install_strip_notes(${bundle_contents}/PlugIns/lib${module}.so program)
endforeach()
# The web engine, loaded by the web view on its first page.
if(TARGET VirelleWebEngine)
  install(TARGETS VirelleWebEngine LIBRARY DESTINATION ${bundle_contents}/PlugIns COMPONENT web)
  virelle_install_strip_notes(${bundle_contents}/PlugIns/libVirelleWebEngine.so web)
  # The helper program the pages run in, beside the module.
  install(TARGETS VirelleWebHost RUNTIME DESTINATION ${bundle_contents}/PlugIns COMPONENT web)
  virelle_install_strip_notes(${bundle_contents}/PlugIns/VirelleWebHost web)
endif()
install(DIRECTORY ${VIRELLE_APP_DIR}/ DESTINATION ${VIRELLE_INSTALL_BUNDLE}
  USE_SOURCE_PERMISSIONS
  PATTERN "Contents/MacOS/*" EXCLUDE
  # The modules come as the targets above, the web engine in its own package.
  PATTERN "Contents/PlugIns" EXCLUDE)

string(TIMESTAMP VIRELLE_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP VIRELLE_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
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

# The manual page and the changelog, compressed as Debian wants them (gzip -9, no name or time).
find_program(VIRELLE_GZIP gzip REQUIRED)
configure_file(${CMAKE_SOURCE_DIR}/docs/virelle.1 ${CMAKE_BINARY_DIR}/install/virelle.1 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/DebianChangelog.in ${CMAKE_BINARY_DIR}/install/changelog @ONLY)
set(compressed_docs)
foreach(name virelle.1 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/install/${name}.gz
    COMMAND ${VIRELLE_GZIP} -9nf -k ${CMAKE_BINARY_DIR}/install/${name}
    DEPENDS ${CMAKE_BINARY_DIR}/install/${name} VERBATIM)
  list(APPEND compressed_docs ${CMAKE_BINARY_DIR}/install/${name}.gz)
endforeach()
add_custom_target(virelle_install_docs ALL DEPENDS ${compressed_docs})
install(FILES ${CMAKE_BINARY_DIR}/install/virelle.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(doc_packages virelle)
if(TARGET VirelleWebEngine)
  list(APPEND doc_packages virelle-web)
endif()
foreach(package IN LISTS doc_packages)
  if(package STREQUAL "virelle")
    set(component program)
  else()
    set(component web)
  endif()
  install(FILES ${CMAKE_SOURCE_DIR}/cmake/DebianCopyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
    RENAME copyright COMPONENT ${component})
  install(FILES ${CMAKE_BINARY_DIR}/install/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
    COMPONENT ${component})
endforeach()

set(CPACK_PACKAGE_NAME virelle)
set(CPACK_PACKAGE_VENDOR Virelle)
set(CPACK_PACKAGE_CONTACT "Virelle <packages@virelle.app>")
# No package-wide summary: cpack would put it above each package's own (the first line below).
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Installed with DESTDIR, so the entry names /usr, not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies come from the libraries each package's programs link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_COMPONENTS_ALL program)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME virelle)
set(CPACK_DEBIAN_PROGRAM_FILE_NAME DEB-DEFAULT)
# The faces the windows are laid out for; without them the desktop's own face stands in.
set(VIRELLE_DESIGN_FONTS "fonts-inter, fonts-jetbrains-mono")
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "Shows memory use in the tray and frees RAM
Virelle puts the memory in use into the system tray, as a ring and a figure.
Its panel lists the processes that use the most memory, draws a memory
diagram, measures the disk usage of the home folder and frees memory at a
click, or on its own when little is left. It can start at login.")
if(TARGET VirelleWebEngine)
  string(APPEND CPACK_DEBIAN_PROGRAM_DESCRIPTION "

The web engine for the News and promotion pages is the package virelle-web;
without it those pages say that they cannot be shown and the rest works.")
  list(APPEND CPACK_COMPONENTS_ALL web)
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "virelle-web (= ${PROJECT_VERSION}), pkexec, ${VIRELLE_DESIGN_FONTS}")
  set(CPACK_DEBIAN_WEB_PACKAGE_NAME virelle-web)
  set(CPACK_DEBIAN_WEB_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_WEB_PACKAGE_DEPENDS "virelle (= ${PROJECT_VERSION})")
  set(CPACK_DEBIAN_WEB_DESCRIPTION "Web engine plug-in for Virelle
The plug-in through which Virelle shows its News and promotion pages, built on
Qt WebEngine. Virelle runs without it; those pages then say that they cannot
be shown.")
else()
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "pkexec, ${VIRELLE_DESIGN_FONTS}")
endif()
# cpack's Installed-Size follows the bin/virelle link and counts the program twice; each
# package is given what du says of its files.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebInstalledSize.cmake)
include(CPack)
