# shellcheck shell=bash
# The other architectures of the table in cmake/debian_architectures.cmake,
# each a step of its own, each judged by its
# own results: CTest's record of that build's tests (build/<architecture>/
# junit.xml, which the architecture test preset writes), in which every test
# ran or skipped and none failed, and the target tests and the hazards'
# tests ran (the hazard programs without a sanitizer, which run under the
# architecture's runner as its other programs do); and its build
# must be strict, with no warning of CMake's for developers. What
# cmake/architectures.cmake says of itself is not the verdict. A log that
# is not there to be read fails the step, as a warning in it does: grep
# that cannot read a file is not grep that found nothing.
one_architecture() {
	local a=$1 junit=build/$1/junit.xml log=build/$1-script.log tests test status=0 f
	rm -f "$junit"
	mkdir -p build
	cmake -D ARCHITECTURES="$a" -P cmake/architectures.cmake 2>&1 | tee "$log"
	# cmake -P takes no -Werror=dev: CMake's warnings for developers are
	# read from what the script printed, and what the build printed in
	# build/<architecture>.log.
	for f in "$log" "build/$a.log"; do
		[[ -s $f ]] || { echo "FAILED: no $f to read CMake's warnings for developers from" >&2; exit 1; }
	done
	grep '^CMake Warning (dev)' "$log" "build/$a.log" || status=$?
	((status != 0)) || { echo "FAILED: CMake warned the developers (see build/$a.log)" >&2; exit 1; }
	((status == 1)) || { echo "FAILED: grep could not read $log or build/$a.log (status $status)" >&2; exit 1; }
	[[ -s $junit ]] || { echo "FAILED: the $a build recorded no test results in $junit" >&2; exit 1; }
	tests=$(grep -c '<testcase ' "$junit" || true)
	((tests > 0)) || { echo "FAILED: no test of the $a build ran" >&2; exit 1; }
	! grep -q '<testcase .* status="fail"' "$junit" && grep -q '^[[:space:]]*failures="0"' "$junit" ||
		{ grep '<testcase .* status="fail"' "$junit" >&2 || true; echo "FAILED: tests of the $a build failed" >&2; exit 1; }
	for test in Target.ProgramIsBuiltForItsArchitecture Target.SlotsAreAsWideAsItsAddressesInItsByteOrder \
		Hazards.Hazard.EveryCaseHasItsProgram Hazards.Read/Hazard.EndsAsItsToolReports/TheTableSeenLive; do
		grep -q "<testcase name=\"$test\" .* status=\"run\"" "$junit" ||
			{ echo "FAILED: the $a build did not run $test" >&2; exit 1; }
	done
	grep -qx 'POINTER_TABLE_DEMO_STRICT:INTERNAL=ON' "build/$a/CMakeCache.txt" ||
		{ echo "FAILED: the $a build is not strict under CI" >&2; exit 1; }
	echo "$a: $tests tests, none failed"
}

# one_architecture must be able to fail: in a fresh directory of its own,
# with no build/ yet, a stand-in for cmake/architectures.cmake that leaves
# all that a passing build leaves must pass, and the same stand-in with one
# thing missing or wrong must fail, saying what. It needs bash alone.
# architecture_stand_in FAULT: does as cmake -D ARCHITECTURES=stand-in -P
# cmake/architectures.cmake does for a build that passed, but for FAULT.
architecture_stand_in() {
	local fault=$1
	mkdir -p build/stand-in
	[[ $fault == script-warns ]] && echo 'CMake Warning (dev) at CMakeLists.txt:1 (project):'
	echo "-- stand-in passed"
	[[ $fault == no-build-log ]] || echo '-- Configuring done' >build/stand-in.log
	[[ $fault != build-warns ]] || echo 'CMake Warning (dev) in CMakeLists.txt:' >>build/stand-in.log
	[[ $fault == not-strict ]] || echo 'POINTER_TABLE_DEMO_STRICT:INTERNAL=ON' >build/stand-in/CMakeCache.txt
	[[ $fault == no-junit ]] && return
	{
		echo '<?xml version="1.0" encoding="UTF-8"?>'
		echo '<testsuite name="Linux" tests="3"'
		echo '	failures="0"'
		echo '	skipped="0">'
		echo '	<testcase name="Target.ProgramIsBuiltForItsArchitecture" classname="Target" time="0.1" status="run">'
		echo '	</testcase>'
		[[ $fault == no-target-test ]] ||
			echo '	<testcase name="Target.SlotsAreAsWideAsItsAddressesInItsByteOrder" classname="Target" time="0.1" status="run">'
		echo '	<testcase name="Hazards.Hazard.EveryCaseHasItsProgram" classname="Hazards" time="0.1" status="run">'
		[[ $fault == no-hazard-test ]] ||
			echo '	<testcase name="Hazards.Read/Hazard.EndsAsItsToolReports/TheTableSeenLive" classname="Hazards" time="0.1" status="run">'
		echo '	<testcase name="Table.Appends" classname="Table" time="0.1" status="run">'
		echo '	</testcase>'
		echo '</testsuite>'
	} >build/stand-in/junit.xml
}
one_architecture_refuses() {
	local fault said status
	# (Not a local: the EXIT trap runs after the function has returned.)
	dir=$(mktemp -d)
	trap 'rm -rf "$dir"' EXIT
	for fault in none no-build-log script-warns build-warns no-junit no-target-test no-hazard-test not-strict; do
		rm -rf "$dir/tree" && mkdir "$dir/tree"
		status=0
		# In a shell of its own, as a step runs, where -e holds (it would
		# not on the left of ||).
		(
			cd "$dir/tree" || exit 1
			cmake() { architecture_stand_in "$fault"; }
			one_architecture stand-in
		) >"$dir/log" 2>&1 &
		wait $! || status=$?
		said=$(grep '^FAILED: ' "$dir/log" || true)
		if [[ $fault == none ]]; then
			((status == 0)) || { cat "$dir/log"; echo "FAILED: one_architecture failed a build that passed" >&2; exit 1; }
			echo "one_architecture passed the stand-in's build that passed"
		elif ((status == 0)) || [[ -z $said ]]; then
			cat "$dir/log"
			echo "FAILED: one_architecture passed a build with $fault (status $status)" >&2
			exit 1
		else
			echo "one_architecture refused $fault: ${said#FAILED: }"
		fi
	done
}
