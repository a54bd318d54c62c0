# For the tests that show a check can fail: include() this, then for each
# input that the check must refuse call
#   check_rejects(<what> <rejection> COMMAND <command>...)
# and for each that it must let by
#   check_passes(<what> COMMAND <command>...)
# and at the end check_verdicts(<check's name>), which fails naming every
# input that the check judged wrongly. <command> runs the check (cmake -P
# with its own -D arguments); a rejection counts only if it fails and its
# output holds the text <rejection>, each run of white space in the output
# read as one space (CMake wraps long messages), so that a check that fails
# for some other reason does not pass for one that can tell. The check's
# output is shown for each input that it judged wrongly.
set(check_wrongly "")

function(check_rejects what rejection)
  if(NOT ARGV2 STREQUAL "COMMAND")
    message(FATAL_ERROR "check_rejects(${what} ...): COMMAND is missing")
  endif()
  list(REMOVE_AT ARGN 0)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  check_rejected("${what}" "${rejection}" "${status}" "${out}")
  set(check_wrongly "${check_wrongly}" PARENT_SCOPE)
endfunction()

# check_rejected(<what> <rejection> <status> <output>): the same verdict on
# a run of the check that has ended with <status>, having written <output>
# (for a command that a list cannot hold, such as one with an argument that
# holds a ;).
function(check_rejected what rejection status out)
  string(REGEX REPLACE "[ \t\r\n]+" " " words "${out}")
  string(FIND "${words}" "${rejection}" at)
  if(status EQUAL 0)
    string(APPEND check_wrongly "\n  passed ${what}")
    message("${out}")
  elseif(at EQUAL -1)
    string(APPEND check_wrongly "\n  rejected ${what}, but not saying \"${rejection}\"")
    message("${out}")
  else()
    message(STATUS "rejected, as it must be: ${what}")
  endif()
  set(check_wrongly "${check_wrongly}" PARENT_SCOPE)
endfunction()

function(check_passes what)
  if(NOT ARGV1 STREQUAL "COMMAND")
    message(FATAL_ERROR "check_passes(${what} ...): COMMAND is missing")
  endif()
  list(REMOVE_AT ARGN 0)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(APPEND check_wrongly "\n  rejected ${what}, which it must pass")
    message("${out}")
  else()
    message(STATUS "passed, as it must be: ${what}")
  endif()
  set(check_wrongly "${check_wrongly}" PARENT_SCOPE)
endfunction()

macro(check_verdicts check)
  if(check_wrongly)
    message(FATAL_ERROR "${check} judged wrongly:${check_wrongly}")
  endif()
  message(STATUS "${check} rejects every input it must, and passes those it must")
endmacro()
