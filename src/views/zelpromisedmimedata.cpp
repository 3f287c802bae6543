#include "views/zelpromisedmimedata.h"

#include "core/fileutils.h"
#include "core/zelhandoff.h"
#include "core/zellogger.h"
#include "core/zeltimeouts.h"
#include "platform/dragglue.h"
#include "platform/utils.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitem.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelstickmanager.h"
#include "views/viewhost.h"
#include "views/zeldetacheditems.h"
#include "views/zelview.h"

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUuid>

#include <cerrno>
#include <exception>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
QAtomicInt s_generation{0};
QAtomicInt s_running{0};
QAtomicInt s_runs{0};
// Extractions answering a request on the GUI thread's stack right now (their event loops run).
int s_inStage = 0;
QAtomicInt s_folderCounter{0};

// A top-level entry staged for a data object: a file can be handed out again while its item is unchanged.
struct StagedCopy
{
    QString itemPath;
    QUuid id;
    qint64 modifiedMs = 0;
    quint64 size = 0;
    bool file = false;
    QString local;
    // The data objects that handed it out, by serial (an address is used again by the next object); once none
    // of them lives, no request can ask for it.
    QSet<quint64> users;
    // Staged for a move: handed out by that one data object only.
    bool ownOnly = false;
};

// GUI thread only, both.
QList<StagedCopy> &stagedCopies()
{
    static QList<StagedCopy> copies;
    return copies;
}

QSet<quint64> &living()
{
    static QSet<quint64> all;
    return all;
}

quint64 g_lastSerial = 0;

// The staged copies that a move-out watch still watches: their disappearance is taken for the move of their own
// drag, so no other data object hands them out and no wipe takes them. GUI thread only.
QSet<QString> &watchedCopies()
{
    static QSet<QString> watched;
    return watched;
}

// The running move-out watches, with their last look; the next drag ends them. GUI thread only.
struct MoveOutWatch
{
    QPointer<QTimer> timer;
    std::function<void()> lastLook;
};

QList<MoveOutWatch> &moveOutWatches()
{
    static QList<MoveOutWatch> watches;
    return watches;
}

// Stagings begun for a data object whose outcome no request has taken in yet: a drag that left our windows
// and then ended without a drop. GUI thread only.
struct PendingStaging
{
    quint64 owner = 0;
    QString folder;
    QFuture<void> done;
};

QList<PendingStaging> &pendingStagings()
{
    static QList<PendingStaging> pending;
    return pending;
}

void forgetPending(const QString &folder)
{
    QList<PendingStaging> &pending = pendingStagings();
    for (int i = pending.size() - 1; i >= 0; --i)
        if (pending.at(i).folder == folder)
            pending.removeAt(i);
}

std::function<void(const QString &)> &reporter()
{
    static std::function<void(const QString &)> report;
    return report;
}

std::mutex &blockHookMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<void()> &blockHook()
{
    static std::function<void()> hook;
    return hook;
}

// What is known of an item when its staging begins.
struct ItemLook
{
    bool found = false;
    bool file = false;
    QUuid id;
    qint64 modifiedMs = 0;
    quint64 size = 0;
};

ItemLook lookAt(const QString &itemPath)
{
    ItemLook look;
    try
    {
        ZELItem *item = ZELFileSystem::getInstance()->findItemByPath(itemPath);
        if (!item)
            return look;
        look.found = true;
        look.file = item->GetClassID() == ZELItem::ClassFile;
        look.id = item->GetId();
        look.modifiedMs = item->GetModifiedDate().toMSecsSinceEpoch();
        look.size = item->GetOriginalSize();
    }
    catch (const std::exception &e)
    {
        ZLOG(Error) << "staging:" << e.what();
        look.found = false;
    }
    return look;
}

// The staged copy of an unchanged file item, still whole where it was put.
StagedCopy *reusableCopy(const QString &itemPath, const ItemLook &look)
{
    if (!look.found || !look.file)
        return nullptr;
    for (StagedCopy &copy : stagedCopies())
    {
        if (!copy.file || copy.ownOnly || watchedCopies().contains(copy.local) || copy.id != look.id ||
            copy.itemPath != itemPath || copy.modifiedMs != look.modifiedMs || copy.size != look.size)
            continue;
        const QFileInfo local(copy.local);
        // Extraction gives the copy the item's time; one that differs was changed by another program.
        if (local.isFile() && !local.isSymLink() && quint64(local.size()) == look.size &&
            qAbs(local.lastModified().toMSecsSinceEpoch() - look.modifiedMs) < 1000)
            return &copy;
    }
    return nullptr;
}

