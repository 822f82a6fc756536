#!/usr/bin/env bash
# Runs a command with a private PulseAudio server of its own, whose null sink takes
# whatever the command plays, and returns the command's status. TONALITH_AUDIO_SERVER=pipewire
# makes it PipeWire's pulse server.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/harness.sh
. "$here/harness.sh"
start_pulse "$work"
"$@"
