# The hosted runners' skips (tests/expected_skips.txt, test:windows and
# test:macos), checked here, where those runners cannot be: each test that a
# workflow run here, strict, skipped for want of what the hosted system lacks
# too must be declared for that system. The windows workflow's skips under
# Wine (no strace, valgrind, /dev/full or SIGPIPE: Windows has none of them)
# must be declared for test:windows, by the name that the hosted build gives
# the test (each line holds for the tests of the legs, the builds that only
# the windows workflow makes, under their prefixes too: skip_policy.cmake);
# the arm64 workflow's skips under qemu-user (no strace or valgrind that
# can look inside the program: macOS has neither) for test:macos. The
# other way too: a test declared for test:windows that the windows workflow
# ran under Wine, where a Windows build has Windows' facts, must have
# skipped there, and one declared for test:macos that the arm64 workflow
# ran under qemu-user, unless for want of /dev/full. A workflow's skips are read from its test list
# (ctest --show-only=json-v1): where its strict run passed, the tests that
# the policy expects to skip are those that skipped. Every name declared
# for a hosted system must also be a test of this project's.
#   cmake -D SKIPS=tests/expected_skips.txt -D NATIVE=<test's list>
#         -D WINDOWS=<windows's list> -D EMULATED=<arm64's list> -P .ci/hosted_skips.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../tests/cmake/skip_policy.cmake)

# read_tests(<all> <skipping> <json file> [<run> <runner>]): the tests that
# the list names, and those of them that are expected to skip and are not
# meant to fail; and in <run>, those whose command runs the program through
# <runner> (wine\\.sh, qemu\\.sh: a regular expression).
function(read_tests all skipping file)
  file(READ "${file}" json)
  string(JSON count LENGTH "${json}" tests)
  if(count EQUAL 0)
    message(FATAL_ERROR "${file} lists no test")
  endif()
  math(EXPR last "${count} - 1")
  set(names "")
  set(skips "")
  set(under_runner "")
  foreach(i RANGE ${last})
    string(JSON name GET "${json}" tests ${i} name)
    list(APPEND names "${name}")
    string(JSON command ERROR_VARIABLE no_command GET "${json}" tests ${i} command)
    if(NOT no_command AND ARGV4 AND command MATCHES "/${ARGV4}[\";]")
      list(APPEND under_runner "${name}")
    endif()
    string(JSON properties ERROR_VARIABLE none GET "${json}" tests ${i} properties)
    set(kinds "")
    if(NOT none)
      string(JSON n LENGTH "${properties}")
      math(EXPR p_last "${n} - 1")
      foreach(p RANGE ${p_last})
        string(JSON kind GET "${properties}" ${p} name)
        list(APPEND kinds "${kind}")
      endforeach()
    endif()
    if("PASS_REGULAR_EXPRESSION" IN_LIST kinds AND NOT "WILL_FAIL" IN_LIST kinds)
      list(APPEND skips "${name}")
    endif()
  endforeach()
  set(${all} "${names}" PARENT_SCOPE)
  set(${skipping} "${skips}" PARENT_SCOPE)
  if(ARGV3)
    set(${ARGV3} "${under_runner}" PARENT_SCOPE)
  endif()
endfunction()

read_tests(native_tests unused "${NATIVE}")
read_tests(windows_tests windows_skips "${WINDOWS}" windows_run_tests "wine\\.sh")
read_tests(emulated_tests emulated_skips "${EMULATED}" emulated_run_tests "qemu\\.sh")
set(all_tests ${native_tests} ${windows_tests})

set(failures "")
foreach(system IN ITEMS windows macos)
  pointer_table_demo_listed_skips(patterns reasons "${SKIPS}" test ${system})
  if(system STREQUAL "windows")
    set(seen ${windows_skips})
    set(where "the windows workflow under Wine")
  else()
    set(seen ${emulated_skips})
    set(where "the arm64 workflow under qemu-user")
  endif()
  if(NOT seen)
    string(APPEND failures "\n${where} skipped no test: is its list the one of a strict run?")
  endif()
  foreach(test IN LISTS seen)
    set(declared OFF)
    foreach(pattern IN LISTS patterns)
      if(test MATCHES "${pattern}")
        set(declared ON)
      endif()
    endforeach()
    if(NOT declared)
      string(APPEND failures "\n${test} skips in ${where}, but is not declared for test:${system}")
    endif()
  endforeach()
  # And the other way: a test declared for Windows that the windows
  # workflow ran under Wine, where it has Windows' facts (a Windows build
  # sees no /dev/full, SIGPIPE, strace or valgrind), must have skipped there
  # too, or it would not skip on Windows either; a test declared for macOS
  # that the arm64 workflow ran under qemu-user, where strace and valgrind
  # cannot look inside it as on macOS they are not there, the same, but
  # for want of /dev/full, which Linux under qemu-user has and macOS has
  # not. A test run by the build host alone (mandoc's) has the host's
  # facts, and is not held to it.
  if(system STREQUAL "windows")
    set(ran ${windows_run_tests})
    set(facts "Windows' facts")
    set(unshared "")
  else()
    set(ran ${emulated_run_tests})
    set(facts "no Linux tool that can look inside it, as macOS has none")
    set(unshared "/dev/full")
  endif()
  foreach(test IN LISTS ran)
    if(test IN_LIST seen)
      continue()
    endif()
    foreach(pattern reason IN ZIP_LISTS patterns reasons)
      string(FIND "${reason}" "${unshared}" at)
      if(test MATCHES "${pattern}" AND (unshared STREQUAL "" OR at EQUAL -1))
        string(APPEND failures "\n${test} is declared for test:${system} (${reason}), but ran "
          "in ${where}, with ${facts}: it would not skip on ${system}")
      endif()
    endforeach()
  endforeach()
  pointer_table_demo_stale_skips(stale "${patterns}" "${reasons}" ${all_tests})
  foreach(skip IN LISTS stale)
    string(APPEND failures "\ntest:${system} declares ${skip}, which names no test")
  endforeach()
  list(LENGTH seen n)
  list(LENGTH patterns m)
  message(STATUS "test:${system}: ${m} declared skips cover the ${n} tests that ${where} skipped")
endforeach()
if(failures)
  message(FATAL_ERROR "the hosted runners' declared skips:${failures}")
endif()
