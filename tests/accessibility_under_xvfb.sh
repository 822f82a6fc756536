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

# shellcheck source=tests/xvfb.sh
. "$here/xvfb.sh"
work=$(mktemp -d)
pids=()
cleanup() {
    local status=$?
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do # clients first, the X server last
        kill "${pids[i]}" 2>/dev/null || true
    done
    if [ "$status" -ne 0 ]; then
        show_logs "$work"
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

start_xvfb "$work"
pids+=("$xvfb_pid")
export XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
pids+=($!)
/usr/bin/python3 "$here/$reader"
