# Feeds a check the inputs that it must refuse and those that it must pass,
# as the check declares them beside itself: for a check <dir>/<name>.<ext>
# (a script of CMake or bash, or a file of .ci step functions), the file
# <dir>/<name>.refusals.cmake, which this script includes, and in which
#   refuses(<case> SAYING <words> <run>)
#   passes(<case> <run>)
#   expects(<case> <words> <run>)   refuses, or where <words> is empty passes
# each run the check once. <run> is one of
#   SCRIPT [<cmake argument>...]   cmake <arguments> -P <the check>
#   BASH <text>                    <text> run by bash with set -euo pipefail,
#                                  in the top of the sources (a .ci step's
#                                  cases source its file, ${check}, first)
#   COMMAND <command>...           the command itself
# A refusal counts only where the run fails and what it wrote holds
# <words>, each run of white space read as one space (CMake wraps long
# messages): a check that fails for some other reason does not count as
# one that can tell. Every cases file declares at least one input that its
# check must refuse and one that it must pass.
#
# In a cases file, check is the check's path, here its folder, work a
# directory of this run's own for the inputs that it writes, SOURCE_DIR the
# top of the sources, and any -D given to this script is there as well.
#   cmake -D CASES=<file.refusals.cmake> -D SCRATCH=<dir> [-D SKIP_REASON=<why>]
#         [-D <fact>=...] -P refusals.cmake
cmake_policy(VERSION 3.25)
get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
if(NOT CASES MATCHES "^(.*)/([^/]+)\\.refusals\\.cmake$")
  message(FATAL_ERROR "CASES is \"${CASES}\", not a <check>.refusals.cmake")
endif()
set(here "${CMAKE_MATCH_1}")
set(name "${CMAKE_MATCH_2}")
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/escape.cmake)
pointer_table_demo_glob_escape(glob "${here}/${name}")
file(GLOB candidates LIST_DIRECTORIES false "${glob}.*")
list(FILTER candidates EXCLUDE REGEX "\\.refusals\\.cmake$")
list(LENGTH candidates found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "${CASES} declares the cases of ${here}/${name}.<ext>, of which there "
    "are ${found}: ${candidates}")
endif()
set(check "${candidates}")
file(RELATIVE_PATH shown "${SOURCE_DIR}" "${check}")
if(NOT SCRATCH)
  message(FATAL_ERROR "no SCRATCH to write the inputs in")
endif()
# Where the check cannot run here (a tool missing), the test skips with the
# reason that configure gave it, under the skip policy.
include(${SOURCE_DIR}/tests/checks/skip.cmake)
skip_or_run("${SKIP_REASON}")
include(${SOURCE_DIR}/tests/checks/scratch_directory.cmake)
scratch_directory(work "${SCRATCH}")

# What was judged wrongly, and how many inputs of each kind were given:
# global, so that a case may be declared from a function of the cases file.
set_property(GLOBAL PROPERTY refusals_wrong "")
set_property(GLOBAL PROPERTY refusals_refused 0)
set_property(GLOBAL PROPERTY refusals_passed 0)
set_property(GLOBAL PROPERTY refusals_scripts 0)
# refusals_count(<kind> [<wrong>]): one more input of <kind>, refused or
# passed, and what was judged wrongly of it.
function(refusals_count kind)
  get_property(count GLOBAL PROPERTY refusals_${kind})
  math(EXPR count "${count} + 1")
  set_property(GLOBAL PROPERTY refusals_${kind} ${count})
  if(NOT "${ARGN}" STREQUAL "")
    set_property(GLOBAL APPEND_STRING PROPERTY refusals_wrong "\n  ${ARGN}")
  endif()
endfunction()

