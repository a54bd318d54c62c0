# Runs a sanitizer's canary (tests/canaries/), which must be stopped by the
# sanitizer: its report ends the run with the exit status set here, whatever
# the sanitizer's words (each sanitizer has a status of its own, so the
# other cannot stand in for it).
#   cmake -D PROGRAM=... -D SANITIZER=ASAN|UBSAN -P sanitizer_canary.cmake
set(ENV{ASAN_OPTIONS} "exitcode=23")
set(ENV{UBSAN_OPTIONS} "exitcode=24:halt_on_error=1")
set(expected 23)
if(SANITIZER STREQUAL "UBSAN")
  set(expected 24)
endif()
execute_process(COMMAND ${PROGRAM} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} ended with ${status}, not with the "
    "sanitizer's report: is the sanitizer off?\n${err}")
endif()
