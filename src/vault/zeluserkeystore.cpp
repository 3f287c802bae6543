#include "vault/zeluserkeystore.h"

#include "core/atomicfile.h"
#include "core/zelcipher.h"
#include "core/zelcryptofile.h"
#include "core/zelkeychain.h"
#include "core/zellogger.h"
#include "core/zelrenamejournal.h"
#include "core/zelsettingkeys.h"
#include "core/zelsettings.h"
#include "vault/zelfilesystem.h"
#include "vault/zelvault.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QUuid>

namespace
{
const QString kKeyChainName = QStringLiteral("keychain.dat");
const QString kIndexName = QStringLiteral("index.dat");
const QString kListName = QStringLiteral("filesystem.dat");
// Settings: the ids of the vaults whose key chains follow the password but are still wrapped under an
// earlier one, because their drive had no room when it changed. Ids only: the keys are in the vault list.
const QString kKeyChainsBehind = QStringLiteral("KeyChainsBehind");
// Settings: for the vaults among them whose folder was away at the change, "<id> <digest>": the digest of their
// vault key wrapped under the password the change replaced, which is what their key chain holds if it followed
// the password then. Nothing else proves it: a chain under a password of its own is left alone.
const QString kKeyChainsAway = QStringLiteral("KeyChainsAway");

QString wrappedDigest(const ZELKey &wrapped)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray(reinterpret_cast<const char *>(wrapped.constData()), ZELKey::Size),
                                 QCryptographicHash::Sha256)
            .toHex());
}

// The digests of kKeyChainsAway by id.
QHash<QString, QString> awayDigests(const QStringList &stored)
{
    QHash<QString, QString> digests;
    for (const QString &entry : stored)
    {
        const QStringList parts = entry.split(QLatin1Char(' '));
        if (parts.size() == 2)
            digests.insert(parts.at(0), parts.at(1));
    }
    return digests;
}

// The entries of the ids still behind, in their order.
QStringList storedAway(const QHash<QString, QString> &digests, const QStringList &behind)
{
    QStringList stored;
    for (const QString &id : behind)
        if (digests.contains(id))
            stored << id + QLatin1Char(' ') + digests.value(id);
    return stored;
}

// Whether a key chain behind may be wrapped anew with the vault list's key: it is proven behind (its drive had
// no room), or it holds what the replaced password made of its key when its folder was away.
bool mayRewrap(const QString &chainFile, const QString &id, const QHash<QString, QString> &digests)
{
    if (!digests.contains(id))
        return true;
    ZELKey held;
    return ZELKeyChain(chainFile).getKey(QString(), &held) == 0 && wrappedDigest(held) == digests.value(id);
}

// A vault whose key chain follows the password. The vault key is the list's.
struct Holder
{
    QString folder, name;
    QUuid id;
    ZELKey key;
};

// Every vault of the list and the drive's own, the list's as given.
QList<Holder> holdersOf(const ZELUserKeyStore::PasswordChange &change, const ZELFileSystemEntryList &onDrive)
{
    QList<Holder> vaults;
    if (change.fromDrive)
    {
        for (const ZELFileSystemEntry &entry : onDrive)
            vaults.append({ZELFileSystem::folderOf(entry), entry.name, entry.id, entry.key});
    }
    else
    {
        for (ZELItem *item : ZELFileSystem::getInstance()->children())
            if (auto *vault = item_cast<ZELVault *>(item))
                vaults.append(
                    {vault->getFullPhysicalVaultPath(), vault->GetDisplayName(), vault->GetId(), vault->vaultKey()});
    }
    vaults.append({change.defaultVaultFolder, QString(), QUuid(), ZELKey()});
    return vaults;
}

