# What the builds and the tests need, without the packages that these
# recommend (diffoscope's, Wine's and valgrind's run to hundreds, Android's
# tools among them), in two parts. First, alone, what the native workflows
# and the plain builds need, every tool that their configure looks for
# among them: make for the plain build's default generator, dpkg-dev for
# Debian's build flags. Then, as a step beside those workflows, the rest
# (the_rest): MinGW-w64 and Wine, the cross compilers and qemu-user, which
# follow from the table of architectures, what each leg's packages.txt
# lists, and the packaging tools
# (build-essential and debhelper for dpkg-buildpackage). Every step that
# needs the rest is queued after it. The rest may only add packages: an
# upgrade of one already installed (libc6, when the mirror's point release
# is newer than the machine's) would change what the steps beside it run
# on, so install_native makes those upgrades first, alone, and
# install_the_rest refuses to begin if any is left.
install_native() {
	local rest missing upgrades
	if [[ -n $(dpkg --audit) ]]; then
		echo "dpkg --audit reports packages left half installed; configuring them first:"
		dpkg --audit
		dpkg --configure -a
	fi
	install_missing cmake make ninja-build gcc g++ clang clang-tidy clang-format \
		libgtest-dev googletest valgrind strace dpkg-dev file mandoc zip unzip \
		lld llvm libc++-14-dev libc++abi-14-dev nodejs
	command -v npm >/dev/null || install_missing npm # this machine's npm may not be Debian's
	rest=$(the_rest)
	# An upgrade may call for others: until the rest would upgrade nothing.
	for _ in 1 2 3; do
		missing=$(missing_of $rest)
		upgrades=$(would_upgrade $missing)
		[[ -n $upgrades ]] || return 0
		echo "Upgrading first, alone, what the rest would upgrade:" $upgrades
		DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends --only-upgrade $upgrades
	done
}
install_the_rest() {
	local rest missing upgrades
	rest=$(the_rest)
	missing=$(missing_of $rest)
	upgrades=$(would_upgrade $missing)
	[[ -z $upgrades ]] ||
		{ echo "FAILED: installing the rest beside the steps would upgrade" $upgrades >&2; exit 1; }
	install_missing $missing
}
the_rest() {
	local cross legs
	read -ra cross < <(cmake -P cmake/cross_packages.cmake)
	((${#cross[@]} > 0)) || { echo "FAILED: cmake/cross_packages.cmake named no package" >&2; exit 1; }
	# What each leg of the windows workflow needs, as its folder lists it.
	legs=$(sed 's/#.*//' legs/*/packages.txt)
	echo g++-mingw-w64-x86-64-posix wine64 \
		build-essential debhelper lintian reprotest disorderfs diffoscope-minimal locales-all tzdata \
		"${cross[@]}" $legs
}
# missing_of PACKAGE...: those of PACKAGE... that are not installed.
missing_of() {
	local missing=() p
	for p in "$@"; do
		dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
			missing+=("$p")
	done
	echo "${missing[@]}"
}
# would_upgrade PACKAGE...: the packages already installed that installing
# PACKAGE... would upgrade, one a line, as apt-get's simulation gives them
# ("Inst NAME [INSTALLED-VERSION] (NEW-VERSION ...)").
would_upgrade() {
	(($# > 0)) || return 0
	apt_updated
	apt-get install -s --no-install-recommends "$@" | awk '$1 == "Inst" && $3 ~ /^\[/ { print $2 }'
}
install_missing() {
	local missing
	read -ra missing < <(missing_of "$@")
	if ((${#missing[@]} > 0)); then
		echo "Installing: ${missing[*]}"
		apt_updated
		DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
	fi
}
# apt_updated: the package lists, updated once a run; what apt-get update
# says goes to standard error, as would_upgrade's caller reads its output.
apt_updated() {
	[[ -e $step_logs/apt-updated ]] || { apt-get update >&2 && touch "$step_logs/apt-updated"; }
}
