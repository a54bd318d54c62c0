# configured_once TREE COMMAND...: runs COMMAND, during which Ninja must
# not have run CMake again in the build tree TREE (as a source list's
# CONFIGURE_DEPENDS glob that saw the build's own files would make it).
# Ninja's log records each output that it made, build.ninja among them
# where it ran CMake.
configured_once() {
	local tree=$1 before=0
	shift
	[[ ! -f $tree/.ninja_log ]] || before=$(wc -l <"$tree/.ninja_log")
	"$@"
	! tail -n "+$((before + 1))" "$tree/.ninja_log" | awk -F '\t' '$4 == "build.ninja"' | grep -q . ||
		{ echo "FAILED: Ninja ran CMake again in $tree during: $*" >&2; exit 1; }
}

# workflow NAME CONFIGURE-PRESET: runs the workflow, whose build must not
# run CMake again, then configures the preset again with CMake's warnings
# for developers as errors (its deprecations and policies, which it gives
# at each configure). The build must be strict (warnings as errors, only
# the expected skips), as CI=true makes this project's workflows.
workflow() {
	configured_once "build/$2" cmake --workflow --preset "$1"
	cmake --preset "$2" -Werror=dev
	grep -qx 'POINTER_TABLE_DEMO_STRICT:INTERNAL=ON' "build/$2/CMakeCache.txt" ||
		{ echo "FAILED: the $1 workflow's build is not strict under CI" >&2; exit 1; }
}
