# What the install steps (installs.sh) must refuse
# (tests/cmake/refusals.cmake), over stand-ins for dpkg-query and apt-get
# that answer as a machine would where some packages are installed, some
# only known, some removed with their configuration kept, and one would be
# upgraded, by itself or as another needs it: missing_of must name exactly those not installed, would_upgrade
# exactly those installed that an install would upgrade (apt-get's
# simulation, "Inst NAME [INSTALLED] (NEW ...)"), and install_the_rest must
# refuse to begin where the rest would upgrade one.
set(stand_ins [==[
dpkg-query() {
	local p=${!#}
	case $p in
	have | old) printf 'install ok installed' ;;
	removed) printf 'deinstall ok config-files' ;;
	half) printf 'install ok half-configured' ;;
	known) printf 'unknown ok not-installed' ;;
	*) echo "dpkg-query: no packages found matching $p" >&2; return 1 ;;
	esac
}
apt_updated() { :; }
apt-get() {
	local p
	for p in "${@: -$(($# - 3))}"; do
		case $p in
		old | needs-old) echo 'Inst old [1.0-1] (1.0-2 Debian:12.8/stable [amd64])'
			echo 'Conf old (1.0-2 Debian:12.8/stable [amd64])' ;;&
		needs-old) echo "Inst $p (2.0-1 Debian:12.8/stable [amd64])" ;;
		old) ;;
		*) echo "Inst $p (2.0-1 Debian:12.8/stable [amd64]) []"
			echo "Conf $p (2.0-1 Debian:12.8/stable [amd64])" ;;
		esac
	done
}
]==])
set(head "source '${check}'\n${stand_ins}\n")
passes("missing_of, naming those not installed" BASH
  "${head}[[ $(missing_of have removed half known absent old) == 'removed half known absent' ]]")
passes("would_upgrade, naming the one installed that an install upgrades" BASH
  "${head}[[ $(would_upgrade new old other) == old && $(would_upgrade needs-old) == old ]]")
passes("would_upgrade of nothing" BASH "${head}[[ -z $(would_upgrade) ]]")
refuses("install_the_rest, where the rest would upgrade a package" SAYING
  "FAILED: installing the rest beside the steps would upgrade old" BASH
  "${head}the_rest() { echo have needs-old new; }\ninstall_missing() { echo \"installed $*\"; }\ninstall_the_rest")
passes("install_the_rest, where it only adds packages" BASH
  "${head}the_rest() { echo have new; }\ninstall_missing() { [[ $* == new ]]; }\ninstall_the_rest")
