# Holds every statement of the documents about what a program prints or how
# it ends, and every fact of the table that they state, to the runs that
# show it: each is run here and compared, and one that nothing holds is
# named with its file and line.
#   cmake -D SOURCE_DIR=... -D BUILD_DIR=... -D PROGRAM=... -D PROBE=...
#         [-D RUNS=hazards -D "PROGRAMS=<name>=<path>;..."]
#         [-D "EMULATOR=<command>"] [-D WINDOWS=ON] [-D COMPILED_FROM=<sources>] -D SCRATCH=<dir>
#         [-D SKIP_REASON=...] -P documented_runs.cmake
# The documents are those below, relative to SOURCE_DIR: Markdown (.md), the
# manual page (.1.in), and the CMake file that sets the packages'
# description (.cmake). It skips with SKIP_REASON, where configure found no
# tool that the runs need, or where the programs cannot run.
#
# What holds a statement:
#  - A transcript: a fenced code block whose lines begin with "$ " for a
#    command, followed by the lines that it prints (standard output and
#    standard error, as a terminal shows them); a "$" alone ends the output
#    of the command before it. Every command of the block is run, in order.
#    Each line shown must be the next line printed, but where a line "..."
#    alone shows that lines are left out; "..." within a line stands for any
#    text, and a command shown with nothing after it must print nothing.
#  - A marker, which does not render: in Markdown the comment
#    <!-- output of: COMMAND --> or <!-- status of: COMMAND --> (or
#    "windows output of", "windows status of", for the Windows program)
#    right before a word, a number or a code span; in the manual page the comment
#    \" output of: COMMAND at the end of a line, right after the word that
#    it holds; in the CMake file, comment lines "# output of: COMMAND"
#    before the description, which hold its statements in order. "output
#    of" holds a value that COMMAND prints in a line ("..." in a code span
#    stands for any text; a number in words is read as its figures),
#    "status of" the status that it ends with. Where COMMAND is a line of a
#    code block of the document, the lines before it in that block run
#    first. On a line of its own right before a code block (in the manual
#    page, before its .nf), "output of" holds the block's lines, which
#    COMMAND must print one after another, and "table of" holds a picture
#    of the table: its "index = N", each row "| N | address" or
#    "| N | null", what a row's arrow "--> X" points to, and the positions
#    "slots N to M" never filled, as "guard_probe table" reports them.
#  - A table with a column headed "Program", which names programs in code
#    spans: each is a hazard program that the build makes, and the row's
#    last other column says how they end. Each "status N" there is how one
#    of them ends (a shell's status, 128 and the signal's number, for one
#    that a signal kills), each SIGNAME a signal that kills one, each "N
#    here" a number that one prints, and each "quoted text" in what one
#    prints. The row's programs run as they are, and with each
#    VAR=value that the row shows in a code span.
# docs/hazards.md's table must name every hazard program that the build
# makes.
#
# A statement that no run shows (what a vendor documents, what a check or a
# step does) is marked <!-- not a run: WHY --> where a marker would stand.
#
# What must be held, outside code spans: "N bytes" and "N lines" (in a
# clause that speaks of writing, printing or output, up to them), "status
# N", "exit code N", "prints N", "N slots", "table of N addresses", "N
# appends made", "Nth append", "M to N", "past N", a hexadecimal number of
# five digits or more, the manual page's EXIT STATUS entries, and every
# code block with no language (the output of a program, or a picture of the
# table; a block of another kind of text names its language, "text"). N is
# in figures or in words. In a table with a Program column, the row's runs
# hold its outcome's "status N" and "N here".
#
# Which build judges what: RUNS=hazards, the hazards' build, runs all of
# it; any other build, the runs of its program and guard probe alone,
# through its EMULATOR: in a Windows build those marked "windows output of"
# and "windows status of", elsewhere the others. Every build reads the
# documents for what nothing holds. A command may build what it runs with
# both (g++ and clang++, printing what they agree on) or s390x (built for
# it, run under qemu-user), below; those, and any command that names
# build/hazards/ or a compiler, are the hazards' build's alone.
#
# In the README, docs/hazards.md and docs/exercises.md, the commands of a
# block of sh that is not a transcript run too, as they would be typed, each free to fail (an exercise's may need an edit first):
# those of the exercises alone (a hazard program or one built into "$work",
# a compiler, qemu-s390x, clang-tidy, cp, cat, cmp, echo), never the build,
# install and release tools, which write the build trees, the system or the
# repository by design. Git finds no repository around the copy.
#
# Every command runs under bash in a copy of the source tree, one for each
# document, in which the commands of the document run in order, with
# build/hazards/ the build tree, an environment of PATH alone (LC_ALL=C),
# and "work", the exercises' directory of their own (work=$(mktemp -d)),
# empty for each block; pointer_table_demo and guard_probe
# (tests/guard_probe.cpp) name this build's program and guard probe. A
# command that leaves a file in the copy fails. What varies from run to run
# is set aside before comparing: addresses (0x...), the process ids in a
# sanitizer's "==N==", the directories that paths begin with (the build
# tree's is build/hazards/ wherever it lies), the way that bash reports a
# command that a signal killed ("bash: line N: PID Aborted ...", where an
# interactive shell says "Aborted"); and what differs from GCC to Clang: the
# column after a source line's number, and a type named through its alias
# ("'const std::int32_t' (aka 'const int')" is "'const int'").
cmake_policy(VERSION 3.25)
# The documents: the README, every document in docs/, the manual page and
# the file of the packages' description; unless the canary names them
# (separated by commas).
string(REPLACE "," ";" DOCUMENTS "${DOCUMENTS}")
if(NOT DOCUMENTS)
  # (find, not a glob, which would read brackets in the path as a pattern)
  execute_process(COMMAND find docs -maxdepth 1 -type f -name "*.md"
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE DOCUMENTS RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "find could not list ${SOURCE_DIR}/docs")
  endif()
  string(REGEX REPLACE "\n$" "" DOCUMENTS "${DOCUMENTS}")
  string(REPLACE "\n" ";" DOCUMENTS "${DOCUMENTS}")
  list(SORT DOCUMENTS)
  list(PREPEND DOCUMENTS README.md)
  list(APPEND DOCUMENTS pointer_table_demo.1.in packaging/install_and_package.cmake)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)
skip_or_run("${SKIP_REASON}")
include(${CMAKE_CURRENT_LIST_DIR}/scratch_directory.cmake)
scratch_directory(scratch ${SCRATCH})

find_program(BASH bash)
if(NOT BASH)
  message(FATAL_ERROR "the documents' commands run under bash, which was not found")
