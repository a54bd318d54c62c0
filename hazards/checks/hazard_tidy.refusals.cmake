# What hazard_tidy.cmake must refuse (tests/cmake/refusals.cmake): stand-ins
# for clang-tidy, each printing one line, each refused for what is wrong
# with it (nothing reported, another file, another check, another local,
# another table); the line that clang-tidy prints for the local's address
# left in the table in function_returns.cpp passes.
# tidy(<name> <line>): <work>/<name>, a stand-in that prints <line>.
function(tidy name line)
  file(WRITE ${work}/${name} "#!/bin/sh\ncat <<'END'\n${line}\nEND\n")
  file(CHMOD ${work}/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
set(file "hazards/function_returns.cpp:21:2: warning: ")
set(said "Address of stack memory associated with local variable 'a' is still referred to by the global variable 'pointer_array' upon returning to the caller.")
set(name "[clang-analyzer-core.StackAddressEscape]")
tidy(right "${file}${said} ${name}")
passes("the report of the local's address left in the table" SCRIPT -D TIDY=${work}/right
  -D SOURCE_DIR=${SOURCE_DIR})
set(refusal "did not report the local's address left in the table")
tidy(silent "")
tidy(other_file "hazards/block_ends.cpp:21:2: warning: ${said} ${name}")
tidy(other_check "${file}${said} [clang-analyzer-core.NullDereference]")
string(REPLACE "'a'" "'b'" other_local "${said}")
tidy(other_local "${file}${other_local} ${name}")
string(REPLACE "'pointer_array'" "'other_array'" other_table "${said}")
tidy(other_table "${file}${other_table} ${name}")
foreach(stand_in IN ITEMS silent other_file other_check other_local other_table)
  refuses("a clang-tidy that reports ${stand_in}" SAYING "${refusal}"
    SCRIPT -D TIDY=${work}/${stand_in} -D SOURCE_DIR=${SOURCE_DIR})
endforeach()
