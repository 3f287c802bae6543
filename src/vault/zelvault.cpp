#include "vault/zelvault.h"

#include "core/atomicfile.h"
#include "core/boundedinflate.h"
#include "core/fileutils.h"
#include "core/zelcryptofile.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "core/zelrenamejournal.h"
#include "core/zeltimeouts.h"
#include "vault/zelcontentbatch.h"
#include "vault/zelfolder.h"
#include "vault/zelindexwatcher.h"
#include "vault/zelindexwrites.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zellockorder.h"
#include "vault/zelrestorejournal.h"
#include "vault/zelsavejournal.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <memory>

namespace
{
const char kIndexName[] = "index.dat";
const char kVersionName[] = "version.dat";
const char kSyncName[] = "synclist.dat";
const char kKeyChainName[] = "keychain.dat";

QString fileIn(const QString &folder, const char *name)
{
    return folder + QLatin1Char('/') + QLatin1String(name);
}
} // namespace

ZELVault::ZELVault(ZELItem *parent, QString name, QString physicalPath, ZELCipher cipher, ZELKey key)
    : ZELItemContainer(name, parent), m_key(std::move(key)), m_cipher(qint32(cipher)),
      m_physicalPath(std::move(physicalPath)), m_heartbeatTimer(new QTimer(this))
{
    m_saveClock.start();
    connect(m_heartbeatTimer, &QTimer::timeout, this, &ZELVault::heartbeat);
    m_heartbeatTimer->start(ZELTimeouts::heartbeatMs());
    // Unlike a new folder, a vault has nothing to save until something changes.
    clearSaveNeededFlag();
    if (isAvailable())
        determineFileSystemType("GetFileSystemType failed");
}

ZELVault::~ZELVault()
{
    m_heartbeatTimer->stop();
    {
        // Pool tasks (a heartbeat save, the reaction to a changed index) keep the vault alive until they end.
        std::unique_lock<std::mutex> guard(m_taskMutex);
        m_closing.storeRelease(1);
        saveMutexReleased();
        while (m_tasks > 0)
            m_taskDone.wait(guard);
    }
    removeAll_imp();
    {
        std::lock_guard<std::mutex> guard(m_watchMutex);
        for (auto it = m_watchTable.cbegin(); it != m_watchTable.cend(); ++it)
            ZELIndexWatcher::getInstance()->unwatch(this, it.key());
        m_watchTable.clear();
    }
    freeDetachedItems_imp();
}

ZELKey ZELVault::vaultKey() const
{
    std::lock_guard<std::mutex> guard(m_pathMutex);
    return m_key;
}

void ZELVault::setVaultKey(const ZELKey &key)
{
    std::lock_guard<std::mutex> guard(m_pathMutex);
    m_key = key;
}

QString ZELVault::getFullPhysicalVaultPath() const
{
    // The path has a mutex of its own; the vault's lock would only make a GUI caller wait for a long writer.
    return getFullPhysicalVaultPath_imp();
}

QString ZELVault::getFullPhysicalVaultPath_imp() const
{
    std::lock_guard<std::mutex> guard(m_pathMutex);
    return m_physicalPath;
}

void ZELVault::setFullPhysicalVaultPath(const QString &path)
{
    std::lock_guard<std::mutex> guard(m_pathMutex);
    m_physicalPath = path;
}

// ---- index watch table -------------------------------------------------------------------------------

bool ZELVault::watchesInWatcher(const QString &path) const
{
    // Formats 1 and 2 watch each index file; format 3 only its "idx" folder.
    return formatVersion() < 3 || path == getFullPhysicalVaultPath_imp() + QStringLiteral("/idx");
}

void ZELVault::addIndexWatcher_imp(ZELItemContainer *container, const QString &path) const
{
    {
        std::lock_guard<std::mutex> guard(m_watchMutex);
        if (m_watchTable.contains(path))
            return;
    }
    // A file being written right now may take a moment to appear.
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(path) && waited.elapsed() < ZELTimeouts::indexAppearWaitMs())
        QThread::msleep(1);
    std::lock_guard<std::mutex> guard(m_watchMutex);
    if (m_watchTable.contains(path))
        return;
    if (watchesInWatcher(path))
        ZELIndexWatcher::getInstance()->watch(const_cast<ZELVault *>(this), path);
    m_watchTable.insert(path, container);
}

void ZELVault::removeIndexWatcher_imp(const QString &path) const
{
    std::lock_guard<std::mutex> guard(m_watchMutex);
    if (!m_watchTable.contains(path))
    {
        ZLOG_ERROR << "Index file not found in watchlist";
        return;
    }
    ZELIndexWatcher::getInstance()->unwatch(const_cast<ZELVault *>(this), path);
    m_watchTable.remove(path);
    m_ownIndex.remove(path);
}

void ZELVault::releaseIndexWatcher_imp(const QString &path, const ZELItemContainer *container) const
{
    std::lock_guard<std::mutex> guard(m_watchMutex);
    auto it = m_watchTable.find(path);
    if (it == m_watchTable.end() || it.value() != container)
        return;
    ZELIndexWatcher::getInstance()->unwatch(const_cast<ZELVault *>(this), path);
    m_watchTable.erase(it);
    m_ownIndex.remove(path);
}

ZELItemContainer *ZELVault::watchedContainer(const QString &path) const
{
    std::lock_guard<std::mutex> guard(m_watchMutex);
    return m_watchTable.value(path, nullptr);
}

// ---- detached items and deferred removals --------------------------------------------------------------

bool ZELVault::claimStillListed_locked(const FolderClaim &claim) const
{
    // Up through the containers that listed each folder, as long as each still lists it; a folder on the
    // way that no index of this vault listed cannot be vouched for.
    FolderClaim step = claim;
    for (int level = 0; level <= ZELItemContainer::kMaxDepth; ++level)
    {
        ZELItemContainer *folder = step.folder.data();
        ZELItemContainer *parent = step.parent.data();
        if (!folder || !parent || !parent->children_imp().contains(folder))
            return false;
        if (parent == this)
            return true;
        const auto above = m_folderIds.constFind(parent->GetId());
        if (above == m_folderIds.constEnd() || above->folder.data() != parent)
            return false;
        step = *above;
    }
    return false;
}

