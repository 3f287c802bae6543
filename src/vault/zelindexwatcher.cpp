#include "vault/zelindexwatcher.h"

#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QThread>

ZELIndexWatcher *ZELIndexWatcher::getInstance()
{
    // Never deleted: vaults everywhere hold subscriptions.
    static ZELIndexWatcher *instance = new ZELIndexWatcher();
    return instance;
}

ZELIndexWatcher::ZELIndexWatcher() : m_watcher(new QFileSystemWatcher(this))
{
    if (QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &ZELIndexWatcher::changed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &ZELIndexWatcher::changed);
}

void ZELIndexWatcher::watch(ZELVault *vault, const QString &path)
{
    {
        QMutexLocker guard(&m_mutex);
        auto &list = m_subscribers[path];
        for (const QPointer<ZELVault> &v : list)
            if (v == vault)
                return;
        list.append(vault);
    }
    reconcileLater(path);
}

void ZELIndexWatcher::unwatch(ZELVault *vault, const QString &path)
{
    {
        QMutexLocker guard(&m_mutex);
        auto it = m_subscribers.find(path);
        if (it == m_subscribers.end())
            return;
        it->removeAll(QPointer<ZELVault>(vault));
        // Entries of vaults that are gone are dropped on the way.
        it->removeAll(QPointer<ZELVault>());
        if (it->isEmpty())
            m_subscribers.erase(it);
    }
    reconcileLater(path);
}

void ZELIndexWatcher::rewatch(const QString &path)
{
    reconcileLater(path);
}

bool ZELIndexWatcher::isWatched(const QString &path) const
{
    return m_watcher->files().contains(path) || m_watcher->directories().contains(path);
}

void ZELIndexWatcher::reconcileLater(const QString &path)
{
    // QFileSystemWatcher is not thread-safe. Other threads never wait for this one: they post the work.
    if (QThread::currentThread() == thread())
        reconcile(path);
    else
        QMetaObject::invokeMethod(
            this, [this, path]() { reconcile(path); }, Qt::QueuedConnection);
}

void ZELIndexWatcher::reconcile(const QString &path)
{
    bool wanted;
    {
        QMutexLocker guard(&m_mutex);
        wanted = !m_subscribers.value(path).isEmpty();
    }
    const bool watched = m_watcher->files().contains(path) || m_watcher->directories().contains(path);
    if (wanted && !watched && QFileInfo::exists(path))
        m_watcher->addPath(path);
    else if (!wanted && watched)
        m_watcher->removePath(path);
}

void ZELIndexWatcher::changed(const QString &path)
{
    QList<QPointer<ZELVault>> vaults;
    {
        QMutexLocker guard(&m_mutex);
        vaults = m_subscribers.value(path);
    }
    // A file replaced by a rename leaves the watch list; it is watched again as long as it is subscribed.
    reconcile(path);
    for (const QPointer<ZELVault> &vault : vaults)
        if (vault)
            vault->on_indexChanged(path);
}
