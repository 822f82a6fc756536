#!/usr/bin/env bash
# The real program in a real X server, driven with real input and read from screenshots as
# a person would see it: size and centring, a seventh chord on keyboard and staff,
# widening and narrowing with the access keys, the picture window's three seconds, and
# closing -> farewell -> exit status 0 about three seconds later.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/harness.sh
. "$here/harness.sh"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
px() { echo $((($1 + 7) / 15)); } # twips to pixels

# --- the X server and the program ---------------------------------------------------
start_xvfb "$work" || fail "Xvfb did not start"
export DBUS_SESSION_BUS_ADDRESS=disabled:
use_runtime_folder

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
started "$program_pid"
find_window() { xdotool search --all --onlyvisible --pid "$program_pid" --name "^$1\$" 2>/dev/null | head -n 1; }
window=$(timeout 10 xdotool search --all --sync --onlyvisible --pid "$program_pid" --name '^Tonalith$' | head -n 1)
[ -n "$window" ] || fail "the main window did not show"

# --- size and centring (no window manager centres it for the program) ----------------
eval "$(xdotool getwindowgeometry --shell "$window")"
origin_x=$X origin_y=$Y
[ "$WIDTH" -eq 502 ] || fail "window is ${WIDTH}x$HEIGHT, not 502x450"
[ "$HEIGHT" -eq 450 ] || fail "window is ${WIDTH}x$HEIGHT, not 502x450"
[ "$X" -eq $(((1280 - WIDTH) / 2)) ] || fail "window at $X,$Y is not centred"
[ "$Y" -eq $(((1024 - HEIGHT) / 2)) ] || fail "window at $X,$Y is not centred"
pass "502x450 window centred at $X,$Y"
xdotool windowfocus --sync "$window"

click_at() { xdotool mousemove --sync $((origin_x + $1)) $((origin_y + $2)) click 1; sleep 0.2; }
shoot() { import -window root "$work/shot.png"; }
colour_at() { # the RGB of one pixel of the window, as r,g,b
    convert "$work/shot.png" -format '%[fx:int(255*p{'$((origin_x + $1))','$((origin_y + $2))'}.r)],%[fx:int(255*p{'$((origin_x + $1))','$((origin_y + $2))'}.g)],%[fx:int(255*p{'$((origin_x + $1))','$((origin_y + $2))'}.b)]' info:
}
darkest_in() { # the darkest grey level, 0 to 100, in a box of the window
    convert "$work/shot.png" -crop "$3x$4+$((origin_x + $1))+$((origin_y + $2))" +repage \
        -colorspace Gray -format '%[fx:int(100*minima)]' info:
}

# --- D7 on keyboard and staff --------------------------------------------------------
click_at $((8 + $(px 1320) + 32)) $((8 + $(px 615) + 11)) # root button D
click_at $(($(px 180) + 6)) $(($(px 2640) + 6))         # Enable Sevenths
shoot
for marker in "Dnote 660 5520" "FsharpNote 1740 4620" "ANote 2460 5520" "Cnote 240 5520"; do
    read -r name left top <<<"$marker"
    colour=$(colour_at $(($(px "$left") + 8)) $(($(px "$top") + 10)))
    [ "$colour" = "0,0,255" ] || fail "keyboard marker $name is $colour, not blue"
done
colour=$(colour_at $(($(px 1110) + 8)) $(($(px 5520) + 10)))
[ "$colour" = "255,255,255" ] || fail "E is marked ($colour) though D7 has no E"
# Heads in a space show their outline at their left edge; heads on a line at their top.
for head in Dstaff:5220:5580 FStaff:5220:5325 AStaff:5220:5040 CStaff:5220:4740; do
    IFS=: read -r name left top <<<"$head"
    level=$(darkest_in "$(px "$left")" $(($(px "$top") + 7)) 3 3)
    [ "$level" -lt 40 ] || fail "staff head $name is not drawn"
done
for head in EStaff:5700:5460 BStaff:5700:4860 GStaff:5700:5160; do
    IFS=: read -r name left top <<<"$head"
    level=$(darkest_in $(($(px "$left") + 11)) "$(px "$top")" 3 3)
    [ "$level" -gt 90 ] || fail "staff head $name is drawn though D7 has no such note"
done
[ "$(darkest_in "$(px 4740)" "$(px 5220)" 13 29)" -lt 40 ] || fail "the sharp of F# is missing"
pass "D7: four blue keys, heads D F A C, the sharp of F#"

# --- widening and narrowing with the access keys --------------------------------------
xdotool key alt+e
sleep 0.4
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq "$(px 12500)" ] || fail "Alt+E made the window $WIDTH wide"
xdotool key alt+h
sleep 0.4
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 502 ] || fail "Alt+H made the window $WIDTH wide, not its start-up width"
pass "Alt+E widens to $(px 12500), Alt+H narrows to 502"

# --- the picture window's three seconds -----------------------------------------------
xdotool mousemove --sync $((origin_x + 200)) $((origin_y + 200)) click --repeat 2 --delay 60 1
opened=$(now_ms)
timeout 2 xdotool search --all --sync --onlyvisible --pid "$program_pid" --name '^Form1$' >/dev/null ||
    fail "a double-click on the window did not open the picture"
while [ -n "$(find_window Form1)" ] && [ $(($(now_ms) - opened)) -lt 5000 ]; do sleep 0.05; done
shown=$(($(now_ms) - opened))
if [ "$shown" -lt 2800 ] || [ "$shown" -gt 4000 ]; then fail "the picture window stayed $shown ms"; fi
pass "the picture window closed itself after $shown ms"

# --- closing, farewell, exit ------------------------------------------------------------
xdotool windowfocus --sync "$window"
start=$(now_ms)
xdotool key alt+c
timeout 2 xdotool search --all --sync --onlyvisible --pid "$program_pid" --name '^Form2$' >/dev/null ||
    fail "the farewell window did not show"
[ -z "$(find_window Tonalith)" ] || fail "the main window stayed open beside the farewell"
await_exit "$program_pid"
status=$exit_status
elapsed=$(($(now_ms) - start))
[ -n "$status" ] || fail "the program was still running $elapsed ms after its window closed"
[ "$status" -eq 0 ] || fail "the program exited with status $status"
[ "$elapsed" -ge 2800 ] || fail "the program ended after only $elapsed ms"
pass "farewell shown, exit status 0 after $elapsed ms"

echo "$passed passed, 0 failed"
