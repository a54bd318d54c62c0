# Shows that documented_output.cmake judges what the documents say of the
# program's exit status: the README, with a sentence added that states a
# status which the program never ends with (as "status N", then as "exit
# code N"), must be refused for it, in a clause that this build judges (one
# that names Windows in a Windows build, any other elsewhere). A check that
# read only one of the two phrases, or judged a clause that it should not
# in place of one that it should, would pass it. The arguments are the
# check's own; where the check cannot judge a status here, this skips with
# its reason.
#   cmake -D PROGRAM=... -D PROBE=... [-D "EMULATOR=<command>"] [-D WINDOWS=ON]
#         -D README=... -D PAGE=... [-D DESCRIPTION=<file>] -D SCRATCH=<dir>
#         -P documented_output_canary.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scratch_directory.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/rejects.cmake)
skip_or_run("${SKIP_REASON}") # the program cannot run here, as the check says
scratch_directory(work ${SCRATCH})
set(check ${CMAKE_CURRENT_LIST_DIR}/documented_output.cmake)

# A status that no program ends with here: not 0, 1, 3, 134 or 128 and a
# signal's number.
set(wrong 97)
set(where "")
if(WINDOWS)
  set(where "On Windows, ")
endif()
set(sentences
  "${where}the program then ends with status ${wrong}."
  "${where}its exit code is then ${wrong}.")
file(READ ${README} readme)
set(n 0)
set(skipped "")
foreach(sentence IN LISTS sentences)
  math(EXPR n "${n} + 1")
  file(WRITE ${work}/README-${n}.md "${readme}\n${sentence}\n")
  # (EMULATOR, a command, is a list: it is handed over whole, in quotes.)
  execute_process(COMMAND ${CMAKE_COMMAND} -D "PROGRAM=${PROGRAM}" -D "PROBE=${PROBE}"
      -D "EMULATOR=${EMULATOR}" -D "WINDOWS=${WINDOWS}" -D "README=${work}/README-${n}.md"
      -D "PAGE=${PAGE}" -D "DESCRIPTION=${DESCRIPTION}" -D "SCRATCH=${work}/check"
      -P ${check}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  # Where the check cannot see how the program ends, it skips: so does this.
  if(status EQUAL 0 AND out MATCHES "(^|\n)Skipped: ([^\n]*)")
    set(skipped "the docs check skips here: ${CMAKE_MATCH_2}")
    continue()
  endif()
  check_rejected("the README that adds \"${sentence}\"" "\"status ${wrong}\"" "${status}" "${out}")
endforeach()
if(skipped AND NOT check_wrongly)
  skip_or_run("${skipped}")
endif()
check_verdicts(documented_output.cmake)
