#!/usr/bin/env bash
# A MIDI key to its first sound with "Sound the Keys I Play" on, 64 keys held by the pedal
# and a storm of key events, through a private JACK server and a private PulseAudio server
# whose null sink is recorded, the window offscreen. Prints rows of a Markdown table.
# Usage: bench/keys.sh BUILD_DIR [KEYS] [STORM_EVENTS]
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/harness.sh
. "$here/../tests/harness.sh"

start_jack "$work"
start_pulse "$work"
# A desktop's sink is kept running by other programs; so is this one.
play_silence
use_runtime_folder

out=$("$build/bench/bench_keys" "${2:-100}" "${3:-2000}" 2>"$work/stderr") || {
    cat "$work/stderr" >&2
    exit 1
}
field() { sed -n "s/^$1: //p" <<<"$out"; }
echo "| keys: MIDI key to first sound, output open | $(field 'key to sound, output open') | | | median under 10 ms, 95th percentile under 15 ms |"
echo "| keys: 64 keys held by the pedal | $(field '64 keys held by the pedal') | | | none |"
echo "| keys: $(sed -n 's/^\(storm of [0-9]* key events\): .*/\1/p' <<<"$out") | $(sed -n 's/^storm of [0-9]* key events: //p' <<<"$out") | | | none |"
