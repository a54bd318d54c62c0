#!/usr/bin/env bash
# Checks that what is installed and packaged is what was tested and what is
# meant to ship: the program installed under a staging prefix (with and
# without --strip), unpacked from each .deb and .tar.gz and from the .zip,
# prints the exact output and exits 0 (the ARM program under qemu-user, the
# .exe under Wine with CR LF newlines); each package holds exactly the files
# that packaging/contents.txt lists for it; each .deb passes lintian, is for
# its processor, depends on libc6 alone, and carries the changelog of its
# own version; in each installation and package, every relative link of the
# README and docs/ leads to a file that it holds, and every file of the
# sources that the exercises name is in its examples. And that each package
# was made as
# packaging/reproducible_packages.cmake makes it: every entry of each .deb
# (data and control), .tar.gz and .zip is owned by root (0/0, named
# root/root; the .zip records no owner, nor any extra field that would
# carry one), directories and bin/ programs 0755, other files 0644, dated
# the package time; each .deb's Installed-Size is what its files count;
# each .exe, beside the packages and in the .zip, carries no link time (a
# PE time stamp of 0, or the package time).
#
# usage: [PACKAGE_TIME=SECONDS] packaging/verify_packages.sh LINUX_BUILD_DIR [WINDOWS_BUILD_DIR [ARM64_BUILD_DIR]]
#        [PACKAGE_TIME=SECONDS] packaging/verify_packages.sh --debian DIR
# The build directories are those of the package, windows-package and
# arm64-package workflows, after they have run. With --debian, DIR holds
# the .deb that dpkg-buildpackage made of this build's host architecture,
# which alone is checked, as the .deb of the package workflow is but for
# what its build runs (cmake --install): its files, their owners, modes
# and dates, its fields, its changelog, its program and lintian. Its
# package time is the changelog's date, which dpkg-buildpackage gives as
# SOURCE_DATE_EPOCH. The package time is
# PACKAGE_TIME where it is given, otherwise the time the build takes
# (packaging/package_time.cmake): SOURCE_DATE_EPOCH where it is set, else
# the date of these sources, the one git archive wrote into
# packaging/source_date.txt or the last commit's. Run with the environment
# the packages were built with.
#
# Exits 1 if any check failed, whatever ran after it: each failure is
# written down in the scratch directory, and the EXIT trap reads the status
# from that record, not from a variable.
set -euo pipefail
debian="" linux="" windows="" arm64=""
if [[ $1 == --debian ]]; then
	debian=$(cd "$2" && pwd)
else
	linux=$(cd "$1" && pwd) windows=${2:+$(cd "$2" && pwd)} arm64=${3:+$(cd "$3" && pwd)}
fi
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
failed=$scratch/failed
: >"$failed"
finish() {
	local status=$?
	if [[ -s $failed ]]; then
		echo "$(wc -l <"$failed") check(s) failed" >&2
		[[ $status -ne 0 ]] || status=1
	fi
	rm -rf "$scratch"
	exit "$status"
}
trap finish EXIT

# The exact output, as the tests expect it; on Windows each newline is CR LF.
expected_output=$here/../tests/expected_output.txt
[[ -s $expected_output ]] || { echo "no expected output in $expected_output" >&2; exit 1; }
sed 's/$/\r/' "$expected_output" >"$scratch/expected.crlf"

# fail MESSAGE: reports a failed check and records it, one line each, in
# $failed; it counts from a subshell too.
fail() {
	echo "FAILED: $*" >&2
	printf '%s\n' "${*%%$'\n'*}" >>"$failed"
}

# The time every entry of the packages carries, in seconds since 1970-01-01
# UTC, and where it comes from.
if [[ -n ${PACKAGE_TIME+set} ]]; then
	package_time=$PACKAGE_TIME time_from=PACKAGE_TIME
elif [[ -n ${SOURCE_DATE_EPOCH+set} ]]; then
	package_time=$SOURCE_DATE_EPOCH time_from=SOURCE_DATE_EPOCH
else
	package_time=$(head -n 1 "$here/source_date.txt")
	time_from=packaging/source_date.txt
	# As in source_date.cmake: the last commit is the sources' date only
	# where these sources are a git work tree of their own.
	# A .git that git refuses to read (a clone that another user owns) is
	# a history all the same: what git said is the reason.
	git_said=""
	if [[ ! $package_time =~ ^[0-9]+$ ]] &&
		top=$(git -C "$here/.." rev-parse --show-toplevel 2>"$scratch/git.err") &&
		[[ $(cd "$top" && pwd -P) == $(cd "$here/.." && pwd -P) ]]; then
		package_time=$(git -C "$here/.." log -1 --format=%ct)
		time_from="the last commit"
	elif [[ ! $package_time =~ ^[0-9]+$ && -e $here/../.git ]]; then
		git_said=$(tr -s '[:space:]' ' ' <"$scratch/git.err" | sed 's/ $//')
	fi
