#!/usr/bin/env bash
# Starts the real program in a real X server, closes its window with the Close button's
# access key, and checks that the farewell window shows and that the program then exits
# with status 0 about three seconds later.
set -euo pipefail
program=$1

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
export DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM

"$program" &
program_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$program_pid" --name '^Tonalith$' | head -n 1)
[ -n "$window" ] || fail "the main window did not show"

# No window manager centres it: the program must centre itself.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X" -eq $(((1280 - WIDTH) / 2)) ] && [ "$Y" -eq $(((1024 - HEIGHT) / 2)) ] ||
    fail "main window at $X,$Y is not centred (size ${WIDTH}x$HEIGHT)"

xdotool windowfocus --sync "$window"
start=$(date +%s%N)
xdotool key alt+c
timeout 2 xdotool search --sync --onlyvisible --pid "$program_pid" --name '^Form2$' >/dev/null ||
    fail "the farewell window did not show"

status=
for _ in $(seq 100); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
        set +e; wait "$program_pid"; status=$?; set -e
        break
    fi
    sleep 0.05
done
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
program_pid=
[ -n "$status" ] || fail "the program was still running ${elapsed_ms} ms after its window closed"
[ "$status" -eq 0 ] || fail "the program exited with status $status"
[ "$elapsed_ms" -ge 2800 ] || fail "the program ended after only ${elapsed_ms} ms"
echo "1 passed, 0 failed: farewell shown, exit status 0 after ${elapsed_ms} ms"