bool ZELVault::claimFolderIds_imp(const QList<ZELItem *> &folders, const QList<ZELItem *> &replaced, QString *clash)
{
    std::lock_guard<std::mutex> guard(m_folderIdMutex);
    for (ZELItem *item : folders)
    {
        const auto found = m_folderIds.constFind(item->GetId());
        if (found == m_folderIds.constEnd())
            continue;
        ZELItemContainer *other = found->folder.data();
        if (other && other != item && !replaced.contains(other) && claimStillListed_locked(*found))
        {
            if (clash)
                *clash = other->GetFullPath_imp();
            return false;
        }
    }
    for (ZELItem *item : folders)
        m_folderIds.insert(item->GetId(),
                           FolderClaim{static_cast<ZELItemContainer *>(item), item->GetParentContainer()});
    return true;
}

ZELItemContainer *ZELVault::folderById_imp(const QUuid &id)
{
    std::lock_guard<std::mutex> guard(m_folderIdMutex);
    const auto found = m_folderIds.constFind(id);
    if (found == m_folderIds.constEnd() || !claimStillListed_locked(*found))
        return nullptr;
    return found->folder.data();
}

void ZELVault::tellChangesMet(const QStringList &names)
{
    QStringList others;
    {
        std::lock_guard<std::mutex> guard(m_otherVersionsMutex);
        others.swap(m_otherVersions);
    }
    if (names.isEmpty())
        return;
    ZLOG_WARNING << "another program changed what this one changed too; this program's versions are kept:" << names
                 << "the other program's beside them:" << others;
    emit othersChangesMet(names, others);
}

void ZELVault::keptOtherVersion_imp(const QString &path)
{
    std::lock_guard<std::mutex> guard(m_otherVersionsMutex);
    m_otherVersions << path;
}

void ZELVault::detachItem_imp(ZELItem *item)
{
    if (!item || item == this)
        return;
    std::lock_guard<std::mutex> guard(m_detachedMutex);
    m_detached.append(item);
}

int ZELVault::detachedItemCount() const
{
    std::lock_guard<std::mutex> guard(m_detachedMutex);
    return m_detached.size();
}

void ZELVault::freeDetachedItems()
{
    // A walk that serves events may still hold them: they go with the next free once no walk runs.
    if (ZELItemContainer::walkRunning())
        return;
    freeDetachedItems_imp();
}

void ZELVault::freeDetachedItems_imp()
{
    QList<ZELItem *> items;
    {
        std::lock_guard<std::mutex> guard(m_detachedMutex);
        items.swap(m_detached);
    }
    qDeleteAll(items);
}

void ZELVault::queueRemoval_imp(const QString &path)
{
    std::lock_guard<std::mutex> guard(m_detachedMutex);
    if (!m_pendingRemovalSet.contains(path))
    {
        m_pendingRemovalSet.insert(path);
        m_pendingRemovals.append(path);
    }
}

QStringList ZELVault::pendingRemovals() const
{
    std::lock_guard<std::mutex> guard(m_detachedMutex);
    return m_pendingRemovals;
}

QStringList ZELVault::takePendingRemovals()
{
    std::lock_guard<std::mutex> guard(m_detachedMutex);
    QStringList out;
    out.swap(m_pendingRemovals);
    m_pendingRemovalSet.clear();
    return out;
}

void ZELVault::unqueueRemoval_imp(const QString &path)
{
    std::lock_guard<std::mutex> guard(m_detachedMutex);
    if (m_pendingRemovalSet.remove(path))
        m_pendingRemovals.removeAll(path);
}

void ZELVault::restorePendingRemovals(const QStringList &paths)
{
    std::lock_guard<std::mutex> guard(m_detachedMutex);
    for (const QString &p : paths)
        if (!m_pendingRemovalSet.contains(p))
        {
            m_pendingRemovalSet.insert(p);
            m_pendingRemovals.append(p);
        }
}

void ZELVault::removePendingFiles(const QStringList &paths)
{
    QStringList own;
    for (const QString &path : paths)
    {
        // A planted link would carry the removal to a file outside the vault.
        if (Cindral::FileUtils::isLinkedEntry(path))
            ZLOG_ERROR << "damaged vault: a symbolic link on the path of" << path << "- left alone";
        else
            own << path;
    }
    if (!own.isEmpty())
        Cindral::FileUtils::removeDelayed(own, false);
}

QStringList ZELVault::unnamedContent_imp(const QStringList &paths)
{
    // Content files lie in a folder named by the first two digits of their id: "xx/<32 digits>".
    const QString base = getFullPhysicalVaultPath_imp() + QLatin1Char('/');
    QHash<QUuid, QString> byId;
    QStringList out;
    for (const QString &path : paths)
    {
        const QString rel = path.startsWith(base) ? path.mid(base.size()) : QString();
        const QUuid id = rel.size() == 35 && rel.at(2) == QLatin1Char('/') && rel.left(2) == rel.mid(3, 2)
                             ? Cindral::FileUtils::FileNameToUuid(rel.mid(3))
                             : QUuid();
        if (id.isNull() || Cindral::FileUtils::UuidToFileName(id) != rel.mid(3))
            out << path;
        else
            byId.insert(id, path);
    }
    if (byId.isEmpty())
        return out;
    QList<ZELItemContainer *> pending{this};
    while (!pending.isEmpty() && !byId.isEmpty())
    {
        ZELItemContainer *container = pending.takeLast();
        container->ensureLoaded();
        if (!container->isLoaded())
        {
            // A folder whose index is gone names nothing; one whose index is there but unreadable may.
            if (!QFileInfo::exists(container->getIndexFilePhysicalName(false)))
                continue;
            ZLOG_ERROR << "the folder" << container->GetFullPath_imp() << "could not be read; the content files"
                       << "of deleted items are kept until it can";
            return out;
        }
        for (ZELItem *child : container->children_imp())
        {
            if (auto *sub = item_cast<ZELItemContainer *>(child))
                pending.append(sub);
            else if (child->GetClassID() == ClassFile)
            {
                const auto found = byId.find(child->GetId());
                if (found == byId.end())
                    continue;
                ZLOG_WARNING << "the content file" << found.value() << "is kept: the item" << child->GetFullPath_imp()
                             << "still names it";
                byId.erase(found);
            }
        }
    }
    QSet<QString> unnamed;
    for (auto it = byId.cbegin(); it != byId.cend(); ++it)
        unnamed.insert(it.value());
    for (const QString &path : paths)
        if (unnamed.remove(path))
            out << path;
    return out;
}

