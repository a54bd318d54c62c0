# shellcheck shell=bash
# Steps for .ci/run (functions only; sourced): a cross build of a toolchain
# file of the user's own, tests/toolchains/aarch64-qemu.cmake, which names
# its emulator only as CMake does (CMAKE_CROSSCOMPILING_EMULATOR), and of
# the same file without one (aarch64.cmake), each configured, built and
# tested as its user would, without a preset. Each is judged by CTest's
# record of its run (--output-junit).

# user_toolchain_suite TOOLCHAIN DIR: configures, builds and tests in DIR
# with tests/toolchains/TOOLCHAIN; CTest's record is DIR/junit.xml, its
# list of tests DIR/tests.json. No test may fail.
user_toolchain_suite() {
	local toolchain=$1 dir=$2
	mkdir -p "$(dirname "$dir")" # the log lies beside the tree, in a clone with no build/ yet
	cmake -S . -B "$dir" -G Ninja -D CMAKE_BUILD_TYPE=Release \
		-D CMAKE_TOOLCHAIN_FILE="$PWD/tests/toolchains/$toolchain" >"$dir.log" 2>&1 &&
		cmake --build "$dir" >>"$dir.log" 2>&1 &&
		ctest --test-dir "$dir" -j2 --output-junit "$PWD/$dir/junit.xml" --no-tests=error \
			--output-on-failure >>"$dir.log" 2>&1 ||
		{ cat "$dir.log"; echo "FAILED: the build of tests/toolchains/$toolchain" >&2; exit 1; }
	ctest --test-dir "$dir" --show-only=json-v1 >"$dir/tests.json"
}

# With the emulator every test passes or skips, saying why, and the
# programs for the target ran: the target test, which reads what the code
# runs with, and the guard's death tests, whose emulator adds a line of its
# own, ran and passed.
user_toolchain_with_emulator() {
	local tree=build/user-toolchain-qemu test
	rm -rf "$tree"
	user_toolchain_suite aarch64-qemu.cmake "$tree"
	for test in Target.SlotsAreAsWideAsItsAddressesInItsByteOrder \
		PointerTableGuardDeathTest.AppendToAFullTableStopsTheProgram OneProcess.table_tests \
		OneProcess.program_tests Docs.StateWhatTheProgramDoes; do
		junit_entry "$tree/junit.xml" "$test" >"$tree/entry.xml"
		grep -q 'status="run"' "$tree/entry.xml" ||
			{ cat "$tree/entry.xml"; echo "FAILED: under the user's emulator, $test did not run" >&2; exit 1; }
	done
	for test in $(junit_names "$tree/junit.xml" notrun); do
		junit_entry "$tree/junit.xml" "$test" >"$tree/entry.xml"
		grep -q 'Skipped' "$tree/entry.xml" ||
			{ cat "$tree/entry.xml"; echo "FAILED: $test skipped without saying why" >&2; exit 1; }
	done
	echo "tests/toolchains/aarch64-qemu.cmake: $(junit_names "$tree/junit.xml" run | wc -l) tests ran, $(junit_names "$tree/junit.xml" notrun | wc -l) skipped, none failed"
}

# Without an emulator, nothing fails, and the tests of the programs for the
# target skip, saying so: each GoogleTest program, as the build with the
# emulator names them (its OneProcess.* tests), and the docs check, which
# runs the program.
user_toolchain_without_emulator() {
	local tree=build/user-toolchain test tests
	rm -rf "$tree"
	[[ -s build/user-toolchain-qemu/tests.json ]] ||
		{ echo "FAILED: no list of the tests of the build with the emulator" >&2; exit 1; }
	user_toolchain_suite aarch64.cmake "$tree"
	tests=$(grep -o '"name" *: *"[^"]*OneProcess\.[^"]*"' build/user-toolchain-qemu/tests.json |
		sed 's/.*: *"\(.*\)"/\1/')
	[[ -n $tests ]] || { echo "FAILED: the build with the emulator has no OneProcess test" >&2; exit 1; }
	for test in $tests Docs.StateWhatTheProgramDoes; do
		junit_entry "$tree/junit.xml" "$test" >"$tree/entry.xml"
		grep -q 'status="notrun"' "$tree/entry.xml" &&
			grep -qF 'names no CMAKE_CROSSCOMPILING_EMULATOR' "$tree/entry.xml" ||
			{ cat "$tree/entry.xml"; echo "FAILED: without an emulator, $test did not skip saying so" >&2; exit 1; }
	done
	echo "tests/toolchains/aarch64.cmake: $(junit_names "$tree/junit.xml" run | wc -l) tests ran, and those of the target's programs skipped for want of an emulator"
}
