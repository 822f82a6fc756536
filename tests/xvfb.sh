# shellcheck shell=bash
# Sourced by harness.sh, for the scripts that need a real X server.
#
# start_xvfb WORK: starts a private Xvfb, logging to WORK/xvfb.log, sets xvfb_pid and
# exports DISPLAY once the server answers a client, and answers it as the only server of
# that display. The server ends at the script's exit. The programs started after it are to
# show on it at their own size: any offscreen platform or scale in the environment goes.
#
# -noreset: by default the server resets whenever its last client leaves, and a client that
# connects during the reset is turned away ("could not connect to display"). Checking that
# the server answers, or a helper that looks in briefly, leaves it without clients.
#
# Xvfb's own choice of a free display (-displayfd) tries displays that are taken and, on the
# way, unlinks their servers' socket files: a test then lost its display when another test
# started beside it. A display named up front is locked before any socket is touched. The
# abstract socket that clients try first belongs to the network namespace, not to /tmp, so
# a second root (a fresh-machine run) can hold the same display number; such a display is
# passed over, and so is one whose abstract socket turns out not to be this server's.
start_xvfb() {
    local work=$1 display
    for _ in $(seq 20); do
        display=$((20 + RANDOM % 900))
        [ ! -e "/tmp/.X$display-lock" ] || continue
        ! abstract_socket_inode "$display" >/dev/null || continue
        Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset 2>"$work/xvfb.log" &
        xvfb_pid=$!
        if xvfb_answers ":$display" && xvfb_owns_display "$display"; then
            DISPLAY=":$display"
            export DISPLAY
            unset QT_QPA_PLATFORM QT_SCALE_FACTOR
            started "$xvfb_pid"
            return 0
        fi
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    done
    echo "no private X server could be started; Xvfb's last log:" >&2
    cat "$work/xvfb.log" >&2
    return 1
}

# The inode of the abstract socket of display $1, if any process listens on it.
abstract_socket_inode() {
    awk -v name="@/tmp/.X11-unix/X$1" '$8 == name {print $7; found = 1; exit} END {exit !found}' \
        /proc/net/unix
}

# Whether the server just started answers clients of display $1, for up to ten seconds.
xvfb_answers() {
    for _ in $(seq 200); do
        kill -0 "$xvfb_pid" 2>/dev/null || return 1
        DISPLAY=$1 xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    return 1
}

# Whether the abstract socket of display $1 is the one the server just started holds.
xvfb_owns_display() {
    local inode
    inode=$(abstract_socket_inode "$1") || return 1
    find "/proc/$xvfb_pid/fd" -lname "socket:\[$inode\]" 2>/dev/null | grep -q .
}
