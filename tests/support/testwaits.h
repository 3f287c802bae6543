#pragma once

// Every time limit of a test's wait for a result comes from here, stretched by one factor, so the suite
// passes on a small or busy machine without slowing a fast one (a wait ends as soon as its condition holds).
//
// The factor is the environment variable BRELWICK_TEST_TIME_FACTOR (a whole number, at least 1; 1 when unset).
// ./test.sh finds it from the core count, the load average and the number of tests run at once, and gives it to
// CMake's cache variable of the same name, which stretches each test's CTest TIMEOUT and QTEST_FUNCTION_TIMEOUT
// and sets the variable in each test's environment (so a test run by ctest waits as long as its limits allow).
//
// In a test (testmain.h includes this header):
//   BRELWICK_TRY_VERIFY(done);                           // in place of QTRY_VERIFY (5 s, stretched)
//   BRELWICK_TRY_COMPARE(model.rowCount(), 3);           // in place of QTRY_COMPARE
//   BRELWICK_TRY_VERIFY_WITH_TIMEOUT(done, 20000);       // in place of QTRY_VERIFY_WITH_TIMEOUT
//   BRELWICK_TRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 3000);
//   QVERIFY(brelwick_test::waitUntil([&] { return QFileInfo::exists(path); }));
//   QVERIFY(process.waitForFinished(brelwick_test::scaledMs(60000)));
// A fixed pause is only for checking that something does NOT happen: keep it short, use
// brelwick_test::settle(ms) (not stretched) and say in a comment what must stay away.

#include <QtTest>

#include <functional>

namespace brelwick_test
{
// The default limit of a wait for a result before stretching (that of QTRY_VERIFY).
constexpr int kWaitMs = 5000;

// BRELWICK_TEST_TIME_FACTOR, read once; at least 1.
double timeFactor();

// A limit in milliseconds stretched by the factor (negative limits, "forever", are kept).
int scaledMs(int ms);

// Processes events until done() holds or the stretched limit has passed; returns done().
bool waitUntil(const std::function<bool()> &done, int ms = kWaitMs);

// Processes events for ms milliseconds, not stretched: for checks that something does not happen.
void settle(int ms);
} // namespace brelwick_test

#define BRELWICK_TRY_VERIFY_WITH_TIMEOUT(expr, ms) QTRY_VERIFY_WITH_TIMEOUT(expr, brelwick_test::scaledMs(ms))
#define BRELWICK_TRY_VERIFY2_WITH_TIMEOUT(expr, message, ms)                                                           \
    QTRY_VERIFY2_WITH_TIMEOUT(expr, message, brelwick_test::scaledMs(ms))
#define BRELWICK_TRY_COMPARE_WITH_TIMEOUT(actual, expected, ms)                                                        \
    QTRY_COMPARE_WITH_TIMEOUT(actual, expected, brelwick_test::scaledMs(ms))
#define BRELWICK_TRY_VERIFY(expr) BRELWICK_TRY_VERIFY_WITH_TIMEOUT(expr, brelwick_test::kWaitMs)
#define BRELWICK_TRY_VERIFY2(expr, message) BRELWICK_TRY_VERIFY2_WITH_TIMEOUT(expr, message, brelwick_test::kWaitMs)
#define BRELWICK_TRY_COMPARE(actual, expected)                                                                         \
    BRELWICK_TRY_COMPARE_WITH_TIMEOUT(actual, expected, brelwick_test::kWaitMs)