void ZELVault::syncProgress(const QString &text)
{
    emit itemSyncProgress(text);
}

// ---- paths and identity --------------------------------------------------------------------------------

QString ZELVault::getVaultIdxFileName() const
{
    return fileIn(getFullPhysicalVaultPath(), kIndexName);
}

QString ZELVault::getVaultSyncFileName() const
{
    return fileIn(getFullPhysicalVaultPath(), kSyncName);
}

QString ZELVault::getKeyFileName() const
{
    return fileIn(getFullPhysicalVaultPath(), kKeyChainName);
}

QString ZELVault::getVersionFileName() const
{
    return fileIn(getFullPhysicalVaultPath_imp(), kVersionName);
}

bool ZELVault::isAvailable() const
{
    const QString path = getFullPhysicalVaultPath_imp();
    // A relative path (a drive that is not attached) would be resolved against the current folder.
    return !path.isEmpty() && QDir::isAbsolutePath(path) && QFileInfo(path).isDir();
}

bool ZELVault::isVaultIdxExisting() const
{
    return QFileInfo::exists(fileIn(getFullPhysicalVaultPath_imp(), kIndexName));
}

bool ZELVault::canDelete() const
{
    return isLoaded() || !isVaultIdxExisting();
}

bool ZELVault::determineFileSystemType(const char *failureText)
{
    Cindral::FileUtils::ZELFileSystemType type = Cindral::FileUtils::Other;
    if (Cindral::FileUtils::getFileSystemType(getFullPhysicalVaultPath_imp(), &type))
    {
        ZLOG_ERROR << failureText;
        return false;
    }
    m_fsType.storeRelease(int(type));
    m_fsTypeKnown.storeRelease(1);
    return true;
}

void ZELVault::serialize(QDataStream &stream, unsigned int version)
{
    ZELItemTryLocker locker(this, false, ZELTimeouts::lockTimeoutMs());
    serialize_imp(stream, version);
}

void ZELVault::serialize_imp(QDataStream &stream, unsigned int)
{
    ZELItem::serialize_imp(stream, formatVersion());
}

void ZELVault::setLoaded(bool loaded)
{
    ZELItemContainer::setLoaded(loaded);
}

// ---- root index ----------------------------------------------------------------------------------------

void ZELVault::holdSaves()
{
    m_saveMutex.lock();
    m_savedDuringHold.storeRelease(0);
    m_saveHolder.storeRelease(QThread::currentThread());
}

bool ZELVault::tryHoldSaves()
{
    if (!m_saveMutex.try_lock())
        return false;
    m_savedDuringHold.storeRelease(0);
    m_saveHolder.storeRelease(QThread::currentThread());
    return true;
}

bool ZELVault::releaseSaves()
{
    m_saveHolder.storeRelease(nullptr);
    const bool saved = m_savedDuringHold.loadAcquire() != 0;
    m_saveMutex.unlock();
    saveMutexReleased();
    return saved;
}

void ZELVault::saveMutexReleased() const
{
    {
        std::lock_guard<std::mutex> guard(m_saveEndMutex);
        ++m_saveEnds;
    }
    m_saveEnd.notify_all();
}

std::mutex *ZELVault::saveMutexUnlessHeldHere() const
{
    if (m_saveHolder.loadAcquire() != QThread::currentThread())
        return &m_saveMutex;
    m_savedDuringHold.storeRelease(1);
    return nullptr;
}

namespace
{
std::mutex s_stepHookMutex;
ZELVault::SaveStepHook s_stepHook;
} // namespace

void ZELVault::setSaveStepHook(SaveStepHook hook)
{
    std::lock_guard<std::mutex> guard(s_stepHookMutex);
    s_stepHook = std::move(hook);
}

void ZELVault::saveStep(SaveStep step)
{
    SaveStepHook hook;
    {
        std::lock_guard<std::mutex> guard(s_stepHookMutex);
        hook = s_stepHook;
    }
    if (hook)
        hook(this, step);
}

ZELVault::SaveLocker::SaveLocker(const ZELVault *vault) : m_vault(vault), m_mutex(vault->saveMutexUnlessHeldHere())
{
    if (!m_mutex)
        return;
    ZELLockOrder::checkSaveWait(m_vault);
    m_mutex->lock();
    ZELLockOrder::saveTaken(m_vault);
}

ZELVault::SaveLocker::~SaveLocker()
{
    if (!m_mutex)
        return;
    ZELLockOrder::saveReleased(m_vault);
    m_mutex->unlock();
    m_vault->saveMutexReleased();
}

int ZELVault::save()
{
    if (ZELSaveJournal::NoLockWait::isActive())
    {
        // The caller waits with its events running instead: neither the vault's lock nor its save mutex is waited
        // for here, in that order as always.
        std::unique_ptr<ZELItemTryLocker> locker = ZELItemTryLocker::tryLock(this, false, 0);
        std::mutex *mutex = locker ? saveMutexUnlessHeldHere() : nullptr;
        if (!locker || (mutex && !mutex->try_lock()))
        {
            ZELSaveJournal::NoLockWait::noteBusyHere();
            return 1;
        }
        struct Taken
        {
            const ZELVault *vault;
            std::mutex *mutex;
            ~Taken()
            {
                if (!mutex)
                    return;
                ZELLockOrder::saveReleased(vault);
                mutex->unlock();
                vault->saveMutexReleased();
            }
        } taken{this, mutex};
        if (mutex)
            ZELLockOrder::saveTaken(this);
        return save_imp();
    }
    ZELItemTryLocker locker(this, false, ZELTimeouts::lockTimeoutMs());
    SaveLocker saving(this);
    return save_imp();
}