// Stages the key chain of every attached vault wrapped under the old password (each folder once), and of
// those behind that the list's key proves. *behind follows; the renames are returned, the key chains that
// could not be written are added to *notRewrapped.
QList<QPair<QString, QString>> stageKeyChains(const QList<Holder> &vaults, const ZELKey &oldKey, const ZELKey &newKey,
                                              QStringList *behind, QHash<QString, QString> *digests,
                                              QStringList *notRewrapped)
{
    QSet<QString> seen;
    QList<QPair<QString, QString>> chainRenames;
    for (const Holder &holder : vaults)
    {
        const QString canonical = QFileInfo(holder.folder).canonicalFilePath();
        const QString &name = holder.name;
        if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
        {
            // Not attached: whatever wraps its key cannot be known, so the user hears of it. A chain that
            // followed the password holds the list's key wrapped under the old one: the next login that finds the
            // vault re-wraps it when that is what it holds.
            if (!name.isEmpty())
                *notRewrapped << name;
            const QString id = holder.id.isNull() ? QString() : holder.id.toString();
            if (!id.isEmpty() && !behind->contains(id))
            {
                ZELKey wrapped = holder.key;
                if (wrapped.encrypt(oldKey) == 0)
                {
                    *behind << id;
                    digests->insert(id, wrappedDigest(wrapped));
                }
            }
            continue;
        }
        if (seen.contains(canonical))
            continue;
        seen.insert(canonical);
        const QString chain = canonical + QLatin1Char('/') + kKeyChainName;
        const QString index = canonical + QLatin1Char('/') + kIndexName;
        const QString id = holder.id.isNull() ? QString() : holder.id.toString();
        const bool isBehind = !id.isEmpty() && behind->contains(id);
        QString path;
        ZELUserKeyStore::RewrapResult result = ZELUserKeyStore::stageRewrappedKey(chain, index, oldKey, newKey, &path);
        if (result == ZELUserKeyStore::RewrapNotProven && isBehind && mayRewrap(chain, id, *digests))
            result = ZELUserKeyStore::stageWrappedKey(chain, index, holder.key, newKey, &path);
        switch (result)
        {
        case ZELUserKeyStore::RewrapNoKey:
            ZLOG_DEBUG << "no vault key in" << chain;
            break;
        case ZELUserKeyStore::RewrapNotProven:
            // Wrapped under another password (the vault's own, set in its properties): it stays as it is.
            ZLOG_DEBUG << "the key of" << chain << "is not wrapped with the current password; it is kept";
            break;
        case ZELUserKeyStore::RewrapFailed:
            ZLOG_ERROR << "the key chain" << chain << "could not be written";
            *notRewrapped << (name.isEmpty() ? QFileInfo(canonical).fileName() : name);
            // It follows the password: the next login or change with room re-wraps it.
            if (!id.isEmpty() && !behind->contains(id))
                *behind << id;
            break;
        case ZELUserKeyStore::RewrapDone:
            chainRenames.append({path, chain});
            behind->removeAll(id);
            digests->remove(id);
            break;
        }
    }
    return chainRenames;
}

// The vault whose id is given, among the root's vaults; null when the list does not hold it any more.
ZELVault *vaultWithId(const QString &id)
{
    ZELVault *vault = nullptr;
    for (ZELItem *item : ZELFileSystem::getInstance()->children())
        if (auto *candidate = item_cast<ZELVault *>(item); candidate && candidate->GetId().toString() == id)
            vault = candidate;
    return vault;
}
} // namespace

int ZELUserKeyStore::checkPassword(const QString &path, const ZELKey &key)
{
    ZELCryptoFile file(path);
    ZELCipher cipher = ZELCipherNone;
    unsigned int value = 0;
    const int result = file.open(QIODevice::ReadOnly, &cipher, key, &value);
    file.close();
    return result;
}

bool ZELUserKeyStore::storeWrappedKey(ZELVault *vault, const ZELKey &userKey)
{
    ZELKey wrapped = vault->vaultKey();
    if (wrapped.encrypt(userKey) != 0)
        return false;
    ZELKeyChain chain(vault->getKeyFileName());
    if (chain.setKey(QString(), wrapped) != 0)
    {
        ZLOG_ERROR << "unable to write key file";
        return false;
    }
    return true;
}

