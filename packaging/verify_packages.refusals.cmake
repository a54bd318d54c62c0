# What verify_packages.sh must refuse (tests/cmake/refusals.cmake): copies
# of the reference's packages (REFERENCE, the build/ of the clone that
# .ci/run builds them in), each broken in one way by a function below, each
# refused by the check that exists to catch it, naming what is wrong; the
# copy unbroken must pass. Fed by .ci/run's step verify_packages_refuses,
# the one place that has the packages.
#   -D REFERENCE=<the reference clone's build/>
#   -D PROBE=<the guard probe of a build of the same sources>
if(NOT IS_DIRECTORY "${REFERENCE}/package")
  message(FATAL_ERROR "REFERENCE is \"${REFERENCE}\", which holds no package/")
endif()
set(breaks [==[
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
# broken_installed_size DIR: the .deb in DIR declares a KiB more than its
# files count, as a control file written by hand, or by a tool that counts
# another way, could; all else is as it was, its dates too, so that this
# check alone has cause to fail.
broken_installed_size() {
	local deb size date
	deb=$(ls "$1"/*.deb)
	dpkg-deb -R "$deb" "$1/unpacked"
	size=$(sed -n 's/^Installed-Size: \([0-9][0-9]*\)$/\1/p' "$1/unpacked/DEBIAN/control")
	[[ -n $size ]] || { echo "$(basename "$deb") declares no Installed-Size to break" >&2; exit 2; }
	date=$(stat -c %Y "$1/unpacked/DEBIAN/control")
	sed -i "s/^Installed-Size: .*/Installed-Size: $((size + 1))/" "$1/unpacked/DEBIAN/control"
	touch -d "@$date" "$1/unpacked" "$1/unpacked/DEBIAN" "$1/unpacked/DEBIAN/control"
	dpkg-deb --root-owner-group -b "$1/unpacked" "$deb" >/dev/null
	rm -rf "$1/unpacked"
}
# broken_pe_time DIR: the program beside the Windows package in DIR
# carries a link time, as a link without --no-insert-timestamp leaves it:
# 1610612736 (0x60000000, in January 2021), in the time stamp of its COFF
# file header, the header's offset at 0x3c, the stamp 8 bytes into it.
broken_pe_time() {
	local exe=$1/pointer_table_demo.exe offset
	offset=$(od -An -tu4 --endian=little -j 60 -N 4 "$exe" | tr -d ' ')
	[[ $offset =~ ^[0-9]+$ && $(od -An -c -j "$offset" -N 4 "$exe" | tr -d ' ') == 'PE\0\0' ]] ||
		{ echo "$exe is not a PE program to break" >&2; exit 2; }
	printf '\0\0\0\140' | dd of="$exe" bs=1 seek=$((offset + 8)) conv=notrunc status=none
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
]==])
# judged(<what> <break> <words>): the reference's Linux packages, broken by
# <break> (none: as they are), and with a break of the Windows program, the
# Windows package and programs alone beside them, not the Wine prefix of
# another step.
set(n 0)
function(judged what break)
  math(EXPR n "${n} + 1")
  set(n ${n} PARENT_SCOPE)
  set(copy "${work}/${n}")
  set(text "${breaks}\ncp -a '${REFERENCE}/package' '${copy}'\n")
  set(dirs "'${copy}'")
  if(break STREQUAL "broken_pe_time")
    string(APPEND text "mkdir '${copy}-windows'\n"
      "cp -p '${REFERENCE}/windows-package'/*.zip '${REFERENCE}/windows-package'/*.exe '${copy}-windows/'\n"
      "${break} '${copy}-windows'\n")
    string(APPEND dirs " '${copy}-windows'")
  elseif(NOT break STREQUAL "none")
    string(APPEND text "${break} '${copy}'\n")
  endif()
  string(APPEND text "packaging/verify_packages.sh ${dirs}")
  if(break STREQUAL "none")
    passes("${what}" BASH "${text}")
  else()
    refuses("${what}" SAYING "${ARGV2}" BASH "${text}")
  endif()
endfunction()
# judged_course(<what> <break> <words>): verify_course.sh over a copy of
# the reference's .deb alone, broken by <break>. (The .deb unbroken is
# verify_course.sh's own step in .ci/run, which must pass.)
function(judged_course what break)
  math(EXPR n "${n} + 1")
  set(n ${n} PARENT_SCOPE)
  set(copy "${work}/${n}")
  string(CONCAT text "${breaks}\nmkdir '${copy}'\n"
    "cp -p '${REFERENCE}/package'/*.deb '${copy}/'\n${break} '${copy}'\n"
    "packaging/verify_course.sh '${copy}' '${PROBE}'")
  refuses("${what}" SAYING "${ARGV2}" BASH "${text}")
endfunction()
judged("the reference's Linux packages" none)
judged("a .tar.gz without its LICENSE" broken_tar_gz
  ".tar.gz does not hold what packaging/contents.txt lists")
judged("a .deb that depends on libc6:amd64" broken_depends ".deb depends on: libc6:amd64")
judged("a .deb whose program keeps its .comment" broken_comment "binary-has-unneeded-section")
judged("a .deb that declares a KiB more than its files" broken_installed_size
  ", its files count ")
judged("a program beside the .zip that carries a link time" broken_pe_time
  "FAILED: pointer_table_demo.exe carries the PE time stamp 1610612736 ")
judged("a .deb whose examples lack a file that the exercises name" broken_examples_named
  "names tests/expected_output.txt, which its examples do not hold")
judged_course("a .deb whose examples lack their main.cpp" broken_examples_main
  "copied out, do not")
judged_course("a .deb whose examples' CMakeLists.txt builds no hazard" broken_examples_build
  "made no program")
judged_course("a .deb whose examples build without debugging information" broken_examples_undebugged
  "do not run as its documents show")
