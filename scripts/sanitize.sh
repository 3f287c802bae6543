#!/usr/bin/env bash
# Builds the threaded tests with each sanitizer, in build folders of their own, and runs them: item locks,
# the vault heartbeat, index watching, the shared file watcher, the name index, the HTTP helper and edits saved
# back while sync runs go on another thread.
# A sanitizer report fails the run. Not part of ./test.sh (a sanitizer build takes long).
#
#   scripts/sanitize.sh [--all | -R regex] [asan|tsan]...     default: both
#
# --all builds and runs the whole suite; -R builds everything and runs the tests whose names match the
# regular expression (as ctest -R). Without either, the threaded tests above.
#
# BRELWICK_JOBS sets the parallel build jobs (default 3); BRELWICK_SANITIZE_BUILD the folder prefix
# (default build-sanitize, giving build-sanitize-asan and build-sanitize-tsan).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

jobs=${BRELWICK_JOBS:-3}
prefix=${BRELWICK_SANITIZE_BUILD:-build-sanitize}
tests=(
    vault_tst_itemlocks
    vault_tst_vaultheartbeat
    vault_tst_folderindex
    vault_tst_vaultdamage
    platform_tst_sharedfilewatcher
    views_tst_searchindex
    views_tst_searchmodel
    network_tst_httphelper
    sync_tst_syncsaveback
)
pattern="^($(IFS='|'; echo "${tests[*]}"))\$"
targets=(--target "${tests[@]}")
kinds=()
while [ $# -gt 0 ]; do
    case "$1" in
    --all)
        pattern=.
        targets=()
        ;;
    -R)
        [ $# -ge 2 ] || { echo "-R needs a regular expression" >&2; exit 2; }
        pattern=$2
        targets=()
        shift
        ;;
    *) kinds+=("$1") ;;
    esac
    shift
done
[ ${#kinds[@]} -gt 0 ] || kinds=(asan tsan)

./scripts/install-deps.sh

status=0
for kind in "${kinds[@]}"; do
    case "$kind" in
    asan) option=-DBRELWICK_ASAN=ON ;;
    tsan) option=-DBRELWICK_TSAN=ON ;;
    *)
        echo "unknown sanitizer: $kind (asan or tsan)" >&2
        exit 2
        ;;
    esac
    dir="$prefix-$kind"
    echo "== $kind: building in $dir"
    # Instrumented code runs several times slower: the tests' time limits stretch three times as far.
    factor=$(./scripts/test-time-factor.sh "$jobs" 3)
    export BRELWICK_TEST_TIME_FACTOR=$factor
    echo "test time factor: $factor"
    BRELWICK_BUILD_TYPE=${BRELWICK_BUILD_TYPE:-RelWithDebInfo} \
        ./scripts/configure.sh "$dir" "$option" -DBRELWICK_BUILD_TESTS=ON -DBRELWICK_BUILD_BENCH=OFF \
        -DBRELWICK_TEST_TIME_FACTOR="$factor"
    cmake --build "$dir" -j "$jobs" "${targets[@]}"
    echo "== $kind: running"
    # Every report fails its test: the address sanitizer stops at the first, the undefined-behaviour one is
    # told to halt, the thread sanitizer exits with status 66. The tests' environment adds the suppressions.
    if ! (cd "$dir" && ctest -R "$pattern" -j "$jobs" --output-on-failure --timeout $((1200 * factor))); then
        echo "== $kind: FAILED" >&2
        status=1
    fi
done
exit $status
