#!/usr/bin/env bash
# Configures the build folder given as $1 (default: build) with the remaining arguments added. Ninja is
# used for a new folder; a folder configured earlier keeps the generator it was made with.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
build=${1:-build}
shift || true
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
type=${BRELWICK_BUILD_TYPE:-RelWithDebInfo}
if ! out=$(cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE="$type" "$@" 2>&1); then
    printf '%s\n' "$out" >&2
    echo "configuring $build failed" >&2
    exit 1
fi
