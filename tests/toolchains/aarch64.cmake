# A toolchain file as a user writes one, with CMake's standard variables
# alone: 64-bit ARM Linux with Debian's cross compilers
# (g++-aarch64-linux-gnu), the target's libraries in /usr/aarch64-linux-gnu.
# It names no emulator, so the programs that it builds cannot run here: the
# tests of those programs skip, saying so. aarch64-qemu.cmake adds one.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
