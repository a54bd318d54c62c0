# What warning_canary.cmake must refuse (tests/cmake/refusals.cmake): the
# canary built with the program's settings by a compiler that leaves out
# one of the warnings that they ask for, a stand-in that drops those
# options from its command line and runs the compiler (CXX, one that takes
# GCC's options) with the rest (Clang's -Wconversion holds
# -Wsign-conversion: both are dropped for it). Each is refused, naming the canary's
# warning that went unreported; the compiler with every option it is
# given passes.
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
