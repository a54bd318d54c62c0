# Checks what the README, the manual page and the packages' description
# state about the program against the program itself: its output, its exit
# statuses, its guard's lines and its table's size come from running this
# build's program (PROGRAM) and the guard probe (PROBE, guard_probe.cpp),
# never from a second copy of them.
#   cmake -D PROGRAM=... -D PROBE=... [-D "EMULATOR=<command>"] [-D WINDOWS=ON]
#         [-D SKIP_REASON=<why the programs cannot run here>]
#         -D README=... -D PAGE=... [-D DESCRIPTION=<file>]
#         [-D "GUIDES=<file>;..."] -D SCRATCH=<dir>
#         -P documented_output.cmake
# GUIDES are documents of the hazard programs (docs/hazards.md,
# docs/exercises.md): built from the program's table, they are held to its
# capacity alone, the phrases of the table's size below and the code
# blocks' guard lines and pictures of the table.
#
# What it reads, in the prose of each (the README less its code, the manual
# page less its requests and fonts), phrases where N is a numeral or a
# number in words, in any case:
#   "N slots", "N-slot", "table of N [untyped] addresses", "room for N
#     addresses", "at most N addresses", "N appends made"
#                                             the addresses the table takes
#   "0 to N"                                  its last position
#   "M to N" (M not 0: the slots never filled), "past N"
#                                             its last position
#   "Nth append" (in words: "eleventh")       the first append past it
#   "N bytes", in a clause that speaks of writing, printing or output
#                                             the bytes the program writes
#   "N lines"                                 the lines it writes that are
#                                             not empty
#   "status N" (or with up to two words between: "status is then N"),
#   "exit code N", and the manual page's EXIT STATUS entries (.TP, .B N)
#                                             a status that it ends with:
#                                             written in full, output lost,
#                                             or stopped by the guard (on
#                                             POSIX, as a shell reports it)
# A clause (a sentence, a part of one after a semicolon, or a parenthesis)
# that names Windows states a fact of the Windows program and is judged in
# a Windows build; any other, a fact of the POSIX program, judged in any
# other build. Each kind of phrase must be found at least once, and
# each phrase found must have its verdict: a kind that nothing judges fails.
# And, in their code blocks, the README must show the output exactly, and
# each line that begins as a line of the program's own messages begins
# ("append_pointer: ", "get_pointer: ", "pointer_table_demo: ") must be the
# line that the program writes (in the guides' code blocks too), and each
# picture of the table that a program prints, its rows "N  null" or
# "N  0x...", must end at the table's last position; the README's diagram
# of the table, the code
# block that shows pointer_array, shows the table as the demonstration
# leaves it: its "index = N", each row "| N | address" or "| N | null" of a
# position, and the positions "N to M" that it calls never filled, all as
# the probe reports them after a run (PROBE table); the manual page's first
# no-fill block is
# the output after its empty first line, and its lost-output line the
# program's, up to its reason.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)
# Where the programs cannot run here (a cross build with no emulator),
# configure gave the reason.
skip_or_run("${SKIP_REASON}")

