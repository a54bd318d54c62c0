# Builds tests/parent_project, which adds the program with HOW
# (add_subdirectory or FetchContent), offline and with GoogleTest hidden, and
# checks that the program builds and runs and that nothing else came along:
# no tests, no install rules, nothing fetched.
#   cmake -D HOW=... -D SOURCE_DIR=... -D BINARY_DIR=... -D GENERATOR=...
#         -D MAKE_PROGRAM=... -D CXX_COMPILER=... -D EXPECTED=<expected output>
#         -P parent_project.cmake
file(READ ${EXPECTED} expected)
file(REMOVE_RECURSE ${BINARY_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/parent_project -B ${BINARY_DIR}
    -G ${GENERATOR} -D CMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
    -D CMAKE_CXX_COMPILER=${CXX_COMPILER} -D CMAKE_BUILD_TYPE=Release
    -D HOW=${HOW} -D DEMO_SOURCE_DIR=${SOURCE_DIR}
    -D CMAKE_DISABLE_FIND_PACKAGE_GTest=ON -D FETCHCONTENT_FULLY_DISCONNECTED=ON
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the parent project does not configure")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --config Release
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the parent project does not build")
endif()

file(GLOB_RECURSE programs ${BINARY_DIR}/pointer_table_demo
  ${BINARY_DIR}/*/pointer_table_demo ${BINARY_DIR}/*/pointer_table_demo.exe)
list(LENGTH programs found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "the parent's build made ${found} programs: ${programs}")
endif()
execute_process(COMMAND ${programs} OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "the program built by the parent printed \"${out}\" "
    "and exited with ${status}")
endif()

execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${BINARY_DIR} -N
  OUTPUT_VARIABLE listed)
if(NOT listed MATCHES "Total Tests: 0")
  message(FATAL_ERROR "the parent's ctest finds tests:\n${listed}")
endif()
file(GLOB_RECURSE scripts ${BINARY_DIR}/cmake_install.cmake)
foreach(script IN LISTS scripts)
  file(STRINGS ${script} rules REGEX "file\\(INSTALL")
  if(rules)
    message(FATAL_ERROR "${script} installs: ${rules}")
  endif()
endforeach()
file(GLOB fetched ${BINARY_DIR}/_deps/*)
list(FILTER fetched EXCLUDE REGEX "/pointer_table_demo-(build|subbuild)$")
if(fetched)
  message(FATAL_ERROR "the parent's build fetched: ${fetched}")
endif()
message(STATUS "built in the parent with ${HOW}: only the program, and it runs")
