# What the workflow step (workflow.sh) must refuse (tests/cmake/refusals.cmake).
#
# configured_once, over a stand-in Ninja log: a build that made only other
# outputs passes; one that made build.ninja again, one whose log was
# compacted meanwhile to fewer lines than it had, and a tree with no log
# or a log that is not a file are refused.
set(log_head "# ninja log v5\n0\t15\t100\tbuild.ninja\t4e6230caf4467727\n")
set(made_main "printf '20\\t30\\t200\\tmain.o\\t1\\n' >>t/.ninja_log")
set(made_again "printf '20\\t30\\t300\\tbuild.ninja\\t4e6230caf4467727\\n' >>t/.ninja_log")
set(compacted "printf '# ninja log v5\\n40\\t50\\t300\\tbuild.ninja\\t4e6230caf4467727\\n' >t/.ninja_log")
# once(CASE COMMAND [WORDS]): configured_once over a tree t whose log is
# log_head, in a folder of its own, during COMMAND; refused saying WORDS
# where they are given.
function(once case command)
  set(tree "${work}/once-${case}")
  file(MAKE_DIRECTORY "${tree}/t")
  file(WRITE "${tree}/t/.ninja_log" "${log_head}")
  set(text "source '${check}'\ncd '${tree}'\nbuild() { ${command}; }\nconfigured_once t build")
  if(ARGC EQUAL 2)
    passes("a build that made ${case}" BASH "${text}")
  else()
    refuses("a build that ${case}" SAYING "${ARGV2}" BASH "${text}")
  endif()
endfunction()
once("main.o alone" "${made_main}")
once("made build.ninja again" "${made_main}; ${made_again}" "FAILED: Ninja ran CMake again in t")
once("made build.ninja again and compacted the log" "${compacted}"
  "FAILED: Ninja ran CMake again in t")
once("left no log" "rm t/.ninja_log" "FAILED: no Ninja log in t")
once("left a log that is not a file" "rm t/.ninja_log; mkdir t/.ninja_log" "FAILED: no Ninja log in t")

# workflow, over a project of one output and one test, whose workflow
# preset w builds the configure preset c (another name, as the tree is the
# configure preset's) and runs the test preset t, which writes its results
# as this project's test presets do: the project as it is passes; one that
# warns the developers at configure, is not strict, whose test preset runs
# no test, or records no results, is refused.
function(project case)
  string(MAKE_C_IDENTIFIER "${case}" slot)
  set(dir "${work}/workflow_${slot}")
  file(MAKE_DIRECTORY "${dir}")
  set(output [=["output": {"outputJUnitFile": "junit-${presetName}.xml"}]=])
  if(case MATCHES "^records no test results")
    set(output [=["output": {"outputOnFailure": true}]=])
  endif()
  set(filter "")
  if(case STREQUAL "runs no test")
    set(filter [=[, "filter": {"include": {"name": "^none$"}}]=])
  endif()
  file(WRITE "${dir}/CMakePresets.json" "{\"version\": 6,
 \"configurePresets\": [{\"name\": \"c\", \"generator\": \"Ninja\", \"binaryDir\": \"\${sourceDir}/build/c\"}],
 \"buildPresets\": [{\"name\": \"c\", \"configurePreset\": \"c\"}],
 \"testPresets\": [{\"name\": \"t\", \"configurePreset\": \"c\", ${output}${filter}}],
 \"workflowPresets\": [{\"name\": \"w\", \"steps\": [{\"type\": \"configure\", \"name\": \"c\"},
   {\"type\": \"build\", \"name\": \"c\"}, {\"type\": \"test\", \"name\": \"t\"}]}]}
")
  set(lists "cmake_minimum_required(VERSION 3.25)\nproject(fixture NONE)\n"
    "add_custom_command(OUTPUT made COMMAND \${CMAKE_COMMAND} -E touch made)\n"
    "add_custom_target(made_it ALL DEPENDS made)\n"
    "enable_testing()\nadd_test(NAME made_it COMMAND \${CMAKE_COMMAND} -E true)\n")
  if(NOT case STREQUAL "is not strict")
    list(APPEND lists "set(POINTER_TABLE_DEMO_STRICT ON CACHE INTERNAL \"\")\n")
  endif()
  if(case STREQUAL "warns the developers")
    list(APPEND lists "message(AUTHOR_WARNING \"a warning for the developers\")\n")
  endif()
  string(CONCAT lists ${lists})
  file(WRITE "${dir}/CMakeLists.txt" "${lists}")
  if(case MATCHES "earlier")
    file(WRITE "${dir}/build/c/junit-t.xml"
      "<testsuite tests=\"1\">\n\t<testcase name=\"made_it\" classname=\"made_it\" time=\"0\" status=\"run\">\n</testsuite>\n")
  endif()
  set(text "source '${check}'\nsource '${SOURCE_DIR}/.ci/steps/junit.sh'\ncd '${dir}'\nworkflow w c t")
  if(ARGC EQUAL 1)
    passes("a workflow that is clean and strict, and runs its test" BASH "${text}")
  else()
    refuses("a workflow that ${case}" SAYING "${ARGV1}" BASH "${text}")
  endif()
endfunction()
project("clean")
project("warns the developers"
  "FAILED: the c preset does not configure with CMake's warnings for developers as errors")
project("is not strict" "FAILED: the w workflow's build is not strict under CI")
project("runs no test" "FAILED: the w workflow's tests (t) ran no test")
project("records no test results" "FAILED: the w workflow's tests (t) recorded no results in build/c/junit-t.xml")
project("records no test results, over an earlier run's"
  "FAILED: the w workflow's tests (t) recorded no results in build/c/junit-t.xml")

# trees_in_turn, over lines of what must run: two workflows in one tree,
# the second waiting for the first, pass; the second not waiting for it,
# or waiting for another, is refused.
set(lines "workflow test test step native - test\nworkflow run run step native - -\n")
passes("two workflows in one tree, in turn" BASH
  "source '${check}'\ntrees_in_turn <<'EOF'\n${lines}workflow reexec test step native run,test reexec\nEOF")
refuses("two workflows in one tree at once" SAYING
  "FAILED: the reexec workflow builds in build/test as the test workflow does, but does not wait for it" BASH
  "source '${check}'\ntrees_in_turn <<'EOF'\n${lines}workflow reexec test step native run reexec\nEOF")
refuses("a workflow that waits for one whose name begins as the other's" SAYING
  "FAILED: the reexec workflow builds in build/test as the test workflow does" BASH
  "source '${check}'\ntrees_in_turn <<'EOF'\n${lines}workflow reexec test step native tests reexec\nEOF")
