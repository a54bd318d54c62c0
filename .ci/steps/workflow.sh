# configured_once TREE COMMAND...: runs COMMAND, during which Ninja must
# not have run CMake again in the build tree TREE (as a source list's
# CONFIGURE_DEPENDS glob that saw the build's own files would make it).
# Ninja's log records each output that it made, build.ninja among them
# where it ran CMake; it keeps the last record of each output when it
# compacts itself, so the last record of build.ninja is compared, not a
# count of lines. A tree with no log to read after COMMAND (none made, or
# another tree than COMMAND's) shows nothing, and fails.
configured_once() {
	local tree=$1 before after
	shift
	before=$(regenerated_last "$tree/.ninja_log")
	"$@"
	[[ -f $tree/.ninja_log ]] ||
		{ echo "FAILED: no Ninja log in $tree to show that CMake ran only once during: $*" >&2; exit 1; }
	after=$(regenerated_last "$tree/.ninja_log") ||
		{ echo "FAILED: cannot read the Ninja log in $tree" >&2; exit 1; }
	[[ $after == "$before" ]] ||
		{ echo "FAILED: Ninja ran CMake again in $tree during: $*" >&2; exit 1; }
}
# regenerated_last LOG: Ninja's last record of making build.ninja in LOG,
# or nothing where there is none, or no LOG yet.
regenerated_last() {
	[[ -e $1 ]] || return 0
	awk -F '\t' '$4 == "build.ninja" { last = $0 } END { print last }' "$1"
}

# workflow NAME CONFIGURE-PRESET [TEST-PRESET]: runs the workflow, whose
# build must not run CMake again, then configures the preset again with
# CMake's warnings for developers as errors (its deprecations and
# policies, which it gives at each configure). The build must be strict
# (warnings as errors, only the expected skips), as CI=true makes this
# project's workflows. Where the workflow has a test step (TEST-PRESET, not
# "-"), that step must have recorded, in this run, at least one test that
# ran: the test presets write each test's result to junit-<preset>.xml in
# the build tree.
workflow() {
	local junit=build/$2/junit-${3:--}.xml
	[[ ${3:--} == - ]] || rm -f "$junit"
	configured_once "build/$2" cmake --workflow --preset "$1"
	cmake --preset "$2" -Werror=dev ||
		{ echo "FAILED: the $2 preset does not configure with CMake's warnings for developers as errors" >&2; exit 1; }
	grep -qx 'POINTER_TABLE_DEMO_STRICT:INTERNAL=ON' "build/$2/CMakeCache.txt" ||
		{ echo "FAILED: the $1 workflow's build is not strict under CI" >&2; exit 1; }
	[[ ${3:--} != - ]] || return 0
	[[ -f $junit ]] || { echo "FAILED: the $1 workflow's tests ($3) recorded no results in $junit" >&2; exit 1; }
	[[ -n $(junit_names "$junit" run) ]] ||
		{ echo "FAILED: the $1 workflow's tests ($3) ran no test" >&2; exit 1; }
	echo "the $1 workflow ran $(junit_names "$junit" run | wc -l) tests"
}

# trees_in_turn: reads what must run (.ci/what_must_run.cmake's lines) and
# fails, naming them, where two workflows that are steps of their own build
# in one tree (their configure preset) and the later does not wait for the
# earlier ("after" in its preset's vendor field): the two would build and
# test in one tree at once.
trees_in_turn() {
	local kind name configure run_by after wrong=()
	local -A builds_in=()
	while read -r kind name configure run_by _ after _; do
		[[ $kind == workflow && $run_by == step ]] || continue
		if [[ -n ${builds_in[$configure]:-} && ,$after, != *,${builds_in[$configure]},* ]]; then
			wrong+=("the $name workflow builds in build/$configure as the ${builds_in[$configure]} workflow does, but does not wait for it")
		fi
		builds_in[$configure]=$name
	done
	((${#wrong[@]} == 0)) || { printf 'FAILED: %s\n' "${wrong[@]}" >&2; exit 1; }
}
