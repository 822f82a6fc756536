# shellcheck shell=bash
# Sourced by every script that starts a server (Xvfb, PulseAudio or PipeWire, JACK, the AT-SPI
# bus) for the program or a test: it brings in the servers' helpers (xvfb.sh, pulse.sh,
# pipewire.sh, jack.sh) and, once sourced, gives the script a work folder ($work) and an exit
# that stops whatever was started. A script that runs itself again on a private bus
# (private_bus.sh) sources this one after rerun_on_private_bus, so that the outer run, which
# only waits, starts nothing.
#
# started PID...: processes to end at exit. on_exit FUNCTION: a server's own stop function,
# run at exit (once however often the server was started). Both go on one stack, undone in
# reverse at exit: the clients started last end first, the X server, started first, last.
# forget PID: a process that has ended and been reaped, whose number may be another's by now.
#
# On a failure the exit shows the logs of the program and of the servers, and with
# TONALITH_KEEP_LOGS set it keeps the work folder, recordings and all, and says where.
#
# pass TEXT / fail TEXT: a check passed, or failed, which ends the script with status 1;
# the script ends with its own "N passed, 0 failed".

harness_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/xvfb.sh
. "$harness_here/xvfb.sh"
# shellcheck source=tests/pulse.sh
. "$harness_here/pulse.sh"
# shellcheck source=tests/pipewire.sh
. "$harness_here/pipewire.sh"
# shellcheck source=tests/jack.sh
. "$harness_here/jack.sh"

work=$(mktemp -d)
passed=0
# The practice record of every program started here: in the work folder, never the user's.
XDG_DATA_HOME="$work/data"
export XDG_DATA_HOME
harness_stack=()
harness_logs_shown=

started() {
    harness_stack+=("$@")
}

on_exit() {
    local entry
    for entry in "${harness_stack[@]}"; do
        [ "$entry" != "$1" ] || return 0
    done
    harness_stack+=("$1")
}

forget() {
    local entry kept=()
    for entry in "${harness_stack[@]}"; do
        [ "$entry" = "$1" ] || kept+=("$entry")
    done
    harness_stack=("${kept[@]}")
}

pass() {
    echo "PASS: $*"
    passed=$((passed + 1))
}

# The logs come before the count, so that a failure's last line is still the count.
fail() {
    echo "FAIL: $*"
    show_logs
    echo "$passed passed, 1 failed"
    exit 1
}

# show_logs: what the program under test and the servers said. The X server's log is short;
# PulseAudio's runs long, and its end is what tells of a lost stream.
show_logs() {
    local log
    harness_logs_shown=1
    for log in program.log xvfb.log; do
        if [ -s "$work/$log" ]; then
            echo "--- $log:"
            cat "$work/$log"
        fi
    done
    if [ -s "$work/pulse.log" ]; then
        echo "--- pulse.log, its last 20 lines:"
        tail -n 20 "$work/pulse.log"
    fi
}

# private_folder DIR: a folder only its owner may enter, as a runtime folder must be.
private_folder() {
    mkdir -p "$1"
    chmod 700 "$1"
}

# use_runtime_folder: the runtime folder of everything started from here on, in the work
# folder, so that no socket or lock meets another test's.
use_runtime_folder() {
    XDG_RUNTIME_DIR="$work/runtime"
    export XDG_RUNTIME_DIR
    private_folder "$XDG_RUNTIME_DIR"
}

# start_accessible PROGRAM: the AT-SPI bus on the session bus (that of rerun_on_private_bus),
# then PROGRAM on it with its accessibility on as a screen reader would turn it on, its
# output in program.log.
start_accessible() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    started $!
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" >"$work/program.log" 2>&1 &
    started $!
}

# await_exit PID: waits up to five seconds for the program PID (a child of this shell) to
# end, and sets exit_status to its status, or to nothing if it is still running.
# shellcheck disable=SC2034 # exit_status is read by the scripts that source this one
await_exit() {
    exit_status=
    for _ in $(seq 100); do
        if ! kill -0 "$1" 2>/dev/null; then
            set +e
            wait "$1"
            exit_status=$?
            set -e
            forget "$1"
            return 0
        fi
        sleep 0.05
    done
}

# Keeps the script's exit status; nothing in here may end the exit early.
harness_exit() {
    local status=$? i entry
    set +e
    for ((i = ${#harness_stack[@]} - 1; i >= 0; i--)); do
        entry=${harness_stack[i]}
        if [[ $entry =~ ^[0-9]+$ ]]; then
            kill "$entry" 2>/dev/null
        else
            "$entry"
        fi
    done
    if [ "$status" -ne 0 ]; then
        [ -n "$harness_logs_shown" ] || show_logs
        if [ -n "${TONALITH_KEEP_LOGS:-}" ]; then
            echo "--- the work folder is kept: $work"
            exit "$status"
        fi
    fi
    rm -rf "$work"
    exit "$status"
}
trap harness_exit EXIT
