# Cross-compiling for Linux on another processor with Debian's cross
# compilers (g++-<triplet>), for the GNU triplet that the cache variable
# POINTER_TABLE_DEMO_TRIPLET names, such as aarch64-linux-gnu, one of the
# table's in debian_architectures.cmake, whose facts about it are used
# here. The results run under qemu-user (qemu-user) with the target's
# libraries from /usr/<triplet>, or, for 32-bit x86, which the host runs
# itself, through the target's own dynamic loader; binfmt_misc need not be
# set up.
#
# What the tests need to know about running programs here:
#   POINTER_TABLE_DEMO_TEST_EMULATOR          the command that a test puts
#       before a program for the target that it starts
#   POINTER_TABLE_DEMO_EMULATOR_REPORTS_SIGNAL  ON: the runner adds a line
#       of its own to standard error when a signal that dumps core ends the
#       program it runs (the table's signal_line: qemu-user's for most
#       targets, not for all)
#   POINTER_TABLE_DEMO_EMULATED  ON: the programs run under an emulator or
#       another ABI's loader, which strace and valgrind cannot see into
#   POINTER_TABLE_DEMO_TEST_RUNNER_MISSING  why the tests cannot run, where
#       qemu-user is missing; a build without the tests needs no emulator
# and for the packages, POINTER_TABLE_DEMO_DEBIAN_ARCHITECTURE.
set(CMAKE_SYSTEM_NAME Linux)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain_refusal.cmake)
# CMake's trial builds read this file again, and need the triplet too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES POINTER_TABLE_DEMO_TRIPLET)

include(${CMAKE_CURRENT_LIST_DIR}/debian_architectures.cmake)
pointer_table_demo_read_architectures()
set(pointer_table_demo_known "")
foreach(architecture IN LISTS pointer_table_demo_architectures)
  set(pointer_table_demo_fact pointer_table_demo_architecture_${architecture})
  if(${pointer_table_demo_fact}_runner STREQUAL "host")
    continue()
  endif()
  list(APPEND pointer_table_demo_known ${${pointer_table_demo_fact}_triplet})
  if(${pointer_table_demo_fact}_triplet STREQUAL "${POINTER_TABLE_DEMO_TRIPLET}")
    set(POINTER_TABLE_DEMO_DEBIAN_ARCHITECTURE ${architecture})
    set(CMAKE_SYSTEM_PROCESSOR ${${pointer_table_demo_fact}_processor})
    set(pointer_table_demo_runner ${${pointer_table_demo_fact}_runner})
    set(POINTER_TABLE_DEMO_EMULATOR_REPORTS_SIGNAL ${${pointer_table_demo_fact}_signal_line})
  endif()
endforeach()
if(NOT POINTER_TABLE_DEMO_DEBIAN_ARCHITECTURE)
  list(JOIN pointer_table_demo_known ", " pointer_table_demo_known)
  pointer_table_demo_refuse("linux-cross.cmake needs POINTER_TABLE_DEMO_TRIPLET, one of: "
    "${pointer_table_demo_known}; it is \"${POINTER_TABLE_DEMO_TRIPLET}\".")
endif()
# Its programs run under an emulator or another ABI's loader, which tools
# that watch a program from outside (strace, valgrind) cannot see into.
set(POINTER_TABLE_DEMO_EMULATED ON)
set(triplet ${POINTER_TABLE_DEMO_TRIPLET})

find_program(POINTER_TABLE_DEMO_CROSS_CXX ${triplet}-g++ NO_CACHE)
find_program(POINTER_TABLE_DEMO_CROSS_C ${triplet}-gcc NO_CACHE)
if(NOT POINTER_TABLE_DEMO_CROSS_CXX OR NOT POINTER_TABLE_DEMO_CROSS_C)
  pointer_table_demo_refuse("The build for ${triplet} needs the cross compilers "
    "${triplet}-g++ and ${triplet}-gcc (on Debian: the package g++-${triplet}).")
endif()
set(CMAKE_C_COMPILER ${POINTER_TABLE_DEMO_CROSS_C})
set(CMAKE_CXX_COMPILER ${POINTER_TABLE_DEMO_CROSS_CXX})

set(target_root /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH ${target_root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Core dumps are off in both runners: a program that the guard ends would
# leave a core file in the working directory.
if(pointer_table_demo_runner STREQUAL "loader")
  file(GLOB pointer_table_demo_loader ${target_root}/lib/ld-linux*.so.*)
  if(pointer_table_demo_loader)
    list(GET pointer_table_demo_loader 0 pointer_table_demo_loader)
    set(CMAKE_CROSSCOMPILING_EMULATOR /bin/sh ${CMAKE_CURRENT_LIST_DIR}/target_loader.sh
      ${pointer_table_demo_loader} ${target_root}/lib)
  else()
    string(CONCAT POINTER_TABLE_DEMO_TEST_RUNNER_MISSING "The build for ${triplet} "
      "runs its tests through the target's dynamic loader, which is not in "
      "${target_root}/lib (on Debian: the package "
      "libc6-${POINTER_TABLE_DEMO_DEBIAN_ARCHITECTURE}-cross)")
  endif()
else()
  find_program(POINTER_TABLE_DEMO_QEMU ${pointer_table_demo_runner} NO_CACHE)
  if(POINTER_TABLE_DEMO_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR /bin/sh ${CMAKE_CURRENT_LIST_DIR}/qemu.sh
      ${POINTER_TABLE_DEMO_QEMU} ${target_root})
  else()
    string(CONCAT POINTER_TABLE_DEMO_TEST_RUNNER_MISSING "The build for ${triplet} "
      "runs its tests under ${pointer_table_demo_runner}, which was not found (on "
      "Debian: the package qemu-user)")
  endif()
endif()
set(POINTER_TABLE_DEMO_TEST_EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR})
