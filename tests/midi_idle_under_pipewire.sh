#!/usr/bin/env bash
# The real program's MIDI port on PipeWire's JACK layer (pw-jack), as a Debian desktop has
# it: once the port is there, the idle program and PipeWire itself sleep. A JACK client's
# node runs in every graph cycle unless it says otherwise, which woke the program about 47
# times a second and kept the graph running with nothing played.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/harness.sh
. "$here/harness.sh"

# wakeups PID: how often the process and its threads have given up the processor by themselves.
wakeups() {
    cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'
}
# per_second PID SECONDS: its wakeups a second over that long.
per_second() {
    local before
    before=$(wakeups "$1")
    sleep "$2"
    echo $((($(wakeups "$1") - before) / $2))
}

TONALITH_AUDIO_SERVER=pipewire
start_pulse "$work" || fail "PipeWire did not start"
export PIPEWIRE_RUNTIME_DIR=$work/pipewire-runtime
unset JACK_DEFAULT_SERVER
use_runtime_folder
QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: TONALITH_MIDI_API=jack \
    pw-jack "$program" >"$work/program.log" 2>&1 &
program_pid=$!
started "$program_pid"
for _ in $(seq 100); do
    pw-cli ls Port 2>/dev/null | grep -q 'port.alias = "Tonalith:Tonalith"' && break
    sleep 0.1
done
pw-cli ls Port | grep -q 'port.alias = "Tonalith:Tonalith"' ||
    fail "the program's port did not show in PipeWire"
pass "the program's MIDI port shows in PipeWire's graph"
# The sound library loads after the first paint and opens its output once, to learn that it
# can play; the output rests two seconds after the piano falls silent.
sleep 4
program_rate=$(per_second "$program_pid" 4)
[ "$program_rate" -lt 10 ] || fail "the idle program woke $program_rate times a second"
pass "the idle program wakes $program_rate times a second"
graph_rate=$(per_second "${pipewire_pids[1]}" 4)
[ "$graph_rate" -lt 10 ] || fail "PipeWire woke $graph_rate times a second"
pass "PipeWire itself wakes $graph_rate times a second"
echo "$passed passed, 0 failed"
