# shellcheck shell=bash
# Sourced by the scripts that need an audio server.
#
# start_pulse WORK: starts a private PulseAudio with one null sink (48 kHz, stereo), whose
# monitor records whatever is played, and exports PULSE_SERVER for its clients. Its
# socket, runtime folder and log live in WORK, so tests beside each other never meet.
# Sets pulse_pid; stop_pulse ends it.
#
# parec_to FILE: records the sink's monitor as raw 32-bit float stereo until killed, with
# a 2 ms latency of its own; sets parec_pid.
start_pulse() {
    local work=$1
    mkdir -p "$work/pulse-home" "$work/pulse-runtime"
    chmod 700 "$work/pulse-runtime"
    cat >"$work/pulse.pa" <<PA
load-module module-null-sink sink_name=null rate=48000 channels=2
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/pulse-socket
set-default-sink null
PA
    HOME=$work/pulse-home XDG_RUNTIME_DIR=$work/pulse-runtime \
        pulseaudio -n -F "$work/pulse.pa" --daemonize=no --exit-idle-time=-1 \
        --use-pid-file=no --log-target="file:$work/pulse.log" 2>>"$work/pulse.log" &
    pulse_pid=$!
    PULSE_SERVER="unix:$work/pulse-socket"
    export PULSE_SERVER
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && return 0
        kill -0 "$pulse_pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "no private PulseAudio could be started; its log:" >&2
    cat "$work/pulse.log" >&2
    return 1
}

stop_pulse() {
    kill "$pulse_pid" 2>/dev/null || true
    wait "$pulse_pid" 2>/dev/null || true
}

parec_to() {
    parec --device=null.monitor --raw --format=float32le --rate=48000 --channels=2 \
        --latency-msec=2 >"$1" &
    parec_pid=$!
}
