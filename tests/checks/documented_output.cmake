# Checks that the README's output block and the manual page show the
# program's output exactly as the tests expect it, and the README the number
# of its bytes; and that the lines they show for the guard and for lost
# output are those that the program (SOURCE, main.cpp) writes, so that the
# documentation cannot drift from the program.
#   cmake -D EXPECTED=<expected output> -D README=... -D PAGE=... -D SOURCE=...
#         -P documented_output.cmake
file(READ ${EXPECTED} expected)
if(expected MATCHES "\r")
  message(FATAL_ERROR "${EXPECTED} holds a CR: its newlines must be LF alone")
endif()
string(LENGTH "${expected}" bytes)

# readme_output(<text> <variable>): the output as the README's <text> shows
# it, in the fenced block that follows "## Output"; empty where there is none.
function(readme_output text variable)
  set(${variable} "" PARENT_SCOPE)
  string(FIND "${text}" "\n## Output\n" at)
  if(at EQUAL -1)
    return()
  endif()
  string(SUBSTRING "${text}" ${at} -1 section)
  string(REGEX MATCH "\n```\n(.*)" block "${section}")
  string(FIND "${CMAKE_MATCH_1}" "```\n" end)
  if(block AND NOT end EQUAL -1)
    string(SUBSTRING "${CMAKE_MATCH_1}" 0 ${end} shown)
    set(${variable} "${shown}" PARENT_SCOPE)
  endif()
endfunction()

file(READ ${README} readme)
readme_output("${readme}" shown)
if(NOT shown STREQUAL expected)
  message(FATAL_ERROR "${README} shows the output as\n[${shown}]\n"
    "but the program writes\n[${expected}]")
endif()
string(FIND "${readme}" "\n## Output\n" at)
string(SUBSTRING "${readme}" ${at} -1 section)
string(REGEX MATCHALL "[0-9]+ bytes" counts "${section}")
list(GET counts 0 count)
if(NOT count STREQUAL "${bytes} bytes")
  message(FATAL_ERROR "${README}'s Output section says \"${count}\"; the output is ${bytes} bytes")
endif()

# The lines that the program writes to standard error, from its own
# formats and its capacity: the guard's for a full table and for a read at
# the first position past it, and the start of the lost-output line.
file(READ ${SOURCE} source)
if(NOT source MATCHES "capacity = ([0-9]+);")
  message(FATAL_ERROR "${SOURCE} names no capacity")
endif()
set(capacity ${CMAKE_MATCH_1})
math(EXPR last "${capacity} - 1")
foreach(format IN ITEMS "append_pointer: [^\"]*" "get_pointer: [^\"]*"
    "pointer_table_demo: cannot write standard output: ")
  if(NOT source MATCHES "\"(${format})")
    message(FATAL_ERROR "${SOURCE} has no message \"${format}\"")
  endif()
  list(APPEND formats "${CMAKE_MATCH_1}")
endforeach()
list(GET formats 0 append_line)
string(REPLACE "%d" "${capacity}" append_line "${append_line}")
list(GET formats 1 read_line)
string(REGEX REPLACE "%d(.*)%d" "${capacity}\\1${last}" read_line "${read_line}")
list(GET formats 2 lost_line)
# Every range of positions that the README and the manual page name.
file(READ ${PAGE} page)
string(REGEX MATCHALL "0 to [0-9]+" ranges "${readme}${page}")
list(REMOVE_DUPLICATES ranges)
if(NOT ranges STREQUAL "0 to ${last}")
  message(FATAL_ERROR "the README and the manual page name the positions as "
    "\"${ranges}\"; the table's are 0 to ${last}")
endif()
# The guard's lines whole; the lost-output line up to its reason.
foreach(line IN ITEMS "${append_line}" "${read_line}" "${lost_line}")
  string(REPLACE "\\n" "\n" line "${line}")
  string(FIND "${readme}" "\n  ${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${README} does not show the line \"${line}\" that the program writes")
  endif()
endforeach()

# The manual page: an empty line, then the lines of the first no-fill block
# (.nf to .fi), each written with a leading \& so that its space counts.
file(STRINGS ${PAGE} lines)
set(shown "")
set(inside FALSE)
foreach(line IN LISTS lines)
  if(line STREQUAL ".nf")
    set(inside TRUE)
  elseif(inside AND line STREQUAL ".fi")
    break()
  elseif(inside)
    string(REGEX REPLACE "^\\\\&" "" line "${line}")
    string(APPEND shown "\n${line}")
  endif()
endforeach()
string(APPEND shown "\n")
if(NOT shown STREQUAL expected)
  message(FATAL_ERROR "${PAGE} shows the output as\n[${shown}]\n"
    "but the program writes\n[${expected}]")
endif()
# The manual page's lost-output line, with its reason in italics.
string(REPLACE "\\n" "" lost_line "${lost_line}")
string(FIND "${page}" "\n${lost_line}\\fIreason\\fP\n" found)
if(found EQUAL -1)
  message(FATAL_ERROR "${PAGE} does not show the line \"${lost_line}\" that the program writes")
endif()
message(STATUS "the README and the manual page show the exact output and the program's messages")
