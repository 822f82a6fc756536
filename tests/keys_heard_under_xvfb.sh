#!/usr/bin/env bash
# A keyboard with no speaker of its own, played into the real program through a private JACK
# server (run under tests/with_jack.sh), heard through a private PulseAudio server's null
# sink, whose monitor is recorded: nothing is heard until "Sound the Keys I Play" is ticked
# in the "MIDI Input" submenu; then each key sounds as it goes down, with its pitch; a key
# let go under the pedal sounds on until the pedal lifts; keys never let go are silenced by
# all notes off, and the next chord sounds alone.
set -euo pipefail
program=$1
soundcheck=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/harness.sh
. "$here/harness.sh"

px() { echo $((($1 + 7) / 15)); } # twips to pixels

start_xvfb "$work" || fail "Xvfb did not start"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export DBUS_SESSION_BUS_ADDRESS=disabled:
export TONALITH_MIDI_API=jack
use_runtime_folder
start_pulse "$work" || fail "PulseAudio did not start"
start_recording "$work/all.raw"

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
started "$program_pid"
window=$(timeout 10 xdotool search --all --sync --onlyvisible --pid "$program_pid" \
    --name '^Tonalith$' | head -n 1)
[ -n "$window" ] || fail "the main window did not show"
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowfocus --sync "$window"

# play NAME PHASE SECONDS: the recording from just before the keyboard plays PHASE until
# SECONDS after it has finished.
play() {
    local name=$1 phase=$2 seconds=$3 from
    from=$(recorded_bytes "$work/all.raw")
    /usr/bin/python3 "$here/sound_keys.py" "$phase" || fail "$name: the keyboard did not play"
    sleep "$seconds"
    cut_recording "$work/all.raw" "$from" "$(recorded_bytes "$work/all.raw")" "$work/$name.raw"
}
# heard NAME CHECK ARGUMENT...: soundcheck's verdict on the recording NAME.
heard() {
    local name=$1 status=0
    shift
    "$soundcheck" "$work/$name.raw" "$@" >"$work/$name.txt" || status=$?
    sed 's/^/    /' "$work/$name.txt"
    [ "$status" -ne 3 ] || fail "$name: the sound dropped out"
    [ "$status" -eq 0 ] || fail "$name: not the expected sound"
}

# The piano and the MIDI port load after the first paint: a chord clicked is heard once
# both are there; it is let go after three seconds.
xdotool mousemove --sync $((X + 8 + $(px 120) + 32)) $((Y + 8 + $(px 1290) + 11)) click 1
sleep 6
play off single 1
"$soundcheck" "$work/off.raw" starts >"$work/off.txt" || true
grep -q "sound from -1.000 s" "$work/off.txt" || fail "a key was heard before it was asked for: $(cat "$work/off.txt")"
pass "at start, keys played are not sounded: a digital piano sounds itself"

# The menu from the keyboard: past "Play Chord", "Play Notes One by One" and "Sound on Chord
# Change" to "MIDI Input", into it, and up from its first item round to its last.
xdotool key --delay 200 Menu Down Down Down Down Right Up Return
sleep 0.5
play keys keys 1
heard keys keys 60 64 67
pass "with Sound the Keys I Play ticked, C, E and G are each heard as they go down"

sleep 3
play pedal pedal 1.5
# The pedal lifts 1.7 s after the key goes down.
heard pedal letgo 62 1.7
pass "a key let go under the pedal sounds on until the pedal lifts"

sleep 3
play stuck stuck 1
heard stuck letgo 61 1.0
play chord chord 0
heard chord chord 60 64 67
/usr/bin/python3 "$here/sound_keys.py" release
pass "keys never let go are silenced by all notes off, and the next chord sounds alone"

[ ! -s "$work/program.log" ] || fail "the program printed: $(cat "$work/program.log")"
xdotool key alt+c
await_exit "$program_pid"
[ "$exit_status" = 0 ] || fail "the program did not exit with status 0 (${exit_status:-still running})"
echo "$passed passed, 0 failed"
