# library_names(<variable> <tool> <text>): the libraries that <text>, what
# <tool> printed of a program, names as needed at load time, in the order
# named. <tool> is "dumpbin", whose /dependents output is read, or any
# objdump, whose -p output is read for ELF, PE and Mach-O programs alike.
function(library_names variable tool text)
  string(REPLACE "\r" "" text "${text}")
  set(names "")
  if(tool STREQUAL "dumpbin")
    # One DLL to an indented line under "Image has the following
    # dependencies:", and the delay-loaded ones under "Image has the
    # following delay load dependencies:", until "Summary".
    string(REGEX MATCHALL "[^\n]+" lines "${text}")
    set(listing OFF)
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      if(line MATCHES "^Image has the following (delay load )?dependencies:$")
        set(listing ON)
      elseif(line STREQUAL "Summary")
        set(listing OFF)
      elseif(listing AND NOT line STREQUAL "")
        list(APPEND names "${line}")
      endif()
    endforeach()
  else()
    # ELF: "  NEEDED  libc.so.6"; PE: "\tDLL Name: KERNEL32.dll". Mach-O: a
    # load command at a time, its kind on its "cmd" line; of those that
    # carry a "name /usr/lib/libSystem.B.dylib (offset 24)" line, only these
    # load a library. The others name the dynamic loader (LC_LOAD_DYLINKER,
    # /usr/lib/dyld, in every such program) or a library's own name.
    set(library_commands
      "LC_(LOAD_DYLIB|LOAD_WEAK_DYLIB|REEXPORT_DYLIB|LAZY_LOAD_DYLIB|LOAD_UPWARD_DYLIB)")
    string(REGEX MATCHALL
      "NEEDED +[^\n]+|DLL Name: [^\n]+|\n +cmd [^\n]+|\n +name [^\n]+ \\(offset [0-9]+\\)"
      entries "${text}")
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
  set(${variable} "${names}" PARENT_SCOPE)
endfunction()
