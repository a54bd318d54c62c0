# The format check: clang-format must first reject CANARY, a file laid out
# against .clang-format on purpose (else it is not checking), then find
# nothing to change in SOURCES, which must include PROGRAM (main.cpp), so
# that a list that leaves out the program cannot pass.
#   cmake -D FORMATTER=... -D CANARY=... -D "SOURCES=<file>;..." -D PROGRAM=...
#         -P check_format.cmake
cmake_policy(VERSION 3.25)
if(NOT PROGRAM IN_LIST SOURCES)
  message(FATAL_ERROR "the format check's sources leave out ${PROGRAM}")
endif()
# One command for the canary and the sources, so that the canary proves the
# very check that the sources get.
set(check ${FORMATTER} --dry-run --Werror)
execute_process(COMMAND ${check} ${CANARY}
  OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE status)
if(status EQUAL 0)
  message(FATAL_ERROR "${FORMATTER} accepted ${CANARY}, which is misformatted "
    "on purpose: the format check is not checking")
endif()
execute_process(COMMAND ${check} ${SOURCES} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the sources do not follow .clang-format (see above)")
endif()
