#include "core/zelsettings.h"

#include "core/atomicfile.h"
#include "core/zelexception.h"
#include "core/zellogger.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QThreadPool>

#include <cstdio>
#include <new>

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

// Read when the whole file was read without error. A damaged file leaves in the map what Qt's reader kept
// (nothing, or the entries before the damage) and a description in problem.
ZELSettings::ReadResult ZELSettings::readFrom(const QString &path, QMap<QString, QVariant> &map, QString *problem) const
{
    map.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        *problem = file.errorString();
        return Unreadable;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    try
    {
        in >> map;
    }
    catch (const std::bad_alloc &)
    {
        // A damaged element count inside a value makes Qt reserve room for it before reading.
        map.clear();
        *problem = QStringLiteral("a stored count is impossibly large");
        return Damaged;
    }
    if (in.status() != QDataStream::Ok)
    {
        *problem = QStringLiteral("stream status %1").arg(int(in.status()));
        return Damaged;
    }
    if (!in.atEnd())
    {
        *problem = QStringLiteral("%1 unread bytes after the settings").arg(file.size() - file.pos());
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
    const QStringList temporaries = Cindral::AtomicFile::temporariesOf(m_fileName);
    bool targetPresent = QFileInfo::exists(m_fileName) || QFileInfo(m_fileName).isSymLink();
    for (const QString &tmp : temporaries)
    {
        QMap<QString, QVariant> map;
        QString problem;
        if (!targetPresent && readFrom(tmp, map, &problem) == Read)
        {
            if (::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(m_fileName).constData()) == 0)
            {
                ZLOG_WARNING << "settings restored from an interrupted write:" << tmp;
                targetPresent = true;
                continue;
            }
        }
        ZLOG_INFO << "removing the left-over settings file" << tmp;
        QFile::remove(tmp);
    }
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
                ok = Cindral::AtomicFile::writeFile(m_fileName, bytes, &problem);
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
    m_dirty = false;
    return 0;
}
