#!/usr/bin/env bash
# Builds the Debian package, checks its files and dependencies, has lintian find nothing
# wrong with it, validates its desktop entry and metainfo, unpacks it into a clean root and
# starts the installed program offscreen.
set -euo pipefail
build_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/harness.sh
. "$here/harness.sh"

(cd "$build_dir" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; fail "cpack could not build the package"; }
deb=$(ls "$work"/out/*.deb)
pass "built $(basename "$deb")"

id=example.quillmere.Tonalith
libraries=./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/tonalith
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
for file in ./usr/bin/tonalith ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/icons/hicolor/32x32/apps/$id.png ./usr/share/icons/hicolor/256x256/apps/$id.png \
    "$libraries/libtonalith-sound.so" "$libraries/libtonalith-midi.so" \
    "$libraries/libtonalith-progress.so" \
    ./usr/share/man/man1/tonalith.1.gz ./usr/share/doc/tonalith/copyright; do
    grep -qx "$file" "$work/files" || fail "the package lacks $file"
done
pass "program, libraries, desktop entry, metainfo, icons, manual page and copyright are in place"

# Debian's own checks: no error and no warning (the manual page's rendering among them).
# As root lintian warns that it should not be; it only reads the package.
lintian_options=(--fail-on "error,warning")
[ "$(id -u)" -ne 0 ] || lintian_options+=(--allow-root)
lintian "${lintian_options[@]}" "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian finds errors or warnings in the package"; }
pass "lintian finds no error or warning"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libfluidsynth3 librtmidi6; do
    [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
pass "depends on the libraries it links: $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ "$recommends" == *fluid-soundfont-gm* ]] || fail "Recommends lacks the fuller piano: $recommends"
pass "recommends the fuller piano's SoundFont: $recommends"

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop" ||
    fail "the desktop entry does not validate"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" >"$work/as.log" 2>&1 ||
    { cat "$work/as.log"; fail "the metainfo does not validate"; }
pass "desktop entry and metainfo validate"

# Runs the installed program offscreen for three seconds in a locale, logging to LOG; any
# further arguments (NAME=VALUE) go into its environment.
run_installed() {
    local locale=$1 log=$2 status
    set +e
    env LC_ALL="$locale" LANG="$locale" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
        "${@:3}" timeout 3 "$work/root/usr/bin/tonalith" >"$log" 2>&1
    status=$?
    set -e
    [ "$status" -eq 124 ] || { cat "$log"; fail "the installed program ended with status $status"; }
}

run_installed C.UTF-8 "$work/run.log"
pass "the installed program starts and keeps running"
# Its sound library is found beside it: with no audio server here, the piano loads and
# only the output is missing.
grep -q "sound library could not be opened" "$work/run.log" &&
    fail "the installed program did not find its sound library"
pass "the installed program finds its sound library"
# And its MIDI library: with a JACK server of its own, the installed program opens its port.
start_jack "$work" || fail "no JACK server could be started"
env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" TONALITH_MIDI_API=jack \
    "$work/root/usr/bin/tonalith" >"$work/run-midi.log" 2>&1 &
program=$!
for _ in $(seq 100); do
    jack_lsp 2>/dev/null | grep -qx "Tonalith:Tonalith" && break
    sleep 0.05
done
found=$(jack_lsp 2>/dev/null | grep -x "Tonalith:Tonalith" || true)
kill "$program"
wait "$program" 2>/dev/null || true
stop_jack
[ -n "$found" ] || { cat "$work/run-midi.log"; fail "the installed program opened no MIDI port"; }
pass "the installed program finds its MIDI library and opens its port"
# The translations travel inside the program: in German it says why it is silent in German.
run_installed de_DE.UTF-8 "$work/run-de.log" TONALITH_SOUNDFONT=/nonexistent/piano.sf2
grep -q "der SoundFont konnte nicht gelesen werden" "$work/run-de.log" ||
    { cat "$work/run-de.log"; fail "the installed program does not speak German"; }
pass "the installed program speaks German"
echo "$passed passed, 0 failed"
