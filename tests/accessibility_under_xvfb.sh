#!/usr/bin/env bash
# The real program on a real accessibility bus: a private D-Bus session, an X server and
# the AT-SPI registry, read through pyatspi by tests/read_aloud.py or the reader named
# second. The program runs in the locale the test gives it.
set -euo pipefail
program=$1
reader=${2:-read_aloud.py}
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=tests/private_bus.sh
. "$here/private_bus.sh"
rerun_on_private_bus "$@"

# shellcheck source=tests/harness.sh
. "$here/harness.sh"

start_xvfb "$work"
use_runtime_folder
start_accessible "$program"
/usr/bin/python3 "$here/$reader"
