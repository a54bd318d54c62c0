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
# properties pointer_table_demo_policed_tests and pointer_table_demo_test_lists.

set(pointer_table_demo_skip_marker "\\[  SKIPPED \\]|(^|\n)Skipped: ")

# pointer_table_demo_skip_policy(STRICT <bool> WORKFLOW <name> SKIPS <file>
#     [FACTS <fact>...])
# Applies the policy to every test registered in this directory; call it
# after all of them. FACTS are what is true of this build, such as
# "emulated": a line of SKIPS for [<fact>] applies wherever it is.
function(pointer_table_demo_skip_policy)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "STRICT;WORKFLOW;SKIPS" "FACTS")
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
  pointer_table_demo_police("${arg_STRICT}" "${patterns}" ${scripts})
  get_property(lists DIRECTORY PROPERTY pointer_table_demo_test_lists)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/pointer_table_demo_skip_policy.cmake)
  file(WRITE ${include_file}
    "include(\"${CMAKE_CURRENT_FUNCTION_LIST_FILE}\")\n"
    "pointer_table_demo_police_listed(\"${arg_STRICT}\" \"${arg_WORKFLOW}\"\n"
    "  [==[${patterns}]==] [==[${reasons}]==] \"${CMAKE_COMMAND}\"\n"
    "  [==[${scripts}]==] ${lists})\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# pointer_table_demo_listed_skips(<patterns> <reasons> <skips> <workflow>
#     <platform> [<fact>...])
# The skips that the file SKIPS expects in WORKFLOW on PLATFORM, for a build
# of which the facts are true: regular expressions over whole test names in
# <patterns>, their reasons in <reasons>.
function(pointer_table_demo_listed_skips patterns reasons skips workflow platform)
  set(facts ${ARGN})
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
      list(APPEND found_patterns "^${pattern}$")
      list(APPEND found_reasons "${reason}")
    endif()
  endforeach()
  set(${patterns} "${found_patterns}" PARENT_SCOPE)
  set(${reasons} "${found_reasons}" PARENT_SCOPE)
endfunction()

# pointer_table_demo_police(<strict> <patterns> <test>...): sets each test's
# properties, as the policy says, where the test is defined.
function(pointer_table_demo_police strict patterns)
  foreach(test IN LISTS ARGN)
    if(NOT strict)
      set_tests_properties(${test} PROPERTIES
        SKIP_REGULAR_EXPRESSION "${pointer_table_demo_skip_marker}")
      continue()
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
      set_tests_properties(${test} PROPERTIES
        ENVIRONMENT_MODIFICATION POINTER_TABLE_DEMO_SKIP_FORBIDDEN=set:1)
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
# that fails on a listed name matching none of them or of <scripts>.
function(pointer_table_demo_police_listed strict workflow patterns reasons cmake scripts)
  set(tests "")
  foreach(list IN LISTS ARGN)
    list(APPEND tests ${${list}})
  endforeach()
  pointer_table_demo_police("${strict}" "${patterns}" ${tests})
  if(NOT strict)
    return()
  endif()
  list(APPEND tests ${scripts})
  pointer_table_demo_stale_skips(stale "${patterns}" "${reasons}" ${tests})
  if(stale STREQUAL "")
    add_test(SkipPolicy.ListsOnlyTestsThatExist "${cmake}" -E true)
  else()
    list(JOIN stale "; " stale)
    add_test(SkipPolicy.ListsOnlyTestsThatExist "${cmake}" -E echo
      "the ${workflow} workflow expects skips of tests that do not exist: ${stale}")
    set_tests_properties(SkipPolicy.ListsOnlyTestsThatExist PROPERTIES WILL_FAIL ON)
  endif()
endfunction()
