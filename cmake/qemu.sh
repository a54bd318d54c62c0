#!/bin/sh
# Runs a program for another processor under qemu-user, with the target's
# libraries from SYSROOT.
#
# usage: qemu.sh QEMU SYSROOT PROGRAM [ARG ...]
#
# Core dumps are off: for a program that ends by a signal (the guard's
# abort), qemu would write a core file into the working directory and add a
# line of its own to standard error.
set -eu
qemu=$1 sysroot=$2
shift 2
ulimit -c 0
exec "$qemu" -L "$sysroot" "$@"
