# Runs the static check that docs/hazards.md gives for a local's address
# left in the table, as it is written there (from the top of the source
# tree), and requires it to report that address in function_returns.cpp.
# Where configure found no clang-tidy, it skips with SKIP_REASON.
#   cmake -D TIDY=<clang-tidy> -D SOURCE_DIR=... [-D SKIP_REASON=...]
#         -P hazard_tidy.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../tests/checks/skip.cmake)
skip_or_run("${SKIP_REASON}")
execute_process(
  COMMAND ${TIDY} --checks=-*,clang-analyzer-core.StackAddressEscape
    hazards/function_returns.cpp -- -std=c++17 -I. -Dmain=demonstration_main
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
set(report "hazards/function_returns\\.cpp:[0-9]+:[0-9]+: [a-z]+: [^\n]*'a'[^\n]*'pointer_array'[^\n]*\\[clang-analyzer-core\\.StackAddressEscape")
if(NOT out MATCHES "${report}")
  message(FATAL_ERROR "${TIDY} did not report the local's address left in "
    "the table in hazards/function_returns.cpp (status ${status}):\n${out}${err}")
endif()
message(STATUS "reported: ${CMAKE_MATCH_0}")
