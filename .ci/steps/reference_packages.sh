# The packages are built from clones of the last commit and must come out
# byte for byte the same however they are built: by root at umask 022 in the
# reference clone, and in each of the ways listed in $ways below. Without
# SOURCE_DATE_EPOCH they take the sources' date: the last commit's, or in
# the archive the date that git archive wrote into it. The reference's
# packages must hold what was tested. The steps share $scratch.
# build_command WORKFLOW...: the shell command that runs the workflows,
# each logged to build-WORKFLOW.log, which is shown if it fails.
build_command() {
	echo 'for w in '"$*"'; do cmake --workflow --preset "$w" >"build-$w.log" 2>&1 || { cat "build-$w.log"; exit 1; }; done'
}

# Every package and program that the reference build made, whatever their
# names and number, one a line in $scratch/artifacts, and the SHA-256 of
# each in $scratch/sums/reference; each workflow must have made at least
# one of each.
reference_packages() {
	local d
	git clone -q . "$scratch/reference"
	(cd "$scratch/reference" && umask 022 && bash -c "$(build_command "${package_workflows[@]}")")
	(cd "$scratch/reference" && find "${package_dirs[@]}" -maxdepth 1 -type f \
		\( -name '*.deb' -o -name '*.tar.gz' -o -name '*.zip' -o -name pointer_table_demo -o -name '*.exe' \) |
		LC_ALL=C sort) >"$scratch/artifacts"
	for d in "${package_dirs[@]}"; do
		grep -Eq "^$d/[^/]+\.(deb|zip)$" "$scratch/artifacts" ||
			{ echo "FAILED: $d holds no package" >&2; exit 1; }
		grep -Eq "^$d/pointer_table_demo(\.exe)?$" "$scratch/artifacts" ||
			{ echo "FAILED: $d holds no program" >&2; exit 1; }
	done
	mkdir "$scratch/sums"
	tree=$scratch/reference record_sums . >"$scratch/sums/reference"
	cat "$scratch/artifacts"
}

# record_sums PATTERN: the SHA-256 of each of the reference's artefacts that
# PATTERN, an extended regular expression, matches, as found in $tree, one
# "SUM  PATH" a line; an artefact that is not there has no line. It records
# and does not judge: the verdict is same_bytes_everywhere's, at the end.
record_sums() {
	local f
	grep -E "$1" "$scratch/artifacts" | while read -r f; do
		if [[ -f $tree/$f ]]; then (cd "$tree" && sha256sum "$f"); fi
	done
}
