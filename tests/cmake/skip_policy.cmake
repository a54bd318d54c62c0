# Which tests may skip, decided in one place, from tests/expected_skips.txt.
# A test that cannot run here skips and says why: a GoogleTest test with
# GTEST_SKIP() << skip_reason(why) (skip.hpp), which GoogleTest reports as
# "[  SKIPPED ]", and a script with skip_or_run (checks/skip.cmake), which
# prints a line that begins "Skipped: ".
#
# In this project's own workflows under CI (STRICT), a test that skips but
# is not listed for the workflow fails: it runs with
# POINTER_TABLE_DEMO_SKIP_FORBIDDEN set, and fails where it would skip. A
# listed test that runs fails for want of the skip: a checker may be off.
# A listed name that matches no test fails SkipPolicy.ListsOnlyTestsThatExist.
# In every other build, any test may skip.
#
# The script tests' names are known when the build is configured; those of
# the GoogleTest programs only when CTest runs, in the TEST_LIST variables
# that gtest_discover_tests fills. They are registered in the directory
# properties pointer_table_demo_policed_tests and pointer_table_demo_test_lists,
# each list's labels and the fixtures that its tests need in
# pointer_table_demo_labels_<list> and pointer_table_demo_fixtures_<list>.
#
# Under STRICT, too, a run leaves out no test of what it selects: each test
# of the build but the fixtures' own (Wine's start and stop) records in a
# directory of the run's own that it ran (a script through run_record.cmake,
# a GoogleTest program in its XML report), and
# SkipPolicy.RunLeavesOutNoTestOfItsLabels, which every test needs as a
# fixture's cleanup, so that CTest adds it to any run, fails where a test
# that carries every label shared by the tests that ran did not run
# (run_check.cmake). A whole suite, or the whole of a label (googletest,
# or a folder's own), passes; a run narrowed within one fails.

# The legs (legs/), whose tests are named with prefixes of their own.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/legs.cmake)

set(pointer_table_demo_skip_marker "\\[  SKIPPED \\]|(^|\n)Skipped: ")

