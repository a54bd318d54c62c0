# The skip policy of tests/skip_policy.hpp, for the tests written as CMake
# scripts: include() it, then call skip_or_run() with the reason the test
# cannot run here ("" where it can). The test skips, saying why, or goes on;
# but it stops with an error where the list of expected skips (SKIPS) says
# that it must not skip, or must not run, under CI. TEST_NAME is the test's
# name.
function(skip_policy_check reason)
  if("$ENV{CI}" STREQUAL "" OR "$ENV{POINTER_TABLE_DEMO_WORKFLOW}" STREQUAL "")
    return()
  endif()
  set(workflow "$ENV{POINTER_TABLE_DEMO_WORKFLOW}")
  set(platform linux)
  if(CMAKE_HOST_WIN32)
    set(platform windows)
  elseif(CMAKE_HOST_APPLE)
    set(platform macos)
  endif()
  if(NOT EXISTS "${SKIPS}")
    message(FATAL_ERROR "cannot read the expected skips in '${SKIPS}'")
  endif()
  file(STRINGS "${SKIPS}" lines REGEX "^[a-z0-9:-]+ ")
  set(listed "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ]+) ([^ ]+) (.*)$")
      set(pattern "${CMAKE_MATCH_2}")
      set(why "${CMAKE_MATCH_3}")
      if(CMAKE_MATCH_1 STREQUAL workflow OR CMAKE_MATCH_1 STREQUAL "${workflow}:${platform}")
        # Test names hold letters, digits, . / and _ alone.
        string(REPLACE "." "\\." pattern "${pattern}")
        string(REPLACE "*" ".*" pattern "${pattern}")
        if(TEST_NAME MATCHES "^${pattern}$")
          set(listed "${why}")
        endif()
      endif()
    endif()
  endforeach()
  if(reason STREQUAL "" AND NOT listed STREQUAL "")
    message(FATAL_ERROR "the ${workflow} workflow expects ${TEST_NAME} to skip "
      "(${listed}), and it ran: is a checker off?")
  elseif(NOT reason STREQUAL "" AND listed STREQUAL "")
    message(FATAL_ERROR "${TEST_NAME} skipped under CI, which the ${workflow} "
      "workflow does not expect: ${reason}")
  endif()
endfunction()

# Skips the calling script (a macro, so that its return() leaves the
# script) where REASON is not empty and the policy allows it.
macro(skip_or_run reason)
  skip_policy_check("${reason}")
  if(NOT "${reason}" STREQUAL "")
    message("Skipped: ${reason}")
    return()
  endif()
endmacro()
