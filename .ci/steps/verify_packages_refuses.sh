# shellcheck shell=bash
# verify_packages.sh must also be able to fail: each broken copy of the
# packages must be refused, by the check that exists to catch it, which
# names what is wrong. The Linux packages are broken by broken_tar_gz,
# broken_depends, broken_comment and broken_installed_size, with refuses;
# the Windows build's by broken_pe_time, with refuses_windows. The
# examples of the .deb are broken by broken_examples_named, with refuses,
# and by broken_examples_main, broken_examples_build and
# broken_examples_undebugged, which verify_course.sh must refuse, with
# refuses_course.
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
	local what=$1 break=$2 copy=$scratch/broken-$2
	shift 2
	cp -a "$scratch/reference/build/package" "$copy"
	"$break" "$copy"
	verify_packages_fails "$what" "$copy.log" "$copy" -- "$@"
}
# verify_packages_fails WHAT LOG DIR... -- PATTERN...: verify_packages.sh
# over DIR..., logged to LOG, must fail, and each PATTERN match a line of
# what it says.
verify_packages_fails() {
	script_fails packaging/verify_packages.sh "$@"
}
# script_fails SCRIPT WHAT LOG DIR... -- PATTERN...: SCRIPT over DIR...,
# logged to LOG, must fail, and each PATTERN match a line of what it says.
script_fails() {
	local script=$1 what=$2 log=$3 dirs=() pattern
	shift 3
	while [[ $1 != -- ]]; do dirs+=("$1"); shift; done
	shift
	if "$script" "${dirs[@]}" >"$log" 2>&1; then
		cat "$log"
		echo "FAILED: $(basename "$script") passed $what" >&2
		exit 1
	fi
	for pattern in "$@"; do
		grep -Eq -- "$pattern" "$log" ||
			{ cat "$log"; echo "FAILED: $(basename "$script") said nothing that matches $pattern of $what" >&2; exit 1; }
	done
	echo "$(basename "$script") refused $what"
}

