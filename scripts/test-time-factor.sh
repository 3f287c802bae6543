#!/usr/bin/env bash
# Prints the factor that stretches every time limit of the tests (their waits for a result, QtTest's
# watchdog, CTest's TIMEOUT): the runnable processes per core (load average plus the tests run at once),
# times more on a machine of fewer than four cores; 1 on a quiet, well-sized one, at most 10. A given
# BRELWICK_TEST_TIME_FACTOR is printed as it is.
#
#   scripts/test-time-factor.sh [tests run at once, default nproc] [slowdown of the build, default 1]
#
# The slowdown multiplies the factor for builds whose code runs slower (a sanitizer's), up to 30.
set -euo pipefail
if [ -n "${BRELWICK_TEST_TIME_FACTOR:-}" ]; then
    echo "$BRELWICK_TEST_TIME_FACTOR"
    exit 0
fi
jobs=${1:-$(nproc)}
slowdown=${2:-1}
awk -v cores="$(nproc)" -v jobs="$jobs" -v slowdown="$slowdown" '{
    f = ($1 + jobs) / cores; if (f < 1) f = 1
    if (cores < 4) f *= 4 / cores
    f = int(f + 0.999); if (f > 10) f = 10
    f *= slowdown; if (f > 30) f = 30
    print f }' /proc/loadavg
