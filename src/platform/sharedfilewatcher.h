#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// The process's one QFileSystemWatcher. Each inotify watcher costs one of the few inotify instances a user
// may hold, so every file and folder watch of the program goes through here, counted per path: a path
// stays watched until each of its watchers has let go of it.
//
// Paths on network volumes are polled instead: changes made by other computers raise no inotify event,
// and a stalled server must not stall the GUI, so each poll runs on the global thread pool and a path
// whose last poll has not come back is not polled again. The first poll of a path is reported as a
// change, so nothing between a watcher's own reading and that first look goes unseen. A watched file replaced by an
// editor's rename-save, or a folder that went away and came back, is watched again on its own.
//
// GUI thread only; the signals carry the path as it was given to addPath.
class SharedFileWatcher : public QObject
{
    Q_OBJECT

public:
    static SharedFileWatcher *instance();

    void addPath(const QString &path);
    void removePath(const QString &path);
    bool isWatched(const QString &path) const;
    // Whether the path is polled rather than watched through inotify.
    bool isPolled(const QString &path) const;

    // The poll interval of network paths and of watched paths that went missing (2000 ms); tests shorten it.
    static void setPollInterval(int ms);

    // Whether a path lies on a network volume, answered from the mount table alone (no call that could
    // wait for a server). Tests replace it; an empty function restores the mount table.
    using NetworkTest = std::function<bool(const QString &path)>;
    static void setNetworkTest(NetworkTest test);
    static bool isNetworkPath(const QString &path);

    // What a poll compares: a digest of the entry (and, for a folder, of the names, sizes and times of its
    // entries); empty when the path does not exist. Runs on a pool thread. Tests replace it.
    using Snapshot = std::function<QByteArray(const QString &path)>;
    static void setSnapshot(Snapshot snapshot);
    static QByteArray snapshot(const QString &path);

signals:
    void directoryChanged(const QString &path);
    void fileChanged(const QString &path);

private:
    SharedFileWatcher();
    void onDirectoryChanged(const QString &path);
    void onFileChanged(const QString &path);
    void poll();
    void pollDone(const QString &path, const QByteArray &digest);
    void updateTimer();

    struct Polled
    {
        QByteArray digest;
        bool known = false; // a first digest has come back
        bool running = false;
        bool isDir = false;
    };

    QFileSystemWatcher m_watcher;
    QHash<QString, int> m_refs;
    QHash<QString, Polled> m_polled;
    // Watched through inotify but gone from the watcher (deleted, or replaced by a rename).
    QHash<QString, bool> m_lost; // path -> was a folder
    QTimer m_timer;
};
