# What one_architecture (one_architecture.sh) must refuse
# (tests/cmake/refusals.cmake): each run in a fresh directory of its own,
# with no build/ yet, where a stand-in for cmake/architectures.cmake leaves
# all that a passing build leaves, which must pass, or the same with one
# thing missing or wrong, which must fail, saying what. It needs bash alone.
#
# stand_in FAULT: does as cmake -D ARCHITECTURES=stand-in -P
# cmake/architectures.cmake does for a build that passed, but for FAULT.
set(stand_in [==[
stand_in() {
	local fault=$1
	mkdir -p build/stand-in
	[[ $fault == script-warns ]] && echo 'CMake Warning (dev) at CMakeLists.txt:1 (project):'
	echo "-- stand-in passed"
	[[ $fault == no-build-log ]] || echo '-- Configuring done' >build/stand-in.log
	[[ $fault != build-warns ]] || echo 'CMake Warning (dev) in CMakeLists.txt:' >>build/stand-in.log
	[[ $fault == not-strict ]] || echo 'POINTER_TABLE_DEMO_STRICT:INTERNAL=ON' >build/stand-in/CMakeCache.txt
	[[ $fault == no-junit || $fault == stale-junit ]] && return
	local target=run failures=0 failed=run
	[[ $fault != target-test-not-run ]] || target=notrun
	[[ $fault != test-failed ]] || failures=1 failed=fail
	# A record that counts a failure without listing it, and one that
	# lists a failure without counting it: each half of the record is read.
	[[ $fault != failure-counted ]] || failures=1
	[[ $fault != failure-listed ]] || failed=fail
	{
		echo '<?xml version="1.0" encoding="UTF-8"?>'
		echo '<testsuite name="Linux" tests="3"'
		echo "	failures=\"$failures\""
		echo '	skipped="0">'
		echo '	<testcase name="Target.ProgramIsBuiltForItsArchitecture" classname="Target" time="0.1" status="run">'
		echo '	</testcase>'
		[[ $fault == no-target-test ]] ||
			echo "	<testcase name=\"Target.SlotsAreAsWideAsItsAddressesInItsByteOrder\" classname=\"Target\" time=\"0.1\" status=\"$target\">"
		echo "	<testcase name=\"Table.Appends\" classname=\"Table\" time=\"0.1\" status=\"$failed\">"
		echo '	</testcase>'
		echo '</testsuite>'
	} >build/stand-in/junit.xml
}
]==])
# judged(FAULT): one_architecture over the stand-in's build with FAULT, in
# a tree of its own; with stale-junit, the tree holds the results of an
# earlier run that passed, and the build records none.
function(judged fault)
  set(tree "${work}/${fault}")
  file(MAKE_DIRECTORY "${tree}")
  set(text "source '${check}'\n${stand_in}\ncd '${tree}'\n")
  if(fault STREQUAL "stale-junit")
    string(APPEND text "stand_in none\nrm -f build/stand-in.log build/stand-in/CMakeCache.txt\n")
  endif()
  string(APPEND text "cmake() { stand_in ${fault}; }\none_architecture stand-in")
  if(fault STREQUAL "none")
    passes("a build that passed" BASH "${text}")
  else()
    refuses("a build with ${fault}" SAYING "${ARGV1}" BASH "${text}")
  endif()
endfunction()
judged(none)
judged(no-build-log "FAILED: no build/stand-in.log to read CMake's warnings")
judged(script-warns "FAILED: CMake warned the developers")
judged(build-warns "FAILED: CMake warned the developers")
judged(no-junit "FAILED: the stand-in build recorded no test results")
judged(stale-junit "FAILED: the stand-in build recorded no test results")
judged(test-failed "FAILED: tests of the stand-in build failed")
judged(failure-counted "FAILED: tests of the stand-in build failed")
judged(failure-listed "FAILED: tests of the stand-in build failed")
judged(no-target-test
  "FAILED: the stand-in build did not run Target.SlotsAreAsWideAsItsAddressesInItsByteOrder")
judged(target-test-not-run
  "FAILED: the stand-in build did not run Target.SlotsAreAsWideAsItsAddressesInItsByteOrder")
judged(not-strict "FAILED: the stand-in build is not strict under CI")
