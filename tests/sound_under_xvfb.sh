#!/usr/bin/env bash
# The real program heard through a private PulseAudio server's null sink, whose monitor is
# recorded: C major on a click of C, C minor once Minor is ticked, an arpeggio from the
# context menu opened with the Menu key, "Play Chord" from its shortcut, C minor in first
# inversion from the menu's "Inversion" submenu, each with its pitches clear and no
# dropout. The server restarted while the output rests: the next play is heard. Then the
# same program with no audio server, and with one that goes away mid-chord: it works on,
# says so in one line, and exits cleanly. TONALITH_AUDIO_SERVER=pipewire runs it all on
# PipeWire.
set -euo pipefail
program=$1
soundcheck=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/harness.sh
. "$here/harness.sh"

px() { echo $((($1 + 7) / 15)); } # twips to pixels

start_xvfb "$work" || fail "Xvfb did not start"
# Built with the sanitizers, the program's exit status would also carry LeakSanitizer's
# verdict, which once fell on a few hundred bytes inside Qt's D-Bus library at exit. What is
# checked here is that the program goes on and ends by itself; leaks of the sound path are
# checked by the memcheck session and the sanitized widget tests, which play too.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export DBUS_SESSION_BUS_ADDRESS=disabled:
use_runtime_folder

start_program() {
    "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    started "$program_pid"
    window=$(timeout 10 xdotool search --all --sync --onlyvisible --pid "$program_pid" \
        --name '^Tonalith$' | head -n 1)
    [ -n "$window" ] || fail "the main window did not show"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    origin_x=$X origin_y=$Y
    xdotool windowfocus --sync "$window"
}
click_at() { xdotool mousemove --sync $((origin_x + $1)) $((origin_y + $2)) click 1; }
click_root_c() { click_at $((8 + $(px 120) + 32)) $((8 + $(px 1290) + 11)); }
tick_minor() { click_at $(($(px 180) + 6)) $(($(px 2340) + 6)); }
# record NAME SECONDS COMMAND...: keeps what is heard from the command on, until SECONDS
# after it is first heard. A program just started loads its piano after its first paint: a
# chord asked for sooner is heard once the piano is there, which a sanitized build on a busy
# machine takes over a second for.
record() {
    local name=$1 seconds=$2 from
    shift 2
    from=$(recorded_bytes "$work/all.raw")
    "$@"
    for _ in $(seq 100); do
        cut_recording "$work/all.raw" "$from" "$(recorded_bytes "$work/all.raw")" "$work/$name.raw"
        "$soundcheck" "$work/$name.raw" starts >/dev/null && break
        sleep 0.1
    done
    sleep "$seconds"
    cut_recording "$work/all.raw" "$from" "$(recorded_bytes "$work/all.raw")" "$work/$name.raw"
}
# hear NAME SECONDS "BEFORE" "COMMAND" CHECK NOTE...: after BEFORE, the sound of COMMAND,
# recorded for SECONDS, is the expected one (soundcheck's CHECK of the NOTEs), with no
# dropout.
hear() {
    local name=$1 seconds=$2 before=$3 command=$4 status
    shift 4
    # shellcheck disable=SC2086 # the commands are words to split
    $before
    # shellcheck disable=SC2086
    record "$name" "$seconds" $command
    status=0
    "$soundcheck" "$work/$name.raw" "$@" >"$work/$name.txt" || status=$?
    sed 's/^/    /' "$work/$name.txt"
    [ "$status" -ne 3 ] || fail "$name: the sound dropped out"
    [ "$status" -eq 0 ] || fail "$name: not the expected sound"
}
# Waits up to ten seconds for the program to say something: without a server it finds out
# when its piano, loaded after the first paint, first tries to play.
await_saying() {
    for _ in $(seq 100); do
        [ ! -s "$work/program.log" ] || return 0
        sleep 0.1
    done
}
exits_cleanly() {
    xdotool windowfocus --sync "$window"
    xdotool key alt+c
    await_exit "$program_pid"
    [ "$exit_status" = 0 ] ||
        fail "the program did not exit with status 0 (${exit_status:-still running})"
}

