#include "vault/zelitemtime.h"

#include "vault/zelrecordreader.h"

#include <QTimeZone>
#include <QtEndian>

// Two of these in every item: see the header.
static_assert(sizeof(ZELItemTime) == 12, "an item date grew");

namespace
{
constexpr qint64 kEpochJulianDay = 2440588; // 1970-01-01
constexpr qint64 kMSecsPerDay = 86400000;
// Dates this far from 1970 are left to QDateTime, whose arithmetic they would overflow here.
constexpr qint64 kPlainDays = 100000000;
constexpr qint64 kNullDay = std::numeric_limits<qint64>::min(); // QDate's null Julian day
// The offsets from UTC that fit the packed form.
constexpr qint32 kLeastOffset = -(1 << 23);
constexpr qint32 kMostOffset = (1 << 23) - 1;

QDate dateOf(qint64 julianDay)
{
    return QDate::fromJulianDay(julianDay);
}

QTime timeOf(quint32 msecs)
{
    return msecs < quint32(kMSecsPerDay) ? QTime::fromMSecsSinceStartOfDay(int(msecs)) : QTime();
}
} // namespace

ZELItemTime::ZELItemTime(const ZELItemTime &other) : m_lo(other.m_lo), m_hi(other.m_hi), m_bits(other.m_bits)
{
    if (form() == Form::Zoned)
        setWide(quintptr(new QDateTime(*other.zoned())));
    else if (form() == Form::Boxed)
        setWide(quintptr(new Box(*other.box())));
}

ZELItemTime::ZELItemTime(ZELItemTime &&other) noexcept : m_lo(other.m_lo), m_hi(other.m_hi), m_bits(other.m_bits)
{
    // What the other held on the heap changes owner; the other is left null.
    other.m_lo = 0;
    other.m_hi = 0xFFFFFFFFu;
    other.m_bits = kNullDayBit;
}

ZELItemTime &ZELItemTime::operator=(const ZELItemTime &other)
{
    if (this != &other)
        *this = ZELItemTime(other);
    return *this;
}

ZELItemTime &ZELItemTime::operator=(ZELItemTime &&other) noexcept
{
    if (this == &other)
        return *this;
    release();
    m_lo = other.m_lo;
    m_hi = other.m_hi;
    m_bits = other.m_bits;
    other.m_lo = 0;
    other.m_hi = 0xFFFFFFFFu;
    other.m_bits = kNullDayBit;
    return *this;
}

ZELItemTime::~ZELItemTime()
{
    release();
}

void ZELItemTime::release()
{
    if (form() == Form::Zoned)
        delete zoned();
    else if (form() == Form::Boxed)
        delete box();
    m_lo = 0;
    m_hi = 0xFFFFFFFFu;
    m_bits = kNullDayBit;
}

ZELItemTime ZELItemTime::now()
{
    ZELItemTime t;
    t.m_bits = quint32(Form::LocalNow);
    t.setWide(quint64(QDateTime::currentMSecsSinceEpoch()));
    return t;
}

ZELItemTime ZELItemTime::fromDateTime(const QDateTime &time)
{
    const Qt::TimeSpec timeSpec = time.timeSpec();
    if (timeSpec == Qt::TimeZone)
    {
        ZELItemTime t;
        t.setWide(quintptr(new QDateTime(time)));
        t.m_bits = quint32(Form::Zoned) | quint32(Qt::TimeZone) << 2;
        return t;
    }
    // The same parts, and the same null markers, as QDateTime's own stream form.
    const QDate date = time.date();
    const QTime clock = time.time();
    return fromStored(date.toJulianDay(), clock.isValid() ? quint32(clock.msecsSinceStartOfDay()) : 0xFFFFFFFFu,
                      qint8(timeSpec), timeSpec == Qt::OffsetFromUTC ? qint32(time.offsetFromUtc()) : 0);
}

