#!/usr/bin/env bash
# Every text the sources mark for translation is translated in every language: lupdate,
# run over the sources into copies of the .ts files, finds no text that is new or left
# unfinished, and none that the sources no longer have.
# Usage: translations_complete.sh LUPDATE TS_FILE... -- LUPDATE_OPTION... -- SOURCE...
set -euo pipefail
lupdate=$1
shift
translations=()
while [ "$1" != -- ]; do translations+=("$1"); shift; done
shift
options=()
while [ "$1" != -- ]; do options+=("$1"); shift; done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copies=()
for ts in "${translations[@]}"; do
    cp "$ts" "$work/"
    copies+=("$work/$(basename "$ts")")
done
"$lupdate" "${options[@]}" "$@" -ts "${copies[@]}" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log"; exit 1; }

status=0
for i in "${!translations[@]}"; do
    if ! diff -u "${translations[i]}" "${copies[i]}"; then
        echo "FAIL: ${translations[i]} is not what the sources mark (run the update_translations target, then translate)"
        status=1
    fi
    if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "${copies[i]}"; then
        echo "FAIL: ${translations[i]} has texts without a translation"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "PASS: every marked text is translated in ${#translations[@]} languages"
exit "$status"
