# What the check of the hosted runners' skips (hosted_skips.cmake) must
# refuse (tests/cmake/refusals.cmake), fed by the .ci/run step that runs
# it: small test lists in CTest's --show-only=json-v1 form, a test that is
# to skip having PASS_REGULAR_EXPRESSION, as the skip policy gives it, and
# a skips file of their own. The native build has four tests; under Wine
# Strace.Writes skips and Table.Reads runs, through wine.sh; under qemu-user
# Valgrind.Runs skips. Declared so, they pass; each declaration or skip
# taken away or added alone is refused.
# list(<file> <name>...): a test list of the tests <name>, each as
# NAME[:skips][:wine].
function(list_of file)
  set(tests "")
  foreach(test IN LISTS ARGN)
    string(REPLACE ":" ";" parts "${test}")
    list(GET parts 0 name)
    set(command "[\"/usr/bin/${name}\"]")
    if("wine" IN_LIST parts)
      set(command "[\"/build/windows/wine.sh\", \"/build/windows/${name}.exe\"]")
    endif()
    set(properties "{\"name\": \"WORKING_DIRECTORY\", \"value\": \"/build\"}")
    if("skips" IN_LIST parts)
      string(APPEND properties ", {\"name\": \"PASS_REGULAR_EXPRESSION\", \"value\": [\"skipped\"]}")
    endif()
    set(properties "[${properties}]")
    list(APPEND tests "{\"name\": \"${name}\", \"command\": ${command}, \"properties\": ${properties}}")
  endforeach()
  list(JOIN tests ", " tests)
  file(WRITE "${file}" "{\"kind\": \"ctestInfo\", \"tests\": [${tests}]}\n")
endfunction()
list_of(${work}/native.json Strace.Writes Table.Reads Valgrind.Runs Docs.State)
set(declared "test:windows Strace.Writes strace is a Linux tool\ntest:macos Valgrind.Runs valgrind is not there\n")
# judged(<case> <skips> <windows tests> <emulated tests> [<words>])
function(judged case skips windows emulated)
  string(MAKE_C_IDENTIFIER "${case}" slot)
  file(WRITE "${work}/${slot}.txt" "${skips}")
  list_of(${work}/${slot}-windows.json ${windows})
  list_of(${work}/${slot}-emulated.json ${emulated})
  set(run SCRIPT -D "SKIPS=${work}/${slot}.txt" -D "NATIVE=${work}/native.json"
    -D "WINDOWS=${work}/${slot}-windows.json" -D "EMULATED=${work}/${slot}-emulated.json")
  if(ARGC EQUAL 4)
    passes("${case}" ${run})
  else()
    refuses("${case}" SAYING "${ARGV4}" ${run})
  endif()
endfunction()
set(windows "Strace.Writes:skips:wine;Table.Reads:wine;Docs.State")
set(emulated "Strace.Writes;Table.Reads;Valgrind.Runs:skips")
judged("skips declared as the runs here skipped" "${declared}" "${windows}" "${emulated}")
judged("a skip under Wine not declared for Windows"
  "test:macos Valgrind.Runs valgrind is not there\n" "${windows}" "${emulated}"
  "Strace.Writes skips in the windows workflow under Wine, but is not declared for test:windows")
judged("a test declared for Windows that ran under Wine" "${declared}test:windows Table.Reads no reason\n"
  "${windows}" "${emulated}"
  "Table.Reads is declared for test:windows (no reason), but ran in the windows workflow under Wine")
judged("a skip under qemu-user not declared for macOS"
  "test:windows Strace.Writes strace is a Linux tool\n" "${windows}" "${emulated}"
  "Valgrind.Runs skips in the arm64 workflow under qemu-user, but is not declared for test:macos")
judged("a list under Wine that skipped nothing" "${declared}" "Strace.Writes:wine;Table.Reads:wine"
  "${emulated}" "the windows workflow under Wine skipped no test")
judged("a list under qemu-user that skipped nothing" "${declared}" "${windows}"
  "Strace.Writes;Table.Reads;Valgrind.Runs" "the arm64 workflow under qemu-user skipped no test")
judged("a declared skip that names no test" "${declared}test:macos Gone.Test it went\n"
  "${windows}" "${emulated}" "Gone\\.Test$ (it went), which names no test")
