# What the hosted workflow's shape check (hosted_shape.cjs) must refuse
# (tests/cmake/refusals.cmake), fed by the step that lints the hosted
# workflows, with NODE_PATH its node_modules: a workflow of two jobs and a
# document whose table gives them pass; each change of one of them alone,
# which the other does not follow, is refused, naming the job.
set(workflow [=[
jobs:
  windows:
    runs-on: windows-2022
    strategy:
      matrix:
        compiler: [cl, clang-cl]
    steps:
      - uses: actions/checkout@08c6903cd8c0fde910a37f88322edcfb5dd907a8 # v5.0.0
      - run: cmake --workflow --preset run
      - run: |
          echo the tests
          cmake --workflow --preset test
  debian:
    runs-on: ubuntu-24.04
    container:
      image: debian:12
    steps:
      - run: CI=true bash .ci/run
]=])
set(doc [=[
# Platforms

### Hosted CI

The jobs:

| Job | Runner | Matrix | Runs |
|---|---|---|---|
| `windows` | `windows-2022` | `compiler: cl, clang-cl` | `cmake --workflow --preset run`, `cmake --workflow --preset test` |
| `debian` | `ubuntu-24.04`, in `debian:12` | none | `bash .ci/run` |

### After

| `macos` | `macos-15` | none | `cmake --workflow --preset run` |
]=])
# shape(CASE WORKFLOW DOC [WORDS]): the check over WORKFLOW and DOC,
# refused saying WORDS where they are given.
function(shape case workflow doc)
  string(MAKE_C_IDENTIFIER "${case}" slot)
  file(WRITE "${work}/${slot}.yml" "${workflow}")
  file(WRITE "${work}/${slot}.md" "${doc}")
  set(text "NODE_PATH='${NODE_PATH}' node '${check}' '${work}/${slot}.yml' '${work}/${slot}.md'")
  expects("${case}" "${ARGV3}" BASH "${text}")
endfunction()
shape("a workflow as its table gives it" "${workflow}" "${doc}")
string(REPLACE "[cl, clang-cl]" "[cl]" one "${workflow}")
shape("a matrix cut to one compiler" "${one}" "${doc}"
  "FAILED: the windows job's matrix is `compiler: cl` in")
string(REPLACE "      - run: cmake --workflow --preset run\n" "" fewer "${workflow}")
shape("a step that runs a preset taken away" "${fewer}" "${doc}"
  "FAILED: the windows job's runs is `cmake --workflow --preset test` in")
string(REPLACE "preset test" "preset run" other "${workflow}")
shape("a step that runs another preset" "${other}" "${doc}"
  "FAILED: the windows job's runs is `cmake --workflow --preset run`, `cmake --workflow --preset run` in")
string(REPLACE "image: debian:12" "image: debian:13" image "${workflow}")
shape("a container of another image" "${image}" "${doc}"
  "FAILED: the debian job's runner is `ubuntu-24.04`, `debian:13` in")
string(REPLACE "  debian:\n" "  macos:\n    runs-on: macos-15\n    steps:\n      - run: cmake --workflow --preset run\n  debian:\n"
  more "${workflow}")
shape("a job that the table lacks" "${more}" "${doc}" "FAILED: the macos job of")
string(REGEX REPLACE "  debian:.*" "" less "${workflow}")
shape("a job that the table gives, taken away" "${less}" "${doc}" "gives a debian job that")
string(REPLACE "| `debian` |" "| `windows` |" twice "${doc}")
shape("a table that gives a job twice" "${workflow}" "${twice}" "the Hosted CI table gives the windows job twice")
string(REPLACE "### Hosted CI" "### Hosted runs" none "${doc}")
shape("a document without the table" "${workflow}" "${none}" "has 0 tables under \"### Hosted CI\"")
