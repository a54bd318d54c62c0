# A cross build's toolchain file may say how its programs run only as CMake
# does, in CMAKE_CROSSCOMPILING_EMULATOR, as a user's own toolchain file
# does. This project's toolchain files (cmake/) set that too, and beside it
# what the tests need to know of the runner, from the table of
# architectures: POINTER_TABLE_DEMO_TEST_EMULATOR, the command that a test
# puts before a program that it starts; POINTER_TABLE_DEMO_EMULATED; and
# POINTER_TABLE_DEMO_EMULATOR_REPORTS_SIGNAL. For any other toolchain file
# they are taken from CMAKE_CROSSCOMPILING_EMULATOR here, so that every
# program that the tests start runs through it, and the emulator itself is
# asked what it adds to standard error when a program aborts.
#
# pointer_table_demo_crosscompiling_emulator(<variable>)
# Sets those facts where the toolchain file did not, and <variable> to why
# the programs built for the target cannot run here: a cross build whose
# toolchain file names no emulator (or no runner that was found); "" where
# they can. A Windows program's tests run under the emulator, and start the
# program themselves: no test puts an emulator before it.
function(pointer_table_demo_crosscompiling_emulator variable)
  set(${variable} "" PARENT_SCOPE)
  if(NOT CMAKE_CROSSCOMPILING)
    return()
  endif()
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    string(CONCAT reason "the build's programs are for ${CMAKE_SYSTEM_NAME} on "
      "${CMAKE_SYSTEM_PROCESSOR}, and its toolchain file names no "
      "CMAKE_CROSSCOMPILING_EMULATOR to run them here")
    message(STATUS "The tests of the programs built for the target will skip: ${reason}")
    set(${variable} "${reason}" PARENT_SCOPE)
    return()
  endif()
  if(DEFINED POINTER_TABLE_DEMO_TEST_EMULATOR OR CMAKE_SYSTEM_NAME STREQUAL "Windows")
    return()
  endif()
  # The tests start a program by its path, with no search of PATH (and
  # some with no environment at all): the emulator's name, as a toolchain
  # file may give it, is found here.
  set(emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
  list(GET emulator 0 runner)
  if(NOT IS_ABSOLUTE "${runner}")
    find_program(found_runner ${runner} NO_CACHE)
    if(NOT found_runner)
      set(package "")
      if(runner MATCHES "^qemu-")
        set(package " (on Debian: the package qemu-user)")
      endif()
      string(CONCAT missing "${runner}, the CMAKE_CROSSCOMPILING_EMULATOR "
        "that runs the tests, which was not found${package}")
      pointer_table_demo_need_for_tests("${missing}")
      return()
    endif()
    list(REMOVE_AT emulator 0)
    list(PREPEND emulator ${found_runner})
  endif()
  set(POINTER_TABLE_DEMO_TEST_EMULATOR ${emulator} PARENT_SCOPE)
  # Tools that watch a program from outside (strace, valgrind) see the
  # emulator, not the program inside it.
  set(POINTER_TABLE_DEMO_EMULATED ON PARENT_SCOPE)
  if(DEFINED POINTER_TABLE_DEMO_EMULATOR_REPORTS_SIGNAL)
    return()
  endif()
  # The probe is built as a trial build, and run as the tests run a
  # program.
  set(probe_dir ${CMAKE_CURRENT_BINARY_DIR}/abort_probe)
  set(probe ${probe_dir}/abort_probe${CMAKE_EXECUTABLE_SUFFIX})
  try_compile(compiled ${probe_dir}/build ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/abort_probe.cpp
    OUTPUT_VARIABLE compile_output COPY_FILE ${probe})
  if(NOT compiled)
    message(FATAL_ERROR "The probe of what ${runner} says when a program "
      "aborts did not build:\n${compile_output}")
  endif()
  execute_process(COMMAND ${emulator} ${probe} WORKING_DIRECTORY ${probe_dir}
    OUTPUT_QUIET ERROR_VARIABLE said)
  set(reports OFF)
  set(shown "nothing")
  if(NOT said STREQUAL "")
    set(reports ON)
    string(STRIP "${said}" shown)
  endif()
  list(JOIN emulator " " emulator)
  message(STATUS "When a program that it runs aborts, ${emulator} writes: ${shown}")
  set(POINTER_TABLE_DEMO_EMULATOR_REPORTS_SIGNAL ${reports} PARENT_SCOPE)
endfunction()
