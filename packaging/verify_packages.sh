#!/usr/bin/env bash
# Checks that what is installed and packaged is what was tested: the program
# installed under a staging prefix (with and without --strip), unpacked from
# the .deb and from the .tar.gz, prints the exact output and exits 0; the
# .deb passes lintian and depends on libc6 alone; the .exe from the .zip
# prints the same under Wine, with CR LF newlines.
#
# usage: packaging/verify_packages.sh LINUX_BUILD_DIR [WINDOWS_BUILD_DIR]
# The build directories are those of the package and windows-package
# workflows, after they have run.
set -euo pipefail
linux=$(cd "$1" && pwd) windows=${2:+$(cd "$2" && pwd)}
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

deb=$(only "$linux" 'pointer-table-demo_*.deb')
dpkg-deb -x "$deb" "$scratch/deb"
check_output "the program from $(basename "$deb")" "$expected_output" "$scratch/deb/usr/bin/pointer_table_demo"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends =~ ^libc6(\ \([^\)]*\))?$ ]] || fail "the .deb depends on: $depends"
echo "ok: the .deb depends on $depends"
if lintian --fail-on error,warning "$deb" >"$scratch/lintian" 2>&1; then
	echo "ok: lintian reports nothing on $(basename "$deb")"
else
	fail "lintian: $(cat "$scratch/lintian")"
fi

tgz=$(only "$linux" 'pointer_table_demo-*.tar.gz')
mkdir "$scratch/tgz"
tar -xzf "$tgz" -C "$scratch/tgz"
check_output "the program from $(basename "$tgz")" "$expected_output" "$scratch/tgz"/*/bin/pointer_table_demo

if [[ -n $windows ]]; then
	zip=$(only "$windows" 'pointer_table_demo-*.zip')
	mkdir "$scratch/zip"
	cmake -E chdir "$scratch/zip" cmake -E tar xf "$zip"
	for f in README.md LICENSE; do
		[[ -f $(echo "$scratch/zip"/*/share/doc/pointer-table-demo/$f) ]] ||
			fail "the .zip holds no $f"
	done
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
