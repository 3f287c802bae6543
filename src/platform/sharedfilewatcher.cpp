/*
 * Reports changes to files and folders through two signals, whichever way a path is observed.
 * addPath sends a path either to the inotify-backed watcher or, on a network volume, to m_polled;
 * a local path the watcher refuses or drops waits in m_lost. One timer drives poll, which retries
 * the lost paths and starts a snapshot for each polled path that has none under way; pollDone
 * compares the answer with the last digest and emits the signal. The path tables have no lock and
 * belong to the GUI thread, while the two test hooks are guarded by a mutex because snapshots run
 * on pool threads.
 */
#include "platform/sharedfilewatcher.h"

#include "core/mounttable.h"
#include "core/zelhandoff.h"
#include "core/zellogger.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>

namespace
{
std::atomic<int> pollIntervalMs{2000};

// A standard mutex: the thread sanitizer follows it, not QMutex.
std::mutex hooksMutex;
SharedFileWatcher::NetworkTest networkTest;
SharedFileWatcher::Snapshot snapshotHook;

} // namespace

SharedFileWatcher *SharedFileWatcher::instance()
{
    // The first call creates the object, and its timer and watcher belong to the thread that makes
    // that call, so it has to be the GUI thread.
    static SharedFileWatcher *self = new SharedFileWatcher;
    return self;
}

SharedFileWatcher::SharedFileWatcher()
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &SharedFileWatcher::onDirectoryChanged);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &SharedFileWatcher::onFileChanged);
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &SharedFileWatcher::poll);
}

void SharedFileWatcher::addPath(const QString &path)
{
    if (path.isEmpty())
        return;
    // operator[] starts a new path at 0, so the first caller goes on and leaves the count at 1;
    // later callers just raise it. The choice between polling and inotify is therefore made once,
    // until the last watcher lets go.
    if (m_refs[path]++ > 0)
        return;
    if (isNetworkPath(path))
    {
        m_polled.insert(path, Polled());
        // Polls at once instead of waiting for the next tick; paths whose snapshot is still
        // running are skipped there.
        poll();
    }
    else
    {
        // The kind is kept with a refused path so that the retry in poll can require the same kind
        // and choose the matching signal.
        const bool isDir = QFileInfo(path).isDir();
        if (!m_watcher.addPath(path))
            m_lost.insert(path, isDir);
    }
    updateTimer();
}

void SharedFileWatcher::removePath(const QString &path)
{
    auto it = m_refs.find(path);
    if (it == m_refs.end())
        return;
    if (--it.value() > 0)
        return;
    m_refs.erase(it);
    m_polled.remove(path);
    m_lost.remove(path);
    // The path is in at most one of the three places; removing it from the others does nothing.
    m_watcher.removePath(path);
    updateTimer();
}

bool SharedFileWatcher::isWatched(const QString &path) const
{
    return m_refs.contains(path);
}

bool SharedFileWatcher::isPolled(const QString &path) const
{
    return m_polled.contains(path);
}

void SharedFileWatcher::setPollInterval(int ms)
{
    // Zero or a negative value restores 2000 ms. A running timer is restarted below, since it
    // would otherwise keep its old interval.
    pollIntervalMs = ms > 0 ? ms : 2000;
    if (instance()->m_timer.isActive())
        instance()->m_timer.start(pollIntervalMs);
}

void SharedFileWatcher::setNetworkTest(NetworkTest test)
{
    std::lock_guard<std::mutex> lock(hooksMutex);
    networkTest = std::move(test);
}

bool SharedFileWatcher::isNetworkPath(const QString &path)
{
    NetworkTest test;
    {
        std::lock_guard<std::mutex> lock(hooksMutex);
        test = networkTest;
    }
    if (test)
        return test(path);
    // Judged on the path's text: resolving links would have to ask the server.
    const QString clean = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    QList<MountEntry> entries;
    // An unreadable mount table, or a path that no entry covers, counts as local and goes to
    // inotify.
    if (!MountTable::read(entries))
        return false;
    const int i = MountTable::findEntry(entries, clean);
    if (i < 0)
        return false;
    const MountEntry &e = entries[i];
    return MountTable::isNetworkEntry(e);
}

void SharedFileWatcher::setSnapshot(Snapshot snapshot)
{
    std::lock_guard<std::mutex> lock(hooksMutex);
    snapshotHook = std::move(snapshot);
}

