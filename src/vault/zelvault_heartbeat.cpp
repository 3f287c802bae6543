// The vault's heartbeat: delayed saves, coalesced refreshes and the reaction to index files that changed
// or vanished behind the program's back.
#include "core/fileutils.h"
#include "core/zelexception.h"
#include "core/zelhandoff.h"
#include "core/zellogger.h"
#include "core/zeltimeouts.h"
#include "vault/zelindexwatcher.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zellockorder.h"
#include "vault/zelvault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <sys/stat.h>

namespace
{
// A heartbeat save that found another save of the vault running.
const int kSaveSkipped = -1;

std::mutex s_reactionHookMutex;
ZELVault::IndexReactionHook s_reactionHook;

// The loaded folder at or below `container` whose own index is `path`. Folders not loaded are not read.
ZELItemContainer *loadedOwnerBelow(ZELItemContainer *container, const QString &path)
{
    for (ZELItem *child : container->children_imp())
    {
        auto *folder = item_cast<ZELItemContainer *>(child);
        if (!folder || !folder->isLoaded())
            continue;
        if (folder->getIndexFilePhysicalName(false) == path)
            return folder;
        if (ZELItemContainer *below = loadedOwnerBelow(folder, path))
            return below;
    }
    return nullptr;
}

// The loaded container (the vault itself for its root index and "idx" folder) whose index is `path`, whether
// or not it is watched at this moment; null once none names it (its folder was deleted or unloaded).
ZELItemContainer *indexOwner(const ZELVault *vault, const QString &path)
{
    if (ZELItemContainer *watched = vault->watchedContainer(path))
        return watched;
    auto *self = const_cast<ZELVault *>(vault);
    if (!vault->isLoaded())
        return nullptr;
    const QString folder = vault->getFullPhysicalVaultPath_imp();
    if (path == folder + QStringLiteral("/index.dat") || path == folder + QStringLiteral("/idx"))
        return self;
    return loadedOwnerBelow(self, path);
}
} // namespace

void ZELVault::runOnPool(std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> guard(m_taskMutex);
        if (isClosing())
            return;
        ++m_tasks;
    }
    ZELHandOff::start([this, work]() {
        try
        {
            work();
        }
        catch (const ZELException &e)
        {
            ZLOG_ERROR << "vault task failed:" << e.message();
        }
        catch (const std::exception &e)
        {
            ZLOG_ERROR << "vault task failed:" << e.what();
        }
        std::lock_guard<std::mutex> guard(m_taskMutex);
        --m_tasks;
        m_taskDone.notify_all();
    });
}

std::unique_ptr<ZELItemTryLocker> ZELVault::lockUnlessClosing(bool write)
{
    while (!isClosing())
        if (auto locker = ZELItemTryLocker::tryLock(this, write, ZELTimeouts::taskLockSliceMs()))
            return locker;
    return nullptr;
}

// ---- save marking --------------------------------------------------------------------------------------

void ZELVault::setSaveNeeded()
{
    ZELItemTryLocker locker(this, true, ZELTimeouts::lockTimeoutMs());
    setSaveNeeded_imp();
}

void ZELVault::setSaveNeeded_imp()
{
    ZELItemContainer::setSaveNeeded_imp();
    std::lock_guard<std::mutex> guard(m_beatMutex);
    m_refreshPending = true;
    // An invalid clock (a heartbeat save runs) is restarted when that save ends.
    if (m_saveClock.isValid() && m_saveClock.elapsed() > ZELTimeouts::saveRestartMs())
        m_saveClock.restart();
    else
        ZLOG_DEBUG << "Too early, don't restart the timer";
}

void ZELVault::startHeartbeat()
{
    if (QThread::currentThread() != thread())
        return;
    m_heartbeatTimer->start(ZELTimeouts::heartbeatMs());
    std::lock_guard<std::mutex> guard(m_beatMutex);
    if (!m_beatSaveRunning)
        m_saveClock.restart();
}

// ---- refresh requests ----------------------------------------------------------------------------------

void ZELVault::refresh(const QString &folderPath, bool immediate)
{
    ZELItemTryLocker locker(this, true, ZELTimeouts::lockTimeoutMs());
    refresh_imp(folderPath, immediate);
}

void ZELVault::refresh_imp(const QString &folderPath, bool immediate)
{
    if (immediate)
    {
        emit vaultRefresh(GetName() + folderPath);
        return;
    }
    QString sendNow;
    {
        std::lock_guard<std::mutex> guard(m_beatMutex);
        if (m_refreshPending)
        {
            if (folderPath.compare(m_queuedRefresh, Qt::CaseInsensitive) == 0)
                return;
            sendNow = m_queuedRefresh;
        }
        m_refreshPending = true;
        m_queuedRefresh = folderPath;
    }
    if (!sendNow.isEmpty())
        emit vaultRefresh(GetName() + sendNow);
}

