#!/usr/bin/env bash
# Installs what is missing, builds and starts the program on a simulated drive (a folder standing in
# for the USB stick) unless BRELWICK_DRIVE names one already.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
./scripts/install-deps.sh
build=${BRELWICK_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
export BRELWICK_DRIVE=${BRELWICK_DRIVE:-$HOME/BrelwickDrive}
if [ ! -x "$build/src/brelwick" ]; then
    echo "The library and its tests are built, but the program's window is not there yet."
    exit 0
fi
exec "$build/src/brelwick" "$@"
