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
# Every time limit of the tests is stretched by one whole factor (scripts/test-time-factor.sh says how it is
# found); a given BRELWICK_TEST_TIME_FACTOR is kept.
BRELWICK_TEST_TIME_FACTOR=$(./scripts/test-time-factor.sh "$jobs")
export BRELWICK_TEST_TIME_FACTOR
echo "test time factor: $BRELWICK_TEST_TIME_FACTOR"
./scripts/configure.sh "$build" -DBRELWICK_WERROR="$werror" -DBRELWICK_BUILD_TESTS=ON \
    -DBRELWICK_TEST_TIME_FACTOR="$BRELWICK_TEST_TIME_FACTOR"
cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure --no-tests=error -j "$jobs" --timeout $((600 * BRELWICK_TEST_TIME_FACTOR)) "$@"
