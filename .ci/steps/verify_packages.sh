# packaging/verify_packages.sh over the reference's packages.
verify_packages() {
	packaging/verify_packages.sh "$scratch/reference/build/package" \
		"$scratch/reference/build/windows-package" "$scratch/reference/build/arm64-package"
}

# packaging/verify_course.sh over the reference's .deb: its examples, copied
# out, build as a course of their own, offline and with GoogleTest hidden,
# and run as the documents show, with the guard probe of the hazards
# workflow's build.
verify_course() {
	without_googletest packaging/verify_course.sh "$scratch/reference/build/package" \
		"$PWD/build/hazards/tests/pointer_table_demo_guard_probe"
}
