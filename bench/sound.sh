#!/usr/bin/env bash
# Click-to-sound latency, memory with the piano loaded and CPU once the sound has stopped,
# measured against a private PulseAudio server whose null sink is recorded, the window
# offscreen. Prints rows of a Markdown table.
# Usage: bench/sound.sh BUILD_DIR [CLICKS] [CLICKS_WITH_THE_OUTPUT_CLOSED]
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/pulse.sh
. "$here/../tests/pulse.sh"

work=$(mktemp -d)
pulse_pid=
silence_pid=
cleanup() {
    for pid in "$silence_pid" "$pulse_pid"; do
        if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    done
    rm -rf "$work"
}
trap cleanup EXIT
start_pulse "$work"
# A desktop's sink is kept running by other programs; so is this one.
pacat --raw --format=float32le --rate=48000 --channels=2 </dev/zero &
silence_pid=$!
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
mkdir "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

out=$("$build/bench/bench_sound" "${2:-50}" "${3:-5}" 2>"$work/stderr") || {
    cat "$work/stderr" >&2
    exit 1
}
field() { sed -n "s/^$1: //p" <<<"$out"; }
echo "| sound: click to first sound, output open | $(field 'click to sound, output open') | | | under 30 ms |"
echo "| sound: click to first sound, output closed | $(field 'click to sound, output closed') | | | under 30 ms |"
echo "| sound: resident memory, piano loaded | $(field 'resident memory with the piano loaded') | | | |"
echo "| sound: CPU once the sound has stopped | $(field 'CPU once the sound has stopped') | | | none |"