ZELUserKeyStore::RewrapResult ZELUserKeyStore::stageRewrappedKey(const QString &keyChainFile, const QString &indexFile,
                                                                 const ZELKey &oldKey, const ZELKey &newKey,
                                                                 QString *staged)
{
    if (!QFileInfo::exists(keyChainFile))
        return RewrapNoKey;
    ZELKey vaultKey;
    if (ZELKeyChain(keyChainFile).getKey(QString(), &vaultKey) != 0)
        return RewrapNoKey;
    // Unwrapping with a wrong key silently gives a wrong key: only the index proves it (stageWrappedKey).
    if (vaultKey.decrypt(oldKey) != 0)
        return RewrapNotProven;
    return stageWrappedKey(keyChainFile, indexFile, vaultKey, newKey, staged);
}

ZELUserKeyStore::RewrapResult ZELUserKeyStore::stageWrappedKey(const QString &keyChainFile, const QString &indexFile,
                                                               const ZELKey &vaultKey, const ZELKey &newKey,
                                                               QString *staged)
{
    if (!QFileInfo::exists(keyChainFile))
        return RewrapNoKey;
    ZELKeyChain chain(keyChainFile);
    ZELKey held;
    if (chain.getKey(QString(), &held) != 0)
        return RewrapNoKey;
    if (checkPassword(indexFile, vaultKey) != 0)
        return RewrapNotProven;
    ZELKey wrapped = vaultKey;
    if (wrapped.encrypt(newKey) != 0)
        return RewrapFailed;
    chain.putKey(QString(), wrapped);
    return chain.stage(staged) == 0 ? RewrapDone : RewrapFailed;
}

QString ZELUserKeyStore::passwordJournal(const QString &settingsFolder)
{
    return settingsFolder + QStringLiteral("/passwordchange.dat");
}

ZELUserKeyStore::ChangeOutcome ZELUserKeyStore::changePassword(const PasswordChange &change)
{
    ChangeOutcome outcome;
    const QString vaultList = change.settingsFolder + QLatin1Char('/') + kListName;
    ZELRenameJournal journal(passwordJournal(change.settingsFolder));
    QStringList staged;
    auto refuse = [&](ChangeResult why) {
        for (const QString &path : qAsConst(staged))
            QFile::remove(path);
        outcome.result = why;
        return outcome;
    };

    ZELFileSystemEntryList onDrive;
    if (change.fromDrive)
    {
        outcome.listError = ZELFileSystem::readEntriesFromFile(vaultList, change.oldKey, &onDrive);
        if (outcome.listError != 0)
            return refuse(ListNotRead);
    }
    QString path;
    const int listStaged = change.fromDrive
                               ? ZELFileSystem::getInstance()->saveToFile(vaultList, onDrive, change.newKey, &path)
                               : ZELFileSystem::getInstance()->stageToFile(vaultList, change.newKey, &path);
    if (listStaged != 0)
    {
        ZLOG_ERROR << "the vault list could not be written under the new password";
        return refuse(ListNotWritten);
    }
    staged << path;
    journal.rename(path, vaultList);

    ZELSettings *settings = ZELSettings::getInstance();
    // Key chains that follow the password but could not be re-wrapped by an earlier change.
    const QStringList behindBefore = settings->value(kKeyChainsBehind).toStringList();
    const QStringList awayBefore = settings->value(kKeyChainsAway).toStringList();
    QStringList behind = behindBefore;
    QHash<QString, QString> digests = awayDigests(awayBefore);
    const QList<QPair<QString, QString>> chainRenames = stageKeyChains(
        holdersOf(change, onDrive), change.oldKey, change.newKey, &behind, &digests, &outcome.notRewrapped);
    for (const auto &rename : chainRenames)
        staged << rename.first;
    const QStringList away = storedAway(digests, behind);

    const bool hintChanged = change.hint != change.previousHint;
    const bool behindChanged = behind != behindBefore || away != awayBefore;
    auto restoreSettings = [&] {
        if (hintChanged)
            ZELSettingKeys::passwordhint.setValue(change.previousHint, settings);
        if (behindChanged)
        {
            settings->setValue(kKeyChainsBehind, behindBefore);
            settings->setValue(kKeyChainsAway, awayBefore);
        }
    };
    if (hintChanged || behindChanged)
    {
        if (hintChanged)
            ZELSettingKeys::passwordhint.setValue(change.hint, settings);
        if (behindChanged)
        {
            settings->setValue(kKeyChainsBehind, behind);
            settings->setValue(kKeyChainsAway, away);
        }
        if (settings->stage(&path) != 0)
        {
            // A hint stored for a password that is not in force would mislead at the next login.
            restoreSettings();
            return refuse(hintChanged ? HintNotStored : NotRecorded);
        }
        staged << path;
        journal.rename(path, settings->fileName());
    }
    for (const auto &rename : chainRenames)
        journal.rename(rename.first, rename.second);

    QString why;
    const ZELRenameJournal::Result result = journal.commit(&why);
    if (result == ZELRenameJournal::NotMade)
    {
        restoreSettings();
        return refuse(NotRecorded);
    }
    // Decided: a step that failed is finished at the next start.
    if (result == ZELRenameJournal::Pending)
        ZLOG_ERROR << "the password change is finished at the next start:" << why;
    outcome.result = Changed;
    return outcome;
}

