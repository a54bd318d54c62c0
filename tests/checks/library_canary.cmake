# Shows that needed_libraries.cmake can tell, with the libraries that a
# build allows: given DUMP, what objdump -p printed of a program that needs
# more than those (C++'s runtime, as a program that did not link it
# statically needs it), it must fail, naming as extra exactly the libraries
# REFUSED (separated by spaces), in the order that DUMP names them. An
# allowed list that let any library of a kind by would pass it.
#   cmake -D "ALLOWED=<regex>" -D DUMP=<objdump output> -D "REFUSED=<names>"
#         -P library_canary.cmake
cmake_policy(VERSION 3.25)
separate_arguments(refused UNIX_COMMAND "${REFUSED}")
list(JOIN refused ";" refused)
execute_process(COMMAND ${CMAKE_COMMAND} -D OBJDUMP=objdump -D "PROGRAM=${DUMP}" -D "DUMP=${DUMP}"
    -D "ALLOWED=${ALLOWED}" -P ${CMAKE_CURRENT_LIST_DIR}/needed_libraries.cmake
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
string(REGEX REPLACE "[ \t\r\n]+" " " words "${out}")
string(REGEX MATCH "also needs: ([^ ]*)" named "${words}")
if(status EQUAL 0)
  message(FATAL_ERROR "the library check passed ${DUMP}, in which it must refuse "
    "${REFUSED}, with the libraries allowed \"${ALLOWED}\":\n${out}")
elseif(NOT CMAKE_MATCH_1 STREQUAL refused)
  message(FATAL_ERROR "the library check refused ${DUMP}, but not for the libraries "
    "${REFUSED} alone, with the libraries allowed \"${ALLOWED}\":\n${out}")
endif()
message(STATUS "the library check refuses ${DUMP}: it needs ${REFUSED} as well")
