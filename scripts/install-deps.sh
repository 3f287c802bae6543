#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need. Idempotent: apt only runs
# when something is missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build lld pkg-config
    # readelf, for the check that the built program is hardened.
    binutils
    qtbase5-dev qtbase5-dev-tools
    qttools5-dev qttools5-dev-tools qttranslations5-l10n
    libssl-dev ca-certificates openssl
    # zlib's own interface, for inflating indexes with a bound (Qt links the same library).
    zlib1g-dev
    # X11's own client library: drag data for drop targets that ask with no time of their own (GTK 4).
    libxcb1-dev
    xvfb xauth
    xdg-utils shared-mime-info hicolor-icon-theme adwaita-icon-theme fonts-dejavu-core
    # Japanese, Korean and Chinese texts (and those languages' names in the login page's list).
    fonts-noto-cjk
    # The format check of .ci/run (scripts/check-format.sh) and scripts/format.sh.
    clang-format-14
    # Looking at the program under Xvfb: screen pictures and typed input.
    imagemagick xdotool
    # The desktop's idle time (the X screen-saver extension), which the idle lock reads while opened files
    # are edited in other programs; loaded at run time where the desktop has it.
    libxss1
    # The program folder's test (tests/stick): FAT and exFAT sticks through FUSE, without execute bits.
    dosfstools fusefat bindfs exfatprogs exfat-fuse
    # The program folder's SVG icon engine (scripts/stick/plugins.txt).
    libqt5svg5
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
if ! command -v apt-get >/dev/null; then
    echo "apt-get not found: install these packages (Debian 12 names) by hand: ${missing[*]}" >&2
    exit 1
fi
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Missing packages and no sudo: run this as root: $0" >&2
        exit 1
    fi
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
