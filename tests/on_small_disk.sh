#!/usr/bin/env bash
# Runs a test with a small tmpfs of its own in TONALITH_TEST_SMALL_DISK, in a mount
# namespace of its own; where the test may not mount, it runs without one, and the test skips
# what needs it.
# Usage: on_small_disk.sh TEST [ARGUMENTS...]
set -euo pipefail
if [ -z "${TONALITH_IN_MOUNT_NAMESPACE:-}" ] &&
    unshare --mount --propagation private true 2>/dev/null; then
    TONALITH_IN_MOUNT_NAMESPACE=1 exec unshare --mount --propagation private bash "$0" "$@"
fi
disk=$(mktemp -d)
trap 'umount "$disk" 2>/dev/null || true; rm -rf "$disk"' EXIT
if [ -n "${TONALITH_IN_MOUNT_NAMESPACE:-}" ] && mount -t tmpfs -o size=1m tmpfs "$disk"; then
    export TONALITH_TEST_SMALL_DISK=$disk
fi
"$@"