quint64 bytesBelow(const QString &folder)
{
    quint64 bytes = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        it.next();
        if (!it.fileInfo().isSymLink())
            bytes += quint64(it.fileInfo().size());
    }
    return bytes;
}

const QString kUriList = QStringLiteral("text/uri-list");
const QString kGnome = QStringLiteral("x-special/gnome-copied-files");

bool makePrivateFolder(const QString &path)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // A link or someone else's folder in our place is never used; one descriptor for the look and the chmod.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return ok;
}

QString newStagingFolder()
{
    const QString root = ZELPromisedMimeData::stagingRoot();
    if (root.isEmpty() || !makePrivateFolder(root))
        return QString();
    for (int tries = 0; tries < 1000; ++tries)
    {
        const QString folder = root + QLatin1Char('/') + QString::number(s_folderCounter.fetchAndAddOrdered(1) + 1);
        if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink())
            continue;
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0)
            return folder;
    }
    return QString();
}

// Every file some process holds open, by its path.
QSet<QString> openFiles()
{
    QSet<QString> open;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids)
    {
        bool number = false;
        pid.toInt(&number);
        if (!number)
            continue;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QString &fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        {
            const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
            if (!target.isEmpty())
                open.insert(target);
        }
    }
    return open;
}

// Wipes a staged entry: its files overwritten, except those another process still holds open, which are
// only unlinked so that a copy in progress there reads on.
void wipeEntry(const QString &path, const QSet<QString> &open)
{
    const QFileInfo top(path);
    if (top.isDir() && !top.isSymLink())
    {
        QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            const QString file = it.next();
            const QFileInfo info(file);
            if (info.isSymLink() || !open.contains(info.absoluteFilePath()))
                Cindral::FileUtils::removeFile(file, !info.isSymLink());
            else
                QFile::remove(file);
        }
        Cindral::FileUtils::removeDir(path, false);
        return;
    }
    if (top.isSymLink() || !open.contains(top.absoluteFilePath()))
        Cindral::FileUtils::removeFile(path, !top.isSymLink());
    else
        QFile::remove(path);
}

QString lastComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Deletes an item that left the program, on the GUI thread; never a vault.
bool deleteMovedItem(const QString &itemPath, ViewHost *host)
{
    try
    {
        ZELItem *item = ZELFileSystem::getInstance()->findItemByPath(itemPath);
        if (!item || item->isVault() || item->GetClassID() == ZELItem::ClassVault)
            return false;
        ZELItemContainer *container = item->GetParentContainer();
        if (!container)
            return false;
        const QString name = item->GetDisplayName();
        ZELItemTryLocker lock(container, true, ZELTimeouts::lockTimeoutMs());
        const bool deleted = container->deleteItem_imp(name);
        lock.release();
        if (host)
            host->onFileSystemChanged(container);
        return deleted;
    }
    catch (const std::exception &e)
    {
        ZLOG(Error) << "moved item not deleted:" << e.what();
        return false;
    }
}
} // namespace

ZELPromisedMimeData::ZELPromisedMimeData(const QStringList &itemPaths, Kind kind)
    : m_paths(itemPaths), m_kind(kind), m_generation(s_generation.loadAcquire())
{
    m_serial = ++g_lastSerial;
    living().insert(m_serial);
}

ZELPromisedMimeData::~ZELPromisedMimeData()
{
    // Its copies stay until the next staging: the program that took them may still be reading them.
    living().remove(m_serial);
}

QString ZELPromisedMimeData::internalFormat(Kind kind)
{
    switch (kind)
    {
    case Drag:
        return QStringLiteral("application/x-zelitem");
    case ClipboardCopy:
        return QStringLiteral("application/x-qt-windows-mime;value='Copy'");
    case ClipboardCut:
        return QStringLiteral("application/x-qt-windows-mime;value='Cut'");
    }
    return QString();
}

QByteArray ZELPromisedMimeData::encodePaths(const QStringList &paths)
{
    const QString text = QChar(QChar::ByteOrderMark) + paths.join(QLatin1Char('|'));
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * int(sizeof(char16_t)));
}

QStringList ZELPromisedMimeData::decodePaths(const QByteArray &bytes)
{
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    return text.split(QLatin1Char('|'));
}

QStringList ZELPromisedMimeData::formats() const
{
    QStringList list{internalFormat(m_kind), kUriList};
    if (m_kind != Drag)
        list << kGnome;
    return list;
}

bool ZELPromisedMimeData::hasFormat(const QString &mimeType) const
{
    return formats().contains(mimeType);
}

