#!/usr/bin/env bash
# A degree of a key answered from a MIDI keyboard in the real program (run under
# tests/with_jack.sh), heard through a private PulseAudio server's null sink, and read on a
# private accessibility bus by tests/degree_keys.py.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=tests/private_bus.sh
. "$here/private_bus.sh"
rerun_on_private_bus "$@"

# shellcheck source=tests/harness.sh
. "$here/harness.sh"

start_xvfb "$work"
export TONALITH_MIDI_API=jack
use_runtime_folder
start_pulse "$work" || fail "PulseAudio did not start"
start_accessible "$program"
/usr/bin/python3 "$here/degree_keys.py"