// ---- the beat ------------------------------------------------------------------------------------------

void ZELVault::heartbeat()
{
    // Never inside a frame that holds item locks (a nested event loop), never twice at once.
    if (m_inBeat || ZELItemTryLocker::heldByCurrentThread() > 0 || isClosing())
        return;
    m_inBeat = true;
    QString refreshTarget;
    try
    {
        bool damaged = false;
        {
            // The window never waits for a busy vault (a sync holds it for long stretches): it is beaten again.
            auto locker = ZELItemTryLocker::tryLock(this, true, ZELTimeouts::lockStepMs());
            if (!locker)
            {
                // Beaten again later; no exception (each would be logged), a sync meets this many times.
                ZLOG_DEBUG << "heartbeat: the vault stayed busy";
                m_inBeat = false;
                return;
            }
            QStringList returned;
            QStringList stayedAway;
            {
                std::lock_guard<std::mutex> guard(m_beatMutex);
                for (int i = 0; i < m_pendingIndex.size();)
                {
                    const PendingIndex &entry = m_pendingIndex.at(i);
                    // Looked at first: a beat that came late (a busy machine) still sees a returned file.
                    if (QFileInfo::exists(entry.path))
                    {
                        returned.append(entry.path);
                        m_pendingIndex.removeAt(i);
                    }
                    else if (entry.clock.elapsed() >= ZELTimeouts::missingIndexGraceMs())
                    {
                        stayedAway.append(entry.path);
                        m_pendingIndex.removeAt(i);
                    }
                    else
                    {
                        ++i;
                    }
                }
            }
            // An index that no loaded folder names any more went with its folder (our own delete). The watch
            // table alone cannot tell: a save of the folder lets go of its watch until it has written the
            // index, and one that fails meanwhile leaves the index gone for good.
            for (const QString &path : qAsConst(stayedAway))
            {
                if (!indexOwner(this, path))
                    continue;
                std::lock_guard<std::mutex> guard(m_beatMutex);
                if (!m_missingIndex.contains(path))
                {
                    m_missingIndex.append(path);
                    damaged = true;
                }
            }
            for (const QString &path : qAsConst(returned))
                pullExternalChange(path);
        }
        if (damaged)
            emit vaultDamaged(this);

        bool startSave = false;
        {
            auto locker = ZELItemTryLocker::tryLock(this, false, ZELTimeouts::lockStepMs());
            if (!locker)
            {
                // Beaten again later; no exception (each would be logged), a sync meets this many times.
                ZLOG_DEBUG << "heartbeat: the vault stayed busy";
                m_inBeat = false;
                return;
            }
            std::lock_guard<std::mutex> guard(m_beatMutex);
            if (m_refreshPending)
            {
                m_refreshPending = false;
                if (!m_queuedRefresh.isEmpty())
                    refreshTarget = GetName() + m_queuedRefresh;
                m_queuedRefresh.clear();
            }
            if (isSaveNeeded() && !isSaveRunning() && !m_beatSaveRunning && isLoaded() && m_saveClock.isValid() &&
                m_saveClock.elapsed() > ZELTimeouts::saveDelayMs())
            {
                m_beatSaveRunning = true;
                setSaveRunning(true);
                m_saveClock.invalidate();
                startSave = true;
            }
        }
        if (startSave)
        {
            // The beat hands the save over and returns; it never waits for it.
            runOnPool([this]() {
                int result = kSaveSkipped;
                try
                {
                    saveStep(SaveStep::BackgroundSaveLocks);
                    // The vault's lock before the save mutex (see ZELLockOrder): a sync that holds the vault and
                    // saves meanwhile gets the mutex. A save of this vault that runs already (the window's, the
                    // sync's) is not waited for.
                    auto locker = lockUnlessClosing(false);
                    if (!locker)
                        result = 1;
                    else if (saveMutex().try_lock())
                    {
                        ZELLockOrder::saveTaken(this);
                        try
                        {
                            result = save_imp();
                        }
                        catch (...)
                        {
                            ZELLockOrder::saveReleased(this);
                            saveMutex().unlock();
                            saveMutexReleased();
                            throw;
                        }
                        ZELLockOrder::saveReleased(this);
                        saveMutex().unlock();
                        saveMutexReleased();
                    }
                }
                catch (...)
                {
                    ZELHandOff::post(this, [this]() { heartbeatSaveFinished(1); });
                    throw;
                }
                ZELHandOff::post(this, [this, result]() { heartbeatSaveFinished(result); });
            });
            {
                std::lock_guard<std::mutex> guard(m_beatMutex);
                // Nothing was started (the vault is closing).
                if (isClosing())
                    m_beatSaveRunning = false;
            }
        }
        if (!refreshTarget.isEmpty())
            emit vaultRefresh(refreshTarget);
    }
    catch (const ZELException &e)
    {
        // A vault that stayed busy longer than the lock time (a long sync) is simply beaten again later.
        if (e.getErrorCode() == ZELErrorCode::ItemLocked)
            ZLOG_DEBUG << "heartbeat: the vault stayed busy";
        else
            ZLOG_ERROR << "heartbeat failed:" << e.message();
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "heartbeat failed:" << e.what();
    }
    m_inBeat = false;
}

