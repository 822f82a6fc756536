#!/usr/bin/env bash
# Runs every benchmark and prints Markdown tables of what was measured against its target.
# Usage: bench/run.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
XDG_RUNTIME_DIR=$(mktemp -d)
# The practice records the benchmarks make stay out of the user's.
XDG_DATA_HOME="$XDG_RUNTIME_DIR/data"
export XDG_RUNTIME_DIR XDG_DATA_HOME
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

core=$("$build/bench/bench_core" --benchmark_format=csv --benchmark_min_time=0.2 2>/dev/null)
view=$("$build/bench/bench_view" 400 2>/dev/null)

echo "| measure | Tonalith | bare Qt window | ratio | target |"
echo "|---|---|---|---|---|"
# name,iterations,real_time,cpu_time,time_unit,...,allocs/click
tail -n +2 <<<"$core" | while IFS=, read -r name _ real _ unit _ _ _ _ _ allocs; do
    name=${name//\"/}
    target=""
    case $name in RootClickSeventhsAndKeys*) target="under 2 us, no allocation" ;; esac
    printf '| core: %s | %.0f %s, %.2f allocations | | | %s |\n' "$name" "$real" "$unit" "${allocs:-0}" "$target"
done
# name,iterations,real_time,cpu_time,time_unit,...
review=$("$build/bench/bench_review" --benchmark_format=csv --benchmark_min_time=0.2 2>/dev/null)
tail -n +2 <<<"$review" | while IFS=, read -r name _ real _ unit _; do
    case ${name//\"/} in
        TodaysReviewOfTenThousandChords) what="Today's Review of 10,000 chords" target="under 5 ms" ;;
        OneReview) what="one review scheduled" target="" ;;
        *) continue ;;
    esac
    printf '| review: %s | %.1f %s | | | %s |\n' "$what" "$real" "$unit" "$target"
done
latency=$(sed -n 's/.*: \([0-9]*\) us, \([0-9]*\) us$/\1 us median, \2 us 95th percentile/p' <<<"$view")
paints=$(sed -n 's/^paint events per click: //p' <<<"$view")
area=$(sed -n 's/^area painted per click: //p' <<<"$view")
echo "| view: root click to painted, longest chain | $latency | | | under 2 ms |"
echo "| view: paint events per click | $paints | | | small |"
echo "| view: area painted per click | $area | | | small |"
# The practice window is made when first opened: each run opens it once.
opened=()
for _ in $(seq "${RUNS:-15}"); do
    practice=$("$build/bench/bench_practice" 200 2>/dev/null)
    opened+=("$(sed -n 's/^practice window opened and painted: \([0-9.]*\) ms$/\1/p' <<<"$practice")")
done
median=$(printf '%s\n' "${opened[@]}" | sort -n | sed -n "$(((${#opened[@]} + 1) / 2))p")
worst=$(printf '%s\n' "${opened[@]}" | sort -n | tail -1)
next=$(sed -n 's/.*: \([0-9]*\) us, \([0-9]*\) us$/\1 us median, \2 us 95th percentile/p' <<<"$practice")
echo "| practice: menu item to window painted, first opening | $median ms median, $worst ms worst | | | under 100 ms |"
echo "| practice: Next to question painted | $next | | | under 5 ms |"
# The practice window made, shown and painted with a record of years of answers in the data
# folder, and with none yet (a learner's first opening), once a run each; then a sitting's
# answers recorded into that record, as the window records each verdict.
for seeded in 1000000 0; do
    opened=()
    reviewed=()
    for _ in $(seq "${RUNS:-15}"); do
        practice=$("$build/bench/bench_practice" 200 "$seeded" 2>/dev/null)
        opened+=("$(sed -n 's/^practice window with [0-9]* answers opened and painted: \([0-9.]*\) ms$/\1/p' <<<"$practice")")
        reviewed+=("$(sed -n "s/^today's review's first question with [0-9]* answers painted: \\([0-9.]*\\) ms$/\\1/p" <<<"$practice")")
    done
    median=$(printf '%s\n' "${opened[@]}" | sort -n | sed -n "$(((${#opened[@]} + 1) / 2))p")
    worst=$(printf '%s\n' "${opened[@]}" | sort -n | tail -1)
    review_median=$(printf '%s\n' "${reviewed[@]}" | sort -n | sed -n "$(((${#reviewed[@]} + 1) / 2))p")
    review_worst=$(printf '%s\n' "${reviewed[@]}" | sort -n | tail -1)
    recorded=$(sed -n 's/^answer recorded with.*: \([0-9]*\) us, \([0-9]*\) us$/\1 us median, \2 us 95th percentile/p' <<<"$practice")
    answers=$(sed ':a;s/\B[0-9]\{3\}\>/,&/;ta' <<<"$seeded") # 1,000,000
    echo "| practice: window with its record of $answers answers made, shown and painted | $median ms median, $worst ms worst | | | under 100 ms |"
    echo "| practice: an answer recorded into its record of $answers answers | $recorded | | | median under 2 ms |"
    echo "| practice: Today's Review chosen to its first question painted, $answers answers | $review_median ms median, $review_worst ms worst | | | under 50 ms |"
