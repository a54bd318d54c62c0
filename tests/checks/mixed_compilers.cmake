# The project built with one compiler named and CMake's other left as it
# finds it: C++ by Clang and C by GCC, then the other way round. For each,
# a build of its own run under SCRATCH configures the whole project, tests
# on, and builds the program and the C baseline; and the compile commands
# that it generated give Clang's own warning flags to what Clang compiles,
# in each language, and to nothing that GCC compiles.
#   cmake -D SOURCE_DIR=... -D SCRATCH=... -D GENERATOR=... -D MAKE_PROGRAM=...
#         -D GCC=... -D GXX=... -D CLANG=... -D CLANGXX=...
#         [-D GTEST_DIR=...] [-D GOOGLETEST_SOURCES=...]
#         [-D SKIP_REASON=<why it cannot run here>] -P mixed_compilers.cmake
cmake_minimum_required(VERSION 3.25) # IN_LIST, string(JSON)
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)
skip_or_run("${SKIP_REASON}")
include(${CMAKE_CURRENT_LIST_DIR}/scratch_directory.cmake)
set(clang_only -Wmissing-variable-declarations)
# C compiler | C++ compiler | the languages that Clang compiles
# GoogleTest as the build under test has it, so that nothing is fetched.
set(googletest "")
if(GTEST_DIR)
  list(APPEND googletest -D "GTest_DIR=${GTEST_DIR}")
endif()
if(GOOGLETEST_SOURCES)
  list(APPEND googletest -D "FETCHCONTENT_SOURCE_DIR_GOOGLETEST=${GOOGLETEST_SOURCES}")
endif()
set(pairs "${GCC}|${CLANGXX}|CXX" "${CLANG}|${GXX}|C")
foreach(pair IN LISTS pairs)
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 c)
  list(GET pair 1 cxx)
  list(GET pair 2 by_clang)
  scratch_directory(build ${SCRATCH})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=CFLAGS --unset=CXXFLAGS
      ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR}
      -D "CMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" -D CMAKE_BUILD_TYPE=Release
      -D "CMAKE_C_COMPILER=${c}" -D "CMAKE_CXX_COMPILER=${cxx}"
      -D CMAKE_EXPORT_COMPILE_COMMANDS=ON -D FETCHCONTENT_FULLY_DISCONNECTED=ON ${googletest}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "C by ${c} and C++ by ${cxx}: configure failed\n${out}")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} --build ${build}
      --target pointer_table_demo pointer_table_demo_printf_baseline
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "C by ${c} and C++ by ${cxx}: the program and the C "
      "baseline do not build\n${out}")
  endif()
  file(READ ${build}/compile_commands.json commands)
  string(JSON count LENGTH "${commands}")
  math(EXPR last "${count} - 1")
  set(seen "")
  foreach(i RANGE ${last})
    string(JSON file GET "${commands}" ${i} file)
    string(JSON command GET "${commands}" ${i} command)
    if(file MATCHES "/main\\.cpp$" AND command MATCHES "pointer_table_demo\\.dir")
      set(language CXX)
    elseif(file MATCHES "/printf_baseline\\.c$")
      set(language C)
    else()
      continue()
    endif()
    list(APPEND seen ${language})
    string(FIND " ${command} " " ${clang_only} " at)
    if(language IN_LIST by_clang AND at EQUAL -1)
      message(FATAL_ERROR "C by ${c} and C++ by ${cxx}: Clang compiles ${file} "
        "without ${clang_only}: ${command}")
    elseif(NOT language IN_LIST by_clang AND NOT at EQUAL -1)
      message(FATAL_ERROR "C by ${c} and C++ by ${cxx}: GCC is given Clang's "
        "${clang_only} for ${file}: ${command}")
    endif()
  endforeach()
  # One command for each configuration of a multi-configuration generator.
  list(REMOVE_DUPLICATES seen)
  list(SORT seen)
  if(NOT seen STREQUAL "C;CXX")
    message(FATAL_ERROR "C by ${c} and C++ by ${cxx}: the compile commands hold "
      "'${seen}', not commands for both main.cpp and printf_baseline.c")
  endif()
  message(STATUS "C by ${c} and C++ by ${cxx}: built, Clang's warnings to ${by_clang} alone")
endforeach()
