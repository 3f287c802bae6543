// The peer list and the per-peer state files.
#include "sync/zelsync.h"

#include "core/fileutils.h"
#include "core/zelcryptofile.h"
#include "core/zellogger.h"
#include "vault/zelvault.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <mutex>

namespace
{
// Every read-modify-write of a peer list; short, so the GUI thread never waits for a sync run. Taken
// after the sync mutex (a run drops a peer whose folder is gone); no item lock is asked for under it.
std::mutex s_peerListMutex;

// The smallest stored forms, to refuse a count that the bytes left cannot hold.
constexpr qint64 kMinPeerRecord = 16 + 3 * 4;

bool readPeers(QDataStream &in, QIODevice *device, QList<ZELSyncEntry> &out)
{
    quint32 n = 0;
    in >> n;
    if (in.status() != QDataStream::Ok || qint64(n) > device->bytesAvailable() / kMinPeerRecord)
        return false;
    QList<ZELSyncEntry> list;
    list.reserve(int(n));
    for (quint32 i = 0; i < n; ++i)
    {
        ZELSyncEntry entry;
        in >> entry;
        if (in.status() != QDataStream::Ok)
            return false;
        list.append(entry);
    }
    out = list;
    return true;
}

// A string as the stream of version Qt_5_9 writes it: its byte count (0xFFFFFFFF for a null string), then its
// UTF-16 units, big-endian.
void appendString(QByteArray &out, const QString &text)
{
    const int at = out.size();
    if (text.isNull())
    {
        out.resize(at + 4);
        qToBigEndian<quint32>(0xFFFFFFFFu, out.data() + at);
        return;
    }
    const int units = text.size();
    out.resize(at + 4 + 2 * units);
    qToBigEndian<quint32>(quint32(units) * 2, out.data() + at);
    qToBigEndian<ushort>(text.utf16(), units, out.data() + at + 4);
}

bool sameStrings(const ZELSyncEntry &e, const QString &host, const QString &disk, const QString &vault)
{
    return e.hostName == host && e.diskFolder == disk && e.vaultFolder == vault;
}
} // namespace

QDataStream &operator<<(QDataStream &stream, const ZELSyncEntry &entry)
{
    return stream << entry.id << entry.hostName << entry.diskFolder << entry.vaultFolder;
}

QDataStream &operator>>(QDataStream &stream, ZELSyncEntry &entry)
{
    return stream >> entry.id >> entry.hostName >> entry.diskFolder >> entry.vaultFolder;
}

QString UuidToSyncFileName(const QUuid &id)
{
    return id.toString(QUuid::Id128) + QStringLiteral(".sync");
}

QString ZELSync::syncStateFilePath(ZELVault *vault, const QUuid &peerId)
{
    return vault->getFullPhysicalVaultPath() + QLatin1Char('/') + UuidToSyncFileName(peerId);
}

bool ZELSync::readSyncList(QList<ZELSyncEntry> *list, ZELVault *vault)
{
    const QString path = vault->getVaultSyncFileName();
    ZLOG_DEBUG << "reading sync list from" << path;
    list->clear();
    if (!QFileInfo::exists(path))
        return false;
    ZELCryptoFile file(path);
    ZELCipher cipher = vault->cipher();
    unsigned int value = 0;
    const int opened = file.open(QIODevice::ReadOnly, &cipher, vault->vaultKey(), &value);
    if (opened != ZELCryptoFile::Opened)
    {
        ZLOG_ERROR << "could not read sync list" << opened;
        return true;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    QList<ZELSyncEntry> read;
    const bool ok = readPeers(in, &file, read);
    file.close();
    if (!ok)
    {
        // Never an empty list: a later save would write it back over the peers.
        ZLOG_ERROR << "could not read sync list: the file is damaged or short";
        return true;
    }
    *list = read;
    return false;
}

bool ZELSync::writeSyncList(QList<ZELSyncEntry> list, ZELVault *vault)
{
    const QString path = vault->getVaultSyncFileName();
    ZLOG_DEBUG << "saving sync list to" << path;
    ZELCryptoFile file(path);
    const int opened = file.open(QIODevice::WriteOnly, vault->cipher(), vault->vaultKey(), 1);
    if (opened != ZELCryptoFile::Opened)
    {
        ZLOG_ERROR << "could not write sync list" << opened;
        return true;
    }
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_9);
    out << quint32(list.size());
    for (const ZELSyncEntry &entry : qAsConst(list))
        out << entry;
    // A failed write of the stream also fails the commit, which then keeps the previous file.
    const bool streamOk = out.status() == QDataStream::Ok;
    if (file.commit() != 0 || !streamOk)
    {
        ZLOG_ERROR << "could not write sync list" << path;
        return true;
    }
    return false;
}

int ZELSync::addSyncPeer(ZELVault *vault, const QString &hostName, const QString &diskFolder,
                         const QString &vaultFolder)
{
    std::lock_guard<std::mutex> guard(s_peerListMutex);
    QList<ZELSyncEntry> list;
    if (readSyncList(&list, vault))
    {
        // Writing now would drop every peer the list holds.
        ZLOG_ERROR << "readSyncList failed";
        return 1;
    }
    for (const ZELSyncEntry &entry : qAsConst(list))
        if (sameStrings(entry, hostName, diskFolder, vaultFolder))
            return 2;
    ZELSyncEntry entry;
    entry.id = QUuid::createUuid();
    entry.hostName = hostName;
    entry.diskFolder = diskFolder;
    entry.vaultFolder = vaultFolder;
    list.append(entry);
    if (writeSyncList(list, vault))
    {
        ZLOG_ERROR << "write synclist failed";
        return 3;
    }
    return 0;
}

