// The vault registry: the list of the vaults the user knows, stored encrypted under the user key.
#include "core/atomicfile.h"
#include "core/zelcryptofile.h"
#include "core/zellogger.h"
#include "platform/utils.h"
#include "vault/zelfilesystem.h"
#include "vault/zelstickmanager.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <openssl/crypto.h>

namespace
{
QString canonicalName(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// Where an entry's folder is, for telling two entries of one folder apart from two folders: resolved where
// that is cheap and cannot hang (a network vault is only read by its text), otherwise its place as the entry
// gives it.
QString folderIdentity(const ZELFileSystemEntry &entry)
{
    const QString folder = ZELFileSystem::folderOf(entry);
    if (folder.isEmpty())
        return QStringLiteral("drive:") + entry.location + QLatin1Char(':') +
               QDir::cleanPath(QLatin1Char('/') + entry.path);
    const QString cleaned = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // A local vault of another computer has its path there, not here.
    if (entry.kind == ZELVaultLocalDisk && entry.location != Utils::getHostName())
        return QStringLiteral("host:") + entry.location + QLatin1Char(':') + cleaned;
    if (entry.kind == ZELVaultNetwork)
        return cleaned;
    const QString resolved = QFileInfo(cleaned).canonicalFilePath();
    return resolved.isEmpty() ? cleaned : resolved;
}

// The registry's plain payload holds every vault key: it is cleansed before its memory is freed. Declared
// before any stream over the bytes, so that the stream's shared copy is gone by then.
class PayloadWiper
{
public:
    explicit PayloadWiper(QByteArray *bytes) : m_bytes(bytes) {}
    ~PayloadWiper()
    {
        if (!m_bytes->isEmpty() && m_bytes->isDetached())
            OPENSSL_cleanse(m_bytes->data(), size_t(m_bytes->size()));
    }
    PayloadWiper(const PayloadWiper &) = delete;
    PayloadWiper &operator=(const PayloadWiper &) = delete;

private:
    QByteArray *m_bytes;
};
} // namespace

int ZELFileSystem::saveToFile(const QString &path, const ZELKey &userKey)
{
    if (m_damagedVaultFiles.contains(canonicalName(path)))
    {
        ZLOG_ERROR << "can not write vault list" << path << "its stored list could not be read";
        return 1;
    }
    return saveToFile(path, m_entries, userKey);
}

int ZELFileSystem::stageToFile(const QString &path, const ZELKey &userKey, QString *stagedPath)
{
    if (m_damagedVaultFiles.contains(canonicalName(path)))
    {
        ZLOG_ERROR << "can not write vault list" << path << "its stored list could not be read";
        return 1;
    }
    return saveToFile(path, m_entries, userKey, stagedPath);
}

int ZELFileSystem::saveToFile(const QString &path, const ZELFileSystemEntryList &entries, const ZELKey &userKey,
                              QString *stagedPath)
{
    QByteArray payload;
    // Room for all of it up front: a buffer that grows would leave partial copies behind in freed memory.
    int bound = 4;
    for (const ZELFileSystemEntry &entry : entries)
        bound += 256 + 2 * (entry.location.size() + entry.name.size() + entry.path.size());
    payload.reserve(bound);
    const PayloadWiper wiper(&payload);
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << quint32(entries.size());
        for (const ZELFileSystemEntry &entry : entries)
            out << entry;
    }
    // The stream goes to a temporary file that replaces the registry only once every byte is written.
    ZELCryptoFile file(path);
    const int opened =
        file.open(QIODevice::WriteOnly | QIODevice::Truncate, ZELCiphers::platform_preferred_cipher(), userKey, 1u);
    if (opened != ZELCryptoFile::Opened)
    {
        ZLOG_ERROR << "can not write vault list" << file.errorString();
        return 1;
    }
    const bool written = file.write(payload) == payload.size();
    const int done = stagedPath ? file.prepare(stagedPath) : file.commit();
    if (done != 0 || !written)
    {
        if (stagedPath && done == 0)
            QFile::remove(*stagedPath);
        ZLOG_ERROR << "can not write vault list" << file.errorString();
        return 1;
    }
    if (stagedPath)
        return 0;
    m_damagedVaultFiles.removeAll(canonicalName(path));
    return 0;
}

