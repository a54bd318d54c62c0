# What must_have_passed (must_have_passed.sh) must refuse
# (tests/cmake/refusals.cmake): the steps that passed are those that a run
# of the sources as they are would pass, read from what defines them
# (.ci/what_must_run.cmake, the ways), but for the one that each case
# takes away; with none taken away, it passes.
set(passed [==[
source .ci/queue.sh
source .ci/steps/ways.sh
source .ci/steps/must_have_passed.sh
reference="the reference's packages"
step_passed[$reference]=1
while read -r kind name third run_by _; do
	case $kind in
	workflow) [[ $run_by != step ]] || step_passed[$(workflow_named "$name")]=1 ;;
	architecture) [[ $third != architecture ]] || step_passed[$(architecture_named "$name")]=1 ;;
	esac
done < <(cmake -P .ci/what_must_run.cmake)
for entry in "${ways[@]}"; do
	IFS='|' read -r _ what _ <<<"$entry"
	step_passed[$what]=1
done
]==])
passes("a run in which every step passed" BASH "${passed}must_have_passed")
# without(CASE STEP WORDS): refused, saying WORDS, with STEP not passed.
function(without case step words)
  refuses("a run without ${case}" SAYING "${words}" BASH
    "${passed}drop=\"${step}\"\nunset 'step_passed[$drop]'\nmust_have_passed")
endfunction()
without("the test workflow" "$(workflow_named test)"
  "FAILED: did not pass: cmake --workflow --preset test")
without("the arm64 workflow, which its line of the architectures needs" "$(workflow_named arm64)"
  "FAILED: did not pass: cmake --workflow --preset arm64, for arm64")
without("the reference's packages" "$reference"
  "FAILED: did not pass: cmake --workflow --preset arm64-package")
without("an architecture's line" "$(architecture_named s390x)"
  "FAILED: did not pass: Debian's s390x: cmake -D ARCHITECTURES=s390x -P cmake/architectures.cmake")
without("a way of building the packages" "the .deb with a packager's absolute CMAKE_INSTALL_DOCDIR"
  "FAILED: did not pass: the .deb with a packager's absolute CMAKE_INSTALL_DOCDIR (absolute_docdir_package)")
refuses("a run in which only the first step passed" SAYING "FAILED: did not pass: cmake --workflow --preset run"
  BASH "${passed}step_passed=([\"install what the native workflows need\"]=1)\nmust_have_passed")
