// Damage handling after vanished index files, removal by path, the format upgrade and the sync status.
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelsavejournal.h"
#include "vault/zelvault.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace
{
// The folders (never the vault itself, which index.dat maps to) that the listed index files describe.
QList<ZELItemContainer *> foldersOf(const ZELVault *vault, const QStringList &paths)
{
    QList<ZELItemContainer *> out;
    for (const QString &path : paths)
    {
        // An index that is back since it was reported (a save of its loaded folder wrote it again) describes
        // its folder once more: that folder is neither orphaned nor to be unloaded.
        const QFileInfo index(path);
        if (index.isFile() && !index.isSymLink())
        {
            ZLOG_INFO << "the missing index file is back:" << path;
            continue;
        }
        ZELItemContainer *container = vault->watchedContainer(path);
        if (container && container != vault && container->GetClassID() == ZELItem::ClassFolder &&
            !out.contains(container))
            out.append(container);
    }
    return out;
}
} // namespace

void ZELVault::removeOrphanedFiles()
{
    ZELItemTryLocker locker(this, true, ZELTimeouts::lockTimeoutMs());
    for (ZELItemContainer *folder : foldersOf(this, missingIndexList()))
    {
        ZELItemContainer *parent = folder->GetParentContainer();
        if (!parent)
            continue;
        // Content files and indexes go with the next save that no longer names them.
        parent->deleteItem_imp(folder->GetName());
    }
    std::lock_guard<std::mutex> guard(m_beatMutex);
    m_missingIndex.clear();
}

void ZELVault::unloadMissingFolders()
{
    ZELItemTryLocker locker(this, true, ZELTimeouts::lockTimeoutMs());
    for (ZELItemContainer *folder : foldersOf(this, missingIndexList()))
    {
        // The folder keeps its object and its record in the parent: a vanished index never drops it for
        // good. It forgets its children (no file is touched) and loads again on its next use.
        folder->setLoaded(false);
        folder->removeAll_imp();
    }
    std::lock_guard<std::mutex> guard(m_beatMutex);
    m_missingIndex.clear();
}

void ZELVault::clearMissingIndexList()
{
    ZELItemTryLocker locker(this, true, ZELTimeouts::lockTimeoutMs());
    std::lock_guard<std::mutex> guard(m_beatMutex);
    m_missingIndex.clear();
}

bool ZELVault::deleteItemByPath(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    const QString name = path.mid(slash + 1);
    QString parentPath = path.left(slash);
    if (parentPath.isEmpty())
        parentPath = QStringLiteral("/");
    std::unique_ptr<ZELItemTryLocker> locker(getItem(parentPath, true, ZELTimeouts::lockTimeoutMs(), true));
    if (!locker)
        return false;
    auto *container = item_cast<ZELItemContainer *>(locker->item());
    if (!container || container->GetClassID() == ClassFile)
        return false;
    return container->deleteItem_imp(name);
}

int ZELVault::Upgrade()
{
    qDebug() << "Upgrading the vault to version " << 3;
    const uint oldFormat = formatVersion();
    if (oldFormat >= 3)
        return 0;
    ZELItemTryLocker locker(this, true, ZELTimeouts::lockTimeoutMs(), true);
    SaveLocker saving(this);
    // An unloaded vault holds nothing: its root index would be rewritten empty.
    if (!isLoaded())
    {
        ZLOG_ERROR << "upgrade refused: the vault is not loaded";
        return 1;
    }
    // Every new index, the root index, the version file and the removal of the old indexes are one step:
    // a reader going by the version file finds either the old layout whole or the new one.
    ZELSaveJournal::Use transaction(getFullPhysicalVaultPath_imp(), vaultKey());
    QList<ZELItemContainer *> upgraded;
    auto restore = [&]() {
        transaction.cancel();
        setFormatVersion(oldFormat);
        setTargetFormatVersion(oldFormat);
        ZELItemContainer::setSaveNeeded_imp();
        for (ZELItemContainer *container : qAsConst(upgraded))
            ZELItemContainer::rewatchIndex(container);
        return 1;
    };
    if (!transaction.owns() || !transaction.isUsable())
    {
        ZLOG_ERROR << "upgrade refused: an earlier save could not be finished";
        return restore();
    }

    // 1. Every folder index in the new place.
    setTargetFormatVersion(3);
    QStringList oldFiles;
    bool failed = false;
    const QAtomicInt stop(0);
    walkThrough(
        [&](ZELItemContainer *container) {
            if (failed || container->GetClassID() != ClassFolder)
                return;
            if (!container->isLoaded() || ZELItemContainer::upgrade(container, &oldFiles) != 0)
            {
                ZLOG_ERROR << "upgrade: the index of" << container->GetName() << "could not be written";
                failed = true;
                return;
            }
            upgraded.append(container);
        },
        stop);
    if (failed)
        return restore();

    // 2. The root index and the version file in the new format.
    setFormatVersion(3);
    ZELItemContainer::setSaveNeeded_imp();
    if (save_imp() != 0)
    {
        ZLOG_ERROR << "upgrade: the root index could not be written";
        return restore();
    }
    if (saveVaultVersion() != 0)
    {
        ZLOG_ERROR << "upgrade: the version file could not be written";
        return restore();
    }
    // 3. The old index files go in the same step.
    for (const QString &path : qAsConst(oldFiles))
        if (!transaction->stageRemoval(path))
            return restore();
    if (!transaction.finish())
    {
        ZLOG_ERROR << "upgrade: the new layout could not be put in place";
        return restore();
    }
    for (ZELItemContainer *container : qAsConst(upgraded))
        ZELItemContainer::rewatchIndex(container);
    const QString idx = getFullPhysicalVaultPath_imp() + QStringLiteral("/idx");
    if (QFileInfo(idx).isDir() && !watchedContainer(idx))
        addIndexWatcher_imp(this, idx);
    return 0;
}

void ZELVault::SyncItemScan(unsigned int total, ZELFolderEntryTable toDisk, ZELFolderEntryTable toVault,
                            ZELFolderEntryTable delFromDisk, ZELFolderEntryTable delFromVault)
{
    {
        ZELItemTryLocker locker(this, true, ZELTimeouts::lockTimeoutMs());
        std::lock_guard<std::mutex> guard(m_beatMutex);
        m_itemsToSync = total;
        m_toDisk = std::move(toDisk);
        m_toVault = std::move(toVault);
        m_delFromDisk = std::move(delFromDisk);
        m_delFromVault = std::move(delFromVault);
    }
    emit itemSyncScan(total);
}

void ZELVault::syncComplete()
{
    {
        ZELItemTryLocker locker(this, true, ZELTimeouts::lockTimeoutMs());
        std::lock_guard<std::mutex> guard(m_beatMutex);
        m_itemsToSync = 0;
    }
    emit syncDone();
}

unsigned int ZELVault::getItemsToSync() const
{
    // The count has a mutex of its own: the status bar reads it on the GUI thread while a sync run holds the
    // vault for as long as a large file takes.
    std::lock_guard<std::mutex> guard(m_beatMutex);
    return m_itemsToSync;
}

ZELFolderEntryTable ZELVault::itemsToDisk() const
{
    std::lock_guard<std::mutex> guard(m_beatMutex);
    return m_toDisk;
}

ZELFolderEntryTable ZELVault::itemsToVault() const
{
    std::lock_guard<std::mutex> guard(m_beatMutex);
    return m_toVault;
}
