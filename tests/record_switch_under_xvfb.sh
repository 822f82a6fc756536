#!/usr/bin/env bash
# The practice record of the real program, switched off and on: with TONALITH_RECORD=off a
# question answered in the practice window leaves nothing in the data folder; without it the
# record is there, private to the user (the file 0600, its folder 0700). One run each,
# answered through AT-SPI by tests/record_switch.py.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=tests/private_bus.sh
. "$here/private_bus.sh"
rerun_on_private_bus "$@"

# shellcheck source=tests/harness.sh
. "$here/harness.sh"

start_xvfb "$work" || fail "Xvfb did not start"
use_runtime_folder
/usr/libexec/at-spi-bus-launcher --launch-immediately &
started $!

# practise RECORD: runs the program with TONALITH_RECORD set to RECORD (empty: unset),
# answers a question and waits for the program to end by itself.
practise() {
    local mode=kept
    [ -z "$1" ] || mode=off
    env ${1:+TONALITH_RECORD=$1} QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$program" >"$work/program.log" 2>&1 &
    local pid=$!
    started "$pid"
    /usr/bin/python3 "$here/record_switch.py" "$mode" || fail "the practice with the record $mode"
    await_exit "$pid" # the farewell shows for three seconds; a busy machine may take longer
    [ -n "$exit_status" ] || await_exit "$pid"
    [ "${exit_status:-running}" = 0 ] || fail "the program ended with ${exit_status:-none}"
}

practise off
left=$(find "$XDG_DATA_HOME" -mindepth 1 2>/dev/null || true)
[ -z "$left" ] || fail "TONALITH_RECORD=off left: $left"
pass "with TONALITH_RECORD=off nothing is left in the data folder"

practise ""
record="$XDG_DATA_HOME/tonalith/record.sqlite"
[ -f "$record" ] || fail "no record at $record"
[ "$(stat -c %a "$record")" = 600 ] || fail "the record is $(stat -c %a "$record"), not 600"
[ "$(stat -c %a "$(dirname "$record")")" = 700 ] || fail "its folder is not 700"
pass "the record is kept in $record, 0600 in a 0700 folder"

echo "$passed passed, 0 failed"