# examples_edited DIR CODE: the .deb in DIR made again with the shell code
# CODE run in its examples' directory first.
examples_edited() {
	local deb
	deb=$(ls "$1"/*.deb)
	dpkg-deb -R "$deb" "$1/unpacked"
	(cd "$1/unpacked/usr/share/doc/pointer-table-demo/examples" && sh -ec "$2")
	(cd "$1/unpacked" && find usr -type f -exec md5sum {} + | LC_ALL=C sort -k 2 >DEBIAN/md5sums)
	dpkg-deb --root-owner-group -b "$1/unpacked" "$deb" >/dev/null
	rm -rf "$1/unpacked"
}
# broken_examples_main DIR: the .deb in DIR has lost the main.cpp of its
# examples, which every hazard program is built from.
broken_examples_main() { examples_edited "$1" 'rm main.cpp'; }
# broken_examples_build DIR: the examples' CMakeLists.txt of the .deb in DIR
# no longer turns the hazards on: it configures and builds, and makes no
# program.
broken_examples_build() {
	examples_edited "$1" 'grep -q "^set(POINTER_TABLE_DEMO_HAZARDS ON)$" CMakeLists.txt
		sed -i "/^set(POINTER_TABLE_DEMO_HAZARDS ON)$/d" CMakeLists.txt'
}
# broken_examples_undebugged DIR: the examples' CMakeLists.txt of the .deb
# in DIR no longer builds Debug by default: the programs build and run, but
# a sanitizer's report names no line of their sources.
broken_examples_undebugged() {
	examples_edited "$1" 'grep -q "^  set(CMAKE_BUILD_TYPE Debug " CMakeLists.txt
		sed -i "/^  set(CMAKE_BUILD_TYPE Debug /d" CMakeLists.txt'
}
# broken_examples_named DIR: the .deb in DIR has lost the expected output
# of its examples, which the exercises name.
broken_examples_named() { examples_edited "$1" 'rm tests/expected_output.txt'; }
# refuses_course WHAT BREAK PATTERN...: verify_course.sh, given a copy of
# the reference's .deb that BREAK has broken, must fail, and each PATTERN
# match a line of what it says.
refuses_course() {
	local what=$1 break=$2 copy=$scratch/broken-$2
	shift 2
	mkdir "$copy"
	cp -p "$scratch/reference/build/package"/*.deb "$copy/"
	"$break" "$copy"
	script_fails packaging/verify_course.sh "$what" "$copy.log" "$copy" -- "$@"
}

# broken_installed_size DIR: the .deb in DIR declares a KiB more than its
# files count, as a control file written by hand, or by a tool that counts
# another way, could; all else is as it was, its dates too, so that this
# check alone has cause to fail.
broken_installed_size() {
	local deb size date
	deb=$(ls "$1"/*.deb)
	dpkg-deb -R "$deb" "$1/unpacked"
	size=$(sed -n 's/^Installed-Size: \([0-9][0-9]*\)$/\1/p' "$1/unpacked/DEBIAN/control")
	[[ -n $size ]] || { echo "FAILED: $(basename "$deb") declares no Installed-Size to break" >&2; exit 1; }
	date=$(stat -c %Y "$1/unpacked/DEBIAN/control")
	sed -i "s/^Installed-Size: .*/Installed-Size: $((size + 1))/" "$1/unpacked/DEBIAN/control"
	touch -d "@$date" "$1/unpacked" "$1/unpacked/DEBIAN" "$1/unpacked/DEBIAN/control"
	dpkg-deb --root-owner-group -b "$1/unpacked" "$deb" >/dev/null
	rm -rf "$1/unpacked"
	echo "$(basename "$deb"): Installed-Size $size made $((size + 1))"
}

# broken_pe_time DIR: the program beside the Windows package in DIR
# carries a link time, as a link without --no-insert-timestamp leaves it:
# 1610612736 (0x60000000, in January 2021), in the time stamp of its COFF
# file header, the header's offset at 0x3c, the stamp 8 bytes into it.
broken_pe_time() {
	local exe=$1/pointer_table_demo.exe offset
	offset=$(od -An -tu4 --endian=little -j 60 -N 4 "$exe" | tr -d ' ')
	[[ $offset =~ ^[0-9]+$ && $(od -An -c -j "$offset" -N 4 "$exe" | tr -d ' ') == 'PE\0\0' ]] ||
		{ echo "FAILED: $exe is not a PE program to break" >&2; exit 1; }
	printf '\0\0\0\140' | dd of="$exe" bs=1 seek=$((offset + 8)) conv=notrunc status=none
	echo "pointer_table_demo.exe: PE time stamp at $((offset + 8)) made 1610612736"
}

# refuses_windows WHAT BREAK PATTERN...: verify_packages.sh, given the
# reference's Linux packages and a copy of its Windows package and programs
# that BREAK has broken, must fail, and each PATTERN (an extended regular
# expression) match a line of what it says. The copy holds the package and
# the programs alone, not the Wine prefix of another step.
refuses_windows() {
	local what=$1 break=$2 linux=$scratch/broken-$2-linux copy=$scratch/broken-$2
	shift 2
	cp -a "$scratch/reference/build/package" "$linux"
	mkdir "$copy"
	cp -p "$scratch/reference/build/windows-package"/*.zip "$scratch/reference/build/windows-package"/*.exe "$copy/"
	"$break" "$copy"
	verify_packages_fails "$what" "$copy.log" "$linux" "$copy" -- "$@"
}

verify_packages_refuses() {
	refuses "a .tar.gz without its LICENSE" broken_tar_gz '^FAILED:.*\.tar\.gz' 'LICENSE'
	refuses "a .deb that depends on libc6:amd64" broken_depends '^FAILED: .*\.deb depends on: libc6:amd64'
	refuses "a .deb whose program keeps its .comment" broken_comment '^FAILED: lintian' \
		'binary-has-unneeded-section'
	refuses "a .deb that declares a KiB more than its files" broken_installed_size \
		'^FAILED: .*\.deb declares Installed-Size: ([0-9]+), its files count ([0-9]+)$'
	refuses_windows "a program beside the .zip that carries a link time" broken_pe_time \
		'^FAILED: pointer_table_demo\.exe carries the PE time stamp 1610612736 '
	refuses "a .deb whose examples lack a file that the exercises name" broken_examples_named \
		'^FAILED: docs/exercises\.md in .*\.deb names tests/expected_output\.txt, which its examples do not hold$'
	refuses_course "a .deb whose examples lack their main.cpp" broken_examples_main \
		'^FAILED: the examples of .*\.deb, copied out, do not (configure|build): '
	refuses_course "a .deb whose examples' CMakeLists.txt builds no hazard" broken_examples_build \
		'^FAILED: the build of the examples of .*\.deb made no program$'
	refuses_course "a .deb whose examples build without debugging information" broken_examples_undebugged \
		'^FAILED: the hazard programs built from the examples of .*\.deb do not run as its documents show$' \
		'is shown printing ".*in main hazards/block_ends\.cpp:14"'
}
