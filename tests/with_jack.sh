#!/usr/bin/env bash
# Runs a command with a private JACK server of its own (tests/jack.sh) and returns the
# command's status.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/jack.sh
. "$here/jack.sh"
work=$(mktemp -d)
jack_pid=
cleanup() {
    if [ -n "$jack_pid" ]; then stop_jack; fi
    rm -rf "$work"
}
trap cleanup EXIT
start_jack "$work"
"$@"
