# Checks that an executable names, as the libraries it needs at load time,
# only those that ALLOWED matches (a regular expression, matched against the
# whole name, ignoring case). Run as a test:
#   cmake -D OBJDUMP=... -D PROGRAM=... -D ALLOWED=... [-D SKIP_REASON=...] -P needed_libraries.cmake
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)
skip_or_run("${SKIP_REASON}")
# objdump's words are translated in other locales; its output is read here.
set(ENV{LC_ALL} C)
unset(ENV{LANGUAGE})
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM}
  OUTPUT_VARIABLE headers ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed (${status}): ${errors}")
endif()

# ELF: "  NEEDED  libc.so.6"; PE: "\tDLL Name: KERNEL32.dll";
# Mach-O: "         name /usr/lib/libSystem.B.dylib (offset 24)".
string(REGEX MATCHALL
  "NEEDED +[^\n]+|DLL Name: [^\n]+|\n +name [^\n]+ \\(offset"
  entries "${headers}")
if(NOT entries)
  message(FATAL_ERROR "${PROGRAM} names no library at all:\n${headers}")
endif()
string(TOLOWER "${ALLOWED}" allowed)
set(unexpected "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^(NEEDED|DLL Name:|\n +name) +| \\(offset$" "" name "${entry}")
  string(STRIP "${name}" name)
  string(TOLOWER "${name}" lower)
  message("needs ${name}")
  if(NOT lower MATCHES "^(${allowed})$")
    list(APPEND unexpected ${name})
  endif()
endforeach()
if(unexpected)
  message(FATAL_ERROR "${PROGRAM} also needs: ${unexpected}")
endif()
