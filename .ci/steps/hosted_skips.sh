# The hosted runners cannot run here, but the skips declared for them can be
# checked against what the strict runs above skipped on like systems: from
# the test lists of the test, windows and arm64 workflows
# (.ci/hosted_skips.cmake), once that check has refused what it must
# (.ci/hosted_skips.refusals.cmake).
hosted_skips() {
	local b
	cmake -D CASES="$PWD/.ci/hosted_skips.refusals.cmake" -D SCRATCH="$scratch/hosted_skips_refusals" \
		-P tests/cmake/refusals.cmake
	for b in test windows arm64; do
		ctest --test-dir "build/$b" --show-only=json-v1 >"build/$b-tests.json"
	done
	cmake -D SKIPS=tests/expected_skips.txt -D NATIVE=build/test-tests.json \
		-D WINDOWS=build/windows-tests.json -D EMULATED=build/arm64-tests.json -P .ci/hosted_skips.cmake
}