QVariant ZELPromisedMimeData::retrieveData(const QString &mimeType, QVariant::Type type) const
{
    Q_UNUSED(type)
    try
    {
        if (mimeType == internalFormat(m_kind))
            return encodePaths(m_paths);
        if (mimeType == kUriList || (mimeType == kGnome && m_kind != Drag))
        {
            QByteArray bytes = mimeType == kGnome ? QByteArray("copy") : QByteArray();
            // A cut pasted outside the program only copies: the GNOME payload always says "copy".
            for (const QUrl &url : stage())
            {
                if (mimeType == kGnome)
                    bytes += '\n' + url.toEncoded();
                else
                    bytes += url.toEncoded() + "\r\n";
            }
            return bytes;
        }
    }
    catch (const std::exception &e)
    {
        ZLOG(Error) << "drag data not made:" << e.what();
    }
    return QVariant();
}

struct ZELPromisedMimeData::Staging
{
    QString folder;
    // The items handed out again from earlier stagings, by path, and what was known of those extracted now.
    QHash<QString, QString> reused;
    QHash<QString, ItemLook> looks;
    bool extracting = false;
    QFuture<void> done;
    // The list comes back under a standard mutex, which the thread sanitizer follows (Qt's result store
    // it cannot).
    struct Outcome
    {
        std::mutex guard;
        QStringList extracted;
        // Nothing to extract is complete at once.
        bool complete = true;
    };
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};

void ZELPromisedMimeData::startStaging() const
{
    if (m_generation == s_generation.loadAcquire() && !m_staged)
        beginExtraction();
}

void ZELPromisedMimeData::wipeUnreachable()
{
    QList<StagedCopy> &copies = stagedCopies();
    QStringList gone;
    for (int i = 0; i < copies.size();)
    {
        StagedCopy &copy = copies[i];
        for (auto it = copy.users.begin(); it != copy.users.end();)
            it = living().contains(*it) ? std::next(it) : copy.users.erase(it);
        if (!copy.users.isEmpty() || watchedCopies().contains(copy.local))
        {
            ++i;
            continue;
        }
        gone << copy.local;
        copies.removeAt(i);
    }
    // A finished staging whose data object died before any request took its outcome in: nothing can ask for
    // what it extracted. One still running is left to the next staging (or the lock).
    QStringList folders;
    QList<PendingStaging> &pending = pendingStagings();
    for (int i = 0; i < pending.size();)
    {
        if (living().contains(pending.at(i).owner) || !pending.at(i).done.isFinished())
        {
            ++i;
            continue;
        }
        folders << pending.at(i).folder;
        pending.removeAt(i);
    }
    if (gone.isEmpty() && folders.isEmpty())
        return;
    const QSet<QString> open = openFiles();
    for (const QString &path : qAsConst(gone))
    {
        wipeEntry(path, open);
        // Its staging folder goes with its last entry.
        QDir().rmdir(QFileInfo(path).absolutePath());
    }
    for (const QString &folder : qAsConst(folders))
        wipeEntry(folder, open);
}

std::shared_ptr<ZELPromisedMimeData::Staging> ZELPromisedMimeData::beginExtraction() const
{
    std::shared_ptr<Staging> run = m_staging;
    if (run || m_refused)
        return run;
    run = std::make_shared<Staging>();
    QStringList wanted;
    quint64 needed = 0;
    for (const QString &path : m_paths)
    {
        if (path.isEmpty())
            continue;
        const ItemLook look = lookAt(path);
        if (StagedCopy *copy = m_moveOut ? nullptr : reusableCopy(path, look))
        {
            copy->users.insert(m_serial);
            run->reused.insert(path, copy->local);
            continue;
        }
        wanted << path;
        run->looks.insert(path, look);
        if (look.found)
            needed += look.size;
    }
    // What this data object hands out again is its own now; the rest of the earlier copies goes.
    wipeUnreachable();
    const QString folder = newStagingFolder();
    if (folder.isEmpty())
    {
        ZLOG(Error) << "no private staging folder";
        return nullptr;
    }
    // Decrypted copies that would fill the private folder (often a small memory-backed one) are not begun.
    quint64 room = 0;
    if (needed > 0 && Utils::getFreeDisk(folder, room) && needed > room)
    {
        QDir().rmdir(folder);
        m_refused = true;
        ZLOG(Warning) << "staging refused:" << needed << "bytes wanted," << room << "free";
        const QString text = tr("The items cannot be handed to the other program: their decrypted copies need %1, "
                                "but the private folder for them, %2, has only %3 free.")
                                 .arg(Cindral::FileUtils::FileSizeToString(needed), stagingRoot(),
                                      Cindral::FileUtils::FileSizeToString(room));
        // Told once the request is answered: the other program waits for that answer.
        QTimer::singleShot(0, QCoreApplication::instance(), [text] {
            if (reporter())
                reporter()(text);
        });
        return nullptr;
    }
    run->folder = folder;
    m_staging = run;
    if (wanted.isEmpty())
        return run;
    run->extracting = true;
    s_runs.ref();
    s_running.ref();
    const std::shared_ptr<Staging::Outcome> outcome = run->outcome;
    run->done = ZELHandOff::run([wanted, folder, outcome] {
        // Counted down here, also when the extraction throws, not after the waits below: a lock may
        // be waiting inside their loops.
        struct Running
        {
            ~Running() { s_running.deref(); }
        } running;
        std::function<void()> hook;
        {
            std::lock_guard<std::mutex> hold(blockHookMutex());
            hook = blockHook();
        }
        QStringList extracted;
        ZELView::dropItemsAtPath(wanted, folder, &extracted, hook);
        const bool complete = !progressWindowCancel()->loadAcquire();
        std::lock_guard<std::mutex> hold(outcome->guard);
        outcome->extracted = extracted;
        outcome->complete = complete;
    });
    pendingStagings().append({m_serial, folder, run->done});
    return run;
}

