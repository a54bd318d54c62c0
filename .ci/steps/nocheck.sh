# shellcheck shell=bash
# Sourced by .ci/run: functions only.

# The packages that only the tests need, which a build without them must
# do without: GoogleTest, installed and as sources, and the tools that the
# tests run.
test_only_packages=(googletest libgtest-dev mandoc strace valgrind)

# without_googletest COMMAND...: COMMAND offline (a network namespace of
# its own, with no interface up) and with GoogleTest hidden, the installed
# copy and the sources alike: an empty directory is mounted over each of
# their directories, and over each test tool a file that is not a program.
without_googletest() {
	local binds=() d tool status=0
	hide=$(mktemp -d)
	mkdir "$hide/empty"
	touch "$hide/not-a-program"
	for d in /usr/include/gtest /usr/src/googletest /usr/lib/*/cmake/GTest; do
		[[ ! -d $d ]] || binds+=("$hide/empty" "$d")
	done
	((${#binds[@]} > 0)) || { echo "FAILED: found no GoogleTest to hide" >&2; exit 1; }
	for tool in mandoc strace valgrind; do
		if d=$(command -v "$tool"); then binds+=("$hide/not-a-program" "$d"); fi
	done
	# shellcheck disable=SC2016 # the script's own parameters
	unshare -m -n sh -c '
		while [ "$1" != -- ]; do mount --bind "$1" "$2" || exit 1; shift 2; done
		shift
		! ls /usr/src/googletest/* /usr/include/gtest/* >/dev/null 2>&1 ||
			{ echo "FAILED: GoogleTest is still there" >&2; exit 1; }
		exec "$@"' sh "${binds[@]}" -- "$@" || status=$?
	rm -rf "$hide"
	return "$status"
}

# A configure that needs GoogleTest, with none installed, offline and with
# FETCHCONTENT_FULLY_DISCONNECTED=ON (as debhelper configures), must stop
# in one message that names the setting and what to do, and download
# nothing; -D BUILD_TESTING=OFF, as the message says, must then configure
# that tree and build the program, still offline and without GoogleTest.
disconnected_configure_refused() {
	tree=$(mktemp -d)
	trap 'rm -rf "$tree"' EXIT
	if without_googletest cmake -S . -B "$tree/b" -G Ninja -D FETCHCONTENT_FULLY_DISCONNECTED=ON \
		>"$tree/configure.log" 2>&1; then
		cat "$tree/configure.log"
		echo "FAILED: a disconnected configure without GoogleTest passed" >&2
		exit 1
	fi
	tr -s '[:space:]' ' ' <"$tree/configure.log" |
		grep -qF "FETCHCONTENT_FULLY_DISCONNECTED forbids its download: install the package libgtest-dev or googletest, or configure with -D BUILD_TESTING=OFF" ||
		{ cat "$tree/configure.log"; echo "FAILED: the disconnected configure did not say why, and what to do" >&2; exit 1; }
	[[ $(grep -c '^CMake Error' "$tree/configure.log") -eq 1 ]] ||
		{ cat "$tree/configure.log"; echo "FAILED: the disconnected configure said more than one error" >&2; exit 1; }
	! find "$tree/b" -name 'googletest-*' | grep . ||
		{ echo "FAILED: the disconnected configure fetched GoogleTest" >&2; exit 1; }
	# shellcheck disable=SC2016 # the script's own parameter
	without_googletest sh -c 'cmake "$1" -D BUILD_TESTING=OFF && cmake --build "$1"' sh "$tree/b" \
		>"$tree/configure.log" 2>&1 || { cat "$tree/configure.log"; exit 1; }
	[[ $("$tree/b/pointer_table_demo" | wc -l) -gt 0 ]] ||
		{ echo "FAILED: the program built with BUILD_TESTING=OFF printed nothing" >&2; exit 1; }
	echo "refused: a disconnected configure without GoogleTest; BUILD_TESTING=OFF then builds the program"
}

# A plain configure that needs GoogleTest, with none installed and offline,
# tries its one download and must stop in one message, the project's: that
# the release could not be downloaded, and what to do; the hash of a file
# that was never downloaded is not checked.
offline_configure_refused() {
	tree=$(mktemp -d)
	trap 'rm -rf "$tree"' EXIT
	if without_googletest cmake -S . -B "$tree/b" -G Ninja >"$tree/configure.log" 2>&1; then
		cat "$tree/configure.log"
		echo "FAILED: an offline configure without GoogleTest passed" >&2
		exit 1
	fi
	tr -s '[:space:]' ' ' <"$tree/configure.log" |
		grep -qE "release-1\.12\.1\.tar\.gz could not be downloaded \([^)]+\)\. Install one of them, or build the program without its tests" ||
		{ cat "$tree/configure.log"; echo "FAILED: the offline configure did not say why, and what to do" >&2; exit 1; }
	[[ $(grep -c '^CMake Error' "$tree/configure.log") -eq 1 ]] ||
		{ cat "$tree/configure.log"; echo "FAILED: the offline configure said more than its one error" >&2; exit 1; }
	! find "$tree/b" -name 'googletest-*' | grep . ||
		{ echo "FAILED: the offline configure left a download behind" >&2; exit 1; }
	echo "refused: an offline configure without GoogleTest, in the project's one message"
}

# The .deb the Debian way under nocheck, as a build option and as a build
# profile, each offline and with GoogleTest and the test tools hidden; for
# the profile, dpkg-checkbuilddeps reads a copy of dpkg's database without
# the packages that only the tests need, so that it fails where one of
# them is not marked <!nocheck>. Each build must make the .deb, with the
# program, build no test program and run no test, and lintian, pedantic
# and with its informational and experimental tags, must find nothing.
nocheck_packages() {
	local version way archive tree log found admin p tags
	debian=$(mktemp -d)
	trap 'rm -rf "$debian"' EXIT
	version=$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)
	archive=$debian/pointer_table_demo-$version.tar.gz
	git archive --format=tar.gz --prefix="pointer_table_demo-$version/" -o "$archive" HEAD
	mkdir "$debian/admin"
	pkgs=" ${test_only_packages[*]} " awk -v RS= -v ORS='\n\n' '
		{ if (match($0, /(^|\n)Package: [^\n]+/)) { p = substr($0, RSTART, RLENGTH); sub(/.*Package: /, "", p) } }
		index(ENVIRON["pkgs"], " " p " ") == 0' /var/lib/dpkg/status >"$debian/admin/status"
	for p in "${test_only_packages[@]}"; do
		! grep -qx "Package: $p" "$debian/admin/status" ||
			{ echo "FAILED: $p is still in the copy of dpkg's database" >&2; exit 1; }
	done
	for way in DEB_BUILD_OPTIONS DEB_BUILD_PROFILES; do
		mkdir "$debian/$way"
		tar -xzf "$archive" -C "$debian/$way"
		tree=$debian/$way/pointer_table_demo-$version
		cp -r "$tree/packaging/debian" "$tree/debian"
		log=$debian/$way/build.log
		admin=()
		[[ $way != DEB_BUILD_PROFILES ]] || admin=(--admindir="$debian/admin")
		(cd "$tree" && without_googletest env "$way=nocheck" dpkg-buildpackage -b -us -uc "${admin[@]}") \
			>"$log" 2>&1 || { cat "$log"; echo "FAILED: dpkg-buildpackage with $way=nocheck" >&2; exit 1; }
		dpkg-deb -c "$debian/$way"/pointer-table-demo_*.deb | grep ' ./usr/bin/pointer_table_demo$' >/dev/null ||
			{ echo "FAILED: $way=nocheck made no .deb with the program" >&2; exit 1; }
		found=$(find "$tree"/obj-* -type f \( -name table_tests -o -name program_tests \
			-o -name printf_baseline -o -name CTestTestfile.cmake \) -print)
		[[ -z $found ]] || { echo "FAILED: $way=nocheck built the tests: $found" >&2; exit 1; }
		! grep -E 'Test +#[0-9]+:' "$log" || { echo "FAILED: $way=nocheck ran tests" >&2; exit 1; }
		if ! tags=$(lintian --pedantic -I --display-experimental --fail-on error,warning,info,pedantic,experimental \
			"$debian/$way"/*.changes 2>/dev/null) ||
			[[ -n $tags ]]; then
			echo "$tags"
			echo "FAILED: lintian --pedantic -I --display-experimental has tags for the $way=nocheck packages" >&2
			exit 1
		fi
		echo "$way=nocheck: $(cd "$debian/$way" && echo *.deb), no test built or run, offline and without GoogleTest; lintian found nothing"
	done
}
