#!/usr/bin/env bash
# Runs a command with a private PipeWire of its own (tests/pipewire.sh) as its JACK server,
# through PipeWire's JACK layer (pw-jack), as a Debian desktop has it, and returns the
# command's status.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/harness.sh
. "$here/harness.sh"
TONALITH_AUDIO_SERVER=pipewire
start_pulse "$work"
# The command may choose a runtime folder of its own; PipeWire's clients still find it here.
export PIPEWIRE_RUNTIME_DIR=$work/pipewire-runtime
unset JACK_DEFAULT_SERVER
pw-jack "$@"
