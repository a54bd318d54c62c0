# Cross-compiling for 64-bit Windows in MSVC mode: clang-cl and lld-link
# against Wine's MSVC-style headers and its import library of the UCRT,
# with libc++'s headers for C++ (Debian's clang, lld, llvm, libc++-14-dev
# and libwine-dev). Microsoft's compiler, headers and start-up code cannot
# be had on Linux; this is the nearest build of the program's MSVC path:
# CMake's MSVC branch, MSVC-mode warnings, the static runtime setting, and
# the UCRT's own printf, flush, close and exit. startup.c, beside this, stands in
# for Microsoft's start-up. Programs link against the C runtime alone: there
# is no compiled C++ library for Windows here, so GoogleTest cannot link.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

include(${CMAKE_CURRENT_LIST_DIR}/find_tools.cmake)
set(CMAKE_C_COMPILER ${CLANG_CL_PROGRAM})
set(CMAKE_CXX_COMPILER ${CLANG_CL_PROGRAM})
set(CMAKE_C_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_CXX_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_LINKER ${LLD_LINK_PROGRAM})
set(CMAKE_AR ${LLVM_LIB_PROGRAM})
set(CMAKE_MT ${LLVM_MT_PROGRAM}) # CMake 3.25 does not find it by itself

# Wine's headers in place of the Windows SDK's, for the UCRT (_UCRT).
set(system_headers "/X -imsvc ${wine_headers}/msvcrt -imsvc ${wine_headers}/windows -D_UCRT")
set(CMAKE_C_FLAGS_INIT "${system_headers}")
set(CMAKE_CXX_FLAGS_INIT "-imsvc ${libcxx_headers} ${system_headers}")

# The start-up, compiled at each configure of a build tree (and of each of
# CMake's trial builds), is linked into every program with the UCRT's import
# library in place of Microsoft's runtime libraries. A change to its source
# configures the tree again, and a build relinks the programs that list
# POINTER_TABLE_DEMO_CLANG_CL_STARTUP in their LINK_DEPENDS.
set(startup_source ${CMAKE_CURRENT_LIST_DIR}/startup.c)
set(POINTER_TABLE_DEMO_CLANG_CL_STARTUP ${CMAKE_BINARY_DIR}/pointer_table_demo_startup.obj)
separate_arguments(startup_flags NATIVE_COMMAND "${system_headers}")
execute_process(
  COMMAND ${CLANG_CL_PROGRAM} --target=x86_64-pc-windows-msvc /nologo /O2 /W4 /WX
    ${startup_flags} /c /Fo${POINTER_TABLE_DEMO_CLANG_CL_STARTUP} -- ${startup_source}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The clang-cl build's start-up did not compile.")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${startup_source})
# The link command line holds these as they are, and a shell runs it: the
# start-up's path, which is the build tree's, is quoted for the POSIX
# shell, and each $ in it doubled for Ninja, which reads one as its own
# (make's rules are escaped by CMake).
string(REPLACE "'" "'\\''" startup "${POINTER_TABLE_DEMO_CLANG_CL_STARTUP}")
if(CMAKE_GENERATOR MATCHES "Ninja")
  string(REPLACE "$" "$$" startup "${startup}")
endif()
set(CMAKE_C_STANDARD_LIBRARIES "'${startup}' ${wine_libraries}/libucrtbase.a")
set(CMAKE_CXX_STANDARD_LIBRARIES "${CMAKE_C_STANDARD_LIBRARIES}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "/nodefaultlib /entry:mainCRTStartup")
