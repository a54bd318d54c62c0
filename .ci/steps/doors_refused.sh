# door_refused WHAT NAMED DIR COMMAND...: COMMAND, run in DIR, must fail
# and say NAMED, which tells the user what to do (wherever CMake wrapped
# its lines).
door_refused() {
	local what=$1 named=$2 dir=$3 log
	shift 3
	log=$(mktemp)
	if (cd "$dir" && "$@") >"$log" 2>&1; then
		cat "$log"
		echo "FAILED: $what was not refused" >&2
		exit 1
	fi
	tr -s '[:space:]' ' ' <"$log" | grep -qF -- "$named" ||
		{ cat "$log"; echo "FAILED: $what: no word of $named" >&2; exit 1; }
	rm -f "$log"
	echo "refused: $what"
}

# A -D after -P reaches the script, not CMake: cmake/architectures.cmake
# must refuse it rather than build every architecture. It runs from a copy
# of cmake/ alone, whose workflows cannot start, so that it fails at once
# if it goes on.
d_after_p_refused() {
	copy=$(mktemp -d)
	trap 'rm -rf "$copy"' EXIT
	cp -R cmake "$copy/"
	door_refused "cmake -P cmake/architectures.cmake -D ARCHITECTURES=armhf" \
		"put it before -P, as in: cmake -D ARCHITECTURES=armhf -P cmake/architectures.cmake" \
		"$copy" cmake -P cmake/architectures.cmake -D ARCHITECTURES=armhf
}

# A C++ standard that the compiler lacks (g++ 12, Debian 12's, has no
# C++26) stops configure, naming those it has, before anything is built.
missing_standard_refused() {
	tree=$(mktemp -d)
	trap 'rm -rf "$tree"' EXIT
	door_refused "CMAKE_CXX_STANDARD=26 with g++ 12" "choose one of 17, 20, 23" . \
		cmake -S . -B "$tree" -D CMAKE_CXX_COMPILER=g++ -D CMAKE_CXX_STANDARD=26
	[[ ! -e $tree/build.ninja && ! -e $tree/Makefile ]] ||
		{ echo "FAILED: a build system was generated for C++26" >&2; exit 1; }
}
