#!/usr/bin/env bash
# Steadiness of the sound on a busy machine, our output and FluidSynth's own driver side by
# side: the program under a private Xvfb, playing through a private PulseAudio server whose
# null sink is recorded, while one core is kept busy. Prints a Markdown table.
# Usage: bench/steadiness.sh BUILD_DIR [CHORD_CHANGES]
set -euo pipefail
build=$1
changes=${2:-200}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/harness.sh
. "$here/../tests/harness.sh"

start_xvfb "$work"
start_pulse "$work"
# A desktop's sink is kept running by other programs; so is this one.
play_silence
export DBUS_SESSION_BUS_ADDRESS=disabled:
use_runtime_folder
bash -c 'while :; do :; done' &
started $!

# measure OUTPUT: one run through that output ("" for ours); its lines in $work/OUTPUT.txt.
measure() {
    TONALITH_AUDIO_OUTPUT=$1 "$build/bench/bench_steadiness" "$changes" \
        >"$work/${1:-ours}.txt" 2>"$work/stderr-${1:-ours}" || {
        cat "$work/stderr-${1:-ours}" >&2
        exit 1
    }
}
measure ""
measure fluidsynth
field() { sed -n "s/^$2: //p" "$work/$1.txt"; }
echo "| sound on a busy machine, $changes chord changes | our output | FluidSynth's driver | target |"
echo "|---|---|---|---|"
echo "| dropouts | $(field ours dropouts) | $(field fluidsynth dropouts) | none |"
echo "| release to sound | $(field ours 'release to sound') | $(field fluidsynth 'release to sound') | median 20 ms, 95th percentile 30 ms |"
echo "| random seed | $(field ours seed) | $(field fluidsynth seed) | |"
