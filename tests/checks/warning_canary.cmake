# Builds the warning canary (tests/canaries/warning.cpp: a parameter that is
# never used, which compilers report only at the fuller warning level that
# the program's settings ask for, /W4 or -Wextra) with the program's
# settings, in a build of its own run, made as the build under test is made
# (checks/canary_build.cmake): its generator, toolchain, compiler, flags and
# configuration, and ERRORS, whether warnings are errors for the program
# there. Where they are, the canary must fail to build. Where they are not,
# it must build, unless the build's own flags make warnings errors (a
# user's CXXFLAGS=-Werror): then it must fail with those flags and build
# without them. Either way the compiler must have reported the parameter,
# so that a build that failed for another reason cannot pass, nor one
# without the warning level. Where the run must be strict (this project's
# own workflows under CI: checks/strict_run.cmake, from WORKFLOW and the
# run's CI), warnings must be errors.
#   cmake -D SOURCE_DIR=... -D SCRATCH=... -D GENERATOR=... -D MAKE_PROGRAM=...
#         [-D CXX_COMPILER=...] [-D TOOLCHAIN=...] -D WORKFLOW=<the build's workflow>
#         { -D "CXX_FLAGS=..." [-D "CXX_FLAGS_<CONFIG>=..."]... [-D CONFIG=...]
#           -D ERRORS=ON|OFF
#         | -D BUILD_CACHE=<the build's CMakeCache.txt> } -P warning_canary.cmake
include(${CMAKE_CURRENT_LIST_DIR}/canary_build.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/strict_run.cmake)
strict_run(required)
if(required AND NOT ERRORS)
  message(FATAL_ERROR "warnings are not errors for the program in this build, "
    "although the ${WORKFLOW} workflow runs under CI (CI=$ENV{CI}), where they must be")
endif()
canary_build(build)
canary_compile(${build} warning_canary out status)
if(NOT out MATCHES "deliberately_unused")
  message(FATAL_ERROR "the compiler did not report the canary's unused "
    "parameter: are the program's warnings on, at /W4 or -Wextra?\n${out}")
elseif(ERRORS AND status EQUAL 0)
  message(FATAL_ERROR "the warning canary built, deliberate warning and all, "
    "although warnings are errors for the program in this build\n${out}")
elseif(NOT ERRORS AND NOT status EQUAL 0)
  # The build's flags may be what makes the warning an error: the canary
  # must then build, and still report it, with them left out.
  canary_build(bare WITHOUT_BUILD_FLAGS)
  canary_compile(${bare} warning_canary bare_out bare_status)
  if(NOT bare_status EQUAL 0 OR NOT bare_out MATCHES "deliberately_unused")
    message(FATAL_ERROR "the warning canary did not build, although warnings "
      "are not errors for the program in this build, with its flags or "
      "without them:\n${out}\n${bare_out}")
  endif()
  message(STATUS "Warnings are errors in this build by its own flags "
    "(CMAKE_CXX_FLAGS or CMAKE_CXX_FLAGS_<CONFIG>), not by COMPILE_WARNING_AS_ERROR: "
    "the canary failed with them and built without them.")
endif()
