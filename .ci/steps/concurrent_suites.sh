# Two suites at once in one build tree, twice, each right after a
# configure, which leaves the lists of the GoogleTest programs' tests older
# than what lists them: they must not meet. Neither may write those lists,
# which a native build writes as it builds the programs (where CTest wrote
# them, one CTest could read what the other was writing). Each writes its
# record of the tests to a file of its own, not to the test preset's.
concurrent_suites() {
	local round first lists
	for round in 1 2; do
		cmake --preset test >"build/concurrent-$round-configure.log" 2>&1 ||
			{ cat "build/concurrent-$round-configure.log"; exit 1; }
		lists=$(find build/test/tests -maxdepth 1 -name '*_tests.cmake' -printf '%p %T@\n' | LC_ALL=C sort)
		[[ -n $lists ]] || { echo "FAILED: build/test holds no list of a GoogleTest program's tests" >&2; exit 1; }
		ctest --preset test --no-tests=error --output-junit "junit-concurrent-$round-a.xml" >"build/concurrent-$round-a.log" 2>&1 &
		first=$!
		ctest --preset test --no-tests=error --output-junit "junit-concurrent-$round-b.xml" >"build/concurrent-$round-b.log" 2>&1 ||
			{ cat "build/concurrent-$round-b.log"; exit 1; }
		wait "$first" || { cat "build/concurrent-$round-a.log"; exit 1; }
		[[ $(find build/test/tests -maxdepth 1 -name '*_tests.cmake' -printf '%p %T@\n' | LC_ALL=C sort) == "$lists" ]] ||
			{ echo "FAILED: CTest wrote the lists of tests in build/test as it started" >&2; exit 1; }
	done
}
