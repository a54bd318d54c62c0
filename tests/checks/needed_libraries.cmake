# Checks that an executable names, as the libraries it needs at load time,
# only those that ALLOWED matches (a regular expression, matched against the
# whole name, ignoring case). Run as a test:
#   cmake -D OBJDUMP=... -D PROGRAM=... -D ALLOWED=... [-D SKIP_REASON=...] -P needed_libraries.cmake
# OBJDUMP is GNU's or LLVM's objdump, whose -p output is read for ELF, PE
# and Mach-O programs alike, or Visual Studio's dumpbin for a PE program.
# With -D DUMP=<file>, what OBJDUMP printed of PROGRAM is read from <file>,
# which its failing cases give it (needed_libraries.refusals.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/library_names.cmake)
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
if(DUMP)
  file(READ "${DUMP}" headers)
else()
  execute_process(COMMAND ${OBJDUMP} ${arguments} ${PROGRAM}
    OUTPUT_VARIABLE headers ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} ${arguments} ${PROGRAM} failed (${status}): ${errors}")
  endif()
endif()
library_names(names "${tool}" "${headers}")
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
