#!/usr/bin/env bash
# Runs a command with a private PulseAudio server of its own, whose null sink takes
# whatever the command plays, and returns the command's status.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/pulse.sh
. "$here/pulse.sh"
work=$(mktemp -d)
pulse_pid=
cleanup() {
    if [ -n "$pulse_pid" ]; then stop_pulse; fi
    rm -rf "$work"
}
trap cleanup EXIT
start_pulse "$work"
"$@"
