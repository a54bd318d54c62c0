# Shows that clang-tidy is checking: it must reject CANARY, a file with a
# deliberate finding, under the project's .clang-tidy.
#   cmake -D TIDY=... -D CANARY=... -P tidy_canary.cmake
execute_process(COMMAND ${TIDY} --quiet ${CANARY} -- -std=c++17
  OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE status)
if(status EQUAL 0)
  message(FATAL_ERROR "${TIDY} accepted ${CANARY}, which has a finding on "
    "purpose: clang-tidy is not checking")
endif()
