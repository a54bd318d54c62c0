# Shows that clang-tidy is checking, family by family: CANARY holds one
# deliberate finding for each family of checks that CONFIG (.clang-tidy)
# turns on, each marked "// expect: <check>". clang-tidy must report every
# marked check, and every family that CONFIG turns on must have a mark, so
# that neither a family turned off nor one turned on without a canary goes
# unseen.
#   cmake -D TIDY=... -D CANARY=... -D CONFIG=<.clang-tidy> -P tidy_canary.cmake
cmake_policy(VERSION 3.25)
file(STRINGS ${CANARY} marks REGEX "// expect: [a-zA-Z0-9.-]+")
list(TRANSFORM marks REPLACE ".*// expect: ([a-zA-Z0-9.-]+).*" "\\1")
file(READ ${CONFIG} config)
string(REGEX MATCHALL "\n  [a-z][a-z-]*-\\*" families "${config}")
list(TRANSFORM families REPLACE "^\n  ([a-z-]+)-\\*$" "\\1")
if(NOT families OR NOT marks)
  message(FATAL_ERROR "no families of checks in ${CONFIG}, or no marks in ${CANARY}")
endif()
foreach(family IN LISTS families)
  set(ours ${marks})
  list(FILTER ours INCLUDE REGEX "^${family}-")
  if(NOT ours)
    message(FATAL_ERROR "${CONFIG} turns on ${family}-*, but ${CANARY} has no "
      "finding marked for it")
  endif()
endforeach()

execute_process(COMMAND ${TIDY} --quiet --config-file=${CONFIG} ${CANARY} -- -std=c++17
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
string(REGEX MATCHALL "\\[[a-zA-Z0-9.,-]+\\]" reported "${out}")
string(REGEX REPLACE "[][]" "" reported "${reported}")
string(REPLACE "," ";" reported "${reported}")
set(missed "")
foreach(check IN LISTS marks)
  if(NOT check IN_LIST reported)
    list(APPEND missed ${check})
  endif()
endforeach()
if(status EQUAL 0 OR missed)
  message(FATAL_ERROR "${TIDY} did not report ${missed} in ${CANARY} (status "
    "${status}): clang-tidy is not checking all that ${CONFIG} turns on\n${out}")
endif()
