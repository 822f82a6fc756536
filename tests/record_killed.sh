#!/usr/bin/env bash
# A program killed at random moments while recording answers, 200 times over one record:
# afterwards every answer whose verdict it showed is in the file, and the file is whole.
# Usage: record_killed.sh RECORD_WRITER [RUNS]
set -euo pipefail
writer=$1
runs=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
record=$work/tonalith/record.sqlite
seed=${TONALITH_SEED:-$RANDOM}
echo "seed $seed, $runs events (replay with TONALITH_SEED=$seed)"
RANDOM=$seed
for run in $(seq "$runs"); do
    "$writer" "$record" "run$run" 0 >>"$work/shown" 2>>"$work/errors" &
    pid=$!
    # From at once (while it opens the file) to 60 ms in.
    sleep "0.0$((RANDOM % 60))"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
done
if [ -s "$work/errors" ]; then
    echo "the writer complained:"
    head "$work/errors"
    exit 1
fi
"$writer" --check "$record" "$work/shown"
