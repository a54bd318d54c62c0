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
