#include "core/zelsettings.h"

#include "core/zelfilesystementry.h"

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QMetaType>
#include <QStringList>

#include <limits>

// The value types a settings file may hold besides Qt's own. Each is registered under its stored type name
// together with its stream operators, so that such a value is written whole.
void registerSettingsTypes()
{
    qRegisterMetaType<ZELFileSystemEntryList>("ZELFileSystemEntryList");
    qRegisterMetaTypeStreamOperators<ZELFileSystemEntryList>("ZELFileSystemEntryList");
}

namespace
{
// Qt's variant type ids under the pinned stream version.
enum StoredType : quint32
{
    Invalid = 0,
    Bool = 1,
    Int = 2,
    UInt = 3,
    LongLong = 4,
    ULongLong = 5,
    String = 10,
    StringList = 11,
    ByteArray = 12,
    Date = 14,
    DateTime = 16,
    User = 1024,
};

// Smallest stored forms, which bound every count by the bytes left.
const qint64 kMinStringBytes = 4;
// Id, three texts, kind, the key's length and its 128 bytes, cipher.
const qint64 kMinEntryBytes = 16 + 3 * 4 + 4 + 4 + 128 + 4;

// A stored type name for the log: letters, digits and the punctuation of C++ type names only.
QString printable(const QByteArray &name)
{
    QString out;
    for (char c : name.left(64))
        out += (QChar::fromLatin1(c).isLetterOrNumber() && uchar(c) < 128) || QByteArray("_:<>, *&").contains(c)
                   ? QChar::fromLatin1(c)
                   : QChar(u'?');
    return out;
}

qint64 bytesLeft(QDataStream &in)
{
    return in.device() ? in.device()->bytesAvailable() : 0;
}

template <typename T> bool readPlain(QDataStream &in, QVariant *value)
{
    T v{};
    in >> v;
    if (in.status() != QDataStream::Ok)
        return false;
    *value = QVariant::fromValue(v);
    return true;
}

bool readStringList(QDataStream &in, QVariant *value, QString *why)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || qint64(count) > bytesLeft(in) / kMinStringBytes)
    {
        *why = QStringLiteral("a string list count beyond the file");
        return false;
    }
    QStringList list;
    for (quint32 i = 0; i < count; ++i)
    {
        QString s;
        in >> s;
        if (in.status() != QDataStream::Ok)
            return false;
        list.append(s);
    }
    *value = list;
    return true;
}

bool readEntryList(QDataStream &in, QVariant *value, QString *why)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || qint64(count) > bytesLeft(in) / kMinEntryBytes)
    {
        *why = QStringLiteral("a vault entry count beyond the file");
        return false;
    }
    ZELFileSystemEntryList list;
    for (quint32 i = 0; i < count; ++i)
    {
        ZELFileSystemEntry entry;
        in >> entry;
        if (in.status() != QDataStream::Ok)
            return false;
        list.append(entry);
    }
    *value = QVariant::fromValue(list);
    return true;
}

// Only dates in local time or UTC: the other kinds carry an offset or a time zone of their own.
bool readDateTime(QDataStream &in, QVariant *value, QString *why)
{
    QIODevice *device = in.device();
    const qint64 start = device->pos();
    qint64 day = 0;
    quint32 msecs = 0;
    qint8 timeSpec = 0;
    in >> day >> msecs >> timeSpec;
    if (in.status() != QDataStream::Ok)
        return false;
    if (timeSpec != qint8(Qt::LocalTime) && timeSpec != qint8(Qt::UTC))
    {
        *why = QStringLiteral("a date of time kind %1").arg(int(timeSpec));
        return false;
    }
    // Qt turns the day into milliseconds since 1970 without a range check; a null date is stored as the
    // smallest day number.
    const qint64 epochDay = 2440588, span = 100000000;
    if (day != std::numeric_limits<qint64>::min() && (day < epochDay - span || day > epochDay + span))
    {
        *why = QStringLiteral("a date out of range");
        return false;
    }
    if (!device->seek(start))
        return false;
    QDateTime dt;
    in >> dt;
    if (in.status() != QDataStream::Ok)
        return false;
    *value = dt;
    return true;
}
} // namespace

bool readSettingsValue(QDataStream &in, QVariant *value, QString *why)
{
    *value = QVariant();
    why->clear();
    quint32 type = 0;
    qint8 isNull = 0;
    in >> type >> isNull;
    if (in.status() != QDataStream::Ok || (isNull != 0 && isNull != 1))
    {
        *why = QStringLiteral("no value header");
        return false;
    }
    bool ok = false;
    switch (type)
    {
    case Invalid:
        ok = true;
        break;
    case Bool:
        ok = readPlain<bool>(in, value);
        break;
    case Int:
        ok = readPlain<qint32>(in, value);
        break;
    case UInt:
        ok = readPlain<quint32>(in, value);
        break;
    case LongLong:
        ok = readPlain<qint64>(in, value);
        break;
    case ULongLong:
        ok = readPlain<quint64>(in, value);
        break;
    case String:
        ok = readPlain<QString>(in, value);
        break;
    case ByteArray:
        ok = readPlain<QByteArray>(in, value);
        break;
    case StringList:
        ok = readStringList(in, value, why);
        break;
    case Date:
        ok = readPlain<QDate>(in, value);
        break;
    case DateTime:
        ok = readDateTime(in, value, why);
        break;
    case User: {
        QByteArray name;
        in >> name;
        if (in.status() != QDataStream::Ok)
            break;
        // Written as a C string: the terminating zero is stored too.
        if (name.endsWith('\0'))
            name.chop(1);
        if (name == "ZELFileSystemEntryList")
            ok = readEntryList(in, value, why);
        else
            *why = QStringLiteral("a value of type %1").arg(printable(name));
        break;
    }
    default:
        *why = QStringLiteral("a value of type id %1").arg(type);
        break;
    }
    if (!ok)
    {
        *value = QVariant();
        if (why->isEmpty())
            *why = QStringLiteral("a damaged value of type id %1").arg(type);
    }
    return ok;
}
