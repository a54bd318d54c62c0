# aarch64.cmake, with its programs run under qemu-user (qemu-user) and the
# target's libraries, named only as CMake names an emulator.
include(${CMAKE_CURRENT_LIST_DIR}/aarch64.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
