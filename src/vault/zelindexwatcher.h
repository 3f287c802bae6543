#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <mutex>

#include <QSet>

class ZELVault;

// The vaults' subscriptions to the process's one file watcher (SharedFileWatcher; inotify instances are
// limited). Vaults subscribe index files or folders from any thread; the watcher itself is only touched on
// the thread this object lives on (the GUI thread), and a path is (re-)added whenever it is subscribed and
// exists, so a file replaced by a rename or one that comes back is watched again. Changes go to every
// subscribed vault's on_indexChanged.
class ZELIndexWatcher : public QObject
{
    Q_OBJECT

public:
    static ZELIndexWatcher *getInstance();

    void watch(ZELVault *vault, const QString &path);
    void unwatch(ZELVault *vault, const QString &path);
    // Adds the path to the watcher again when it is subscribed and exists.
    void rewatch(const QString &path);
    bool isWatched(const QString &path) const;

private:
    ZELIndexWatcher();
    void reconcile(const QString &path);
    void reconcileLater(const QString &path);
    void changed(const QString &path);

    // Paths this object holds one reference to in the shared watcher.
    QSet<QString> m_added;
    mutable std::mutex m_mutex;
    QHash<QString, QList<QPointer<ZELVault>>> m_subscribers;
};