int ZELFileSystem::readEntriesFromFile(const QString &path, const ZELKey &userKey, ZELFileSystemEntryList *entries)
{
    ZELCryptoFile file(path);
    ZELCipher cipher = ZELCiphers::platform_preferred_cipher();
    unsigned int value = 0;
    int opened = file.open(QIODevice::ReadOnly, &cipher, userKey, &value);
    // The registry is never written unencrypted; such a file proves no password, as before.
    if (opened == ZELCryptoFile::Unencrypted)
        opened = ZELCryptoFile::WrongKey;
    if (opened != ZELCryptoFile::Opened)
    {
        ZLOG_ERROR << "Error reading vaultlist" << path << "returned" << opened << file.errorString();
        return opened;
    }
    QByteArray payload = file.readAll();
    const PayloadWiper wiper(&payload);
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();

    ZELFileSystemEntryList list;
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_5_9);
    quint32 count = 0;
    in >> count;
    // Each record takes at least 16 + 4 * 3 + 4 + 4 + 128 + 4 bytes: a count beyond that is damage, not a
    // reason to reserve memory.
    const quint32 plausible = quint32(payload.size() / 168);
    bool damaged = readFailed || in.status() != QDataStream::Ok || count > plausible;
    for (quint32 i = 0; !damaged && i < count; ++i)
    {
        ZELFileSystemEntry entry;
        in >> entry;
        if (in.status() != QDataStream::Ok)
            damaged = true;
        else
            list.append(entry);
    }
    if (!damaged && !in.atEnd())
        damaged = true;
    if (damaged)
    {
        ZLOG_ERROR << "Error reading vaultlist" << path << "returned" << int(VaultFileDamaged) << "damaged list";
        return VaultFileDamaged;
    }
    *entries = list;
    return 0;
}

int ZELFileSystem::readVaultFile(const QString &path, const ZELKey &userKey)
{
    ZELFileSystemEntryList list;
    const int result = readEntriesFromFile(path, userKey, &list);
    if (result != 0)
    {
        // Without the key the file cannot be judged; a plain block too short to hold the check word, or a
        // payload that does not read, is damaged whatever the key.
        if ((result == VaultFileDamaged || result == ZELCryptoFile::NotAStream) &&
            !m_damagedVaultFiles.contains(canonicalName(path)))
            m_damagedVaultFiles.append(canonicalName(path));
        return result;
    }
    m_damagedVaultFiles.removeAll(canonicalName(path));
    m_entries = list;
    const QString listFolder = QFileInfo(path).absolutePath();
    const QString resolved = QFileInfo(listFolder).canonicalFilePath();
    m_listFolder = resolved.isEmpty() ? QDir::cleanPath(listFolder) : resolved;
    // Temporaries beside the list stay: a name does not prove that a write was cut off rather than staged
    // by a password change still to be finished, and nothing reads them.
    return 0;
}

QString ZELFileSystem::folderOf(const ZELFileSystemEntry &entry)
{
    if (entry.kind == ZELVaultFlashDrive || entry.kind == ZELVaultFlashDrive2)
    {
        // Never a path from the relative part alone: it would be resolved against the current folder.
        const QString mount = ZELStickManager::getPathBySerialNo(entry.location);
        return mount.isEmpty() ? QString() : mount + entry.path;
    }
    return entry.path;
}

ZELVault *ZELFileSystem::addVaultFor(const ZELFileSystemEntry &entry)
{
    ZELVault *vault = addVault(entry.name, folderOf(entry), entry.cipher, entry.key);
    if (vault)
    {
        vault->setVaultType(entry.kind);
        // The window finds a vault's entry by id, also while its drive is away and "version.dat"
        // unread; two entries may share a name.
        if (!entry.id.isNull())
            vault->SetId(entry.id);
    }
    return vault;
}

