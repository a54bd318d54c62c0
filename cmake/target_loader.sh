#!/bin/sh
# Runs a program for another Linux ABI that the host's processor runs itself
# (32-bit x86 on x86-64) through the target's own dynamic loader, with the
# target's libraries from LIBDIR: the host needs none of them installed.
#
# usage: target_loader.sh LOADER LIBDIR PROGRAM [ARG ...]
#
# Core dumps are off: a program that ends by a signal (the guard's abort)
# would write a core file into the working directory.
set -eu
loader=$1 libdir=$2
shift 2
ulimit -c 0
exec "$loader" --library-path "$libdir" "$@"