void ZELVault::heartbeatSaveFinished(int result)
{
    {
        std::lock_guard<std::mutex> guard(m_beatMutex);
        m_beatSaveRunning = false;
        m_saveClock.restart();
    }
    setSaveRunning(false);
    if (result == kSaveSkipped)
        ZLOG_DEBUG << "heartbeat save skipped: another save of the vault runs";
    else if (result != 0)
        // The save kept the vault marked; a later beat tries again.
        ZLOG_ERROR << "heartbeat save failed with" << result << "; it is retried";
}

// ---- index watching ------------------------------------------------------------------------------------

void ZELVault::on_indexChanged(QString path)
{
    {
        // Bursts (our own saves touch the watched "idx" folder several times) cost one reaction.
        std::lock_guard<std::mutex> guard(m_beatMutex);
        if (m_changesQueued.contains(path))
            return;
        m_changesQueued.append(path);
    }
    runOnPool([this, path]() {
        {
            std::lock_guard<std::mutex> guard(m_beatMutex);
            m_changesQueued.removeAll(path);
        }
        handleIndexChanged(path);
    });
}

void ZELVault::setIndexReactionHook(IndexReactionHook hook)
{
    std::lock_guard<std::mutex> guard(s_reactionHookMutex);
    s_reactionHook = std::move(hook);
}

void ZELVault::noteOwnIndex_imp(const QString &path, const QDateTime &stamp) const
{
    struct stat st;
    const bool seen = ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
    std::lock_guard<std::mutex> guard(m_watchMutex);
    // Changed since the stamp was taken (another writer meanwhile): not known as ours.
    if (!seen || !m_watchTable.contains(path) || !stamp.isValid() ||
        qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000 != stamp.toMSecsSinceEpoch())
    {
        m_ownIndex.remove(path);
        return;
    }
    IndexStamp own;
    own.inode = quint64(st.st_ino);
    own.size = qint64(st.st_size);
    own.seconds = qint64(st.st_mtim.tv_sec);
    own.nanoseconds = qint64(st.st_mtim.tv_nsec);
    m_ownIndex.insert(path, own);
}

bool ZELVault::isOwnChange(const QString &path) const
{
    // A save that runs notes what it wrote when it ends; until then its files would look foreign. Its end (or the
    // vault's closing) wakes this thread; the time limit only guards against a release that was not counted.
    for (;;)
    {
        quint64 ends = 0;
        {
            std::lock_guard<std::mutex> guard(m_saveEndMutex);
            ends = m_saveEnds;
        }
        if (m_saveMutex.try_lock())
            break;
        if (isClosing())
            return true;
        std::unique_lock<std::mutex> guard(m_saveEndMutex);
        m_saveEnd.wait_for(guard, std::chrono::seconds(1), [this, ends] { return m_saveEnds != ends || isClosing(); });
    }
    bool own = true;
    {
        std::lock_guard<std::mutex> guard(m_watchMutex);
        const auto unchanged = [this](const QString &file) {
            const auto found = m_ownIndex.constFind(file);
            struct stat st;
            return found != m_ownIndex.constEnd() && ::lstat(QFile::encodeName(file).constData(), &st) == 0 &&
                   quint64(st.st_ino) == found->inode && qint64(st.st_size) == found->size &&
                   qint64(st.st_mtim.tv_sec) == found->seconds && qint64(st.st_mtim.tv_nsec) == found->nanoseconds;
        };
        if (formatVersion() >= 3 && path == getFullPhysicalVaultPath_imp() + QStringLiteral("/idx"))
        {
            // What the folder's report may be about: the folder indexes watched there.
            const QString prefix = path + QLatin1Char('/');
            for (auto it = m_watchTable.cbegin(); it != m_watchTable.cend() && own; ++it)
                if (it.key().startsWith(prefix))
                    own = unchanged(it.key());
        }
        else if (m_watchTable.contains(path))
        {
            own = unchanged(path);
        }
        else
        {
            // An index no folder watches any more is no one's to reload; one that is gone is looked after.
            own = QFileInfo::exists(path);
        }
    }
    m_saveMutex.unlock();
    saveMutexReleased();
    return own;
}

