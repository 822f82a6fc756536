#!/usr/bin/env bash
# The Progress window of the real program over a record seeded with ninety days of practice,
# read through AT-SPI on a private accessibility bus by tests/progress_aloud.py.
set -euo pipefail
program=$1
seed=$2
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=tests/private_bus.sh
. "$here/private_bus.sh"
rerun_on_private_bus "$@"

# shellcheck source=tests/harness.sh
. "$here/harness.sh"

mkdir -p "$XDG_DATA_HOME/tonalith"
"$seed" "$XDG_DATA_HOME/tonalith/record.sqlite"
start_xvfb "$work"
use_runtime_folder
start_accessible "$program"
/usr/bin/python3 "$here/progress_aloud.py"
