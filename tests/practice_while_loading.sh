#!/usr/bin/env bash
# The practice window of the real program opened while its piano is still loading, with no
# audio server: where the server's socket would be, tests/silent_server.py takes the piano's
# call and answers nothing until tests/practise_while_loading.py, reading the window through
# AT-SPI, lets it go.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=tests/private_bus.sh
. "$here/private_bus.sh"
rerun_on_private_bus "$@"

# shellcheck source=tests/harness.sh
. "$here/harness.sh"

start_xvfb "$work"
use_runtime_folder
/usr/bin/python3 "$here/silent_server.py" "$work/silent-server" "$work/let-go" &
started $!
for _ in $(seq 100); do
    [ -S "$work/silent-server" ] && break
    sleep 0.05
done
[ -S "$work/silent-server" ] || fail "the silent server did not start"
export PULSE_SERVER="unix:$work/silent-server"
start_accessible "$program"
TONALITH_LET_GO="$work/let-go" /usr/bin/python3 "$here/practise_while_loading.py"
