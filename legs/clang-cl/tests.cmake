# The clang-cl build: the program and the guard probe as MSVC's path builds
# them, with CMake's MSVC branch and the program's own MSVC settings, but
# compiled by clang-cl (toolchain.cmake) against Wine's UCRT, whose printf,
# flush, close and exit are its own; and the tests that judge it. It is made
# where the Windows build's tests run under Wine on this machine (the
# toolchain file names the drive under which they see its files), in a
# build tree of its own (program/), each time this build runs; warnings are
# errors there when they are here. Configure stops, naming the packages,
# where its toolchain is missing (find_tools.cmake).
if(POINTER_TABLE_DEMO_TEST_DRIVE)
  include(ExternalProject)
  include(${leg_dir}/find_tools.cmake)
  set(clang_cl_toolchain ${leg_dir}/toolchain.cmake)
  set(clang_cl_dir ${CMAKE_CURRENT_BINARY_DIR}/clang-cl)
  set(clang_cl_cache ${clang_cl_dir}/CMakeCache.txt)
  set(clang_cl_object ${clang_cl_dir}/program/CMakeFiles/pointer_table_demo.dir/main.cpp.obj)
  set(program ${clang_cl_dir}/program/pointer_table_demo.exe)
  set(probe ${clang_cl_dir}/pointer_table_demo_guard_probe.exe)
  ExternalProject_Add(pointer_table_demo_clang_cl_build
    SOURCE_DIR ${leg_dir}/program
    # The sources are in place: nothing to download, and no check of them
    # by a glob of ExternalProject's own, which a path with brackets defeats.
    DOWNLOAD_COMMAND ""
    BINARY_DIR ${clang_cl_dir}
    CMAKE_ARGS
      -D CMAKE_TOOLCHAIN_FILE=${clang_cl_toolchain}
      -D CMAKE_BUILD_TYPE=Release
      -D CMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
      -D CMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
      -D POINTER_TABLE_DEMO_SOURCE_DIR=${PROJECT_SOURCE_DIR}
    BUILD_ALWAYS TRUE
    BUILD_BYPRODUCTS ${program} ${probe}
    INSTALL_COMMAND ""
    USES_TERMINAL_CONFIGURE TRUE
    USES_TERMINAL_BUILD TRUE)
  foreach(target IN ITEMS pointer_table_demo_clang_cl pointer_table_demo_guard_probe_clang_cl)
    add_executable(${target} IMPORTED GLOBAL)
    add_dependencies(${target} pointer_table_demo_clang_cl_build)
  endforeach()
  set_target_properties(pointer_table_demo_clang_cl PROPERTIES IMPORTED_LOCATION ${program})
  set_target_properties(pointer_table_demo_guard_probe_clang_cl PROPERTIES
    IMPORTED_LOCATION ${probe})

  # The end-to-end tests, with the UCRT's own reasons for lost output.
  pointer_table_demo_program_tests(program_tests_clang_cl PROGRAM pointer_table_demo_clang_cl
    PREFIX "${leg_prefix}" CLOSED_OUTPUT_REASON "Bad file descriptor"
    BROKEN_PIPE_REASON "Invalid argument"
    GTEST_MAIN ${pointer_table_demo_gtest_main}
    BUILD_FACTS ${build_facts} TEST_PROPERTIES ${test_properties})
  # The guard ends as on Windows, through _exit(3); the guard probe's
  # canaries, built for the UCRT by MinGW-w64, give the trace that these
  # programs give too.
  pointer_table_demo_guard_probe(pointer_table_demo_guard_probe_clang_cl "${leg_prefix}")
  # The UCRT alone: the program calls the system itself only through it.
  set(clang_cl_libraries "ucrtbase\\.dll|api-ms-win-crt-[a-z0-9-]+\\.dll")
  pointer_table_demo_library_test(${leg_prefix}Program.NeedsOnlyTheUniversalCRuntime
    pointer_table_demo_clang_cl "${clang_cl_libraries}" "${library_skip_reason}")
  # And the check, with these, refuses what a program of Visual C++'s
  # runtime, of the system's own DLLs or of MinGW-w64's needs besides.
  pointer_table_demo_library_refusals(${leg_prefix} "${clang_cl_libraries}"
    pe_needs_more_than_the_ucrt.txt "VCRUNTIME140.dll MSVCP140.dll ucrtbased.dll KERNEL32.dll api-ms-win-core-synch-l1-2-0.dll msvcrt.dll libstdc++-6.dll")

  # The settings of CMake's MSVC branch as that build is configured (its
  # own cache, and what it generated for the program): the warning canary
  # again, which needs /W4 to warn and fails where the program's warnings
  # are errors, as they must be under CI; the conformance canary
  # (canaries/permissive.cpp), which clang-cl 14 builds without
  # /permissive- and must not; and the static C runtime (/MT), which the
  # program's object asks the linker for by name, although the programs
  # link against the UCRT DLL's import library here.
  set(clang_cl_canary_build
    -D "SOURCE_DIR=${PROJECT_SOURCE_DIR}" -D "GENERATOR=${CMAKE_GENERATOR}"
    -D "MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}"
    -D "TOOLCHAIN=${clang_cl_toolchain}"
    -D "BUILD_CACHE=${clang_cl_cache}")
  pointer_table_demo_script_test(${leg_prefix}Checks.WarningsAreErrorsWhereConfigured
    warning_canary.cmake ${clang_cl_canary_build}
    -D "SCRATCH=${scratch}/clang_cl_warning_canary" -D "WORKFLOW=${POINTER_TABLE_DEMO_WORKFLOW}")
  pointer_table_demo_script_test(${leg_prefix}Checks.ConformanceModeRejectsItsCanary
    ${leg_dir}/permissive_canary.cmake ${clang_cl_canary_build}
    -D "CANARY=${leg_dir}/canaries/permissive.cpp"
    -D "SCRATCH=${scratch}/clang_cl_permissive_canary")
  set_tests_properties(${leg_prefix}Checks.WarningsAreErrorsWhereConfigured
    ${leg_prefix}Checks.ConformanceModeRejectsItsCanary PROPERTIES TIMEOUT 120)
  pointer_table_demo_script_test(${leg_prefix}Program.AsksForTheStaticCRuntime
    ${leg_dir}/static_runtime.cmake
    -D "READOBJ=${LLVM_READOBJ_PROGRAM}" -D "OBJECT=${clang_cl_object}"
    -D "BUILD_CACHE=${clang_cl_cache}")
endif()
