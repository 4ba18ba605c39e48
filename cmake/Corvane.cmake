# Shared build helpers.

# corvane_library(NAME [DIRS dir...] [EXCLUDE dir...] [LIBS lib...] [NO_INSTALL])
# One shared library per layer (so static class registrations always run and
# plug-ins share one registry); its sources are every .cpp below the given folders
# (default: the current folder) but those below the EXCLUDE folders (a library
# of their own), so adding a source needs no edit here. Each is installed into
# lib/ unless NO_INSTALL says it serves a program that is not.
function(corvane_library name)
  cmake_parse_arguments(L "NO_INSTALL" "" "DIRS;EXCLUDE;LIBS;PUBLIC_LIBS" ${ARGN})
  if(NOT L_DIRS)
    set(L_DIRS .)
  endif()
  set(sources)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.c)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/(\\./)?${dir}/")
  endforeach()
  if(sources)
    add_library(${name} SHARED ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_PUBLIC_LIBS} ${L_LIBS})
    if(NOT L_NO_INSTALL)
      install(TARGETS ${name} LIBRARY DESTINATION lib)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_PUBLIC_LIBS} ${L_LIBS})
  endif()
endfunction()

# corvane_test(NAME LABEL area SOURCES src... [LIBS lib...])
# A GoogleTest executable whose cases are registered with CTest under one area label.
function(corvane_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # Under the sanitizers, leaks inside the system's font and drawing
  # libraries' process-wide caches are not ours; tests/lsan.supp names them.
  set(environment "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${T_LABEL} ENVIRONMENT "${environment}"
    TEST_PREFIX "${T_LABEL}.")
endfunction()

# Adds every direct subfolder that carries its own CMakeLists.txt.
function(corvane_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
