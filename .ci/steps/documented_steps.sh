# shellcheck shell=bash
# What the run proves is one table, in docs/tests.md under "What `.ci/run`
# proves": a row for each step that the run queues, with the function that
# is its body and whether it waits for the install of the rest (yes or
# no), and for each workflow that a step runs within it, with that step's. The queue is held to it before any step begins: a step
# taken from the queue or from the table, and not from the other, fails
# the run, naming it. So is every command of the documents that tells a
# user to run a workflow: the workflow must be one that the run runs.

# documented_steps DOC: the rows of DOC's table of what the run proves,
# each as NAME|FUNCTION|AFTER-THE-REST, one a line.
documented_steps() {
	awk '
		/^## / { inside = ($0 == "## What `.ci/run` proves") ; next }
		!inside { next }
		/^\|/ { rows++; if (rows > 2) { row = $0; sub(/^\| */, "", row); sub(/ *\| *$/, "", row)
			n = split(row, cell, / *\| */); if (n != 3) { print "?" row; next }
			gsub(/`/, "", cell[2]); print cell[1] "|" cell[2] "|" cell[3] }; next }
		rows { inside = 0 }' "$1"
}

# steps_as_documented DOC ENTRY...: each ENTRY (NAME|FUNCTION|AFTER-THE-REST) is a row of
# DOC's table of what the run proves, and each row an ENTRY.
steps_as_documented() {
	local doc=$1 documented queued_only documented_only
	shift
	documented=$(documented_steps "$doc")
	[[ -n $documented ]] ||
		{ echo "FAILED: $doc has no table of what .ci/run proves" >&2; exit 1; }
	queued_only=$(comm -23 <(printf '%s\n' "$@" | LC_ALL=C sort) <(LC_ALL=C sort <<<"$documented"))
	documented_only=$(comm -13 <(printf '%s\n' "$@" | LC_ALL=C sort) <(LC_ALL=C sort <<<"$documented"))
	[[ -z $queued_only && -z $documented_only ]] && return
	[[ -z $queued_only ]] ||
		printf 'FAILED: the run queues, but %s does not list as what it proves: %s\n' "$doc" $'\n'"$queued_only" >&2
	[[ -z $documented_only ]] ||
		printf 'FAILED: %s lists as what the run proves, but the run does not queue: %s\n' "$doc" $'\n'"$documented_only" >&2
	exit 1
}

# workflows_documented_run DOC... -- ENTRY...: every workflow that DOC...
# tell a user to run (cmake --workflow --preset NAME) is run by a step of
# ENTRY... (cmake --workflow --preset NAME|FUNCTION|AFTER-THE-REST).
workflows_documented_run() {
	local docs=() doc name entry missing=()
	while [[ $1 != -- ]]; do docs+=("$1"); shift; done
	shift
	local -A run=()
	for entry in "$@"; do
		[[ $entry =~ ^cmake\ --workflow\ --preset\ ([^|]+)\| ]] && run[${BASH_REMATCH[1]}]=1
	done
	for doc in "${docs[@]}"; do
		[[ -f $doc ]] || { echo "FAILED: no $doc to read" >&2; exit 1; }
		while read -r name; do
			[[ -n ${run[$name]:-} ]] || missing+=("$doc: cmake --workflow --preset $name")
		done < <(grep -oE -- '--workflow --preset [A-Za-z0-9_.-]+' "$doc" | sed 's/.* //' | sort -u)
	done
	((${#missing[@]} == 0)) ||
		{ printf 'FAILED: a document tells a user to run a workflow that the run does not run: %s\n' "${missing[@]}" >&2; exit 1; }
}
