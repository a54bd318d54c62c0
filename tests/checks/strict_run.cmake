# For the checks that prove a build strict: include() this, then call
# strict_run(<variable>), which sets <variable> ON where this run must be
# strict, and OFF elsewhere. A run must be strict where the build is one of
# this project's workflows (WORKFLOW, the workflow that configured it, empty
# for any other build) and the run itself is under CI: the environment's CI
# as the test sees it, read as CMake reads a boolean. It is read from the
# run, not from the build's strictness, which is what the checks prove.
function(strict_run variable)
  set(ci "$ENV{CI}")
  set(strict OFF)
  if(NOT "${WORKFLOW}" STREQUAL "" AND ci)
    set(strict ON)
  endif()
  set(${variable} ${strict} PARENT_SCOPE)
endfunction()