QDateTime ZELItemTime::toDateTime() const
{
    switch (form())
    {
    case Form::LocalNow:
        return QDateTime::fromMSecsSinceEpoch(qint64(wide()), Qt::LocalTime);
    case Form::Zoned:
        return *zoned();
    case Form::Stored:
    case Form::Boxed:
        break;
    }
    // As QDateTime's stream reader builds it.
    if (timeSpec() == qint8(Qt::OffsetFromUTC))
        return QDateTime(dateOf(day()), timeOf(msecs()), Qt::OffsetFromUTC, offset());
    return QDateTime(dateOf(day()), timeOf(msecs()), Qt::TimeSpec(timeSpec()));
}

qint64 ZELItemTime::toMSecsSinceEpoch() const
{
    if (form() == Form::LocalNow)
        return qint64(wide());
    const qint8 kind = isStored() ? timeSpec() : qint8(Qt::TimeZone);
    const bool fixed = kind == qint8(Qt::UTC) || kind == qint8(Qt::OffsetFromUTC);
    const qint64 jd = fixed ? day() : 0;
    if (fixed && msecs() < quint32(kMSecsPerDay) && jd > kEpochJulianDay - kPlainDays &&
        jd < kEpochJulianDay + kPlainDays)
    {
        const qint64 shift = kind == qint8(Qt::OffsetFromUTC) ? qint64(offset()) * 1000 : 0;
        return (jd - kEpochJulianDay) * kMSecsPerDay + qint64(msecs()) - shift;
    }
    return toDateTime().toMSecsSinceEpoch();
}

qint64 ZELItemTime::EpochConverter::toMSecsSinceEpoch(const ZELItemTime &time)
{
    // Only the packed form holds plain local times (a boxed one has another kind or a far offset).
    const qint64 julianDay = time.day();
    const bool plainLocal = time.form() == Form::Stored && time.timeSpec() == qint8(Qt::LocalTime) &&
                            time.msecs() < quint32(kMSecsPerDay) && julianDay > kEpochJulianDay - kPlainDays &&
                            julianDay < kEpochJulianDay + kPlainDays;
    if (!plainLocal)
        return time.toMSecsSinceEpoch();
    const qint64 local = (julianDay - kEpochJulianDay) * kMSecsPerDay + qint64(time.msecs());
    auto it = m_days.find(julianDay);
    if (it == m_days.end())
    {
        // A day seen once costs one conversion, as it would without this cache.
        const qint64 exact = time.toMSecsSinceEpoch();
        m_days.emplace(julianDay, Day{false, false, exact - local});
        return exact;
    }
    Day &day = it->second;
    if (!day.checked)
    {
        // One offset at both ends and at the first time seen means no change of offset within the day (no
        // zone changes it and back within one day), so every time of the day converts with it; a day
        // with a change, a gap or a fold is left to QDateTime.
        const QDate date = dateOf(julianDay);
        const qint64 midnight = (julianDay - kEpochJulianDay) * kMSecsPerDay;
        const QDateTime first(date, QTime(0, 0), Qt::LocalTime);
        const QDateTime last(date, QTime(23, 59, 59, 999), Qt::LocalTime);
        day.checked = true;
        day.uniform = first.isValid() && last.isValid() && first.toMSecsSinceEpoch() - midnight == day.offset &&
                      last.toMSecsSinceEpoch() - (midnight + kMSecsPerDay - 1) == day.offset;
    }
    return day.uniform ? local + day.offset : time.toMSecsSinceEpoch();
}

bool ZELItemTime::operator==(const ZELItemTime &other) const
{
    if (isStored() && other.isStored() && timeSpec() == other.timeSpec() && day() == other.day() &&
        msecs() == other.msecs() && offset() == other.offset())
        return true;
    if (form() == Form::LocalNow && other.form() == Form::LocalNow)
        return wide() == other.wide();
    return toDateTime() == other.toDateTime();
}

QDataStream &operator<<(QDataStream &out, const ZELItemTime &time)
{
    if (!time.isStored() || out.version() < QDataStream::Qt_5_2)
        return out << time.toDateTime();
    // Copied out of the packed fields, which cannot be bound to the stream's references.
    const qint64 day = time.day();
    const quint32 msecs = time.msecs();
    const qint8 timeSpec = time.timeSpec();
    out << day << msecs << timeSpec;
    if (timeSpec == qint8(Qt::OffsetFromUTC))
        out << time.offset();
    return out;
}

