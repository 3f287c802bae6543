/*
 * Keeps a list of subscribed vaults for each path and brings the shared file watcher in line with
 * it. Subscribing and unsubscribing edit the list under the mutex, then reconcile on this object's
 * thread, directly or by a posted call. A change signal reconciles its path too, then reaches each
 * subscribed vault that still exists.
 */
#include "vault/zelindexwatcher.h"

#include "core/zelhandoff.h"
#include "platform/sharedfilewatcher.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

ZELIndexWatcher *ZELIndexWatcher::getInstance()
{
    // Never deleted: vaults everywhere hold subscriptions.
    static ZELIndexWatcher *instance = new ZELIndexWatcher();
    return instance;
}

ZELIndexWatcher::ZELIndexWatcher()
{
    // The first caller may be on a worker thread; posted calls need the application's thread to
    // run them.
    if (QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());
    // The shared watcher is made on this object's thread.
    QMetaObject::invokeMethod(
        this,
        [this]() {
            SharedFileWatcher *shared = SharedFileWatcher::instance();
            connect(shared, &SharedFileWatcher::fileChanged, this, &ZELIndexWatcher::changed);
            connect(shared, &SharedFileWatcher::directoryChanged, this, &ZELIndexWatcher::changed);
        },
        QThread::currentThread() == thread() ? Qt::DirectConnection : Qt::QueuedConnection);
}

void ZELIndexWatcher::watch(ZELVault *vault, const QString &path)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        auto &list = m_subscribers[path];
        // A vault is listed once per path, so a repeated watch needs only one unwatch.
        for (const QPointer<ZELVault> &v : list)
            if (v == vault)
                return;
        list.append(vault);
    }
    // Called after the mutex is released: reconcile may run at once and takes the same
    // non-recursive mutex.
    reconcileLater(path);
}

void ZELIndexWatcher::unwatch(ZELVault *vault, const QString &path)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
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
    return SharedFileWatcher::instance()->isWatched(path);
}

void ZELIndexWatcher::reconcileLater(const QString &path)
{
    // QFileSystemWatcher is not thread-safe. Other threads never wait for this one: they post the work.
    if (QThread::currentThread() == thread())
        reconcile(path);
    else
        ZELHandOff::post(this, [this, path]() { reconcile(path); });
}

void ZELIndexWatcher::reconcile(const QString &path)
{
    bool wanted;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Looked up when the work runs, not when it was posted, so a watch quickly followed by an
        // unwatch ends unwatched.
        wanted = !m_subscribers.value(path).isEmpty();
    }
    SharedFileWatcher *shared = SharedFileWatcher::instance();
    // A path that does not exist yet stays out of m_added, so a later rewatch can still add it.
    if (wanted && !m_added.contains(path) && QFileInfo::exists(path))
    {
        m_added.insert(path);
        shared->addPath(path);
    }
    else if (!wanted && m_added.contains(path))
    {
        m_added.remove(path);
        shared->removePath(path);
    }
}

void ZELIndexWatcher::changed(const QString &path)
{
    QList<QPointer<ZELVault>> vaults;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Works on a copy, so vaults are called without the mutex and may subscribe or unsubscribe
        // from their handler.
        vaults = m_subscribers.value(path);
    }
    // The shared watcher watches a replaced or returning path again by itself.
    reconcile(path);
    for (const QPointer<ZELVault> &vault : vaults)
        if (vault)
            vault->on_indexChanged(path);
}