# --- with an audio server ---------------------------------------------------------------
start_pulse "$work" || fail "PulseAudio did not start"
start_recording "$work/all.raw"
start_program
hear c-major 1.5 : click_root_c chord 60 64 67
pass "a click on C plays C major"
# What a volume control shows of the stream: the desktop entry's name, id and icon.
pactl list sink-inputs >"$work/streams.txt"
for property in 'application.name = "Tonalith"' 'media.name = "Chord"' \
    'application.id = "example.quillmere.Tonalith"' \
    'application.icon_name = "example.quillmere.Tonalith"' 'media.role = "music"'; do
    grep -qF "$property" "$work/streams.txt" || fail "the stream has no $property"
done
pass "the stream is named for the desktop entry, with its icon and its role"
hear c-minor 1.2 : tick_minor chord 60 63 67
pass "ticking Minor plays C minor"
# Once the chord has ended and the output has closed, the next play opens it again.
hear arpeggio 1.5 "sleep 6" "xdotool key --delay 200 Menu Down Down Return" arpeggio 60 63 67
pass "the Menu key's context menu plays the notes one by one, 250 ms apart"
hear shortcut 1.2 : "xdotool key ctrl+p" chord 60 63 67
pass "Ctrl+P plays the chord"
# The context menu's "Inversion" submenu from the keyboard: past the play items, "Sound on
# Chord Change", "MIDI Input" and "Chord Kind", into it, down to "First Inversion". C minor over its
# third: Eb above middle C in the bass, G and C above it.
hear inverted 1.5 : "xdotool key --delay 200 Menu Down Down Down Down Down Down Right Down Return" \
    chord 63 67 72
heard=$("$soundcheck" "$work/inverted.raw" notes 3 | sed -n 's/^heard //p')
[ "$heard" = "63 67 72" ] || fail "the inverted chord's notes, heard from the sound alone: $heard"
pass "an inverted chord is heard from its bass up: Eb, G, C"
[ ! -s "$work/program.log" ] || fail "the program printed: $(cat "$work/program.log")"

# --- the server restarts while the output rests -----------------------------------------
# Once the chord has died away the output rests, connected; a server that went away
# meanwhile is connected to anew at the next play, which is heard.
restart_server() {
    sleep 6
    stop_recording
    stop_pulse
    start_pulse "$work" || fail "the audio server did not start again"
    start_recording "$work/all.raw"
}
hear back 1.5 restart_server "xdotool key ctrl+p" chord 63 67 72
[ ! -s "$work/program.log" ] || fail "the program printed: $(cat "$work/program.log")"
pass "the server restarted while the output rested: the next play is heard, and nothing said"

# --- the server goes away mid-chord -----------------------------------------------------
stop_recording
click_root_c
sleep 0.3
stop_pulse
sleep 2.5
tick_minor
await_saying
sleep 0.5
[ "$(cat "$work/program.log")" = "tonalith: sound is off: the audio output was lost" ] ||
    [ "$(cat "$work/program.log")" = "tonalith: sound is off: no audio output was found" ] ||
    fail "the program said: $(cat "$work/program.log")"
exits_cleanly
pass "the server went away mid-chord: one line, and the program went on and exited cleanly"

# --- no audio server at all -------------------------------------------------------------
export PULSE_SERVER="unix:$work/no-such-socket"
start_program
click_root_c
sleep 0.5
tick_minor
xdotool key ctrl+p
await_saying
sleep 0.5
[ "$(cat "$work/program.log")" = "tonalith: sound is off: no audio output was found" ] ||
    fail "with no server the program said: $(cat "$work/program.log")"
exits_cleanly
pass "with no audio server: one line, the program works and exits cleanly"

echo "$passed passed, 0 failed"
