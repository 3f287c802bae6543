#!/usr/bin/env bash
# Adding many small files, beside an encrypted folder of another kind: the same files are copied with
# "cp -r" into a gocryptfs mount and synced, and added to a vault by bench_vault --small-files (which
# prints its own time beside "cp -r" and sync of the same files into a plain folder). Needs gocryptfs and
# FUSE; not part of ./test.sh.
#
#   scripts/bench-peers.sh [scratch folder, default the temporary folder]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
command -v gocryptfs >/dev/null || { echo "gocryptfs is not installed" >&2; exit 1; }
build=${BRELWICK_BUILD_DIR:-build-bench}
./scripts/configure.sh "$build" -DBRELWICK_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "${BRELWICK_JOBS:-$(nproc)}" --target bench_vault >/dev/null

scratch=$(mktemp -d "${1:-${TMPDIR:-/tmp}}/bench-peers-XXXXXX")
mounted=""
cleanup() {
    [ -n "$mounted" ] && fusermount -u "$mounted" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

make_files() { # folder count KiB
    mkdir -p "$1"
    head -c $(($2 * $3 * 1024)) /dev/urandom | split -a 5 -d -b $(($3 * 1024)) - "$1/f"
}

gocryptfs_copy() { # source folder
    local cipher="$scratch/gocryptfs-cipher" plain="$scratch/gocryptfs-plain"
    rm -rf "$cipher" "$plain"
    mkdir -p "$cipher" "$plain"
    printf 'bench\n' >"$scratch/pass"
    gocryptfs -init -q -passfile "$scratch/pass" "$cipher" >/dev/null 2>&1
    gocryptfs -q -passfile "$scratch/pass" "$cipher" "$plain" 2>/dev/null
    mounted=$plain
    local start end
    start=$(date +%s.%N)
    cp -r "$1" "$plain/"
    sync -f "$plain"
    end=$(date +%s.%N)
    fusermount -u "$plain"
    mounted=""
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}

for set in "10000 4" "1000 64"; do
    read -r count kib <<<"$set"
    source="$scratch/src-$count-$kib"
    make_files "$source" "$count" "$kib"
    sync -f "$scratch"
    "$build/bench/bench_vault" --small-files "$source" "$scratch" | sed "s/^small files/add $kib KiB,/"
    printf 'gocryptfs, cp -r and sync of the same %s files: %.2f s\n' "$count" "$(gocryptfs_copy "$source")"
done
