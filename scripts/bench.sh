#!/usr/bin/env bash
# Builds and runs every benchmark (bench/bench_<name>.cpp), one after the other so that they do not
# disturb each other's figures. Arguments select benchmarks by part of their name. Each prints its
# figures as ratios against a baseline measured in the same run.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
shopt -s nullglob
sources=(bench/bench_*.cpp)
if [ ${#sources[@]} -eq 0 ]; then
    echo "There are no benchmarks yet (bench/bench_*.cpp)."
    exit 0
fi
names=()
for src in "${sources[@]}"; do
    name=$(basename "$src" .cpp)
    if [ $# -gt 0 ]; then
        wanted=false
        for pattern in "$@"; do
            [[ "$name" == *"$pattern"* ]] && wanted=true
        done
        $wanted || continue
    fi
    names+=("$name")
done
if [ ${#names[@]} -eq 0 ]; then
    echo "No benchmark matches: $*" >&2
    exit 1
fi

./scripts/install-deps.sh
build=${BRELWICK_BUILD_DIR:-build}
./scripts/configure.sh "$build" -DBRELWICK_BUILD_BENCH=ON
cmake --build "$build" -j "${BRELWICK_JOBS:-$(nproc)}" --target "${names[@]}"

failed=()
for name in "${names[@]}"; do
    echo "== $name"
    if ! "$build/bench/$name"; then
        failed+=("$name")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed: ${failed[*]}" >&2
    exit 1
fi