done
# The key window is made when first opened too.
opened=()
for _ in $(seq "${RUNS:-15}"); do
    keys=$("$build/bench/bench_keywindow" 200 2>/dev/null)
    opened+=("$(sed -n 's/^key window opened and painted: \([0-9.]*\) ms$/\1/p' <<<"$keys")")
done
median=$(printf '%s\n' "${opened[@]}" | sort -n | sed -n "$(((${#opened[@]} + 1) / 2))p")
worst=$(printf '%s\n' "${opened[@]}" | sort -n | tail -1)
change=$(sed -n 's/.*: \([0-9]*\) us, \([0-9]*\) us$/\1 us median, \2 us 95th percentile/p' <<<"$keys")
echo "| chords in a key: menu item to window painted, first opening | $median ms median, $worst ms worst | | | under 100 ms |"
echo "| chords in a key: key change to painted | $change | | | under 5 ms |"
midi=$("$here/../tests/with_jack.sh" "$build/bench/bench_midi" 300 2>/dev/null)
midi=$(sed -n 's/.*: \([0-9.]*\) ms, \([0-9.]*\) ms$/\1 ms median, \2 ms 95th percentile/p' <<<"$midi")
echo "| midi: key event at the port to window painted | $midi | | | under 5 ms |"
record=$("$build/bench/bench_record" 2000 1000000 2>/dev/null)
line() { sed -n "s/^$1: //p" <<<"$record"; }
percentiles() { sed 's/^\([0-9]*\) us, \([0-9]*\) us$/\1 us median, \2 us 95th percentile/'; }
synchronous=$(line 'commits synchronous')
echo "| record: an answer recorded and committed, synchronous=$synchronous, into a new record | $(line 'answer recorded into a new record' | percentiles) | | | median under 2 ms |"
echo "| record: the same into a record of 1,000,000 answers | $(line 'answer recorded into the seeded record' | percentiles) | | | median under 2 ms |"
echo "| record: file size per 1,000,000 answers | $(line 'file size per 1000000 answers') | | | small |"
echo "| record: 1,000,000 answers seeded in one transaction | $(line 'seeded 1000000 answers in one transaction') | | | fast |"
echo "| record: a record of 1,000,000 answers opened | $(line 'record of 1000000 answers opened') | | | |"
echo "| record: a year of 1,000,000 answers by day | $(line 'a year of answers by day') (through the table: $(line 'a year of answers by day with the former index')) | | | |"
echo "| record: a year's confusions of 1,000,000 answers | $(line "a year's confusions") (through the table: $(line "a year's confusions with the former index"); grouped by SQLite: $(line "a year's confusions grouped by SQLite with the former index")) | | | well under 200 ms |"
# The Progress window over no answers and over ten years of daily practice.
progress=$("$build/bench/bench_progress" 5 1000000 2>/dev/null)
for answers in 0 1000000; do
    first=$(sed -n "s/^progress window opened and painted, $answers answers: //p" <<<"$progress")
    echo "| progress: window opened and painted, $answers answers | $first | | | under 200 ms |"
    for days in "last 7 days" "last 30 days" "last 90 days" "all time"; do
        painted=$(sed -n "s/^progress painted, $answers answers, $days: \([0-9.]*\) ms, \([0-9.]*\) ms$/\1 ms median, \2 ms worst/p" <<<"$progress")
        echo "| progress: $days chosen to painted, $answers answers | $painted | | | under 200 ms |"
    done
done
learning=$("$build/bench/bench_learning" 5000 2>/dev/null)
kept=$(sed -n 's/^answer kept, its card reviewed: \([0-9]*\) us, \([0-9]*\) us$/\1 us median, \2 us 95th percentile/p' <<<"$learning")
planned=$(sed -n 's/^today.s review planned: \([0-9.]*\) ms, \([0-9.]*\) ms$/\1 ms median, \2 ms 95th percentile/p' <<<"$learning")
echo "| practice record: an answer kept before its verdict, its card reviewed | $kept | | | under 2 ms |"
echo "| practice record: Today's Review planned from 5,000 answers | $planned | | | |"
"$here/startup.sh" "$build" "${RUNS:-15}"
"$here/sound.sh" "$build"
"$here/keys.sh" "$build"
echo
"$here/steadiness.sh" "$build"
