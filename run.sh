#!/usr/bin/env bash
# Installs what is missing, builds and starts the program on a simulated drive (a folder standing in
# for the USB stick; BRELWICK_DRIVE, default ~/BrelwickDrive). Arguments go to the program (-d logs to a
# file on the drive, -lang de_DE picks a language, -r resets the settings, -ravelin the read-only mode).
#
# Without a display the program runs under Xvfb: once its first window has settled it saves a picture
# of the screen (BRELWICK_SCREENSHOT, default build/brelwick-screenshot.png), closes that window
# unanswered and ends.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
./scripts/install-deps.sh
build=${BRELWICK_BUILD_DIR:-build}
./scripts/configure.sh "$build"
cmake --build "$build" -j "${BRELWICK_JOBS:-$(nproc)}" --target brelwick
export BRELWICK_DRIVE=${BRELWICK_DRIVE:-$HOME/BrelwickDrive}
mkdir -p "$BRELWICK_DRIVE"
program="$build/src/brelwick"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" "$@"
fi
shot=${BRELWICK_SCREENSHOT:-$PWD/$build/brelwick-screenshot.png}
case "$shot" in /*) ;; *) shot="$PWD/$shot" ;; esac
rm -f "$shot"
echo "No display found (DISPLAY is not set): running under Xvfb; the first window's picture goes to $shot"
# Qt would otherwise make a runtime folder of its own in /tmp and leave it there.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
status=0
BRELWICK_SCREENSHOT="$shot" QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x800x24' "$program" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "the program ended with status $status" >&2
    exit "$status"
fi
if [ ! -s "$shot" ]; then
    echo "no screenshot was saved" >&2
    exit 1
fi
echo "screenshot saved: $shot"
