/*
 * Reads the stretch factor from the environment once and applies it to the limits of waits, while
 * a fixed pause runs unscaled.
 */
#include "testwaits.h"

#include <QDeadlineTimer>

#include <cmath>
#include <limits>

namespace brelwick_test
{
double timeFactor()
{
    static const double factor = [] {
        bool ok = false;
        const double given = qEnvironmentVariable("BRELWICK_TEST_TIME_FACTOR").toDouble(&ok);
        return ok && given > 1.0 ? given : 1.0;
    }();
    return factor;
}

int scaledMs(int ms)
{
    if (ms <= 0)
        return ms;
    // Rounded up, so a factor of 1.5 makes 5 ms into 8, and capped at int's maximum.
    const double scaled = std::ceil(ms * timeFactor());
    return scaled >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(scaled);
}

bool waitUntil(const std::function<bool()> &done, int ms)
{
    return QTest::qWaitFor(done, scaledMs(ms));
}

void settle(int ms)
{
    QTest::qWait(ms);
}
} // namespace brelwick_test
