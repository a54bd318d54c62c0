#!/usr/bin/env bash
# Checks that what is installed and packaged is what was tested and what is
# meant to ship: the program installed under a staging prefix (with and
# without --strip), unpacked from each .deb and .tar.gz and from the .zip,
# prints the exact output and exits 0 (the ARM program under qemu-user, the
# .exe under Wine with CR LF newlines); each package holds exactly the files
# that packaging/contents.txt lists for it; each .deb passes lintian, is for
# its processor, depends on libc6 alone, and carries the changelog of its
# own version.
#
# usage: packaging/verify_packages.sh LINUX_BUILD_DIR [WINDOWS_BUILD_DIR [ARM64_BUILD_DIR]]
# The build directories are those of the package, windows-package and
# arm64-package workflows, after they have run.
set -euo pipefail
linux=$(cd "$1" && pwd) windows=${2:+$(cd "$2" && pwd)} arm64=${3:+$(cd "$3" && pwd)}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The exact output, as the tests expect it; on Windows each newline is CR LF.
expected_output=$here/../tests/expected_output.txt
[[ -s $expected_output ]] || { echo "no expected output in $expected_output" >&2; exit 1; }
sed 's/$/\r/' "$expected_output" >"$scratch/expected.crlf"

failures=0
fail() {
	echo "FAILED: $*" >&2
	failures=$((failures + 1))
}

# check_output WHAT EXPECTED COMMAND...: runs COMMAND and compares its
# standard output, byte for byte, and its exit status.
check_output() {
	local what=$1 expected=$2
	shift 2
	local status=0
	"$@" >"$scratch/out" 2>"$scratch/err" || status=$?
	if [[ $status -ne 0 ]]; then
		fail "$what exited with $status: $(cat "$scratch/err")"
	elif ! cmp -s "$scratch/out" "$expected"; then
		fail "$what printed:"
		od -c "$scratch/out" >&2
	else
		echo "ok: $what prints the exact output and exits 0"
	fi
}

only() { # only DIR PATTERN: the one file in DIR that PATTERN matches
	local files=("$1"/$2)
	[[ ${#files[@]} -eq 1 && -f ${files[0]} ]] || {
		echo "no single $2 in $1" >&2
		exit 1
	}
	echo "${files[0]}"
}

for strip in "" --strip; do
	prefix="$scratch/prefix$strip"
	cmake --install "$linux" --prefix "$prefix" $strip >/dev/null
	for f in bin/pointer_table_demo share/man/man1/pointer_table_demo.1.gz \
		share/doc/pointer-table-demo/README.md share/doc/pointer-table-demo/LICENSE; do
		[[ -f $prefix/$f ]] || fail "cmake --install $strip put no $f under the prefix"
	done
	check_output "the program installed with cmake --install $strip" \
		"$expected_output" "$prefix/bin/pointer_table_demo"
done

# check_contents WHAT KIND LISTING: LISTING (a file, one path a line, the
# top directory left out) must be what packaging/contents.txt lists for KIND.
check_contents() {
	local what=$1 kind=$2 listing=$3
	sed -n "s|^$kind ||p" "$here/contents.txt" | LC_ALL=C sort >"$scratch/meant"
	LC_ALL=C sort "$listing" >"$scratch/held"
	if cmp -s "$scratch/meant" "$scratch/held"; then
		echo "ok: $what holds exactly the files meant for it"
	else
		fail "$what does not hold what packaging/contents.txt lists ('<' meant, '>' held):"
		diff "$scratch/meant" "$scratch/held" >&2 || true
	fi
}

# check_linux_packages DIR ARCH [RUNNER...]: the .deb and the .tar.gz in
# DIR, for Debian's architecture ARCH; RUNNER starts a program built for it.
check_linux_packages() {
	local dir=$1 arch=$2
	shift 2
	local deb tgz depends version changelog
	deb=$(only "$dir" "pointer-table-demo_*_$arch.deb")
	rm -rf "$scratch/deb" && dpkg-deb -x "$deb" "$scratch/deb"
	check_output "the program from $(basename "$deb")" "$expected_output" \
		"$@" "$scratch/deb/usr/bin/pointer_table_demo"
	dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./\(.*[^/]\)$|\1|p' >"$scratch/listing"
	check_contents "$(basename "$deb")" deb "$scratch/listing"
	[[ $(dpkg-deb -f "$deb" Architecture) == "$arch" ]] ||
		fail "$(basename "$deb") is for $(dpkg-deb -f "$deb" Architecture), not $arch"
	depends=$(dpkg-deb -f "$deb" Depends)
	[[ $depends =~ ^libc6(\ \([^\)]*\))?$ ]] || fail "$(basename "$deb") depends on: $depends"
	echo "ok: $(basename "$deb") depends on $depends"
	version=$(dpkg-deb -f "$deb" Version)
	changelog=$(zcat "$scratch/deb/usr/share/doc/pointer-table-demo/changelog.gz" |
		dpkg-parsechangelog -l - -S Version)
	[[ $changelog == "$version" ]] ||
		fail "$(basename "$deb") is version $version, its changelog's is $changelog"
	if lintian --fail-on error,warning "$deb" >"$scratch/lintian" 2>&1; then
		echo "ok: lintian reports nothing on $(basename "$deb")"
	else
		fail "lintian: $(cat "$scratch/lintian")"
	fi

	tgz=$(only "$dir" 'pointer_table_demo-*.tar.gz')
	rm -rf "$scratch/tgz" && mkdir "$scratch/tgz"
	tar -xzf "$tgz" -C "$scratch/tgz"
	check_output "the program from $(basename "$tgz")" "$expected_output" \
		"$@" "$scratch/tgz"/*/bin/pointer_table_demo
	tar -tzf "$tgz" | sed -n 's|^[^/]*/\(.*[^/]\)$|\1|p' >"$scratch/listing"
	check_contents "$(basename "$tgz")" tar.gz "$scratch/listing"
}

check_linux_packages "$linux" amd64
if [[ -n $arm64 ]]; then
	check_linux_packages "$arm64" arm64 \
		/bin/sh "$here/../cmake/qemu.sh" qemu-aarch64 /usr/aarch64-linux-gnu
fi

if [[ -n $windows ]]; then
	zip=$(only "$windows" 'pointer_table_demo-*.zip')
	mkdir "$scratch/zip"
	cmake -E chdir "$scratch/zip" cmake -E tar xf "$zip"
	unzip -Z1 "$zip" | sed -n 's|^[^/]*/\(.*[^/]\)$|\1|p' >"$scratch/listing"
	check_contents "$(basename "$zip")" zip "$scratch/listing"
	wineserver=/usr/lib/wine/wineserver64
	[[ -x $wineserver ]] || wineserver=/usr/lib/wine/wineserver
	wine=(/bin/sh "$here/../cmake/wine.sh" /usr/lib/wine/wine64 "$wineserver" "$windows/wine")
	"${wine[@]}" start
	check_output "the program from $(basename "$zip") under Wine" "$scratch/expected.crlf" \
		"${wine[@]}" run "$(echo "$scratch/zip"/*/bin/pointer_table_demo.exe)"
	"${wine[@]}" stop
fi

if [[ $failures -ne 0 ]]; then
	echo "$failures check(s) failed" >&2
	exit 1
fi