int ZELVault::saveReplacing(const QString &temporary, const QString &target, const std::function<void()> &apply,
                            const std::function<void()> &undo, bool vaultRecords)
{
    return saveSwitching(
        [&]() {
            apply();
            return QList<QPair<QString, QString>>{qMakePair(temporary, target)};
        },
        undo, false, {}, vaultRecords);
}

int ZELVault::saveSwitching(const std::function<QList<QPair<QString, QString>>()> &apply,
                            const std::function<void()> &undo, bool namesSynced,
                            const std::function<int(bool mayDefer)> &durable, bool vaultRecords,
                            const QSet<QString> *replacing, bool synced)
{
    saveStep(SaveStep::SwitchingLocks);
    // The vault's lock before the save mutex, and held until the files have switched or the changes are
    // undone: no other save runs meanwhile, and `apply` and `undo` may lock what they change below it.
    ZELItemTryLocker locker(this, vaultRecords, ZELTimeouts::lockTimeoutMs());
    SaveLocker saving(this);
    QList<QPair<QString, QString>> files;
    try
    {
        files = apply();
    }
    catch (...)
    {
        // Whatever `apply` changed before the throw is undone too.
        undo();
        throw;
    }
    auto giveUp = [&](int result) {
        for (const auto &file : qAsConst(files))
            QFile::remove(file.first);
        undo();
        return result;
    };
    try
    {
        ZELSaveJournal::Use transaction(getFullPhysicalVaultPath_imp(), vaultKey());
        if (!transaction.isUsable())
        {
            transaction.cancel();
            return giveUp(1);
        }
        // Inside another transaction this save cannot be taken back alone: there the temporaries are waited for
        // before anything is staged.
        if (durable && !transaction.owns() && durable(false) != 0)
        {
            transaction.cancel();
            return giveUp(1);
        }
        for (int i = 0; i < files.size(); ++i)
            if (!transaction->stageReplacement(files.at(i).first, files.at(i).second, {}, namesSynced, synced,
                                               replacing && replacing->contains(files.at(i).second)
                                                   ? Cindral::AtomicFile::Target::OwnFile
                                                   : Cindral::AtomicFile::Target::Unknown))
            {
                // The refused one is gone already; the others go with the transaction.
                transaction.cancel();
                return giveUp(1);
            }
        const int result = save_imp();
        if (result != 0)
        {
            transaction.cancel();
            return giveUp(result);
        }
        const int ready = durable && transaction.owns() ? durable(true) : 0;
        if (ready == 2)
        {
            for (const auto &file : qAsConst(files))
                transaction->unstage(file.first);
            transaction.cancel();
            undo();
            return NotYetDurable;
        }
        if (ready != 0)
        {
            transaction.cancel();
            return giveUp(1);
        }
        if (!transaction.finish())
        {
            undo();
            return 1;
        }
        return 0;
    }
    catch (...)
    {
        giveUp(1);
        throw;
    }
}

