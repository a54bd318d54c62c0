# What the clang-cl build needs, found or named: clang-cl, lld-link,
# llvm-lib and llvm-mt, Wine's MSVC-style headers and its UCRT import
# library, and libc++'s headers; and llvm-readobj, from the same package as
# llvm-lib, with which the tests read what its objects ask the linker for.
# Read by the toolchain file, and by the tests that make the clang-cl build
# part of their build (tests.cmake), so that its configure stops, naming
# what is missing and the package that has it.
find_program(CLANG_CL_PROGRAM NAMES clang-cl clang-cl-14 PATHS /usr/lib/llvm-14/bin NO_CACHE)
find_program(LLD_LINK_PROGRAM NAMES lld-link lld-link-14 NO_CACHE)
find_program(LLVM_LIB_PROGRAM NAMES llvm-lib llvm-lib-14 NO_CACHE)
find_program(LLVM_MT_PROGRAM NAMES llvm-mt llvm-mt-14 NO_CACHE)
find_program(LLVM_READOBJ_PROGRAM NAMES llvm-readobj llvm-readobj-14 NO_CACHE)
set(wine_headers /usr/include/wine/wine)
set(wine_libraries /usr/lib/x86_64-linux-gnu/wine/x86_64-windows)
set(libcxx_headers /usr/lib/llvm-14/include/c++/v1)
set(clang_cl_missing "")
foreach(need IN ITEMS
    "CLANG_CL_PROGRAM|clang-cl|clang"
    "LLD_LINK_PROGRAM|lld-link|lld"
    "LLVM_LIB_PROGRAM|llvm-lib|llvm"
    "LLVM_MT_PROGRAM|llvm-mt|llvm"
    "LLVM_READOBJ_PROGRAM|llvm-readobj|llvm"
    "${wine_headers}/msvcrt/stdio.h|Wine's MSVC-style headers|libwine-dev"
    "${wine_libraries}/libucrtbase.a|Wine's UCRT import library|libwine-dev"
    "${libcxx_headers}/cstdio|libc++'s headers|libc++-14-dev")
  string(REPLACE "|" ";" need "${need}")
  list(GET need 0 found)
  list(GET need 1 what)
  list(GET need 2 package)
  if((found MATCHES "^/" AND NOT EXISTS "${found}") OR (NOT found MATCHES "^/" AND NOT ${found}))
    list(APPEND clang_cl_missing "${what} (on Debian: the package ${package})")
  endif()
endforeach()
# The build that makes it part of its tests names it with every other
# missing tool when its configure ends (missing_tools.cmake); the toolchain
# file, which is read first in a build of its own, refuses at once.
if(clang_cl_missing)
  list(JOIN clang_cl_missing ", " clang_cl_missing)
  set(clang_cl_missing "The clang-cl build needs what was not found: ${clang_cl_missing}")
  if(COMMAND pointer_table_demo_need_for_tests)
    pointer_table_demo_need_for_tests("${clang_cl_missing}")
  else()
    include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/toolchain_refusal.cmake)
    pointer_table_demo_refuse("${clang_cl_missing}.")
  endif()
endif()
