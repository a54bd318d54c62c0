# cpack with a generator that reproducible_packages.cmake cannot make
# again must stop before packaging, naming those it can, and leave nothing;
# and a package that fails to be made again (a .deb with no Depends, as
# dpkg-shlibdeps that finds nothing leaves it) must not be called
# generated, nor left behind. In the build of absolute_docdir_package's
# way, whose packages have been recorded.
cpack_refusals() {
	local generator
	cd "$scratch/ways/absolute_docdir_package/build/package"
	for generator in TXZ TBZ2 TZST STGZ; do
		door_refused "cpack -G $generator" "use cpack -G with one of DEB, TGZ, ZIP" . cpack -G "$generator"
	done
	rm -f ./*.deb
	if unshare -m sh -c 'mount --bind /bin/true "$(command -v dpkg-shlibdeps)" && cpack -G DEB' \
		>"$scratch/no-depends.log" 2>&1; then
		cat "$scratch/no-depends.log"
		echo "FAILED: a .deb without Depends was made" >&2
		exit 1
	fi
	! grep -i generated "$scratch/no-depends.log" ||
		{ echo "FAILED: cpack called a package that failed generated" >&2; exit 1; }
	! compgen -G '*.deb' >/dev/null && ! compgen -G '*.tar.[xb]z*' >/dev/null &&
		! compgen -G '*.tar.zst' >/dev/null && ! compgen -G '*.sh' >/dev/null ||
		{ ls; echo "FAILED: a package that failed was left behind" >&2; exit 1; }
	echo "refused: a .deb that names no C library, with no package left"
}
