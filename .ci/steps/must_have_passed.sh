# What must have passed is known apart from the queue: every workflow
# preset (as a step of its own, in the reference's packages, or for the
# lines of the table of architectures that name it), every line of that
# table, and every way of building the packages.
must_have_passed() {
	local kind name workflow entry function what listed missing=() ran=()
	declare -A covered=()
	listed=$(cmake -P .ci/what_must_run.cmake) || return 1
	while read -r kind name _ workflow _; do
		[[ $kind != workflow || $workflow != packages || -z ${step_passed[$reference]:-} ]] || covered[$name]=1
	done <<<"$listed"
	while read -r kind name workflow; do
		[[ $kind == architecture ]] || continue
		if [[ $workflow == architecture ]]; then
			[[ -n ${step_passed[$(architecture_named "$name")]:-} ]] || missing+=("$(architecture_named "$name")")
			[[ -z ${step_passed[$(architecture_named "$name")]:-} ]] || covered[$workflow]=1
		fi
	done <<<"$listed"
	while read -r kind name workflow; do
		case $kind in
		workflow) [[ -n ${step_passed[$(workflow_named "$name")]:-} || -n ${covered[$name]:-} ]] ||
			missing+=("$(workflow_named "$name")") ;;
		architecture) [[ $workflow == architecture || -n ${step_passed[$(workflow_named "$workflow")]:-} ]] ||
			missing+=("$(workflow_named "$workflow"), for $name") ;;
		*) echo "::: FAILED: .ci/what_must_run.cmake printed: $kind $name $workflow" >&2; return 1 ;;
		esac
		ran+=("$kind $name")
	done <<<"$listed"
	for entry in "${ways[@]}"; do
		IFS='|' read -r function what _ <<<"$entry"
		[[ -n ${step_passed[$what]:-} ]] || missing+=("$what ($function)")
	done
	((${#ran[@]} > 0 && ${#missing[@]} == 0)) || {
		printf '::: FAILED: did not pass: %s\n' "${missing[@]:-what .ci/what_must_run.cmake lists}" >&2
		return 1
	}
}
