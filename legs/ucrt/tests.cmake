# The UCRT build's tests (program.cmake makes the build): the end-to-end
# tests, the guard probe and its check's canaries, and the load-time
# library check, each run against the program built for the UCRT. Its
# printf is still MinGW-w64's, which libstdc++ asks for, so that it reports
# lost output as the msvcrt.dll build does.
if(TARGET pointer_table_demo_ucrt)
  pointer_table_demo_program_tests(program_tests_ucrt PROGRAM pointer_table_demo_ucrt
    PREFIX "${leg_prefix}" CLOSED_OUTPUT_REASON "${closed_output_reason}"
    BROKEN_PIPE_REASON "${broken_pipe_reason}"
    GTEST_MAIN ${pointer_table_demo_gtest_main}
    BUILD_FACTS ${build_facts} TEST_PROPERTIES ${test_properties})

  pointer_table_demo_ucrt_program(pointer_table_demo_guard_probe_ucrt
    ${CMAKE_CURRENT_SOURCE_DIR}/guard_probe.cpp)
  target_include_directories(pointer_table_demo_guard_probe_ucrt PRIVATE ${PROJECT_SOURCE_DIR})
  pointer_table_demo_guard_probe(pointer_table_demo_guard_probe_ucrt "${leg_prefix}")
  if(COMMAND pointer_table_demo_guard_refusals)
    foreach(way IN ITEMS abort exit)
      set(target pointer_table_demo_guard_${way}_ucrt)
      pointer_table_demo_ucrt_program(${target}
        ${CMAKE_CURRENT_SOURCE_DIR}/canaries/guard_${way}.cpp)
      target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    endforeach()
    pointer_table_demo_guard_refusals("${leg_prefix}" pointer_table_demo_guard_probe_ucrt
      pointer_table_demo_guard_abort_ucrt pointer_table_demo_guard_exit_ucrt)
  endif()

  # The UCRT alone; a MinGW-w64 build also calls KERNEL32.dll directly.
  set(ucrt_libraries "kernel32\\.dll|ucrtbase\\.dll|api-ms-win-crt-[a-z0-9-]+\\.dll")
  pointer_table_demo_library_test(${leg_prefix}Program.NeedsOnlyTheUniversalCRuntime
    pointer_table_demo_ucrt "${ucrt_libraries}" "${library_skip_reason}")
  pointer_table_demo_library_refusals(${leg_prefix} "${ucrt_libraries}"
    pe_needs_libstdcxx.txt "msvcrt.dll libstdc++-6.dll")
endif()