endif()

# The text is held in CMake lists, one element a line: its semicolons and
# square brackets, which would split or join elements, are stood in for by
# control characters while it is read, and put back to run or show it. A
# held number is marked in the prose by another.
string(ASCII 1 semicolon)
string(ASCII 2 open)
string(ASCII 3 close)
string(ASCII 5 held)
string(ASCII 6 apart)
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
  string(REPLACE "${held}" "" text "${text}")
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
# regex_quote(<text> <variable>): <text> as a regular expression that
# matches it alone.
function(regex_quote text variable)
  string(REGEX REPLACE "([][.*+?^$()|\\\\{}])" "\\\\\\1" text "${text}")
  string(REPLACE "${open}" "\\${open}" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

set(wrong "")
set(unjudged "")
set(judged 0)
# fault(<message>...): one more thing that a document shows wrongly.
function(fault)
  string(CONCAT fault_text ${ARGN})
  decode("${fault_text}" fault_text)
  set(wrong "${wrong}\n  ${fault_text}" PARENT_SCOPE)
endfunction()

# Numbers in words, as the documents write them.
set(number_words zero one two three four five six seven eight nine ten eleven twelve
  thirteen fourteen fifteen sixteen seventeen eighteen nineteen twenty)
set(ordinal_words zeroth first second third fourth fifth sixth seventh eighth ninth tenth
  eleventh twelfth thirteenth fourteenth fifteenth sixteenth seventeenth eighteenth
  nineteenth twentieth)
# figures(<word> <variable>): a number in words as its figures.
function(figures word variable)
  string(TOLOWER "${word}" lower)
  list(FIND number_words "${lower}" at)
  if(at EQUAL -1)
    list(FIND ordinal_words "${lower}" at)
  endif()
  if(at EQUAL -1)
    set(at "${word}")
  endif()
  set(${variable} "${at}" PARENT_SCOPE)
endfunction()

# RUNS=hazards, in the hazards' build, judges every run; any other build
# judges the runs of its program and guard probe alone (a command that names
# no other program), through EMULATOR: a Windows build, those of the Windows
# program, and any other those of the POSIX program.
if(NOT RUNS STREQUAL "hazards")
  set(RUNS program)
endif()
if(WINDOWS)
  set(WINDOWS ON)
else()
  set(WINDOWS OFF)
endif()
set(left_to_windows 0)
# The documents whose commands a learner types in the source tree, and the
# commands of a block to type that run (see below).
set(learners_documents README.md docs/hazards.md docs/exercises.md)
set(typed_commands "^ *([A-Z_]+=[^ ]* )*(build/hazards/hazards/|\"[$]work/|(g[+][+]|clang[+][+]|s390x-linux-gnu-g[+][+]|qemu-s390x|clang-tidy|cp|cat|cmp|echo) )")
# What a command names that only the hazards' build has.
set(hazards_only "build/hazards/|g[+][+]|clang[+][+]|qemu-|clang-tidy|(^|[ ;&|(])(both|s390x) ")
set(run_through "")
foreach(word IN LISTS EMULATOR)
  string(APPEND run_through "'${word}' ")
endforeach()

# The programs that the build makes, by name.
set(program_names "")
foreach(entry IN LISTS PROGRAMS)
  string(REGEX MATCH "^([^=]+)=(.*)$" entry "${entry}")
  list(APPEND program_names ${CMAKE_MATCH_1})
  set(program_path_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
if(NOT program_names AND RUNS STREQUAL "hazards")
  message(FATAL_ERROR "no hazard programs were given")
endif()

# tree_copy(<variable>): a copy of the source tree, with build/hazards/ the
# build tree, and tree_files_<dir>, what it holds.
set(copies 0)
function(tree_copy variable)
  math(EXPR n "${copies} + 1")
  set(copies ${n} PARENT_SCOPE)
  set(dir ${scratch}/tree-${n})
  # All but the repository, the default build trees and this build's tree,
  # wherever it lies.
  regex_quote("${build_real}" build_pattern)
  regex_quote("${SOURCE_DIR}" source_pattern)
  file(REAL_PATH ${scratch} scratch_real)
  regex_quote("${scratch_real}" own_pattern)
  file(COPY ${SOURCE_DIR}/ DESTINATION ${dir} PATTERN .git EXCLUDE
    REGEX "^${build_pattern}$" EXCLUDE REGEX "^${source_pattern}/build$" EXCLUDE
    REGEX "^${own_pattern}$" EXCLUDE)
  file(REMOVE_RECURSE ${dir}/build)
  file(MAKE_DIRECTORY ${dir}/build)
  file(CREATE_LINK ${BUILD_DIR} ${dir}/build/hazards SYMBOLIC)
  tree_files(${dir} files)
  set(tree_files_${n} "${files}" PARENT_SCOPE)
  set(${variable} ${dir} PARENT_SCOPE)
endfunction()
# tree_files(<dir> <variable>): the files and directories under <dir>, but
# for the build tree's link.
function(tree_files dir variable)
  execute_process(COMMAND find . -path ./build/hazards -prune -o -print
    WORKING_DIRECTORY ${dir} OUTPUT_VARIABLE files RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "find could not list ${dir}")
  endif()
  lines_of("${files}" files)
  list(SORT files)
  set(${variable} "${files}" PARENT_SCOPE)
endfunction()
# work_directory(<variable>): "work", empty, outside the copy.
set(works 0)
function(work_directory variable)
  math(EXPR n "${works} + 1")
  set(works ${n} PARENT_SCOPE)
  file(MAKE_DIRECTORY ${scratch}/work-${n}/work ${scratch}/work-${n}/home)
  set(${variable} ${scratch}/work-${n} PARENT_SCOPE)
endfunction()

# normalize(<encoded line> <variable>): the line without what varies.
# The directories as they stand in the encoded lines.
file(REAL_PATH ${BUILD_DIR} build_real)
encode("${scratch}" encoded_scratch)
regex_quote("${encoded_scratch}" scratch_pattern)
encode("${BUILD_DIR}" encoded_build)
encode("${build_real}" encoded_build_real)
encode("${SOURCE_DIR}" encoded_source)
# The sources that the programs were compiled from, where they are not
# SOURCE_DIR (the canary's copies): their paths too may hold spaces or
# parentheses, which the pattern below does not take.
if(NOT COMPILED_FROM)
  set(COMPILED_FROM "${SOURCE_DIR}")
endif()
encode("${COMPILED_FROM}" encoded_compiled_from)
function(normalize line variable)
  string(REPLACE "${held}" "" line "${line}")
  string(REGEX REPLACE "${scratch_pattern}/(tree|work)-[0-9]+/" "" line "${line}")
  string(REPLACE "${encoded_build}/" "build/hazards/" line "${line}")
  string(REPLACE "${encoded_build_real}/" "build/hazards/" line "${line}")
  string(REPLACE "${encoded_source}/" "" line "${line}")
  string(REPLACE "${encoded_compiled_from}/" "" line "${line}")
  # The hazards' sources, as the build that compiled them names them.
  string(REGEX REPLACE "/[^ ():]*/(hazards/[a-z_]+[.]cpp)" "\\1" line "${line}")
  string(REGEX REPLACE "0x[0-9a-fA-F]+" "0x_" line "${line}")
  string(REGEX REPLACE "==[0-9]+==" "==_==" line "${line}")
  string(REGEX REPLACE "^[^ ]*bash: line [0-9]+: +[0-9]+ ([A-Z][a-z]*( [a-z]+)*) .*$" "\\1"
    line "${line}")
  string(REGEX REPLACE "(\\.(cpp|hpp|h):[0-9]+):[0-9]+" "\\1" line "${line}")
  string(REGEX REPLACE "'[^']*' \\(aka ('[^']*')\\)" "\\1" line "${line}")
  string(STRIP "${line}" line)
  set(${variable} "${line}" PARENT_SCOPE)
endfunction()

# What a command may build with: both <options and source>, built with g++
# and with clang++ as a hazard is, run, and what they print if they agree
# (joined by underscores, which hide the numbers, if they do not); s390x
# <options and source>, built for s390x and run under qemu-user.
set(builders [=[
both() {
  g++ -std=c++17 -I. -Dmain=demonstration_main "$@" -o "$work/built-by-gcc" &&
  clang++ -std=c++17 -I. -Dmain=demonstration_main "$@" -o "$work/built-by-clang" || return
  gcc_says=$("$work/built-by-gcc") clang_says=$("$work/built-by-clang")
  if [ "$gcc_says" = "$clang_says" ]; then
    echo "$gcc_says"
  else
    echo "g++_and_clang++_differ:_${gcc_says}_against_${clang_says}" | tr ' \n' '__'
    echo
  fi
}
s390x() {
  s390x-linux-gnu-g++ -std=c++17 -I. -Dmain=demonstration_main "$@" -o "$work/built-for-s390x" &&
  qemu-s390x -L /usr/s390x-linux-gnu "$work/built-for-s390x"
}
]=])

# run(<encoded command> <tree> <work> <where> <prefix>): runs the command in
# the copy <tree>; <prefix>_lines, what it printed, normalized,
# <prefix>_raw, as printed, and <prefix>_status, how it ended as a shell
# sees it. A file that it leaves in the copy is a fault at <where>, and is
# taken away.
function(run command tree work where prefix)
  decode("${command}" command)
  string(REGEX MATCH "[0-9]+$" n "${tree}")
  set(preamble "pointer_table_demo() {\n${run_through}'${PROGRAM}' \"$@\"\n}\nguard_probe() {\n${run_through}'${PROBE}' \"$@\"\n}\n${builders}")
  execute_process(
    COMMAND env -i "PATH=$ENV{PATH}" LC_ALL=C "HOME=${work}/home" "work=${work}/work"
      "GIT_CEILING_DIRECTORIES=${scratch}"
      ${BASH} --noprofile --norc -c "exec 2>&1\n${preamble}\n${command}\nexit $?"
    WORKING_DIRECTORY ${tree} TIMEOUT 120
    OUTPUT_VARIABLE out RESULT_VARIABLE status)
  lines_of("${out}" printed)
  set(lines "")
  foreach(line IN LISTS printed)
    normalize("${line}" line)
    list(APPEND lines "${line}")
  endforeach()
  tree_files(${tree} after)
  set(left "${after}")
  list(REMOVE_ITEM left ${tree_files_${n}})
  if(left)
    list(JOIN left ", " names)
    string(APPEND wrong "\n  ${where}: leaves ${names} in the source tree, where it is typed: "
      "\"${command}\"")
    foreach(name IN LISTS left)
      file(REMOVE_RECURSE ${tree}/${name})
    endforeach()
    set(wrong "${wrong}" PARENT_SCOPE)
  endif()
  set(${prefix}_lines "${lines}" PARENT_SCOPE)
  set(${prefix}_raw "${printed}" PARENT_SCOPE)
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

# compare(<where> <command> <shown lines> <their lines> <printed lines>):
# each shown line printed, in order; nothing printed where nothing is
# shown. A fault names the document's line that shows it (<their lines>,
# the line of each shown line), or the command's (<where>).
function(compare where command shown shown_at printed)
  string(REGEX REPLACE ":[0-9]+$" "" document "${where}")
  math(EXPR judged "${judged} + 1")
  set(judged ${judged} PARENT_SCOPE)
  list(JOIN printed "\n    " all)
  list(LENGTH shown shown_count)
  list(LENGTH printed printed_count)
  if(shown_count EQUAL 0 AND printed_count GREATER 0)
    fault("${where}: \"$ ${command}\" is shown printing nothing, but it prints:\n    ${all}")
    set(wrong "${wrong}" PARENT_SCOPE)
    return()
  endif()
  # Each shown line is the next printed one, but after a line "..." alone,
  # which stands for lines left out: the next shown line is then looked for.
  set(rest "${printed}")
  set(gap OFF)
  set(at -1)
  foreach(line IN LISTS shown)
    math(EXPR at "${at} + 1")
    list(GET shown_at ${at} line_at)
    string(STRIP "${line}" bare)
    if(bare STREQUAL "...")
      set(gap ON)
      continue()
    endif()
    set(found OFF)
    list(LENGTH rest left)
    set(next "(nothing)")
    if(left GREATER 0)
      list(GET rest 0 next)
    endif()
    while(left GREATER 0 AND NOT found)
      list(POP_FRONT rest candidate)
      math(EXPR left "${left} - 1")
      line_matches("${line}" "${candidate}" found)
      if(NOT gap)
        break()
      endif()
    endwhile()
    if(NOT found AND gap)
      fault("${document}:${line_at}: \"$ ${command}\" is shown printing \"${line}\", which is not "
        "among what it prints there, in that order:\n    ${all}")
      break()
    elseif(NOT found)
      fault("${document}:${line_at}: \"$ ${command}\" is shown printing \"${line}\" where it prints "
        "\"${next}\" (a line \"...\" alone shows where lines are left out):\n    ${all}")
      break()
    endif()
    set(gap OFF)
  endforeach()
  if(NOT found STREQUAL "OFF" AND NOT gap AND rest)
    list(GET rest 0 next)
    fault("${where}: \"$ ${command}\" prints more than is shown, from \"${next}\" on (a line "
      "\"...\" alone shows where lines are left out)")
  endif()
  set(wrong "${wrong}" PARENT_SCOPE)
endfunction()

# window(<where> <command> <shown lines> <printed lines>): the shown lines
# printed one after another.
function(window where command shown printed)
  math(EXPR judged "${judged} + 1")
  set(judged ${judged} PARENT_SCOPE)
  list(LENGTH shown count)
  list(LENGTH printed printed_count)
  math(EXPR last_start "${printed_count} - ${count}")
  if(last_start GREATER_EQUAL 0 AND count GREATER 0)
    math(EXPR last_shown "${count} - 1")
    foreach(start RANGE 0 ${last_start})
      set(all ON)
      foreach(i RANGE 0 ${last_shown})
        math(EXPR at "${start} + ${i}")
        list(GET shown ${i} line)
        list(GET printed ${at} candidate)
        line_matches("${line}" "${candidate}" same)
        if(NOT same)
          set(all OFF)
          break()
        endif()
      endforeach()
      if(all)
        return()
      endif()
    endforeach()
  endif()
  list(JOIN printed "\n    " printed)
  list(JOIN shown "\n    " shown)
  fault("${where}: the block shows\n    ${shown}\n  as what \"${command}\" prints, "
    "but it prints:\n    ${printed}")
  set(wrong "${wrong}" PARENT_SCOPE)
endfunction()

# picture(<where> <document> <first line> <shown lines> <printed lines>): a
# picture of the table, whose first line is <first line> of <document>, held
# to the guard probe's report of it.
function(picture where document first shown printed)
  math(EXPR judged "${judged} + 1")
  set(judged ${judged} PARENT_SCOPE)
  set(index "")
  set(last "")
  set(positions "")
  foreach(line IN LISTS printed)
    if(line MATCHES "^index = ([0-9]+)$")
      set(index ${CMAKE_MATCH_1})
    elseif(line MATCHES "^([0-9]+) (address|null)( (.+))?$")
      set(last ${CMAKE_MATCH_1})
      list(APPEND positions "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
      set(points_to_${CMAKE_MATCH_1} "${CMAKE_MATCH_4}")
    endif()
  endforeach()
  list(JOIN printed ", " all)
  if(index STREQUAL "" OR last STREQUAL "")
    fault("${where}: the table's report holds no table: ${all}")
  endif()
  set(rows 0)
  math(EXPR line_at "${first} - 1")
  foreach(line IN LISTS shown)
    math(EXPR line_at "${line_at} + 1")
    set(where "${document}:${line_at}")
    string(REGEX MATCHALL "index = [0-9]+" indices "${line}")
    foreach(shown_index IN LISTS indices)
      if(NOT shown_index STREQUAL "index = ${index}")
        fault("${where}: the picture shows \"${shown_index}\"; the table holds index = ${index}")
      endif()
    endforeach()
    if(line MATCHES "^ *\\| *([0-9]+) *\\| *(address|null)")
      math(EXPR rows "${rows} + 1")
      set(at "${CMAKE_MATCH_1}")
      set(row "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
      if(NOT row IN_LIST positions)
        fault("${where}: the picture shows position \"${row}\"; the table holds ${all}")
      elseif(line MATCHES "--> *([^ ]+( [^ ]+)*)")
        # What the arrow points to, up to the first run of spaces.
        set(to "${CMAKE_MATCH_1}")
        if(NOT to STREQUAL "${points_to_${at}}")
          fault("${where}: the picture shows position ${at} pointing to ${to}, where the "
            "table's position ${at} holds the address of ${points_to_${at}}")
        endif()
      endif()
    endif()
    string(REGEX MATCHALL "slots [0-9]+ to [0-9]+" ranges "${line}")
    foreach(range IN LISTS ranges)
      if(NOT range STREQUAL "slots ${index} to ${last}")
        fault("${where}: the picture shows \"${range}\" never filled; the table leaves "
          "slots ${index} to ${last} so")
      endif()
    endforeach()
  endforeach()
  if(rows EQUAL 0)
    fault("${document}:${first}: the picture shows no position")
  endif()
  set(wrong "${wrong}" PARENT_SCOPE)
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

# The statements that must be held, as regular expressions over the prose
# in lower case, whose last group is the number stated; a held one has the
# mark before its number.
list(JOIN number_words "|" words)
list(JOIN ordinal_words "|" ordinals)
set(m "${held}?")
set(s "[ ]*[ \n][ ]*")
set(n "([0-9]+|${words})")
# kind_<kind> is the expression, group_<kind> the group of its number.
set(kinds bytes status prints lines capacity room ordinal range past hexadecimal)
set(kind_bytes "(^|[^a-z0-9.])${m}([0-9]+)${s}bytes")
set(group_bytes 2)
set(kind_status "(status|exit${s}code)(${s}[a-z']+)?(${s}[a-z']+)?${s}${m}([0-9]+)")
set(group_status 4)
set(kind_prints "(^|[^a-z])print(s|ed)?(${s}[a-z']+)?(${s}[a-z']+)?${s}${m}([0-9]+)([^0-9a-z]|$)")
set(group_prints 5)
set(kind_lines "(^|[^a-z0-9])${m}${n}${s}(more${s})?lines")
set(group_lines 2)
set(kind_capacity "(^|[^a-z0-9.])${m}${n}[- ](slots|appends${s}made)")
set(group_capacity 2)
set(kind_room "(table${s}of|room${s}for|at${s}most|takes)${s}${m}${n}${s}(untyped${s})?addresses")
set(group_room 2)
set(kind_ordinal "(^|[^a-z])${m}(${ordinals})${s}append")
set(group_ordinal 2)
set(kind_range "(^|[^a-z0-9.])${m}[0-9]+${s}to${s}${m}([0-9]+)")
set(group_range 2)
set(kind_past "past${s}${m}([0-9]+)")
set(group_past 1)
set(kind_hexadecimal "(^|[^a-z0-9])${m}(0x[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]+)")
set(group_hexadecimal 2)

# statements(<variable prefix> <prose>): <prefix>_statements, each
# "<line> <kind> <number> <held> <phrase>" (apart by a control character),
# in the order of the prose, a line of the document a line of it.
function(statements document prose)
  string(TOLOWER "${prose}" prose)
  set(found "")
  foreach(kind IN LISTS kinds)
    set(rest "${prose}")
    set(before 0)
    while(TRUE)
      string(REGEX MATCH "${kind_${kind}}" phrase "${rest}")
      if(phrase STREQUAL "")
        break()
      endif()
      set(number "${CMAKE_MATCH_${group_${kind}}}")
      string(FIND "${rest}" "${phrase}" at)
      string(LENGTH "${phrase}" length)
      math(EXPR offset "${before} + ${at}")
      string(SUBSTRING "${prose}" 0 ${offset} ahead)
      string(REGEX REPLACE "[^\n]" "" ahead "${ahead}")
      string(LENGTH "${ahead}" line)
      math(EXPR line "${line} + 1")
      # The bytes and lines that a program writes, not those of memory or of
      # a source: the clause up to the phrase speaks of writing, printing or
      # output.
      set(take ON)
      if(kind MATCHES "^(bytes|lines)$")
        string(SUBSTRING "${prose}" 0 ${offset} clause)
        string(REGEX REPLACE "^.*[.:?!${semicolon}][ \n]" "" clause "${clause}")
        if(NOT "${clause}${phrase}" MATCHES "writ|print|output")
          set(take OFF)
        endif()
      endif()
      set(is_held 0)
      if(phrase MATCHES "${held}")
        set(is_held 1)
      endif()
      figures("${number}" number)
      if(take)
        string(LENGTH "${offset}" digits)
        string(SUBSTRING "0000000${offset}" ${digits} 7 key)
        string(REGEX REPLACE "[ \n]+" " " shown "${phrase}")
        string(REGEX REPLACE "^[^a-z0-9${held}]" "" shown "${shown}")
        string(REPLACE "${held}" "" shown "${shown}")
        list(APPEND found "${key}${apart}${line}${apart}${kind}${apart}${number}${apart}${is_held}${apart}${shown}")
      endif()
      # Go on from the phrase's last character, which may begin the next.
      math(EXPR step "${at} + ${length} - 1")
      if(step LESS_EQUAL at)
        math(EXPR step "${at} + 1")
      endif()
      string(SUBSTRING "${rest}" ${step} -1 rest)
      math(EXPR before "${before} + ${step}")
    endwhile()
  endforeach()
  list(SORT found)
  list(REMOVE_DUPLICATES found)
  set(statements "")
  foreach(entry IN LISTS found)
    string(REGEX MATCH "^[0-9]+${apart}(.*)$" entry "${entry}")
    list(APPEND statements "${CMAKE_MATCH_1}")
  endforeach()
  set(${document}_statements "${statements}" PARENT_SCOPE)
endfunction()

# The markers of all documents: marker_<n>_where, _kind (output, status or
# table), _command, _value (for a value in the prose), _block (for a block),
# _document.
set(markers 0)
function(add_marker where kind command value block)
  math(EXPR n "${markers} + 1")
  set(markers ${n} PARENT_SCOPE)
  set(marker_${n}_where "${where}" PARENT_SCOPE)
  set(marker_${n}_kind "${kind}" PARENT_SCOPE)
  string(STRIP "${command}" command)
  set(marker_${n}_command "${command}" PARENT_SCOPE)
  set(marker_${n}_value "${value}" PARENT_SCOPE)
  set(marker_${n}_block "${block}" PARENT_SCOPE)
  set(marker_${n}_document "${document}" PARENT_SCOPE)
endfunction()
set(marker_regex "([a-z][a-z ]*) of: (([^-]|-[^-]|--[^>])*)")

set(tabled_hazards "")
foreach(document IN LISTS DOCUMENTS)
  file(READ ${SOURCE_DIR}/${document} text)
  lines_of("${text}" document_lines)
  set(format markdown)
  if(document MATCHES "\\.1\\.in$")
    set(format roff)
  elseif(document MATCHES "\\.cmake$")
    set(format cmake)
  endif()

  # Read line by line: the code blocks (block_<n>, their lines; _line, where
  # each begins; _language; _marker, a marker on the line before), the
  # tables, and the prose, each line of the document a line of it, with
  # code, requests and markers left out and the held numbers marked.
  set(blocks 0)
  set(in_block OFF)
  set(prose "")
  set(table_lines "")
  set(program_table OFF)
  set(previous_table OFF)
  set(pending "")
  set(pending_at "")
  set(description OFF)
  set(description_seen OFF)
  set(cmake_markers "")
  set(previous_request "")
  set(line_number 0)
  foreach(line IN LISTS document_lines)
    math(EXPR line_number "${line_number} + 1")
    set(where "${document}:${line_number}")
    set(prose_line "")
    if(format STREQUAL "markdown" AND line MATCHES "^( *)```([a-z]*)")
      if(in_block)
        set(in_block OFF)
      else()
        set(in_block ON)
        string(LENGTH "${CMAKE_MATCH_1}" indent)
        math(EXPR blocks "${blocks} + 1")
        set(block_${blocks} "")
        math(EXPR block_${blocks}_line "${line_number} + 1")
        set(block_${blocks}_language "${CMAKE_MATCH_2}")
        set(block_${blocks}_marker "${pending}")
        set(block_${blocks}_marker_at "${pending_at}")
      endif()
      set(pending "")
      string(APPEND prose "\n")
      continue()
    endif()
    if(format STREQUAL "roff" AND line MATCHES "^\\.nf")
      set(in_block ON)
      set(indent 0)
      math(EXPR blocks "${blocks} + 1")
      set(block_${blocks} "")
      math(EXPR block_${blocks}_line "${line_number} + 1")
      set(block_${blocks}_language "")
      set(block_${blocks}_marker "${pending}")
      set(block_${blocks}_marker_at "${pending_at}")
      set(pending "")
      string(APPEND prose "\n")
      continue()
    endif()
    if(format STREQUAL "roff" AND line MATCHES "^\\.fi")
      set(in_block OFF)
      string(APPEND prose "\n")
      continue()
    endif()
    if(in_block)
      string(LENGTH "${line}" length)
      if(length GREATER indent)
        string(SUBSTRING "${line}" ${indent} -1 line)
      else()
        string(STRIP "${line}" line)
      endif()
      if(format STREQUAL "roff")
        string(REGEX REPLACE "\\\\fI[^\\\\]*\\\\fP" "..." line "${line}")
        string(REGEX REPLACE "\\\\f[BIRP]" "" line "${line}")
        string(REPLACE "\\&" "" line "${line}")
        string(REPLACE "\\-" "-" line "${line}")
      endif()
      list(APPEND block_${blocks} "${line}")
      string(APPEND prose "\n")
      continue()
    endif()

    # A marker on a line of its own, for the block that follows.
    if(format STREQUAL "markdown" AND line MATCHES "^ *<!-- ${marker_regex}--> *$")
      set(pending "${CMAKE_MATCH_1}${apart}${CMAKE_MATCH_2}")
      set(pending_at "${where}")
      string(APPEND prose "\n")
      continue()
    endif()
    if(format STREQUAL "roff" AND line MATCHES "^\\.\\\\\" ${marker_regex}$")
      set(pending "${CMAKE_MATCH_1}${apart}${CMAKE_MATCH_2}")
      set(pending_at "${where}")
      string(APPEND prose "\n")
      continue()
    endif()
    set(pending "")

    if(format STREQUAL "markdown")
      # The tables: program_table, while the rows are those of a table with
      # a Program column, whose statuses, numbers printed and "N here" the
      # table's runs hold.
      if(line MATCHES "^ *\\|")
        if(line MATCHES "<!-- ${marker_regex}-->" AND CMAKE_MATCH_2 MATCHES "[|]")
          fault("${where}: a marker in a table holds a \"|\", which splits the table's cells")
        endif()
        list(APPEND table_lines "${line_number}|${line}")
        if(NOT previous_table)
          cells("${line}" header)
          set(program_table OFF)
          list(FIND header Program program_cell)
          if(NOT program_cell EQUAL -1)
            set(program_table ON)
            list(LENGTH header outcome_cell)
            math(EXPR outcome_cell "${outcome_cell} - 1")
            if(outcome_cell EQUAL program_cell)
              math(EXPR outcome_cell "${outcome_cell} - 1")
            endif()
            # Its cells as "|" splits a row: one before the first.
            math(EXPR outcome_cell "${outcome_cell} + 1")
          endif()
        endif()
        set(previous_table ON)
      else()
        list(APPEND table_lines "")
        set(previous_table OFF)
        set(program_table OFF)
      endif()
      # A marker shown in a code span is an example, not a marker: the code
      # spans, from the first backtick on, that hold one are left out.
      set(rest "${line}")
      set(line "")
      while(rest MATCHES "^([^`]*)(`[^`]*`)(.*)$")
        set(span "${CMAKE_MATCH_2}")
        string(APPEND line "${CMAKE_MATCH_1}")
        set(rest "${CMAKE_MATCH_3}")
        if(span MATCHES "<!--")
          set(span " ")
        endif()
        string(APPEND line "${span}")
      endwhile()
      string(APPEND line "${rest}")
      # A statement that is no run's (what a vendor documents, what a check
      # or a step does) says so, and why, where a marker would stand.
      string(REGEX REPLACE "<!-- not a run: ([^-]|-[^-])+-->" "${held}" line "${line}")
      set(rest "${line}")
      set(prose_line "")
      while(rest MATCHES "<!-- ${marker_regex}-->")
        string(FIND "${rest}" "<!--" at)
        string(SUBSTRING "${rest}" 0 ${at} ahead)
        string(APPEND prose_line "${ahead}")
        string(SUBSTRING "${rest}" ${at} -1 rest)
        set(at 0)
        string(REGEX MATCH "^<!-- ${marker_regex}--> *" marker "${rest}")
        set(kind "${CMAKE_MATCH_1}")
        set(command "${CMAKE_MATCH_2}")
        string(LENGTH "${marker}" length)
        math(EXPR after "${at} + ${length}")
        string(SUBSTRING "${rest}" ${after} -1 rest)
        string(REGEX MATCH "^(`[^`]*`|[^] ,.:;${semicolon}?!\"()<|[]+)" value "${rest}")
        if(value STREQUAL "")
          fault("${where}: the marker \"${marker}\" holds nothing: no word follows it")
        endif()
        add_marker("${where}" "${kind}" "${command}" "${value}" "")
        string(APPEND prose_line "${held}")
      endwhile()
      string(APPEND prose_line "${rest}")
      if(program_table)
        # The outcome's cell alone.
        string(REPLACE "|" ";" parts "${prose_line}")
        list(LENGTH parts count)
        if(outcome_cell LESS count)
          list(GET parts ${outcome_cell} cell)
          string(REGEX REPLACE "(status) ([0-9]+)" "\\1 ${held}\\2" cell "${cell}")
          string(REGEX REPLACE "([0-9]+) here" "${held}\\1 here" cell "${cell}")
          list(REMOVE_AT parts ${outcome_cell})
          list(LENGTH parts count)
          if(outcome_cell LESS count)
            list(INSERT parts ${outcome_cell} "${cell}")
          else()
            list(APPEND parts "${cell}")
          endif()
          list(JOIN parts "|" prose_line)
        endif()
      endif()
      # Code spans say nothing here; the marks in them are left.
      string(REGEX REPLACE "`[^`]*`" " " prose_line "${prose_line}")
    elseif(format STREQUAL "roff")
      # An EXIT STATUS entry states a status; a comment at the end of a
      # line holds the word before it.
      if(line MATCHES "^(.*[^ ])\\\\\" ${marker_regex}$")
        set(text_part "${CMAKE_MATCH_1}")
        set(kind "${CMAKE_MATCH_2}")
        set(command "${CMAKE_MATCH_3}")
        string(REGEX MATCH "([^ ]+)$" value "${text_part}")
        string(REGEX REPLACE "[,.:;)]+$" "" value "${value}")
        string(REGEX REPLACE "([^ ]+)$" "${held}\\1" line "${text_part}")
        add_marker("${where}" "${kind}" "${command}" "${value}" "")
      endif()
      if(line MATCHES "^\\.\\\\\"")
        set(line "")
      endif()
      if(line MATCHES "^\\.B ${held}?([0-9]+)$" AND previous_request STREQUAL ".TP")
        string(REGEX REPLACE "^\\.B " "status " line "${line}")
      endif()
      set(previous_request "")
      if(line MATCHES "^(\\.[A-Z]+)")
        set(previous_request "${CMAKE_MATCH_1}")
      endif()
      string(REGEX REPLACE "^\\.(SH|SS|TH|TP|PP|IP|RS|RE|LP|P)( .*)?$" "" line "${line}")
      string(REGEX REPLACE "^\\.[A-Z]+ " "" line "${line}")
      string(REGEX REPLACE "\\\\f[BIRP]" "" line "${line}")
      string(REPLACE "\\-" "-" line "${line}")
      string(REPLACE "\\&" "" line "${line}")
      set(prose_line "${line}")
    else()
      # The packages' description, and the comments before it that hold its
      # statements in order.
      if(line MATCHES "^ *# ${marker_regex}$")
        list(APPEND cmake_markers "${CMAKE_MATCH_1}${apart}${CMAKE_MATCH_2}${apart}${where}")
      elseif(line MATCHES "^set\\(CPACK_PACKAGE_DESCRIPTION$")
        set(description ON)
        set(description_seen ON)
      elseif(description)
        set(prose_line "${line}")
        if(line MATCHES "\"\\)$")
          set(description OFF)
        endif()
      elseif(NOT description_seen AND NOT line MATCHES "^ *#")
        set(cmake_markers "")
      endif()
    endif()
    string(APPEND prose "${prose_line}\n")
  endforeach()

  # What must be held, and is not.
  statements(document "${prose}")
  set(statement_index 0)
  foreach(statement IN LISTS document_statements)
    string(REPLACE "${apart}" ";" fields "${statement}")
    list(GET fields 0 line)
    list(GET fields 1 kind)
    list(GET fields 2 number)
    list(GET fields 3 is_held)
    list(GET fields 4 shown)
    if(format STREQUAL "cmake")
      list(LENGTH cmake_markers count)
      if(statement_index LESS count)
        list(GET cmake_markers ${statement_index} marker)
        string(REPLACE "${apart}" ";" marker "${marker}")
        list(GET marker 0 kind)
        list(GET marker 1 command)
        list(GET marker 2 marker_at)
        add_marker("${marker_at}" "${kind}" "${command}" "${number}" "")
        set(is_held 1)
      endif()
      math(EXPR statement_index "${statement_index} + 1")
    endif()
    if(NOT is_held)
      fault("${document}:${line}: \"${shown}\" is held by nothing (mark the run that shows it: "
        "<!-- output of: COMMAND --> or <!-- status of: COMMAND --> right before ${number})")
    endif()
  endforeach()
  if(format STREQUAL "cmake")
    list(LENGTH cmake_markers count)
    if(statement_index LESS count)
      fault("${document}: ${count} markers before the description, for ${statement_index} "
        "statements in it")
    endif()
  endif()

  # The blocks: transcripts, which run here; blocks with no language, which
  # a marker must hold.
  set(tree "")
  tree_copy(tree)
  set(numbers "")
  if(blocks GREATER 0)
    foreach(n RANGE 1 ${blocks})
      list(APPEND numbers ${n})
    endforeach()
  endif()
  foreach(n IN LISTS numbers)
    set(where "${document}:${block_${n}_line}")
    if(NOT block_${n}_marker STREQUAL "")
      string(REPLACE "${apart}" ";" marker "${block_${n}_marker}")
      list(GET marker 0 kind)
      list(GET marker 1 command)
      add_marker("${block_${n}_marker_at}" "${kind}" "${command}" "" "${n}")
      continue()
    endif()
    if(NOT block_${n} MATCHES "(^|;)\\$( |;|$)")
      if(block_${n}_language STREQUAL "sh" AND RUNS STREQUAL "hazards"
          AND document IN_LIST learners_documents)
        # Commands to type: run as typed in the source tree, in order, each
        # may fail (it may need an edit made first), none may leave a file
        # there. Only the commands of the exercises run: a hazard program or
        # one built into "$work", a compiler, qemu-s390x, clang-tidy, and
        # cp, cat, cmp and echo; not the build, install and release tools,
        # which write the build trees, the system or the repository by
        # design.
        set(typed "")
        set(joined "")
        foreach(line IN LISTS block_${n})
          if(line MATCHES "^(.*)\\\\$")
            string(APPEND joined "${CMAKE_MATCH_1} ")
            continue()
          endif()
          string(APPEND joined "${line}")
          if(joined MATCHES "${typed_commands}")
            string(APPEND typed "${joined}\n")
          endif()
          set(joined "")
        endforeach()
        work_directory(work)
        run("${typed}" ${tree} ${work} "${where}" typed)
        continue()
      endif()
      if(block_${n}_language STREQUAL "" AND NOT format STREQUAL "roff")
        fault("${where}: a block with no language, held by nothing (mark the run that it "
          "shows on the line before: <!-- output of: COMMAND --> or <!-- table of: COMMAND -->, "
          "or name its language)")
      elseif(format STREQUAL "roff")
        fault("${where}: a no-fill block, held by nothing (mark the run that it shows on the "
          "line before: .\\\" output of: COMMAND)")
      endif()
      continue()
    endif()
    if(format STREQUAL "roff" OR NOT RUNS STREQUAL "hazards")
      # The manual page's examples are commands to type, not runs; the
      # transcripts run in the hazards' build.
      continue()
    endif()
    list(GET block_${n} 0 first)
    if(NOT first MATCHES "^\\$( |$)")
      fault("${where}: a transcript begins with \"${first}\", not with a command")
      continue()
    endif()
    work_directory(work)
    list(APPEND block_${n} "$")
    set(command "")
    set(shown "")
    set(at ${block_${n}_line})
    set(command_at ${at})
    foreach(line IN LISTS block_${n})
      if(line MATCHES "^\\$( (.*))?$")
        if(NOT command STREQUAL "")
          run("${command}" ${tree} ${work} "${document}:${command_at}" this)
          compare("${document}:${command_at}" "${command}" "${shown}" "${shown_at}"
            "${this_lines}")
        endif()
        string(STRIP "${CMAKE_MATCH_2}" command)
        set(shown "")
        set(shown_at "")
        set(command_at ${at})
      else()
        list(APPEND shown "${line}")
        list(APPEND shown_at ${at})
      endif()
      math(EXPR at "${at} + 1")
    endforeach()
  endforeach()

  # The markers of this document, each run in its copy.
  set(indices "")
  if(markers GREATER 0)
    foreach(i RANGE 1 ${markers})
      list(APPEND indices ${i})
    endforeach()
  endif()
  foreach(i IN LISTS indices)
    if(NOT marker_${i}_document STREQUAL document OR DEFINED marker_${i}_judged)
      continue()
    endif()
    set(marker_${i}_judged ON)
    set(where "${marker_${i}_where}")
    set(command "${marker_${i}_command}")
    set(kind "${marker_${i}_kind}")
    # A run of the Windows program is judged in a Windows build, and only
    # there.
    set(on_windows OFF)
    if(kind MATCHES "^windows (output|status)$")
      set(kind "${CMAKE_MATCH_1}")
      set(on_windows ON)
    endif()
    if(NOT kind MATCHES "^(output|status|table)$")
      fault("${where}: \"${marker_${i}_kind} of\" names no kind of run (output, status, "
        "table, windows output, windows status)")
      continue()
    endif()
    if(NOT on_windows STREQUAL WINDOWS)
      if(on_windows)
        math(EXPR left_to_windows "${left_to_windows} + 1")
      endif()
      continue()
    endif()
    if(NOT RUNS STREQUAL "hazards" AND command MATCHES "${hazards_only}")
      continue()
    endif()
    if(command MATCHES "/dev/full" AND NOT EXISTS /dev/full)
      string(APPEND unjudged "\n  ${where}: \"${command}\" (there is no /dev/full here, to see "
        "what the program says and how it ends when its output is lost)")
      continue()
    endif()
    # The first block that shows the command, whose lines before it run
    # first.
    set(before "")
    set(shown_in_block OFF)
    foreach(n IN LISTS numbers)
      # A transcript's commands stand alone.
      if(NOT shown_in_block AND NOT block_${n} MATCHES "(^|;)\\$( |;|$)")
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
    if(NOT word MATCHES "/|^(pointer_table_demo|guard_probe|both|s390x|printf|echo|\\{)$")
      find_program(tool_${word} ${word} NO_CACHE)
      if(NOT tool_${word})
        decode("${command}" shown_command)
        string(APPEND unjudged "\n  ${where}: \"${shown_command}\" (no ${word} here)")
        continue()
      endif()
    endif()
    work_directory(work)
    foreach(line IN LISTS before)
      run("${line}" ${tree} ${work} "${where}" earlier)
      if(NOT earlier_status EQUAL 0)
        list(JOIN earlier_lines "\n    " all)
        fault("${where}: \"${line}\", run before \"${command}\", ends with status "
          "${earlier_status}:\n    ${all}")
      endif()
    endforeach()
    run("${command}" ${tree} ${work} "${where}" marked)
    list(JOIN marked_lines "\n    " all)
    set(block "${marker_${i}_block}")
    if(NOT block STREQUAL "" AND kind STREQUAL "table")
      picture("${where}" "${document}" ${block_${block}_line} "${block_${block}}"
        "${marked_lines}")
      continue()
    elseif(NOT block STREQUAL "" AND kind STREQUAL "output")
      window("${where}" "${command}" "${block_${block}}" "${marked_lines}")
      continue()
    elseif(NOT block STREQUAL "")
      fault("${where}: \"${kind} of\" holds no block")
      continue()
    endif()
    set(value "${marker_${i}_value}")
    math(EXPR judged "${judged} + 1")
    if(kind STREQUAL "status")
      figures("${value}" number)
      if(NOT number STREQUAL marked_status)
        fault("${where}: shows ${value} as the status that \"${command}\" ends with, but it "
          "ends with ${marked_status}, printing:\n    ${all}")
      endif()
      continue()
    elseif(kind STREQUAL "table")
      fault("${where}: \"table of\" holds a block, on the line before it")
      continue()
    endif()
    set(found OFF)
    if(value MATCHES "^`(.*)`$")
      set(pattern "...${CMAKE_MATCH_1}...")
      foreach(line IN LISTS marked_lines)
        if(NOT found)
          line_matches("${pattern}" "${line}" found)
        endif()
      endforeach()
    else()
      figures("${value}" number)
      regex_quote("${number}" pattern)
      if(marked_raw MATCHES "(^|[^A-Za-z0-9_])${pattern}([^A-Za-z0-9_]|$)")
        set(found ON)
      endif()
    endif()
    if(NOT found)
      list(JOIN marked_raw "\n    " all)
      fault("${where}: shows \"${value}\" as what \"${command}\" prints, but it prints:\n    ${all}")
    endif()
  endforeach()

  # The tables with a Program column, row by row.
  set(in_table OFF)
  if(NOT RUNS STREQUAL "hazards")
    set(table_lines "")
  endif()
  foreach(entry IN LISTS table_lines)
    if(entry STREQUAL "")
      set(in_table OFF)
      continue()
    endif()
    string(REGEX MATCH "^([0-9]+)\\|(.*)$" entry "${entry}")
    set(where "${document}:${CMAKE_MATCH_1}")
    set(line "${CMAKE_MATCH_2}")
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
    string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" outcome "${outcome}")
    string(REGEX MATCHALL "`[^`]+`" named "${named}")
    string(REPLACE "`" "" named "${named}")
    if(NOT named)
      fault("${where}: a row of its table names no program: ${line}")
      continue()
    endif()
    # The runs of the row's programs: as they are, and with each setting
    # that the row shows.
    string(REGEX MATCHALL "`[A-Z_]+=[^` ]*`" settings "${outcome}")
    string(REPLACE "`" "" settings "${settings}")
    set(printed "")
    set(statuses "")
    set(signals "")
    work_directory(work)
    foreach(name IN LISTS named)
      if(NOT name IN_LIST program_names)
        list(JOIN program_names ", " built)
        fault("${where}: names the program ${name}, which the build does not make "
          "(it makes ${built})")
        continue()
      endif()
      if(document MATCHES "(^|/)hazards\\.md$")
        list(APPEND tabled_hazards ${name})
      endif()
      foreach(setting IN ITEMS "" ${settings})
        run("${setting} '${program_path_${name}}'" ${tree} ${work} "${where}" row)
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
        fault("${where}: says \"${claim}\" of ${named}, which end with the statuses "
          "${all_statuses}")
      endif()
    endforeach()
    string(REGEX MATCHALL "SIG[A-Z]+" claims "${outcome}")
    foreach(claim IN LISTS claims)
      math(EXPR judged "${judged} + 1")
      if(NOT claim IN_LIST signals)
        fault("${where}: says that ${claim} kills ${named}, which end with the statuses "
          "${all_statuses}")
      endif()
    endforeach()
    string(REGEX MATCHALL "[0-9]+ here" claims "${said}")
    foreach(claim IN LISTS claims)
      string(REGEX REPLACE " here$" "" number "${claim}")
      math(EXPR judged "${judged} + 1")
      if(NOT printed MATCHES "(^|[^0-9A-Za-z_])${number}([^0-9A-Za-z_]|$)")
        fault("${where}: says that ${named} print ${number}, but they print:\n    ${all}")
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
        fault("${where}: says that ${named} print ${claim}, but they print:\n    ${all}")
      endif()
    endforeach()
  endforeach()
endforeach()

# Every hazard program that the build makes is in docs/hazards.md's table.
if(RUNS STREQUAL "hazards" AND DOCUMENTS MATCHES "(^|;|/)hazards\\.md(;|$)")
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
if(left_to_windows GREATER 0)
  message(STATUS "${left_to_windows} runs of the Windows program, left to a Windows build")
endif()
if(wrong)
  message(FATAL_ERROR "The documents do not show what their commands print:${wrong}")
endif()
skip_or_run("${unjudged}")
