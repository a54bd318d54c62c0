# Builds the conformance canary (CANARY: canaries/permissive.cpp here) with
# the program's settings, in a build of its own run, made as the build
# under test is made (tests/checks/canary_build.cmake), and requires that it fail to
# compile, the compiler naming its mistyped variable: the program is
# compiled with two-phase name lookup, as the program's /permissive- asks
# of cl and clang-cl. Without it they parse a template's body only where
# it is instantiated, and the canary builds.
#   cmake -D CANARY=... -D SOURCE_DIR=... -D SCRATCH=... -D GENERATOR=... -D MAKE_PROGRAM=...
#         [-D CXX_COMPILER=...] [-D TOOLCHAIN=...]
#         { -D "CXX_FLAGS=..." [-D CONFIG=...] -D ERRORS=ON|OFF
#         | -D BUILD_CACHE=<the build's CMakeCache.txt> } -P permissive_canary.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../tests/checks/canary_build.cmake)
canary_build(build CANARIES ${CANARY})
canary_compile(${build} permissive_canary out status)
if(status EQUAL 0)
  message(FATAL_ERROR "the conformance canary built, although it cannot "
    "compile with two-phase name lookup: is /permissive- among the "
    "program's options?\n${out}")
elseif(NOT out MATCHES "deliberately_mistyped")
  message(FATAL_ERROR "the conformance canary did not build, but the "
    "compiler did not report its mistyped variable:\n${out}")
endif()
