#include "vault/zelitemtime.h"

#include "vault/zelrecordreader.h"

#include <QTimeZone>
#include <QtEndian>

// Two of these in every item: see the header.
static_assert(sizeof(ZELItemTime) == 16, "an item date grew");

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

ZELItemTime::ZELItemTime(const ZELItemTime &other) : m_day(other.m_day), m_msecs(other.m_msecs), m_bits(other.m_bits)
{
    if (form() == Form::Zoned)
        m_zoned = new QDateTime(*other.m_zoned);
    else if (form() == Form::Boxed)
        m_boxed = new Box(*other.m_boxed);
}

ZELItemTime::ZELItemTime(ZELItemTime &&other) noexcept
    : m_day(other.m_day), m_msecs(other.m_msecs), m_bits(other.m_bits)
{
    // What the other held on the heap changes owner; the other is left null.
    other.m_bits = 0;
    other.m_day = kNullDay;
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
    m_day = other.m_day;
    m_msecs = other.m_msecs;
    m_bits = other.m_bits;
    other.m_bits = 0;
    other.m_day = kNullDay;
    return *this;
}

ZELItemTime::~ZELItemTime()
{
    release();
}

void ZELItemTime::release()
{
    if (form() == Form::Zoned)
        delete m_zoned;
    else if (form() == Form::Boxed)
        delete m_boxed;
    m_bits = 0;
    m_day = kNullDay;
}

ZELItemTime ZELItemTime::now()
{
    ZELItemTime t;
    t.m_bits = quint32(Form::LocalNow);
    t.m_day = QDateTime::currentMSecsSinceEpoch();
    return t;
}

ZELItemTime ZELItemTime::fromDateTime(const QDateTime &time)
{
    const Qt::TimeSpec timeSpec = time.timeSpec();
    if (timeSpec == Qt::TimeZone)
    {
        ZELItemTime t;
        t.m_bits = quint32(Form::Zoned) | quint32(Qt::TimeZone) << 2;
        t.m_zoned = new QDateTime(time);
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
        return QDateTime::fromMSecsSinceEpoch(m_day, Qt::LocalTime);
    case Form::Zoned:
        return *m_zoned;
    case Form::Stored:
    case Form::Boxed:
        break;
    }
    // As QDateTime's stream reader builds it.
    if (timeSpec() == qint8(Qt::OffsetFromUTC))
        return QDateTime(dateOf(day()), timeOf(m_msecs), Qt::OffsetFromUTC, offset());
    return QDateTime(dateOf(day()), timeOf(m_msecs), Qt::TimeSpec(timeSpec()));
}

qint64 ZELItemTime::toMSecsSinceEpoch() const
{
    if (form() == Form::LocalNow)
        return m_day;
    const qint8 kind = isStored() ? timeSpec() : qint8(Qt::TimeZone);
    const bool fixed = kind == qint8(Qt::UTC) || kind == qint8(Qt::OffsetFromUTC);
    const qint64 jd = fixed ? day() : 0;
    if (fixed && m_msecs < quint32(kMSecsPerDay) && jd > kEpochJulianDay - kPlainDays &&
        jd < kEpochJulianDay + kPlainDays)
    {
        const qint64 shift = kind == qint8(Qt::OffsetFromUTC) ? qint64(offset()) * 1000 : 0;
        return (jd - kEpochJulianDay) * kMSecsPerDay + qint64(m_msecs) - shift;
    }
    return toDateTime().toMSecsSinceEpoch();
}

qint64 ZELItemTime::EpochConverter::toMSecsSinceEpoch(const ZELItemTime &time)
{
    // Only the packed form holds plain local times (a boxed one has another kind or a far offset).
    const bool plainLocal = time.form() == Form::Stored && time.timeSpec() == qint8(Qt::LocalTime) &&
                            time.m_msecs < quint32(kMSecsPerDay) && time.m_day > kEpochJulianDay - kPlainDays &&
                            time.m_day < kEpochJulianDay + kPlainDays;
    if (!plainLocal)
        return time.toMSecsSinceEpoch();
    const qint64 local = (time.m_day - kEpochJulianDay) * kMSecsPerDay + qint64(time.m_msecs);
    auto it = m_days.find(time.m_day);
    if (it == m_days.end())
    {
        // A day seen once costs one conversion, as it would without this cache.
        const qint64 exact = time.toMSecsSinceEpoch();
        m_days.emplace(time.m_day, Day{false, false, exact - local});
        return exact;
    }
    Day &day = it->second;
    if (!day.checked)
    {
        // One offset at both ends and at the first time seen means no change of offset within the day (no
        // zone changes it and back within one day), so every time of the day converts with it; a day
        // with a change, a gap or a fold is left to QDateTime.
        const QDate date = dateOf(time.m_day);
        const qint64 midnight = (time.m_day - kEpochJulianDay) * kMSecsPerDay;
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
        m_msecs == other.m_msecs && offset() == other.offset())
        return true;
    if (form() == Form::LocalNow && other.form() == Form::LocalNow)
        return m_day == other.m_day;
    return toDateTime() == other.toDateTime();
}

QDataStream &operator<<(QDataStream &out, const ZELItemTime &time)
{
    if (!time.isStored() || out.version() < QDataStream::Qt_5_2)
        return out << time.toDateTime();
    // Copied out of the packed fields, which cannot be bound to the stream's references.
    const qint64 day = time.day();
    const quint32 msecs = time.m_msecs;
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
    qToBigEndian(quint32(m_msecs), out + 8);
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
    t.m_msecs = msecs;
    const bool packs =
        (timeSpec == qint8(Qt::LocalTime) || timeSpec == qint8(Qt::UTC) || timeSpec == qint8(Qt::OffsetFromUTC)) &&
        offset >= kLeastOffset && offset <= kMostOffset;
    if (packs)
    {
        t.m_day = julianDay;
        t.m_bits = quint32(Form::Stored) | quint32(timeSpec) << 2 | quint32(offset) << 8;
    }
    else
    {
        t.m_boxed = new Box{julianDay, offset, timeSpec};
        t.m_bits = quint32(Form::Boxed);
    }
    return t;
}

ZELItemTime ZELItemTime::fromZoned(qint64 julianDay, quint32 msecs, const QTimeZone &zone)
{
    ZELItemTime t;
    t.m_bits = quint32(Form::Zoned) | quint32(Qt::TimeZone) << 2;
    t.m_zoned = new QDateTime(dateOf(julianDay), timeOf(msecs), zone);
    return t;
}
