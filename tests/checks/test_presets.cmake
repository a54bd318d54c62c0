# Every test preset that CTest offers fails where no test runs: each is run,
# as a user runs it, beside a copy of the presets (PRESETS) in a directory
# of this run's own, where the build trees that they name hold no test. It
# must fail there, and pass with --no-tests=ignore, so that a preset that
# fails for another reason does not count as one that refuses an empty
# run.
#   cmake -D PRESETS=<CMakePresets.json> -D CTEST=<ctest> -D SCRATCH=<dir>
#         -P test_presets.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/scratch_directory.cmake)
scratch_directory(work "${SCRATCH}")
configure_file("${PRESETS}" "${work}/CMakePresets.json" COPYONLY)
execute_process(COMMAND "${CTEST}" --list-presets WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE listed ERROR_VARIABLE err RESULT_VARIABLE status)
string(REGEX MATCHALL "\n  \"[^\"\n]+\"" presets "${listed}")
if(NOT status EQUAL 0 OR NOT presets)
  message(FATAL_ERROR "ctest lists no test preset of ${PRESETS}:\n${listed}${err}")
endif()
set(wrong "")
set(judged "")
foreach(preset IN LISTS presets)
  string(REGEX REPLACE "^\n  \"|\"$" "" preset "${preset}")
  execute_process(COMMAND "${CTEST}" --preset "${preset}" WORKING_DIRECTORY "${work}"
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE empty_status)
  execute_process(COMMAND "${CTEST}" --preset "${preset}" --no-tests=ignore
    WORKING_DIRECTORY "${work}" OUTPUT_VARIABLE ignored ERROR_VARIABLE ignored
    RESULT_VARIABLE ignored_status)
  if(NOT ignored_status EQUAL 0)
    string(APPEND wrong "\n  ${preset} fails even with --no-tests=ignore:\n${ignored}")
  elseif(empty_status EQUAL 0)
    string(APPEND wrong "\n  ${preset} passes a run in which no test ran "
      "(its execution's noTestsAction)")
  endif()
  list(APPEND judged "${preset}")
endforeach()
if(wrong)
  message(FATAL_ERROR "Not every test preset fails where no test runs:${wrong}")
endif()
message(STATUS "Each test preset fails where no test runs: ${judged}")
