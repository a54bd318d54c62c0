# pointer_table_demo_build_config(<target>
#     PROGRAM <program target>   the build of the program under test
#     BASELINE <target>          the C baseline
#     EXPECTED_OUTPUT <file>     the program's exact output
#     [EMULATOR <command>...]    what a test puts before a program it starts
#     [EMULATOR_REPORTS_SIGNAL <bool>]
#     [DRIVE <letter:>]          under which the test sees the build host's /
#     [WORKFLOW <name>]          this project's workflow that configured
#                                the build; empty for any other build
#     [CXX_STANDARD <n>]         the C++ standard asked for (empty: 17)
#     [INSTRUMENTED <reason>]    why tools that watch the program from
#                                outside cannot judge this build
#     [VALGRIND <path>] [STRACE <path>] [STDBUF <path>]
#     [VALGRIND_MISSING <reason>] [STRACE_MISSING <reason>]
#     [STDBUF_MISSING <reason>]  why a tool that was not found cannot
#                                run, naming what to install
#     [CLOSED_OUTPUT_REASON <text>]   what the program says when it starts
#                                     without a standard output
#     [BROKEN_PIPE_REASON <text>])    and when no one reads its pipe
#
# Gives <target> the header build_config.hpp, made from build_config.hpp.in
# beside this file (which reads the arguments as @arg_<NAME>@): what the tests need to know of the build, as C++
# constants. One header for each configuration, as multi-configuration
# generators need; a tool's path is empty where it was not found.
function(pointer_table_demo_build_config target)
  cmake_parse_arguments(PARSE_ARGV 1 arg ""
    "PROGRAM;BASELINE;EXPECTED_OUTPUT;EMULATOR_REPORTS_SIGNAL;DRIVE;WORKFLOW;CXX_STANDARD;INSTRUMENTED;VALGRIND;STRACE;STDBUF;VALGRIND_MISSING;STRACE_MISSING;STDBUF_MISSING;CLOSED_OUTPUT_REASON;BROKEN_PIPE_REASON"
    "EMULATOR")
  if("${arg_CLOSED_OUTPUT_REASON}" STREQUAL "")
    set(arg_CLOSED_OUTPUT_REASON "Bad file descriptor")
  endif()
  if("${arg_BROKEN_PIPE_REASON}" STREQUAL "")
    set(arg_BROKEN_PIPE_REASON "Broken pipe")
  endif()
  set(reports_signal false)
  if(arg_EMULATOR_REPORTS_SIGNAL)
    set(reports_signal true)
  endif()
  set(cxx_standard 17)
  if(arg_CXX_STANDARD)
    set(cxx_standard ${arg_CXX_STANDARD})
  endif()
  list(LENGTH arg_EMULATOR emulator_length)
  list(TRANSFORM arg_EMULATOR REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE quoted)
  list(JOIN quoted ", " emulator_initialiser)

  set(template "${CMAKE_CURRENT_BINARY_DIR}/generated/${target}/build_config.hpp.in")
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_config.hpp.in
    ${template} @ONLY)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/generated/${target}/$<CONFIG>")
  file(GENERATE OUTPUT "${dir}/build_config.hpp" INPUT ${template})
  target_include_directories(${target} PRIVATE "${dir}")
endfunction()