int ZELVault::save_imp()
{
    ZLOG_DEBUG << "saving vault";
    // An unloaded vault holds nothing that could be written; writing would empty the stored index.
    if (!isLoaded())
    {
        ZLOG_ERROR << "could not write index list: the vault is not loaded";
        return 1;
    }
    if (!isAvailable())
    {
        ZLOG_ERROR << "could not write index list: no vault folder" << getFullPhysicalVaultPath_imp();
        return 1;
    }
    const QString indexPath = fileIn(getFullPhysicalVaultPath_imp(), kIndexName);
    const unsigned int format = formatVersion();

    // The folder indexes, the root index and the removals below switch together, and no other program saves the
    // vault meanwhile.
    ZELSaveJournal::Use transaction(getFullPhysicalVaultPath_imp(), vaultKey());
    if (!transaction.isUsable())
    {
        ZLOG_ERROR << "could not write index list: the vault folder is not there, another program keeps saving it, "
                      "or an earlier save could not be finished";
        transaction.cancel();
        return 1;
    }
    // What another program saved since this one last read or wrote the indexes is merged in first: its changes
    // are never written over.
    if (format >= 2 && targetFormatVersion() <= format)
    {
        QStringList conflicts;
        if (mergeOthersChanges_imp(&conflicts) != 0)
        {
            transaction.cancel();
            return 1;
        }
        tellChangesMet(conflicts);
    }

    // Changes made while this save runs mark the vault again and belong to the next save.
    clearSaveNeededFlag();
    const QStringList queued = takePendingRemovals();
    const QStringList removals = unnamedContent_imp(queued);
    const bool watched = watchedContainer(indexPath) != nullptr;
    const bool version = m_versionDue.fetchAndStoreAcquire(0) != 0;
    auto restore = [this, queued, watched, indexPath, version]() {
        if (version)
            m_versionDue.storeRelease(1);
        restorePendingRemovals(queued);
        ZELItemContainer::setSaveNeeded_imp();
        setSaveRunning(false);
        if (watched)
            addIndexWatcher_imp(this, indexPath);
    };
    auto failed = [&](int result) {
        restore();
        return result;
    };
    if (watched)
        removeIndexWatcher_imp(indexPath);

    QByteArray records;
    // The top-level items as this index names them, for the comparison with a version another program writes later.
    auto listed = std::make_shared<std::vector<StoredChild>>();
    {
        // The changed folders' indexes, written together on several threads before this one.
        ZELIndexWrites writes(transaction.operator->(), cipher(), vaultKey());
        QDataStream out(&records, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << vaultType() << GetName() << GetCreatedDate() << GetModifiedDate();
        const QList<ZELItem *> children = children_imp();
        listed->reserve(size_t(children.size()));
        for (ZELItem *child : children)
        {
            child->serialize_imp(out, format);
            listed->push_back(storedOf(child));
        }
        if (out.status() != QDataStream::Ok || !writes.flush())
        {
            ZLOG_ERROR << "could not write index list: a folder index could not be written";
            transaction.cancel();
            return failed(1);
        }
    }
    QByteArray payload;
    if (format >= 3)
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << Cindral::compressBlock(records, 6);
    }
    else
    {
        payload = records;
    }
    records.clear();

    ZELCryptoFile file(indexPath);
    const int opened = file.open(QIODevice::WriteOnly | QIODevice::Truncate, cipher(), vaultKey(), format);
    if (opened != ZELCryptoFile::Opened)
    {
        ZLOG_ERROR << "could not write index list" << opened << file.errorString();
        transaction.cancel();
        return failed(opened);
    }
    const unsigned int skip = unsigned(file.pos() % 16);
    // The encrypted write starts at the 16-byte boundary below the position: room for skip bytes first.
    payload.prepend(QByteArray(int(skip), '\0'));
    const qint64 length = payload.size() - qint64(skip);
    const qint64 written = file.writeDataE(payload.data(), length, skip);
    // Synced by the transaction's commit, with the folder indexes it switches.
    QString staged;
    const int prepared = file.prepare(&staged, false);
    if (written != length || prepared != 0)
    {
        if (prepared == 0)
            QFile::remove(staged);
        ZLOG_ERROR << "could not write index list" << indexPath << file.errorString();
        transaction.cancel();
        return failed(1);
    }

    // Staged in this transaction: it switches with the root index.
    if (version && saveVaultVersion() != 0)
    {
        QFile::remove(staged);
        transaction.cancel();
        return failed(1);
    }
    // The new index no longer names these files: they go in the same step.
    QStringList outside;
    for (const QString &path : removals)
        if (!transaction->stageRemoval(path))
            outside << path;
    const QString folder = getFullPhysicalVaultPath_imp();
    const auto known =
        knowsStoredIndex_imp() ? Cindral::AtomicFile::Target::Existing : Cindral::AtomicFile::Target::Unknown;
    const bool accepted = transaction->stageReplacement(
        staged, indexPath,
        [this, restore, indexPath, folder, format, outside, listed](bool committed) {
            if (!committed)
            {
                restore();
                return;
            }
            const QDateTime stamp = Cindral::FileUtils::modifiedUtc(indexPath);
            setIdxTimeStamp_imp(stamp);
            setStored_imp(std::move(*listed), diskStampOf(indexPath));
            addIndexWatcher_imp(this, indexPath);
            noteOwnIndex_imp(indexPath, stamp);
            if (format >= 3)
            {
                const QString idx = folder + QStringLiteral("/idx");
                if (!watchedContainer(idx) && QFileInfo(idx).isDir())
                    addIndexWatcher_imp(this, idx);
            }
            removePendingFiles(outside);
            setSaveRunning(false);
        },
        false, false, known);
    if (!accepted)
    {
        transaction.cancel();
        return failed(1);
    }
    // A failed transaction has restored the flags through its notice.
    return transaction.finish() ? 0 : 1;
}

int ZELVault::load()
{
    ZELItemTryLocker locker(this, true, ZELTimeouts::lockTimeoutMs());
    return load_imp();
}

int ZELVault::load_imp()
{
    ZLOG_DEBUG << "loading vault";
    if (!isAvailable())
    {
        ZLOG_ERROR << "could not read index file: no vault folder" << getFullPhysicalVaultPath_imp();
        return 1;
    }
    const QString folder = getFullPhysicalVaultPath_imp();
    const QString indexPath = fileIn(folder, kIndexName);
    const bool opening = !isLoaded();
    // Read again (another program changed it): merged by item id, so that none of this program's changes is
    // dropped, and so that the folders it holds stay the objects that callers may be adding into right now (a
    // folder given up here would take what goes into it along).
    if (!opening && formatVersion() >= 2 && (isSaveNeeded() || knowsStoredIndex_imp()))
    {
        QStringList conflicts;
        const int merged = mergeOwnIndex_imp(&conflicts);
        tellChangesMet(conflicts);
        // An index that cannot be merged is read below, which says why (a wrong key, damage) and changes nothing.
        if (merged == 0 || isSaveNeeded())
            return merged;
    }
    if (opening)
    {
        // Opening: a save that a crash interrupted is finished first. A journal that cannot be finished (a
        // read-only drive) leaves the files as they are.
        QStringList finished;
        if (!finishInterruptedSave_imp(&finished))
            ZLOG_ERROR << "an interrupted save of" << folder << "could not be finished";
        for (const QString &path : qAsConst(finished))
            if (QFileInfo(path).fileName() == QLatin1String(kVersionName))
            {
                readVaultVersion();
                break;
            }
    }
    // Nothing else of the folder is looked at but what the records of killed batches prove theirs: content that no
    // index names yet (its indexes still on their way, another instance's add not saved yet) and temporaries that
    // no journal or record names stay where they are, for their writer or the index repair.
    const int result = recoverRootIndex_imp(indexPath);
    if (result != 0)
        return result;
    if (opening)
        ZELContentBatch::cleanKilledRecordsIn(folder);
    if (!determineFileSystemType("getFileSystemType failed with return code 1"))
        return 1;
    return 0;
}

bool ZELVault::finishInterruptedSave_imp(QStringList *finished)
{
    const QString folder = getFullPhysicalVaultPath_imp();
    const QFileInfo journal(ZELSaveJournal::journalPath(folder));
    if (!journal.exists() && !journal.isSymLink())
        return true;
    // A journal is played only once no living program holds it: another program's save that runs right now
    // removes its own journal when it ends, which this waits for.
    Cindral::FolderLock lock;
    const Cindral::FolderLock::Result locked = ZELSaveJournal::lockFolder(folder, lock, ZELTimeouts::lockTimeoutMs());
    if (locked == Cindral::FolderLock::Busy || locked == Cindral::FolderLock::Missing)
    {
        ZLOG_WARNING << "save journal of" << folder << "left alone: another program is saving the vault";
        return false;
    }
    const QFileInfo stillThere(journal.filePath());
    if (!stillThere.exists() && !stillThere.isSymLink())
        return true;
    // The key this object holds may not be the vault's yet (a login still to prove it): it counts as the vault's
    // when an encrypted root index opens with it. Both the old and the new root index are written with it.
    const ZELKey key = vaultKey();
    const QString indexPath = fileIn(folder, kIndexName);
    bool proven = false;
    for (const QString &path : QStringList(indexPath) + Cindral::AtomicFile::temporariesOf(indexPath))
    {
        ZELCryptoFile index(path);
        ZELCipher stored = ZELCipherNone;
        unsigned int value = 0;
        proven =
            index.open(QIODevice::ReadOnly, &stored, key, &value) == ZELCryptoFile::Opened && stored != ZELCipherNone;
        index.close();
        if (proven)
            break;
    }
    return ZELSaveJournal::completePending(folder, proven ? &key : nullptr, finished);
}

