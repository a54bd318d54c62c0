# The doors that do not go through the presets, each built and tested as
# its user configured it, skips allowed. plain_build NAME CI
# [VARIABLE=VALUE...] -- CONFIGURE-ARGS...: CI is the environment's CI for
# the build, or "unset"; each VARIABLE is set in the build's environment.
# (Each step runs in a shell of its own, so what its EXIT trap removes is in
# a variable of that shell's, not a local that is gone by then.)
plain_build() {
	local name=$1 ci=$2
	shift 2
	while [[ $1 != -- ]]; do
		export "${1?}"
		shift
	done
	shift
	if [[ $ci == unset ]]; then unset CI; else export CI=$ci; fi
	dir=$(mktemp -d)
	trap 'rm -rf "$dir"' EXIT
	cmake -S . -B "$dir" "$@" >"$dir.log" 2>&1 &&
		cmake --build "$dir" >>"$dir.log" 2>&1 &&
		ctest --test-dir "$dir" -j2 --output-on-failure \
			--no-tests=error >>"$dir.log" 2>&1 ||
		{ cat "$dir.log"; rm -f "$dir.log"; exit 1; }
	rm -f "$dir.log"
}
