# What hosted_skips.cmake must refuse (tests/cmake/refusals.cmake): lists of
# tests as ctest --show-only=json-v1 prints them, written here, for the
# test workflow, the windows workflow under Wine and the arm64 workflow
# under qemu-user, and files of declared skips. Each is refused for its one
# fault: a test that skips under Wine or qemu-user and is not declared for
# Windows or macOS; a test declared for either that ran there, with that
# system's lack; a runner's list in which nothing skipped; a declared name
# that is no test. The declarations that match what the runs skipped pass,
# with a test that macOS skips for want of /dev/full, which qemu-user ran.
# test_list(<name> <runner> <test>[:skips]...): ${work}/<name>.json, each
# <test> run through <runner> (wine.sh, qemu.sh), one that skips expected
# to (the skip policy's PASS_REGULAR_EXPRESSION).
function(test_list name runner)
  set(tests "")
  foreach(test IN LISTS ARGN)
    set(properties "")
    if(test MATCHES "^(.*):skips$")
      set(test "${CMAKE_MATCH_1}")
      set(properties ", \"properties\": [{\"name\": \"PASS_REGULAR_EXPRESSION\", \"value\": [\"skipped\"]}]")
    endif()
    list(APPEND tests "{\"command\": [\"/bin/sh\", \"/src/cmake/${runner}\", \"t\"], \"name\": \"${test}\"${properties}}")
  endforeach()
  list(JOIN tests ",\n  " tests)
  file(WRITE ${work}/${name}.json "{\"kind\": \"ctestInfo\", \"tests\": [\n  ${tests}\n]}\n")
endfunction()
# skips(<name> <line>...): ${work}/<name>.txt, declared skips.
function(skips name)
  list(JOIN ARGN "\n" lines)
  file(WRITE ${work}/${name}.txt "${lines}\n")
endfunction()
test_list(native none Program.Traced Program.FullDevice Program.Runs)
test_list(windows wine.sh Program.Traced:skips Program.FullDevice:skips Program.Runs)
test_list(emulated qemu.sh Program.Traced:skips Program.FullDevice Program.Runs)
test_list(nothing_skipped qemu.sh Program.Traced Program.FullDevice Program.Runs)
set(declared
  "test:windows Program.Traced strace is a Linux tool"
  "test:windows Program.FullDevice Windows has no /dev/full"
  "test:macos Program.Traced strace is a Linux tool"
  "test:macos Program.FullDevice macOS has no /dev/full")
# judge(<skips> [<emulated list>]): the check's arguments.
macro(judge name)
  set(list emulated)
  if(NOT "${ARGN}" STREQUAL "")
    set(list ${ARGN})
  endif()
  set(judge SCRIPT -D SKIPS=${work}/${name}.txt -D NATIVE=${work}/native.json
    -D WINDOWS=${work}/windows.json -D EMULATED=${work}/${list}.json)
endmacro()

skips(declared ${declared})
judge(declared)
passes("the skips declared as the runs skipped" ${judge})
skips(windows_undeclared ${declared})
list(REMOVE_ITEM windows_undeclared "test:windows Program.FullDevice Windows has no /dev/full")
skips(windows_undeclared ${windows_undeclared})
judge(windows_undeclared)
refuses("a skip under Wine not declared for Windows"
  SAYING "Program.FullDevice skips in the windows workflow under Wine, but is not declared for test:windows"
  ${judge})
set(macos_undeclared ${declared})
list(REMOVE_ITEM macos_undeclared "test:macos Program.Traced strace is a Linux tool")
skips(macos_undeclared ${macos_undeclared})
judge(macos_undeclared)
refuses("a skip under qemu-user not declared for macOS"
  SAYING "Program.Traced skips in the arm64 workflow under qemu-user, but is not declared for test:macos"
  ${judge})
skips(windows_ran ${declared} "test:windows Program.Runs valgrind is a Linux tool")
judge(windows_ran)
refuses("a test declared for Windows that ran under Wine"
  SAYING "Program.Runs is declared for test:windows (valgrind is a Linux tool), but ran in the windows workflow under Wine"
  ${judge})
skips(macos_ran ${declared} "test:macos Program.Runs valgrind is a Linux tool")
judge(macos_ran)
refuses("a test declared for macOS that ran under qemu-user"
  SAYING "Program.Runs is declared for test:macos (valgrind is a Linux tool), but ran in the arm64 workflow under qemu-user"
  ${judge})
judge(declared nothing_skipped)
refuses("a list in which nothing skipped under qemu-user"
  SAYING "the arm64 workflow under qemu-user skipped no test" ${judge})
skips(stale ${declared} "test:macos Program.Gone valgrind is a Linux tool")
judge(stale)
refuses("a declared name that is no test" SAYING "Program\\.Gone$ (valgrind is a Linux tool), which names no test" ${judge})
test_list(windows_nothing_skipped wine.sh Program.Traced Program.FullDevice Program.Runs)
refuses("a list in which nothing skipped under Wine"
  SAYING "the windows workflow under Wine skipped no test"
  SCRIPT -D SKIPS=${work}/declared.txt -D NATIVE=${work}/native.json
  -D WINDOWS=${work}/windows_nothing_skipped.json -D EMULATED=${work}/emulated.json)