// Touches no member of the object, which lets it run on a pool thread while the GUI thread changes
// the tables.
QByteArray SharedFileWatcher::snapshot(const QString &path)
{
    Snapshot hook;
    {
        std::lock_guard<std::mutex> lock(hooksMutex);
        hook = snapshotHook;
    }
    if (hook)
        return hook(path);
    const QFileInfo info(path);
    if (!info.exists())
        return QByteArray();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << info.size() << info.lastModified().toMSecsSinceEpoch();
        if (info.isDir())
        {
            // Sorting by name gives an unchanged folder the same byte sequence, and so the same
            // digest, on each look.
            const QFileInfoList entries = QDir(path).entryInfoList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            for (const QFileInfo &e : entries)
                out << e.fileName() << e.size() << e.lastModified().toMSecsSinceEpoch();
        }
    }
    // The kind stays readable in front of the 32 hash bytes, because pollDone picks the signal
    // from that first letter.
    return (info.isDir() ? QByteArray("D") : QByteArray("F")) +
           QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

void SharedFileWatcher::onDirectoryChanged(const QString &path)
{
    if (!m_refs.contains(path))
        return;
    // The watcher drops a folder that was deleted or renamed. It is noted as lost before the
    // signal goes out, so poll can pick it up when it returns.
    if (!m_watcher.directories().contains(path))
    {
        m_lost.insert(path, true);
        updateTimer();
    }
    emit directoryChanged(path);
}

void SharedFileWatcher::onFileChanged(const QString &path)
{
    if (!m_refs.contains(path))
        return;
    // An editor that saves by renaming a new file over the old one leaves the watch on the old file.
    if (!m_watcher.files().contains(path) && !m_watcher.addPath(path))
    {
        m_lost.insert(path, false);
        updateTimer();
    }
    emit fileChanged(path);
}

void SharedFileWatcher::poll()
{
    // Lost local paths are retried here; when one is back, its watchers re-read it.
    for (auto it = m_lost.begin(); it != m_lost.end();)
    {
        const QString path = it.key();
        const bool wasDir = it.value();
        const QFileInfo info(path);
        if (info.exists() && info.isDir() == wasDir && m_watcher.addPath(path))
        {
            it = m_lost.erase(it);
            if (wasDir)
                emit directoryChanged(path);
            else
                emit fileChanged(path);
        }
        else
            ++it;
    }
    for (auto it = m_polled.begin(); it != m_polled.end(); ++it)
    {
        if (it->running)
            continue;
        it->running = true;
        const QString path = it.key();
        // The watcher lives as long as the process, so the answer can always come back to it.
        ZELHandOff::start([this, path]() {
            QByteArray digest;
            try
            {
                digest = snapshot(path);
            }
            catch (const std::exception &e)
            {
                ZLOG_WARNING << "polling" << path << "failed:" << e.what();
                // A failed look still has to answer: pollDone is what clears running, and without
                // it the path would be skipped by each later poll.
                digest = QByteArray("?");
            }
            ZELHandOff::post(this, [this, path, digest]() { pollDone(path, digest); });
        });
    }
    updateTimer();
}

void SharedFileWatcher::pollDone(const QString &path, const QByteArray &digest)
{
    auto it = m_polled.find(path);
    if (it == m_polled.end())
        return; // no longer watched
    it->running = false;
    // The first answer counts as a change too: whatever changed between the watcher's own reading and
    // this first look would otherwise go unseen.
    const bool changed = !it->known || digest != it->digest;
    // A missing path has an empty digest and no letter, so the previous digest decides. A folder
    // going from "D..." to empty is still reported as a folder; the next empty answer equals the
    // stored one and is silent.
    const bool isDir = digest.startsWith('D') || (digest.isEmpty() && it->digest.startsWith('D'));
    it->known = true;
    it->digest = digest;
    if (!changed)
        return;
    if (isDir)
        emit directoryChanged(path);
    else
        emit fileChanged(path);
}

void SharedFileWatcher::updateTimer()
{
    const bool needed = !m_polled.isEmpty() || !m_lost.isEmpty();
    // An active timer is left alone, since restarting it whenever a path is added would keep
    // pushing the next tick back.
    if (needed && !m_timer.isActive())
        m_timer.start(pollIntervalMs);
    else if (!needed)
        m_timer.stop();
}
