#!/usr/bin/env bash
# Drag and clipboard between Brelwick and a real file manager, Debian's pcmanfm-qt, on a private X
# display with its own session bus: vault files dragged out (copy and move) and copied out through the
# clipboard, and the file manager's Copy and Cut pasted into the vault. Prints what arrived on each
# side ("fm-interop:" lines). Installs pcmanfm-qt, xclip and dbus when they are missing.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
build=${BRELWICK_BUILD_DIR:-build}
./scripts/install-deps.sh

extra=(pcmanfm-qt xclip dbus)
missing=()
for p in "${extra[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

./scripts/configure.sh "$build" -DBRELWICK_BUILD_TESTS=ON
cmake --build "$build" -j "${BRELWICK_JOBS:-$(nproc)}" --target window_tst_x_interop interop_peer
BRELWICK_INTEROP_FM=pcmanfm-qt QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    dbus-run-session -- "$build/tests/window_tst_x_interop" fileManager
