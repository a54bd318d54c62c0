# Runs the guard probe's check (guard_probe.cmake, under Wine) on a stand-in
# for a guard that ends the wrong way (tests/canaries/guard_*.cpp) and
# requires that the check fail, saying REJECTION: its own words for that
# way. A check that passes the stand-in, or rejects it for some other
# reason, could pass a guard that ends that way.
#   cmake -D PROGRAM=... -D "WINE=..." -D "REJECTION=..." -P guard_probe_canary.cmake
if(NOT WINE)
  message(FATAL_ERROR "the guard probe's check reads Wine's trace: WINE is needed")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -D "PROGRAM=${PROGRAM}" -D MODE=append -D "WINE=${WINE}"
    -P ${CMAKE_CURRENT_LIST_DIR}/guard_probe.cmake
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
if(status EQUAL 0)
  message(FATAL_ERROR "the guard probe's check passed ${PROGRAM}, which it "
    "must reject (${REJECTION}):\n${out}")
endif()
# CMake wraps a long message over lines.
string(REGEX REPLACE "[ \t\r\n]+" " " words "${out}")
string(FIND "${words}" "${REJECTION}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the guard probe's check rejected ${PROGRAM}, but not "
    "because it \"${REJECTION}\":\n${out}")
endif()
message(STATUS "the guard probe's check rejects ${PROGRAM}: it ${REJECTION}")
