# Cross-compiling for 64-bit Windows with MinGW-w64 (Debian's
# g++-mingw-w64-x86-64-posix); the results run under Wine (Debian's wine64).
#
# What the tests need to know about running programs here:
#   POINTER_TABLE_DEMO_WINE_CONTROL  wine.sh with Wine's programs and its
#       directory: add "start", "stop" or "run PROGRAM [ARG...]" (see wine.sh)
#   POINTER_TABLE_DEMO_TEST_DRIVE    Z:, the drive under which a Windows
#       program sees the build host's file system: its programs run under
#       Wine here, whose headers and libraries a leg may build with too
#   POINTER_TABLE_DEMO_MINGW_PRINTF  ON: C++ code's printf is MinGW-w64's
#       own (libstdc++ asks for it), which reports a missing standard
#       output only in the stream's error flag
#   POINTER_TABLE_DEMO_TEST_RUNNER_MISSING  why the tests cannot run, where
#       Wine is missing; a build without the tests needs no Wine
# The test programs themselves run under Wine and start the program with
# CreateProcess, so a test puts no emulator before it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain_refusal.cmake)

find_program(MINGW_CXX_COMPILER x86_64-w64-mingw32-g++-posix NO_CACHE)
find_program(MINGW_C_COMPILER x86_64-w64-mingw32-gcc-posix NO_CACHE)
if(NOT MINGW_CXX_COMPILER OR NOT MINGW_C_COMPILER)
  pointer_table_demo_refuse("The Windows build needs the MinGW-w64 compilers "
    "x86_64-w64-mingw32-g++-posix and x86_64-w64-mingw32-gcc-posix "
    "(on Debian: the package g++-mingw-w64-x86-64-posix).")
endif()
set(CMAKE_C_COMPILER ${MINGW_C_COMPILER})
set(CMAKE_CXX_COMPILER ${MINGW_CXX_COMPILER})

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The tests run under Wine, with all that Wine keeps (its prefix and its
# server's runtime directory) in build/<preset>/wine: see wine.sh.
find_program(WINE64_PROGRAM wine64 PATHS /usr/lib/wine NO_CACHE)
find_program(WINESERVER_PROGRAM wineserver64 wineserver PATHS /usr/lib/wine NO_CACHE)
if(WINE64_PROGRAM AND WINESERVER_PROGRAM)
  set(POINTER_TABLE_DEMO_WINE_CONTROL /bin/sh ${CMAKE_CURRENT_LIST_DIR}/wine.sh
    ${WINE64_PROGRAM} ${WINESERVER_PROGRAM} ${CMAKE_BINARY_DIR}/wine)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${POINTER_TABLE_DEMO_WINE_CONTROL} run)
else()
  string(CONCAT POINTER_TABLE_DEMO_TEST_RUNNER_MISSING "The Windows build runs its tests "
    "under Wine, whose wine64 and wineserver were not found (on Debian: the "
    "package wine64)")
endif()
set(POINTER_TABLE_DEMO_TEST_DRIVE Z:)
set(POINTER_TABLE_DEMO_MINGW_PRINTF ON)
