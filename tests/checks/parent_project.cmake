# Builds tests/checks/parent_project, which adds the program with HOW
# (add_subdirectory or FetchContent), offline and with GoogleTest hidden,
# under the strict warnings STRICT_FLAGS, and checks that the parent's
# variables and cache keep their values and gain only this project's names.
# With TESTS=OFF the program builds and runs, and nothing else came along:
# no tests, no install rules, nothing fetched. With TESTS=ON, the parent has
# GoogleTest with gmock of its own and targets named as the tests' are:
# configuring must keep both, and add only GoogleTest's and CMake's names.
# The parent is built in a scratch directory of this run's own under
# SCRATCH.
#   cmake -D HOW=... -D TESTS=ON|OFF -D SOURCE_DIR=... -D SCRATCH=...
#         -D GENERATOR=... -D MAKE_PROGRAM=... -D CXX_COMPILER=...
#         -D "STRICT_FLAGS=..." -D EXPECTED=<expected output>
#         [-D GOOGLETEST_SOURCES=/usr/src/googletest]
#         [-D SKIP_REASON=<why, where configure found no sources>] -P parent_project.cmake
file(READ ${EXPECTED} expected)
set(options -D HOW=${HOW} -D DEMO_SOURCE_DIR=${SOURCE_DIR}
  -D POINTER_TABLE_DEMO_BUILD_TESTS=${TESTS}
  -D FETCHCONTENT_FULLY_DISCONNECTED=ON)
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)
set(reason "")
if(TESTS AND NOT EXISTS "${GOOGLETEST_SOURCES}/CMakeLists.txt")
  # Configure's reason, which names the package; none where the sources
  # were there then, and the test goes on to fail.
  set(reason "${SKIP_REASON}")
endif()
skip_or_run("${reason}")
include(${CMAKE_CURRENT_LIST_DIR}/scratch_directory.cmake)
scratch_directory(BINARY_DIR ${SCRATCH})
if(TESTS)
  # What the guest's tests bring in: CMake's C language and Threads, and
  # GoogleTest with what its own build adds.
  list(APPEND options -D GOOGLETEST_WITH_GMOCK=${GOOGLETEST_SOURCES}
    "-D ALLOWED_NEW_CACHE=^(CMAKE_C_|CMAKE_HAVE_LIBC_PTHREAD$|FIND_PACKAGE_MESSAGE_DETAILS_|GTest_DIR$|FETCHCONTENT_SOURCE_DIR_GOOGLETEST$|gtest|gmock|googletest|_Python|_GNUInstallDirs|CMAKE_INSTALL_|cmake_package_name$)")
else()
  list(APPEND options -D CMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/parent_project -B ${BINARY_DIR}
    -G ${GENERATOR} -D CMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
    -D CMAKE_CXX_COMPILER=${CXX_COMPILER} -D CMAKE_BUILD_TYPE=Release
    "-D CMAKE_CXX_FLAGS=${STRICT_FLAGS}" ${options}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the parent project does not configure")
endif()
if(TESTS)
  message(STATUS "configured in the parent with ${HOW} and the tests on: "
    "only names of its own, and the parent's GoogleTest is untouched")
  return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --config Release
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the parent project does not build with ${STRICT_FLAGS}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/escape.cmake)
pointer_table_demo_glob_escape(binary_glob "${BINARY_DIR}")
file(GLOB_RECURSE programs "${binary_glob}/pointer_table_demo"
  "${binary_glob}/*/pointer_table_demo" "${binary_glob}/*/pointer_table_demo.exe")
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
file(GLOB_RECURSE scripts "${binary_glob}/cmake_install.cmake")
foreach(script IN LISTS scripts)
  file(STRINGS ${script} rules REGEX "file\\(INSTALL")
  if(rules)
    message(FATAL_ERROR "${script} installs: ${rules}")
  endif()
endforeach()
file(GLOB fetched "${binary_glob}/_deps/*")
list(FILTER fetched EXCLUDE REGEX "/pointer_table_demo-(build|subbuild)$")
if(fetched)
  message(FATAL_ERROR "the parent's build fetched: ${fetched}")
endif()
message(STATUS "built in the parent with ${HOW}: only the program, and it runs")
