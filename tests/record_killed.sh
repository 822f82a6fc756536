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
# A line the kill cut short was not shown whole; the kernel may stop a write at a page's
# end when the process is killed.
whole_lines() {
    if [ -n "$(tail -c 1 "$1")" ]; then sed '$d' "$1"; else cat "$1"; fi
}
for run in $(seq "$runs"); do
    "$writer" "$record" "run$run" 0 >"$work/run" 2>>"$work/errors" &
    pid=$!
    # From at once (while it opens the file) to 60 ms in.
    sleep "$(printf '0.%03d' $((RANDOM % 60)))"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    whole_lines "$work/run" >>"$work/shown"
done
if [ -s "$work/errors" ]; then
    echo "the writer complained:"
    head "$work/errors"
    exit 1
fi
"$writer" --check "$record" "$work/shown"
