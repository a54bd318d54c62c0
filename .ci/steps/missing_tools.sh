# shellcheck shell=bash
# Steps for .ci/run (functions only; sourced): a test tool that is missing
# is named, with every other, in one configure, each with its Debian
# package, and the tests that need it show as skipped, saying what to
# install. The tools are hidden from CMake, not removed: configure searches
# a PATH of links to everything in the system's program directories but
# them, and not those directories themselves.

# missing_tools_named PRESET TEST TOOL:PACKAGE...: PRESET's workflow with
# each TOOL hidden: under CI its configure stops, naming them all at once,
# each with its PACKAGE; without CI it configures, naming them all in its
# output, and TEST, which uses the first TOOL, shows as skipped, naming its
# package.
missing_tools_named() {
	local preset=$1 test=$2 junit
	shift 2
	missing_tools_hidden=("$@")
	work=$(mktemp -d)
	trap 'rm -rf "$work"' EXIT
	hidden_tools_path "$work/bin"
	local configure=(env PATH="$work/bin" cmake --preset "$preset" -B "$work/build"
		-D CMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF)
	if CI=true "${configure[@]}" >"$work/ci.log" 2>&1; then
		cat "$work/ci.log"
		echo "FAILED: the $preset workflow configured under CI without ${missing_tools_hidden[*]}" >&2
		exit 1
	fi
	named_in "$work/ci.log" "the configure under CI that stopped"
	[[ ! -e $work/build/build.ninja ]] ||
		{ echo "FAILED: the configure under CI that stopped generated a build" >&2; exit 1; }
	rm -rf "$work/build"
	CI=false "${configure[@]}" >"$work/plain.log" 2>&1 || { cat "$work/plain.log"; exit 1; }
	named_in "$work/plain.log" "the configure without CI"
	cmake --build "$work/build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
	junit=$work/junit.xml
	ctest --test-dir "$work/build" -R "^${test//./\\.}\$" --output-junit "$junit" --no-tests=error \
		>"$work/ctest.log" 2>&1 || { cat "$work/ctest.log"; exit 1; }
	# The test's record: skipped, and why.
	junit_entry "$junit" "$test" >"$work/entry.xml"
	grep -q 'status="notrun"' "$work/entry.xml" &&
		grep -qF "${1%%:*} was not found (on Debian: the package ${1#*:})" "$work/entry.xml" ||
		{ cat "$work/ctest.log" "$work/entry.xml"; echo "FAILED: without ${1%%:*}, $test is not shown skipped, naming its package" >&2; exit 1; }
	echo "$preset without ${missing_tools_hidden[*]%%:*}: named at once under CI and without; $test skipped"
}

# hidden_tools_path DIR: fills DIR with links to the system's programs, but
# those of missing_tools_hidden.
hidden_tools_path() {
	local dir=$1 d f pair hide
	mkdir -p "$dir"
	for d in /usr/local/sbin /usr/local/bin /usr/sbin /usr/bin /sbin /bin; do
		[[ -d $d ]] || continue
		for f in "$d"/*; do
			hide=false
			for pair in "${missing_tools_hidden[@]}"; do
				[[ ${f##*/} != "${pair%%:*}" ]] || hide=true
			done
			$hide || [[ -e $dir/${f##*/} ]] || ln -s "$f" "$dir/${f##*/}"
		done
	done
}

# named_in LOG WHAT: LOG, whatever CMake's line wrapping, names each hidden
# tool with its package.
named_in() {
	local log=$1 what=$2 pair text
	text=$(tr -s '[:space:]' ' ' <"$log")
	for pair in "${missing_tools_hidden[@]}"; do
		grep -qF -- "${pair%%:*} (on Debian: the package ${pair#*:})" <<<"$text" ||
			{ cat "$log"; echo "FAILED: $what does not name ${pair%%:*} with its package ${pair#*:}" >&2; exit 1; }
	done
}
