# Builds tests/checks/parent_project, which adds the program with HOW
# (add_subdirectory or FetchContent), offline and with GoogleTest hidden,
# under the strict warnings STRICT_FLAGS, added to the compiler's defaults,
# and checks that the parent's variables and cache keep their values and
# gain only this project's names.
# With TESTS=OFF the program builds, with those defaults and STRICT_FLAGS,
# and runs, and nothing else came along:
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
# The parent's flags are added to those that the compiler is given by
# default (MSVC's /EHsc and /GR, which CMake starts CMAKE_CXX_FLAGS with),
# not put in their place: CMAKE_CXX_FLAGS_INIT is what CMake starts from.
# CMake takes CXXFLAGS from the environment into those defaults, as the
# platform's: a definition there stands for them, and must still be on the
# command that compiles the program.
set(default_flag -DPARENT_PROJECT_COMPILER_DEFAULT)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "CXXFLAGS=${default_flag}"
    ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/parent_project -B ${BINARY_DIR}
    -G ${GENERATOR} -D CMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
    -D CMAKE_CXX_COMPILER=${CXX_COMPILER} -D CMAKE_BUILD_TYPE=Release
    "-D CMAKE_CXX_FLAGS_INIT=${STRICT_FLAGS}" -D CMAKE_EXPORT_COMPILE_COMMANDS=ON ${options}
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

# The command that compiled main.cpp, where the generator writes the
# commands (Ninja, Makefiles), or else the flags that the parent's cache
# gives every C++ compile.
if(EXISTS ${BINARY_DIR}/compile_commands.json)
  file(READ ${BINARY_DIR}/compile_commands.json commands)
  string(JSON count LENGTH "${commands}")
  set(command "")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON file GET "${commands}" ${i} file)
    if(file MATCHES "[/\\\\]main\\.cpp$")
      string(JSON command GET "${commands}" ${i} command)
    endif()
  endforeach()
  if(command STREQUAL "")
    message(FATAL_ERROR "${BINARY_DIR}/compile_commands.json has no command that compiles main.cpp")
  endif()
  set(seen "the command that compiled main.cpp")
else()
  file(STRINGS ${BINARY_DIR}/CMakeCache.txt command REGEX "^CMAKE_CXX_FLAGS:")
  set(seen "the parent's CMAKE_CXX_FLAGS")
endif()
separate_arguments(words NATIVE_COMMAND "${command}")
separate_arguments(wanted NATIVE_COMMAND "${default_flag} ${STRICT_FLAGS}")
foreach(flag IN LISTS wanted)
  list(FIND words "${flag}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${seen} lacks ${flag}: the parent's flags must come "
      "with the compiler's defaults, not in their place:\n  ${command}")
  endif()
endforeach()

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
