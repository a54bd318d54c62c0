# What warning_canary.cmake must refuse (tests/cmake/refusals.cmake): the
# canary built with this build's generator, compiler and configuration but
# with flags and facts given here (GCC's and Clang's flags), each refused
# for its one fault: warnings not errors in a workflow under CI; the
# canary built although warnings are errors (-Wno-error= each warning);
# the parameter never reported (-w), with warnings errors and without;
# warnings errors with the build's flags and without them, where they are
# not for the program. Warnings errors, not errors, and errors by the
# build's own flags alone (-Werror, with which it must fail and without
# which build) pass.
# And the canary built with the program's settings by a compiler that
# leaves out one of the warnings that they ask for, a stand-in that drops
# those options from its command line and runs CXX, a compiler of this
# machine's that takes GCC's options, with the rest (Clang's -Wconversion
# holds -Wsign-conversion: both are dropped for it): each is refused,
# naming the canary's warning that went unreported; CXX with every option
# that it is given passes.
#   -D GENERATOR=... -D MAKE_PROGRAM=... -D CXX_COMPILER=... -D CONFIG=...
#   [-D TOOLCHAIN=... -D TRIPLET=...] -D CXX=...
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
  expects("${what}" "${ARGV3}" COMMAND ${CMAKE_COMMAND} -E env --unset=CI --unset=CXXFLAGS
    ${CMAKE_COMMAND} ${run} -P ${check})
endfunction()
refuses("warnings not errors in a workflow under CI"
  SAYING "warnings are not errors for the program in this build, although the test workflow runs under CI"
  COMMAND ${CMAKE_COMMAND} -E env CI=true ${CMAKE_COMMAND} ${build} -D WORKFLOW=test -D ERRORS=OFF
    -D SCRATCH=${work}/ci -P ${check})
canary("warnings errors" ON "")
canary("warnings not errors" OFF "")
canary("warnings errors by the build's own flags alone" OFF "-Werror")
# Each of the canary's warnings, reported but not an error.
set(no_errors "")
foreach(warning IN ITEMS unused-parameter conversion shadow sign-conversion old-style-cast
    missing-declarations missing-prototypes)
  string(APPEND no_errors " -Wno-error=${warning}")
endforeach()
canary("the canary built although warnings are errors" ON "${no_errors}"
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
  "deliberately_unused (/W4 or -Wextra)")
canary("the parameter never reported, warnings not errors" OFF "-w"
  "deliberately_unused (/W4 or -Wextra)")

# compiler_without(<name> <option>...): ${work}/<name>/c++, the stand-in
# that drops each <option>.
function(compiler_without name)
  set(kept "")
  foreach(option IN LISTS ARGN)
    string(APPEND kept "\n    ${option}) ;;")
  endforeach()
  file(MAKE_DIRECTORY ${work}/${name})
  file(WRITE ${work}/${name}/c++ "#!/bin/sh\nfor a; do\n  shift\n  case \"$a\" in${kept}
    *) set -- \"$@\" \"$a\" ;;\n  esac\ndone\nexec '${CXX}' \"$@\"\n")
  file(CHMOD ${work}/${name}/c++ PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
# canary_with(<name>): the check's arguments for a build by the stand-in
# <name>, warnings as errors, in a build that need not be strict.
macro(canary_with name)
  set(canary_with -D SOURCE_DIR=${SOURCE_DIR} -D SCRATCH=${work}/${name}/scratch
    -D GENERATOR=${GENERATOR} -D MAKE_PROGRAM=${MAKE_PROGRAM}
    -D CXX_COMPILER=${work}/${name}/c++ -D CONFIG=Release -D ERRORS=ON -D WORKFLOW=)
endmacro()

compiler_without(every-option)
canary_with(every-option)
passes("the compiler with every option" SCRIPT ${canary_with})
foreach(dropped IN ITEMS
    "unused:-Wextra" "narrowed:-Wconversion" "shadowed:-Wshadow"
    "unsigned:-Wsign-conversion|-Wconversion" "old_style:-Wold-style-cast"
    "undeclared:-Wmissing-declarations|-Wmissing-prototypes")
  string(REPLACE ":" ";" dropped "${dropped}")
  list(GET dropped 0 name)
  list(GET dropped 1 options)
  compiler_without(${name} ${options})
  canary_with(${name})
  refuses("a compiler that drops ${options}" SAYING "deliberately_${name} ("
    SCRIPT ${canary_with})
endforeach()
