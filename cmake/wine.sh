#!/bin/sh
# Runs Windows programs under Wine with everything Wine keeps in one
# directory: the prefix in DIR/prefix, the server's runtime files in DIR/tmp.
# Nothing goes to the home directory or to the system's temporary directory.
#
# usage: wine.sh WINE64 WINESERVER DIR run PROGRAM [ARG ...]
#        wine.sh WINE64 WINESERVER DIR start
#        wine.sh WINE64 WINESERVER DIR stop
#
# start makes the prefix ready and waits until it is written: programs
# started side by side on a prefix that does not exist yet would each begin
# to make it. stop ends Wine's server, so that no process outlives a run.
set -eu
wine64=$1 wineserver=$2 dir=$3 action=$4
shift 4

mkdir -p "$dir/tmp"
export WINEPREFIX="$dir/prefix" TMPDIR="$dir/tmp" WINEDEBUG=-all
# Mono and Gecko are not needed and cannot be downloaded; the menu builder
# would write desktop entries under the home directory.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='

case $action in
run) exec "$wine64" "$@" ;;
start)
	"$wine64" wineboot.exe --init
	"$wineserver" -w
	;;
stop) "$wineserver" -k 2>/dev/null || true ;;
*)
	echo "wine.sh: unknown action $action" >&2
	exit 2
	;;
esac
