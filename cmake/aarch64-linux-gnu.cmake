# Cross-compiling for 64-bit ARM Linux with Debian's cross compiler
# (g++-aarch64-linux-gnu); the results run under qemu-user (qemu-user),
# with the target's libraries from /usr/aarch64-linux-gnu. binfmt_misc need
# not be set up: every program for the target is started through qemu.
#
# What the tests need to know about running programs here:
#   POINTER_TABLE_DEMO_TEST_EMULATOR          the command that a test puts
#       before a program for the target that it starts (qemu.sh and qemu)
#   POINTER_TABLE_DEMO_EMULATOR_REPORTS_SIGNAL  ON: qemu-user adds a line of
#       its own to standard error when a signal that dumps core ends the
#       program it runs
#   POINTER_TABLE_DEMO_TEST_RUNNER_MISSING  why the tests cannot run, where
#       qemu-user is missing; a build without the tests needs no emulator
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain_refusal.cmake)

find_program(AARCH64_CXX_COMPILER aarch64-linux-gnu-g++ NO_CACHE)
find_program(AARCH64_C_COMPILER aarch64-linux-gnu-gcc NO_CACHE)
if(NOT AARCH64_CXX_COMPILER OR NOT AARCH64_C_COMPILER)
  pointer_table_demo_refuse("The 64-bit ARM build needs the cross compilers "
    "aarch64-linux-gnu-g++ and aarch64-linux-gnu-gcc "
    "(on Debian: the package g++-aarch64-linux-gnu).")
endif()
set(CMAKE_C_COMPILER ${AARCH64_C_COMPILER})
set(CMAKE_CXX_COMPILER ${AARCH64_CXX_COMPILER})

set(target_root /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH ${target_root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(QEMU_AARCH64_PROGRAM qemu-aarch64 NO_CACHE)
if(QEMU_AARCH64_PROGRAM)
  set(CMAKE_CROSSCOMPILING_EMULATOR /bin/sh ${CMAKE_CURRENT_LIST_DIR}/qemu.sh
    ${QEMU_AARCH64_PROGRAM} ${target_root})
  set(POINTER_TABLE_DEMO_TEST_EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR})
  set(POINTER_TABLE_DEMO_EMULATOR_REPORTS_SIGNAL ON)
else()
  string(CONCAT POINTER_TABLE_DEMO_TEST_RUNNER_MISSING "The 64-bit ARM build runs its "
    "tests under qemu-aarch64, which was not found (on Debian: the package "
    "qemu-user)")
endif()
