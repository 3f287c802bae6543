#!/usr/bin/env bash
# Installs what is missing, builds and starts the program on a simulated drive (a folder standing in
# for the USB stick) unless BRELWICK_DRIVE names one already. Arguments go to the program (-d logs to a
# file).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
./scripts/install-deps.sh
build=${BRELWICK_BUILD_DIR:-build}
./scripts/configure.sh "$build"
cmake --build "$build" -j "${BRELWICK_JOBS:-$(nproc)}"
export BRELWICK_DRIVE=${BRELWICK_DRIVE:-$HOME/BrelwickDrive}
mkdir -p "$BRELWICK_DRIVE"
if [ ! -x "$build/src/brelwick" ]; then
    echo "The library and its tests are built, but the program's window is not there yet."
    exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found (DISPLAY is not set): start ./run.sh inside a desktop session, or under xvfb-run." >&2
    exit 1
fi
exec "$build/src/brelwick" "$@"
