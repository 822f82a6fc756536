#!/usr/bin/env bash
# Click-to-sound latency, memory with the piano loaded and CPU once the sound has stopped,
# measured against a private PulseAudio server whose null sink is recorded, the window
# offscreen. Prints rows of a Markdown table.
# Usage: bench/sound.sh BUILD_DIR [CLICKS] [CLICKS_WITH_THE_OUTPUT_CLOSED]
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/harness.sh
. "$here/../tests/harness.sh"

start_pulse "$work"
# A desktop's sink is kept running by other programs; so is this one.
pacat --raw --format=float32le --rate=48000 --channels=2 </dev/zero &
started $!
export QT_QPA_PLATFORM=offscreen
use_runtime_folder

out=$("$build/bench/bench_sound" "${2:-50}" "${3:-5}" 2>"$work/stderr") || {
    cat "$work/stderr" >&2
    exit 1
}
field() { sed -n "s/^$1: //p" <<<"$out"; }
echo "| sound: click to first sound, output open | $(field 'click to sound, output open') | | | under 30 ms |"
echo "| sound: click to first sound, output closed | $(field 'click to sound, output closed') | | | under 30 ms |"
echo "| sound: resident memory, piano loaded | $(field 'resident memory with the piano loaded') | | | |"
echo "| sound: CPU once the sound has stopped | $(field 'CPU once the sound has stopped') | | | none |"
