# What guard_probe.cmake must refuse (tests/cmake/refusals.cmake):
#  - with stand-ins for wine.sh written here, which do as a program under
#    Wine's trace of the C runtime would, each refused for its one fault (a
#    status other than 3, a second line on standard error, output, the
#    runtime's abort() entered, an end through exit(3) rather than
#    _exit(3)), and the stand-in that ends as the guard does passed;
#  - where the build gives them (under Wine), its own programs: stand-ins
#    for a guard that writes the guard's line and ends with status 3
#    through abort() (ABORT) and through exit(3) (EXIT), each refused for
#    its own reason, which only the trace tells, and the guard probe
#    (PROBE) passed, each run through WINE, wine.sh's command.
#   [-D PROBE=<program> -D ABORT=<program> -D EXIT=<program> -D "WINE=<command>"]
# wine(<name> <status> <line> <trace> [<output>]): <work>/<name>, a stand-in
# for wine.sh: "run PROGRAM MODE" writes <line> to standard error and ends
# with <status>; "trace CHANNELS PROGRAM MODE" writes Wine's lines <trace>
# around it too.
function(wine name status line trace)
  file(WRITE ${work}/${name} "#!/bin/sh\n"
    "[ \"$1\" = trace ] && printf '0024:trace:msvcrt:__getmainargs (...)\\n' >&2\n"
    "printf '${ARGV4}'\nprintf '${line}' >&2\n"
    "[ \"$1\" = trace ] && printf '${trace}' >&2\nexit ${status}\n")
  file(CHMOD ${work}/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
set(line "append_pointer: the table is full\\n")
set(ends "0024:trace:msvcrt:_exit (3)\\n")
wine(guard 3 "${line}" "${ends}")
set(probe -D PROGRAM=probe.exe -D MODE=append)
passes("a stand-in that ends as the guard does" SCRIPT ${probe} -D WINE=${work}/guard)
wine(status 134 "${line}" "${ends}")
refuses("a stand-in that ends with 134" SAYING "exit status 134, not 3"
  SCRIPT ${probe} -D WINE=${work}/status)
wine(lines 3 "${line}more\\n" "${ends}")
refuses("a stand-in that writes two lines" SAYING "standard error is not one line from append_pointer"
  SCRIPT ${probe} -D WINE=${work}/lines)
wine(output 3 "${line}" "${ends}" "a line\\n")
refuses("a stand-in that writes to standard output" SAYING "wrote to standard output"
  SCRIPT ${probe} -D WINE=${work}/output)
wine(abort 3 "${line}" "0024:trace:msvcrt:abort ()\\n${ends}")
refuses("a stand-in that enters abort()" SAYING "entered the C runtime's abort()"
  SCRIPT ${probe} -D WINE=${work}/abort)
wine(exit 3 "${line}" "0024:trace:msvcrt:exit (3)\\n0024:trace:msvcrt:_cexit ()\\n")
refuses("a stand-in that ends through exit(3)" SAYING "did not end through _exit(3)"
  SCRIPT ${probe} -D WINE=${work}/exit)

if(DEFINED WINE)
  # (A list would split at each ; of the command: the check reads it with
  # its parts separated by |.)
  string(REPLACE ";" "|" wine "${WINE}")
  passes("the guard probe, under Wine" SCRIPT -D PROGRAM=${PROBE} -D MODE=append -D "WINE=${wine}")
  refuses("the stand-in that ends through abort(), under Wine" SAYING "entered the C runtime's abort()"
    SCRIPT -D PROGRAM=${ABORT} -D MODE=append -D "WINE=${wine}")
  refuses("the stand-in that ends through exit(3), under Wine" SAYING "did not end through _exit(3)"
    SCRIPT -D PROGRAM=${EXIT} -D MODE=append -D "WINE=${wine}")
endif()
