# Builds and tests the program for each Debian release architecture whose
# workflow is "architecture" in the table (cmake/debian_architectures.cmake):
# all but amd64 (the build host's, the test workflow) and arm64 (the arm64
# workflow), each cross-built in build/<architecture>/ by the architecture
# workflow, JOBS of them at a time (2 unless given), each one's output in
# build/<architecture>.log, shown when it fails. It fails when any failed,
# naming each.
#   cmake -P cmake/architectures.cmake                      all of them
#   cmake -D ARCHITECTURES=armhf -P cmake/architectures.cmake   one, or a ;-list
#   cmake -D JOBS=4 -P cmake/architectures.cmake            four at a time
#   cmake -D LIST=ON -P cmake/architectures.cmake           their names, one a line
cmake_minimum_required(VERSION 3.25)
# A -D after -P is not CMake's: it reaches this script as an argument, and
# is refused rather than ignored.
foreach(i RANGE 1 ${CMAKE_ARGC})
  if(DEFINED after_p AND "${CMAKE_ARGV${i}}" MATCHES "^-D")
    message(FATAL_ERROR "${CMAKE_ARGV${i}} after -P is not read: put it before -P, "
      "as in: cmake -D ARCHITECTURES=armhf -P cmake/architectures.cmake")
  elseif("${CMAKE_ARGV${i}}" STREQUAL "-P")
    set(after_p ON)
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/debian_architectures.cmake)
pointer_table_demo_read_architectures()
get_filename_component(source ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(known "")
foreach(architecture IN LISTS pointer_table_demo_architectures)
  if(pointer_table_demo_architecture_${architecture}_workflow STREQUAL "architecture")
    list(APPEND known ${architecture})
  endif()
endforeach()
if(LIST)
  list(JOIN known "\n" names)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${names}")
  return()
endif()
if(NOT DEFINED ARCHITECTURES)
  set(ARCHITECTURES ${known})
endif()
foreach(architecture IN LISTS ARCHITECTURES)
  if(NOT architecture IN_LIST known)
    message(FATAL_ERROR "no architecture ${architecture}; there are: ${known}")
  endif()
endforeach()
if(NOT DEFINED JOBS)
  set(JOBS 2)
endif()
if(NOT JOBS MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "JOBS must be a whole number of workflows at a time; it is \"${JOBS}\"")
endif()
file(MAKE_DIRECTORY ${source}/build)

# One batch runs as the commands of one execute_process, which starts them
# all at once; each writes its log and nothing to the next.
set(failed "")
set(queue ${ARCHITECTURES})
while(queue)
  set(batch "")
  set(commands "")
  foreach(slot RANGE 1 ${JOBS})
    if(NOT queue)
      break()
    endif()
    list(POP_FRONT queue architecture)
    list(APPEND batch ${architecture})
    set(triplet ${pointer_table_demo_architecture_${architecture}_triplet})
    message(STATUS "${architecture} (${triplet}): build/${architecture}, "
      "its output in build/${architecture}.log")
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E env
      POINTER_TABLE_DEMO_ARCHITECTURE=${architecture} POINTER_TABLE_DEMO_TRIPLET=${triplet}
      /bin/sh -c "exec \"$0\" --workflow --preset architecture >\"$1\" 2>&1 </dev/null"
      ${CMAKE_COMMAND} ${source}/build/${architecture}.log)
  endforeach()
  execute_process(${commands} WORKING_DIRECTORY ${source} RESULTS_VARIABLE statuses)
  foreach(architecture status IN ZIP_LISTS batch statuses)
    if(status STREQUAL "0")
      message(STATUS "${architecture} passed")
    else()
      file(READ ${source}/build/${architecture}.log log)
      message("${log}")
      message(STATUS "${architecture} FAILED (${status}): see build/${architecture}.log, above")
      list(APPEND failed ${architecture})
    endif()
  endforeach()
endwhile()
if(failed)
  message(FATAL_ERROR "These architectures' builds failed: ${failed} (see above).")
endif()
message(STATUS "Every architecture passed: ${ARCHITECTURES}")
