#include "core/zelkeychain.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zellogger.h"

#include <QDataStream>
#include <QFile>

namespace
{
// The smallest stored entry: a null name (its length word only) and a 128-byte key with its length word.
constexpr qint64 minEntryBytes = 4 + 4 + 128;

// Reads "count, then count × (name, key)" from the current position. Fails unless every read succeeds and the
// table ends exactly at the end of the file.
QDataStream::Status readTable(QDataStream &in, QIODevice &dev, QHash<QString, ZELKey> &table)
{
    table.clear();
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return in.status();
    if (qint64(count) * minEntryBytes > dev.size() - dev.pos())
        return QDataStream::ReadCorruptData;
    QHash<QString, ZELKey> read;
    for (quint32 i = 0; i < count; ++i)
    {
        QString name;
        in >> name;
        if (in.status() != QDataStream::Ok)
            return in.status();
        ZELKey key;
        in >> key;
        if (in.status() != QDataStream::Ok)
            return in.status();
        read.insert(name, key);
    }
    if (!dev.atEnd())
        return QDataStream::ReadCorruptData;
    table = read;
    return QDataStream::Ok;
}
} // namespace

ZELKeyChain::ZELKeyChain(const QString &fileName) : fileName(fileName), m_version(1)
{
    read();
}

int ZELKeyChain::read()
{
    keys.clear();
    QFile file(fileName);
    if (!file.exists())
        return 0;
    if (!Cindral::FileUtils::openRegularForRead(file))
    {
        ZLOG_ERROR << "error reading keychain" << fileName;
        return 1;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);

    // The current form starts with a version. It only counts when it reads cleanly to the end of the file:
    // an older file whose one entry has the empty name also reads as "version 1, no entries" (its count and
    // the name's zero length), with bytes left over.
    qint32 version = -1;
    in >> version;
    QDataStream::Status status = in.status();
    if (status == QDataStream::Ok)
        status = readTable(in, file, keys);
    if (status != QDataStream::Ok || (version != 0 && version != 1))
    {
        file.seek(0);
        in.resetStatus();
        status = readTable(in, file, keys);
        version = 0;
    }
    file.close();
    if (status != QDataStream::Ok)
    {
        keys.clear();
        ZLOG_ERROR << "ZELKeyChain::read failed. Status=" << int(status);
        return int(status);
    }
    m_version = version;
    return 0;
}

int ZELKeyChain::write()
{
    return writeOut(nullptr);
}

int ZELKeyChain::stage(QString *stagedPath)
{
    return writeOut(stagedPath);
}

int ZELKeyChain::writeOut(QString *stagedPath)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << m_version << quint32(keys.size());
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
        {
            // The unnamed entry is stored as a null string, the form older readers expect.
            out << (it.key().isEmpty() ? QString() : it.key()) << it.value();
        }
        if (out.status() != QDataStream::Ok)
        {
            ZLOG_ERROR << "error writing keychain" << fileName << "stream status" << int(out.status());
            return 1;
        }
    }
    QString error;
    if (!Cindral::AtomicFile::stageFile(fileName, bytes, stagedPath, &error))
    {
        ZLOG_ERROR << "error writing keychain" << error;
        return 1;
    }
    return 0;
}

int ZELKeyChain::setKey(QString name, ZELKey key)
{
    keys.insert(name, key);
    return write();
}

int ZELKeyChain::getKey(QString name, ZELKey *key)
{
    auto it = keys.constFind(name);
    if (it == keys.constEnd())
        return 1;
    *key = it.value();
    return 0;
}
