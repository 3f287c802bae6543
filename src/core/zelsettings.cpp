#include "core/zelsettings.h"

#include "core/atomicfile.h"
#include "core/zelexception.h"
#include "core/zellogger.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QThreadPool>
#include <QtEndian>

#include <cstdio>

ZELSettings *ZELSettings::getInstance()
{
    static ZELSettings *instance = new ZELSettings;
    return instance;
}

ZELSettings::ZELSettings()
{
    registerSettingsTypes();
    QThreadPool::globalInstance()->setMaxThreadCount(50);
}

void ZELSettings::setFileName(const QString &name)
{
    ZLOG_INFO << "Settings file name set to" << name;
    m_fileName = name;
}

void ZELSettings::setValue(const QString &name, const QVariant &value)
{
    const QString key = fullKey(name);
    auto it = m_values.constFind(key);
    // A value of another type is a change even where QVariant's converting comparison calls it equal
    // (the string "1" and the number 1): the file would hold something else.
    if (it != m_values.constEnd() && it->userType() == value.userType() && *it == value)
        return;
    m_values.insert(key, value);
    m_dirty = true;
}

QVariant ZELSettings::value(const QString &name) const
{
    return m_values.value(fullKey(name));
}

QVariant ZELSettings::value(const QString &name, const QVariant &fallback) const
{
    return m_values.value(fullKey(name), fallback);
}

bool ZELSettings::hasValue(const QString &key) const
{
    return m_values.contains(key);
}

namespace
{
// Far beyond any real settings file; a bigger one is not read into memory.
const qint64 kMaxSettingsFile = 16 * 1024 * 1024;

// Where the next entry after a dropped value starts: a stored key (length, then UTF-16 text) beginning with
// the prefix every key has, and sorting below the key before it, as the writer orders them. -1 if none.
qint64 nextKeyAt(const QByteArray &bytes, qint64 from, const QString &above)
{
    static const QByteArray prefix = [] {
        QByteArray b;
        for (QChar c : ZELSettings::fullKey(QString()))
            b.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        return b;
    }();
    for (qint64 at = bytes.indexOf(prefix, int(from + 4)); at >= 0; at = bytes.indexOf(prefix, int(at + 1)))
    {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at - 4);
        if (length % 2 != 0 || qint64(length) < prefix.size() || at + qint64(length) > bytes.size())
            continue;
        QString candidate(int(length / 2), Qt::Uninitialized);
        for (int i = 0; i < candidate.size(); ++i)
            candidate[i] = QChar(ushort((uchar(bytes[int(at) + 2 * i]) << 8) | uchar(bytes[int(at) + 2 * i + 1])));
        if (above.isEmpty() || candidate < above)
            return at - 4;
    }
    return -1;
}
} // namespace

// Read when every entry was read, even if some values had to be dropped (each with a log line). A damaged
// file leaves in the map what could be read and a description in problem.
ZELSettings::ReadResult ZELSettings::readFrom(const QString &path, QMap<QString, QVariant> &map, QString *problem) const
{
    map.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        *problem = file.errorString();
        return Unreadable;
    }
    if (file.size() > kMaxSettingsFile)
    {
        *problem = QStringLiteral("the file has %1 bytes, more than settings ever take").arg(file.size());
        return Damaged;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
    {
        *problem = file.errorString();
        return Unreadable;
    }
    file.close();

    // Qt's own reader accepts any registered type from this unauthenticated file (some crash it, some take
    // hours) and reserves room for stored counts: only the types the settings use are read, each count
    // bounded by the bytes left, and a value of any other type is dropped alone.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(QDataStream::Qt_5_9);
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
    {
        *problem = QStringLiteral("no entry count");
        return Damaged;
    }
    quint32 done = 0;
    QString lastKey;
    while (done < count && !in.atEnd())
    {
        const qint64 start = buffer.pos();
        QString key;
        in >> key;
        const bool keyRead = in.status() == QDataStream::Ok;
        QVariant value;
        QString why;
        ++done;
        if (keyRead && readSettingsValue(in, &value, &why))
        {
            map.insert(key, value);
            lastKey = key;
            continue;
        }
        if (keyRead)
        {
            ZLOG_WARNING << "settings value dropped:" << key << "holds" << why;
            lastKey = key;
        }
        else
        {
            ZLOG_WARNING << "damaged settings entry at byte" << start;
        }
        const qint64 next = nextKeyAt(bytes, start + 1, lastKey);
        if (next < 0)
        {
            // The rest of the file is the dropped value, unless entries are missing or it is cut short.
            if (done == count && keyRead && in.status() == QDataStream::Ok)
                return Read;
            break;
        }
        in.resetStatus();
        buffer.seek(next);
    }
    if (done < count || in.status() != QDataStream::Ok)
    {
        *problem = QStringLiteral("%1 of %2 entries found").arg(map.size()).arg(count);
        return Damaged;
    }
    if (!in.atEnd())
    {
        *problem = QStringLiteral("%1 unread bytes after the settings").arg(bytes.size() - buffer.pos());
        return Damaged;
    }
    return Read;
}

