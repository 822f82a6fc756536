# shellcheck shell=bash
# shellcheck disable=SC2034 # pulse_pid is read by the scripts that source this one
# Sourced by harness.sh beside pulse.sh: a Debian desktop's own sound server, PipeWire with
# its pulse server and WirePlumber, run privately as start_pulse's other server
# (TONALITH_AUDIO_SERVER=pipewire).
#
# start_pipewire WORK: starts PipeWire with one null sink (48 kHz, stereo), WirePlumber
# and pipewire-pulse, each with a home, runtime, configuration and state folder of its own
# in WORK and a D-Bus session of its own, as a desktop's would have; no systemd or rtkit is
# needed. Exports PULSE_SERVER for the clients, who see the same null sink and monitor as
# on PulseAudio. Sets pulse_pid to pipewire-pulse's PID (the server the clients talk to),
# and pipewire_pids to all of them; stop_pipewire ends them.
start_pipewire() {
    local work=$1 runtime=$1/pipewire-runtime config=$1/pipewire-config
    mkdir -p "$work/pipewire-home" "$config/pipewire/pipewire.conf.d" \
        "$config/wireplumber/bluetooth.lua.d" "$work/pipewire-state" "$work/pipewire-data" \
        "$work/pipewire-cache"
    private_folder "$runtime"
    cat >"$config/pipewire/pipewire.conf.d/10-null-sink.conf" <<'CONF'
context.objects = [
    { factory = adapter
      args = { factory.name = support.null-audio-sink node.name = "null"
               media.class = "Audio/Sink" audio.position = [ FL FR ] audio.rate = 48000
               monitor.channel-volumes = true object.linger = true
               priority.session = 1009 priority.driver = 1009 } }
]
CONF
    # BlueZ's monitor would wait for a system bus that is not there.
    echo '-- no Bluetooth here' >"$config/wireplumber/bluetooth.lua.d/90-enable-all.lua"
    pipewire_env=(env -u DISPLAY -u PULSE_SERVER -u PIPEWIRE_REMOTE -u JACK_DEFAULT_SERVER
        HOME="$work/pipewire-home" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$config"
        XDG_STATE_HOME="$work/pipewire-state" XDG_DATA_HOME="$work/pipewire-data"
        XDG_CACHE_HOME="$work/pipewire-cache")
    pipewire_pids=()
    on_exit stop_pipewire
    dbus-daemon --session --fork --address="unix:path=$runtime/bus" --print-pid=1 \
        >"$work/pipewire-bus.pid" 2>>"$work/pulse.log" || return 1
    pipewire_pids+=("$(cat "$work/pipewire-bus.pid")")
    pipewire_env+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus")
    start_pipewire_part pipewire
    await_file "$runtime/pipewire-0" || { pipewire_failed && return 1; }
    start_pipewire_part wireplumber
    start_pipewire_part pipewire-pulse
    pulse_pid=${pipewire_pids[-1]}
    PULSE_SERVER="unix:$runtime/pulse/native"
    export PULSE_SERVER
    for _ in $(seq 200); do
        [ "$(pactl get-default-sink 2>/dev/null)" != null ] || return 0
        sleep 0.05
    done
    pipewire_failed
}

start_pipewire_part() {
    "${pipewire_env[@]}" "$1" >>"$work/pulse.log" 2>&1 &
    pipewire_pids+=("$!")
}

await_file() {
    for _ in $(seq 200); do
        [ ! -e "$1" ] || return 0
        sleep 0.05
    done
    return 1
}

pipewire_failed() {
    echo "no private PipeWire could be started; its log:" >&2
    cat "$work/pulse.log" >&2
    return 1
}

# The last started ends first: the pulse server, WirePlumber, PipeWire, then the bus.
stop_pipewire() {
    local i
    for ((i = ${#pipewire_pids[@]} - 1; i >= 0; i--)); do
        kill "${pipewire_pids[i]}" 2>/dev/null || true
        wait "${pipewire_pids[i]}" 2>/dev/null || true
    done
    pipewire_pids=()
    pulse_pid=
}
