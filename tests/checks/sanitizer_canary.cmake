# Runs a sanitizer's canary (tests/canaries/), which must be stopped by the
# sanitizer, as the build makes it stop: its report ends the run with the
# exit status set here, whatever the sanitizer's words (each sanitizer has a status of its own, so the
# other cannot stand in for it). And the build's own programs (INSTRUMENTED,
# separated by |) must carry the sanitizer, as their symbols show: the
# calls that AddressSanitizer adds to report a bad load or store, the
# handlers that UndefinedBehaviorSanitizer calls.
#   cmake -D PROGRAM=... -D SANITIZER=ASAN|UBSAN -D NM=<nm>
#         -D "INSTRUMENTED=<program>|..." -P sanitizer_canary.cmake
# The run itself does not ask the sanitizers to halt: a report that lets
# the canary go on (a build without -fno-sanitize-recover=all, where
# UndefinedBehaviorSanitizer recovers) ends as the canary does, not with
# the status set here.
set(ENV{ASAN_OPTIONS} "exitcode=23:halt_on_error=0")
set(ENV{UBSAN_OPTIONS} "exitcode=24:halt_on_error=0")
set(expected 23)
set(symbol "__asan_report_")
if(SANITIZER STREQUAL "UBSAN")
  set(expected 24)
  set(symbol "__ubsan_handle_")
endif()
execute_process(COMMAND ${PROGRAM} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} ended with ${status}, not with the "
    "sanitizer's report: is the sanitizer off, or does it recover "
    "(-fno-sanitize-recover=all)?\n${err}")
endif()
if(NOT NM)
  message(FATAL_ERROR "no nm to read the programs' symbols with")
endif()
string(REPLACE "|" ";" programs "${INSTRUMENTED}")
if(NOT programs)
  message(FATAL_ERROR "no program to find ${SANITIZER} in")
endif()
foreach(program IN LISTS programs)
  set(symbols "")
  foreach(table IN ITEMS "" -D)
    execute_process(COMMAND ${NM} ${table} ${program} OUTPUT_VARIABLE listed ERROR_QUIET)
    string(APPEND symbols "${listed}")
  endforeach()
  string(FIND "${symbols}" " ${symbol}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${program} names no ${symbol}: it is not built with ${SANITIZER}")
  endif()
endforeach()
message(STATUS "${SANITIZER} stopped its canary, and is in each of: ${programs}")
