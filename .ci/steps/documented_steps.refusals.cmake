# What the table of what the run proves, and the documents' workflow
# commands, must refuse (documented_steps.sh; tests/cmake/refusals.cmake):
# each over a document written here, with the entries that a run queued.
set(table "# Tests\n\n## What `.ci/run` proves\n\nProse.\n\n| Step | Function | After the rest |\n|---|---|---|\n"
  "| the first step | `first` | no |\n| cmake --workflow --preset a | `workflow` | yes |\n"
  "| cmake --workflow --preset p | `reference_packages` | yes |\n\n## After\n\n| x | `y` | no |\n")
string(CONCAT table ${table})
file(WRITE "${work}/tests.md" "${table}")
string(REPLACE "## What `.ci/run` proves" "## What the run shows" elsewhere "${table}")
file(WRITE "${work}/elsewhere.md" "${elsewhere}")
set(entries "'cmake --workflow --preset p|reference_packages|yes' 'cmake --workflow --preset a|workflow|yes' 'the first step|first|no'")
set(head "source '${check}'\ncd '${work}'\n")
passes("the entries of the table, in another order" BASH
  "${head}steps_as_documented tests.md ${entries}")
refuses("a step queued that the table lacks" SAYING
  "the run queues, but tests.md does not list as what it proves: the second step|second|no" BASH
  "${head}steps_as_documented tests.md ${entries} 'the second step|second|no'")
refuses("a row of the table that the run does not queue" SAYING
  "tests.md lists as what the run proves, but the run does not queue: the first step|first|no" BASH
  "${head}steps_as_documented tests.md 'cmake --workflow --preset p|reference_packages|yes' 'cmake --workflow --preset a|workflow|yes'")
refuses("a step whose function is not the table's" SAYING
  "the run queues, but tests.md does not list as what it proves: the first step|other|no" BASH
  "${head}steps_as_documented tests.md 'cmake --workflow --preset p|reference_packages|yes' 'cmake --workflow --preset a|workflow|yes' 'the first step|other|no'")
refuses("a step whose row is under the next heading" SAYING
  "the run queues, but tests.md does not list as what it proves: x|y|no" BASH
  "${head}steps_as_documented tests.md ${entries} 'x|y|no'")
string(REPLACE "| the first step | `first` | no |\n" "| the first step | `first` | no |\n| the first step | `first` | no |\n"
  twice "${table}")
file(WRITE "${work}/twice.md" "${twice}")
refuses("a step that the table lists twice, queued once" SAYING
  "twice.md lists as what the run proves, but the run does not queue: the first step|first|no" BASH
  "${head}steps_as_documented twice.md ${entries}")
refuses("a step that waits for the rest where the table says it does not" SAYING
  "the run queues, but tests.md does not list as what it proves: the first step|first|yes" BASH
  "${head}steps_as_documented tests.md 'cmake --workflow --preset p|reference_packages|yes' 'cmake --workflow --preset a|workflow|yes' 'the first step|first|yes'")
refuses("a table under another heading" SAYING "elsewhere.md has no table of what .ci/run proves" BASH
  "${head}steps_as_documented elsewhere.md ${entries}")

file(WRITE "${work}/guide.md" "Run `cmake --workflow --preset a`, or\n\n```sh\nCI=true cmake --workflow --preset p\n```\n\n"
  "and any other, `cmake --workflow --preset <name>`.\n")
file(WRITE "${work}/stale.md" "Then `cmake --workflow --preset gone`.\n")
passes("documents that name only workflows that the run runs" BASH
  "${head}workflows_documented_run guide.md tests.md -- ${entries}")
refuses("a document that names a workflow that the run does not run" SAYING
  "a document tells a user to run a workflow that the run does not run: stale.md: cmake --workflow --preset gone" BASH
  "${head}workflows_documented_run guide.md stale.md -- ${entries}")
refuses("a workflow that only the table names, not a step" SAYING
  "guide.md: cmake --workflow --preset p" BASH
  "${head}workflows_documented_run guide.md -- 'the first step|first|no' 'cmake --workflow --preset a|workflow|yes'")
refuses("a document that is not there" SAYING "no missing.md to read" BASH
  "${head}workflows_documented_run guide.md missing.md -- ${entries}")
