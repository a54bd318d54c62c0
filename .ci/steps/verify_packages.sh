verify_packages() {
	packaging/verify_packages.sh "$scratch/reference/build/package" \
		"$scratch/reference/build/windows-package" "$scratch/reference/build/arm64-package"
}

# verify_packages.sh must also be able to fail: each broken copy of the
# Linux packages must be refused, by the check that exists to catch it,
# which names what is wrong.
# broken_tar_gz DIR: the .tar.gz in DIR has lost its LICENSE.
broken_tar_gz() {
	local tgz top
	tgz=$(ls "$1"/*.tar.gz)
	mkdir "$1/unpacked"
	tar -xzf "$tgz" -C "$1/unpacked"
	top=$(ls "$1/unpacked")
	rm "$1/unpacked/$top"/share/doc/*/LICENSE
	tar -czf "$tgz" -C "$1/unpacked" "$top"
	rm -rf "$1/unpacked"
}
# broken_depends DIR: the .deb in DIR depends on libc6 of a named
# architecture, which lintian lets by.
broken_depends() {
	local deb
	deb=$(ls "$1"/*.deb)
	dpkg-deb -R "$deb" "$1/unpacked"
	sed -i 's/^Depends: libc6/Depends: libc6:amd64/' "$1/unpacked/DEBIAN/control"
	grep -q '^Depends: libc6:amd64' "$1/unpacked/DEBIAN/control"
	dpkg-deb --root-owner-group -b "$1/unpacked" "$deb" >/dev/null
	rm -rf "$1/unpacked"
}
# broken_comment DIR: the program in the .deb in DIR carries a .comment
# section, which only an informational tag of lintian's reports.
broken_comment() {
	local deb
	deb=$(ls "$1"/*.deb)
	dpkg-deb -R "$deb" "$1/unpacked"
	echo 'a compiler 1.0' >"$1/comment"
	objcopy --add-section .comment="$1/comment" "$1/unpacked/usr/bin/pointer_table_demo"
	(cd "$1/unpacked" && find usr -type f -exec md5sum {} + | LC_ALL=C sort -k 2 >DEBIAN/md5sums)
	dpkg-deb --root-owner-group -b "$1/unpacked" "$deb" >/dev/null
	rm -rf "$1/unpacked" "$1/comment"
}
# refuses WHAT BREAK PATTERN...: verify_packages.sh, given a copy of the
# Linux packages that BREAK has broken, must fail, and each PATTERN (an
# extended regular expression) match a line of what it says.
refuses() {
	local what=$1 break=$2 copy=$scratch/broken-$2 pattern
	shift 2
	cp -a "$scratch/reference/build/package" "$copy"
	"$break" "$copy"
	if packaging/verify_packages.sh "$copy" >"$copy.log" 2>&1; then
		cat "$copy.log"
		echo "FAILED: verify_packages.sh passed $what" >&2
		exit 1
	fi
	for pattern in "$@"; do
		grep -Eq -- "$pattern" "$copy.log" ||
			{ cat "$copy.log"; echo "FAILED: verify_packages.sh said nothing that matches $pattern of $what" >&2; exit 1; }
	done
	echo "verify_packages.sh refused $what"
}
verify_packages_refuses() {
	refuses "a .tar.gz without its LICENSE" broken_tar_gz '^FAILED:.*\.tar\.gz' 'LICENSE'
	refuses "a .deb that depends on libc6:amd64" broken_depends '^FAILED: .*\.deb depends on: libc6:amd64'
	refuses "a .deb whose program keeps its .comment" broken_comment '^FAILED: lintian' \
		'binary-has-unneeded-section'
}