QVector<bool> ZELFileSystem::judgeEntries()
{
    m_refused.clear();
    QVector<bool> refused(m_entries.size(), false);
    QHash<QUuid, int> ids;
    QHash<QString, int> folders;
    for (int i = 0; i < m_entries.size(); ++i)
    {
        const ZELFileSystemEntry &entry = m_entries.at(i);
        const QString folder = folderIdentity(entry);
        RefusedEntry why;
        why.name = entry.name;
        if (!m_listFolder.isEmpty() && folder == m_listFolder)
        {
            why.why = RefusedEntry::SettingsFolder;
        }
        else if (!entry.id.isNull() && ids.contains(entry.id))
        {
            why.why = RefusedEntry::SameId;
            why.earlier = m_entries.at(ids.value(entry.id)).name;
        }
        else if (folders.contains(folder))
        {
            why.why = RefusedEntry::SameFolder;
            why.earlier = m_entries.at(folders.value(folder)).name;
        }
        else
        {
            if (!entry.id.isNull())
                ids.insert(entry.id, i);
            folders.insert(folder, i);
            continue;
        }
        ZLOG_WARNING << "the vault list entry" << entry.name << "is not opened:" << int(why.why) << why.earlier;
        refused[i] = true;
        m_refused << why;
    }
    return refused;
}

QString ZELFileSystem::refusedEntryText(const RefusedEntry &refused)
{
    switch (refused.why)
    {
    case RefusedEntry::SettingsFolder:
        return QCoreApplication::translate("ZELFileSystem", "%1: its folder holds the program's settings")
            .arg(refused.name);
    case RefusedEntry::SameId:
        return QCoreApplication::translate("ZELFileSystem", "%1: the same vault as %2 (the same id)")
            .arg(refused.name, refused.earlier);
    case RefusedEntry::SameFolder:
        break;
    }
    return QCoreApplication::translate("ZELFileSystem", "%1: the same folder as %2").arg(refused.name, refused.earlier);
}

int ZELFileSystem::appendFromFile(const QString &path, const ZELKey &userKey)
{
    const int result = readVaultFile(path, userKey);
    if (result != 0)
        return result;
    const QVector<bool> refused = judgeEntries();
    for (int i = 0; i < m_entries.size(); ++i)
        if (!refused.at(i))
            addVaultFor(m_entries.at(i));
    return 0;
}

int ZELFileSystem::rekeyFromFile(const QString &path, const ZELKey &userKey, QList<ZELVault *> *unnamed)
{
    const int result = readVaultFile(path, userKey);
    if (result != 0)
        return result;
    rekeyFromEntries(unnamed);
    return 0;
}

void ZELFileSystem::rekeyFromEntries(QList<ZELVault *> *unnamed)
{
    QList<ZELVault *> left;
    for (ZELItem *item : children())
        if (auto *vault = item_cast<ZELVault *>(item))
            left << vault;
    // A vault still loaded (its save at the lock failed) keeps its own key, which its tree is saved under.
    // A list that holds another key for it has not proved this login for it: it stays among the unnamed,
    // for the window to unload, and no second object is made for its id.
    auto take = [&left](ZELVault *vault, const ZELKey &key) {
        if (!vault->isLoaded())
            vault->setVaultKey(key);
        else if (CRYPTO_memcmp(vault->vaultKey().constData(), key.constData(), ZELKey::Size) != 0)
            return;
        left.removeOne(vault);
    };
    QList<const ZELFileSystemEntry *> unmatched;
    const QVector<bool> refused = judgeEntries();
    for (int i = 0; i < m_entries.size(); ++i)
    {
        if (refused.at(i))
            continue;
        const ZELFileSystemEntry &entry = m_entries.at(i);
        ZELVault *match = nullptr;
        for (ZELVault *vault : qAsConst(left))
            if (!entry.id.isNull() && vault->GetId() == entry.id)
                match = vault;
        if (!match)
        {
            unmatched << &entry;
            continue;
        }
        take(match, entry.key);
    }
    // Lists from before ids were stored: such an entry is its vault's by name. A key that is not the
    // vault's opens nothing, so the name decides only which key is tried.
    for (const ZELFileSystemEntry *entry : qAsConst(unmatched))
    {
        ZELVault *match = nullptr;
        if (entry->id.isNull())
            for (ZELVault *vault : qAsConst(left))
                if (!match && vault->GetName() == entry->name)
                    match = vault;
        if (match)
            take(match, entry->key);
        else
            addVaultFor(*entry);
    }
    if (unnamed)
        *unnamed = left;
}

