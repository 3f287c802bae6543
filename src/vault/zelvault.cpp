#include "vault/zelvault.h"

#include "core/fileutils.h"
#include "core/zellogger.h"
#include "vault/zelitemtrylocker.h"

QDataStream &operator<<(QDataStream &stream, const ZELVaultType &type)
{
    return stream << qint32(type);
}

QDataStream &operator>>(QDataStream &stream, ZELVaultType &type)
{
    qint32 value = 0;
    stream >> value;
    type = ZELVaultType(value);
    return stream;
}

ZELVault::ZELVault(ZELItem *parent, QString name, QString physicalPath, ZELCipher cipher, ZELKey key)
    : ZELItemContainer(name, parent), m_key(std::move(key)), m_cipher(qint32(cipher)),
      m_physicalPath(std::move(physicalPath)), m_indexWatcher(new QFileSystemWatcher(this))
{
    // Unlike a new folder, a vault has nothing to save until something changes.
    clearSaveNeededFlag();
}

ZELVault::~ZELVault()
{
    removeAll_imp();
    freeDetachedItems();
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
    ZELItemTryLocker locker(const_cast<ZELVault *>(this), false, ZELLockTiming::defaultTimeoutMs());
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

void ZELVault::addIndexWatcher(ZELItemContainer *container, const QString &path) const
{
    ZELItemTryLocker locker(const_cast<ZELVault *>(this), false, ZELLockTiming::defaultTimeoutMs());
    addIndexWatcher_imp(container, path);
}

void ZELVault::removeIndexWatcher(const QString &path) const
{
    ZELItemTryLocker locker(const_cast<ZELVault *>(this), false, ZELLockTiming::defaultTimeoutMs());
    removeIndexWatcher_imp(path);
}

void ZELVault::addIndexWatcher_imp(ZELItemContainer *container, const QString &path) const
{
    std::lock_guard<std::mutex> guard(m_watchMutex);
    if (m_watchTable.contains(path))
        return;
    if (formatVersion() < 3)
        m_indexWatcher->addPath(path);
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
    if (formatVersion() < 3)
        m_indexWatcher->removePath(path);
    m_watchTable.remove(path);
}

void ZELVault::releaseIndexWatcher_imp(const QString &path, const ZELItemContainer *container) const
{
    std::lock_guard<std::mutex> guard(m_watchMutex);
    auto it = m_watchTable.find(path);
    if (it == m_watchTable.end() || it.value() != container)
        return;
    if (formatVersion() < 3)
        m_indexWatcher->removePath(path);
    m_watchTable.erase(it);
}

ZELItemContainer *ZELVault::watchedContainer(const QString &path) const
{
    std::lock_guard<std::mutex> guard(m_watchMutex);
    return m_watchTable.value(path, nullptr);
}

// ---- detached items and deferred removals --------------------------------------------------------------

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
    if (!m_pendingRemovals.contains(path))
        m_pendingRemovals.append(path);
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
    return out;
}

void ZELVault::restorePendingRemovals(const QStringList &paths)
{
    std::lock_guard<std::mutex> guard(m_detachedMutex);
    for (const QString &p : paths)
        if (!m_pendingRemovals.contains(p))
            m_pendingRemovals.append(p);
}

void ZELVault::removePendingFiles(const QStringList &paths)
{
    if (!paths.isEmpty())
        Cindral::FileUtils::removeDelayed(paths, false);
}

void ZELVault::syncProgress(const QString &text)
{
    emit itemSyncProgress(text);
}
