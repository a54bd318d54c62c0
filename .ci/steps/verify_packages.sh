# packaging/verify_packages.sh over the reference's packages.
verify_packages() {
	packaging/verify_packages.sh "$scratch/reference/build/package" \
		"$scratch/reference/build/windows-package" "$scratch/reference/build/arm64-package"
}
