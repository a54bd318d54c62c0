# The queue's own tests, which need nothing beyond bash and /proc. A step
# that fails, with CTest's status 8 as with 1, must end the shell that runs
# it and stop a step still running beside it, with what that step started;
# but an install beside it must run to its end, and so must it when the run
# is interrupted (Ctrl-C, SIGINT). Where the logs are to be kept, those of
# a step that passed and of one that failed are.
fails_with() { return "$1"; }
# fails_beside FILE STATUS: fails with STATUS once sleep_long has written
# its two process IDs to FILE, so that it fails while that step runs.
fails_beside() {
	local _
	for _ in {1..300}; do
		[[ $(wc -l 2>/dev/null <"$1") != 2 ]] || return "$2"
		sleep 0.1
	done
	return "$2"
}
# sleep_long FILE: runs for 90 s, with a child, and writes both their
# process IDs to FILE.
sleep_long() {
	sleep 90 &
	echo "$!" >"$1"
	echo "$BASHPID" >>"$1"
	wait
}
# install_stand_in FILE: an install that takes two seconds, then writes FILE.
install_stand_in() { sleep 2 && touch "$1"; }
# none_alive FILE: whether no process in FILE runs (a zombie has ended).
none_alive() {
	local pid
	while read -r pid; do
		[[ ! -e /proc/$pid ]] || grep -Eq '^[0-9]+ \(.*\) Z' "/proc/$pid/stat" || return 1
	done <"$1"
}
queue_self_test() {
	for status in 1 8; do
		if (step "a step that fails on purpose, which must end its shell" fails_with "$status") >/dev/null 2>&1; then
			echo "::: FAILED: step went on past a step that failed with status $status" >&2
			exit 1
		fi
	done
	# A step queued after one that is not queued before it, or under a name
	# that another step has, is refused as it is queued, naming it.
	local said queued words
	for queued in 'queue --after "no such step" "a step after nothing" true|"no such step", which is not queued before it' \
		'queue "a step" true && queue "a step that waits" true && queue --after "a step that waits" "a step" true|two steps are queued as "a step"'; do
		IFS='|' read -r queued words <<<"$queued"
		if said=$( (eval "$queued") 2>&1); then
			echo "::: FAILED: queue let by: $queued" >&2
			exit 1
		fi
		[[ $said == *"$words"* ]] ||
			{ echo "::: FAILED: queue refused, but did not say $words: $queued: $said" >&2; exit 1; }
	done
	began=$SECONDS
	if (queue "a step that would run for 90 s" sleep_long "$step_logs/long" &&
		queue "a step that fails beside it" fails_beside "$step_logs/long" 8 && run_steps) >/dev/null 2>&1; then
		echo "::: FAILED: run_steps went on past a step that failed" >&2
		exit 1
	fi
	((SECONDS - began < 60)) && [[ -s $step_logs/long ]] && none_alive "$step_logs/long" ||
		{ echo "::: FAILED: a step that failed left the step beside it, or its child, running" >&2; exit 1; }
	if (queue --install "an install" install_stand_in "$step_logs/installed" &&
		queue "a step that fails beside it" fails_with 1 && run_steps) >/dev/null 2>&1; then
		echo "::: FAILED: run_steps went on past a step that failed beside an install" >&2
		exit 1
	fi
	[[ -e $step_logs/installed ]] ||
		{ echo "::: FAILED: a step that failed stopped the install beside it midway" >&2; exit 1; }
	set -m # the run below, in a process group of its own, takes SIGINT as from a terminal
	(
		step_logs=$(mktemp -d -p "$step_logs")
		trap at_exit EXIT
		trap 'exit 130' INT TERM
		steps_at_once=3
		queue --install "an install" install_stand_in "$step_logs/../interrupted-install"
		queue "a step that would run for 90 s" sleep_long "$step_logs/../interrupted-long"
		run_steps
	) >/dev/null 2>&1 &
	set +m
	interrupted=$!
	for _ in {1..100}; do [[ $(wc -l 2>/dev/null <"$step_logs/interrupted-long") != 2 ]] || break; sleep 0.1; done
	kill -INT "$interrupted"
	status=0
	wait "$interrupted" || status=$?
	((status == 130)) && [[ -e $step_logs/interrupted-install ]] && none_alive "$step_logs/interrupted-long" ||
		{ echo "::: FAILED: an interrupted run ended with status $status, or did not end its steps, or stopped an install midway" >&2; exit 1; }
	# A step queued after another begins only once that one has passed.
	marker=$step_logs/passed-first
	if ! (queue "a step that passes after a second" sh -c "sleep 1 && touch '$marker'" &&
		queue --after "a step that passes after a second" "a step queued after it" test -e "$marker" &&
		run_steps) >/dev/null 2>&1; then
		echo "::: FAILED: a step began before the step it is queued after had passed" >&2
		exit 1
	fi
	# With a directory to keep them in, the logs of a step that passed and
	# of one that failed are both kept there.
	kept=$step_logs/kept
	if (kept_logs=$kept && queue "a step whose log is kept" echo kept-passed &&
		queue --after "a step whose log is kept" "a failing step whose log is kept" \
			sh -c 'echo kept-failed; exit 1' && run_steps) >/dev/null 2>&1; then
		echo "::: FAILED: run_steps went on past a step that failed, its log kept" >&2
		exit 1
	fi
	grep -qx kept-passed "$kept/01-a-step-whose-log-is-kept.log" &&
		grep -qx kept-failed "$kept/02-a-failing-step-whose-log-is-kept.log" ||
		{ echo "::: FAILED: the logs of a step that passed and of one that failed were not both kept" >&2; exit 1; }
}