int ZELItemTime::storedForm(char *out) const
{
    if (!isStored())
        return 0;
    const qint8 kind = timeSpec();
    qToBigEndian(qint64(day()), out);
    qToBigEndian(quint32(msecs()), out + 8);
    out[12] = char(kind);
    if (kind != qint8(Qt::OffsetFromUTC))
        return 13;
    qToBigEndian(qint32(offset()), out + 13);
    return 17;
}

QDataStream &operator>>(QDataStream &in, ZELItemTime &time)
{
    if (in.version() < QDataStream::Qt_5_2)
    {
        QDateTime old;
        in >> old;
        time = ZELItemTime::fromDateTime(old);
        return in;
    }
    qint64 day = kNullDay;
    quint32 msecs = 0xFFFFFFFFu;
    qint8 timeSpec = qint8(Qt::LocalTime);
    qint32 offset = 0;
    in >> day >> msecs >> timeSpec;
    if (timeSpec == qint8(Qt::TimeZone))
    {
        QTimeZone zone;
        in >> zone;
        time = ZELItemTime::fromZoned(day, msecs, zone);
        return in;
    }
    if (timeSpec == qint8(Qt::OffsetFromUTC))
        in >> offset;
    time = ZELItemTime::fromStored(day, msecs, timeSpec, offset);
    return in;
}

ZELRecordReader &ZELRecordReader::operator>>(ZELItemTime &time)
{
    qint64 day = kNullDay;
    quint32 msecs = 0xFFFFFFFFu;
    qint8 timeSpec = qint8(Qt::LocalTime);
    qint32 offset = 0;
    *this >> day >> msecs >> timeSpec;
    if (timeSpec == qint8(Qt::TimeZone))
    {
        // Rare: the zone is read by Qt's own reader from where the record stands.
        const int at = position();
        QDataStream in(QByteArray::fromRawData(m_bytes.constData() + at, m_bytes.size() - at));
        in.setVersion(QDataStream::Qt_5_9);
        QTimeZone zone;
        in >> zone;
        take(int(in.device()->pos()));
        setStatus(in.status());
        time = ZELItemTime::fromZoned(day, msecs, zone);
        return *this;
    }
    if (timeSpec == qint8(Qt::OffsetFromUTC))
        *this >> offset;
    time = ZELItemTime::fromStored(day, msecs, timeSpec, offset);
    return *this;
}

ZELItemTime ZELItemTime::fromStored(qint64 julianDay, quint32 msecs, qint8 timeSpec, qint32 offset)
{
    ZELItemTime t;
    const bool nullDay = julianDay == std::numeric_limits<qint64>::min();
    const bool packs =
        (timeSpec == qint8(Qt::LocalTime) || timeSpec == qint8(Qt::UTC) || timeSpec == qint8(Qt::OffsetFromUTC)) &&
        offset >= kLeastOffset && offset <= kMostOffset &&
        (nullDay ||
         (julianDay >= std::numeric_limits<qint32>::min() && julianDay <= std::numeric_limits<qint32>::max()));
    if (packs)
    {
        t.m_lo = nullDay ? 0 : quint32(qint32(julianDay));
        t.m_hi = msecs;
        t.m_bits = quint32(Form::Stored) | quint32(timeSpec) << 2 | (nullDay ? kNullDayBit : 0) | quint32(offset) << 8;
    }
    else
    {
        t.setWide(quintptr(new Box{julianDay, msecs, offset, timeSpec}));
        t.m_bits = quint32(Form::Boxed);
    }
    return t;
}

ZELItemTime ZELItemTime::fromZoned(qint64 julianDay, quint32 msecs, const QTimeZone &zone)
{
    ZELItemTime t;
    t.setWide(quintptr(new QDateTime(dateOf(julianDay), timeOf(msecs), zone)));
    t.m_bits = quint32(Form::Zoned) | quint32(Qt::TimeZone) << 2;
    return t;
}