# pointer_table_demo_skip_policy(STRICT <bool> WORKFLOW <name> SKIPS <file>
#     [DRIVE <drive>] [FACTS <fact>...])
# Applies the policy to every test registered in this directory; call it
# after all of them. FACTS are what is true of this build, such as
# "emulated": a line of SKIPS for [<fact>] applies wherever it is. DRIVE is
# the drive under which the test programs see the build host's files (Z:
# under Wine), for the path of the report in which each records its run.
function(pointer_table_demo_skip_policy)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "STRICT;WORKFLOW;SKIPS;DRIVE" "FACTS")
  set(platform linux)
  if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    set(platform windows)
  elseif(CMAKE_SYSTEM_NAME STREQUAL "Darwin")
    set(platform macos)
  endif()
  set(patterns "")
  set(reasons "")
  if(arg_STRICT)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_SKIPS})
    pointer_table_demo_listed_skips(patterns reasons ${arg_SKIPS} "${arg_WORKFLOW}" ${platform}
      ${arg_FACTS})
  endif()
  get_property(scripts DIRECTORY PROPERTY pointer_table_demo_policed_tests)
  pointer_table_demo_police("${arg_STRICT}" "${patterns}" "" "" ${scripts})
  get_property(lists DIRECTORY PROPERTY pointer_table_demo_test_lists)
  # Every test defined here, as "<name>|<labels>" (labels separated by
  # commas), but the fixtures' setups and cleanups; each needs the run's
  # fixture, whose cleanup judges the run. And each list's labels and
  # fixtures, for the tests that it names when CTest runs.
  set(defined "")
  set(list_facts "")
  foreach(list IN LISTS lists)
    get_property(labels DIRECTORY PROPERTY pointer_table_demo_labels_${list})
    get_property(fixtures DIRECTORY PROPERTY pointer_table_demo_fixtures_${list})
    list(JOIN labels "," labels)
    list(JOIN fixtures "," fixtures)
    list(APPEND list_facts "${list}|${labels}|${fixtures}")
  endforeach()
  if(arg_STRICT)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
      get_test_property(${test} FIXTURES_SETUP setup)
      get_test_property(${test} FIXTURES_CLEANUP cleanup)
      if(setup OR cleanup)
        continue()
      endif()
      get_test_property(${test} LABELS labels)
      get_test_property(${test} FIXTURES_REQUIRED fixtures)
      if(NOT labels)
        set(labels "")
      endif()
      if(NOT fixtures)
        set(fixtures "")
      endif()
      list(APPEND fixtures pointer_table_demo_run)
      set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED "${fixtures}")
      list(JOIN labels "," labels)
      list(APPEND defined "${test}|${labels}")
    endforeach()
  endif()
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/pointer_table_demo_skip_policy.cmake)
  file(WRITE ${include_file}
    "include(\"${CMAKE_CURRENT_FUNCTION_LIST_FILE}\")\n"
    "pointer_table_demo_police_listed(\"${arg_STRICT}\" \"${arg_WORKFLOW}\"\n"
    "  [==[${patterns}]==] [==[${reasons}]==] \"${CMAKE_COMMAND}\"\n"
    "  [==[${scripts}]==] [==[${defined}]==] [==[${list_facts}]==] \"${arg_DRIVE}\"\n"
    "  ${lists})\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# pointer_table_demo_listed_skips(<patterns> <reasons> <skips> <workflow>
#     <platform> [<fact>...])
# The skips that the file SKIPS expects in WORKFLOW on PLATFORM, for a build
# of which the facts are true: regular expressions over whole test names in
# <patterns>, their reasons in <reasons>. Each holds for the test that a
# line names and for that test of every leg, under the leg's prefix: a
# leg's tests are the tests of another build, which skip as those do.
function(pointer_table_demo_listed_skips patterns reasons skips workflow platform)
  set(facts ${ARGN})
  pointer_table_demo_leg_prefixes(prefixes "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../..")
  set(leg_prefix "")
  if(prefixes)
    list(TRANSFORM prefixes REPLACE "\\." "\\\\.")
    list(JOIN prefixes "|" leg_prefix)
    set(leg_prefix "(${leg_prefix})?")
  endif()
  file(STRINGS "${skips}" lines REGEX "^([a-z0-9:,-]+|\\*|\\[[a-z]+\\]) ")
  # [<fact>] stands for every workflow whose build that fact is true of.
  set(fact_keys "")
  foreach(fact IN LISTS facts)
    list(APPEND fact_keys "[${fact}]")
  endforeach()
  set(found_patterns "")
  set(found_reasons "")
  foreach(line IN LISTS lines)
    # (Not one if(): CMake would compare CMAKE_MATCH_1 before matching.)
    if(NOT line MATCHES "^([^ ]+) ([^ ]+) (.*)$")
      continue()
    endif()
    # The workflow, or several, separated by commas; * is every one.
    string(REPLACE "," ";" listed_workflows "${CMAKE_MATCH_1}")
    set(by_fact OFF)
    foreach(key IN LISTS fact_keys)
      if(key IN_LIST listed_workflows)
        set(by_fact ON)
      endif()
    endforeach()
    if("${workflow}" IN_LIST listed_workflows OR "${workflow}:${platform}" IN_LIST listed_workflows
        OR "*" IN_LIST listed_workflows OR by_fact)
      set(reason "${CMAKE_MATCH_3}")
      # Test names hold letters, digits, . / and _ alone; * is any text.
      string(REPLACE "." "\\." pattern "${CMAKE_MATCH_2}")
      string(REPLACE "*" ".*" pattern "${pattern}")
      list(APPEND found_patterns "^${leg_prefix}${pattern}$")
      list(APPEND found_reasons "${reason}")
    endif()
  endforeach()
  set(${patterns} "${found_patterns}" PARENT_SCOPE)
  set(${reasons} "${found_reasons}" PARENT_SCOPE)
endfunction()

# pointer_table_demo_police(<strict> <patterns> <records> <fixtures> <test>...):
# sets each test's properties, as the policy says, where the test is
# defined. Where <records> is a directory, each test is a GoogleTest test
# that records its run there in its XML report, and needs <fixtures>.
function(pointer_table_demo_police strict patterns records fixtures)
  foreach(test IN LISTS ARGN)
    if(NOT strict)
      set_tests_properties(${test} PROPERTIES
        SKIP_REGULAR_EXPRESSION "${pointer_table_demo_skip_marker}")
      continue()
    endif()
    set(environment "")
    if(records)
      string(MD5 record "${test}")
      list(APPEND environment "GTEST_OUTPUT=set:xml:${records}/${record}")
      set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED "${fixtures}")
    endif()
    set(listed OFF)
    foreach(pattern IN LISTS patterns)
      if(test MATCHES "${pattern}")
        set(listed ON)
      endif()
    endforeach()
    if(listed)
      set_tests_properties(${test} PROPERTIES
        SKIP_REGULAR_EXPRESSION "${pointer_table_demo_skip_marker}"
        PASS_REGULAR_EXPRESSION "${pointer_table_demo_skip_marker}")
    else()
      list(APPEND environment POINTER_TABLE_DEMO_SKIP_FORBIDDEN=set:1)
    endif()
    if(environment)
      set_tests_properties(${test} PROPERTIES ENVIRONMENT_MODIFICATION "${environment}")
    endif()
  endforeach()
endfunction()

