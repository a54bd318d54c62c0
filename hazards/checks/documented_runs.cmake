# Runs what the documents show the hazard programs doing and compares what
# they show with what the runs print and how they end.
#   cmake -D SOURCE_DIR=... -D BUILD_DIR=... -D "DOCUMENTS=<path>;..."
#         -D "PROGRAMS=<name>=<path>;..." -D SCRATCH=<dir>
#         [-D SKIP_REASON=...] -P documented_runs.cmake
# It skips with SKIP_REASON, where configure found no tool that the
# exercises' runs need.
#
# Each document (relative to SOURCE_DIR) may show runs in three ways:
#  - A transcript: a fenced code block whose lines begin with "$ " for a
#    command, followed by the lines that it prints (standard output and
#    standard error, as a terminal shows them); a "$" alone ends the output
#    of the command before it. Every command of the block is run, in order.
#    Each line shown must be printed, in the order shown; lines may be left
#    out between (a sanitizer's report is long), "..." stands for any text
#    within a line, and a command shown with nothing after it must print
#    nothing.
#  - A value in the prose that a command prints: the comment
#    <!-- output of: COMMAND --> right before a word, or before a code span,
#    which must then appear in a line of what COMMAND prints ("..." in the
#    span stands for any text). Where COMMAND is a line of a code block of
#    the document, the lines before it in that block run first.
#  - A table with a column headed "Program", which names programs in code
#    spans: each is a hazard program that the build makes, and the row's
#    last other column says how they end. Each "status N" there is how one
#    of them ends (a shell's status, 128 and the signal's number, for one
#    that a signal kills), each SIGNAME a signal that kills one, each "N
#    here" a number that one prints, and each "quoted text" in what one
#    prints. The row's programs run as they are, and with each VAR=value
#    that the row shows in a code span.
# docs/hazards.md's table must name every hazard program that the build
# makes.
#
# Every command runs under bash in a directory of its own, with the
# sources' main.cpp and hazards/ beside it and build/hazards/ the build
# tree, and an environment of PATH alone (LC_ALL=C), and "work", the
# exercises' directory of their own (work=$(mktemp -d)), empty. What varies from run
# to run is set aside before comparing: addresses (0x...), the process ids
# in a sanitizer's "==N==", the directories that paths begin with, and the
# way that bash reports a command that a signal killed ("bash: line N: PID
# Aborted ...", where an interactive shell says "Aborted").
cmake_policy(VERSION 3.25)
# The tests' shared skip and scratch directory, from tests/checks.
set(shared_checks ${CMAKE_CURRENT_LIST_DIR}/../../tests/checks)
include(${shared_checks}/skip.cmake)
skip_or_run("${SKIP_REASON}")
include(${shared_checks}/scratch_directory.cmake)
include(${SOURCE_DIR}/cmake/escape.cmake)
scratch_directory(scratch ${SCRATCH})

find_program(BASH bash)
if(NOT BASH)
  message(FATAL_ERROR "the documents' commands run under bash, which was not found")
endif()

