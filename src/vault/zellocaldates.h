#pragma once

#include "vault/zelitemtime.h"

#include <QtGlobal>

#include <unordered_map>

// Turns many instants (milliseconds since the epoch, as a file's times come) into item dates in local time: the
// date ZELItemTime::fromDateTime(QDateTime::fromMSecsSinceEpoch(ms)) gives, without a time-zone conversion for each.
// The local offset of an hour is worked out once, from its first and its last millisecond; an hour in which the
// offset changes is left to QDateTime.
class ZELLocalDates
{
public:
    ZELItemTime at(qint64 msecsSinceEpoch);

private:
    // By hour since the epoch: the milliseconds to add within it, or a mark for an hour that QDateTime converts.
    std::unordered_map<qint64, qint64> m_hours;
};
