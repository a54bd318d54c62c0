# What sanitizer_canary.cmake must refuse (tests/cmake/refusals.cmake),
# with stand-ins written here: a canary that ends with a given status, and
# an nm that prints the symbols written for each program. Each is refused
# for its one fault: a canary that fails otherwise than by its sanitizer's
# report (another status, or the other sanitizer's), a program that does
# not carry the sanitizer, the first or the last; the canary stopped with
# its status, and programs that carry it, pass.
# stand_in(<name> <text>): <work>/<name>, a shell script that does <text>.
function(stand_in name text)
  file(WRITE ${work}/${name} "#!/bin/sh\n${text}\n")
  file(CHMOD ${work}/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
stand_in(nm "for a; do f=$a; done\ncat \"$f\"")
foreach(status IN ITEMS 1 23 24)
  stand_in(ends-${status} "exit ${status}")
endforeach()
file(WRITE ${work}/asan.syms "                 U __asan_report_load4\n0000000000001139 T main\n")
file(WRITE ${work}/ubsan.syms "                 U __ubsan_handle_type_mismatch_v1\n")
file(WRITE ${work}/plain.syms "0000000000001139 T main\n")
set(nm -D NM=${work}/nm)
passes("AddressSanitizer's canary stopped with 23, in programs that carry it"
  SCRIPT -D PROGRAM=${work}/ends-23 -D SANITIZER=ASAN ${nm}
    "-D INSTRUMENTED=${work}/asan.syms|${work}/asan.syms")
passes("UndefinedBehaviorSanitizer's canary stopped with 24, in a program that carries it"
  SCRIPT -D PROGRAM=${work}/ends-24 -D SANITIZER=UBSAN ${nm} -D INSTRUMENTED=${work}/ubsan.syms)
refuses("a canary that fails with 1" SAYING "ends-1 ended with 1, not with the sanitizer's report"
  SCRIPT -D PROGRAM=${work}/ends-1 -D SANITIZER=ASAN ${nm} -D INSTRUMENTED=${work}/asan.syms)
refuses("AddressSanitizer's canary ending with UndefinedBehaviorSanitizer's status"
  SAYING "ends-24 ended with 24"
  SCRIPT -D PROGRAM=${work}/ends-24 -D SANITIZER=ASAN ${nm} -D INSTRUMENTED=${work}/asan.syms)
refuses("UndefinedBehaviorSanitizer's canary ending with AddressSanitizer's status"
  SAYING "ends-23 ended with 23"
  SCRIPT -D PROGRAM=${work}/ends-23 -D SANITIZER=UBSAN ${nm} -D INSTRUMENTED=${work}/ubsan.syms)
refuses("a program without AddressSanitizer, first of two"
  SAYING "plain.syms names no __asan_report_"
  SCRIPT -D PROGRAM=${work}/ends-23 -D SANITIZER=ASAN ${nm}
    "-D INSTRUMENTED=${work}/plain.syms|${work}/asan.syms")
refuses("a program without UndefinedBehaviorSanitizer, last of two"
  SAYING "asan.syms names no __ubsan_handle_"
  SCRIPT -D PROGRAM=${work}/ends-24 -D SANITIZER=UBSAN ${nm}
    "-D INSTRUMENTED=${work}/ubsan.syms|${work}/asan.syms")
