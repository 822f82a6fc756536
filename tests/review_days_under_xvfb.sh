#!/usr/bin/env bash
# The real program on three days of a learner's calendar, its clock moved by faketime and
# nothing else's: Qt's timers and the X server keep the real clock. On the first day three
# chords are answered Good; on the next day none is due, on the third day after the first
# all three are, and asked first (FSRS-6 schedules a first Good three days on).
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
/usr/libexec/at-spi-bus-launcher --launch-immediately &
started $!

# faketime's own library, preloaded into the program alone, so that the process started is
# the program and ends when told to: the faketime command waits on a child of its own.
libfaketime=$(dpkg -L libfaketime | grep -m1 '/libfaketime\.so\.1$')
# A program built with the address sanitizer wants its runtime loaded before any other.
sanitizer=$(ldd "$program" | awk '/libasan\.so/ { print $3 }')
preloaded=${sanitizer:+$sanitizer:}$libfaketime

# The library shares its clock with the program's children through memory named after the
# program, and frees it only at a clean exit: the programs killed leave it behind.
faked=()
free_faked_clocks() {
    local pid
    for pid in "${faked[@]}"; do
        rm -f "/dev/shm/faketime_shm_$pid" "/dev/shm/sem.faketime_sem_$pid"
    done
}
on_exit free_faked_clocks

# practise_on DAY WHEN: the program with its clock starting at WHEN, practised on as DAY
# says.
practise_on() {
    local pid
    TZ=UTC FAKETIME="@$2" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$preloaded" \
        LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE='' TONALITH_SEED=20270103 \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$program" >"$work/program.log" 2>&1 &
    pid=$!
    started "$pid"
    faked+=("$pid")
    if ! TONALITH_DAY=$1 TONALITH_ANSWERED="$work/answered" \
        TONALITH_DUE_DAY="Wednesday, 6 January" /usr/bin/python3 "$here/review_days.py"; then
        fail "practising on the $1 day"
    fi
    pass "the $1 day"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    forget "$pid"
}

practise_on first '2027-01-03 10:00:00'
practise_on next '2027-01-04 09:00:00'
practise_on due '2027-01-06 18:00:00'
[ -s "$XDG_DATA_HOME/tonalith/record.sqlite" ] || fail "the record is in the test's data folder"
pass "the record is in the test's data folder"
echo "$passed passed, 0 failed"