// A missing file beside a complete temporary one means the last write was cut off between writing and
// renaming (FAT has no journal): finish it. Temporary files of writes that never completed are removed.
void ZELSettings::recoverInterruptedWrite()
{
    if (m_fileName.isEmpty())
        return;
    if (QFileInfo::exists(m_fileName) || QFileInfo(m_fileName).isSymLink())
        return;
    // The file is missing: a complete temporary of its last write takes its place. Other temporaries stay:
    // their names do not prove that no operation still needs them (a password change stages the settings).
    for (const QString &tmp : Cindral::AtomicFile::temporariesOf(m_fileName))
    {
        QMap<QString, QVariant> map;
        QString problem;
        if (readFrom(tmp, map, &problem) == Read &&
            ::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(m_fileName).constData()) == 0)
        {
            ZLOG_WARNING << "settings restored from an interrupted write:" << tmp;
            return;
        }
    }
}

bool ZELSettings::readsWhole(const QString &path)
{
    ZELSettings probe;
    QMap<QString, QVariant> map;
    QString problem;
    return probe.readFrom(path, map, &problem) == Read;
}

int ZELSettings::read()
{
    ZLOG_DEBUG << "read settings";
    m_values.clear();
    QString problem;
    try
    {
        recoverInterruptedWrite();
        if (!QFileInfo::exists(m_fileName))
        {
            ZLOG_INFO << "no settings file found";
            return 0;
        }
        ReadResult result = readFrom(m_fileName, m_values, &problem);
        if (result == Read)
            return 0;
        if (result == Unreadable)
        {
            ZLOG_ERROR << "error reading settings" << problem;
            m_values.clear();
            return 1;
        }
        // Damaged, not unreadable: what could be read stands and the defaults fill the rest.
        ZLOG_ERROR << "damaged settings file" << m_fileName << ":" << problem << "- kept" << m_values.size()
                   << "values";
        return 0;
    }
    catch (const ZELException &e)
    {
        ZLOG_ERROR << "exception during settings read" << e.message();
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "exception during settings read" << e.what();
    }
    m_values.clear();
    ZLOG_ERROR << "error reading settings" << QFile(m_fileName).errorString();
    return 1;
}

namespace
{
// QVariant's writer drops a value it has no stream operator for, silently leaving a file that cannot be
// read back, so every value is tried first.
bool storable(const QVariant &v)
{
    if (!v.isValid())
        return true;
    QByteArray scratch;
    QDataStream s(&scratch, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_5_9);
    return QMetaType::save(s, v.userType(), v.constData()) && s.status() == QDataStream::Ok;
}
} // namespace

int ZELSettings::write()
{
    if (writeOut(nullptr) != 0)
        return 1;
    m_dirty = false;
    return 0;
}

int ZELSettings::stage(QString *stagedPath)
{
    return writeOut(stagedPath);
}

int ZELSettings::writeOut(QString *stagedPath)
{
    ZLOG_DEBUG << "write settings";
    QString problem;
    bool ok = false;
    try
    {
        for (auto it = m_values.constBegin(); it != m_values.constEnd() && problem.isEmpty(); ++it)
            if (!storable(it.value()))
                problem = QStringLiteral("the value of %1 (type %2) cannot be stored")
                              .arg(it.key(), QString::fromLatin1(it.value().typeName()));
        if (problem.isEmpty())
        {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_9);
            // Qt's own map writer follows the compile flags (ascending once the deprecated 5.15 behaviour
            // is disabled); the file keeps the greatest key first, as every earlier version wrote it.
            out << quint32(m_values.size());
            for (auto it = m_values.constEnd(); it != m_values.constBegin();)
            {
                --it;
                out << it.key() << it.value();
            }
            if (out.status() != QDataStream::Ok)
                problem = QStringLiteral("the settings could not be serialised");
            else
                ok = Cindral::AtomicFile::stageFile(m_fileName, bytes, stagedPath, &problem);
        }
    }
    catch (const ZELException &e)
    {
        ZLOG_ERROR << "exception during settings write" << e.message();
        problem = e.message();
        ok = false;
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "exception during settings write" << e.what();
        problem = QString::fromLocal8Bit(e.what());
        ok = false;
    }
    if (!ok)
    {
        ZLOG_ERROR << "error writing settings" << problem;
        return 1;
    }
    return 0;
}