int ZELVault::recoverRootIndex_imp(const QString &indexPath)
{
    int result = readRootIndex_imp(indexPath);
    if (result == 1)
    {
        // A volume without a journal may have kept only the complete temporary of an interrupted rename.
        for (const QString &tmp : Cindral::AtomicFile::temporariesOf(indexPath))
        {
            if (readRootIndex_imp(tmp) != 0)
                continue;
            ZLOG_WARNING << "root index restored from an interrupted save:" << tmp;
            if (!Cindral::FileUtils::rename(tmp, indexPath))
                ZLOG_ERROR << "rename" << tmp << "to" << indexPath << "failed";
            result = 0;
            break;
        }
    }
    // The others stay: a temporary is no proof of a dead write (another instance may be saving right now).
    return result;
}

int ZELVault::readRootRecords_imp(const QString &indexPath, ZELCipher *storedCipher, unsigned int *value,
                                  QByteArray *records)
{
    // A planted link would load a tree from outside the vault, as a linked content file would give content.
    if (QFileInfo(indexPath).isSymLink())
    {
        ZLOG_ERROR << "damaged vault: the index file" << indexPath << "is a symbolic link";
        return 1;
    }
    if (QFileInfo(indexPath).size() > Cindral::kIndexInflateCeiling)
    {
        ZLOG_ERROR << "could not read index file: it is too large" << indexPath;
        return 1;
    }
    ZELCryptoFile file(indexPath);
    const int opened = file.open(QIODevice::ReadOnly, storedCipher, vaultKey(), value);
    if (opened == ZELCryptoFile::WrongKey)
    {
        ZLOG_ERROR << "could not load vault, invalid password";
        return ZELErrorCode::WrongKey;
    }
    if (opened == ZELCryptoFile::Unencrypted)
    {
        ZLOG_ERROR << "could not load vault, it is not encrypted";
        return NotEncrypted;
    }
    if (opened != ZELCryptoFile::Opened)
    {
        ZLOG_ERROR << "could not read index file. crypto read returned" << opened;
        return 1;
    }
    if (*value < 1 || *value > 3)
    {
        ZLOG_ERROR << "could not read index file: unknown format" << *value;
        return 1;
    }
    *records = file.readAll();
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed)
    {
        ZLOG_ERROR << "could not read index file" << indexPath << file.errorString();
        return 1;
    }
    // The index's own value tells how it was written (it equals the format it was written with), so a
    // vault caught between its index and its version file still reads.
    if (*value >= 3)
    {
        QDataStream in(*records);
        in.setVersion(QDataStream::Qt_5_9);
        QByteArray compressed;
        in >> compressed;
        if (in.status() != QDataStream::Ok || !in.atEnd())
        {
            ZLOG_ERROR << "could not read index file: damaged index" << indexPath;
            return 1;
        }
        if (!Cindral::inflateBounded(compressed, Cindral::kIndexInflateCeiling, records) || records->isEmpty())
        {
            ZLOG_ERROR << "could not read index file: the index does not decompress" << indexPath;
            return 1;
        }
    }
    return 0;
}

QString ZELVault::ownIndexPath_imp() const
{
    return fileIn(getFullPhysicalVaultPath_imp(), kIndexName);
}

int ZELVault::mergeOwnIndex_imp(QStringList *conflicts)
{
    const QString indexPath = ownIndexPath_imp();
    const DiskStamp seen = diskStampOf(indexPath);
    ZELCipher storedCipher = cipher();
    unsigned int value = 0;
    QByteArray records;
    const int read = readRootRecords_imp(indexPath, &storedCipher, &value, &records);
    if (read != 0)
        return 1;
    if (value < 2)
    {
        ZLOG_ERROR << "the root index" << indexPath << "was rewritten in an old format; it is not merged";
        return 1;
    }
    QDataStream in(records);
    in.setVersion(QDataStream::Qt_5_9);
    ZELVaultType type = ZELVaultUndefined;
    QString storedName;
    QDateTime created, modified;
    in >> type >> storedName >> created >> modified;
    // Made as children of a scratch folder, so that none of them is taken for one of ours.
    ZELFolder scratch(nullptr, QStringLiteral("scratch"));
    QList<ZELItem *> theirs;
    bool damaged = in.status() != QDataStream::Ok;
    while (!damaged && !in.atEnd())
    {
        ZELItem *item = nullptr;
        try
        {
            item = ZELItem::item_factory(in, value, &scratch);
        }
        catch (...)
        {
            qDeleteAll(theirs);
            throw;
        }
        if (!item)
            damaged = true;
        else
            theirs << item;
    }
    if (damaged)
    {
        qDeleteAll(theirs);
        ZLOG_ERROR << "could not read index file: damaged index" << indexPath;
        return 1;
    }
    for (ZELItem *item : qAsConst(theirs))
        item->SetParent(this);
    SetModifiedDate(modified);
    mergeChildren_imp(theirs, seen, conflicts);
    setIdxTimeStamp_imp(Cindral::FileUtils::modifiedUtc(indexPath));
    return 0;
}

