# shellcheck shell=bash
# Sourced by harness.sh, for the scripts that need an audio server.
#
# start_pulse WORK: starts a private PulseAudio with one null sink (48 kHz, stereo), whose
# monitor records whatever is played, and exports PULSE_SERVER for its clients. Its
# socket, runtime folder and log live in WORK, so tests beside each other never meet.
# Sets pulse_pid; stop_pulse ends it, and so does the script's exit. With
# TONALITH_AUDIO_SERVER=pipewire the server is PipeWire's pulse server instead (pipewire.sh),
# which the same clients, recorder and checks meet through the same socket variable.
#
# start_recording FILE [LATENCY_MS]: records the sink's monitor as raw 32-bit float stereo
# until stop_recording. The recorder's latency (20 ms unless given) sets the sink's: a
# desktop's sound card runs at 20 ms or more, and 2 ms, for timing the sound to the
# millisecond, makes any player run dry now and then. The sink is kept busy with a stream of silence,
# as a desktop's sink is with other programs' sound: an idle sink records nothing, so the
# recording would not keep time, and a recorder that attaches while a program plays makes
# the sink change its latency mid-stream, which drops audio. Sets parec_pid, silence_pid;
# the script's exit stops the recording if stop_recording has not.
start_pulse() {
    local work=$1
    if [ "${TONALITH_AUDIO_SERVER:-pulseaudio}" = pipewire ]; then
        start_pipewire "$work"
        return
    fi
    mkdir -p "$work/pulse-home"
    private_folder "$work/pulse-runtime"
    cat >"$work/pulse.pa" <<PA
load-module module-null-sink sink_name=null rate=48000 channels=2
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/pulse-socket
set-default-sink null
PA
    HOME=$work/pulse-home XDG_RUNTIME_DIR=$work/pulse-runtime \
        pulseaudio -n -F "$work/pulse.pa" --daemonize=no --exit-idle-time=-1 \
        --use-pid-file=no --log-target="file:$work/pulse.log" 2>>"$work/pulse.log" &
    pulse_pid=$!
    on_exit stop_pulse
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

# A server once waited for is forgotten: its number may soon be another process's.
stop_pulse() {
    if [ "${TONALITH_AUDIO_SERVER:-pulseaudio}" = pipewire ]; then
        stop_pipewire
        return
    fi
    [ -n "${pulse_pid:-}" ] || return 0
    kill "$pulse_pid" 2>/dev/null || true
    wait "$pulse_pid" 2>/dev/null || true
    pulse_pid=
}

# play_silence: keeps the sink busy with a stream of silence until stop_silence. Returns once
# the stream plays. A PipeWire just started may still refuse a stream while WirePlumber
# settles its links, so one that ends at once is started again. Sets silence_pid.
play_silence() {
    local try
    for try in 1 2 3 4 5; do
        pacat --raw --format=float32le --rate=48000 --channels=2 </dev/zero 2>>"$work/pulse.log" &
        silence_pid=$!
        on_exit stop_silence
        for _ in $(seq 40); do
            kill -0 "$silence_pid" 2>/dev/null || break
            ! pactl list sink-inputs 2>/dev/null |
                grep -q "application.process.id = \"$silence_pid\"" || return 0
            sleep 0.05
        done
        wait "$silence_pid" 2>/dev/null || true
        echo "the stream of silence ended at once (try $try); starting it again" >>"$work/pulse.log"
        sleep 0.2
    done
    echo "the server refused a stream of silence five times; its log:" >&2
    cat "$work/pulse.log" >&2
    return 1
}

stop_silence() {
    [ -n "${silence_pid:-}" ] || return 0
    kill "$silence_pid" 2>/dev/null || true
    wait "$silence_pid" 2>/dev/null || true
    silence_pid=
}

start_recording() {
    play_silence
    parec --device=null.monitor --raw --format=float32le --rate=48000 --channels=2 \
        --latency-msec="${2:-20}" >"$1" &
    parec_pid=$!
    on_exit stop_recording
    sleep 0.5
}

stop_recording() {
    [ -n "${parec_pid:-}" ] || return 0
    kill "$parec_pid" 2>/dev/null || true
    wait "$parec_pid" 2>/dev/null || true
    parec_pid=
    stop_silence
}

# recorded_bytes FILE: how much has been recorded, in whole frames.
recorded_bytes() {
    local size
    size=$(stat -c %s "$1")
    echo $((size / 8 * 8))
}

# cut_recording FILE FROM TO OUT: the frames recorded between two recorded_bytes readings.
cut_recording() {
    dd if="$1" of="$4" bs=64K iflag=skip_bytes,count_bytes skip="$2" count=$(($3 - $2)) status=none
}
