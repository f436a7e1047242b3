# Neither the program nor any library it loads at start brings libzip (nor the crypto library it
# pulls in), Qt Network or GIO (nor libmount and libselinux under it): unpacking, the network and
# the desktop's Trash, default handlers and launches take them from the modules inside the
# bundle, each of which links its library.
# The login launcher links the desktop services too: it starts without GIO as well.
foreach(program ${APP}/Contents/MacOS/Virelle
    ${APP}/Contents/Library/LoginItems/VirelleLauncher.app/Contents/MacOS/VirelleLauncher)
  execute_process(COMMAND ldd ${program} OUTPUT_VARIABLE loaded RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ldd could not read ${program}")
  endif()
  string(REGEX MATCHALL "(libzip|libcrypto|libQt6Network|libgio-2\\.0|libmount)\\.so[^ \t\n]*" pulled "${loaded}")
  if(pulled)
    list(REMOVE_DUPLICATES pulled)
    message(FATAL_ERROR "${program} loads ${pulled} at start")
  endif()
endforeach()
foreach(pair "libVirelleZip.so|libzip\\.so" "libVirelleNetwork.so|libQt6Network\\.so"
    "libVirelleDesktop.so|libgio-2\\.0\\.so")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 file)
  list(GET pair 1 library)
  set(module ${APP}/Contents/PlugIns/${file})
  if(NOT EXISTS ${module})
    message(FATAL_ERROR "missing in the bundle: Contents/PlugIns/${file}")
  endif()
  execute_process(COMMAND readelf -d ${module} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT dynamic MATCHES "${library}")
    message(FATAL_ERROR "${file} does not link ${library}")
  endif()
endforeach()
