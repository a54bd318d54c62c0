# Builds the warning canary (tests/canaries/warning.cpp: a parameter that is
# never used, which compilers report only at the fuller warning level that
# the program's settings ask for, /W4 or -Wextra, and with GCC's options
# one deliberate warning for each further warning that they ask for) with the program's
# settings, in a build of its own run, made as the build under test is made
# (checks/canary_build.cmake): its generator, toolchain, compiler, flags and
# configuration, and ERRORS, whether warnings are errors for the program
# there. Where they are, the canary must fail to build. Where they are not,
# it must build, unless the build's own flags make warnings errors (a
# user's CXXFLAGS=-Werror): then it must fail with those flags and build
# without them. Either way the compiler must have reported each deliberate
# warning, so that a build that failed for another reason cannot pass, nor
# one without the warning level or without one of its warnings. Where the run must be strict (this project's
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
# Each deliberate warning of the canary, by the name that the compiler's
# report of it names or shows, and the option that reports it: every
# compiler reports the unused parameter at the program's level; those that
# take GCC's options report the rest of what the program asks them for.
set(reported unused "/W4 or -Wextra")
set(reported_with_gcc_options
  narrowed -Wconversion shadowed -Wshadow unsigned -Wsign-conversion
  old_style -Wold-style-cast undeclared "-Wmissing-declarations or -Wmissing-prototypes")
canary_build(build)
file(READ ${build}/options.txt options)
if(options STREQUAL "gcc")
  list(APPEND reported ${reported_with_gcc_options})
endif()
canary_compile(${build} warning_canary out status)
set(unreported "")
while(reported)
  list(POP_FRONT reported name option)
  if(NOT out MATCHES "deliberately_${name}")
    string(APPEND unreported "\n  deliberately_${name} (${option})")
  endif()
endwhile()
if(unreported)
  message(FATAL_ERROR "the compiler did not report these deliberate warnings of "
    "the canary: are they among the program's warnings?${unreported}\n${out}")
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
