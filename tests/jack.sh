# shellcheck shell=bash
# Sourced by harness.sh, for the scripts that play a MIDI keyboard into the program.
#
# start_jack WORK: starts a private JACK server on the dummy driver, synchronous (-S: a
# client that misses a cycle then delays it instead of losing notes), with few ports so
# that it fits a small /dev/shm, under a server name unique to this run, and exports
# JACK_DEFAULT_SERVER for its clients. Its log lives in WORK. Sets jack_pid; stop_jack
# ends it, and so does the script's exit. A test that stops the server and starts it again
# finds its process in TONALITH_TEST_JACK_PID and its command line in TONALITH_TEST_JACKD. Clients' socket names do not carry the server's
# name: clients of two runs at once must be named apart (ctest runs the programs that open
# "Tonalith" one at a time).
start_jack() {
    local work=$1
    JACK_DEFAULT_SERVER="tonalith-test-$$-$RANDOM"
    export JACK_DEFAULT_SERVER JACK_NO_START_SERVER=1
    TONALITH_TEST_JACKD="jackd --no-realtime -S --port-max 64 -d dummy -r 48000 -p 256"
    start_jackd
    jack_pid=$!
    export TONALITH_TEST_JACKD TONALITH_TEST_JACK_PID=$jack_pid
    on_exit stop_jack
    for _ in $(seq 100); do
        if jack_wait -c -n "probe-$$" 2>/dev/null | grep -qx running; then
            return 0
        fi
        kill -0 "$jack_pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "no private JACK server could be started; its log:" >&2
    cat "$work/jack.log" >&2
    return 1
}

# Shutting down, the server tells its clients; one killed just before has left a closed
# socket, and writing to it would end the server by SIGPIPE before it leaves the machine's
# registry of servers. That registry holds eight, and only a server of the same name takes
# over a dead one's place: eight such deaths and no server starts until the machine restarts.
# Ignored, the signal becomes a write error the server logs and goes on from.
start_jackd() {
    (
        trap '' PIPE
        exec $TONALITH_TEST_JACKD
    ) >>"$work/jack.log" 2>&1 &
}

# What the server's clients leave behind when they are killed, or all of it when the server
# itself was, is cleared: the name is this run's alone. A server that died another way than by
# our signal is started once more under its name and stopped, which frees its place in the
# registry.
stop_jack() {
    local status=0
    [ -n "${jack_pid:-}" ] || return 0
    kill "$jack_pid" 2>/dev/null || true
    wait "$jack_pid" 2>/dev/null || status=$?
    jack_pid=
    if [ "$status" -ne 0 ] && [ "$status" -ne 143 ]; then
        echo "the server ended with status $status; freeing its place in the registry" >>"$work/jack.log"
        start_jackd
        jack_pid=$!
        for _ in $(seq 100); do
            ! jack_wait -c -n "probe-$$" 2>/dev/null | grep -qx running || break
            kill -0 "$jack_pid" 2>/dev/null || break
            sleep 0.05
        done
        kill "$jack_pid" 2>/dev/null || true
        wait "$jack_pid" 2>/dev/null || true
        jack_pid=
    fi
    rm -f /dev/shm/jack_sem.*_"$JACK_DEFAULT_SERVER"_* /dev/shm/jack_"$JACK_DEFAULT_SERVER"_*
}
