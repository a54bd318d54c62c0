# Stands in for a test that cannot run in this build: it skips, giving
# SKIP_REASON, where the skip policy allows it, and fails where it does not.
# Without a reason it fails: a stand-in never passes.
#   cmake -D "SKIP_REASON=..." -P cannot_run.cmake
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)
if("${SKIP_REASON}" STREQUAL "")
  message(FATAL_ERROR "a test that cannot run here was given no reason")
endif()
skip_or_run("${SKIP_REASON}")
