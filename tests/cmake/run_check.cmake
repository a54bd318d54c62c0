# Judges one run of the tests, after every other test of it (the cleanup of
# the fixture that each needs: skip_policy.cmake). RECORDS is the run's own
# directory: tests.txt lists every test of the build, one
# "<record>|<labels>|<name>" a line, and each test that ran left its record
# there, as this one must have left its own (POINTER_TABLE_DEMO_TEST, run
# through run_record.cmake first): a run whose records are never written
# would otherwise read as a run of the tests that record theirs another
# way, the GoogleTest programs in their XML reports. The labels that every
# test that ran carries select a part of the build (none: all of it); every
# test of that part must have run. So the whole suite passes, and so does
# the whole of a label (googletest, or a folder's own), but not a run
# narrowed within one. The directory goes with it.
#   cmake -D POINTER_TABLE_DEMO_TEST=<name> -P run_record.cmake -D RECORDS=<dir> -P run_check.cmake
cmake_policy(VERSION 3.25)
string(MD5 own "${POINTER_TABLE_DEMO_TEST}")
if("${POINTER_TABLE_DEMO_TEST}" STREQUAL "" OR NOT EXISTS "${RECORDS}/${own}")
  file(REMOVE_RECURSE "${RECORDS}")
  message(FATAL_ERROR "run_record.cmake left no record of this test, "
    "\"${POINTER_TABLE_DEMO_TEST}\", in ${RECORDS}: without records, no test can be "
    "shown to have run")
endif()
file(STRINGS "${RECORDS}/tests.txt" lines)
set(ran "")
set(tests "")
set(shared "")
set(first ON)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([0-9a-f]+)\\|([^|]*)\\|(.+)$")
    message(FATAL_ERROR "${RECORDS}/tests.txt: not a test: ${line}")
  endif()
  set(record "${CMAKE_MATCH_1}")
  string(REPLACE "," ";" labels "${CMAKE_MATCH_2}")
  set(labels_${record} "${labels}")
  set(name_${record} "${CMAKE_MATCH_3}")
  list(APPEND tests "${record}")
  if(EXISTS "${RECORDS}/${record}")
    list(APPEND ran "${record}")
    if(first)
      set(shared "${labels}")
      set(first OFF)
    else()
      set(kept "")
      foreach(label IN LISTS shared)
        if(label IN_LIST labels)
          list(APPEND kept "${label}")
        endif()
      endforeach()
      set(shared "${kept}")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE "${RECORDS}")
set(missing "")
foreach(record IN LISTS tests)
  set(selected ON)
  foreach(label IN LISTS shared)
    if(NOT label IN_LIST labels_${record})
      set(selected OFF)
    endif()
  endforeach()
  if(selected AND NOT record IN_LIST ran)
    list(APPEND missing "${name_${record}}")
  endif()
endforeach()
list(LENGTH tests defined)
list(LENGTH ran count)
set(part "the whole build")
if(shared)
  list(JOIN shared ", " part)
  set(part "the tests labelled ${part}")
endif()
if(missing)
  list(LENGTH missing n)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "the run selected ${part}, but left out ${n} of them (or they ended "
    "before they could record that they ran):\n  ${missing}")
endif()
message(STATUS "${count} of the build's ${defined} tests ran: ${part}")