int ZELSync::delSyncPeer(ZELVault *vault, const QString &hostName, const QString &diskFolder,
                         const QString &vaultFolder)
{
    std::lock_guard<std::mutex> guard(s_peerListMutex);
    QList<ZELSyncEntry> list;
    if (readSyncList(&list, vault))
    {
        ZLOG_ERROR << "readSyncList failed";
        return 1;
    }
    int found = -1;
    for (int i = 0; i < list.size() && found < 0; ++i)
        if (sameStrings(list.at(i), hostName, diskFolder, vaultFolder))
            found = i;
    if (found < 0)
        return 2;
    const ZELSyncEntry entry = list.at(found);
    list.removeAll(entry);
    // Its state, and the note of its unfinished copies (its own files, named by its id).
    const QString state = syncStateFilePath(vault, entry.id);
    Cindral::FileUtils::removeDelayed(QStringList{state, state + QStringLiteral(".copies")}, false);
    ZLOG_DEBUG << "remove" << hostName << diskFolder << vaultFolder;
    if (writeSyncList(list, vault))
    {
        ZLOG_ERROR << "write synclist failed";
        return 3;
    }
    return 0;
}

int ZELSync::readSyncDBList(const QString &path, ZELVault *vault, QHash<QString, int> &table, bool *stored)
{
    ZELSyncState state;
    const int result = readSyncDBList(path, vault, state, stored);
    QHash<QString, int> read;
    read.reserve(state.size());
    state.forEach([&read](QStringView key, int value) { read.insert(key.toString(), value); });
    table.swap(read);
    return result;
}

int ZELSync::readSyncDBList(const QString &path, ZELVault *vault, ZELSyncState &state, bool *stored)
{
    state.clear();
    if (stored)
        *stored = false;
    if (!QFileInfo::exists(path))
        return 0;
    ZELCryptoFile file(path);
    ZELCipher cipher = vault->cipher();
    unsigned int value = 0;
    const int opened = file.open(QIODevice::ReadOnly, &cipher, vault->vaultKey(), &value);
    if (opened == ZELCryptoFile::Opened)
    {
        // Decrypted in one read: the file is unbuffered, and a read per field would cost a system call and a
        // keystream each.
        QByteArray bytes = file.readAll();
        file.close();
        if (!state.read(bytes))
        {
            ZLOG_ERROR << "the sync state file" << path << "is damaged or short";
            return 2;
        }
        // Written again as it would be written now: the same cipher and form.
        if (stored)
            *stored = cipher == vault->cipher() && value == 1;
        return 0;
    }
    ZLOG_ERROR << "opening of" << path << "failed with error" << opened;
    if (opened != ZELCryptoFile::NotAStream)
        return opened;
    ZLOG_DEBUG << "trying old method";
    QFile plain(path);
    if (!plain.open(QIODevice::ReadOnly))
        return 3;
    // The earlier form holds the table alone: a file with anything after it is not one.
    const QByteArray bytes = plain.readAll();
    qint64 used = 0;
    if (plain.error() != QFileDevice::NoError || !state.read(bytes, &used) || used != bytes.size())
    {
        ZLOG_ERROR << "the sync state file" << path << "is in neither form";
        state.clear();
        return 3;
    }
    return 0;
}

int ZELSync::writeSyncDBList(const QString &path, ZELVault *vault, QHash<QString, int> table)
{
    ZELSyncStateWriter writer(path, vault);
    const int opened = writer.begin(quint32(table.size()));
    if (opened != 0)
        return opened;
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        writer.add(it.key(), it.value());
    return writer.commit();
}

ZELSyncStateWriter::ZELSyncStateWriter(const QString &path, ZELVault *vault) : m_path(path), m_vault(vault) {}

ZELSyncStateWriter::~ZELSyncStateWriter() = default;

int ZELSyncStateWriter::begin(quint32 count)
{
    m_file = std::make_unique<ZELCryptoFile>(m_path);
    const int opened = m_file->open(QIODevice::WriteOnly, m_vault->cipher(), m_vault->vaultKey(), 1);
    if (opened != ZELCryptoFile::Opened)
    {
        ZLOG_ERROR << "could not write syncfile" << m_path << "error=" << opened;
        m_file.reset();
        return opened;
    }
    m_ok = true;
    m_announced = count;
    m_pending.reserve(256 * 1024 + 1024);
    m_pending.resize(4);
    qToBigEndian<quint32>(count, m_pending.data());
    return 0;
}

void ZELSyncStateWriter::add(const QString &key, int value)
{
    if (!m_file)
        return;
    ++m_added;
    appendString(m_pending, key);
    const int at = m_pending.size();
    m_pending.resize(at + 4);
    qToBigEndian<qint32>(value, m_pending.data() + at);
    // To the cipher in pieces of some hundred KiB, not one small write per field.
    if (m_pending.size() >= 256 * 1024)
        flush();
}

void ZELSyncStateWriter::flush()
{
    m_ok = m_ok && m_file->write(m_pending) == m_pending.size();
    m_pending.resize(0);
}

int ZELSyncStateWriter::commit()
{
    if (!m_file)
        return 1;
    flush();
    const bool complete = m_ok && m_added == m_announced;
    if (!complete)
    {
        // Destroyed without a commit, the stream leaves the previous file.
        m_file.reset();
        ZLOG_ERROR << "could not write syncfile" << m_path << "error=" << 1;
        return 1;
    }
    const int committed = m_file->commit();
    m_file.reset();
    if (committed != 0)
    {
        ZLOG_ERROR << "could not write syncfile" << m_path << "error=" << 1;
        return 1;
    }
    return 0;
}
