# shellcheck shell=bash
# Sourced by the scripts that read the program through AT-SPI.
#
# rerun_on_private_bus ARGS...: run first thing, with the script's own arguments. Outside a
# private D-Bus session it runs the script again inside one and exits with that run's
# status: exec cannot replace a shell that feeds a pipeline, and going on would run every
# check again without a bus. The filter drops the bus's own chatter and the AT-SPI
# registry's complaint when the X server stops under it at the end. Inside, it returns.
rerun_on_private_bus() {
    if [ -n "${TONALITH_INSIDE_BUS:-}" ]; then
        return 0
    fi
    set +e
    env TONALITH_INSIDE_BUS=1 dbus-run-session -- bash "$0" "$@" 2>&1 |
        grep -Ev 'Failed to set fd limit|^X connection to :[0-9]+ broken'
    exit "${PIPESTATUS[0]}"
}
