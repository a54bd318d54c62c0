# The hazards' tests, run by tests/CMakeLists.txt where its other tests are
# defined (hazards/CMakeLists.txt names this file to it), with its helpers,
# build facts and test functions, under its skip policy. The list of the
# programs, as <name> <target> pairs, is pointer_table_demo_hazard_programs;
# those that this build leaves out, by name, pointer_table_demo_hazards_not_built.
set(hazard_checks ${CMAKE_CURRENT_LIST_DIR}/../checks)

# Each hazard program's path, as the GoogleTest program reads them (entries,
# for hazard_programs.hpp) and as the documents' runs do (runnables,
# <name>=<path>, below).
set(entries "")
set(runnables "")
set(programs ${pointer_table_demo_hazard_programs})
while(programs)
  list(POP_FRONT programs name target)
  string(APPEND entries "    {\"${name}\", \"$<TARGET_FILE:${target}>\"},\n")
  list(APPEND runnables "${name}=$<TARGET_FILE:${target}>")
endwhile()
set(not_built "")
foreach(name IN LISTS pointer_table_demo_hazards_not_built)
  string(APPEND not_built "    \"${name}\",\n")
endforeach()

# Each hazard program run as a learner runs it; their paths reach the test
# in hazard_programs.hpp.
set(dir "${CMAKE_CURRENT_BINARY_DIR}/generated/hazard_tests/$<CONFIG>")
file(GENERATE OUTPUT "${dir}/hazard_programs.hpp" CONTENT "#pragma once
// Written by CMake: the hazard programs that the build makes.
struct hazard_program {
	const char *name;
	const char *path;
};
inline constexpr hazard_program hazard_programs[] = {
${entries}};
// Those that a build for another processor leaves out: each is built with a
// sanitizer.
inline constexpr const char *hazard_programs_not_built[] = {
${not_built}    nullptr};
")
add_executable(pointer_table_demo_hazard_tests ${CMAKE_CURRENT_LIST_DIR}/hazard_tests.cpp)
set_target_properties(pointer_table_demo_hazard_tests PROPERTIES OUTPUT_NAME hazard_tests)
target_include_directories(pointer_table_demo_hazard_tests PRIVATE "${dir}" ${PROJECT_SOURCE_DIR})
target_link_libraries(pointer_table_demo_hazard_tests PRIVATE
  pointer_table_demo_test_helpers ${pointer_table_demo_gtest_main})
pointer_table_demo_build_config(pointer_table_demo_hazard_tests
  PROGRAM pointer_table_demo ${build_facts})
pointer_table_demo_lint(pointer_table_demo_hazard_tests)
pointer_table_demo_gtest_tests(pointer_table_demo_hazard_tests
  TEST_PREFIX "Hazards." PROPERTIES ${test_properties} LABELS hazards)

# What the documents show was seen on the build host, with its own tools:
# a build for another processor runs the programs, not the documents.
if(CMAKE_CROSSCOMPILING)
  return()
endif()

# The static check that sees a local's address left in the table, run as
# docs/hazards.md runs it, must report the hazard in function_returns.
find_program(CLANG_TIDY_PROGRAM clang-tidy)
set(tidy_skip_reason "")
if(NOT CLANG_TIDY_PROGRAM)
  pointer_table_demo_tool_missing(tidy_skip_reason clang-tidy clang-tidy)
endif()
pointer_table_demo_script_test(Hazards.ClangTidy.ReportsALocalLeftInTheTable
  ${hazard_checks}/hazard_tidy.cmake -D "TIDY=${CLANG_TIDY_PROGRAM}"
  -D "SOURCE_DIR=${PROJECT_SOURCE_DIR}" -D "SKIP_REASON=${tidy_skip_reason}")
set_tests_properties(Hazards.ClangTidy.ReportsALocalLeftInTheTable PROPERTIES LABELS hazards)
# And that check can tell: stand-ins for clang-tidy that report something
# else must be refused (checks/hazard_tidy.refusals.cmake).
pointer_table_demo_refusals(${hazard_checks}/hazard_tidy.refusals.cmake PREFIX Hazards.
  LABELS hazards)

# What the README, docs/hazards.md, docs/exercises.md, the manual page and
# the packages' description say that the programs print and how they end,
# and what they say of the table, held to the runs that show it, as the
# documents' own commands run them (tests/checks/documented_runs.cmake). The
# documents run wrong_type and aliasing for a big-endian machine as well,
# build aliasing with both compilers, and run clang-tidy.
string(REPLACE ";" "$<SEMICOLON>" runnables "${runnables}")
set(exercise_skip_reason "")
foreach(tool IN ITEMS s390x-linux-gnu-g++:g++-s390x-linux-gnu qemu-s390x:qemu-user
    clang-tidy:clang-tidy g++:g++ clang++:clang)
  string(REPLACE ":" ";" tool ${tool})
  list(GET tool 0 program)
  list(GET tool 1 package)
  find_program(POINTER_TABLE_DEMO_EXERCISE_${program} ${program})
  mark_as_advanced(POINTER_TABLE_DEMO_EXERCISE_${program})
  if(NOT POINTER_TABLE_DEMO_EXERCISE_${program})
    pointer_table_demo_tool_missing(exercise_skip_reason ${program} ${package})
  endif()
endforeach()
pointer_table_demo_script_test(Hazards.Docs.ShowWhatTheProgramsPrint
  documented_runs.cmake -D RUNS=hazards
  -D "SOURCE_DIR=${PROJECT_SOURCE_DIR}" -D "BUILD_DIR=${PROJECT_BINARY_DIR}"
  -D "PROGRAMS=${runnables}" -D "SCRATCH=${scratch}/documented_runs"
  -D "PROGRAM=$<TARGET_FILE:pointer_table_demo>"
  -D "PROBE=$<TARGET_FILE:pointer_table_demo_guard_probe>"
  -D "SKIP_REASON=${exercise_skip_reason}")
# And that check can tell: a copy of the sources with a number, a picture,
# a transcript's line, a table's status, the table's capacity or a command
# made wrong, or a statement that nothing holds, must be refused for it.
pointer_table_demo_script_test(Hazards.Checks.DocsCheckRejectsEachWrongStatement
  documented_runs_canary.cmake
  -D "SOURCE_DIR=${PROJECT_SOURCE_DIR}" -D "BUILD_DIR=${PROJECT_BINARY_DIR}"
  -D "PROGRAMS=${runnables}" -D "CXX=${CMAKE_CXX_COMPILER}" -D "SCRATCH=${scratch}/documented_runs_canary"
  -D "SKIP_REASON=${exercise_skip_reason}")
set_tests_properties(Hazards.Docs.ShowWhatTheProgramsPrint
  Hazards.Checks.DocsCheckRejectsEachWrongStatement PROPERTIES TIMEOUT 300 LABELS hazards)
