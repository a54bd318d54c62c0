# What missing_tools_named (missing_tools.sh) must refuse
# (tests/cmake/refusals.cmake): stand-ins for CMake's configure (found on
# the PATH that hides the tools), its build and CTest, which do what a
# configure does that names each missing tool with its package, under CI
# stopping, and what a test does that skips naming it; each refused for
# its one fault, and the stand-ins without one passed.
set(stand_ins [==[
source "$check"
source "$(dirname "$check")/junit.sh"
export FAULT
# The PATH of the configure holds the stand-in for cmake alone.
hidden_tools_path() {
	mkdir -p "$1"
	cat >"$1/cmake" <<'END'
#!/bin/sh
build=
while [ $# -gt 0 ]; do [ "$1" = -B ] && build=$2; shift; done
echo "-- Configuring"
case $FAULT-$CI in
unnamed-under-ci-true | unnamed-without-ci-false) ;;
*) echo "Missing: mandoc (on Debian: the package
  mandoc); valgrind (on Debian: the package valgrind)" ;;
esac
if [ "$CI" = true ]; then
	[ "$FAULT" = generated-under-ci ] && /bin/mkdir -p "$build" && : >"$build/build.ninja"
	[ "$FAULT" = configured-under-ci ] && exit 0
	exit 1
fi
/bin/mkdir -p "$build"
END
	chmod +x "$1/cmake"
}
cmake() { [[ $1 == --build ]]; }
ctest() {
	local junit status=notrun reason="mandoc was not found (on Debian: the package mandoc)"
	while [[ $# -gt 0 ]]; do [[ $1 != --output-junit ]] || junit=$2; shift; done
	[[ $FAULT != test-ran ]] || status=run
	[[ $FAULT != test-skipped-unnamed ]] || reason="Skipped"
	# And after it, a test that did skip so: its entry is not the test's.
	printf '%s\n' '<testsuite>' "<testcase name=\"Manual.PassesMandocLint\" status=\"$status\">" \
		"<skipped message=\"$reason\"/>" '</testcase>' \
		'<testcase name="Other.Test" status="notrun">' \
		'<skipped message="mandoc was not found (on Debian: the package mandoc)"/>' '</testcase>' \
		'</testsuite>' >"$junit"
}
missing_tools_named test Manual.PassesMandocLint mandoc:mandoc valgrind:valgrind
]==])
# judged(<fault> [<words>]): the stand-ins with <fault> (none: without).
function(judged fault)
  set(text "check='${check}'\nFAULT=${fault}\n${stand_ins}")
  if(ARGC EQUAL 1)
    passes("a configure that names the tools, and a test that skips naming one" BASH "${text}")
  else()
    refuses("a configure or a test with ${fault}" SAYING "${ARGV1}" BASH "${text}")
  endif()
endfunction()
judged(none)
judged(configured-under-ci "FAILED: the test workflow configured under CI without mandoc:mandoc")
judged(unnamed-under-ci "FAILED: the configure under CI that stopped does not name mandoc")
judged(generated-under-ci "FAILED: the configure under CI that stopped generated a build")
judged(unnamed-without-ci "FAILED: the configure without CI does not name mandoc")
judged(test-ran "FAILED: without mandoc, Manual.PassesMandocLint is not shown skipped")
judged(test-skipped-unnamed "FAILED: without mandoc, Manual.PassesMandocLint is not shown skipped")
