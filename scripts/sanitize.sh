#!/usr/bin/env bash
# Builds the threaded tests with each sanitizer, in build folders of their own, and runs them: item locks,
# the vault heartbeat, index watching, the shared file watcher, the name index and the HTTP helper.
# A sanitizer report fails the run. Not part of ./test.sh (a sanitizer build takes long).
#
#   scripts/sanitize.sh [asan|tsan]...     default: both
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
)
kinds=("$@")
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
    echo "== $kind: building ${tests[*]} in $dir"
    BRELWICK_BUILD_TYPE=${BRELWICK_BUILD_TYPE:-RelWithDebInfo} \
        ./scripts/configure.sh "$dir" "$option" -DBRELWICK_BUILD_TESTS=ON -DBRELWICK_BUILD_BENCH=OFF
    cmake --build "$dir" -j "$jobs" --target "${tests[@]}"
    pattern="^($(IFS='|'; echo "${tests[*]}"))\$"
    echo "== $kind: running"
    # Every report fails its test: the address sanitizer stops at the first, the undefined-behaviour one is
    # told to halt, the thread sanitizer exits with status 66. The tests' environment adds the suppressions.
    if ! (cd "$dir" && ctest -R "$pattern" --output-on-failure --timeout 900); then
        echo "== $kind: FAILED" >&2
        status=1
    fi
done
exit $status