QList<QUrl> ZELPromisedMimeData::stage() const
{
    if (m_generation != s_generation.loadAcquire())
        return QList<QUrl>();
    if (m_staged)
        return m_urls;
    const std::shared_ptr<Staging> run = beginExtraction();
    if (!run)
        return QList<QUrl>();
    // A request that arrives meanwhile (another program asks again while an earlier request's loop runs
    // further down the stack) waits for the extraction itself, never for the earlier request, which
    // can only return after this one. The progress window paints meanwhile.
    const QPointer<const ZELPromisedMimeData> self(this);
    ++s_inStage;
    if (run->extracting && !run->done.isFinished())
    {
        QFutureWatcher<void> watcher;
        QEventLoop wait;
        QObject::connect(&watcher, &QFutureWatcher<void>::finished, &wait, &QEventLoop::quit);
        watcher.setFuture(run->done);
        if (!watcher.isFinished())
            wait.exec();
    }
    --s_inStage;
    // A lock or a new clipboard content may have come during the wait.
    if (!self || m_generation != s_generation.loadAcquire())
        return QList<QUrl>();
    // The first request to see the extraction done takes its outcome in; the others find it staged.
    if (!m_staged)
    {
        QStringList extracted;
        bool complete = true;
        {
            std::lock_guard<std::mutex> hold(run->outcome->guard);
            extracted = run->outcome->extracted;
            complete = run->outcome->complete;
        }
        QHash<QString, QString> locals = run->reused;
        for (const QString &path : qAsConst(extracted))
        {
            StagedCopy copy;
            copy.itemPath = path;
            const ItemLook look = run->looks.value(path);
            copy.id = look.id;
            copy.modifiedMs = look.modifiedMs;
            copy.size = look.size;
            copy.file = look.file;
            copy.ownOnly = m_moveOut;
            copy.local = run->folder + QLatin1Char('/') + lastComponent(path);
            copy.users.insert(m_serial);
            stagedCopies().append(copy);
            locals.insert(path, copy.local);
        }
        // A staging the user cancelled hands out nothing; its copies go with the next staging.
        if (!complete)
            locals.clear();
        for (const QString &path : m_paths)
        {
            if (!locals.contains(path) || m_entries.contains(path))
                continue;
            m_entries.insert(path, locals.value(path));
            m_urls.append(QUrl::fromLocalFile(locals.value(path)));
        }
        if (!complete)
        {
            for (StagedCopy &copy : stagedCopies())
                copy.users.remove(m_serial);
            wipeUnreachable();
            Cindral::FileUtils::removeDir(run->folder, false);
        }
        forgetPending(run->folder);
        // Everything was handed out again: the fresh folder stays unused.
        QDir().rmdir(run->folder);
        m_staged = true;
        m_staging.reset();
    }
    return m_urls;
}

