#!/usr/bin/env bash
# Fuzzes every reader of stored and outside files with libFuzzer under the address and undefined-behaviour
# sanitizers, starting from good files the program writes. Not part of ./test.sh.
#
#   scripts/fuzz.sh [seconds per reader] [reader ...]
#
# Readers: settings folder-index-2 folder-index-3 root-index content-header metadata-stream keychain
# version registry folder-archive mount-table rename-journal save-journal (default: all). Findings land in
# build-fuzz/findings/<reader>/; the growing corpus in build-fuzz/corpus/<reader>/. Every input must be read
# within a second and without allocating more than 512 MiB.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

seconds=${1:-60}
shift || true
readers=("$@")
[ ${#readers[@]} -gt 0 ] || readers=(settings folder-index-2 folder-index-3 root-index content-header
    metadata-stream keychain version registry folder-archive mount-table rename-journal save-journal)

# The compiler and libFuzzer's runtime: installed here only, they are not needed to build or test.
need=()
for pkg in clang-14 libclang-rt-14-dev; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)" = installed ] || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${need[@]}"
fi
scripts/install-deps.sh

build=build-fuzz
CC=clang-14 CXX=clang++-14 scripts/configure.sh "$build" -DBRELWICK_FUZZ=ON -DBRELWICK_BUILD_TESTS=OFF \
    -DBRELWICK_BUILD_BENCH=OFF
targets=(fuzz_make_seeds)
for r in "${readers[@]}"; do targets+=("fuzz_${r//-/_}"); done
cmake --build "$build" -j"${BRELWICK_JOBS:-3}" --target "${targets[@]}"

seeds=$build/seeds
rm -rf "$seeds"
"$build/tests/fuzz/fuzz_make_seeds" "$seeds"

export ASAN_OPTIONS=allocator_may_return_null=0:detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for r in "${readers[@]}"; do
    corpus=$build/corpus/$r
    findings=$build/findings/$r
    mkdir -p "$corpus" "$findings"
    echo "== $r: $seconds s"
    if ! "$build/tests/fuzz/fuzz_${r//-/_}" "$corpus" "$seeds/$r" -max_total_time="$seconds" -timeout=1 \
        -malloc_limit_mb=512 -rss_limit_mb=4096 -max_len=65536 -artifact_prefix="$findings/" -print_final_stats=1
    then
        echo "== $r: finding in $findings" >&2
        status=1
    fi
done
exit $status
