#!/usr/bin/env bash
# Runs a command with a private JACK server of its own (tests/jack.sh) and returns the
# command's status.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/harness.sh
. "$here/harness.sh"
start_jack "$work"
"$@"