int ZELVault::readRootItems_imp(QDataStream &in, unsigned int value, const QString &indexPath,
                                const QString &storedName, const QString &previousName, QList<ZELItem *> &list)
{
    const QList<ZELItem *> before = children_imp();
    // Format 1 records name their containers by a path that starts with the stored vault name.
    if (value == 1 && !storedName.isEmpty())
        SetName_imp(storedName);
    QSet<ZELItem *> listed;
    auto undo = [&]() {
        if (value >= 2)
        {
            for (ZELItem *item : list)
                if (!before.contains(item))
                    delete item;
            setChildren_imp(before);
            for (ZELItem *item : before)
                item->SetParent(this);
        }
        SetName_imp(previousName);
    };
    while (!in.atEnd())
    {
        ZELItem *item = nullptr;
        try
        {
            item = ZELItem::item_factory(in, value, this);
        }
        catch (...)
        {
            undo();
            throw;
        }
        if (!item)
        {
            undo();
            if (in.status() != QDataStream::Ok)
            {
                ZLOG_ERROR << "could not read index file: damaged record in" << indexPath;
                return 1;
            }
            throw ZELException(QCoreApplication::translate("MainWindowClass", "Invalid class name in archive."));
        }
        // The factory hands back an existing item for a record equal to it; it is listed once.
        if (!listed.contains(item))
        {
            listed.insert(item);
            list.append(item);
        }
    }
    if (value >= 2)
    {
        const QString fault = treeFault_imp(list, before);
        if (!fault.isEmpty())
        {
            undo();
            ZLOG_ERROR << "could not read index file: damaged index" << indexPath << "of the vault" << GetName() << ":"
                       << fault;
            return 1;
        }
    }
    return 0;
}

