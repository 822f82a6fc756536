#!/usr/bin/env bash
# Runs a test up to five times, each with everything it starts made anew, and passes when
# one run passes; every failed run is reported. For the tests of PipeWire's graph, which
# now and then misses a cycle with nothing else running, where the machine's host takes its
# cores away: a fault of ours that shows in every run still fails.
set -uo pipefail
for try in 1 2 3 4 5; do
    if "$@"; then
        exit 0
    fi
    echo "tries.sh: run $try of 5 failed" >&2
done
exit 1
