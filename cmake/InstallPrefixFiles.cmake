# Install-time part of Install.cmake: the files that name the install prefix.
if(IS_ABSOLUTE "${CMAKE_INSTALL_PREFIX}")
  set(prefix "${CMAKE_INSTALL_PREFIX}")
else()
  get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
endif()
set(stage "$ENV{DESTDIR}${prefix}")

# bin/virelle: a relative link, so that the tree may move as a whole.
set(link "${stage}/${VIRELLE_INSTALL_BINDIR}/virelle")
file(MAKE_DIRECTORY "${stage}/${VIRELLE_INSTALL_BINDIR}")
file(RELATIVE_PATH target "${stage}/${VIRELLE_INSTALL_BINDIR}"
  "${stage}/${VIRELLE_INSTALL_BUNDLE}/Contents/MacOS/Virelle")
message(STATUS "Installing: ${link} -> ${target}")
file(CREATE_LINK "${target}" "${link}" SYMBOLIC)

# The desktop entry starts the program as it will be on the running system (no DESTDIR).
set(entry "${stage}/${VIRELLE_INSTALL_DATADIR}/applications/${VIRELLE_BUNDLE_ID}.desktop")
file(MAKE_DIRECTORY "${stage}/${VIRELLE_INSTALL_DATADIR}/applications")
message(STATUS "Installing: ${entry}")
execute_process(COMMAND "${VIRELLE_DESKTOP_ENTRY_WRITER}" "${prefix}/${VIRELLE_INSTALL_BINDIR}/virelle"
  "${VIRELLE_BUNDLE_ID}" "${entry}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the desktop entry could not be written for the prefix ${prefix}")
endif()

