# What the clang-cl build needs, found or named: clang-cl, lld-link,
# llvm-lib and llvm-mt, Wine's MSVC-style headers and its UCRT import
# library, and libc++'s headers. Read by the toolchain file, and by a build
# that makes the clang-cl build part of itself, so that its configure stops
# early, naming the packages.
find_program(CLANG_CL_PROGRAM NAMES clang-cl clang-cl-14 PATHS /usr/lib/llvm-14/bin NO_CACHE)
find_program(LLD_LINK_PROGRAM NAMES lld-link lld-link-14 NO_CACHE)
find_program(LLVM_LIB_PROGRAM NAMES llvm-lib llvm-lib-14 NO_CACHE)
find_program(LLVM_MT_PROGRAM NAMES llvm-mt llvm-mt-14 NO_CACHE)
set(wine_headers /usr/include/wine/wine)
set(wine_libraries /usr/lib/x86_64-linux-gnu/wine/x86_64-windows)
set(libcxx_headers /usr/lib/llvm-14/include/c++/v1)
if(NOT CLANG_CL_PROGRAM OR NOT LLD_LINK_PROGRAM OR NOT LLVM_LIB_PROGRAM
    OR NOT LLVM_MT_PROGRAM OR NOT EXISTS ${wine_headers}/msvcrt/stdio.h
    OR NOT EXISTS ${wine_libraries}/libucrtbase.a OR NOT EXISTS ${libcxx_headers}/cstdio)
  message(FATAL_ERROR "The clang-cl build needs clang-cl, lld-link, llvm-lib, "
    "llvm-mt, Wine's MSVC-style headers and UCRT import library, and libc++'s "
    "headers (on Debian: the packages clang, lld, llvm, libwine-dev and "
    "libc++-14-dev).")
endif()
