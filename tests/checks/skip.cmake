# For the tests written as CMake scripts: include() this, then call
# skip_or_run() with the reason the test cannot run here ("" where it can).
# The test skips, printing "Skipped: " and the reason, or goes on; but where
# the skip policy forbids this test to skip (tests/cmake/skip_policy.cmake),
# it fails instead.
macro(skip_or_run reason)
  if(NOT "${reason}" STREQUAL "")
    if(DEFINED ENV{POINTER_TABLE_DEMO_SKIP_FORBIDDEN})
      message(FATAL_ERROR "this test may not skip in this workflow, but would: ${reason}")
    endif()
    message("Skipped: ${reason}")
    return()
  endif()
endmacro()
