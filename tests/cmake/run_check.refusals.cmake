# What run_check.cmake must refuse (tests/cmake/refusals.cmake): records of
# a run written here, as the skip policy and run_record.cmake write them,
# for a build of three tests, two labelled googletest; each refused for its
# one fault (its own record never written, a test of the whole build left
# out, one of a label's left out), and the whole build, or the whole of a
# label, passed.
set(own SkipPolicy.RunLeavesOutNoTestOfItsLabels)
set(tests "Table.Appends|googletest" "Table.Reads|googletest" "Docs.StateWhatTheProgramDoes|")
# run(<name> <own record> <test that ran>...): <work>/<name>, the records of
# a run in which those tests ran, and this test's own record where
# <own record> is ON.
function(run name own_record)
  set(dir ${work}/${name})
  file(MAKE_DIRECTORY ${dir})
  set(table "")
  foreach(entry IN LISTS tests)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 test)
    list(LENGTH entry n)
    set(labels "")
    if(n GREATER 1)
      list(GET entry 1 labels)
    endif()
    string(MD5 record "${test}")
    string(APPEND table "${record}|${labels}|${test}\n")
    if(test IN_LIST ARGN)
      file(TOUCH ${dir}/${record})
    endif()
  endforeach()
  file(WRITE ${dir}/tests.txt "${table}")
  if(own_record)
    string(MD5 record "${own}")
    file(TOUCH ${dir}/${record})
  endif()
endfunction()
set(check_run -D POINTER_TABLE_DEMO_TEST=${own})
run(whole ON Table.Appends Table.Reads Docs.StateWhatTheProgramDoes)
passes("a run of the whole build" SCRIPT ${check_run} -D RECORDS=${work}/whole)
run(label ON Table.Appends Table.Reads)
passes("a run of the whole of a label" SCRIPT ${check_run} -D RECORDS=${work}/label)
run(unrecorded OFF Table.Appends Table.Reads)
refuses("a run whose records of scripts were never written" SAYING "left no record of this test"
  SCRIPT ${check_run} -D RECORDS=${work}/unrecorded)
run(narrowed ON Table.Appends)
refuses("a run narrowed within a label"
  SAYING "the run selected the tests labelled googletest, but left out 1 of them"
  SCRIPT ${check_run} -D RECORDS=${work}/narrowed)
run(part ON Table.Appends Docs.StateWhatTheProgramDoes)
refuses("a run of the whole build that left a test out"
  SAYING "the run selected the whole build, but left out 1 of them"
  SCRIPT ${check_run} -D RECORDS=${work}/part)