# run(<prefix> [OUTPUT_FILE <file>] <command>...): runs <command>;
# <prefix>_out, _err (without CRs) and _status.
function(run prefix)
  set(redirect OUTPUT_VARIABLE out)
  if(ARGV1 STREQUAL "OUTPUT_FILE")
    set(redirect OUTPUT_FILE ${ARGV2})
    list(REMOVE_AT ARGN 0 1)
    set(out "")
  endif()
  execute_process(COMMAND ${ARGN} ${redirect}
    ERROR_VARIABLE err RESULT_VARIABLE status)
  string(REPLACE "\r" "" err "${err}")
  set(${prefix}_out "${out}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
  set(${prefix}_status "${status}" PARENT_SCOPE)
endfunction()
# first_line(<text> <variable>)
function(first_line text variable)
  string(REGEX MATCH "^[^\n]*" line "${text}")
  set(${variable} "${line}" PARENT_SCOPE)
endfunction()

# What the program does, seen from outside. Its output goes to a file,
# whose bytes are counted as they are: CMake reads text without its CRs.
include(${CMAKE_CURRENT_LIST_DIR}/scratch_directory.cmake)
scratch_directory(work ${SCRATCH})
run(plain OUTPUT_FILE ${work}/output ${EMULATOR} ${PROGRAM})
file(READ ${work}/output output_hex HEX)
string(LENGTH "${output_hex}" output_bytes)
math(EXPR output_bytes "${output_bytes} / 2")
file(READ ${work}/output output_lf)
string(REPLACE "\r\n" "\n" output_lf "${output_lf}")
string(REGEX MATCHALL "[^\n]+" printed_lines "${output_lf}")
list(LENGTH printed_lines output_lines)
set(statuses ${plain_status})
set(unjudged "")
set(full_line "")
# A Windows program has no /dev/full, even where Wine would let it reach
# the build host's: the host's is out of its reach, so that a Windows
# build judges here what it judges on Windows.
set(full_device OFF)
if(NOT WINDOWS AND EXISTS /dev/full)
  set(full_device ON)
endif()
if(full_device)
  run(full OUTPUT_FILE /dev/full ${EMULATOR} ${PROGRAM})
  list(APPEND statuses ${full_status})
  first_line("${full_err}" full_line)
elseif(NOT WINDOWS)
  set(unjudged "\n  the lost-output line (no /dev/full here to see it)")
endif()
run(fill ${EMULATOR} ${PROBE} fill)
string(REGEX MATCHALL "[0-9]+" counts "${fill_out}")
if(NOT counts)
  message(FATAL_ERROR "${PROBE} fill wrote no count: [${fill_out}] [${fill_err}]")
endif()
list(GET counts -1 slots)
math(EXPR last "${slots} - 1")
math(EXPR past "${slots} + 1")
first_line("${fill_err}" append_line)
# The table as the demonstration leaves it: its index, and each position
# filled or null.
run(table ${EMULATOR} ${PROBE} table)
string(REGEX MATCH "index = ([0-9]+)" left "${table_err}")
set(left_index "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "\n[0-9]+ (address|null)" left_slots "\n${table_err}")
string(REPLACE "\n" "" left_slots "${left_slots}")
if(left_index STREQUAL "" OR NOT left_slots)
  message(FATAL_ERROR "${PROBE} table reported no table: [${table_out}] [${table_err}]")
endif()

# On POSIX the guard ends the program by a signal, which a shell reports
# as a status of its own (128 and the signal's number): the probe runs
# under one.
set(shell "")
if(NOT WINDOWS AND EXISTS /bin/sh)
  set(shell /bin/sh -c "\"$@\"" sh)
endif()
run(read ${shell} ${EMULATOR} ${PROBE} read)
first_line("${read_err}" read_line)
foreach(status IN ITEMS ${fill_status} ${read_status})
  if(status MATCHES "^[0-9]+$")
    list(APPEND statuses ${status})
  endif()
endforeach()
list(REMOVE_DUPLICATES statuses)
list(JOIN statuses ", " shown)
message(STATUS "the program writes ${output_bytes} bytes in ${output_lines} lines that are not "
  "empty; it ends with the statuses ${shown}; its table takes ${slots} addresses")

set(numbers zero one two three four five six seven eight nine ten eleven twelve
  thirteen fourteen fifteen sixteen seventeen eighteen nineteen twenty)
set(ordinals zeroth first second third fourth fifth sixth seventh eighth ninth tenth
  eleventh twelfth thirteenth fourteenth fifteenth sixteenth seventeenth eighteenth
  nineteenth twentieth)
list(JOIN numbers "|" number_words)
list(JOIN ordinals "|" ordinal_words)
set(n "([0-9]+|${number_words})")
# The kinds of phrase, each a regular expression whose last group is the
# number stated; judge() below gives each its verdict.
set(kinds slots positions unfilled append bytes lines status)
# The kinds that state the table's capacity, which the guides are held to.
set(capacity_kinds slots positions unfilled append)
set(kind_slots "(^|[^a-z0-9])${n}(-| )slots?([^a-z]|$)|(table of|room for|at most) ${n} (untyped )?addresses|(^|[^a-z0-9])${n} appends made")
set(kind_positions "(^|[^0-9.])0 to ([0-9]+)")
set(kind_unfilled "(^|[^0-9.])[1-9][0-9]* to ([0-9]+)|past ([0-9]+)")
set(kind_append "(${ordinal_words}) append")
set(kind_bytes "(^|[^a-z0-9.])([0-9]+) bytes")
set(kind_lines "(^|[^a-z0-9])${n} lines")
set(kind_status "(status|exit code)( [a-z]+)?( [a-z]+)? ([0-9]+)")
foreach(kind IN LISTS kinds)
  set(found_${kind} 0)
endforeach()

# value(<word or numeral> <variable>): the number.
function(value text variable)
  list(FIND numbers "${text}" at)
  if(at EQUAL -1)
    list(FIND ordinals "${text}" at)
  endif()
  if(at EQUAL -1)
    set(at "${text}")
  endif()
  set(${variable} ${at} PARENT_SCOPE)
endfunction()

set(wrong "")
set(judged "")
# judge(<document> <kind> <number> <clause>): the verdict on one phrase.
function(judge document kind number clause)
  set(fact "")
  if(kind STREQUAL "slots")
    set(fact ${slots})
  elseif(kind STREQUAL "positions" OR kind STREQUAL "unfilled")
    set(fact ${last})
  elseif(kind STREQUAL "append")
    set(fact ${past})
  elseif(kind STREQUAL "bytes")
    set(fact ${output_bytes})
  elseif(kind STREQUAL "lines")
    set(fact ${output_lines})
  elseif(kind STREQUAL "status")
    if(number IN_LIST statuses)
      return()
    endif()
    if(NOT full_device)
      string(CONCAT unjudged "${unjudged}\n  ${document}: \"status ${number}\" (no /dev/full "
        "here to see how the program ends when its output is lost)")
      set(unjudged "${unjudged}" PARENT_SCOPE)
      return()
    endif()
    list(JOIN statuses ", " shown)
    string(CONCAT wrong "${wrong}\n  ${document} says \"status ${number}\" in \"${clause}\"; "
      "the program ends with: ${shown}")
    set(wrong "${wrong}" PARENT_SCOPE)
    return()
  else()
    message(FATAL_ERROR "nothing judges the ${kind} that ${document} states in \"${clause}\"")
  endif()
  if(NOT number EQUAL fact)
    string(CONCAT wrong "${wrong}\n  ${document} says ${number} (${kind}) in \"${clause}\"; "
      "the program's is ${fact}")
    set(wrong "${wrong}" PARENT_SCOPE)
  endif()
endfunction()

# claims(<document> <prose> [<kind>...]): finds and judges every phrase of
# <prose>, of each kind given (all kinds if none is).
function(claims document prose)
  set(read_kinds ${kinds})
  if(ARGN)
    set(read_kinds ${ARGN})
  endif()
  # Paragraphs and parentheses apart, then clauses, in lower case; no
  # brackets, which would hold a CMake list together.
  string(REGEX REPLACE "[][]" " " prose "${prose}")
  string(REPLACE ";" "|" prose "${prose}")
  string(REGEX REPLACE "\n[ \t]*\n" "|" prose "${prose}")
  string(REGEX REPLACE "[ \t\r\n]+" " " prose "${prose}")
  string(REGEX MATCHALL "\\([^()]*\\)" asides "${prose}")
  string(REGEX REPLACE "\\([^()]*\\)" " " prose "${prose}")
  string(REPLACE ";" "|" asides "${asides}")
  string(REGEX REPLACE "([.!?])( |$)" "\\1|" prose "${prose}|${asides}")
  string(TOLOWER "${prose}" prose)
  string(REPLACE "|" ";" clauses "${prose}")
  foreach(clause IN LISTS clauses)
    set(about_windows OFF)
    if(clause MATCHES "windows")
      set(about_windows ON)
    endif()
    set(here OFF)
    if((about_windows AND WINDOWS) OR (NOT about_windows AND NOT WINDOWS))
      set(here ON)
    endif()
    foreach(kind IN LISTS read_kinds)
      if(kind STREQUAL "bytes" AND NOT clause MATCHES "writ|print|output")
        continue()
      endif()
      string(REGEX MATCHALL "${kind_${kind}}" phrases "${clause}")
      foreach(phrase IN LISTS phrases)
        math(EXPR found_${kind} "${found_${kind}} + 1")
        set(found_${kind} ${found_${kind}} PARENT_SCOPE)
        if(NOT here)
          continue()
        endif()
        # The number stated is the phrase's first, or, for a range or a
        # position, its last.
        string(REGEX MATCHALL "[0-9]+|[a-z]+" words "${phrase}")
        set(number "")
        foreach(word IN LISTS words)
          if(word MATCHES "^[0-9]+$" OR word IN_LIST numbers OR word IN_LIST ordinals)
            value("${word}" number)
            if(NOT kind MATCHES "^(positions|unfilled)$")
              break()
            endif()
          endif()
        endforeach()
        string(STRIP "${clause}" shown)
        judge("${document}" ${kind} "${number}" "${shown}")
        get_filename_component(name "${document}" NAME)
        set(judged "${judged}\n  ${name}: ${kind} ${number}, in \"${shown}\"")
      endforeach()
    endforeach()
  endforeach()
  set(wrong "${wrong}" PARENT_SCOPE)
  set(unjudged "${unjudged}" PARENT_SCOPE)
  set(judged "${judged}" PARENT_SCOPE)
endfunction()

# The program's messages, as its runs wrote them.
set(message_lines "${append_line}" "${read_line}")
if(full_line)
  list(APPEND message_lines "${full_line}")
endif()
# shown_lines(<document> <lines>...): each line of a code block that begins
# as one of the program's messages begins must be that message.
function(shown_lines document)
  foreach(line IN LISTS ARGN)
    foreach(message IN LISTS message_lines)
      string(REGEX MATCH "^[a-z_]+: " start "${message}")
      string(FIND "${line}" "${start}" at)
      if(at EQUAL 0 AND NOT line IN_LIST message_lines)
        string(APPEND wrong "\n  ${document} shows \"${line}\"; the program writes "
          "\"${message}\"")
      elseif(at EQUAL 0)
        string(APPEND judged "\n  ${document}: the line \"${line}\"")
      endif()
    endforeach()
  endforeach()
  set(wrong "${wrong}" PARENT_SCOPE)
  set(judged "${judged}" PARENT_SCOPE)
endfunction()

# pictures(<document> <lines>...): each run of rows "N  null" or
# "N  0x..." in a code block, a picture of the table as a program prints
# it, must end at the table's last position.
function(pictures document)
  set(row "")
  foreach(line IN LISTS ARGN ITEMS "(end)")
    if(line MATCHES "^([0-9]+)  (null|0x[0-9a-f]+)")
      set(row ${CMAKE_MATCH_1})
    elseif(NOT row STREQUAL "")
      if(row EQUAL last)
        string(APPEND judged "\n  ${document}: a picture of the table that ends at ${row}")
      else()
        string(APPEND wrong "\n  ${document} shows a picture of the table that ends at "
          "position ${row}; its last is ${last}")
      endif()
      set(row "")
    endif()
  endforeach()
  set(wrong "${wrong}" PARENT_SCOPE)
  set(judged "${judged}" PARENT_SCOPE)
endfunction()

# code_blocks(<text> <variable>): the fenced code blocks of a Markdown
# <text>, each without its fences and its indentation. So that each is one
# item of the list, its brackets and semicolons are written as
# "<lbracket>", "<rbracket>" and "<semicolon>" (restored(<variable>) gives
# them back).
function(code_blocks text variable)
  string(REPLACE "[" "<lbracket>" text "${text}")
  string(REPLACE "]" "<rbracket>" text "${text}")
  string(REPLACE ";" "<semicolon>" text "${text}")
  # A fence may be indented, as in a list item: so are the lines it holds.
  string(REGEX MATCHALL "\n *```[a-z]*\n[^`]*```" found "\n${text}")
  set(blocks "")
  foreach(block IN LISTS found)
    string(REGEX MATCH "^\n( *)" indent "${block}")
    string(REPLACE "\n${CMAKE_MATCH_1}" "\n" block "${block}")
    string(REGEX REPLACE "^\n```[a-z]*\n" "" block "${block}")
    string(REGEX REPLACE "```$" "" block "${block}")
    list(APPEND blocks "${block}")
  endforeach()
  set(${variable} "${blocks}" PARENT_SCOPE)
endfunction()
macro(restored variable)
  string(REPLACE "<lbracket>" "[" ${variable} "${${variable}}")
  string(REPLACE "<rbracket>" "]" ${variable} "${${variable}}")
  string(REPLACE "<semicolon>" ";" ${variable} "${${variable}}")
endmacro()

# prose(<text> <variable>): a Markdown <text> without its code blocks and
# code spans.
function(prose text variable)
  string(REGEX REPLACE "\n *```[a-z]*\n[^`]*```" "\n" text "\n${text}")
  string(REGEX REPLACE "`[^`\n]*`" " " text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# diagram(<block>): the diagram of the table, held to what the
# demonstration leaves in it.
set(diagrams 0)
function(diagram block)
  math(EXPR diagrams "${diagrams} + 1")
  set(diagrams ${diagrams} PARENT_SCOPE)
  string(REGEX REPLACE "[][;]" " " block "${block}")
  string(REGEX MATCHALL "index = [0-9]+" shown "${block}")
  if(NOT shown STREQUAL "index = ${left_index}")
    string(APPEND wrong "\n  ${README}'s diagram shows [${shown}]; the demonstration "
      "leaves index = ${left_index}")
  endif()
  string(REGEX MATCHALL "\n *\\| *[0-9]+ *\\| *(address|null)" rows "${block}")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "[\n |]+" " " row "${row}")
    string(STRIP "${row}" row)
    if(NOT row IN_LIST left_slots)
      string(APPEND wrong "\n  ${README}'s diagram shows position \"${row}\"; the "
        "demonstration leaves ${left_slots}")
    endif()
  endforeach()
  if(NOT rows)
    string(APPEND wrong "\n  ${README}'s diagram shows no position")
  endif()
  list(LENGTH left_slots slots_left)
  math(EXPR last_left "${slots_left} - 1")
  string(REGEX MATCHALL "slots [0-9]+ to [0-9]+" ranges "${block}")
  foreach(range IN LISTS ranges)
    if(NOT range STREQUAL "slots ${left_index} to ${last_left}")
      string(APPEND wrong "\n  ${README}'s diagram shows \"${range}\" never filled; the "
        "demonstration leaves slots ${left_index} to ${last_left} so")
    endif()
  endforeach()
  set(wrong "${wrong}" PARENT_SCOPE)
  set(judged "${judged}\n  ${README}: the diagram's ${shown}, positions and ranges" PARENT_SCOPE)
endfunction()

# The README: its fenced code blocks, then its prose without them and
# without code spans.
file(READ ${README} readme)
code_blocks("${readme}" blocks)
set(shows_output OFF)
foreach(block IN LISTS blocks)
  restored(block)
  if(block STREQUAL output_lf)
    set(shows_output ON)
  endif()
  if(block MATCHES "pointer_array")
    diagram("${block}")
  endif()
  string(REGEX MATCHALL "[^\n]+" block_lines "${block}")
  pictures(${README} ${block_lines})
  if(NOT WINDOWS)
    shown_lines(${README} ${block_lines})
  endif()
endforeach()
if(NOT diagrams EQUAL 1)
  string(APPEND wrong "\n  ${README} shows ${diagrams} diagrams of the table (code blocks that "
    "show pointer_array), not one")
endif()
if(NOT shows_output)
  string(APPEND wrong "\n  ${README} shows nowhere in a code block what the program writes:\n"
    "[${output_lf}]")
endif()
prose("${readme}" readme_prose)
claims(${README} "${readme_prose}")

# The manual page: its no-fill blocks, then its text without requests,
# fonts and escapes, each EXIT STATUS entry read as "status N".
file(READ ${PAGE} page)
string(REGEX MATCHALL "\n\\.nf\n[^\n]*(\n[^.][^\n]*)*\n\\.fi" page_blocks "${page}")
list(GET page_blocks 0 first)
string(REGEX REPLACE "^\n\\.nf" "" first "${first}")
string(REGEX REPLACE "\n\\.fi$" "\n" first "${first}")
string(REPLACE "\n\\&" "\n" first "${first}")
if(NOT first STREQUAL output_lf)
  string(APPEND wrong "\n  ${PAGE} shows the output as\n[${first}]\n  but the program writes\n[${output_lf}]")
endif()
if(NOT WINDOWS AND full_line)
  string(REGEX MATCH "\n(pointer_table_demo: [^\n]*)\\\\fIreason\\\\fP\n" shown "${page}")
  string(FIND "${full_line}" "${CMAKE_MATCH_1}" at)
  string(LENGTH "${CMAKE_MATCH_1}" length)
  string(LENGTH "${full_line}" full_length)
  if(NOT shown OR NOT at EQUAL 0 OR NOT full_length GREATER length)
    string(APPEND wrong "\n  ${PAGE} does not show the line that the program writes when its "
      "output is lost, up to its reason: \"${full_line}\"")
  endif()
endif()
string(REGEX REPLACE "\n\\.nf\n[^\n]*(\n[^.][^\n]*)*\n\\.fi" "\n" text "${page}")
string(REGEX REPLACE "\n\\.TP\n\\.B ([0-9]+)\n" "\n\nstatus \\1: " text "${text}")
string(REGEX REPLACE "\n\\.(TH|SH|SS)[^\n]*" "\n\n" text "${text}")
string(REGEX REPLACE "\n\\.(PP|TP|IP|RS|RE|LP|P)[^\n]*" "\n\n" text "${text}")
string(REGEX REPLACE "\n\\.[A-Z]+ " "\n" text "${text}")
string(REGEX REPLACE "\\\\f[BIRP]" "" text "${text}")
string(REGEX REPLACE "\\\\\\([a-z][a-z]" "\"" text "${text}")
string(REPLACE "\\-" "-" text "${text}")
string(REPLACE "\\&" "" text "${text}")
claims(${PAGE} "${text}")

if(DESCRIPTION)
  file(READ ${DESCRIPTION} description)
  claims("the packages' description" "${description}")
endif()

# The guides: the table's capacity in their prose, and their code blocks'
# guard lines and pictures of the table.
foreach(guide IN LISTS GUIDES)
  file(READ ${guide} text)
  code_blocks("${text}" blocks)
  foreach(block IN LISTS blocks)
    string(REGEX MATCHALL "[^\n]+" block_lines "${block}")
    pictures(${guide} ${block_lines})
    if(NOT WINDOWS)
      shown_lines(${guide} ${block_lines})
    endif()
  endforeach()
  prose("${text}" guide_prose)
  claims(${guide} "${guide_prose}" ${capacity_kinds})
endforeach()

foreach(kind IN LISTS kinds)
  if(found_${kind} EQUAL 0)
    string(APPEND wrong "\n  none of the documents states the ${kind} (see the phrases at the "
      "top of ${CMAKE_CURRENT_LIST_FILE})")
  endif()
endforeach()
message(STATUS "judged here:${judged}")
if(wrong)
  message(FATAL_ERROR "The documents do not say what the program does:${wrong}")
endif()
skip_or_run("${unjudged}")
message(STATUS "the README, the manual page and the packages' description say what the program does")