fi
[[ $package_time =~ ^[0-9]+$ ]] || {
	if [[ -n $git_said ]]; then
		echo "no package time to check the entries against: git cannot read the sources' history" \
			"($git_said);" >&2
	elif [[ $time_from == packaging/source_date.txt ]]; then
		echo "no package time to check the entries against: these sources carry no date" \
			"(no git history, none in packaging/source_date.txt);" >&2
	else
		echo "no package time to check the entries against: $time_from is '$package_time';" >&2
	fi
	echo "set PACKAGE_TIME or SOURCE_DATE_EPOCH to the seconds the packages were made with" >&2
	exit 1
}
# shown_time SECONDS: SECONDS as a date in UTC.
shown_time() { date -u -d "@$1" '+%Y-%m-%d %H:%M:%S UTC'; }
package_time_shown="$(shown_time "$package_time") ($package_time, from $time_from)"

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

# check_links WHAT DOCDIR: every relative link of the documents in DOCDIR
# (README.md and docs/*.md) leads to a file there, as the source tree's do.
check_links() {
	if cmake -D "SOURCE_DIR=$2" -P "$here/../tests/checks/relative_links.cmake" \
		>"$scratch/links" 2>&1; then
		echo "ok: the links of the documents in $1 lead to files that it holds"
	else
		fail "the documents in $1 link to what it does not hold: $(cat "$scratch/links")"
	fi
}

