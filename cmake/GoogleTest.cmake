# GoogleTest: Debian's installed package natively; when cross-compiling, the sources
# that the same package ships, built with the cross compiler. SYSTEM keeps the project's
# warnings, which are errors, out of GoogleTest's headers, as for the installed package.
if(CMAKE_CROSSCOMPILING)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  if(NOT TARGET GTest::gtest_main)  # newer GoogleTest names its own targets so
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# showcase_test(NAME SOURCES... [LIBS lib...]): one GoogleTest executable, its cases
# registered with CTest one by one.
function(showcase_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBS")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE showcase_options GTest::gtest_main ${arg_LIBS})
  if(CMAKE_CROSSCOMPILING AND NOT MSVC)
    target_link_options(${name} PRIVATE -static)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
