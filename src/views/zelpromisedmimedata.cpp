#include "views/zelpromisedmimedata.h"

#include "core/fileutils.h"
#include "core/zelhandoff.h"
#include "core/zellogger.h"
#include "core/zeltimeouts.h"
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
    QFuture<void> done;
    // The list comes back under a standard mutex, which the thread sanitizer follows (Qt's result store
    // it cannot).
    struct Outcome
    {
        std::mutex guard;
        QStringList extracted;
    };
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};

void ZELPromisedMimeData::startStaging() const
{
    if (m_generation == s_generation.loadAcquire() && !m_staged)
        beginExtraction();
}

std::shared_ptr<ZELPromisedMimeData::Staging> ZELPromisedMimeData::beginExtraction() const
{
    std::shared_ptr<Staging> run = m_staging;
    if (!run)
    {
        const QString folder = newStagingFolder();
        if (folder.isEmpty())
        {
            ZLOG(Error) << "no private staging folder";
            return nullptr;
        }
        run = std::make_shared<Staging>();
        run->folder = folder;
        m_staging = run;
        s_running.ref();
        s_runs.ref();
        const QStringList paths = m_paths;
        const std::shared_ptr<Staging::Outcome> outcome = run->outcome;
        run->done = ZELHandOff::run([paths, folder, outcome] {
            // Counted down here, also when the extraction throws, not after the waits below: a lock may
            // be waiting inside their loops.
            struct Running
            {
                ~Running() { s_running.deref(); }
            } running;
            QStringList extracted;
            QStringList wanted;
            for (const QString &path : paths)
                if (!path.isEmpty())
                    wanted << path;
            ZELView::dropItemsAtPath(wanted, folder, &extracted);
            std::lock_guard<std::mutex> hold(outcome->guard);
            outcome->extracted = extracted;
        });
    }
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
    if (!run->done.isFinished())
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
        {
            std::lock_guard<std::mutex> hold(run->outcome->guard);
            extracted = run->outcome->extracted;
        }
        for (const QString &path : extracted)
        {
            const QString local = run->folder + QLatin1Char('/') + lastComponent(path);
            m_entries.insert(path, local);
            m_urls.append(QUrl::fromLocalFile(local));
        }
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
            deleted = deleteMovedItem(it.key(), host) || deleted;
            it = pending->erase(it);
        }
        if (deleted)
            ZELDetachedItems::freeAll();
        if (pending->isEmpty() || clock->elapsed() >= ZELTimeouts::moveOutWatchMs())
            timer->deleteLater();
    };
    QObject::connect(timer, &QTimer::timeout, timer, check);
    timer->start(200);
    QTimer::singleShot(0, timer, check);
}

void ZELPromisedMimeData::lockAll()
{
    s_generation.ref();
    // A running extraction ends before its folder is wiped.
    while (s_running.loadAcquire() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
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
