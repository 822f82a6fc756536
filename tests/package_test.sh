#!/usr/bin/env bash
# Builds the Debian package, checks its files and dependencies, validates its desktop entry
# and metainfo, unpacks it into a clean root and starts the installed program offscreen.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
fail() { echo "FAIL: $*"; echo "$passed passed, 1 failed"; exit 1; }
pass() { echo "PASS: $*"; passed=$((passed + 1)); }

(cd "$build_dir" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; fail "cpack could not build the package"; }
deb=$(ls "$work"/out/*.deb)
pass "built $(basename "$deb")"

id=example.quillmere.Tonalith
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
for file in ./usr/bin/tonalith ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/icons/hicolor/32x32/apps/$id.png ./usr/share/icons/hicolor/256x256/apps/$id.png \
    ./usr/lib/tonalith/libtonalith-sound.so; do
    grep -qx "$file" "$work/files" || fail "the package lacks $file"
done
pass "program, sound library, desktop entry, metainfo and icons are in place"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libfluidsynth3; do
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

set +e
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" timeout 3 "$work/root/usr/bin/tonalith" \
    >"$work/run.log" 2>&1
status=$?
set -e
[ "$status" -eq 124 ] || { cat "$work/run.log"; fail "the installed program ended with status $status"; }
pass "the installed program starts and keeps running"
# Its sound library is found beside it: with no audio server here, the piano loads and
# only the output is missing.
grep -q "sound library could not be opened" "$work/run.log" &&
    fail "the installed program did not find its sound library"
pass "the installed program finds its sound library"
echo "$passed passed, 0 failed"