void ZELPromisedMimeData::watchMoveOut(ViewHost *host) const
{
    if (ZELStickManager::isRavelinMode() || m_entries.isEmpty())
        return;
    const int generation = m_generation;
    auto pending = std::make_shared<QHash<QString, QString>>(m_entries);
    auto *timer = new QTimer(QCoreApplication::instance());
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    for (const QString &local : qAsConst(m_entries))
        watchedCopies().insert(local);
    // However the watch ends, its copies may be handed out and wiped again.
    QObject::connect(timer, &QObject::destroyed, QCoreApplication::instance(), [pending] {
        for (const QString &local : qAsConst(*pending))
            watchedCopies().remove(local);
    });
    auto check = [timer, pending, clock, generation, host] {
        if (generation != s_generation.loadAcquire())
        {
            timer->deleteLater();
            return;
        }
        bool deleted = false;
        for (auto it = pending->begin(); it != pending->end();)
        {
            const QFileInfo staged(it.value());
            if (staged.exists() || staged.isSymLink())
            {
                ++it;
                continue;
            }
            watchedCopies().remove(it.value());
            deleted = deleteMovedItem(it.key(), host) || deleted;
            it = pending->erase(it);
        }
        if (deleted)
            ZELDetachedItems::freeAll();
        if (pending->isEmpty() || clock->elapsed() >= ZELTimeouts::moveOutWatchMs())
            timer->deleteLater();
    };
    QObject::connect(timer, &QTimer::timeout, timer, check);
    QList<MoveOutWatch> &watches = moveOutWatches();
    for (int i = watches.size() - 1; i >= 0; --i)
        if (!watches.at(i).timer)
            watches.removeAt(i);
    watches.append({timer, check});
    timer->start(200);
    QTimer::singleShot(0, timer, check);
}

void ZELPromisedMimeData::endMoveOutWatches()
{
    const QList<MoveOutWatch> watches = moveOutWatches();
    moveOutWatches().clear();
    for (const MoveOutWatch &watch : watches)
    {
        // What the drop took away before the end is still its move.
        if (watch.timer)
            watch.lastLook();
        delete watch.timer.data();
    }
}

void ZELPromisedMimeData::lockAll()
{
    s_generation.ref();
    // A running extraction stops at its next block, as its Cancel does, and ends before its folder is wiped: the
    // lock never waits for the rest of it. Raised again at each turn, since an extraction that is only starting
    // lowers the flag.
    while (s_running.loadAcquire() > 0)
    {
        cancelProgressWindow();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    clearStaleClipboard();
    wipeStaging();
}

void ZELPromisedMimeData::clearStaleClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const auto *own = clipboard ? qobject_cast<const ZELPromisedMimeData *>(clipboard->mimeData()) : nullptr;
    // Content put there after the lock is left alone.
    if (!own || own->m_generation == s_generation.loadAcquire())
        return;
    // Clearing deletes the data object, which may be answering a request further down the stack (so may
    // the requests' own code): then it goes once no request waits any more. It extracts nothing more
    // either way.
    if (s_inStage > 0)
        QTimer::singleShot(20, clipboard, &ZELPromisedMimeData::clearStaleClipboard);
    else
        clipboard->clear();
}

void ZELPromisedMimeData::wipeStaging()
{
    // A watch never takes a wiped copy for a move.
    for (const MoveOutWatch &watch : moveOutWatches())
        delete watch.timer.data();
    moveOutWatches().clear();
    stagedCopies().clear();
    pendingStagings().clear();
    const QString root = stagingRoot();
    if (root.isEmpty() || !QFileInfo(root).isDir() || QFileInfo(root).isSymLink())
        return;
    const QSet<QString> open = openFiles();
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        const QFileInfo info(path);
        if (info.isSymLink() || !open.contains(info.absoluteFilePath()))
            Cindral::FileUtils::removeFile(path, !info.isSymLink());
        else
            QFile::remove(path); // still read by another program: unlinked, its open copy stays whole
    }
    Cindral::FileUtils::removeDir(root, false);
}

QString ZELPromisedMimeData::stagingRoot()
{
    const QString temp = Cindral::FileUtils::getTempPath();
    return temp.isEmpty() ? QString() : temp + QStringLiteral("/staging");
}

bool ZELPromisedMimeData::isStaging()
{
    return s_running.loadAcquire() > 0;
}

int ZELPromisedMimeData::stagingRuns()
{
    return s_runs.loadAcquire();
}

quint64 ZELPromisedMimeData::stagedBytes()
{
    const QString root = stagingRoot();
    return root.isEmpty() ? 0 : bytesBelow(root);
}

void ZELPromisedMimeData::setReporter(std::function<void(const QString &)> report)
{
    reporter() = std::move(report);
}

void ZELPromisedMimeData::setBlockHookForTest(std::function<void()> hook)
{
    std::lock_guard<std::mutex> hold(blockHookMutex());
    blockHook() = std::move(hook);
}