QStringList ZELUserKeyStore::rewrapKeyChainsBehind(const ZELKey &userKey)
{
    ZELSettings *settings = ZELSettings::getInstance();
    const QStringList behindBefore = settings->value(kKeyChainsBehind).toStringList();
    const QStringList awayBefore = settings->value(kKeyChainsAway).toStringList();
    const QHash<QString, QString> digests = awayDigests(awayBefore);
    QStringList failed;
    if (behindBefore.isEmpty() && awayBefore.isEmpty())
        return failed;
    QStringList behind;
    for (const QString &id : behindBefore)
    {
        ZELVault *vault = vaultWithId(id);
        // Gone from the list: nothing follows the password any more.
        if (!vault)
            continue;
        const QString folder = QFileInfo(vault->getFullPhysicalVaultPath()).canonicalFilePath();
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
        {
            behind << id;
            continue;
        }
        const QString chain = folder + QLatin1Char('/') + kKeyChainName;
        const QString index = folder + QLatin1Char('/') + kIndexName;
        {
            // Already under this password (a change finished at this start wrote it, say).
            ZELKeyChain current(chain);
            ZELKey wrapped;
            if (current.getKey(QString(), &wrapped) == 0 && wrapped.decrypt(userKey) == 0 &&
                checkPassword(index, wrapped) == 0)
                continue;
        }
        // Its folder was away at the change, and its chain does not hold what the replaced password made of its
        // key: it is wrapped under a password of its own (or nothing of ours), and stays as it is.
        if (!mayRewrap(chain, id, digests))
        {
            ZLOG_INFO << "the key chain" << chain << "did not follow the password; it is kept";
            continue;
        }
        QString path;
        RewrapResult result = stageWrappedKey(chain, index, vault->vaultKey(), userKey, &path);
        if (result == RewrapDone &&
            (!Cindral::AtomicFile::renameOver(path, chain) || !Cindral::AtomicFile::syncFolder(folder)))
        {
            QFile::remove(path);
            result = RewrapFailed;
        }
        switch (result)
        {
        case RewrapDone:
            ZLOG_INFO << "the key chain" << chain << "is wrapped under the password again";
            break;
        case RewrapFailed:
            ZLOG_ERROR << "the key chain" << chain << "still could not be written";
            behind << id;
            failed << vault->GetDisplayName();
            break;
        case RewrapNoKey:
        case RewrapNotProven:
            // The list's key does not open this vault: there is nothing to wrap with certainty.
            ZLOG_ERROR << "the key chain" << chain << "cannot be re-wrapped: the vault list's key does not open it";
            behind << id;
            break;
        }
    }
    const QStringList away = storedAway(digests, behind);
    if (behind != behindBefore || away != awayBefore)
    {
        settings->setValue(kKeyChainsBehind, behind);
        settings->setValue(kKeyChainsAway, away);
        if (settings->write() != 0)
            ZLOG_ERROR << "cannot write the settings file" << settings->fileName();
    }
    return failed;
}
