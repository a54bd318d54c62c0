# Checks that the README's output block and the manual page show the
# program's output exactly as the tests expect it, so that the documentation
# cannot drift from the program.
#   cmake -D EXPECTED=<expected output> -D README=... -D PAGE=...
#         -P documented_output.cmake
file(READ ${EXPECTED} expected)

# The README: the fenced block that follows "## Output".
file(READ ${README} readme)
string(FIND "${readme}" "\n## Output\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${README} has no \"## Output\" section")
endif()
string(SUBSTRING "${readme}" ${at} -1 section)
string(REGEX MATCH "\n```\n(.*)" block "${section}")
string(FIND "${CMAKE_MATCH_1}" "```\n" end)
if(NOT block OR end EQUAL -1)
  message(FATAL_ERROR "the Output section of ${README} has no fenced block")
endif()
string(SUBSTRING "${CMAKE_MATCH_1}" 0 ${end} shown)
if(NOT shown STREQUAL expected)
  message(FATAL_ERROR "${README} shows the output as\n[${shown}]\n"
    "but the program writes\n[${expected}]")
endif()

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
message(STATUS "the README and the manual page show the exact output")
