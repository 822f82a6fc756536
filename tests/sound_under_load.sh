#!/usr/bin/env bash
# The real program's sound on a machine kept busy (one busy loop more than it has cores):
# 200 chord changes and 30 practice answers at random intervals, with pauses in which the
# audio output closes, all heard, and no loss reported while the server runs. Then the
# server is killed mid-chord, once while the practice window plays and once while the main
# window does: the loss is said within 3 s, the program works on, and a new server brings
# the sound back at the next play from that window. Driven through AT-SPI by
# tests/play_under_load.py, heard from a recording of the sink's monitor.
set -euo pipefail
program=$1
soundcheck=$2
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=tests/private_bus.sh
. "$here/private_bus.sh"
rerun_on_private_bus "$@"

# shellcheck source=tests/harness.sh
. "$here/harness.sh"

# drive STEP ARGS...: one step of the driver; its checks count as one.
drive() {
    /usr/bin/python3 "$here/play_under_load.py" "$@" ||
        fail "play_under_load.py $1: see its checks above"
}
# heard NAME RECORDING REQUESTS: every request in the file was struck in the recording.
heard() {
    local status=0
    # shellcheck disable=SC2046 # the request times are words
    "$soundcheck" "$2" strikes $(cat "$3") >"$work/$1.txt" || status=$?
    sed 's/^/    /' "$work/$1.txt"
    [ "$status" -ne 3 ] || fail "$1: the sound dropped out"
    [ "$status" -eq 0 ] || fail "$1: not every chord was heard"
    pass "$1: every chord asked for was heard"
}
# restart_pulse RECORDING: a new server on the same socket, recorded from the start.
restart_pulse() {
    stop_recording
    stop_pulse
    start_pulse "$work" || fail "PulseAudio did not start again"
    start_recording "$1"
}

start_xvfb "$work"
start_pulse "$work"
use_runtime_folder
# Built with the sanitizers, the exit status would also carry LeakSanitizer's verdict on
# Qt's D-Bus library; leaks of the sound path are checked by the memcheck session.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
start_recording "$work/session.raw"
start_accessible "$program"
for _ in $(seq $(($(nproc) + 1))); do
    bash -c 'while :; do :; done' &
    started $!
done

drive session "$work/session.raw" "$work/session.requests"
[ ! -s "$work/program.log" ] || fail "while the server ran the program said: $(cat "$work/program.log")"
pass "no loss reported while the server ran"
heard session "$work/session.raw" "$work/session.requests"

drive lose practice "$pulse_pid"
pass "the server killed while the practice window played: the loss said in time, the exercise kept"
[ "$(cat "$work/program.log")" = "tonalith: sound is off: the audio output was lost" ] ||
    fail "the program said: $(cat "$work/program.log")"
pass "the loss said once on the terminal"
restart_pulse "$work/practice.raw"
drive play practice "$work/practice.raw" "$work/practice.requests"
heard practice-back "$work/practice.raw" "$work/practice.requests"

drive lose main "$pulse_pid"
pass "the server killed while the main window played: the loss said in time"
restart_pulse "$work/main.raw"
drive play main "$work/main.raw" "$work/main.requests"
heard main-back "$work/main.raw" "$work/main.requests"

echo "$passed passed, 0 failed"
