# What test_list.cmake must refuse (tests/cmake/refusals.cmake): lists of
# tests in the form that ctest --show-only=json-v1 prints, written here, and
# for the legs a source tree of two legs, legs/a-b (prefix AB.) and legs/c
# (C.). Each list is refused for its one fault: a test given ten times its
# minute, one of the longer limits exceeded, a test with no limit and one
# with 0; a leg's tests under its prefix in another case, a leg whose
# tests are not there, a leg without one of the tests that it repeats.
# The same lists, put right, pass.
# test_list(<name> <test>[=<timeout>]...): ${work}/<name>.json, listing each
# <test>, with its TIMEOUT where given.
function(test_list name)
  set(tests "")
  foreach(test IN LISTS ARGN)
    set(properties "")
    if(test MATCHES "^(.*)=(.*)$")
      set(test "${CMAKE_MATCH_1}")
      set(properties "{\"name\": \"LABELS\", \"value\": [\"googletest\"]}, ")
      string(APPEND properties "{\"name\": \"TIMEOUT\", \"value\": ${CMAKE_MATCH_2}}")
    endif()
    list(APPEND tests "{\"command\": [\"t\"], \"name\": \"${test}\", \"properties\": [${properties}]}")
  endforeach()
  list(JOIN tests ",\n  " tests)
  file(WRITE ${work}/${name}.json "{\"kind\": \"ctestInfo\", \"tests\": [\n  ${tests}\n]}\n")
endfunction()
set(judge_limits SCRIPT -D JUDGE=time_limits -D SOURCE_DIR=${SOURCE_DIR})
set(own Program.Runs=60.0 OneProcess.table_tests=600.0 Leg.OneProcess.leg_tests=600.0
  ParentProject.BuildsIt=300)

test_list(limits ${own})
passes("a minute, and each longer limit as the table gives it"
  ${judge_limits} -D JSON=${work}/limits.json)
test_list(tenfold ${own} Docs.StateIt=600)
refuses("a test given ten times its minute"
  SAYING "Docs.StateIt may run for 600 s (TIMEOUT), where it must stop within 60 s"
  ${judge_limits} -D JSON=${work}/tenfold.json)
test_list(longer ${own} OneProcess.program_tests=6000)
refuses("a longer limit exceeded" SAYING "OneProcess.program_tests may run for 6000 s"
  ${judge_limits} -D JSON=${work}/longer.json)
test_list(unlimited ${own} Docs.StateIt)
refuses("a test with no limit" SAYING "Docs.StateIt has no time limit"
  ${judge_limits} -D JSON=${work}/unlimited.json)
test_list(zero ${own} Docs.StateIt=0)
refuses("a test with 0 for its limit" SAYING "Docs.StateIt may run for 0 s"
  ${judge_limits} -D JSON=${work}/zero.json)

foreach(leg IN ITEMS a-b c)
  file(WRITE ${work}/src/legs/${leg}/tests.cmake "")
endforeach()
set(judge_legs SCRIPT -D JUDGE=legs -D SOURCE_DIR=${work}/src)
set(repeated Guard.EndsWithItsLineAndStatus3/append=60 AnyInput/ProgramRun.Prints/One=60)
set(leg_ab AB.Guard.EndsWithItsLineAndStatus3/append=60 AB.AnyInput/ProgramRun.Prints/One=60
  AB.Program.OwnCheck=60)
set(leg_c C.Guard.EndsWithItsLineAndStatus3/append=60 C.AnyInput/ProgramRun.Prints/One=60)
test_list(legs ${repeated} Program.Runs=60 ${leg_ab} ${leg_c})
passes("each leg with what it repeats, under its prefix" ${judge_legs} -D JSON=${work}/legs.json)
string(REPLACE "AB." "Ab." leg_in_another_case "${leg_ab}")
test_list(case ${repeated} ${leg_in_another_case} ${leg_c})
refuses("a leg's tests under its prefix in another case"
  SAYING "legs/a-b: Ab.Guard.EndsWithItsLineAndStatus3/append is under Ab., where its prefix is AB."
  ${judge_legs} -D JSON=${work}/case.json)
test_list(gone ${repeated} ${leg_ab})
refuses("a leg not brought in" SAYING "legs/c: no test under C.: is the leg brought in"
  ${judge_legs} -D JSON=${work}/gone.json)
test_list(no_guard ${repeated} ${leg_ab} C.AnyInput/ProgramRun.Prints/One=60)
refuses("a leg without its guard's test"
  SAYING "legs/c: no C.Guard.EndsWithItsLineAndStatus3/append"
  ${judge_legs} -D JSON=${work}/no_guard.json)