# check_named WHAT DOCDIR: every file of the sources that the exercises in
# DOCDIR (docs/exercises.md) name, word for word, is in DOCDIR's examples,
# where a learner does them, or is a document of DOCDIR's own: the words
# that are a file's path in these sources (but for build/, where the
# exercises' programs are built).
check_named() {
	local what=$1 docdir=$2 word count=0 missing=0
	# Sources without exercises ship none: there is nothing to name.
	[[ -f $here/../docs/exercises.md ]] || return 0
	if [[ ! -f $docdir/docs/exercises.md ]]; then
		fail "$1 holds no docs/exercises.md"
		return
	fi
	while read -r word; do
		[[ -n $word && $word != /* && $word != build/* && $word != *..* && -f $here/../$word ]] || continue
		count=$((count + 1))
		if [[ ! -f $docdir/examples/$word && ! -f $docdir/$word ]]; then
			fail "docs/exercises.md in $what names $word, which its examples do not hold"
			missing=$((missing + 1))
		fi
	done < <(tr -s '[:space:]`"'"'"'()<>|;,' '\n' <"$docdir/docs/exercises.md" | tr -d '[]' |
		sed 's/[.:]$//' | LC_ALL=C sort -u)
	if [[ $count -eq 0 ]]; then
		fail "docs/exercises.md in $what names no file of the sources"
	elif [[ $missing -eq 0 ]]; then
		echo "ok: the $count files of the sources that the exercises in $what name are in its examples or documents"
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
	[[ -n $linux ]] || break
	prefix="$scratch/prefix$strip"
	cmake --install "$linux" --prefix "$prefix" $strip >/dev/null
	for f in bin/pointer_table_demo share/man/man1/pointer_table_demo.1.gz \
		share/doc/pointer-table-demo/README.md share/doc/pointer-table-demo/LICENSE; do
		[[ -f $prefix/$f ]] || fail "cmake --install $strip put no $f under the prefix"
	done
	check_output "the program installed with cmake --install $strip" \
		"$expected_output" "$prefix/bin/pointer_table_demo"
	check_links "the installation (cmake --install $strip)" "$prefix/share/doc/pointer-table-demo"
	check_named "the installation (cmake --install $strip)" "$prefix/share/doc/pointer-table-demo"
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

# mode_meant PATH TYPE: the mode that packaging/reproducible_packages.cmake
# gives PATH, an entry of type TYPE (the first letter of ls -l's mode):
# directories and the programs in bin/ 0755, everything else 0644.
mode_meant() {
	if [[ $2 == d ]]; then
		echo drwxr-xr-x
	elif [[ $1 =~ (^|/)bin/[^/]+$ ]]; then
		echo -rwxr-xr-x
	else
		echo -rw-r--r--
	fi
}

# seconds DATE: sets $seconds to DATE, written in UTC (YYYY-MM-DD
# HH:MM:SS), as seconds since 1970-01-01 UTC; each date is read once.
declare -A seconds_of=()
seconds() {
	[[ -n ${seconds_of[$1]-} ]] ||
		seconds_of[$1]=$(date -u -d "$1 UTC" +%s 2>/dev/null || echo "not a date")
	seconds=${seconds_of[$1]}
}

# report_entries WHAT COUNT [DATED]: the verdict on the entries of WHAT, of
# which COUNT were checked, from the problems found, one a line, in
# $scratch/wrong; DATED says what time they carry where it is not exactly
# the package time.
report_entries() {
	local what=$1 count=$2 dated=${3:-$package_time_shown}
	if [[ $count -eq 0 ]]; then
		fail "$what lists no entries"
	elif [[ -s $scratch/wrong ]]; then
		fail "$what: $(wc -l <"$scratch/wrong") of its $count entries are not as the packages are made:"
		cat "$scratch/wrong" >&2
	else
		echo "ok: $what: all $count entries as meant, dated $dated"
	fi
}

# check_tar_entries WHAT TAR: each entry of the tar archive TAR (compressed
# or not) is owned by root, by number and by name (tar, run as root, gives
# the names precedence), has its mode meant and the package time.
check_tar_entries() {
	local what=$1 tar=$2 count=0 mode ids day clock name names seconds
	TZ=UTC LC_ALL=C tar -tv --full-time --numeric-owner -f "$tar" >"$scratch/ids"
	TZ=UTC LC_ALL=C tar -tv --full-time -f "$tar" | awk '{ print $2 }' >"$scratch/names"
	: >"$scratch/wrong"
	while read -r mode ids _ day clock name && read -r names <&3; do
		count=$((count + 1))
		[[ $mode == "$(mode_meant "$name" "${mode:0:1}")" ]] ||
			echo "  $name: mode $mode, meant $(mode_meant "$name" "${mode:0:1}")" >>"$scratch/wrong"
		[[ $ids == 0/0 && $names == root/root ]] ||
			echo "  $name: owned by $ids ($names), not 0/0 (root/root)" >>"$scratch/wrong"
		seconds "$day $clock"
		[[ $seconds == "$package_time" ]] ||
			echo "  $name: dated $day $clock UTC, not the package time" >>"$scratch/wrong"
	done <"$scratch/ids" 3<"$scratch/names"
	report_entries "$what" "$count"
}

# check_installed_size DEB DATA_TAR: DEB's Installed-Size is what
# packaging/reproducible_packages.cmake counts for the files in DATA_TAR,
# as dpkg-gencontrol does: a KiB for each started KiB of each file, one for
# each directory or other entry, none for a hard link, whose file is
# counted already; but the top directory (./), which stands for the
# package's root, and DEBIAN/ are not counted, which dpkg-gencontrol counts,
# one each, in a .deb that dpkg-buildpackage made ($root_kib).
root_kib=0
[[ -z $debian ]] || root_kib=2
check_installed_size() {
	local deb=$1 declared counted
	declared=$(dpkg-deb -f "$deb" Installed-Size)
	counted=$(LC_ALL=C tar -tv --numeric-owner -f "$2" | awk '
		$6 == "./" { next }
		/^-/ { kib += int(($3 + 1023) / 1024); next }
		/^h/ { next }
		{ kib += 1 }
		END { print kib + '"$root_kib"' }')
	if [[ $declared == "$counted" ]]; then
		echo "ok: $(basename "$deb") declares Installed-Size: $declared, as its files count"
	else
		fail "$(basename "$deb") declares Installed-Size: $declared, its files count $counted"
	fi
}

# check_zip_entries WHAT ZIP: each entry of ZIP has its mode meant, no extra
# field (where zip would record the owner and more times) and the package
# time, read in UTC as the packages are made (a .zip holds local time, in
# even seconds, which Info-ZIP's zip rounds up to).
check_zip_entries() {
	local what=$1 zip=$2 count=0 zip_time=$(((package_time + 1) / 2 * 2))
	local mode flags stamp name seconds
	: >"$scratch/wrong"
	TZ=UTC LC_ALL=C zipinfo -s -T "$zip" | grep -E '^[^ ]{10} ' >"$scratch/entries" || true
	while read -r mode _ _ _ flags _ stamp name; do
		count=$((count + 1))
		[[ $mode == "$(mode_meant "$name" "${mode:0:1}")" ]] ||
			echo "  $name: mode $mode, meant $(mode_meant "$name" "${mode:0:1}")" >>"$scratch/wrong"
		[[ ${flags:1:1} == - ]] ||
			echo "  $name: has an extra field or a data descriptor ($flags)" >>"$scratch/wrong"
		seconds=""
		[[ $stamp =~ ^([0-9]{4})([0-9]{2})([0-9]{2})\.([0-9]{2})([0-9]{2})([0-9]{2})$ ]] &&
			seconds "${BASH_REMATCH[1]}-${BASH_REMATCH[2]}-${BASH_REMATCH[3]} ${BASH_REMATCH[4]}:${BASH_REMATCH[5]}:${BASH_REMATCH[6]}"
		[[ $seconds == "$zip_time" ]] ||
			echo "  $name: dated $stamp, read in UTC, not $(shown_time "$zip_time")" >>"$scratch/wrong"
	done <"$scratch/entries"
	[[ $count -eq $(unzip -Z1 "$zip" | wc -l) ]] ||
		echo "  zipinfo listed $count entries, unzip -Z1 $(unzip -Z1 "$zip" | wc -l)" >>"$scratch/wrong"
	if [[ $zip_time == "$package_time" ]]; then
		report_entries "$what" "$count"
	else
		report_entries "$what" "$count" "$(shown_time "$zip_time"), the package time $package_time_shown rounded up to even seconds"
	fi
}

# pe_time EXE: the time stamp in the COFF file header of the PE program EXE,
# read from its bytes (the header's offset is at 0x3c; the stamp follows
# the signature PE\0\0, the machine and the number of sections).
pe_time() {
	local offset
	[[ $(head -c 2 "$1") == MZ ]] || return 1
	offset=$(od -An -tu4 --endian=little -j 60 -N 4 "$1" | tr -d ' ')
	[[ $offset =~ ^[0-9]+$ && $(od -An -c -j "$offset" -N 4 "$1" | tr -d ' ') == 'PE\0\0' ]] || return 1
	od -An -tu4 --endian=little -j $((offset + 8)) -N 4 "$1" | tr -d ' '
}

# check_pe_time WHAT EXE: EXE records no link time: its PE time stamp is 0,
# as --no-insert-timestamp leaves it, or the package time.
check_pe_time() {
	local what=$1 stamp
	if ! stamp=$(pe_time "$2"); then
		fail "$what is not a PE program"
	elif [[ $stamp == 0 || $stamp == "$package_time" ]]; then
		echo "ok: $what carries the PE time stamp $stamp"
	else
		fail "$what carries the PE time stamp $stamp ($(shown_time "$stamp")), not 0 nor the package time $package_time_shown"
	fi
}

# The lintian tags that the .debs may carry, each with the reason it is
# accepted: [tag]="why". None is, now.
declare -A lintian_accepted=()

# check_deb DIR ARCH [RUNNER...]: the .deb in DIR, for Debian's
# architecture ARCH; RUNNER starts a program built for it.
check_deb() {
	local dir=$1 arch=$2
	shift 2
	local deb depends version changelog
	deb=$(only "$dir" "pointer-table-demo_*_$arch.deb")
	rm -rf "$scratch/deb" && dpkg-deb -x "$deb" "$scratch/deb"
	check_output "the program from $(basename "$deb")" "$expected_output" \
		"$@" "$scratch/deb/usr/bin/pointer_table_demo"
	dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./\(.*[^/]\)$|\1|p' >"$scratch/listing"
	check_contents "$(basename "$deb")" deb "$scratch/listing"
	check_links "$(basename "$deb")" "$scratch/deb/usr/share/doc/pointer-table-demo"
	check_named "$(basename "$deb")" "$scratch/deb/usr/share/doc/pointer-table-demo"
	dpkg-deb --fsys-tarfile "$deb" >"$scratch/data.tar"
	dpkg-deb --ctrl-tarfile "$deb" >"$scratch/control.tar"
	check_tar_entries "the files of $(basename "$deb")" "$scratch/data.tar"
	check_tar_entries "the control files of $(basename "$deb")" "$scratch/control.tar"
	check_installed_size "$deb" "$scratch/data.tar"
	[[ $(dpkg-deb -f "$deb" Architecture) == "$arch" ]] ||
		fail "$(basename "$deb") is for $(dpkg-deb -f "$deb" Architecture), not $arch"
	# libc6 of the package's own architecture, which an architecture
	# qualifier (libc6:amd64) would name another way, at a version or any.
	depends=$(dpkg-deb -f "$deb" Depends)
	if [[ $depends =~ ^libc6(\ \(\>=\ [0-9][^\)]*\))?$ ]]; then
		echo "ok: $(basename "$deb") depends on $depends"
	else
		fail "$(basename "$deb") depends on: $depends"
	fi
	version=$(dpkg-deb -f "$deb" Version)
	changelog=$(zcat "$scratch/deb/usr/share/doc/pointer-table-demo/changelog.gz" |
		dpkg-parsechangelog -l - -S Version)
	[[ $changelog == "$version" ]] ||
		fail "$(basename "$deb") is version $version, its changelog's is $changelog"
	# Every tag that lintian has fails, at every level down to pedantic and
	# experimental, and an override too: a tag that is only informational
	# (hardening-no-bindnow without hardening=+all, say, or
	# binary-has-unneeded-section for a .comment left in) still means that
	# the package is not made as Debian makes its own.
	local tag suppressed=()
	for tag in "${!lintian_accepted[@]}"; do
		suppressed+=("--suppress-tags=$tag")
		echo "lintian may report $tag on $(basename "$deb"): ${lintian_accepted[$tag]}"
	done
	if lintian --display-info --pedantic --display-experimental --show-overrides \
		"${suppressed[@]}" \
		--fail-on error,warning,info,pedantic,experimental,override \
		"$deb" >"$scratch/lintian" 2>&1; then
		echo "ok: lintian reports nothing on $(basename "$deb"), at any level"
	else
		fail "lintian: $(cat "$scratch/lintian")"
	fi
}

# check_linux_packages DIR ARCH [RUNNER...]: the .deb and the .tar.gz in
# DIR, for Debian's architecture ARCH; RUNNER starts a program built for it.
check_linux_packages() {
	local dir=$1 arch=$2
	shift 2
	local tgz
	check_deb "$dir" "$arch" "$@"
	tgz=$(only "$dir" 'pointer_table_demo-*.tar.gz')
	rm -rf "$scratch/tgz" && mkdir "$scratch/tgz"
	tar -xzf "$tgz" -C "$scratch/tgz"
	check_output "the program from $(basename "$tgz")" "$expected_output" \
		"$@" "$scratch/tgz"/*/bin/pointer_table_demo
	tar -tzf "$tgz" | sed -n 's|^[^/]*/\(.*[^/]\)$|\1|p' >"$scratch/listing"
	check_contents "$(basename "$tgz")" tar.gz "$scratch/listing"
	check_links "$(basename "$tgz")" "$(echo "$scratch/tgz"/*/share/doc/pointer-table-demo)"
	check_named "$(basename "$tgz")" "$(echo "$scratch/tgz"/*/share/doc/pointer-table-demo)"
	check_tar_entries "$(basename "$tgz")" "$tgz"
}

if [[ -n $debian ]]; then
	check_deb "$debian" "$(dpkg --print-architecture)"
	exit
fi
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
	check_links "$(basename "$zip")" "$(echo "$scratch/zip"/*/share/doc/pointer-table-demo)"
	check_named "$(basename "$zip")" "$(echo "$scratch/zip"/*/share/doc/pointer-table-demo)"
	check_zip_entries "$(basename "$zip")" "$zip"
	# The programs beside the package (each that the build made) and the one in it.
	for exe in "$windows"/*.exe "$scratch/zip"/*/bin/*.exe; do
		if [[ ! -f $exe ]]; then
			fail "no program: nothing matches $exe"
		elif [[ $exe == "$scratch/zip/"* ]]; then
			check_pe_time "${exe#"$scratch/zip/"*/} in $(basename "$zip")" "$exe"
		else
			check_pe_time "$(basename "$exe")" "$exe"
		fi
	done
	wineserver=/usr/lib/wine/wineserver64
	[[ -x $wineserver ]] || wineserver=/usr/lib/wine/wineserver
	wine=(/bin/sh "$here/../cmake/wine.sh" /usr/lib/wine/wine64 "$wineserver" "$windows/wine")
	"${wine[@]}" start
	check_output "the program from $(basename "$zip") under Wine" "$scratch/expected.crlf" \
		"${wine[@]}" run "$(echo "$scratch/zip"/*/bin/pointer_table_demo.exe)"
	"${wine[@]}" stop
fi
