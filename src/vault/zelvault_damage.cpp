// Damage handling after vanished index files, removal by path, the format upgrade and the sync status.
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "vault/zelitemtrylocker.h"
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
    auto *container = qobject_cast<ZELItemContainer *>(locker->item());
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
    QMutexLocker saving(&m_saveMutex);
    ZELItemTryLocker locker(this, true, ZELTimeouts::lockTimeoutMs(), true);
    // An unloaded vault holds nothing: its root index would be rewritten empty.
    if (!isLoaded())
    {
        ZLOG_ERROR << "upgrade refused: the vault is not loaded";
        return 1;
    }
    auto restore = [&]() {
        setFormatVersion(oldFormat);
        setTargetFormatVersion(oldFormat);
        ZELItemContainer::setSaveNeeded_imp();
    };

    // 1. Every folder index in the new place. The old files stay and still describe the vault.
    setTargetFormatVersion(3);
    QStringList oldFiles;
    QList<ZELItemContainer *> upgraded;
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
    {
        restore();
        for (ZELItemContainer *container : qAsConst(upgraded))
            ZELItemContainer::rewatchIndex(container);
        return 1;
    }

    // 2. The root index in the new format.
    setFormatVersion(3);
    ZELItemContainer::setSaveNeeded_imp();
    if (save_imp() != 0)
    {
        ZLOG_ERROR << "upgrade: the root index could not be written";
        restore();
        return 1;
    }
    // 3. The version file. Until it says 3 the old layout is what opens.
    if (saveVaultVersion() != 0)
    {
        ZLOG_ERROR << "upgrade: the version file could not be written";
        restore();
        return 1;
    }
    // 4. Only now the old index files go.
    for (ZELItemContainer *container : qAsConst(upgraded))
        ZELItemContainer::rewatchIndex(container);
    const QString idx = getFullPhysicalVaultPath_imp() + QStringLiteral("/idx");
    if (QFileInfo(idx).isDir() && !watchedContainer(idx))
        addIndexWatcher_imp(this, idx);
    for (const QString &path : qAsConst(oldFiles))
        if (QFileInfo::exists(path) && !QFile::remove(path))
            ZLOG_ERROR << "upgrade: could not remove the old index" << path;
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
    ZELItemTryLocker locker(const_cast<ZELVault *>(this), false, ZELTimeouts::lockTimeoutMs());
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

ZELFolderEntryTable ZELVault::itemsToDeleteFromDisk() const
{
    std::lock_guard<std::mutex> guard(m_beatMutex);
    return m_delFromDisk;
}

ZELFolderEntryTable ZELVault::itemsToDeleteFromVault() const
{
    std::lock_guard<std::mutex> guard(m_beatMutex);
    return m_delFromVault;
}
