#!/usr/bin/env bash
# Checks that the examples of the .deb for this machine are a course of
# their own, as docs/exercises.md says: copied out of the package to a
# directory of their own, they configure with CMake alone, by the presets
# that they carry (cmake --preset hazards, then the workflow that the
# exercises show), with FETCHCONTENT_FULLY_DISCONNECTED=ON and GoogleTest
# kept from being found; their build asks for no GoogleTest and builds
# every hazard program; their hazards/ configured on its own refuses in one
# error that says what to run; and each program, run from the copy, ends as
# the package's own documents show it (tests/checks/documented_runs.cmake,
# given the copy as the source tree, the documents of the package, its
# program and a guard probe of the same sources).
#
# usage: packaging/verify_course.sh LINUX_BUILD_DIR PROBE
# LINUX_BUILD_DIR is the package workflow's, after it has run; PROBE the
# guard probe (tests/guard_probe.cpp) of a build of the same sources. The
# documents' runs need what those of the hazards workflow need: bash, the
# s390x cross compiler, qemu-user and clang-tidy. Offline, with GoogleTest
# hidden as well, is for the caller to arrange (.ci/run's step does).
#
# Exits 1 at the first check that fails, with a line that names it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=$(cd "$1" && pwd)
probe=$(realpath -e -- "${2:?name the guard probe of a build of the same sources}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# fail MESSAGE [LOG]: shows LOG, then says what failed, and stops.
fail() {
	[[ -z ${2-} ]] || cat "$2" >&2
	echo "FAILED: $1" >&2
	exit 1
}

debs=("$dir"/pointer-table-demo_*_"$(dpkg --print-architecture)".deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] ||
	fail "no single .deb for $(dpkg --print-architecture) in $dir"
deb=${debs[0]} name=$(basename "${debs[0]}")
dpkg-deb -x "$deb" "$scratch/package"
docdir=$scratch/package/usr/share/doc/pointer-table-demo
[[ -d $docdir/examples ]] || fail "$name holds no examples"
cp -r "$docdir/examples" "$scratch/course"
course=$scratch/course
echo "the examples of $name, copied to $course"

(cd "$course" && cmake --preset hazards -D FETCHCONTENT_FULLY_DISCONNECTED=ON \
	-D CMAKE_DISABLE_FIND_PACKAGE_GTest=ON) >"$scratch/configure.log" 2>&1 ||
	fail "the examples of $name, copied out, do not configure: cmake --preset hazards failed" \
		"$scratch/configure.log"
(cd "$course" && cmake --workflow --preset hazards) >"$scratch/build.log" 2>&1 ||
	fail "the examples of $name, copied out, do not build: cmake --workflow --preset hazards failed" \
		"$scratch/build.log"
# What the cache says of GoogleTest, but for the setting given above.
grep -Ei 'gtest|googletest' "$course/build/hazards/CMakeCache.txt" |
	grep -v '^CMAKE_DISABLE_FIND_PACKAGE_GTest:' >"$scratch/googletest" || true
[[ ! -s $scratch/googletest ]] ||
	fail "the build of the examples of $name looks for GoogleTest: $(head -n 1 "$scratch/googletest")"
echo "ok: the examples of $name configure and build offline, without GoogleTest"

# Their hazards/ configured on its own refuses, in one error that says
# what to run instead.
if cmake -S "$course/hazards" -B "$scratch/alone" >"$scratch/alone.log" 2>&1; then
	fail "the hazards/ of the examples of $name configures on its own, as though it built something" \
		"$scratch/alone.log"
fi
[[ $(grep -c '^CMake Error' "$scratch/alone.log") -eq 1 ]] &&
	tr -s '[:space:]' ' ' <"$scratch/alone.log" | grep -qF 'run cmake --workflow --preset hazards there' ||
	fail "the hazards/ of the examples of $name, configured on its own, does not say in one error what to run" \
		"$scratch/alone.log"
echo "ok: the hazards/ of the examples of $name, configured on its own, says what to run instead"

# The programs that the copy's build made, as the documents run them.
programs=()
while read -r program; do
	programs+=("$(basename "$program")=$program")
done < <(find "$course/build/hazards/hazards" -maxdepth 1 -type f -perm -u+x | LC_ALL=C sort)
[[ ${#programs[@]} -gt 0 ]] || fail "the build of the examples of $name made no program"
echo "ok: the build of the examples of $name made ${#programs[@]} programs"

# The documents that show the hazard programs run (those that the hazards
# workflow holds to its own build), read where the package puts them. Their
# commands run within the copy, as a learner runs them, where clang-tidy
# finds the copy's .clang-tidy; a run that cannot be judged fails, as a
# skip would under CI.
documents=()
for document in README.md docs/hazards.md docs/exercises.md; do
	[[ -f $docdir/$document ]] || fail "$name holds no $document"
	documents+=("../package/${docdir#"$scratch/package/"}/$document")
done
IFS=';'
programs_list="${programs[*]}"
IFS=','
documents_list="${documents[*]}"
unset IFS
POINTER_TABLE_DEMO_SKIP_FORBIDDEN=1 cmake -D RUNS=hazards -D "SOURCE_DIR=$course" \
	-D "BUILD_DIR=$course/build/hazards" -D "DOCUMENTS=$documents_list" \
	-D "PROGRAMS=$programs_list" -D "PROGRAM=$scratch/package/usr/bin/pointer_table_demo" \
	-D "PROBE=$probe" -D "SCRATCH=$scratch/documented_runs" \
	-P "$here/../tests/checks/documented_runs.cmake" >"$scratch/runs.log" 2>&1 ||
	fail "the hazard programs built from the examples of $name do not run as its documents show" \
		"$scratch/runs.log"
grep -F "compared" "$scratch/runs.log"
echo "ok: the hazard programs built from the examples of $name run as its documents show"
