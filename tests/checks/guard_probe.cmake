# Runs the guard probe (tests/guard_probe.cpp) built for Windows, which goes
# past the table (MODE append or read), and checks how it ends: standard
# error holds exactly one line, naming the operation, and the exit status is
# 3. With WINE (wine.sh's command, less its action), it also reads Wine's
# own trace of the C runtime. Wine's abort() is quieter than Microsoft's,
# which writes a message of its own (msvcrt.dll, the UCRT's debug runtime)
# or reports a fault to Windows Error Reporting (the UCRT's release
# runtime), so the status alone cannot tell: the trace
# shows whether the runtime's abort() was entered (it logs "abort ()") and
# how the process ended (it logs "_exit (3)"). Each half tells the guard
# from a way of ending that the other half cannot: Wine's abort() itself
# ends through _exit(3), and exit(3) logs "exit (3)" and "_cexit", runs the
# atexit functions and leaves through ExitProcess, never _exit. The check
# shows it can tell on stand-ins for both (guard_probe.refusals.cmake).
#   cmake -D PROGRAM=... -D MODE=append|read [-D "WINE=..."] -P guard_probe.cmake
# (WINE's parts may be separated by | as well as by ;.)
string(REPLACE "|" ";" WINE "${WINE}")
set(operation append_pointer)
if(MODE STREQUAL "read")
  set(operation get_pointer)
endif()

function(run_probe result)
  execute_process(COMMAND ${ARGN} ${PROGRAM} ${MODE}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  set(${result}_out "${out}" PARENT_SCOPE)
  set(${result}_err "${err}" PARENT_SCOPE)
  set(${result}_status "${status}" PARENT_SCOPE)
endfunction()

function(expect_one_line what status err)
  if(NOT status STREQUAL "3")
    message(FATAL_ERROR "${what}: exit status ${status}, not 3; standard error:\n${err}")
  endif()
  if(NOT err MATCHES "^${operation}: [^\r\n]+\r?\n$")
    message(FATAL_ERROR "${what}: standard error is not one line from ${operation}:\n[${err}]")
  endif()
endfunction()

if(WINE)
  run_probe(plain ${WINE} run)
else()
  run_probe(plain)
endif()
expect_one_line("${PROGRAM} ${MODE}" "${plain_status}" "${plain_err}")
if(NOT plain_out STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} ${MODE} wrote to standard output:\n${plain_out}")
endif()
if(NOT WINE)
  return()
endif()

run_probe(traced ${WINE} trace +msvcrt)
# Wine's lines are "<thread>:<class>:<channel>:<function> <arguments>".
string(REGEX MATCHALL "[0-9a-f]+:[a-z]+:[a-z0-9_]+:[^\n]*\n" trace "${traced_err}")
string(REGEX REPLACE "[0-9a-f]+:[a-z]+:[a-z0-9_]+:[^\n]*\n" "" program_err "${traced_err}")
expect_one_line("${PROGRAM} ${MODE} under Wine's trace" "${traced_status}" "${program_err}")
string(JOIN "" trace ${trace})
if(trace MATCHES ":msvcrt:abort \\(")
  message(FATAL_ERROR "${PROGRAM} ${MODE} entered the C runtime's abort(), which "
    "Microsoft's runtimes make loud:\n${trace}")
endif()
if(NOT trace MATCHES ":msvcrt:_exit \\(3\\)")
  message(FATAL_ERROR "${PROGRAM} ${MODE} did not end through _exit(3):\n${trace}")
endif()
message(STATUS "${PROGRAM} ${MODE}: one line, status 3, through _exit(3), no abort()")
