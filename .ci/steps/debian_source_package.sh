# shellcheck shell=bash
# A packager's build, the Debian way: the release archive (git archive, as
# docs/packaging.md makes it) with packaging/debian as its debian/, built by
# dpkg-buildpackage with debhelper's CMake build system, whose dh_auto_test
# must have run every test that CTest lists; lintian, pedantic and with its
# informational tags, must find nothing, and with its experimental ones too
# in the source package (dpkg-source -b of the same tree). The .deb is then
# held to what the packages must hold, as the package workflow's is
# (verify_packages.sh --debian: its files, their modes, owners and dates,
# its fields, changelog and program); and a copy of it with its README
# compressed, as dh_compress leaves it without -X.md (which breaks the
# README's links), must be refused for it.
debian_source_package() {
	local version tree log tests count tags deb
	debian=$(mktemp -d)
	trap 'rm -rf "$debian"' EXIT
	version=$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)
	git archive --format=tar.gz --prefix="pointer_table_demo-$version/" \
		-o "$debian/pointer_table_demo-$version.tar.gz" HEAD
	tar -xzf "$debian/pointer_table_demo-$version.tar.gz" -C "$debian"
	tree=$debian/pointer_table_demo-$version
	cp -r "$tree/packaging/debian" "$tree/debian"
	# The source package too, as a packager uploads it: lintian's checks of
	# the sources, the experimental ones among them, read every line of every
	# file, and one past 512 characters is a tag there.
	(cd "$debian" && dpkg-source -b "pointer_table_demo-$version") >"$debian/source.log" 2>&1 ||
		{ cat "$debian/source.log"; exit 1; }
	if ! tags=$(lintian --pedantic -I -E --fail-on error,warning,info,pedantic "$debian"/*.dsc 2>/dev/null) ||
		[[ -n $tags ]]; then
		echo "$tags"
		echo "FAILED: lintian --pedantic -I -E has tags for the source package" >&2
		exit 1
	fi
	(cd "$tree" && dpkg-buildpackage -b -us -uc) >"$debian/build.log" 2>&1 ||
		{ cat "$debian/build.log"; exit 1; }
	log=$(echo "$tree"/obj-*/Testing/Temporary/LastTest.log)
	[[ -f $log ]] || { echo "FAILED: dh_auto_test ran no tests (no $log)" >&2; exit 1; }
	# CTest's log heads each test it ran "i/N Test: name".
	tests=$(grep -Ec '^[0-9]+/[0-9]+ Test: ' "$log" || true)
	count=$(grep -Em1 '^[0-9]+/[0-9]+ Test: ' "$log" | sed 's|^[0-9]*/\([0-9]*\) .*|\1|' || true)
	[[ $tests -gt 0 && $tests == "$count" ]] ||
		{ echo "FAILED: dh_auto_test ran $tests of ${count:-no} tests" >&2; exit 1; }
	if ! tags=$(lintian --pedantic -I --fail-on error,warning,info,pedantic "$debian"/*.changes 2>/dev/null) ||
		[[ -n $tags ]]; then
		echo "$tags"
		echo "FAILED: lintian --pedantic -I has tags for the Debian-built packages" >&2
		exit 1
	fi
	# Its entries carry the changelog's date, as dpkg-buildpackage gives it
	# in SOURCE_DATE_EPOCH.
	PACKAGE_TIME=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Timestamp) \
		packaging/verify_packages.sh --debian "$debian"
	mkdir "$debian/compressed"
	deb=$(ls "$debian"/pointer-table-demo_*.deb)
	cp -p "$deb" "$debian/compressed/"
	deb=$debian/compressed/$(basename "$deb")
	dpkg-deb -R "$deb" "$debian/compressed/unpacked"
	gzip -9n "$debian/compressed/unpacked/usr/share/doc/pointer-table-demo/README.md"
	dpkg-deb --root-owner-group -b "$debian/compressed/unpacked" "$deb" >/dev/null
	rm -rf "$debian/compressed/unpacked"
	if PACKAGE_TIME=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Timestamp) \
		packaging/verify_packages.sh --debian "$debian/compressed" >"$debian/compressed.log" 2>&1 ||
		! grep -q '^> usr/share/doc/pointer-table-demo/README\.md\.gz$' "$debian/compressed.log"; then
		cat "$debian/compressed.log"
		echo "FAILED: verify_packages.sh --debian did not refuse a .deb whose README is README.md.gz" >&2
		exit 1
	fi
	echo "dpkg-buildpackage made $(cd "$debian" && echo *.deb), after $tests tests; lintian found nothing" \
		"there nor in the source package;" \
		"the .deb holds what the packages must hold, and one with README.md.gz was refused"
}
