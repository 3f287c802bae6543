/*
 * Converts instants to local dates by adding an offset remembered for the hour they fall in. An
 * instant is reduced to its hour; the first one in an hour has the offset worked out through
 * QDateTime, and later ones need only integer arithmetic. Hours far from 1970 or without a single
 * offset go through QDateTime each time.
 */
#include "vault/zellocaldates.h"

#include <QDateTime>

#include <limits>

namespace
{
constexpr qint64 kEpochJulianDay = 2440588; // 1970-01-01
constexpr qint64 kMSecsPerDay = 86400000;
constexpr qint64 kMSecsPerHour = 3600000;
constexpr qint64 kMixed = std::numeric_limits<qint64>::min();
// Hours this far from 1970 are left to QDateTime.
constexpr qint64 kPlainHours = 24LL * 1000000;
// Hours kept at most: files are dated over a few thousand of them.
constexpr size_t kMostHours = 65536;

// Rounds down where C++ division rounds towards zero: one millisecond before the epoch is in hour
// -1, not hour 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// The local time of `msecs` as milliseconds counted from 1970-01-01 00:00 local, as QDateTime works it out.
bool localOf(qint64 msecs, qint64 *local)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(msecs);
    if (!time.isValid())
        return false;
    *local = (time.date().toJulianDay() - kEpochJulianDay) * kMSecsPerDay + time.time().msecsSinceStartOfDay();
    return true;
}
} // namespace

ZELItemTime ZELLocalDates::at(qint64 msecsSinceEpoch)
{
    const qint64 hour = floorDiv(msecsSinceEpoch, kMSecsPerHour);
    if (hour <= -kPlainHours || hour >= kPlainHours)
        return ZELItemTime::fromDateTime(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch));
    auto it = m_hours.find(hour);
    if (it == m_hours.end())
    {
        // Emptied before the new entry goes in, so `it` is set afresh below and does not point
        // into the cleared map.
        if (m_hours.size() >= kMostHours)
            m_hours.clear();
        const qint64 first = hour * kMSecsPerHour;
        const qint64 last = first + kMSecsPerHour - 1;
        qint64 firstLocal = 0;
        qint64 lastLocal = 0;
        const bool uniform =
            localOf(first, &firstLocal) && localOf(last, &lastLocal) && firstLocal - first == lastLocal - last;
        it = m_hours.emplace(hour, uniform ? firstLocal - first : kMixed).first;
    }
    if (it->second == kMixed)
        return ZELItemTime::fromDateTime(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch));
    const qint64 local = msecsSinceEpoch + it->second;
    // With offset 0, instant -1 gives day -1 and 86399999 ms, the last millisecond of 1969-12-31.
    // Rounding down keeps the remainder from 0 to 86399999, which the unsigned cast needs.
    const qint64 day = floorDiv(local, kMSecsPerDay);
    return ZELItemTime::fromStored(day + kEpochJulianDay, quint32(local - day * kMSecsPerDay), qint8(Qt::LocalTime), 0);
}
