#!/usr/bin/env bash
# Click-to-sound latency, memory with the piano loaded and CPU once the sound has stopped,
# measured against a private PulseAudio server and then a private PipeWire (a Debian
# desktop's own), each with a null sink that is recorded, the window offscreen. Prints rows
# of a Markdown table.
# Usage: bench/sound.sh BUILD_DIR [CLICKS] [CLICKS_WITH_THE_OUTPUT_CLOSED]
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/harness.sh
. "$here/../tests/harness.sh"

export QT_QPA_PLATFORM=offscreen
use_runtime_folder

# measure SERVER NAME: the rows for one server, named NAME.
measure() {
    local out
    TONALITH_AUDIO_SERVER=$1
    start_pulse "$work"
    # A desktop's sink is kept running by other programs; so is this one.
    play_silence
    out=$("$build/bench/bench_sound" "${CLICKS:-50}" "${COLD_CLICKS:-5}" 2>"$work/stderr") || {
        cat "$work/stderr" >&2
        exit 1
    }
    stop_silence
    stop_pulse
    field() { sed -n "s/^$1: //p" <<<"$out"; }
    echo "| sound ($2): click to first sound, output open | $(field 'click to sound, output open') | | | under 30 ms |"
    echo "| sound ($2): click to first sound, output closed | $(field 'click to sound, output closed') | | | under 30 ms |"
    echo "| sound ($2): resident memory, piano loaded | $(field 'resident memory with the piano loaded') | | | |"
    echo "| sound ($2): CPU once the sound has stopped | $(field 'CPU once the sound has stopped') | | | none |"
}

CLICKS=${2:-50} COLD_CLICKS=${3:-5}
measure pulseaudio PulseAudio
# A recorder at 2 ms would set PipeWire's whole graph to 64-frame cycles, far from a
# desktop's, and there it lost frames now and then, which made sounds seem to come before the
# click. At 20 ms it leaves the graph to our stream's cycles; the times still come to the
# frame from the pace of what is recorded.
TONALITH_RECORDER_LATENCY_MS=20 measure pipewire PipeWire
