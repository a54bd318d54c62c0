# What the runner of failing cases (refusals.cmake) must refuse, itself
# fed as a check: cases files written here, each beside a small check,
# stub.cmake, that fails saying "stub refused: <INPUT>" where INPUT begins
# with "bad", and passes any other. A cases file must be refused where its
# check passes an input that it must refuse, refuses one in other words
# than those given, or refuses one that it must pass, and where it gives
# no input to refuse or none to pass; the file whose check judges each
# input as it declares passes.
set(stub [==[
if(INPUT MATCHES "^bad")
  message(FATAL_ERROR "stub refused: ${INPUT}")
endif()
message(STATUS "stub passed: ${INPUT}")
]==])
# cases(<name> <text>): <work>/<name>/stub.refusals.cmake, holding <text>,
# beside the stub; run as the runner runs it.
function(cases name text)
  file(WRITE ${work}/${name}/stub.cmake "${stub}")
  file(WRITE ${work}/${name}/stub.refusals.cmake "${text}")
  set(${name} -D CASES=${work}/${name}/stub.refusals.cmake -D SCRATCH=${work}/${name}/scratch
    PARENT_SCOPE)
endfunction()
set(good "passes(good SCRIPT -D INPUT=good)\n")
set(bad "refuses(bad SAYING \"stub refused: bad-one\" SCRIPT -D INPUT=bad-one)\n")
cases(sound "${good}${bad}")
passes("a check that judges each input as declared" SCRIPT ${sound})
cases(lets_by "${good}refuses(\"an input let by\" SAYING \"stub refused\" SCRIPT -D INPUT=fine)\n")
refuses("a check that passes an input that it must refuse"
  SAYING "passed an input let by, which it must refuse" SCRIPT ${lets_by})
cases(other_words "${good}refuses(\"other words\" SAYING \"stub refused: worse\" SCRIPT -D INPUT=bad)\n")
refuses("a check that refuses in other words"
  SAYING "refused other words, but without saying \"stub refused: worse\"" SCRIPT ${other_words})
cases(refuses_good "${bad}passes(\"a bad input\" SCRIPT -D INPUT=bad)\n")
refuses("a check that refuses an input that it must pass"
  SAYING "refused a bad input, which it must pass" SCRIPT ${refuses_good})
cases(no_refusal "${good}")
refuses("a cases file with nothing to refuse" SAYING "gives it no input to refuse"
  SCRIPT ${no_refusal})
cases(no_pass "${bad}")
refuses("a cases file with nothing to pass" SAYING "gives it no input to pass" SCRIPT ${no_pass})
cases(bash "passes(\"bash; with a ;\" BASH \"[[ a\\;b == 'a;b' ]]; echo ok\")\nrefuses(\"bash that fails\" SAYING \"said; this\" BASH \"echo 'said; this'; exit 3\")\n")
passes("cases run by bash, their text whole" SCRIPT ${bash})
