#!/bin/sh
# Runs Windows programs under Wine with everything Wine keeps in one
# directory: the prefix in DIR/prefix, the server's runtime files in DIR/tmp.
# Nothing goes to the home directory or to the system's temporary directory.
#
# usage: wine.sh WINE64 WINESERVER DIR run PROGRAM [ARG ...]
#        wine.sh WINE64 WINESERVER DIR trace CHANNELS PROGRAM [ARG ...]
#        wine.sh WINE64 WINESERVER DIR start
#        wine.sh WINE64 WINESERVER DIR stop
#
# trace runs the program with Wine's debug CHANNELS on (WINEDEBUG syntax,
# such as +msvcrt): Wine writes what they log to standard error.
#
# start makes the prefix ready and waits until it is written: programs
# started side by side on a prefix that does not exist yet would each begin
# to make it. It also starts the one server that the whole run shares.
# Debian's wineserver otherwise exits as soon as no program runs, and the
# next program starts another, which boots the prefix's services again: one
# run of the suite started 27 servers and booted 21 times, each boot a few
# more Wine processes. This server stays until stop ends it, or a minute
# after its last program if stop never comes. stop ends it, so that no
# process outlives a run.
#
# Debian's Wine comes without its preloader, the helper that keeps the
# addresses Wine needs free before anything else is mapped. With the address
# space randomized, the heap now and then starts on the page that Wine shares
# with its server, and Wine stops before the program runs: "failed to map the
# shared user data" (hidden by WINEDEBUG=-all) and status 1, or, for a child,
# CreateProcess failing with ERROR_INTERNAL_ERROR. That was seen about once
# in 10,000 starts, so Wine, its server and every process they start run with
# randomization off (setarch -R), where the system lets a process ask for it.
set -eu
wine64=$1 wineserver=$2 dir=$3 action=$4
shift 4

mkdir -p "$dir/tmp"
export WINEPREFIX="$dir/prefix" TMPDIR="$dir/tmp" WINEDEBUG=-all
# Mono and Gecko are not needed and cannot be downloaded; the menu builder
# would write desktop entries under the home directory.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='

# Becomes the command, with randomization off where the system allows it.
exec_fixed_layout() {
	if setarch -R true 2>/dev/null; then
		exec setarch -R "$@"
	fi
	exec "$@"
}

case $action in
run) exec_fixed_layout "$wine64" "$@" ;;
trace)
	WINEDEBUG=$1
	shift
	exec_fixed_layout "$wine64" "$@"
	;;
start)
	"$wineserver" -w # a server still running on this prefix
	mkdir -p "$WINEPREFIX"
	# The server and the services that booting starts outlive this script,
	# so they must not hold the caller's output open: CTest would wait for
	# them. What they write is kept in DIR.
	(exec_fixed_layout "$wineserver" -p60) </dev/null >"$dir/server.log" 2>&1 ||
		{ cat "$dir/server.log" >&2; exit 1; }
	(exec_fixed_layout "$wine64" wineboot.exe --init) </dev/null >"$dir/boot.log" 2>&1 ||
		{ cat "$dir/boot.log" >&2; exit 1; }
	;;
stop) "$wineserver" -k 2>/dev/null || true ;;
*)
	echo "wine.sh: unknown action $action" >&2
	exit 2
	;;
esac
