# The queue of .ci/run's steps, sourced by it. Each step is a function run
# in a shell of its own that stops at its first failing command. Steps are
# queued, each naming the steps that must have passed before it may begin,
# and run_steps runs them, two at a time (one step often leaves a core idle
# while it configures, links or waits on Wine or qemu), in the order queued
# as far as those allow. Each step's output goes to a log of its own, shown
# whole when the step ends. A step that fails ends the script at once with
# a non-zero status, whatever the shell options, after the steps still
# running have been stopped (an install is waited for instead). Where
# $listing is true, run_steps prints the steps, in order, and runs none.
# Where $kept_logs names a directory, each step's log is also kept there
# when the step ends, however it ends, numbered in the order they ended.
steps_at_once=2
steps_queued=0
steps_passed=0
steps_kept=0
listing=false
kept_logs=
step_logs=$(mktemp -d)
step_names=() step_after=() step_commands=() step_installs=()
declare -A step_passed=() step_running=()
# Every step queued in this run, run or not, as NAME|FUNCTION|AFTER-THE-REST
# (yes where it waits for the steps in $queued_after_all, no where it does
# not), and every name, which no two steps may share.
steps_queued_ever=()
declare -A step_named=()

# queue [--after NAME]... [--native] [--install] NAME FUNCTION [ARG...]:
# queues a step that begins once each step NAME, queued before it, has
# passed, and each in $queued_after_all, unless it is --native: it needs
# only what install_native installs, and may run while the rest installs.
# An --install step changes the machine's packages: it is never stopped
# midway, whatever fails beside it (stop_steps waits for it to end).
queued_after_all=()
queue() {
	local after=() native=false install= name command n
	while [[ $1 == --after || $1 == --native || $1 == --install ]]; do
		case $1 in
		--native) native=true; shift; continue ;;
		--install) install=1; shift; continue ;;
		esac
		for n in "${step_names[@]}"; do [[ $n != "$2" ]] || break; done
		[[ ${#step_names[@]} -gt 0 && $n == "$2" ]] ||
			{ echo "::: FAILED: a step is queued after \"$2\", which is not queued before it" >&2; exit 1; }
		after+=("$2")
		shift 2
	done
	$native || after+=("${queued_after_all[@]}")
	name=$1
	shift
	[[ -z ${step_named[$name]:-} ]] ||
		{ echo "::: FAILED: two steps are queued as \"$name\"" >&2; exit 1; }
	step_named[$name]=1
	local waits=no
	! $native && ((${#queued_after_all[@]} > 0)) && waits=yes
	steps_queued_ever+=("$name|$1|$waits")
	printf -v command '%q ' "$@"
	step_names+=("$name")
	step_after+=("$(printf '%s\n' "${after[@]}")")
	step_commands+=("$command")
	step_installs+=("$install")
	steps_queued=$((steps_queued + 1))
}

# begin INDEX: starts a queued step in the background, in a process group
# of its own (so that stop_steps can end whatever it started), with no
# input; in a shell of its own, so that -e holds inside it (a subshell on
# the left of || would run with -e ignored).
begin() {
	local i=$1
	echo "::: began: ${step_names[i]}"
	rm -f "$step_logs/$i.status" # an earlier queue's step of that index
	set -m
	(
		set +e +m
		(
			set -euo pipefail
			eval "${step_commands[i]}"
		) </dev/null >"$step_logs/$i.log" 2>&1
		echo "$?" >"$step_logs/$i.status"
	) &
	set +m
	step_running[$!]="$i $SECONDS"
}

# keep_log INDEX: the log of the step INDEX, kept in $kept_logs if set.
keep_log() {
	[[ -n $kept_logs ]] || return 0
	local name=${step_names[$1]//[^A-Za-z0-9]/-}
	steps_kept=$((steps_kept + 1))
	mkdir -p "$kept_logs"
	cp "$step_logs/$1.log" "$kept_logs/$(printf %02d "$steps_kept")-${name:0:100}.log"
}

# stop_steps: ends the steps still running, and what they started, but
# for an install, which it waits for and shows: a package half unpacked
# would break the machine for every later run.
stop_steps() {
	local pid i
	for pid in "${!step_running[@]}"; do
		read -r i _ <<<"${step_running[$pid]}"
		if [[ -n ${step_installs[i]} ]]; then
			echo "::: waiting for \"${step_names[i]}\" to end: an install is never stopped midway" >&2
		else
			kill -- "-$pid" 2>/dev/null || true
		fi
	done
	for pid in "${!step_running[@]}"; do
		wait "$pid" 2>/dev/null || true
		# and what it started, in its process group, to its end
		for _ in {1..100}; do kill -0 -- "-$pid" 2>/dev/null || break; sleep 0.1; done
		read -r i _ <<<"${step_running[$pid]}"
		keep_log "$i" || true
		[[ -z ${step_installs[i]} ]] || { echo "::: ${step_names[i]} (ended)"; cat "$step_logs/$i.log"; }
	done
	step_running=()
}
# at_exit [PATH...]: what every exit does, however it comes (a step that
# failed, Ctrl-C, a kill): the steps are stopped as above, with a second
# Ctrl-C ignored while an install ends, and PATH... removed.
at_exit() {
	trap '' INT TERM
	stop_steps
	rm -rf "$step_logs" "$@"
	if command -v dpkg >/dev/null && [[ -n $(dpkg --audit 2>&1) ]]; then
		dpkg --audit >&2 || true
		echo "::: FAILED: dpkg --audit reports packages left half installed" >&2
		exit 1
	fi
}
trap at_exit EXIT
trap 'exit 130' INT TERM

# ready INDEX: whether every step that INDEX is queued after has passed.
ready() {
	local n
	while IFS= read -r n; do
		[[ -z $n || -n ${step_passed[$n]:-} ]] || return 1
	done <<<"${step_after[$1]}"
}

# ended: waits until a running step has ended, and sets pid and status to
# its. Each step writes its status beside its log as it ends, and that is
# what is read, a few times a second: bash's wait -n can miss a job that
# ended while another was being waited for, and then either report 127 for
# it or wait on for the next.
ended() {
	local p i
	pid=
	while :; do
		for p in "${!step_running[@]}"; do
			read -r i _ <<<"${step_running[$p]}"
			if [[ -s $step_logs/$i.status ]]; then
				pid=$p
				wait "$pid" 2>/dev/null || true
				status=$(<"$step_logs/$i.status")
				return
			elif ! kill -0 "$p" 2>/dev/null && [[ ! -s $step_logs/$i.status ]]; then
				# Ended without writing it: killed from outside.
				pid=$p status=0
				wait "$pid" 2>/dev/null || status=$?
				((status != 0)) || status=1
				return
			fi
		done
		sleep 0.2
	done
}

# run_steps: runs every queued step, and empties the queue.
run_steps() {
	local waiting=() i pid status began
	if $listing; then
		for i in "${!step_names[@]}"; do
			echo "${step_names[i]}"
			step_passed[${step_names[i]}]=1
			steps_passed=$((steps_passed + 1))
		done
		step_names=() step_after=() step_commands=() step_installs=()
		return
	fi
	for i in "${!step_names[@]}"; do waiting+=("$i"); done
	while ((${#waiting[@]} > 0 || ${#step_running[@]} > 0)); do
		for i in "${!waiting[@]}"; do
			((${#step_running[@]} < steps_at_once)) || break
			if ready "${waiting[i]}"; then
				begin "${waiting[i]}"
				unset 'waiting[i]'
			fi
		done
		waiting=("${waiting[@]}")
		((${#step_running[@]} > 0)) ||
			{ echo "::: FAILED: no queued step can begin" >&2; exit 1; } # queue rules it out
		ended
		read -r i began <<<"${step_running[$pid]}"
		unset 'step_running[$pid]'
		echo "::: ${step_names[i]}"
		cat "$step_logs/$i.log"
		keep_log "$i" || echo "::: could not keep the log of ${step_names[i]} in $kept_logs" >&2
		if ((status != 0)); then
			echo "::: FAILED (status $status): ${step_names[i]}" >&2
			stop_steps
			exit 1
		fi
		step_passed[${step_names[i]}]=1
		steps_passed=$((steps_passed + 1))
		echo "::: passed in $((SECONDS - began)) s: ${step_names[i]}"
	done
	step_names=() step_after=() step_commands=() step_installs=()
}

# step NAME FUNCTION [ARG...]: runs one step, alone.
step() {
	queue "$@"
	run_steps
}

# The names of the steps that run a workflow and an architecture, which
# must_have_passed looks for.
workflow_named() { echo "cmake --workflow --preset $1"; }
architecture_named() { echo "Debian's $1: cmake -D ARCHITECTURES=$1 -P cmake/architectures.cmake"; }
