# shellcheck shell=bash
# verify_packages.sh must also be able to fail: the copies of the
# reference's packages, each broken in one way, that
# packaging/verify_packages.refusals.cmake declares must each be refused,
# by the check that exists to catch it, naming what is wrong, and the copy
# unbroken passed (tests/cmake/refusals.cmake feeds them).
verify_packages_refuses() {
	cmake -D CASES="$PWD/packaging/verify_packages.refusals.cmake" \
		-D SCRATCH="$scratch/verify_packages_refusals" -D REFERENCE="$scratch/reference/build" \
		-D PROBE="$PWD/build/hazards/tests/pointer_table_demo_guard_probe" \
		-P tests/cmake/refusals.cmake
}
