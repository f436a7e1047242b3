# The application bundle: Virelle.app/Contents/{Info.plist, MacOS, Resources, Library/LoginItems}.

set(VIRELLE_APP_DIR ${CMAKE_BINARY_DIR}/Virelle.app)
set(VIRELLE_CONTENTS ${VIRELLE_APP_DIR}/Contents)
set(VIRELLE_LAUNCHER_ID "${VIRELLE_BUNDLE_ID}.launcher")
set(VIRELLE_LAUNCHER_CONTENTS ${VIRELLE_CONTENTS}/Library/LoginItems/VirelleLauncher.app/Contents)

find_package(Git QUIET)
set(VIRELLE_GIT_BRANCH "")
set(VIRELLE_GIT_COMMIT "")
if(GIT_FOUND AND EXISTS ${CMAKE_SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --abbrev-ref HEAD
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE VIRELLE_GIT_BRANCH
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=10 HEAD
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE VIRELLE_GIT_COMMIT
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
string(TIMESTAMP VIRELLE_YEAR "%Y" UTC)

# Read as a Boolean ("the application runs as part of the suite edition").
option(VIRELLE_SUITE_EDITION "Build the suite edition" OFF)
if(VIRELLE_SUITE_EDITION)
  set(VIRELLE_SUITE_EDITION_PLIST "<true/>")
else()
  set(VIRELLE_SUITE_EDITION_PLIST "<false/>")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/Info.plist.in ${VIRELLE_CONTENTS}/Info.plist @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/LauncherInfo.plist.in ${VIRELLE_LAUNCHER_CONTENTS}/Info.plist @ONLY)

# Place a program inside the bundle.
function(virelle_bundle_program target contents)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${contents}/MacOS)
endfunction()

# resources/<module>/ becomes Contents/Resources/<BundleName>.bundle/ (or Contents/Resources/ for
# the application's own folder "app"). resources/bundles.txt maps module folder to bundle name.
function(virelle_bundle_resources)
  set(stamp ${CMAKE_BINARY_DIR}/resources.stamp)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/resources -DDST=${VIRELLE_CONTENTS}/Resources
            -P ${CMAKE_SOURCE_DIR}/cmake/CopyResources.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/CopyResources.cmake
    COMMENT "Copying resources into the bundle")
  add_custom_target(virelle_resources ALL DEPENDS ${stamp})
endfunction()

