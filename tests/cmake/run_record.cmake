# Records that a test ran, in the directory of the run's own that the skip
# policy names in POINTER_TABLE_DEMO_RUN_RECORDS (skip_policy.cmake), then
# does the test's work: a script given after this one with -P, FAIL's
# message as a failure, or the command that COMMAND lists, whose output
# passes through and whose failing status fails the test. (The command is
# a variable, not arguments after --, which cmake reads as its own where
# they look like its options: an emulator's -L among them.)
#   cmake -D POINTER_TABLE_DEMO_TEST=<name> -P run_record.cmake [-D ... -P <script>]
#   cmake -D POINTER_TABLE_DEMO_TEST=<name> -D FAIL=<message> -P run_record.cmake
#   cmake -D POINTER_TABLE_DEMO_TEST=<name> -D "COMMAND=<command;...>" -P run_record.cmake
cmake_policy(VERSION 3.25)
if(DEFINED ENV{POINTER_TABLE_DEMO_RUN_RECORDS} AND IS_DIRECTORY "$ENV{POINTER_TABLE_DEMO_RUN_RECORDS}")
  string(MD5 record "${POINTER_TABLE_DEMO_TEST}")
  file(TOUCH "$ENV{POINTER_TABLE_DEMO_RUN_RECORDS}/${record}")
endif()
if(NOT "${FAIL}" STREQUAL "")
  message(FATAL_ERROR "${FAIL}")
endif()
set(command "${COMMAND}")
if(command)
  execute_process(COMMAND ${command} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${command} ended with ${status}")
  endif()
endif()
