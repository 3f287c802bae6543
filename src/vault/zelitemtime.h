#pragma once

#include <QDataStream>
#include <QDateTime>
#include <QTimeZone>

#include <limits>
#include <unordered_map>

// A date of an item record, kept in the form the record stores it (Qt's stream form of QDateTime: Julian
// day, milliseconds of the day, time kind, offset or zone). Reading a record therefore costs no time-zone
// conversion, and writing it back gives the same bytes. A QDateTime is built only when a caller asks for
// one (display, comparisons with other dates), which is where local time is worked out.
//
// Every item carries two of these, so the layout is kept small (12 bytes, 4-byte aligned, no QDateTime member):
// the rare date of a named time zone, and a stored form that no real date has (an unknown time kind, an offset
// of more than 97 days, a day more than five million years away), is kept whole on the heap.
#pragma pack(push, 4)
class ZELItemTime
{
public:
    // Null, like QDateTime().
    ZELItemTime() = default;
    ZELItemTime(const ZELItemTime &other);
    ZELItemTime(ZELItemTime &&other) noexcept;
    ZELItemTime &operator=(const ZELItemTime &other);
    ZELItemTime &operator=(ZELItemTime &&other) noexcept;
    ~ZELItemTime();
    // The current time, as QDateTime::currentDateTime() gives it, without working out local time now.
    static ZELItemTime now();
    static ZELItemTime fromDateTime(const QDateTime &time);
    // A date from the parts of its stream form (Qt::TimeZone dates come with their zone).
    static ZELItemTime fromStored(qint64 julianDay, quint32 msecs, qint8 timeSpec, qint32 offset);
    static ZELItemTime fromZoned(qint64 julianDay, quint32 msecs, const QTimeZone &zone);

    QDateTime toDateTime() const;
    // No date at all (as a null QDateTime).
    bool isNull() const { return isStored() && day() == std::numeric_limits<qint64>::min(); }
    // Milliseconds since 1970-01-01T00:00:00 UTC, as QDateTime::toMSecsSinceEpoch gives them.
    qint64 toMSecsSinceEpoch() const;

    // The same instant, as QDateTime's == (two dates stored alike compare without any conversion).
    bool operator==(const ZELItemTime &other) const;
    bool operator!=(const ZELItemTime &other) const { return !(*this == other); }

    // Converts many dates, as toMSecsSinceEpoch does (defined below, outside the packed layout).
    class EpochConverter;

    friend QDataStream &operator<<(QDataStream &out, const ZELItemTime &time);
    friend QDataStream &operator>>(QDataStream &in, ZELItemTime &time);
    // The bytes operator<< writes for a date kept as it was read or stored (StoredFormMax at most), without a stream;
    // how many, or 0 for a date of another form.
    static const int StoredFormMax = 17;
    int storedForm(char *out) const;

private:
    enum class Form : quint8
    {
        Stored,   // the day in m_lo (or QDate's null day), the milliseconds in m_hi, the time kind and offset in m_bits
        LocalNow, // m_lo and m_hi hold milliseconds since the epoch, shown in local time
        Zoned,    // Qt::TimeZone: m_lo and m_hi point to the whole value (owned)
        Boxed     // a stored form that does not fit the fields: m_lo and m_hi point to its parts (owned)
    };
    struct Box
    {
        qint64 day;
        quint32 msecs;
        qint32 offset;
        qint8 timeSpec;
    };
    // In m_bits beside the form: a Stored date of QDate's null day, which m_lo cannot hold.
    static constexpr quint32 kNullDayBit = 1u << 4;

    void release();
    Form form() const { return Form(m_bits & 3); }
    bool isStored() const { return form() == Form::Stored || form() == Form::Boxed; }
    quint64 wide() const { return quint64(m_hi) << 32 | m_lo; }
    void setWide(quint64 v)
    {
        m_lo = quint32(v);
        m_hi = quint32(v >> 32);
    }
    Box *box() const { return reinterpret_cast<Box *>(quintptr(wide())); }
    QDateTime *zoned() const { return reinterpret_cast<QDateTime *>(quintptr(wide())); }
    // The fields of the stored form (of a Stored or Boxed date).
    qint64 day() const
    {
        if (form() == Form::Boxed)
            return box()->day;
        return (m_bits & kNullDayBit) ? std::numeric_limits<qint64>::min() : qint64(qint32(m_lo));
    }
    quint32 msecs() const { return form() == Form::Boxed ? box()->msecs : m_hi; }
    qint8 timeSpec() const { return form() == Form::Boxed ? box()->timeSpec : qint8((m_bits >> 2) & 3); }
    qint32 offset() const { return form() == Form::Boxed ? box()->offset : qint32(m_bits) >> 8; }

    quint32 m_lo = 0;
    quint32 m_hi = 0xFFFFFFFFu; // QTime's null
    // The form (bits 0-1), the time kind of a Stored date (bits 2-3: local, UTC or offset), kNullDayBit and its
    // offset from UTC in seconds (bits 8-31, signed). The default is the null local date.
    quint32 m_bits = kNullDayBit;
};
#pragma pack(pop)

// Converts many dates, as toMSecsSinceEpoch does, working out the local-time offset of a day once
// that day has been seen twice (a conversion of local time costs a time-zone look-up each).
class ZELItemTime::EpochConverter
{
public:
    qint64 toMSecsSinceEpoch(const ZELItemTime &time);

private:
    struct Day
    {
        bool checked; // the day's offset is known to hold from its first to its last millisecond
        bool uniform;
        qint64 offset; // milliseconds to add to the local time
    };
    std::unordered_map<qint64, Day> m_days;
};