void ZELFileSystem::forgetKeys()
{
    // Fresh random keys stand in; the last holder of each old key cleanses its bytes.
    for (ZELFileSystemEntry &entry : m_entries)
        entry.key = ZELKey();
    for (ZELItem *item : children())
    {
        auto *vault = item_cast<ZELVault *>(item);
        if (vault && !vault->isLoaded())
            vault->setVaultKey(ZELKey());
    }
}

ZELVaultType ZELFileSystem::scanVaultType(const QString &path)
{
    if (ZELStickManager::isFlashDrive(path))
        return ZELVaultFlashDrive;
    if (ZELStickManager::isLocalDrive(path))
        return ZELVaultLocalDisk;
    if (ZELStickManager::isNetworkDrive(path))
        return ZELVaultNetwork;
    return ZELVaultUndefined;
}

int ZELFileSystem::addVaultItem(ZELVault *vault)
{
    ZELFileSystemEntry entry;
    const QString folder = vault->getFullPhysicalVaultPath();
    entry.name = vault->GetName();
    entry.kind = scanVaultType(folder);
    vault->setVaultType(entry.kind);
    switch (entry.kind)
    {
    case ZELVaultUndefined:
        ZLOG_ERROR << "undefined vault type";
        break;
    case ZELVaultFlashDrive:
    case ZELVaultFlashDrive2:
        entry.location = ZELStickManager::getSerialByPath(folder);
        entry.path = folder.mid(ZELStickManager::getMountPoint(folder).size());
        break;
    case ZELVaultLocalDisk:
        entry.location = Utils::getHostName();
        entry.path = folder;
        break;
    case ZELVaultNetwork:
        entry.path = folder;
        break;
    }
    entry.key = vault->vaultKey();
    entry.id = vault->GetId();
    entry.cipher = vault->cipher();
    m_entries.append(entry);
    return 0;
}

int ZELFileSystem::addNewVault(ZELVault *vault)
{
    addVaultItem(vault);
    if (vault->saveVaultVersion() != 0)
    {
        ZLOG_ERROR << "error saving vault version file";
        return 1;
    }
    return 0;
}

void ZELFileSystem::renameVaultItem(const QString &oldName, const QString &newName)
{
    for (int i = 0; i < m_entries.size(); ++i)
    {
        if (m_entries.at(i).name == oldName)
        {
            ZELFileSystemEntry entry = m_entries.takeAt(i);
            entry.name = newName;
            m_entries.append(entry);
            return;
        }
    }
    ZLOG_ERROR << "failed to rename" << oldName << "to" << newName;
}

void ZELFileSystem::removeVaultItem(const QString &name)
{
    for (int i = 0; i < m_entries.size(); ++i)
    {
        if (m_entries.at(i).name == name)
        {
            m_entries.removeAt(i);
            return;
        }
    }
    ZLOG_ERROR << "failed to remove" << name;
}

bool ZELFileSystem::removeVaultItem(const QUuid &id)
{
    bool removed = false;
    for (int i = m_entries.size() - 1; i >= 0; --i)
    {
        if (m_entries.at(i).id == id)
        {
            m_entries.removeAt(i);
            removed = true;
        }
    }
    return removed;
}

int ZELFileSystem::getVaultInfo(const QString &path, QUuid &id, QString &name, ZELCipher &cipher)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        ZLOG_ERROR << "Cannot read version file" << path << "error" << file.errorString();
        return 1;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    quint32 format = 0;
    QUuid readId;
    qint32 type = 0;
    ZELCipher readCipher = ZELCipherNone;
    QString readName;
    in >> format >> readId >> type >> readCipher >> readName;
    file.close();
    // A short file would otherwise adopt a vault with a null id and no name.
    if (in.status() != QDataStream::Ok)
    {
        ZLOG_ERROR << "Cannot read version file" << path << "error"
                   << "damaged file";
        return 1;
    }
    id = readId;
    name = readName;
    cipher = readCipher;
    return 0;
}

QString ZELFileSystem::vaultFileErrorText(int result)
{
    if (result == ZELCryptoFile::WrongKey)
        return QCoreApplication::translate("ZELFileSystem", "The password is not correct.");
    return QCoreApplication::translate("ZELFileSystem",
                                       "The list of your vaults could not be read: the file is damaged or "
                                       "incomplete. It has been left unchanged.");
}
