# What run_record.cmake must refuse (tests/cmake/refusals.cmake) when it
# runs a test's command (a GoogleTest program as one process): stand-ins
# that exit with a status, or die of a signal, each refused naming how it
# ended, and a test's failure given as FAIL; a command that exits 0, and
# none, pass.
# stand_in(<name> <text>): <work>/<name>, a shell script that does <text>.
function(stand_in name text)
  file(WRITE ${work}/${name} "#!/bin/sh\n${text}\n")
  file(CHMOD ${work}/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
stand_in(passes "exit 0")
stand_in(exits-3 "exit 3")
stand_in(aborts "kill -ABRT $$")
set(test -D POINTER_TABLE_DEMO_TEST=Stand.In)
passes("a command that exits 0" SCRIPT ${test} -D COMMAND=${work}/passes)
passes("no command, no failure" SCRIPT ${test})
refuses("a command that exits 3" SAYING "exits-3 ended with 3" SCRIPT ${test} -D COMMAND=${work}/exits-3)
refuses("a command that SIGABRT kills" SAYING "aborts ended with"
  SCRIPT ${test} -D COMMAND=${work}/aborts)
refuses("a failure given" SAYING "the stand-in's failure"
  SCRIPT ${test} "-D FAIL=the stand-in's failure")