# pointer_table_demo_stale_skips(<variable> <patterns> <reasons> <test>...):
# each listed skip, as "<pattern> (<reason>)", whose pattern names none of
# the tests.
function(pointer_table_demo_stale_skips variable patterns reasons)
  set(stale "")
  foreach(pattern reason IN ZIP_LISTS patterns reasons)
    set(found OFF)
    foreach(test IN LISTS ARGN)
      if(test MATCHES "${pattern}")
        set(found ON)
        break()
      endif()
    endforeach()
    if(NOT found)
      list(APPEND stale "${pattern} (${reason})")
    endif()
  endforeach()
  set(${variable} "${stale}" PARENT_SCOPE)
endfunction()

# Run by CTest once the GoogleTest programs have listed their tests (in the
# variables named by <list>...): polices them, and under STRICT adds the test
# that fails on a listed name matching none of them or of <scripts>, and
# the one that judges the run against <defined> and the lists' tests
# (<list facts>: "<list>|<labels>|<fixtures>"), in a directory of this run's
# own that every test of the run finds in POINTER_TABLE_DEMO_RUN_RECORDS.
function(pointer_table_demo_police_listed strict workflow patterns reasons cmake scripts defined
    list_facts drive)
  # Each list's labels, beside the googletest that every one carries.
  foreach(list IN LISTS ARGN)
    foreach(facts IN LISTS list_facts)
      if(facts MATCHES "^${list}\\|([^|]*)\\|" AND ${list})
        string(REPLACE "," ";" labels "${CMAKE_MATCH_1}")
        set_tests_properties(${${list}} PROPERTIES LABELS "${labels}")
      endif()
    endforeach()
  endforeach()
  if(NOT strict)
    foreach(list IN LISTS ARGN)
      pointer_table_demo_police("${strict}" "${patterns}" "" "" ${${list}})
    endforeach()
    return()
  endif()
  # The run's own directory: two runs in one tree at once have one each.
  string(TIMESTAMP now "%Y%m%dT%H%M%S%f" UTC)
  string(RANDOM LENGTH 8 salt)
  set(records "${CMAKE_CURRENT_LIST_DIR}/runs/${now}-${salt}")
  file(MAKE_DIRECTORY "${records}")
  set(ENV{POINTER_TABLE_DEMO_RUN_RECORDS} "${records}")
  set(table "")
  foreach(entry IN LISTS defined)
    string(REGEX MATCH "^([^|]*)\\|(.*)$" entry "${entry}")
    string(MD5 record "${CMAKE_MATCH_1}")
    string(APPEND table "${record}|${CMAKE_MATCH_2}|${CMAKE_MATCH_1}\n")
  endforeach()
  set(tests "")
  foreach(list IN LISTS ARGN)
    set(labels "")
    set(fixtures "")
    foreach(facts IN LISTS list_facts)
      if(facts MATCHES "^${list}\\|([^|]*)\\|(.*)$")
        set(labels "${CMAKE_MATCH_1}")
        string(REPLACE "," ";" fixtures "${CMAKE_MATCH_2}")
      endif()
    endforeach()
    list(APPEND fixtures pointer_table_demo_run)
    pointer_table_demo_police("${strict}" "${patterns}" "${drive}${records}" "${fixtures}"
      ${${list}})
    foreach(test IN LISTS ${list})
      string(MD5 record "${test}")
      string(APPEND table "${record}|${labels}|${test}\n")
    endforeach()
    list(APPEND tests ${${list}})
  endforeach()
  list(APPEND tests ${scripts})
  set(record_run "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run_record.cmake")
  pointer_table_demo_stale_skips(stale "${patterns}" "${reasons}" ${tests})
  set(failure "")
  if(NOT stale STREQUAL "")
    list(JOIN stale "; " stale)
    set(failure "the ${workflow} workflow expects skips of tests that do not exist: ${stale}")
  endif()
  set(name SkipPolicy.ListsOnlyTestsThatExist)
  add_test(${name} "${cmake}" -D "POINTER_TABLE_DEMO_TEST=${name}" -D "FAIL=${failure}"
    -P "${record_run}")
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED pointer_table_demo_run TIMEOUT 60)
  string(MD5 record "${name}")
  string(APPEND table "${record}||${name}\n")
  file(WRITE "${records}/tests.txt" "${table}")
  # It too runs through run_record.cmake, and finds its own record first:
  # where none is written, no record could tell a test that ran from one
  # that did not.
  set(name SkipPolicy.RunLeavesOutNoTestOfItsLabels)
  add_test(${name} "${cmake}" -D "POINTER_TABLE_DEMO_TEST=${name}" -P "${record_run}"
    -D "RECORDS=${records}" -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run_check.cmake")
  set_tests_properties(${name} PROPERTIES FIXTURES_CLEANUP pointer_table_demo_run TIMEOUT 60)
endfunction()
