#!/usr/bin/env bash
# Start-up time and peak memory of Tonalith beside a bare Qt window with one label, run
# alternately under Xvfb; Tonalith's peak once the piano and the MIDI library are loaded
# too, with no MIDI system running; then instructions to first paint under callgrind,
# offscreen.
# Prints medians and ratios as rows of a Markdown table.
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-15}
bare=$build/bench/bare_label
tonalith=$build/app/tonalith

# shellcheck source=tests/harness.sh
. "$(dirname "$0")/../tests/harness.sh"
start_xvfb "$work"
export DBUS_SESSION_BUS_ADDRESS=disabled: TONALITH_BENCH_FIRST_PAINT=1
use_runtime_folder

# One run: milliseconds from exec to first paint, and peak RSS in MB.
measure() {
    local start out paint rss
    start=$(date +%s%N)
    out=$(/usr/bin/time -f 'peak-rss-kb %M' "$1" 2>&1)
    paint=$(awk '/^first-paint/ {print $2}' <<<"$out")
    rss=$(awk '/^peak-rss-kb/ {print $2}' <<<"$out")
    echo "$(((paint - start) / 1000)) $rss"
}

# One run to the piano and the MIDI library loaded: peak RSS in kB.
loaded_peak() {
    /usr/bin/time -f 'peak-rss-kb %M' env -u TONALITH_BENCH_FIRST_PAINT TONALITH_BENCH_LOADED=1 \
        JACK_DEFAULT_SERVER="tonalith-bench-no-server-$$" JACK_NO_START_SERVER=1 \
        "$tonalith" 2>&1 | awk '/^peak-rss-kb/ {print $2}'
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

measure "$bare" >/dev/null # warm the caches for both
measure "$tonalith" >/dev/null
for _ in $(seq "$runs"); do
    measure "$bare" >>"$work/bare"
    measure "$tonalith" >>"$work/tonalith"
    loaded_peak >>"$work/loaded"
done

bare_ms=$(awk '{print $1 / 1000}' "$work/bare" | median)
ours_ms=$(awk '{print $1 / 1000}' "$work/tonalith" | median)
bare_mb=$(awk '{print $2 / 1024}' "$work/bare" | median)
ours_mb=$(awk '{print $2 / 1024}' "$work/tonalith" | median)
loaded_mib=$(awk '{print $1 / 1024}' "$work/loaded" | median)

instructions() {
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 |
        awk '/Collected/ {print $NF}'
}
bare_ir=$(instructions "$bare")
ours_ir=$(instructions "$tonalith")

row() { printf '| %s | %s | %s | %s | %s |\n' "$@"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
row "start-up to first paint, Xvfb (median of $runs)" "$(printf '%.1f ms' "$ours_ms")" \
    "$(printf '%.1f ms' "$bare_ms")" "$(ratio "$ours_ms" "$bare_ms")x" "at most 1.3x"
row "peak RSS (median of $runs)" "$(printf '%.1f MB' "$ours_mb")" "$(printf '%.1f MB' "$bare_mb")" \
    "$(ratio "$ours_mb" "$bare_mb")x" "at most 1.2x"
row "peak RSS, piano and MIDI library loaded, no MIDI system (median of $runs)" \
    "$(printf '%.1f MiB' "$loaded_mib")" "$(printf '%.1f MiB' "$bare_mb")" \
    "$(ratio "$loaded_mib" "$bare_mb")x" "at most 64 MiB"
row "instructions to first paint, callgrind offscreen" "$((ours_ir / 1000000)) M" \
    "$((bare_ir / 1000000)) M" "$(ratio "$ours_ir" "$bare_ir")x" "at most 1.5x"
