# shellcheck shell=bash
# Sourced by .ci/run: functions only.

# BUILD_TESTING, and POINTER_TABLE_DEMO_BUILD_TESTS, set on a tree that was
# configured and built with its tests, as a user turns them off: CTest then
# finds no test (with --no-tests=error it fails), and the build has no
# test program to build; set on again, the tree has every test it had.
build_testing_on_an_existing_tree() {
	local variable listed count
	tree=$(mktemp -d)
	trap 'rm -rf "$tree"' EXIT
	{ cmake -S . -B "$tree/b" -G Ninja && cmake --build "$tree/b"; } >"$tree/build.log" 2>&1 ||
		{ cat "$tree/build.log"; exit 1; }
	listed=$(tests_listed "$tree/b")
	((listed > 0)) || { echo "FAILED: the tree with its tests lists none" >&2; exit 1; }
	for variable in BUILD_TESTING POINTER_TABLE_DEMO_BUILD_TESTS; do
		cmake "$tree/b" -D "$variable=OFF" >"$tree/configure.log" 2>&1 || { cat "$tree/configure.log"; exit 1; }
		count=$(tests_listed "$tree/b")
		((count == 0)) || { echo "FAILED: with $variable=OFF on the tree, CTest lists $count tests" >&2; exit 1; }
		if ctest --test-dir "$tree/b" --no-tests=error >"$tree/ctest.log" 2>&1; then
			cat "$tree/ctest.log"
			echo "FAILED: with $variable=OFF on the tree, ctest --no-tests=error passed" >&2
			exit 1
		fi
		if cmake --build "$tree/b" --target pointer_table_demo_table_tests >"$tree/build.log" 2>&1; then
			echo "FAILED: with $variable=OFF on the tree, the table tests still build" >&2
			exit 1
		fi
		cmake "$tree/b" -D "$variable=ON" >"$tree/configure.log" 2>&1 || { cat "$tree/configure.log"; exit 1; }
		count=$(tests_listed "$tree/b")
		((count == listed)) || { echo "FAILED: with $variable=ON again, CTest lists $count of $listed tests" >&2; exit 1; }
		echo "$variable=OFF on a built tree: no tests; ON again: all $listed"
	done
}

# tests_listed TREE: how many tests CTest lists in TREE.
tests_listed() {
	local count
	count=$(ctest --test-dir "$1" -N | sed -n 's/^Total Tests: \([0-9][0-9]*\)$/\1/p')
	[[ -n $count ]] || { echo "FAILED: ctest -N in $1 gave no count of tests" >&2; exit 1; }
	echo "$count"
}
