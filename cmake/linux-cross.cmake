# Cross-compiling for Linux on another processor with Debian's cross
# compilers (g++-<triplet>), for the GNU triplet that the cache variable
# POINTER_TABLE_DEMO_TRIPLET names, such as aarch64-linux-gnu. The results
# run under qemu-user (qemu-user) with the target's libraries from
# /usr/<triplet>, or, for 32-bit x86, which the host runs itself, through
# the target's own dynamic loader; binfmt_misc need not be set up.
#
# What the tests need to know about running programs here:
#   POINTER_TABLE_DEMO_TEST_EMULATOR          the command that a test puts
#       before a program for the target that it starts
#   POINTER_TABLE_DEMO_EMULATOR_REPORTS_SIGNAL  ON: qemu-user adds a line of
#       its own to standard error when a signal that dumps core ends the
#       program it runs
#   POINTER_TABLE_DEMO_TEST_RUNNER_MISSING  why the tests cannot run, where
#       qemu-user is missing; a build without the tests needs no emulator
# and for the packages, POINTER_TABLE_DEMO_DEBIAN_ARCHITECTURE.
set(CMAKE_SYSTEM_NAME Linux)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain_refusal.cmake)
# CMake's trial builds read this file again, and need the triplet too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES POINTER_TABLE_DEMO_TRIPLET)

include(${CMAKE_CURRENT_LIST_DIR}/debian_architectures.cmake)
set(pointer_table_demo_known "")
foreach(entry IN LISTS pointer_table_demo_debian_architectures)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 1 triplet)
  list(APPEND pointer_table_demo_known ${triplet})
  if(triplet STREQUAL "${POINTER_TABLE_DEMO_TRIPLET}")
    list(GET entry 0 POINTER_TABLE_DEMO_DEBIAN_ARCHITECTURE)
    list(GET entry 2 CMAKE_SYSTEM_PROCESSOR)
    list(GET entry 3 pointer_table_demo_qemu)
  endif()
endforeach()
if(NOT POINTER_TABLE_DEMO_DEBIAN_ARCHITECTURE)
  list(JOIN pointer_table_demo_known ", " pointer_table_demo_known)
  pointer_table_demo_refuse("linux-cross.cmake needs POINTER_TABLE_DEMO_TRIPLET, one of: "
    "${pointer_table_demo_known}; it is \"${POINTER_TABLE_DEMO_TRIPLET}\".")
endif()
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
if(pointer_table_demo_qemu)
  find_program(POINTER_TABLE_DEMO_QEMU ${pointer_table_demo_qemu} NO_CACHE)
  if(POINTER_TABLE_DEMO_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR /bin/sh ${CMAKE_CURRENT_LIST_DIR}/qemu.sh
      ${POINTER_TABLE_DEMO_QEMU} ${target_root})
    set(POINTER_TABLE_DEMO_EMULATOR_REPORTS_SIGNAL ON)
  else()
    string(CONCAT POINTER_TABLE_DEMO_TEST_RUNNER_MISSING "The build for ${triplet} "
      "runs its tests under ${pointer_table_demo_qemu}, which was not found (on "
      "Debian: the package qemu-user)")
  endif()
else()
  file(GLOB pointer_table_demo_loader ${target_root}/lib/ld-linux*.so.*)
  if(pointer_table_demo_loader)
    list(GET pointer_table_demo_loader 0 pointer_table_demo_loader)
    set(CMAKE_CROSSCOMPILING_EMULATOR /bin/sh ${CMAKE_CURRENT_LIST_DIR}/target_loader.sh
      ${pointer_table_demo_loader} ${target_root}/lib)
    set(POINTER_TABLE_DEMO_EMULATOR_REPORTS_SIGNAL OFF)
  else()
    string(CONCAT POINTER_TABLE_DEMO_TEST_RUNNER_MISSING "The build for ${triplet} "
      "runs its tests through the target's dynamic loader, which is not in "
      "${target_root}/lib (on Debian: the package libc6-dev-i386-cross)")
  endif()
endif()
set(POINTER_TABLE_DEMO_TEST_EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR})
