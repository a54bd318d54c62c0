# Checks that an executable names, as the libraries it needs at load time,
# only those that ALLOWED matches (a regular expression, matched against the
# whole name, ignoring case). Run as a test:
#   cmake -D OBJDUMP=... -D PROGRAM=... -D ALLOWED=... [-D SKIP_REASON=...] -P needed_libraries.cmake
# OBJDUMP is GNU's or LLVM's objdump, whose -p output is read for ELF, PE
# and Mach-O programs alike, or Visual Studio's dumpbin for a PE program.
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)
skip_or_run("${SKIP_REASON}")
# objdump's words are translated in other locales; its output is read here.
set(ENV{LC_ALL} C)
unset(ENV{LANGUAGE})
get_filename_component(tool "${OBJDUMP}" NAME_WE)
string(TOLOWER "${tool}" tool)
set(arguments -p)
if(tool STREQUAL "dumpbin")
  set(arguments /dependents)
endif()
execute_process(COMMAND ${OBJDUMP} ${arguments} ${PROGRAM}
  OUTPUT_VARIABLE headers ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} ${arguments} ${PROGRAM} failed (${status}): ${errors}")
endif()
string(REPLACE "\r" "" headers "${headers}")

set(names "")
if(tool STREQUAL "dumpbin")
  # One DLL to an indented line, between "Image has the following
  # dependencies:" and "Summary"; the delay-loaded ones follow, under a
  # heading of their own.
  if(headers MATCHES "\n *Image has the following dependencies:\n(.*)\n *Summary\n")
    string(REGEX MATCHALL "[^\n]+" lines "${CMAKE_MATCH_1}")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      if(NOT line STREQUAL "" AND NOT line MATCHES "dependencies:$")
        list(APPEND names "${line}")
      endif()
    endforeach()
  endif()
else()
  # ELF: "  NEEDED  libc.so.6"; PE: "\tDLL Name: KERNEL32.dll". Mach-O: a
  # load command at a time, its kind on its "cmd" line; of those that carry
  # a "name /usr/lib/libSystem.B.dylib (offset 24)" line, only these load a
  # library. The others name the dynamic loader (LC_LOAD_DYLINKER,
  # /usr/lib/dyld, in every such program) or a library's own name.
  set(library_commands
    "LC_(LOAD_DYLIB|LOAD_WEAK_DYLIB|REEXPORT_DYLIB|LAZY_LOAD_DYLIB|LOAD_UPWARD_DYLIB)")
  string(REGEX MATCHALL
    "NEEDED +[^\n]+|DLL Name: [^\n]+|\n +cmd [^\n]+|\n +name [^\n]+ \\(offset [0-9]+\\)"
    entries "${headers}")
  set(command "")
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^\n +cmd +([^ ]+)")
      set(command "${CMAKE_MATCH_1}")
    elseif(entry MATCHES "^\n +name (.+) \\(offset [0-9]+\\)$")
      set(name "${CMAKE_MATCH_1}")
      if(command MATCHES "^${library_commands}$")
        list(APPEND names "${name}")
      endif()
    elseif(entry MATCHES "^(NEEDED|DLL Name:) +(.+)$")
      string(STRIP "${CMAKE_MATCH_2}" name)
      list(APPEND names "${name}")
    endif()
  endforeach()
endif()
if(NOT names)
  message(FATAL_ERROR "${PROGRAM} names no library at all:\n${headers}")
endif()
# A library may be named twice: by a reexport as well as a load, or once
# for each architecture of a universal program.
list(REMOVE_DUPLICATES names)
string(TOLOWER "${ALLOWED}" allowed)
set(unexpected "")
foreach(name IN LISTS names)
  string(TOLOWER "${name}" lower)
  message("needs ${name}")
  if(NOT lower MATCHES "^(${allowed})$")
    list(APPEND unexpected ${name})
  endif()
endforeach()
if(unexpected)
  message(FATAL_ERROR "${PROGRAM} also needs: ${unexpected}")
endif()
