# Builds the warning canary (tests/canaries/warning.cpp, an unused variable)
# with the program's settings, in a build of its own run, made as the build
# under test is made: its generator, toolchain, compiler, flags and
# configuration, and ERRORS, whether warnings are errors for the program
# there. Where they are, the canary must fail to build; where they are not,
# it must build; either way the compiler must have reported the variable,
# so that a build that failed for another reason cannot pass. With REQUIRED,
# warnings must be errors: this project's own workflows under CI.
#   cmake -D SOURCE_DIR=... -D SCRATCH=... -D GENERATOR=... -D MAKE_PROGRAM=...
#         -D CXX_COMPILER=... -D "CXX_FLAGS=..." [-D TOOLCHAIN=...]
#         [-D CONFIG=...] -D ERRORS=ON|OFF -D REQUIRED=ON|OFF -P warning_canary.cmake
if(REQUIRED AND NOT ERRORS)
  message(FATAL_ERROR "warnings are not errors for the program in this build, "
    "although this workflow runs under CI, where they must be")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/scratch_directory.cmake)
scratch_directory(build ${SCRATCH})
set(options "")
if(TOOLCHAIN)
  list(APPEND options -D "CMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/warning_canary -B ${build}
    -G ${GENERATOR} -D "CMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
    -D "CMAKE_CXX_COMPILER=${CXX_COMPILER}" -D "CMAKE_CXX_FLAGS=${CXX_FLAGS}"
    -D "CMAKE_BUILD_TYPE=${CONFIG}" -D CMAKE_COMPILE_WARNING_AS_ERROR=${ERRORS}
    -D "DEMO_SOURCE_DIR=${SOURCE_DIR}" ${options}
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the warning canary's build did not configure:\n${out}")
endif()
set(config "")
if(CONFIG)
  set(config --config ${CONFIG})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target warning_canary ${config}
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
if(NOT out MATCHES "deliberately_unused")
  message(FATAL_ERROR "the compiler did not report the canary's unused "
    "variable: are the program's warnings on?\n${out}")
elseif(ERRORS AND status EQUAL 0)
  message(FATAL_ERROR "the warning canary built, deliberate warning and all, "
    "although warnings are errors for the program in this build\n${out}")
elseif(NOT ERRORS AND NOT status EQUAL 0)
  message(FATAL_ERROR "the warning canary did not build, although warnings "
    "are not errors for the program in this build:\n${out}")
endif()
