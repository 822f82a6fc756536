#!/usr/bin/env bash
# The practice window of the real program, heard through a private PulseAudio null sink and
# read through AT-SPI on a private accessibility bus, answered by tests/practise_aloud.py
# from what it hears and reads alone.
set -euo pipefail
program=$1
soundcheck=$2
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=tests/private_bus.sh
. "$here/private_bus.sh"
rerun_on_private_bus "$@"

# shellcheck source=tests/xvfb.sh
. "$here/xvfb.sh"
# shellcheck source=tests/pulse.sh
. "$here/pulse.sh"
work=$(mktemp -d)
pids=()
pulse_pid=
cleanup() {
    local status=$?
    local i
    stop_recording 2>/dev/null || true
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do # clients first, the X server last
        kill "${pids[i]}" 2>/dev/null || true
    done
    if [ -n "$pulse_pid" ]; then stop_pulse; fi
    if [ "$status" -ne 0 ]; then
        show_logs "$work"
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

start_xvfb "$work"
pids+=("$xvfb_pid")
start_pulse "$work"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
start_recording "$work/recording.raw"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
pids+=($!)
TONALITH_RECORDING="$work/recording.raw" TONALITH_SOUNDCHECK="$soundcheck" \
    /usr/bin/python3 "$here/practise_aloud.py"
