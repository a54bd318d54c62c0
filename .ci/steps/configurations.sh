# shellcheck shell=bash
# Sourced by .ci/run: functions only.

# A multi-configuration tree, as Visual Studio's users meet one (here Ninja
# Multi-Config, a plain build with CI=false, against libc++, whose
# GoogleTest must come from its sources), built Release and then Debug. ctest -C Release must run
# the Release programs and ctest -C Debug the Debug ones, each passing:
# every GoogleTest program's test, and no command of any test, names the
# other's, as each run prints its commands. RelWithDebInfo, which was never
# built, and no -C at all must each be refused before any test runs, saying
# what to build; with nothing built, no -C must be refused saying so, and
# with Release alone built, no -C and a configuration that the tree does
# not have must each be refused naming Release alone. After a configure,
# two CTest runs at once in the tree pass, and leave the lists of the
# tests as the builds wrote them.
configurations_tested_apart() {
	local config other first lists
	tree=$(mktemp -d)
	trap 'rm -rf "$tree"' EXIT
	export CI=false
	cmake -S . -B "$tree/b" -G "Ninja Multi-Config" \
		-D CMAKE_C_COMPILER=clang -D CMAKE_CXX_COMPILER=clang++ -D CMAKE_CXX_FLAGS=-stdlib=libc++ \
		>"$tree/configure.log" 2>&1 ||
		{ cat "$tree/configure.log"; exit 1; }
	configuration_refused "ctest without -C, nothing built" \
		"none of Debug, Release, RelWithDebInfo is built: cmake --build $tree/b --config <configuration>" "$tree/b"
	for config in Release Debug; do
		cmake --build "$tree/b" --config "$config" >"$tree/build-$config.log" 2>&1 ||
			{ cat "$tree/build-$config.log"; exit 1; }
		[[ $config == Release ]] || continue
		configuration_refused "ctest without -C, Release alone built" \
			"ctest -C <configuration>, one of those built: Release." "$tree/b"
		configuration_refused "ctest -C Bogus, Release alone built" \
			"no configuration Bogus: ctest -C <configuration>, one of those built: Release." "$tree/b" -C Bogus
	done
	for config in Release Debug; do
		other=Debug
		[[ $config == Release ]] || other=Release
		ctest --test-dir "$tree/b" -C "$config" -j2 -V --no-tests=error >"$tree/ctest-$config.log" 2>&1 ||
			{ cat "$tree/ctest-$config.log"; echo "FAILED: ctest -C $config" >&2; exit 1; }
		configuration_ran "$config" "$other" "$tree/b" "$tree/ctest-$config.log"
	done
	configuration_refused "ctest -C RelWithDebInfo, never built" \
		"cmake --build $tree/b --config RelWithDebInfo" "$tree/b" -C RelWithDebInfo
	configuration_refused "ctest without -C" "ctest -C <configuration>, one of those built: Debug, Release." "$tree/b"

	cmake "$tree/b" >"$tree/configure.log" 2>&1 || { cat "$tree/configure.log"; exit 1; }
	lists=$(find "$tree/b/tests" -maxdepth 1 -name '*_tests-*.cmake' -printf '%p %T@\n' | LC_ALL=C sort)
	[[ $(grep -c . <<<"$lists") -ge 4 ]] ||
		{ echo "FAILED: not a list for each program and configuration: $lists" >&2; exit 1; }
	ctest --test-dir "$tree/b" -C Release -j2 >"$tree/concurrent-a.log" 2>&1 &
	first=$!
	ctest --test-dir "$tree/b" -C Release -j2 >"$tree/concurrent-b.log" 2>&1 ||
		{ cat "$tree/concurrent-b.log"; exit 1; }
	wait "$first" || { cat "$tree/concurrent-a.log"; exit 1; }
	[[ $(find "$tree/b/tests" -maxdepth 1 -name '*_tests-*.cmake' -printf '%p %T@\n' | LC_ALL=C sort) == "$lists" ]] ||
		{ echo "FAILED: CTest wrote the lists of tests as it started" >&2; exit 1; }
	echo "ctest -C Release and -C Debug each ran their own programs; RelWithDebInfo and no -C were refused"
}

# configuration_ran CONFIG OTHER TREE LOG: the commands that the verbose
# CTest run in LOG printed: each GoogleTest program's test ran a program of
# TREE's CONFIG directories, and no command named one of OTHER's.
configuration_ran() {
	local config=$1 other=$2 tree=$3 commands gtests own
	commands=$(grep -E '^[0-9]+: Test command: ' "$4" || true)
	gtests=$(grep -c -e '--gtest_filter=' <<<"$commands" || true)
	own=$(grep -e '--gtest_filter=' <<<"$commands" | grep -cF "$tree/tests/$config/" || true)
	((gtests > 0 && own == gtests)) ||
		{ echo "FAILED: ctest -C $config ran $own of $gtests GoogleTest tests from $tree/tests/$config" >&2; exit 1; }
	! grep -F -e "$tree/$other/" -e "$tree/tests/$other/" <<<"$commands" ||
		{ echo "FAILED: ctest -C $config ran $other's programs" >&2; exit 1; }
	echo "ctest -C $config: $gtests GoogleTest tests, each from $tree/tests/$config"
}

# configuration_refused WHAT NAMED TREE CTEST-ARGS...: CTest in TREE must
# fail, run no test, and say NAMED (wherever CMake wrapped its lines).
configuration_refused() {
	local what=$1 named=$2 dir=$3 log
	shift 3
	log=$(mktemp)
	if ctest --test-dir "$dir" "$@" >"$log" 2>&1; then
		cat "$log"
		echo "FAILED: $what passed" >&2
		exit 1
	fi
	! grep -E 'Test +#[0-9]+:' "$log" || { echo "FAILED: $what ran tests" >&2; exit 1; }
	tr -s '[:space:]' ' ' <"$log" | grep -qF -- "$named" ||
		{ cat "$log"; echo "FAILED: $what: no word of $named" >&2; exit 1; }
	rm -f "$log"
	echo "refused: $what"
}