# The text is held in CMake lists, one element a line: its semicolons and
# square brackets, which would split or join elements, are stood in for by
# control characters while it is read, and put back to run or show it.
string(ASCII 1 semicolon)
string(ASCII 2 open)
string(ASCII 3 close)
function(encode text variable)
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE "[" "${open}" text "${text}")
  string(REPLACE "]" "${close}" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
function(decode text variable)
  string(REPLACE "${semicolon}" ";" text "${text}")
  string(REPLACE "${open}" "[" text "${text}")
  string(REPLACE "${close}" "]" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
# lines_of(<text> <variable>): the encoded lines of <text>.
function(lines_of text variable)
  encode("${text}" text)
  string(REPLACE "\r" "" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${variable} "${lines}" PARENT_SCOPE)
endfunction()

set(wrong "")
set(unjudged "")
set(judged 0)
# fault(<message>...): one more thing that a document shows wrongly.
macro(fault)
  string(CONCAT fault_text ${ARGN})
  decode("${fault_text}" fault_text)
  string(APPEND wrong "\n  ${fault_text}")
endmacro()

# The programs that the build makes, by name.
set(program_names "")
foreach(entry IN LISTS PROGRAMS)
  string(REGEX MATCH "^([^=]+)=(.*)$" entry "${entry}")
  list(APPEND program_names ${CMAKE_MATCH_1})
  set(program_path_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
if(NOT program_names)
  message(FATAL_ERROR "no hazard programs were given")
endif()

# fresh_directory(<variable>): an empty directory laid out as the source
# tree is, for one block's commands.
set(directories 0)
function(fresh_directory variable)
  math(EXPR n "${directories} + 1")
  set(directories ${n} PARENT_SCOPE)
  set(dir ${scratch}/${n})
  file(MAKE_DIRECTORY ${dir}/build ${dir}/work)
  file(CREATE_LINK ${SOURCE_DIR}/main.cpp ${dir}/main.cpp SYMBOLIC)
  file(CREATE_LINK ${SOURCE_DIR}/hazards ${dir}/hazards SYMBOLIC)
  file(CREATE_LINK ${BUILD_DIR} ${dir}/build/hazards SYMBOLIC)
  set(${variable} ${dir} PARENT_SCOPE)
endfunction()

# normalize(<encoded line> <variable>): the line without what varies.
function(normalize line variable)
  string(REGEX REPLACE "0x[0-9a-fA-F]+" "0x_" line "${line}")
  string(REGEX REPLACE "==[0-9]+==" "==_==" line "${line}")
  foreach(dir IN ITEMS "${scratch}" "${SOURCE_DIR}")
    encode("${dir}" dir) # as the line is
    pointer_table_demo_regex_escape(dir_pattern "${dir}")
    string(REGEX REPLACE "${dir_pattern}/[0-9]+/" "" line "${line}")
    string(REPLACE "${dir}/" "" line "${line}")
  endforeach()
  string(REGEX REPLACE "^[^ ]*bash: line [0-9]+: +[0-9]+ ([A-Z][a-z]*( [a-z]+)*) .*$" "\\1"
    line "${line}")
  string(STRIP "${line}" line)
  set(${variable} "${line}" PARENT_SCOPE)
endfunction()

# run(<encoded command> <dir> <prefix>): runs the command; <prefix>_lines,
# what it printed, normalized, and <prefix>_status, how it ended as a shell
# sees it.
function(run command dir prefix)
  decode("${command}" command)
  execute_process(
    COMMAND env -i "PATH=$ENV{PATH}" LC_ALL=C "HOME=${dir}" "work=${dir}/work"
      ${BASH} --noprofile --norc -c "exec 2>&1\n${command}\nexit $?"
    WORKING_DIRECTORY ${dir} TIMEOUT 120
    OUTPUT_VARIABLE out RESULT_VARIABLE status)
  lines_of("${out}" printed)
  set(lines "")
  foreach(line IN LISTS printed)
    normalize("${line}" line)
    list(APPEND lines "${line}")
  endforeach()
  set(${prefix}_lines "${lines}" PARENT_SCOPE)
  set(${prefix}_status "${status}" PARENT_SCOPE)
endfunction()

# line_matches(<shown> <printed> <variable>): whether the normalized printed
# line is the shown one, "..." standing for any text.
function(line_matches shown printed variable)
  normalize("${shown}" shown)
  set(${variable} OFF PARENT_SCOPE)
  string(REPLACE "..." ";" pieces "${shown}")
  set(at 0)
  set(first ON)
  foreach(piece IN LISTS pieces)
    string(STRIP "${piece}" piece)
    if(NOT piece STREQUAL "")
      string(SUBSTRING "${printed}" ${at} -1 rest)
      string(FIND "${rest}" "${piece}" found)
      if(found EQUAL -1 OR (first AND NOT found EQUAL 0))
        return()
      endif()
      string(LENGTH "${piece}" length)
      math(EXPR at "${at} + ${found} + ${length}")
    endif()
    set(first OFF)
  endforeach()
  string(LENGTH "${printed}" length)
  if(NOT shown MATCHES "\\.\\.\\.$" AND NOT at EQUAL length)
    return()
  endif()
  set(${variable} ON PARENT_SCOPE)
endfunction()

# compare(<document> <command> <shown lines> <printed lines>): each shown
# line printed, in order; nothing printed where nothing is shown.
function(compare document command shown printed)
  math(EXPR judged "${judged} + 1")
  set(judged ${judged} PARENT_SCOPE)
  list(JOIN printed "\n    " all)
  list(LENGTH shown shown_count)
  list(LENGTH printed printed_count)
  if(shown_count EQUAL 0 AND printed_count GREATER 0)
    fault("${document}: \"$ ${command}\" is shown printing nothing, but it prints:\n    ${all}")
  endif()
  set(rest "${printed}")
  foreach(line IN LISTS shown)
    set(found OFF)
    list(LENGTH rest left)
    while(left GREATER 0 AND NOT found)
      list(POP_FRONT rest candidate)
      math(EXPR left "${left} - 1")
      line_matches("${line}" "${candidate}" found)
    endwhile()
    if(NOT found)
      fault("${document}: \"$ ${command}\" is shown printing \"${line}\", which is not "
        "among what it prints there, in that order:\n    ${all}")
      break()
    endif()
  endforeach()
  set(wrong "${wrong}" PARENT_SCOPE)
endfunction()

# regex_quote(<text> <variable>): <text> as a regular expression that
# matches it alone.
function(regex_quote text variable)
  string(REGEX REPLACE "([.*+?^$()|\\\\{}])" "\\\\\\1" text "${text}")
  string(REPLACE "${open}" "\\${open}" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# cells(<encoded table line> <variable>): the cells of a table row.
function(cells line variable)
  string(REGEX REPLACE "^ *\\|" "" line "${line}")
  string(REGEX REPLACE "\\| *$" "" line "${line}")
  string(REPLACE "|" ";" row "${line}")
  set(cells "")
  foreach(cell IN LISTS row)
    string(STRIP "${cell}" cell)
    list(APPEND cells "${cell}")
  endforeach()
  set(${variable} "${cells}" PARENT_SCOPE)
endfunction()

set(tabled_hazards "")
foreach(document IN LISTS DOCUMENTS)
  file(READ ${SOURCE_DIR}/${document} text)
  lines_of("${text}" lines)

  # The fenced blocks: block_<n>, the lines of each, without the fence's
  # indent.
  set(blocks 0)
  set(in_block OFF)
  set(table_header "")
  set(table_lines "")
  set(prose "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^( *)```")
      if(in_block)
        set(in_block OFF)
      else()
        set(in_block ON)
        string(LENGTH "${CMAKE_MATCH_1}" indent)
        math(EXPR blocks "${blocks} + 1")
        set(block_${blocks} "")
      endif()
      continue()
    endif()
    if(in_block)
      string(LENGTH "${line}" length)
      if(length GREATER indent)
        string(SUBSTRING "${line}" ${indent} -1 line)
      else()
        string(STRIP "${line}" line)
      endif()
      list(APPEND block_${blocks} "${line}")
      continue()
    endif()
    string(APPEND prose "${line}\n")
    if(line MATCHES "^ *\\|")
      list(APPEND table_lines "${line}")
    else()
      list(APPEND table_lines "")
    endif()
  endforeach()

  # The transcripts.
  set(numbers "")
  if(blocks GREATER 0)
    foreach(n RANGE 1 ${blocks})
      list(APPEND numbers ${n})
    endforeach()
  endif()
  foreach(n IN LISTS numbers)
    if(NOT block_${n} MATCHES "(^|;)\\$( |;|$)")
      continue()
    endif()
    list(GET block_${n} 0 first)
    if(NOT first MATCHES "^\\$( |$)")
      fault("${document}: a transcript begins with \"${first}\", not with a command")
      continue()
    endif()
    fresh_directory(dir)
    list(APPEND block_${n} "$")
    set(command "")
    set(shown "")
    foreach(line IN LISTS block_${n})
      if(line MATCHES "^\\$( (.*))?$")
        if(NOT command STREQUAL "")
          run("${command}" ${dir} this)
          compare(${document} "${command}" "${shown}" "${this_lines}")
        endif()
        string(STRIP "${CMAKE_MATCH_2}" command)
        set(shown "")
      else()
        list(APPEND shown "${line}")
      endif()
    endforeach()
  endforeach()

  # The values marked in the prose.
  encode("${prose}" marked)
  string(REPLACE "\n" " " marked "${marked}")
  string(REGEX MATCHALL "<!-- output of: ([^-]|-[^-])*-->[ ]*(`[^`]*`|[^ ,.:()]+)"
    markers "${marked}")
  foreach(marker IN LISTS markers)
    string(REGEX MATCH "^<!-- output of: (([^-]|-[^-])*)-->[ ]*(.*)$" marker "${marker}")
    string(STRIP "${CMAKE_MATCH_1}" command)
    set(value "${CMAKE_MATCH_3}")
    # The first block that shows the command, whose lines before it run
    # first.
    set(before "")
    set(shown_in_block OFF)
    foreach(n IN LISTS numbers)
      if(NOT shown_in_block)
        set(earlier "")
        foreach(line IN LISTS block_${n})
          string(REGEX REPLACE "^\\$ " "" line "${line}")
          if(line STREQUAL command)
            set(before "${earlier}")
            set(shown_in_block ON)
            break()
          endif()
          if(NOT line STREQUAL "" AND NOT line STREQUAL "$")
            list(APPEND earlier "${line}")
          endif()
        endforeach()
      endif()
    endforeach()
    # Its first word, which must be there to run.
    string(REGEX MATCH "^([A-Z_]+=[^ ]* )*([^ ]+)" word "${command}")
    set(word "${CMAKE_MATCH_2}")
    if(NOT word MATCHES "/")
      find_program(tool_${word} ${word} NO_CACHE)
      if(NOT tool_${word})
        decode("${command}" shown_command)
        string(APPEND unjudged "\n  ${document}: \"${shown_command}\" (no ${word} here)")
        continue()
      endif()
    endif()
    fresh_directory(dir)
    foreach(line IN LISTS before)
      run("${line}" ${dir} earlier)
      if(NOT earlier_status EQUAL 0)
        list(JOIN earlier_lines "\n    " all)
        fault("${document}: \"${line}\", run before \"${command}\", ends with status "
          "${earlier_status}:\n    ${all}")
      endif()
    endforeach()
    run("${command}" ${dir} marked)
    if(value MATCHES "^`(.*)`$")
      set(value "...${CMAKE_MATCH_1}...")
      set(found OFF)
      foreach(line IN LISTS marked_lines)
        if(NOT found)
          line_matches("${value}" "${line}" found)
        endif()
      endforeach()
    else()
      regex_quote("${value}" pattern)
      set(found OFF)
      if(marked_lines MATCHES "(^|[^A-Za-z0-9_])${pattern}([^A-Za-z0-9_]|$)")
        set(found ON)
      endif()
    endif()
    math(EXPR judged "${judged} + 1")
    if(NOT found)
      list(JOIN marked_lines "\n    " all)
      fault("${document} shows \"${value}\" as what \"${command}\" prints, but it prints:\n    ${all}")
    endif()
  endforeach()

  # The tables with a Program column, row by row.
  set(in_table OFF)
  foreach(line IN LISTS table_lines)
    if(line STREQUAL "")
      set(in_table OFF)
      continue()
    endif()
    cells("${line}" row)
    if(NOT in_table)
      set(in_table ON)
      list(FIND row Program program_column)
      list(LENGTH row columns)
      math(EXPR outcome_column "${columns} - 1")
      if(outcome_column EQUAL program_column)
        math(EXPR outcome_column "${columns} - 2")
      endif()
      continue()
    endif()
    if(program_column EQUAL -1 OR line MATCHES "^ *\\|[-| :]*$")
      continue()
    endif()
    list(GET row ${program_column} named)
    list(GET row ${outcome_column} outcome)
    string(REGEX MATCHALL "`[^`]+`" named "${named}")
    string(REPLACE "`" "" named "${named}")
    if(NOT named)
      fault("${document}: a row of its table names no program: ${line}")
      continue()
    endif()
    # The runs of the row's programs: as they are, and with each setting
    # that the row shows.
    string(REGEX MATCHALL "`[A-Z_]+=[^` ]*`" settings "${outcome}")
    string(REPLACE "`" "" settings "${settings}")
    set(printed "")
    set(statuses "")
    set(signals "")
    foreach(name IN LISTS named)
      if(NOT name IN_LIST program_names)
        list(JOIN program_names ", " built)
        fault("${document} names the program ${name}, which the build does not make "
          "(it makes ${built})")
        continue()
      endif()
      if(document MATCHES "(^|/)hazards\\.md$")
        list(APPEND tabled_hazards ${name})
      endif()
      fresh_directory(dir)
      foreach(setting IN ITEMS "" ${settings})
        run("${setting} '${program_path_${name}}'" ${dir} row)
        list(APPEND printed ${row_lines})
        list(APPEND statuses ${row_status})
        if(row_status GREATER 128)
          math(EXPR signal "${row_status} - 128")
          execute_process(COMMAND ${BASH} -c "kill -l ${signal}"
            OUTPUT_VARIABLE signal OUTPUT_STRIP_TRAILING_WHITESPACE)
          list(APPEND signals SIG${signal})
        endif()
      endforeach()
    endforeach()
    list(JOIN named ", " named)
    list(JOIN printed "\n    " all)
    list(JOIN statuses ", " all_statuses)
    string(REGEX REPLACE "`[^`]*`" " " said "${outcome}")
    string(REGEX MATCHALL "status [0-9]+" claims "${said}")
    foreach(claim IN LISTS claims)
      string(REGEX REPLACE "^status " "" number "${claim}")
      math(EXPR judged "${judged} + 1")
      if(NOT number IN_LIST statuses)
        fault("${document} says \"${claim}\" of ${named}, which end with the statuses "
          "${all_statuses}")
      endif()
    endforeach()
    string(REGEX MATCHALL "SIG[A-Z]+" claims "${outcome}")
    foreach(claim IN LISTS claims)
      math(EXPR judged "${judged} + 1")
      if(NOT claim IN_LIST signals)
        fault("${document} says that ${claim} kills ${named}, which end with the statuses "
          "${all_statuses}")
      endif()
    endforeach()
    string(REGEX MATCHALL "[0-9]+ here" claims "${said}")
    foreach(claim IN LISTS claims)
      string(REGEX REPLACE " here$" "" number "${claim}")
      math(EXPR judged "${judged} + 1")
      if(NOT printed MATCHES "(^|[^0-9A-Za-z_])${number}([^0-9A-Za-z_]|$)")
        fault("${document} says that ${named} print ${number}, but they print:\n    ${all}")
      endif()
    endforeach()
    string(REGEX MATCHALL "\"[^\"]+\"" claims "${said}")
    foreach(claim IN LISTS claims)
      string(REPLACE "\"" "" quoted "${claim}")
      set(found OFF)
      foreach(line IN LISTS printed)
        if(NOT found)
          line_matches("...${quoted}..." "${line}" found)
        endif()
      endforeach()
      math(EXPR judged "${judged} + 1")
      if(NOT found)
        fault("${document} says that ${named} print ${claim}, but they print:\n    ${all}")
      endif()
    endforeach()
  endforeach()
endforeach()

# Every hazard program that the build makes is in docs/hazards.md's table.
if(DOCUMENTS MATCHES "(^|;|/)hazards\\.md(;|$)")
  foreach(name IN LISTS program_names)
    if(NOT name IN_LIST tabled_hazards)
      fault("the build makes the program ${name}, which docs/hazards.md's table does not name")
    endif()
  endforeach()
endif()

if(judged EQUAL 0)
  fault("nothing in ${DOCUMENTS} is shown as a run")
endif()
message(STATUS "${judged} runs and values shown in the documents, compared")
if(wrong)
  message(FATAL_ERROR "The documents do not show what their commands print:${wrong}")
endif()
skip_or_run("${unjudged}")
