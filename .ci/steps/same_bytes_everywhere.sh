# Every artefact of every way in $ways is the reference's, byte for byte:
# the count of artefacts whose sum is the reference's, over every way, must
# be the count that the ways and the reference's artefacts call for, and
# each way must call for at least one. This is the last step, and reads
# only what the ways recorded.
same_bytes_everywhere() {
	local entry function pattern expected same total_expected=0 total_same=0
	for entry in "${ways[@]}"; do
		IFS='|' read -r function _ pattern <<<"$entry"
		expected=$(grep -Ec "$pattern" "$scratch/artifacts" || true)
		same=$(pattern=$pattern awk 'NR == FNR { want[$0]; next } $2 ~ ENVIRON["pattern"] && $0 in want' \
			"$scratch/sums/reference" "$scratch/sums/$function" | wc -l)
		echo "$function: $same of $expected artefacts the same"
		if ((expected == 0 || same != expected)); then
			diff "$scratch/sums/reference" "$scratch/sums/$function" || true
		fi
		((expected > 0)) || { echo "FAILED: $function is to make none of the artefacts" >&2; exit 1; }
		total_expected=$((total_expected + expected))
		total_same=$((total_same + same))
	done
	((total_same == total_expected)) ||
		{ echo "FAILED: $total_same of $total_expected artefacts were the reference's" >&2; exit 1; }
	echo "same bytes: all $total_same artefacts of ${#ways[@]} ways"
}