# refusals_run(<variable> <bash text> <run>...): runs the check as <run>
# says, setting <variable>_status and <variable>_output. For BASH, the text
# is given apart, as the caller's ARGV<n> holds it: a list would split it
# at each ;.
function(refusals_run variable text how)
  set(arguments ${ARGN})
  if(how STREQUAL "SCRIPT")
    set(command ${CMAKE_COMMAND} ${arguments} -P ${check})
  elseif(how STREQUAL "BASH")
    # Written to a file: a list (the command) would split it at each ;.
    get_property(n GLOBAL PROPERTY refusals_scripts)
    math(EXPR n "${n} + 1")
    set_property(GLOBAL PROPERTY refusals_scripts ${n})
    file(WRITE "${work}/case-${n}.sh" "set -euo pipefail\n${text}\n")
    set(command bash "${work}/case-${n}.sh")
  elseif(how STREQUAL "COMMAND")
    set(command ${arguments})
  else()
    message(FATAL_ERROR "${CASES}: a case runs its check by SCRIPT, BASH or COMMAND, "
      "not by \"${how}\"")
  endif()
  execute_process(COMMAND ${command} WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  set(${variable}_status "${status}" PARENT_SCOPE)
  set(${variable}_output "${out}" PARENT_SCOPE)
endfunction()

# expects(<case> <words> <run>...): the check, run as <run> says, must fail
# and its output hold <words>; or, where <words> is empty, it must pass.
# refuses and passes are its two halves; a cases file whose one function
# gives both the case that passes and those that fail calls it itself.
function(expects what words how)
  set(text "")
  if(how STREQUAL "BASH")
    set(text "${ARGV3}")
  endif()
  refusals_run(run "${text}" ${how} ${ARGN})
  if("${words}" STREQUAL "")
    if(NOT run_status EQUAL 0)
      message("${run_output}")
      refusals_count(passed "refused ${what}, which it must pass (it ended with ${run_status})")
    else()
      message(STATUS "passed, as it must be: ${what}")
      refusals_count(passed)
    endif()
    return()
  endif()
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${run_output}")
  string(REGEX REPLACE "[ \t\r\n]+" " " words "${words}")
  string(FIND "${said}" "${words}" at)
  if(run_status EQUAL 0)
    message("${run_output}")
    refusals_count(refused "passed ${what}, which it must refuse")
  elseif(at EQUAL -1)
    message("${run_output}")
    refusals_count(refused
      "refused ${what}, but without saying \"${words}\" (it ended with ${run_status})")
  else()
    message(STATUS "refused, as it must be: ${what}")
    refusals_count(refused)
  endif()
endfunction()

# (The text for BASH is handed on as the caller's ARGV<n> holds it: ARGN,
# a list, would split it at each ;.)
function(refuses what saying words)
  if(NOT saying STREQUAL "SAYING" OR "${words}" STREQUAL "")
    message(FATAL_ERROR "${CASES}: refuses(${what} ...) gives no SAYING <words>")
  endif()
  if(ARGV3 STREQUAL "BASH")
    expects("${what}" "${words}" BASH "${ARGV4}")
  else()
    expects("${what}" "${words}" ${ARGN})
  endif()
endfunction()

function(passes what)
  if(ARGV1 STREQUAL "BASH")
    expects("${what}" "" BASH "${ARGV2}")
  else()
    expects("${what}" "" ${ARGN})
  endif()
endfunction()

include("${CASES}")
get_property(refusals_refused GLOBAL PROPERTY refusals_refused)
get_property(refusals_passed GLOBAL PROPERTY refusals_passed)
get_property(refusals_wrong GLOBAL PROPERTY refusals_wrong)
if(refusals_refused EQUAL 0)
  string(APPEND refusals_wrong "\n  ${CASES} gives it no input to refuse")
endif()
if(refusals_passed EQUAL 0)
  string(APPEND refusals_wrong "\n  ${CASES} gives it no input to pass")
endif()
if(refusals_wrong)
  message(FATAL_ERROR "${shown} judged wrongly:${refusals_wrong}")
endif()
message(STATUS "${shown} refused the ${refusals_refused} inputs that it must, "
  "and passed the ${refusals_passed} that it must")
