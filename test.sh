#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to ctest (for example
# -R settings). BRELWICK_WERROR=ON (or CI=true) treats warnings as errors.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
./scripts/install-deps.sh
build=${BRELWICK_BUILD_DIR:-build}
jobs=${BRELWICK_JOBS:-$(nproc)}
werror=${BRELWICK_WERROR:-OFF}
[ "${CI:-}" = "true" ] && werror=ON
# Every time limit of the tests (their waits for a result, QtTest's watchdog, CTest's TIMEOUT) is stretched
# by one whole factor: the runnable processes per core (load average plus the tests run at once), times
# more on a machine of fewer than four cores; 1 on a quiet, well-sized one, at most 10. A given
# BRELWICK_TEST_TIME_FACTOR is kept.
if [ -z "${BRELWICK_TEST_TIME_FACTOR:-}" ]; then
    BRELWICK_TEST_TIME_FACTOR=$(awk -v cores="$(nproc)" -v jobs="$jobs" '{
        f = ($1 + jobs) / cores; if (f < 1) f = 1
        if (cores < 4) f *= 4 / cores
        f = int(f + 0.999); if (f > 10) f = 10
        print f }' /proc/loadavg)
fi
export BRELWICK_TEST_TIME_FACTOR
echo "test time factor: $BRELWICK_TEST_TIME_FACTOR"
./scripts/configure.sh "$build" -DBRELWICK_WERROR="$werror" -DBRELWICK_BUILD_TESTS=ON \
    -DBRELWICK_TEST_TIME_FACTOR="$BRELWICK_TEST_TIME_FACTOR"
cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure --no-tests=error -j "$jobs" --timeout $((600 * BRELWICK_TEST_TIME_FACTOR)) "$@"
