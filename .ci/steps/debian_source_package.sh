# shellcheck shell=bash
# A packager's build, the Debian way: the release archive (git archive, as
# docs/packaging.md makes it) with packaging/debian as its debian/, built by
# dpkg-buildpackage, source and binary, with debhelper's CMake build system,
# whose dh_auto_test must have run every test that CTest lists; lintian over
# the .changes (the source package and the .deb), pedantic and with its
# informational and experimental tags, must find nothing. The .deb is then held to what the
# packages must hold, as the package workflow's is (verify_packages.sh
# --debian: its files, their modes, owners and dates, its fields, changelog
# and program); and a copy of it with its README compressed, as dh_compress
# leaves it without -X.md (which breaks the README's links), must be
# refused for it.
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
	(cd "$tree" && dpkg-buildpackage -us -uc) >"$debian/build.log" 2>&1 ||
		{ cat "$debian/build.log"; exit 1; }
	log=$(echo "$tree"/obj-*/Testing/Temporary/LastTest.log)
	[[ -f $log ]] || { echo "FAILED: dh_auto_test ran no tests (no $log)" >&2; exit 1; }
	# CTest's log heads each test it ran "i/N Test: name".
	tests=$(grep -Ec '^[0-9]+/[0-9]+ Test: ' "$log" || true)
	count=$(grep -Em1 '^[0-9]+/[0-9]+ Test: ' "$log" | sed 's|^[0-9]*/\([0-9]*\) .*|\1|' || true)
	[[ $tests -gt 0 && $tests == "$count" ]] ||
		{ echo "FAILED: dh_auto_test ran $tests of ${count:-no} tests" >&2; exit 1; }
	[[ -n $(find "$debian" -maxdepth 1 -name '*.dsc') ]] ||
		{ echo "FAILED: dpkg-buildpackage made no source package" >&2; exit 1; }
	if ! tags=$(lintian --pedantic -I --display-experimental --fail-on error,warning,info,pedantic,experimental \
		"$debian"/*.changes 2>/dev/null) || [[ -n $tags ]]; then
		echo "$tags"
		echo "FAILED: lintian --pedantic -I --display-experimental has tags for the Debian-built packages" >&2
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
	echo "dpkg-buildpackage made $(cd "$debian" && echo *.dsc *.deb), after $tests tests; lintian found nothing;" \
		"the .deb holds what the packages must hold, and one with README.md.gz was refused"
}
