# The lists of the tests of a GoogleTest program that runs on the build
# machine, written by the build as it builds the program, and read by CTest.
#
# Each configuration has a list of its own, which names its own program: a
# multi-configuration tree built Release and then Debug runs the Release
# programs under ctest -C Release. A configuration whose programs were not
# built, or no configuration at all (ctest without -C in such a tree), is
# refused as CTest starts, in one message that says what to build: its
# script tests would otherwise run, and many pass, with nothing of the
# GoogleTest programs run.
#
# A list is written beside its final name and then renamed over it, so
# that a CTest that starts while a build lists the tests reads the old list
# or the new one, never half of one; and nothing that CTest runs writes it.
#
# Included, it gives pointer_table_demo_list_tests(<target> TEST_LIST <variable>
#     [TEST_PREFIX <prefix>] [PROPERTIES <property> <value>...]),
# which lists the tests of <target> as GoogleTest's module does (the names
# in <variable>, each test with PROPERTIES), through the module's own
# script. Run with cmake -P, by the build, it writes one list:
#   cmake -D LIST=<file> -D GOOGLETEST_SCRIPT=<GoogleTestAddTests.cmake>
#         -D <that script's variables>... -P test_lists.cmake

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  string(RANDOM LENGTH 16 partial)
  set(CTEST_FILE "${LIST}.partial-${partial}")
  # In script mode, GoogleTest's script lists the tests into CTEST_FILE as
  # it is included, from the variables given with -D.
  include("${GOOGLETEST_SCRIPT}")
  file(RENAME "${CTEST_FILE}" "${LIST}")
  return()
endif()

function(pointer_table_demo_list_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_LIST;TEST_PREFIX" "PROPERTIES")
  set(googletest_script ${CMAKE_ROOT}/Modules/GoogleTestAddTests.cmake)
  if(NOT EXISTS ${googletest_script})
    message(FATAL_ERROR "CMake ${CMAKE_VERSION} has no ${googletest_script}, "
      "which lists a GoogleTest program's tests: use CMake 3.25 or later as released.")
  endif()
  get_target_property(name ${target} OUTPUT_NAME)
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  if(multi_config)
    set(list "${base}_tests-$<CONFIG>.cmake")
  else()
    set(list "${base}_tests.cmake")
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS "${list}"
    COMMAND "${CMAKE_COMMAND}"
      # Named for its configuration too: newer CMake keeps the program's
      # answer in a file named for TEST_TARGET while it lists its tests.
      -D "TEST_TARGET=${target}.$<CONFIG>"
      -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
      -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
      -D "TEST_PROPERTIES=${arg_PROPERTIES}"
      -D "TEST_PREFIX=${arg_TEST_PREFIX}"
      -D "NO_PRETTY_VALUES=TRUE"
      -D "TEST_LIST=${arg_TEST_LIST}"
      -D "TEST_DISCOVERY_TIMEOUT=60"
      -D "LIST=${list}"
      -D "GOOGLETEST_SCRIPT=${googletest_script}"
      -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
    COMMENT "Listing the tests of ${name}"
    VERBATIM)

  # What CTest reads as it starts: the list of its configuration, or a
  # refusal. CTest matches a configuration's name whatever its case.
  set(include_file "${base}_include.cmake")
  if(multi_config)
    # The configurations built are those whose list is there as CTest
    # starts, which the refusal names.
    list(JOIN CMAKE_CONFIGURATION_TYPES ", " configs)
    set(types "${CMAKE_CONFIGURATION_TYPES}")
    file(CONFIGURE OUTPUT ${include_file} @ONLY CONTENT [=[
set(pointer_table_demo_config "")
set(pointer_table_demo_built "")
foreach(config IN ITEMS @types@)
  string(TOUPPER "${config}" upper)
  string(TOUPPER "${CTEST_CONFIGURATION_TYPE}" asked)
  if(upper STREQUAL asked)
    set(pointer_table_demo_config ${config})
  endif()
  if(EXISTS "@base@_tests-${config}.cmake")
    list(APPEND pointer_table_demo_built ${config})
  endif()
endforeach()
if(pointer_table_demo_built)
  list(JOIN pointer_table_demo_built ", " pointer_table_demo_built)
  set(pointer_table_demo_what "ctest -C <configuration>, one of those built: ${pointer_table_demo_built}.")
else()
  set(pointer_table_demo_what "none of @configs@ is built: cmake --build @PROJECT_BINARY_DIR@ --config <configuration>, then ctest -C <configuration>.")
endif()
if(CTEST_CONFIGURATION_TYPE STREQUAL "")
  message(FATAL_ERROR "This tree's tests run one configuration at a time: ${pointer_table_demo_what}")
elseif(pointer_table_demo_config STREQUAL "")
  message(FATAL_ERROR "This tree builds no configuration ${CTEST_CONFIGURATION_TYPE}: ${pointer_table_demo_what}")
endif()
set(list "@base@_tests-${pointer_table_demo_config}.cmake")
if(NOT EXISTS "${list}")
  message(FATAL_ERROR "The ${pointer_table_demo_config} configuration's @name@ is "
    "not built: cmake --build @PROJECT_BINARY_DIR@ --config ${pointer_table_demo_config}, "
    "then ctest -C ${pointer_table_demo_config}.")
endif()
include("${list}")
]=])
  else()
    file(WRITE ${include_file}
      "if(NOT EXISTS \"${list}\")\n"
      "  message(FATAL_ERROR \"${name} is not built: cmake --build ${PROJECT_BINARY_DIR}, then ctest.\")\n"
      "endif()\n"
      "include(\"${list}\")\n")
  endif()
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
