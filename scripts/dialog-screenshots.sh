#!/usr/bin/env bash
# Saves a picture of each dialog form, laid out on a real X server (Xvfb) with this machine's fonts,
# into the folder given (default: dialog-screenshots/ in the build folder). The same run checks that no
# text is clipped.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
build=${BRELWICK_BUILD_DIR:-build}
out=$(readlink -f "${1:-$build/dialog-screenshots}")
./scripts/install-deps.sh
./scripts/configure.sh "$build"
cmake --build "$build" -j "${BRELWICK_JOBS:-$(nproc)}" --target dialogs_tst_dialogforms
mkdir -p "$out"
BRELWICK_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/tests/dialogs_tst_dialogforms"
echo "Pictures in $out"
