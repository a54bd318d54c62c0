# What architecture_table.cmake must refuse (tests/cmake/refusals.cmake):
# copies of docs/platforms.md, each with one cell of one row of its table
# of architectures made wrong (for every row: its address width, its byte
# order, how its tests run, its signal line), or with a row left out, or
# two rows swapped, each refused for what was changed, naming it; the copy
# unchanged must pass. A check that compared a column with itself, or read
# none, would pass them.
set(TABLE ${SOURCE_DIR}/cmake/debian_architectures.cmake)
set(DOCS ${SOURCE_DIR}/docs/platforms.md)

# The table's rows, as they are written, from the line after its header
# and its rule to the first line that is not a row.
file(READ ${DOCS} text)
set(header "| architecture | address | byte order | tests run | signal line | seen (`.ci/run`) |")
string(FIND "${text}" "\n${header}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${DOCS} has no table of architectures: no line\n${header}")
endif()
string(SUBSTRING "${text}" ${at} -1 below)
string(REGEX MATCH "^\n[^\n]+\n\\|[-| ]+\n(\\|[^\n]*\n)+" table "${below}")
string(REGEX REPLACE "^\n[^\n]+\n[^\n]+\n" "" table "${table}")
# (A CMake list cannot hold a ; or an unmatched bracket: in the rows, each
# stands in as a control character, which judged() turns back.)
string(ASCII 29 semicolon)
string(ASCII 30 opening)
string(ASCII 31 closing)
string(REPLACE ";" "${semicolon}" table "${table}")
string(REPLACE "[" "${opening}" table "${table}")
string(REPLACE "]" "${closing}" table "${table}")
string(REGEX MATCHALL "[^\n]+" rows "${table}")
list(LENGTH rows count)
if(count LESS 2)
  message(FATAL_ERROR "${DOCS}'s table of architectures has ${count} rows")
endif()

# judged(<what> <rejection> <from> <to>): a copy of DOCS with its text
# <from> (a row, or two) made <to>, which the check must refuse, saying
# <rejection>.
set(n 0)
function(judged what rejection from to)
  math(EXPR n "${n} + 1")
  set(n ${n} PARENT_SCOPE)
  foreach(side IN ITEMS from to)
    string(REPLACE "${semicolon}" ";" ${side} "${${side}}")
    string(REPLACE "${opening}" "[" ${side} "${${side}}")
    string(REPLACE "${closing}" "]" ${side} "${${side}}")
  endforeach()
  string(REPLACE "\n${from}\n" "\n${to}\n" changed "${text}")
  if(changed STREQUAL text)
    message(FATAL_ERROR "could not change ${DOCS} for ${what}")
  endif()
  file(WRITE ${work}/platforms-${n}.md "${changed}")
  refuses("${what}" SAYING "${rejection}"
    SCRIPT -D TABLE=${TABLE} -D DOCS=${work}/platforms-${n}.md)
endfunction()

file(WRITE ${work}/platforms.md "${text}")
passes("docs/platforms.md, unchanged" SCRIPT -D TABLE=${TABLE} -D DOCS=${work}/platforms.md)
foreach(row IN LISTS rows)
  if(NOT row MATCHES "^\\| ([^|]+) \\| ([^|]+) \\| ([^|]+) \\| ([^|]+) \\| ([^|]+) \\| ([^|]+) \\|$")
    message(FATAL_ERROR "a row of ${DOCS}'s table of the wrong form: ${row}")
  endif()
  set(cells "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" "${CMAKE_MATCH_3}" "${CMAKE_MATCH_4}"
    "${CMAKE_MATCH_5}" "${CMAKE_MATCH_6}")
  list(GET cells 0 name)
  # Each column that the check reads, made wrong: its position in the row,
  # the wrong cell, and what the check must say.
  set(faults "")
  list(GET cells 1 address)
  if(address STREQUAL "8 bytes")
    list(APPEND faults "1|4 bytes|${name}: \"4 bytes\", where the table has 8 bytes")
  else()
    list(APPEND faults "1|8 bytes|${name}: \"8 bytes\", where the table has")
  endif()
  list(GET cells 2 order)
  if(order STREQUAL "little")
    list(APPEND faults "2|big|${name}: \"big\", where the table's byte order is little")
  else()
    list(APPEND faults "2|little|${name}: \"little\", where the table's byte order is")
  endif()
  list(APPEND faults "3|qemu-none|${name}: its tests run \"qemu-none\", where the table's runner is")
  list(GET cells 4 signal)
  if(signal STREQUAL "yes")
    list(APPEND faults "4|no|${name}: signal line \"no\", where the table's is ON")
  else()
    list(APPEND faults "4|yes|${name}: signal line \"yes\", where the table's is OFF")
  endif()
  foreach(fault IN LISTS faults)
    string(REPLACE "|" ";" fault "${fault}")
    list(GET fault 0 column)
    list(GET fault 1 wrong)
    list(GET fault 2 rejection)
    set(changed_cells ${cells})
    list(REMOVE_AT changed_cells ${column})
    list(INSERT changed_cells ${column} "${wrong}")
    list(JOIN changed_cells " | " changed_row)
    judged("${name}'s row with \"${wrong}\"" "${rejection}" "${row}" "| ${changed_row} |")
  endforeach()
endforeach()
list(GET rows 0 first)
list(GET rows 1 second)
judged("the table without its first row" "its rows are" "${first}\n${second}" "${second}")
judged("the table with its first two rows swapped" "its rows are"
  "${first}\n${second}" "${second}\n${first}")
