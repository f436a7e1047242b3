# Helpers shared by every module and test folder.

set(VIRELLE_WARNINGS -Wall -Wextra -Wno-unused-parameter -Woverloaded-virtual)

# virelle_module(<name> [DIRS <dirs>...] [DEPS <targets>...] [QT <components>...] [EXCLUDE <regex>])
# One static library from every .cpp/.h below <dirs> (default: the current folder).
function(virelle_module name)
  cmake_parse_arguments(M "" "EXCLUDE" "DIRS;DEPS;QT" ${ARGN})
  if(NOT M_DIRS)
    set(M_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(sources)
  foreach(d IN LISTS M_DIRS)
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h)
    list(APPEND sources ${s})
  endforeach()
  if(M_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${M_EXCLUDE}")
  endif()
  set(qtlibs)
  foreach(c IN LISTS M_QT)
    list(APPEND qtlibs Qt6::${c})
  endforeach()
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(NOT cpp)
    # A module without code yet still carries its dependencies.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS} ${qtlibs})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VIRELLE_WARNINGS})
  target_link_libraries(${name} PUBLIC ${M_DEPS} ${qtlibs})
  target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS)
endfunction()

# virelle_test(<name> [DIR <dir>] [RECURSE] [EXCLUDE <regex>] LIBS <targets>... [LABELS <labels>...]
#              [DISPLAY])
# DISPLAY: the cases share the run's one X display, so they hold its lock one at a time while
# every other test goes on in parallel.
# One GoogleTest binary from the .cpp files of <dir> (RECURSE: and of its area folders below it,
# less the paths EXCLUDE matches); each test case becomes a ctest test.
function(virelle_test name)
  cmake_parse_arguments(T "DISPLAY;RECURSE" "DIR;EXCLUDE" "LIBS;LABELS;ENV" ${ARGN})
  if(NOT T_DIR)
    set(T_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(T_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${T_DIR}/*.cpp ${T_DIR}/*.h)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${T_DIR}/*.cpp ${T_DIR}/*.h)
  endif()
  if(T_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${T_EXCLUDE}")
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${VIRELLE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} virelle_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    VIRELLE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VIRELLE_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    VIRELLE_BUILD_DIR="${CMAKE_BINARY_DIR}")
  add_dependencies(${name} virelle_resources)
  set(props TIMEOUT 300)
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  if(T_ENV)
    list(APPEND props ENVIRONMENT "${T_ENV}")
  endif()
  if(T_DISPLAY)
    list(APPEND props RESOURCE_LOCK x_display)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}."
    PROPERTIES ${props})
endfunction()