void ZELVault::handleIndexChanged(const QString &path)
{
    // Our own saves report their writes too: they need no lock of the vault, which a long save or sync holds.
    if (isOwnChange(path))
        return;
    {
        IndexReactionHook hook;
        {
            std::lock_guard<std::mutex> guard(s_reactionHookMutex);
            hook = s_reactionHook;
        }
        if (hook)
            hook(this, path);
    }
    if (QFileInfo::exists(path))
    {
        pullExternalChange(path);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    auto locker = lockUnlessClosing(true);
    if (!locker)
        return;
    std::lock_guard<std::mutex> guard(m_beatMutex);
    for (const PendingIndex &entry : qAsConst(m_pendingIndex))
        if (entry.path == path)
            return;
    m_pendingIndex.append({path, clock});
}

void ZELVault::pullExternalChange(const QString &path)
{
    std::unique_ptr<ZELItemTryLocker> locker;
    if (QThread::currentThread() == thread())
        locker = std::make_unique<ZELItemTryLocker>(this, true, ZELTimeouts::lockTimeoutMs());
    else
        locker = lockUnlessClosing(true);
    if (!locker)
        return;
    if (formatVersion() >= 3 && path == getFullPhysicalVaultPath_imp() + QStringLiteral("/idx"))
    {
        findUpdatedIdx(path);
        ZELIndexWatcher::getInstance()->rewatch(path);
        return;
    }
    ZELItemContainer *container = watchedContainer(path);
    if (!container)
        return;
    // Our own writes fire the watch too; only a file that differs from what we last read or wrote reloads.
    if (Cindral::FileUtils::modifiedUtc(path) != container->getIdxTimeStamp_imp())
    {
        ZLOG_INFO << "index changed on disk, reloading" << container->GetName();
        if (container->load_imp() == 0)
            refresh_imp(container->GetInternalPath_imp(), false);
    }
    ZELIndexWatcher::getInstance()->rewatch(path);
    if (!watchedContainer(path))
        addIndexWatcher_imp(container, path);
}

void ZELVault::findUpdatedIdx(const QString &path)
{
    // A folder index that left the folder gets the same grace as a watched index file that went. A folder
    // unloaded after such a loss ("recover later") is not reported again until it is loaded.
    const QString prefix = path + QLatin1Char('/');
    QStringList gone;
    {
        std::lock_guard<std::mutex> guard(m_watchMutex);
        for (auto it = m_watchTable.cbegin(); it != m_watchTable.cend(); ++it)
            if (it.key().startsWith(prefix) && it.value()->isLoaded() && !QFileInfo::exists(it.key()))
                gone.append(it.key());
    }
    if (!gone.isEmpty())
    {
        QElapsedTimer clock;
        clock.start();
        std::lock_guard<std::mutex> guard(m_beatMutex);
        for (const QString &file : qAsConst(gone))
        {
            const bool pending = std::any_of(m_pendingIndex.cbegin(), m_pendingIndex.cend(),
                                             [&file](const PendingIndex &entry) { return entry.path == file; });
            if (!pending && !m_missingIndex.contains(file))
                m_pendingIndex.append({file, clock});
        }
    }

    const QStringList entries = QDir(path).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : entries)
    {
        const QString file = path + QLatin1Char('/') + name;
        if (!Cindral::FileUtils::isFile(QFileInfo(file)))
            continue;
        ZELItemContainer *container = watchedContainer(file);
        if (!container)
            continue;
        if (container->getIdxTimeStamp_imp() < Cindral::FileUtils::modifiedUtc(file))
        {
            if (container->load_imp() == 0)
                refresh_imp(container->GetInternalPath_imp(), false);
            if (!watchedContainer(file))
                addIndexWatcher_imp(container, file);
        }
    }
}

QStringList ZELVault::missingIndexList() const
{
    std::lock_guard<std::mutex> guard(m_beatMutex);
    return m_missingIndex;
}

int ZELVault::pendingIndexCount() const
{
    std::lock_guard<std::mutex> guard(m_beatMutex);
    return m_pendingIndex.size();
}
