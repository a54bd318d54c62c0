# refused WHAT NAMED COMMAND...: COMMAND, run in a clone, must fail, naming
# NAMED, and make no package.
refused() {
	local what=$1 named=$2
	shift 2
	rm -rf "$scratch/refused/build"
	door_refused "$what" "$named" "$scratch/refused" "$@"
	# (find, not a glob, which would read brackets in the path as a pattern)
	[[ -z $(find "$scratch/refused/build/package" -maxdepth 1 -name '*.deb' 2>/dev/null) ]] ||
		{ echo "FAILED: $what: a .deb was made" >&2; exit 1; }
}

refused_packages() {
	local value
	git clone -q . "$scratch/refused"
	# Not a number at all, empty, and a number with something before or
	# after it, which a pattern that is not anchored at both ends lets by.
	for value in abc "" 123abc abc123 " 123" "123 " 1.5 -1; do
		refused "SOURCE_DATE_EPOCH=\"$value\"" "SOURCE_DATE_EPOCH is \"$value\"" \
			env SOURCE_DATE_EPOCH="$value" cmake --workflow --preset package
	done
	touch "$scratch/not-a-program"
	refused "no dpkg-shlibdeps" dpkg-dev unshare -m sh -c \
		"mount --bind '$scratch/not-a-program' \"\$(command -v dpkg-shlibdeps)\" && cmake --workflow --preset package"
}
