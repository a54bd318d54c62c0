# Builds and tests the program for Debian 12's release architectures beyond
# amd64 (the build host's, the test workflow) and arm64 (the arm64
# workflow), each cross-built in build/<architecture>/ by the architecture
# workflow, one after another. It stops at the first that fails, naming it.
#   cmake -P cmake/architectures.cmake                      all of them
#   cmake -D ARCHITECTURES=armhf -P cmake/architectures.cmake   one, or a ;-list
#   cmake -D LIST=ON -P cmake/architectures.cmake           their names, one a line
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/debian_architectures.cmake)
get_filename_component(source ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(known "")
foreach(entry IN LISTS pointer_table_demo_debian_architectures)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 architecture)
  list(GET entry 1 triplet_${architecture})
  if(NOT architecture STREQUAL "arm64")
    list(APPEND known ${architecture})
  endif()
endforeach()
if(NOT DEFINED ARCHITECTURES)
  set(ARCHITECTURES ${known})
endif()
if(LIST)
  list(JOIN known "\n" names)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${names}")
  return()
endif()
foreach(architecture IN LISTS ARCHITECTURES)
  if(NOT DEFINED triplet_${architecture})
    message(FATAL_ERROR "no architecture ${architecture}; there are: ${known}")
  endif()
endforeach()
foreach(architecture IN LISTS ARCHITECTURES)
  message(STATUS "${architecture} (${triplet_${architecture}}): build/${architecture}")
  set(ENV{POINTER_TABLE_DEMO_ARCHITECTURE} ${architecture})
  set(ENV{POINTER_TABLE_DEMO_TRIPLET} ${triplet_${architecture}})
  execute_process(COMMAND ${CMAKE_COMMAND} --workflow --preset architecture
    WORKING_DIRECTORY ${source} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The ${architecture} build (${triplet_${architecture}}) failed: see above.")
  endif()
endforeach()
message(STATUS "Every architecture passed: ${ARCHITECTURES}")
