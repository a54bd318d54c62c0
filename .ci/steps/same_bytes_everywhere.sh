# Every artefact of every way in $ways is the reference's, byte for byte:
# for each way, the sums that it recorded of the artefacts that it is to
# make ($scratch/sums/FUNCTION) must be, line for line, those of the
# reference ($scratch/sums/reference), which must hold one for each of its
# artefacts ($scratch/artifacts) that the way is to make, and each way must
# be to make at least one. This is the last step, and reads only what the
# ways recorded, each of which must have passed before it began (the step
# runs in a copy of the run's shell made as it began, step_passed with it).
same_bytes_everywhere() {
	local entry function pattern expected want got failed=() total=0
	for entry in "${ways[@]}"; do
		IFS='|' read -r function what pattern <<<"$entry"
		[[ -n ${step_passed[$what]:-} ]] ||
			{ echo "FAILED: the comparison began before \"$what\" had passed" >&2; exit 1; }
		expected=$(grep -Ec "$pattern" "$scratch/artifacts" || true)
		((expected > 0)) || { echo "FAILED: $function is to make none of the artefacts" >&2; exit 1; }
		want=$(sums_of "$pattern" "$scratch/sums/reference")
		got=$(sums_of "$pattern" "$scratch/sums/$function")
		[[ -n $want && $(wc -l <<<"$want") == "$expected" ]] ||
			{ echo "FAILED: the reference recorded the sums of $(grep -c . <<<"$want") of its $expected artefacts that $function makes" >&2; exit 1; }
		if [[ $got == "$want" ]]; then
			echo "$function: all $expected artefacts the same"
			total=$((total + expected))
		else
			echo "$function: not the reference's artefacts:"
			diff <(echo "$want") <(echo "$got") || true
			failed+=("$function")
		fi
	done
	((${#failed[@]} == 0)) ||
		{ echo "FAILED: artefacts not the reference's, byte for byte, from: ${failed[*]}" >&2; exit 1; }
	echo "same bytes: all $total artefacts of ${#ways[@]} ways"
}
# sums_of PATTERN FILE: the lines of FILE (SUM PATH, as sha256sum writes
# them) whose PATH matches PATTERN, sorted; none where there is no FILE.
sums_of() {
	[[ -f $2 ]] || return 0
	pattern=$1 awk '$2 ~ ENVIRON["pattern"]' "$2" | LC_ALL=C sort
}
