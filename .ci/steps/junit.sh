# shellcheck shell=bash
# Reading CTest's record of a run (--output-junit), for the steps that judge
# a build by it.

# junit_entry JUNIT TEST: the record of TEST, up to the end of its entry.
junit_entry() {
	awk -v start="<testcase name=\"$2\" " '
		index($0, start) { inside = 1 }
		inside { print }
		inside && /<\/testcase>/ { exit }' "$1"
}

# junit_names JUNIT STATUS: the tests recorded with STATUS (run, notrun).
junit_names() {
	sed -n "s/^[[:space:]]*<testcase name=\"\([^\"]*\)\" .* status=\"$2\".*/\1/p" "$1"
}