bool ZELVault::nameTakenBySibling_imp(const QString &name)
{
    auto *root = GetParentContainer();
    if (!root)
        return false;
    for (ZELItem *sibling : root->children_imp())
        if (sibling != this && sibling->GetName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void ZELVault::takeRootItems_imp(unsigned int value, const QList<ZELItem *> &list)
{
    if (value >= 2)
    {
        replaceChildren_imp(list);
        return;
    }
    // The whole tree came from this one index: every folder in it is complete.
    QList<ZELItemContainer *> pending{this};
    while (!pending.isEmpty())
    {
        ZELItemContainer *container = pending.takeLast();
        container->setLoaded(true);
        for (ZELItem *child : container->children_imp())
            if (auto *sub = item_cast<ZELItemContainer *>(child))
                pending.append(sub);
    }
}

void ZELVault::watchRootIndex_imp()
{
    const QString rootIndex = fileIn(getFullPhysicalVaultPath_imp(), kIndexName);
    const QDateTime stamp = Cindral::FileUtils::modifiedUtc(rootIndex);
    setIdxTimeStamp_imp(stamp);
    if (!watchedContainer(rootIndex))
        addIndexWatcher_imp(this, rootIndex);
    noteOwnIndex_imp(rootIndex, stamp);
    if (formatVersion() >= 3)
    {
        const QString idx = getFullPhysicalVaultPath_imp() + QStringLiteral("/idx");
        if (!watchedContainer(idx))
            addIndexWatcher_imp(this, idx);
    }
}

int ZELVault::readRootIndex_imp(const QString &indexPath)
{
    const DiskStamp seen = diskStampOf(indexPath);
    ZELCipher storedCipher = cipher();
    unsigned int value = 0;
    QByteArray records;
    const int read = readRootRecords_imp(indexPath, &storedCipher, &value, &records);
    if (read != 0)
        return read;

    QDataStream in(records);
    in.setVersion(QDataStream::Qt_5_9);
    ZELVaultType type = ZELVaultUndefined;
    QString storedName;
    QDateTime created, modified;
    in >> type >> storedName >> created >> modified;
    if (in.status() != QDataStream::Ok)
    {
        ZLOG_ERROR << "could not read index file: damaged index" << indexPath;
        return 1;
    }
    const QString previousName = GetName();
    QList<ZELItem *> list;
    // The top folders' ids are claimed while their records are read: they are listed before another read claims.
    std::unique_lock<std::mutex> joining(m_folderJoinMutex, std::defer_lock);
    if (value >= 2)
        joining.lock();
    const int itemsRead = readRootItems_imp(in, value, indexPath, storedName, previousName, list);
    if (itemsRead != 0)
        return itemsRead;

    setCipher(storedCipher);
    setVaultType(type);
    // A registered vault whose stored name clashes with another vault keeps the name it was given, so that
    // look-ups by display path stay unambiguous.
    if (storedName.isEmpty() || nameTakenBySibling_imp(storedName))
        SetName_imp(previousName);
    else
        SetName_imp(storedName);
    SetCreatedDate(created);
    SetModifiedDate(modified);
    takeRootItems_imp(value, list);
    if (joining.owns_lock())
        joining.unlock();
    if (value >= 2)
        noteStored_imp(list, seen);
    clearSaveNeededFlag();
    watchRootIndex_imp();
    setLoaded(true);
    return 0;
}

bool ZELVault::holdsInTree_imp(ZELItem *item) const
{
    while (item != this)
    {
        ZELItemContainer *parent = item ? item->GetParentContainer() : nullptr;
        if (!parent)
            return false;
        if (parent->getItem_imp(item->GetName()) != item && !parent->children_imp().contains(item))
            return false;
        item = parent;
    }
    return true;
}

void ZELVault::unload()
{
    ZLOG_DEBUG << "doing vault unload";
    setLoaded(false);
    removeAll();
    // Indexes seen missing belonged to folders that are gone now: an unloaded vault has nothing to repair, and
    // a beat that ran while the unload waited for work on the vault must not leave a report behind.
    std::lock_guard<std::mutex> guard(m_beatMutex);
    m_pendingIndex.clear();
    m_missingIndex.clear();
}

// ---- version file --------------------------------------------------------------------------------------

int ZELVault::saveVaultVersion()
{
    const QString path = getVersionFileName();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << quint32(formatVersion()) << GetId() << vaultType() << cipher() << GetName();
    }
    QString error;
    ZELSaveJournal *transaction = ZELSaveJournal::current(getFullPhysicalVaultPath_imp());
    if (!transaction)
    {
        if (!Cindral::AtomicFile::writeFile(path, bytes, &error))
        {
            ZLOG_ERROR << "Cannot write version file" << path << "error" << error;
            return 1;
        }
        return 0;
    }
    // Inside a larger save (the upgrade): the new file switches together with the indexes.
    Cindral::AtomicFile out(path);
    const int fd = out.open();
    bool ok = fd >= 0;
    if (ok)
    {
        // Through the creating descriptor: the temporary's name is never opened again.
        ok = Cindral::writeAll(fd, bytes.constData(), bytes.size());
        if (!ok)
            error = QString::fromLocal8Bit(std::strerror(errno));
        ok = ok && out.prepare();
    }
    if (ok)
        transaction->lockReplacement(out.tempPath());
    if (!ok || !transaction->stageReplacement(out.tempPath(), path))
    {
        if (error.isEmpty())
            error = out.error();
        out.cancel();
        ZLOG_ERROR << "Cannot write version file" << path << "error" << error;
        return 1;
    }
    return 0;
}

int ZELVault::readVaultVersion()
{
    struct Fields
    {
        quint32 format = 0;
        QUuid id;
        ZELVaultType type = ZELVaultUndefined;
        ZELCipher cipher = ZELCipherNone;
    };
    auto parse = [](const QString &path, Fields &out, QString *error) {
        QFile file(path);
        // A named pipe in the file's place would block the open for good.
        if (!Cindral::FileUtils::openRegularForRead(file))
        {
            *error = QStringLiteral("not a readable file");
            return false;
        }
        QDataStream in(&file);
        in.setVersion(QDataStream::Qt_5_9);
        in >> out.format >> out.id >> out.type >> out.cipher;
        // A short or foreign file must not turn into format 0 and a null id.
        if (in.status() != QDataStream::Ok || out.format < 1 || out.format > 3 || out.id.isNull())
        {
            *error = QStringLiteral("damaged file");
            return false;
        }
        return true;
    };

    const QString path = getVersionFileName();
    // An interrupted save may hold the newer version file; it is finished before anything is read.
    if (!isLoaded() && isAvailable() && !finishInterruptedSave_imp(nullptr))
        ZLOG_ERROR << "an interrupted save of" << getFullPhysicalVaultPath_imp() << "could not be finished";
    Fields fields;
    QString error;
    bool ok = parse(path, fields, &error);
    // An interrupted replacement on a volume without a journal: finish it. A journal still waiting names its own.
    if (!ok && !QFileInfo::exists(ZELSaveJournal::journalPath(getFullPhysicalVaultPath_imp())))
    {
        for (const QString &tmp : Cindral::AtomicFile::temporariesOf(path))
        {
            QString ignored;
            if (!parse(tmp, fields, &ignored))
                continue;
            ZLOG_WARNING << "version file restored from an interrupted write:" << tmp;
            Cindral::FileUtils::rename(tmp, path);
            ok = true;
            break;
        }
    }
    if (!ok)
    {
        ZLOG_ERROR << "Cannot read version file" << path << "error" << error;
        return 1;
    }
    setFormatVersion(fields.format);
    SetId(fields.id);
    setVaultType(fields.type);
    setCipher(fields.cipher);
    setTargetFormatVersion(fields.format);
    return 0;
}

// ---- look-up -------------------------------------------------------------------------------------------

ZELItemTryLocker *ZELVault::getItem(const QString &path, bool write, int timeoutMs, bool withChildren) const
{
    auto *self = const_cast<ZELVault *>(this);
    QElapsedTimer clock;
    clock.start();
    for (;;)
    {
        try
        {
            const int step = ZELTimeouts::lockStepMs();
            if (path == QLatin1String("/"))
                return new ZELItemTryLocker(self, write, step, withChildren);
            ZELItemTryLocker walk(path.contains(QLatin1Char('/')) ? self : nullptr, write, step);
            ZELItem *found = self->itemAtPath_imp(path);
            if (!found)
                return nullptr;
            return new ZELItemTryLocker(found, write, step, withChildren);
        }
        catch (const ZELException &e)
        {
            ZLOG_DEBUG << "getItem is waiting for ZELItem to unlock.";
            if (e.getErrorCode() != ZELErrorCode::ItemLocked)
                throw;
        }
        QThread::msleep(ZELTimeouts::lockStepMs());
        if (timeoutMs != -1 && clock.elapsed() >= timeoutMs)
            throw ZELException(ZELErrorCode::ItemLocked);
    }
}

ZELItem *ZELVault::itemAtPath_imp(const QString &path)
{
    if (path == QLatin1String("/"))
        return this;
    if (!path.contains(QLatin1Char('/')))
        return nullptr;
    const QStringList parts = path.split(QLatin1Char('/'));
    ZELItemContainer *current = this;
    ZELItem *found = nullptr;
    for (int i = 1; i < parts.size(); ++i)
    {
        found = current->getItem_imp(parts.at(i));
        if (!found)
            return nullptr;
        if (i + 1 < parts.size())
        {
            if (found->GetClassID() != ClassFolder)
                return nullptr;
            current = static_cast<ZELItemContainer *>(found);
        }
    }
    return found;
}

ZELItemContainer *ZELVault::getItemContainer(QString path)
{
    if (path.size() <= 1)
        return this;
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QStringList parts = path.split(QLatin1Char('/'));
    ZELItemContainer *current = this;
    for (int i = 1; i < parts.size(); ++i)
    {
        ZELItem *found = current->getItem_imp(parts.at(i));
        if (!found || found->GetClassID() == ClassFile)
            return nullptr;
        auto *container = item_cast<ZELItemContainer *>(found);
        if (!container)
            return nullptr;
        current = container;
    }
    return current;
}

QString ZELVault::restoreJournalPath(const QString &vaultFolder)
{
    return ZELRestoreJournal::pathFor(vaultFolder);
}

QStringList ZELVault::finishInterruptedRestore(const QString &vaultFolder, const ZELKey &key)
{
    return ZELRestoreJournal::finish(vaultFolder, key);
}
