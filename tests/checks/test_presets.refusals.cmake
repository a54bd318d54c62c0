# What test_presets.cmake must refuse (tests/cmake/refusals.cmake): small
# presets files, written here, each with one test preset that lets a run
# in which no test ran pass, by noTestsAction left out or set to ignore it;
# one with a preset that fails for another reason (a file of resources
# that is not there). The presets in which each refuses an empty run, and
# the project's own, pass.
# presets(<name> <test preset>...): ${work}/<name>/CMakePresets.json, one
# configure preset and the test presets given, each a JSON object's members.
function(presets name)
  set(tests "")
  foreach(preset IN LISTS ARGN)
    list(APPEND tests "{\"configurePreset\": \"c\", ${preset}}")
  endforeach()
  list(JOIN tests ",\n    " tests)
  file(WRITE ${work}/${name}/CMakePresets.json "{\n  \"version\": 6,
  \"configurePresets\": [{\"name\": \"c\", \"binaryDir\": \"\${sourceDir}/build\"}],
  \"testPresets\": [\n    ${tests}\n  ]\n}\n")
endfunction()
set(strict "\"name\": \"strict\", \"execution\": {\"noTestsAction\": \"error\"}")
set(judge SCRIPT -D CTEST=${CMAKE_CTEST_COMMAND})

presets(strict "${strict}")
passes("a preset whose runs fail where no test runs"
  ${judge} -D PRESETS=${work}/strict/CMakePresets.json -D SCRATCH=${work}/strict/scratch)
passes("the project's own presets"
  ${judge} -D PRESETS=${SOURCE_DIR}/CMakePresets.json -D SCRATCH=${work}/own)
presets(default "${strict}" "\"name\": \"lax\"")
refuses("a preset with noTestsAction left out"
  SAYING "lax passes a run in which no test ran"
  ${judge} -D PRESETS=${work}/default/CMakePresets.json -D SCRATCH=${work}/default/scratch)
presets(ignore "${strict}" "\"name\": \"lax\", \"execution\": {\"noTestsAction\": \"ignore\"}")
refuses("a preset that ignores a run in which no test ran"
  SAYING "lax passes a run in which no test ran"
  ${judge} -D PRESETS=${work}/ignore/CMakePresets.json -D SCRATCH=${work}/ignore/scratch)
presets(broken "${strict}" "\"name\": \"broken\", \"execution\": {\"noTestsAction\": \"error\",
    \"resourceSpecFile\": \"${work}/no-such-file.json\"}")
refuses("a preset that fails for another reason"
  SAYING "broken fails even with --no-tests=ignore"
  ${judge} -D PRESETS=${work}/broken/CMakePresets.json -D SCRATCH=${work}/broken/scratch)
