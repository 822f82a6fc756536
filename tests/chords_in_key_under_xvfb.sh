#!/usr/bin/env bash
# The "Chords in a Key" window of the real program, heard through a private PulseAudio null
# sink and read through AT-SPI on a private accessibility bus by tests/chords_in_key_aloud.py.
set -euo pipefail
program=$1
soundcheck=$2
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=tests/private_bus.sh
. "$here/private_bus.sh"
rerun_on_private_bus "$@"

# shellcheck source=tests/harness.sh
. "$here/harness.sh"

start_xvfb "$work"
start_pulse "$work"
use_runtime_folder
start_recording "$work/recording.raw"
start_accessible "$program"
TONALITH_RECORDING="$work/recording.raw" TONALITH_SOUNDCHECK="$soundcheck" \
    /usr/bin/python3 "$here/chords_in_key_aloud.py"
