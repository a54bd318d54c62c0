# Line coverage (POINTER_TABLE_DEMO_COVERAGE): GCC's counters in the program
# and in every test program, among them those that compile main.cpp
# themselves, which gcov reads once the tests have run (tests/CMakeLists.txt
# adds the test that reports it). A process that ends by abort() writes no
# counters, so the guard's lines would count as never run: in this build
# alone every program is linked with --wrap=abort and with
# cmake/coverage_dump.cpp, which writes the counters and then aborts.
if(NOT POINTER_TABLE_DEMO_COVERAGE)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR MINGW OR CMAKE_CROSSCOMPILING)
  message(FATAL_ERROR "POINTER_TABLE_DEMO_COVERAGE needs GCC building for this machine "
    "(gcov reads its counters), not ${CMAKE_CXX_COMPILER_ID}: configure with "
    "-D CMAKE_CXX_COMPILER=g++ -D CMAKE_C_COMPILER=gcc, or use the coverage preset.")
endif()
# gcov reads only the counters of its own GCC's release.
string(REGEX MATCH "^[0-9]+" pointer_table_demo_gcc_major "${CMAKE_CXX_COMPILER_VERSION}")
get_filename_component(pointer_table_demo_compiler_dir "${CMAKE_CXX_COMPILER}" DIRECTORY)
find_program(POINTER_TABLE_DEMO_GCOV NAMES gcov-${pointer_table_demo_gcc_major} gcov
  HINTS "${pointer_table_demo_compiler_dir}")
mark_as_advanced(POINTER_TABLE_DEMO_GCOV)
if(NOT POINTER_TABLE_DEMO_GCOV)
  pointer_table_demo_tool_missing(reason gcov gcc NEEDED_BY POINTER_TABLE_DEMO_COVERAGE
    OR "configure with -D POINTER_TABLE_DEMO_COVERAGE=OFF")
endif()
target_compile_options(pointer_table_demo_settings INTERFACE --coverage)
target_link_options(pointer_table_demo_settings INTERFACE --coverage LINKER:--wrap=abort)
target_sources(pointer_table_demo_settings INTERFACE
  ${CMAKE_CURRENT_LIST_DIR}/coverage_dump.cpp)
# How many of main.cpp's lines the suite may leave unrun: two, which it
# cannot run here. One is the branch of a write error that only the
# stream's error flag shows, which glibc's printf never leaves alone; the
# other the failed close, which only the strace tests bring about, and
# those skip in an instrumented build. A line that no test runs any more,
# or a new one that none runs, is one more.
set(POINTER_TABLE_DEMO_COVERAGE_MISSED 2 CACHE STRING
  "How many of main.cpp's lines the tests may leave unrun in a coverage build")
mark_as_advanced(POINTER_TABLE_DEMO_COVERAGE_MISSED)
