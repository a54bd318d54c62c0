# What warning_canary.cmake must refuse (tests/cmake/refusals.cmake): the
# canary built with this build's generator, compiler and configuration but
# with flags and facts given here (GCC's and Clang's flags), each refused
# for its one fault: warnings not errors in a workflow under CI; the
# canary built although warnings are errors (-Wno-error=unused-parameter);
# the parameter never reported (-w), with warnings errors and without;
# warnings errors with the build's flags and without them, where they are
# not for the program. Warnings errors, not errors, and errors by the
# build's own flags alone (-Werror, with which it must fail and without
# which build) pass.
#   -D GENERATOR=... -D MAKE_PROGRAM=... -D CXX_COMPILER=... -D CONFIG=...
#   [-D TOOLCHAIN=... -D TRIPLET=...]
set(build -D SOURCE_DIR=${SOURCE_DIR} -D GENERATOR=${GENERATOR} -D MAKE_PROGRAM=${MAKE_PROGRAM}
  -D CXX_COMPILER=${CXX_COMPILER} -D CONFIG=${CONFIG} -D TOOLCHAIN=${TOOLCHAIN}
  -D TRIPLET=${TRIPLET} -D WORKFLOW=)
set(n 0)
# canary(<what> <errors> <flags> [<words>]): the check over the canary built
# with warnings errors for the program (ON) or not, and CMAKE_CXX_FLAGS
# <flags>, in a scratch directory of its own, outside CI.
function(canary what errors flags)
  math(EXPR n "${n} + 1")
  set(n ${n} PARENT_SCOPE)
  set(run ${build} -D ERRORS=${errors} "-D CXX_FLAGS=${flags}" -D SCRATCH=${work}/${n})
  if(ARGC EQUAL 3)
    passes("${what}" COMMAND ${CMAKE_COMMAND} -E env --unset=CI --unset=CXXFLAGS
      ${CMAKE_COMMAND} ${run} -P ${check})
  else()
    refuses("${what}" SAYING "${ARGV3}" COMMAND ${CMAKE_COMMAND} -E env --unset=CI --unset=CXXFLAGS
      ${CMAKE_COMMAND} ${run} -P ${check})
  endif()
endfunction()
refuses("warnings not errors in a workflow under CI"
  SAYING "warnings are not errors for the program in this build, although the test workflow runs under CI"
  COMMAND ${CMAKE_COMMAND} -E env CI=true ${CMAKE_COMMAND} ${build} -D WORKFLOW=test -D ERRORS=OFF
    -D SCRATCH=${work}/ci -P ${check})
canary("warnings errors" ON "")
canary("warnings not errors" OFF "")
canary("warnings errors by the build's own flags alone" OFF "-Werror")
canary("the canary built although warnings are errors" ON "-Wno-error=unused-parameter"
  "the warning canary built, deliberate warning and all")
# -Werror in the build's flags and in a toolchain file (this build's, and
# -Werror) makes the warning an error with the build's flags and without
# them, where the program's warnings are not errors: it must build without.
file(WRITE ${work}/werror.cmake "if(NOT \"${TOOLCHAIN}\" STREQUAL \"\")\n"
  "  include(\"${TOOLCHAIN}\")\nendif()\nstring(APPEND CMAKE_CXX_FLAGS_INIT \" -Werror\")\n")
set(own_toolchain ${build})
list(TRANSFORM own_toolchain REPLACE "^TOOLCHAIN=.*$" "TOOLCHAIN=${work}/werror.cmake")
refuses("warnings errors with the build's flags and without them, not for the program"
  SAYING "the warning canary did not build, although warnings are not errors for the program"
  COMMAND ${CMAKE_COMMAND} -E env --unset=CI --unset=CXXFLAGS ${CMAKE_COMMAND} ${own_toolchain}
    -D ERRORS=OFF -D CXX_FLAGS=-Werror -D SCRATCH=${work}/toolchain -P ${check})
canary("the parameter never reported, warnings errors" ON "-w"
  "the compiler did not report the canary's unused parameter")
canary("the parameter never reported, warnings not errors" OFF "-w"
  "the compiler did not report the canary's unused parameter")
