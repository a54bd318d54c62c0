# Shows that the skip policy is on for the tests written as scripts: where
# the run must be strict (checks/strict_run.cmake, from WORKFLOW and the
# run's CI), this test, which no list expects to skip, runs with
# POINTER_TABLE_DEMO_SKIP_FORBIDDEN set, and a script that then skips with
# skip_or_run (SKIP_SCRIPT) must fail; elsewhere the variable is not set and
# the script skips. The skip happens in a second run of this script (MODE
# skip), so that this test never prints a skip itself.
# With MODE run it only runs, for SkipPolicy.FailsAListedTestThatRuns.
#   cmake -D WORKFLOW=<the build's workflow> -D SKIP_SCRIPT=<checks/skip.cmake> -P skip_policy_canary.cmake
#   cmake -D MODE=run -P skip_policy_canary.cmake
if(MODE STREQUAL "run")
  message(STATUS "runs, without a skip")
  return()
elseif(MODE STREQUAL "skip")
  include(${SKIP_SCRIPT})
  skip_or_run("the canary's reason")
  message(FATAL_ERROR "skip_or_run went on, with a reason to skip")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/strict_run.cmake)
strict_run(STRICT)
if(STRICT AND NOT DEFINED ENV{POINTER_TABLE_DEMO_SKIP_FORBIDDEN})
  message(FATAL_ERROR "this run of the ${WORKFLOW} workflow is under CI "
    "(CI=$ENV{CI}), but the skip policy did not forbid this unlisted test to skip")
elseif(NOT STRICT AND DEFINED ENV{POINTER_TABLE_DEMO_SKIP_FORBIDDEN})
  message(FATAL_ERROR "the skip policy forbids a skip, but this run is not one of "
    "this project's workflows under CI (workflow \"${WORKFLOW}\", CI=$ENV{CI}): "
    "configure and test under the same CI")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -D MODE=skip -D "SKIP_SCRIPT=${SKIP_SCRIPT}" -P ${CMAKE_CURRENT_LIST_FILE}
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
string(REPLACE "Skipped: " "(skipped) " shown "${out}")
if(STRICT AND (status EQUAL 0 OR NOT out MATCHES "may not skip"))
  message(FATAL_ERROR "skip_or_run skipped where the policy forbids it:\n${shown}")
elseif(NOT STRICT AND (NOT status EQUAL 0 OR NOT out MATCHES "(^|\n)Skipped: the canary's reason"))
  message(FATAL_ERROR "skip_or_run did not skip where the policy allows it:\n${shown}")
endif()
