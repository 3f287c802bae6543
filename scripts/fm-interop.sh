#!/usr/bin/env bash
# Drag and clipboard between Brelwick and the file managers Linux users have: pcmanfm-qt, Thunar, GNOME Files
# (nautilus) and Dolphin, each on a private X display with its own session bus. Vault files are dragged out (copy
# and move, and a second drag of a file while the first one's move watch runs), copied and cut out through the
# clipboard, and the file manager's Copy and Cut are pasted into the vault; each step prints what arrived
# ("fm-interop:" lines) and the run fails on a file missing or wrong, a move that left the item in the vault or a
# Cut that left its source. Installs the file managers when they are missing (Dolphin where it installs).
#
#   scripts/fm-interop.sh [file manager ...]     default: pcmanfm-qt thunar nautilus dolphin
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
build=${BRELWICK_BUILD_DIR:-build}
./scripts/install-deps.sh

managers=("$@")
[ ${#managers[@]} -gt 0 ] || managers=(pcmanfm-qt thunar nautilus dolphin)

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
installed() { [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || true)" = "installed" ]; }
missing=()
for p in dbus "${managers[@]}"; do
    installed "$p" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    "${sudo[@]}" apt-get update -q
    for p in "${missing[@]}"; do
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$p" ||
            echo "fm-interop: $p could not be installed; it is left out"
    done
fi

./scripts/configure.sh "$build" -DBRELWICK_BUILD_TESTS=ON
cmake --build "$build" -j "${BRELWICK_JOBS:-$(nproc)}" --target window_tst_x_interop interop_peer

failed=()
for fm in "${managers[@]}"; do
    if ! command -v "$fm" >/dev/null; then
        echo "fm-interop: $fm is not installed; left out"
        continue
    fi
    echo "fm-interop: === $fm"
    # GTK 4 draws without OpenGL on Xvfb; no accessibility bus is started for the file managers.
    if ! BRELWICK_INTEROP_FM=$fm GSK_RENDERER=cairo NO_AT_BRIDGE=1 QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$build/tests/window_tst_x_interop" fileManager; then
        failed+=("$fm")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fm-interop: failed with: ${failed[*]}"
    exit 1
fi
echo "fm-interop: every exchange held"
