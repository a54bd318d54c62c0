# Judges the build's tests as CTest lists them (ctest --show-only=json-v1,
# the names and the properties that a run would give them), one JUDGE:
#   time_limits  every test stops within a limit: a minute, or the longer
#                limit that the table below gives the few that build or run
#                a whole program's tests; none without a limit (CTest's
#                default is 25 minutes), none with 0 (no limit at all).
#   legs         each leg (a folder legs/<name> with a tests.cmake in the
#                sources) runs its tests under its prefix, the folder's name
#                in CamelCase and a dot (legs/a-b: AB.): no test under that
#                prefix in another case; and under it, every test of the
#                program's own build that runs the program or its guard
#                (end to end, as one process, the guard's line and status,
#                the library check's failing cases), so that a leg that is
#                not brought in, or brings less, fails.
#   cmake -D JUDGE=time_limits|legs -D SOURCE_DIR=<the sources>
#         { -D CTEST=<ctest> -D BUILD_DIR=<the build> [-D CONFIG=<config>]
#           -D SCRATCH=<where runs at once each take a directory of their own>
#         | -D JSON=<what ctest --show-only=json-v1 printed> } -P test_list.cmake
cmake_policy(VERSION 3.25)
if(JSON)
  file(READ "${JSON}" json)
else()
  set(config "")
  if(CONFIG)
    set(config -C "${CONFIG}")
  endif()
  # Listed from a directory of its own that takes the build's tests in,
  # since any CTest run, --show-only too, writes its LastTest.log where it
  # runs: in the build tree, it would overwrite the log of the run that
  # this test is part of.
  include(${CMAKE_CURRENT_LIST_DIR}/scratch_directory.cmake)
  scratch_directory(work "${SCRATCH}")
  file(WRITE "${work}/CTestTestfile.cmake" "subdirs([==[${BUILD_DIR}]==])\n")
  execute_process(COMMAND "${CTEST}" --test-dir "${work}" ${config} --show-only=json-v1
    OUTPUT_VARIABLE json ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest could not list the tests of ${BUILD_DIR}:\n${err}")
  endif()
endif()
string(JSON tests ERROR_VARIABLE error GET "${json}" tests)
if(error)
  message(FATAL_ERROR "no list of tests in what ctest printed: ${error}")
endif()
string(JSON count LENGTH "${tests}")
if(count EQUAL 0)
  message(FATAL_ERROR "ctest lists no test at all")
endif()

# names: every test's name; limit_<n>: the n-th test's TIMEOUT, or NONE.
set(names "")
math(EXPR last "${count} - 1")
foreach(n RANGE ${last})
  string(JSON test GET "${tests}" ${n})
  string(JSON name GET "${test}" name)
  list(APPEND names "${name}")
  set(limit_${n} NONE)
  string(JSON properties ERROR_VARIABLE none GET "${test}" properties)
  if(NOT none)
    string(JSON properties_count LENGTH "${properties}")
    if(properties_count GREATER 0)
      math(EXPR properties_last "${properties_count} - 1")
      foreach(p RANGE ${properties_last})
        string(JSON property GET "${properties}" ${p} name)
        if(property STREQUAL "TIMEOUT")
          string(JSON limit_${n} GET "${properties}" ${p} value)
        endif()
      endforeach()
    endif()
  endif()
endforeach()

set(wrong "")
if(JUDGE STREQUAL "time_limits")
  # The tests that may take longer than a minute, by their names under any
  # prefix (a leg's, the hazards'), each with its limit in seconds.
  set(longer_limits
    "OneProcess\\.[A-Za-z0-9_]+" 600
    "ParentProject\\.[A-Za-z0-9_]+" 300
    "Build\\.EachLanguageTakesTheWarningsOfItsOwnCompiler" 300
    "Wine\\.Start" 300
    "Docs\\.ShowWhatTheProgramsPrint" 300
    "Checks\\.DocsCheckRejectsEachWrongStatement" 300
    "Checks\\.WarningsAreErrorsWhereConfigured" 120
    "Checks\\.ConformanceModeRejectsItsCanary" 120
    "Checks\\.RefuseTheirFailingCases/tests/checks/warning_canary" 120
    "Tests\\.WindowsBranchesCompileUnderClangsWarnings" 120)
  foreach(n RANGE ${last})
    list(GET names ${n} name)
    set(allowed 60)
    set(table "${longer_limits}")
    while(table)
      list(POP_FRONT table pattern seconds)
      if(name MATCHES "^([A-Za-z0-9]+\\.)?${pattern}$")
        set(allowed ${seconds})
      endif()
    endwhile()
    set(limit "${limit_${n}}")
    if(limit STREQUAL "NONE")
      string(APPEND wrong "\n  ${name} has no time limit (TIMEOUT), where it must stop "
        "within ${allowed} s")
    elseif(NOT limit GREATER 0 OR limit GREATER allowed)
      string(APPEND wrong "\n  ${name} may run for ${limit} s (TIMEOUT), where it must stop "
        "within ${allowed} s")
    endif()
  endforeach()
  if(wrong)
    message(FATAL_ERROR "These tests would not stop in time if they hung:${wrong}")
  endif()
  message(STATUS "Each of the ${count} tests stops within its time limit")
elseif(JUDGE STREQUAL "legs")
  # What every leg runs again under its prefix: each test of the program's
  # own build whose name begins so.
  set(repeated "AnyInput/ProgramRun\\." "Program/UnwritableOutput\\." "Guard\\."
    "Checks\\.RefuseTheirFailingCases/tests/checks/needed_libraries$")
  set(own "")
  foreach(name IN LISTS names)
    foreach(pattern IN LISTS repeated)
      if(name MATCHES "^${pattern}")
        list(APPEND own "${name}")
      endif()
    endforeach()
  endforeach()
  if(NOT own)
    message(FATAL_ERROR "the program's own build runs none of the tests that a leg "
      "repeats (${repeated}): is this a build that brings the legs in?")
  endif()
  include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/escape.cmake)
  pointer_table_demo_glob_escape(glob "${SOURCE_DIR}")
  file(GLOB legs LIST_DIRECTORIES false "${glob}/legs/*/tests.cmake")
  if(NOT legs)
    message(FATAL_ERROR "no leg in ${SOURCE_DIR}/legs")
  endif()
  set(judged "")
  foreach(leg IN LISTS legs)
    get_filename_component(leg "${leg}" DIRECTORY)
    get_filename_component(folder "${leg}" NAME)
    # The folder's name in CamelCase: each word, between hyphens, with its
    # first letter in capitals and the rest as it is.
    set(prefix "")
    string(REGEX MATCHALL "[^-]+" words "${folder}")
    foreach(word IN LISTS words)
      string(SUBSTRING "${word}" 0 1 first)
      string(SUBSTRING "${word}" 1 -1 rest)
      string(TOUPPER "${first}" first)
      string(APPEND prefix "${first}${rest}")
    endforeach()
    string(APPEND prefix ".")
    string(LENGTH "${prefix}" length)
    string(TOLOWER "${prefix}" lower_prefix)
    set(under 0)
    foreach(name IN LISTS names)
      string(SUBSTRING "${name}" 0 ${length} start)
      string(TOLOWER "${start}" lower_start)
      if(start STREQUAL prefix)
        math(EXPR under "${under} + 1")
      elseif(lower_start STREQUAL lower_prefix)
        string(APPEND wrong "\n  legs/${folder}: ${name} is under ${start}, "
          "where its prefix is ${prefix}")
      endif()
    endforeach()
    if(under EQUAL 0)
      string(APPEND wrong "\n  legs/${folder}: no test under ${prefix}: is the leg "
        "brought in (pointer_table_demo_leg)?")
      continue()
    endif()
    foreach(name IN LISTS own)
      if(NOT "${prefix}${name}" IN_LIST names)
        string(APPEND wrong "\n  legs/${folder}: no ${prefix}${name}")
      endif()
    endforeach()
    list(APPEND judged "${prefix}")
  endforeach()
  if(wrong)
    message(FATAL_ERROR "Not every leg runs its tests under its prefix:${wrong}")
  endif()
  list(LENGTH own repeated_count)
  message(STATUS "Each leg runs the ${repeated_count} tests of the program's own build "
    "that it repeats, under its prefix: ${judged}")
else()
  message(FATAL_ERROR "JUDGE is \"${JUDGE}\", not time_limits or legs")
endif()
