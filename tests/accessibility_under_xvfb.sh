#!/usr/bin/env bash
# The real program on a real accessibility bus: a private D-Bus session, an X server and
# the AT-SPI registry, read by tests/read_aloud.py through pyatspi.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TONALITH_INSIDE_BUS:-}" ]; then
    exec env TONALITH_INSIDE_BUS=1 dbus-run-session -- bash "$0" "$@" 2>&1 |
        grep -v 'Failed to set fd limit'
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>/dev/null &
pids+=($!)
/usr/bin/python3 "$here/read_aloud.py"
