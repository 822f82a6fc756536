# shellcheck shell=bash
# Sourced by the scripts that need a real X server.
#
# start_xvfb WORK: starts a private Xvfb on a free display, logging to WORK/xvfb.log, sets
# xvfb_pid and exports DISPLAY once a client's connection is really answered.
#
# The server listens on its socket file alone. By default it also listens on an abstract
# socket, which belongs to the network namespace rather than to /tmp: a second root with its
# own /tmp (a fresh-machine run, a container) then picks the same display number, and its
# clients, which try the abstract socket first, reach the other root's server, or find it
# gone ("could not connect to display :0").
start_xvfb() {
    local work=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -nolisten local \
        3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb gave no display number; its log:" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    for _ in $(seq 200); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "Xvfb on $DISPLAY does not accept connections; its log:" >&2
    cat "$work/xvfb.log" >&2
    return 1
}
