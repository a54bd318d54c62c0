# Shows that documented_runs.cmake holds the documents to the runs: in a copy
# of the sources with one fault put in, each fault below must be refused,
# naming the file and the line that shows it, and the copy as it is must
# pass. A check that read no number in a parenthesis, ran nothing for
# another architecture, read no picture of the table, compared no
# transcript, judged no status in a table, held the documents to a second
# copy of the table's size, let an unheld statement by, or ran the
# documents' commands where their files go unseen would pass one of them.
#   cmake -D SOURCE_DIR=... -D BUILD_DIR=... -D "PROGRAMS=<name>=<path>;..."
#         -D CXX=<compiler>
#         -D SCRATCH=<dir> [-D SKIP_REASON=...] -P documented_runs_canary.cmake
# The arguments are the check's own, and CXX builds the program and the
# guard probe from a copy's main.cpp.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)
skip_or_run("${SKIP_REASON}") # the tools that the documents' runs need are missing
include(${CMAKE_CURRENT_LIST_DIR}/scratch_directory.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/rejects.cmake)
scratch_directory(work ${SCRATCH})
set(check ${CMAKE_CURRENT_LIST_DIR}/documented_runs.cmake)

# regex_quote(<text> <variable>): <text> as a regular expression that
# matches it alone.
function(regex_quote text variable)
  string(REGEX REPLACE "([][.*+?^$()|\\\\{}])" "\\\\\\1" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
# sources(<name> <variable>): a copy of the sources, without the repository
# and the build trees, with the program and the guard probe built from it.
function(sources name variable)
  set(dir ${work}/${name})
  file(REAL_PATH ${BUILD_DIR} build_real)
  regex_quote("${build_real}" build_pattern)
  regex_quote("${SOURCE_DIR}" source_pattern)
  file(COPY ${SOURCE_DIR}/ DESTINATION ${dir} PATTERN .git EXCLUDE
    REGEX "^${build_pattern}$" EXCLUDE REGEX "^${source_pattern}/build$" EXCLUDE)
  file(REMOVE_RECURSE ${dir}/build)
  file(MAKE_DIRECTORY ${dir}/build)
  set(${variable} ${dir} PARENT_SCOPE)
endfunction()
function(build_programs dir)
  foreach(program IN ITEMS "program;main.cpp" "probe;tests/guard_probe.cpp")
    list(GET program 0 name)
    list(GET program 1 source)
    execute_process(COMMAND ${CXX} -std=c++17 -I${dir} ${dir}/${source} -o ${dir}/build/${name}
      RESULT_VARIABLE status ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${CXX} could not build ${dir}/${source}: ${error}")
    endif()
  endforeach()
endfunction()
# line_of(<file> <text> <variable>): the line of <file> on which <text>
# begins, which must be there once.
function(line_of file text variable)
  file(READ ${file} content)
  string(FIND "${content}" "${text}" at)
  string(FIND "${content}" "${text}" last REVERSE)
  if(at EQUAL -1 OR NOT at EQUAL last)
    message(FATAL_ERROR "\"${text}\" is not in ${file} once: the canary no longer fits it")
  endif()
  string(SUBSTRING "${content}" 0 ${at} ahead)
  string(REGEX REPLACE "[^\n]" "" ahead "${ahead}")
  string(LENGTH "${ahead}" line)
  math(EXPR line "${line} + 1")
  set(${variable} ${line} PARENT_SCOPE)
endfunction()
# put_in(<dir> <file> <text> <instead>): <text> in <file> made <instead>.
function(put_in dir file text instead)
  file(READ ${dir}/${file} content)
  string(REPLACE "${text}" "${instead}" content "${content}")
  file(WRITE ${dir}/${file} "${content}")
endfunction()
# judge(<dir> <documents> <runs> <variable>): runs the check on the copy.
function(judge dir documents runs variable)
  string(REPLACE ";" "," documents "${documents}")
  execute_process(COMMAND ${CMAKE_COMMAND} -D "SOURCE_DIR=${dir}" -D "BUILD_DIR=${BUILD_DIR}"
      -D "DOCUMENTS=${documents}" -D "RUNS=${runs}" -D "PROGRAMS=${PROGRAMS}"
      -D "COMPILED_FROM=${SOURCE_DIR}"
      -D "PROGRAM=${dir}/build/program" -D "PROBE=${dir}/build/probe"
      -D "SCRATCH=${dir}/build/scratch" -P ${check}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  set(${variable}_out "${out}" PARENT_SCOPE)
  set(${variable}_status "${status}" PARENT_SCOPE)
endfunction()

# Each fault: its name, the file it is put in, the text made wrong, what it
# is made, the documents judged, the runs, and what the refusal must say
# after the file and line of the text ("-" for nothing more).
set(faults
  "a number in a parenthesis|docs/hazards.md|-->1 too)|-->2 too)|docs/hazards.md|hazards|shows \"2\""
  "a number for another architecture|docs/hazards.md|-->131073 (|-->131074 (|docs/hazards.md|hazards|shows \"131074\""
  "the diagram's index|README.md|index = 2|index = 3|README.md|program|the picture shows \"index = 3\""
  "the diagram's text|README.md|--+--> \"some data!\"|--+--> \"some date!\"|README.md|program|the picture shows position 0 pointing to \"some date!\""
  "a line of a transcript|docs/hazards.md|\nthe name\n$ build/hazards/hazards/wrong_base_vptr|\nthe game\n$ build/hazards/hazards/wrong_base_vptr|docs/hazards.md|hazards|\"$ build/hazards/hazards/wrong_base\" is shown printing \"the game\""
  "a status in a table|docs/hazards.md|(a shell's status 139)|(a shell's status 138)|docs/hazards.md|hazards|says \"status 138\""
  "an unheld statement|README.md|\n## Prerequisites|\nThe program then ends with status 97.\n\n## Prerequisites|README.md|program|\"status 97\" is held by nothing"
  "a command that writes into the tree|docs/hazards.md|$ build/hazards/hazards/append_past_capacity > \"$work/output.txt\"|$ build/hazards/hazards/append_past_capacity > output.txt|docs/hazards.md|hazards|leaves ./output.txt in the source tree")
foreach(fault IN LISTS faults)
  string(REPLACE "|" ";" fault "${fault}")
  list(GET fault 0 what)
  list(GET fault 1 file)
  list(GET fault 2 text)
  list(GET fault 3 instead)
  list(GET fault 4 documents)
  list(GET fault 5 runs)
  list(GET fault 6 saying)
  string(REPLACE "\\n" "\n" text "${text}")
  string(REPLACE "\\n" "\n" instead "${instead}")
  string(MAKE_C_IDENTIFIER "${what}" name)
  sources(${name} dir)
  build_programs(${dir})
  line_of(${dir}/${file} "${text}" line)
  put_in(${dir} ${file} "${text}" "${instead}")
  # The line that states it, where the text begins with a line of its own.
  string(REGEX MATCH "^\n" starts_a_line "${instead}")
  if(starts_a_line)
    math(EXPR line "${line} + 1")
  endif()
  judge(${dir} "${documents}" ${runs} verdict)
  check_rejected("${what}" "${file}:${line}: ${saying}" "${verdict_status}" "${verdict_out}")
endforeach()

# The table's capacity changed in main.cpp alone: each document that states
# it is named, at each statement.
sources(capacity dir)
put_in(${dir} main.cpp "capacity = 10;" "capacity = 12;")
build_programs(${dir})
judge(${dir} "README.md;docs/hazards.md;docs/exercises.md;pointer_table_demo.1.in" program
  verdict)
foreach(statement IN ITEMS "README.md|an array of <!--|shows \"10\""
    "pointer_table_demo.1.in|program-wide table of ten|shows \"ten\""
    "docs/hazards.md|After two appends, slots 2 to|shows \"9\""
    "docs/exercises.md|the capacity guard refuses one past|shows \"9\"")
  string(REPLACE "|" ";" statement "${statement}")
  list(GET statement 0 file)
  list(GET statement 1 text)
  list(GET statement 2 saying)
  line_of(${dir}/${file} "${text}" line)
  check_rejected("the capacity changed in main.cpp, for ${file}" "${file}:${line}: ${saying}"
    "${verdict_status}" "${verdict_out}")
endforeach()

# And the copy as it is passes.
sources(as_it_is dir)
build_programs(${dir})
judge(${dir} "README.md;docs/hazards.md;docs/exercises.md;pointer_table_demo.1.in;packaging/install_and_package.cmake"
  hazards verdict)
if(NOT verdict_status EQUAL 0)
  message("${verdict_out}")
  string(APPEND check_wrongly "\n  rejected the sources as they are, which it must pass")
endif()
check_verdicts(documented_runs.cmake)
