#include "vault/zelcontentbatch.h"
#include "vault/zelsavejournal.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/operationrecord.h"
#include "core/parallelsteps.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "platform/utils.h"
#include "vault/zelfile.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <linux/openat2.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// The content header in front of every vault file.
const quint64 kHeaderSize = 512;
// The largest file a FAT volume can hold.
const quint64 kFatFileLimit = 4294967295ULL;
// Up to this many files are synced one by one; more cost one pass over the file system.
const int kSyncEachUpTo = 8;
// The look at every written file before a commit goes on the writers' threads from this many files.
const int kLooksOnThreads = 256;
// The write-back of what a batch wrote starts on its way after this many files or bytes.
std::atomic<int> s_earlySyncFiles{1024};
std::atomic<qint64> s_earlySyncBytes{16LL * 1024 * 1024};
// Tests make a commit's sync, and a pass of the write-back on the way, take at least this long.
std::atomic<int> s_syncDelayMs{0};
// How long a commit waits under the vault's locks for the sync of its files before it takes its save back.
std::atomic<int> s_syncWaitMs{100};
// Whether the last commit's sync outlasted its save by more than that wait: the next commit then waits for its sync
// before it takes the locks, and saves once, instead of saving, taking the save back and saving again.
std::atomic<bool> s_syncOutlastsSave{false};

std::atomic<int> s_sliceFiles{20000};
std::atomic<qint64> s_sliceBytes{256LL * 1024 * 1024};
std::atomic<int> s_sliceMs{3000};
// The threads that write a window of small files at most: on a machine of two cores as on one of many.
const int kMostWriters = 4;
// Cleared for good once the kernel turns out not to know openat2.
std::atomic<bool> s_linkRefusingOpen{true};
// Tests watch the reading of the sources.
std::mutex s_readHookMutex;
ZELContentBatch::ReadHook s_readHook;
std::atomic<bool> s_readHookSet{false};

void readBlockDone(const QString &source, int reading, quint64 done)
{
    std::lock_guard<std::mutex> guard(s_readHookMutex);
    if (s_readHook)
        s_readHook(source, reading, done);
}
} // namespace

ZELContentBatch::ZELContentBatch()
    : m_tag(QString::number(QRandomGenerator::system()->generate() & 0xffffff, 16).rightJustified(6, QLatin1Char('0')))
{
}

ZELContentBatch::~ZELContentBatch()
{
    cancel();
    handOverLeftovers();
    unbind();
    std::memset(m_buffer.data(), 0, size_t(m_buffer.size()));
}

void ZELContentBatch::handOverLeftovers()
{
    Leftovers left;
    {
        std::lock_guard<std::mutex> guard(m_madeMutex);
        left.vaultFolder = m_vaultFolder;
        left.temporaries = QStringList(m_madeFiles.cbegin(), m_madeFiles.cend());
        left.buckets = m_madeBuckets;
        // A commit's save cut off by the folder's going leaves its new indexes' temporaries too.
        if (!m_vaultFolder.isEmpty())
            left.temporaries << ZELSaveJournal::takeUnremoved(m_vaultFolder);
        m_madeFiles.clear();
        m_madeBuckets.clear();
    }
    if (left.vaultFolder.isEmpty())
        return;
    // Where the folder is still there, what was dropped is gone already: only what its removal missed is left.
    if (QFileInfo(left.vaultFolder).isDir())
    {
        QStringList still;
        for (const QString &relative : qAsConst(left.temporaries))
        {
            struct stat st;
            if (::lstat(QFile::encodeName(left.vaultFolder + QLatin1Char('/') + relative).constData(), &st) == 0)
                still << relative;
        }
        left.temporaries = still;
    }
    dropRecord(left.isEmpty() && QFileInfo(left.vaultFolder).isDir());
    if (!left.isEmpty() && m_leftoverSink)
        m_leftoverSink(left);
}

namespace
{
// In the vault folder: ".brelwick-batch." and the batch's tag, ".rec".
const char kRecordPrefix[] = ".brelwick-batch.";
} // namespace

void ZELContentBatch::cleanKilledRecordsIn(const QString &vaultFolder)
{
    // A save cut off after its journal is finished by the vault's next opening, which renames the temporaries the
    // journal names into place, the batch's record among them: nothing goes while a journal is still there.
    struct stat st;
    if (::lstat(QFile::encodeName(ZELSaveJournal::journalPath(vaultFolder)).constData(), &st) == 0)
        return;
    Cindral::OperationRecord::CleanUp how;
    // Encrypted content and indexes: nothing plain to overwrite.
    how.wipe = false;
    for (const QString &record : Cindral::OperationRecord::recordsIn(vaultFolder, QLatin1String(kRecordPrefix)))
    {
        Cindral::OperationRecord::Removed removed;
        if (Cindral::OperationRecord::clean(record, how, &removed))
            ZLOG_INFO << "a batch that did not end left" << removed.files << "files in" << vaultFolder << ": removed";
    }
}

namespace
{
// The record names this many new content files at first, and four times as many with each block after that, up to
// the last size.
const int kFirstBlock = 256;
const int kLargestBlock = 8192;
} // namespace

namespace
{
// `count` new ids with their content files (relative to the vault folder), and those files in their order in `names`.
// "ab/ab..." for an id whose content file is named "ab...": the 32 lower-case hexadecimal digits of its bytes in their
// standard order (as UuidToFileName gives them) in the folder named by the first two, written in one string.
QString relativeContentName(const QUuid &id)
{
    static const char digits[] = "0123456789abcdef";
    uchar bytes[16];
    qToBigEndian<quint32>(id.data1, bytes);
    qToBigEndian<quint16>(id.data2, bytes + 4);
    qToBigEndian<quint16>(id.data3, bytes + 6);
    std::memcpy(bytes + 8, id.data4, 8);
    QString relative(35, Qt::Uninitialized);
    QChar *out = relative.data();
    for (int i = 0; i < 16; ++i)
    {
        out[3 + 2 * i] = QLatin1Char(digits[bytes[i] >> 4]);
        out[4 + 2 * i] = QLatin1Char(digits[bytes[i] & 15]);
    }
    out[0] = out[3];
    out[1] = out[4];
    out[2] = QLatin1Char('/');
    return relative;
}

// `count` new ids with their content files (relative to the vault folder), and those files in their order in `names`.
QList<QPair<QUuid, QString>> newBlock(int count, QStringList &names)
{
    QList<QPair<QUuid, QString>> ids;
    ids.reserve(count);
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const QUuid id = ZELItem::newId();
        ids.append(qMakePair(id, relativeContentName(id)));
        order[size_t(i)] = i;
    }
    // Sorted by their ids' bytes rather than as strings; the ids stay in the order they were drawn, so that the files
    // made one after the other go to folders spread as before.
    std::sort(order.begin(), order.end(),
              [&ids](int a, int b) { return idBytesBefore(ids.at(a).first, ids.at(b).first); });
    names.reserve(names.size() + count);
    for (const int i : order)
        names.append(ids.at(i).second);
    return ids;
}

// Two lists in their order, as one.
QStringList merged(const QStringList &a, const QStringList &b)
{
    QStringList both;
    both.reserve(a.size() + b.size());
    std::merge(a.cbegin(), a.cend(), b.cbegin(), b.cend(), std::back_inserter(both));
    return both;
}
} // namespace

QPair<QUuid, QString> ZELContentBatch::takeId()
{
    if (!m_freeIds.isEmpty())
        return m_freeIds.takeLast();
    QStringList block;
    const int count = qMax(m_nextBlock, kFirstBlock);
    QList<QPair<QUuid, QString>> ids = newBlock(count, block);
    Cindral::OperationRecord::Contents record;
    record.id = m_tag;
    record.host = Cindral::OperationRecord::thisHost();
    record.folders = recordFolders();
    record.files = merged(m_recorded, block);
    QString error;
    if (!Cindral::OperationRecord::rewrite(m_recordPath, record, &error))
    {
        if (ZELErrorCode::isDiskFullText(error))
            throw ZELException(ZELErrorCode::DiskFull);
        throw ZELException(QStringLiteral("cannot open file for write ") + m_recordPath);
    }
    m_recorded = std::move(record.files);
    m_freeIds = std::move(ids);
    m_nextBlock = qMin(count * 4, kLargestBlock);
    return m_freeIds.takeLast();
}

QPair<QString, QString> ZELContentBatch::stageRecord(const QList<Pending> &kept, QString &staged,
                                                     QStringList &stagedFiles)
{
    if (!staged.isEmpty())
        Cindral::OperationRecord::settle(m_recordPath, staged, false);
    staged.clear();
    QSet<QString> keptNames;
    keptNames.reserve(kept.size());
    for (const Pending &entry : kept)
        keptNames.insert(entry.relative);
    Cindral::OperationRecord::Contents record;
    record.id = m_tag;
    record.host = Cindral::OperationRecord::thisHost();
    record.folders = recordFolders();
    record.files.reserve(qMax(0, m_recorded.size() - kept.size()));
    for (const QString &name : qAsConst(m_recorded))
        if (!keptNames.contains(name))
            record.files.append(name);
    QString error;
    if (!Cindral::OperationRecord::stage(m_recordPath, record, &staged, &error))
    {
        staged.clear();
        if (ZELErrorCode::isDiskFullText(error))
            throw ZELException(ZELErrorCode::DiskFull);
        throw ZELException(QStringLiteral("cannot open file for write ") + m_recordPath);
    }
    stagedFiles = std::move(record.files);
    return qMakePair(staged, m_recordPath);
}

QStringList ZELContentBatch::recordFoldersOf(const QString &vaultFolder)
{
    // The vault folder, the folder of its indexes and its content folders (named by the first two hexadecimal digits
    // of the content names), the last ones relative to the record's own folder: the temporaries (of index saves, of
    // replaced files) go there.
    QStringList folders;
    folders << vaultFolder << QStringLiteral("idx");
    for (int bucket = 0; bucket < 256; ++bucket)
        folders << QString::number(bucket, 16).rightJustified(2, QLatin1Char('0'));
    return folders;
}

QStringList ZELContentBatch::recordFolders() const
{
    return recordFoldersOf(m_vaultFolder);
}

int ZELContentBatch::writeRecordIn(const QString &vaultFolder, const QString &tag, QString *recordPath)
{
    Cindral::OperationRecord::Contents record;
    record.id = tag;
    record.host = Cindral::OperationRecord::thisHost();
    record.folders = recordFoldersOf(vaultFolder);
    const QString path = vaultFolder + QLatin1Char('/') + QLatin1String(kRecordPrefix) + tag + QStringLiteral(".rec");
    Cindral::OperationRecord::claim(path);
    QString error;
    if (!Cindral::OperationRecord::write(path, record, &error))
    {
        Cindral::OperationRecord::release(path);
        return ZELErrorCode::isDiskFullText(error) ? int(ZELErrorCode::DiskFull) : int(ZELErrorCode::CannotEncrypt);
    }
    *recordPath = path;
    return 0;
}

void ZELContentBatch::dropRecordIn(const QString &recordPath)
{
    if (::unlink(QFile::encodeName(recordPath).constData()) != 0 && errno != ENOENT)
        ZLOG_WARNING << "the record" << recordPath << "cannot be removed:" << strerror(errno);
    Cindral::OperationRecord::release(recordPath);
}

int ZELContentBatch::writeRecord()
{
    Cindral::OperationRecord::Contents record;
    record.id = m_tag;
    record.host = Cindral::OperationRecord::thisHost();
    record.folders = recordFolders();
    QList<QPair<QUuid, QString>> ids = newBlock(kFirstBlock, record.files);
    const QString path =
        m_vaultFolder + QLatin1Char('/') + QLatin1String(kRecordPrefix) + m_tag + QStringLiteral(".rec");
    Cindral::OperationRecord::claim(path);
    QString error;
    if (!Cindral::OperationRecord::write(path, record, &error))
    {
        Cindral::OperationRecord::release(path);
        return ZELErrorCode::isDiskFullText(error) ? int(ZELErrorCode::DiskFull) : int(ZELErrorCode::CannotEncrypt);
    }
    m_recordPath = path;
    m_recorded = std::move(record.files);
    m_freeIds = std::move(ids);
    m_nextBlock = 4 * kFirstBlock;
    return 0;
}

void ZELContentBatch::dropRecord(bool nothingLeft)
{
    if (m_recordPath.isEmpty())
        return;
    // What is left stays named by the record, for the next batch to remove once the folder is back.
    if (nothingLeft)
        dropRecordIn(m_recordPath);
    else
        Cindral::OperationRecord::release(m_recordPath);
    m_recordPath.clear();
}

// One pass over the vault's volume at a time on a thread of its own, while the batch goes on writing: the commit's
// own pass then finds little left to write. Such a pass consumes the write-back errors it meets on the batch's
// descriptor, so it keeps the first one for the commit's pass to answer.
//
// A pass may take as long as the volume's write-back (a slow stick, a share that stopped answering), and the batch
// may go meanwhile on the window's thread (a drive pulled during an add): its end does not wait for a pass under way.
// The thread then finishes that pass on its own, with everything it touches its own (the state, a duplicate of the
// descriptor, which shares the batch's write-back error reporting).
class ZELContentBatch::EarlySync
{
public:
    explicit EarlySync(int fd) : m_state(std::make_shared<State>())
    {
        m_state->fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (m_state->fd < 0)
            throw std::system_error(errno, std::generic_category());
        const std::shared_ptr<State> state = m_state;
        try
        {
            m_thread = std::thread([state]() { loop(*state); });
        }
        catch (...)
        {
            ::close(m_state->fd);
            throw;
        }
    }
    ~EarlySync()
    {
        bool running = false;
        {
            std::lock_guard<std::mutex> guard(m_state->mutex);
            m_state->quit = true;
            running = m_state->running;
        }
        m_state->wake.notify_all();
        // Once quit is set no pass begins: without one under way the thread ends at once.
        if (running)
            m_thread.detach();
        else
            m_thread.join();
    }
    // Starts a pass unless one runs.
    void start()
    {
        {
            std::lock_guard<std::mutex> guard(m_state->mutex);
            if (m_state->wanted || m_state->running)
                return;
            m_state->wanted = true;
        }
        m_state->wake.notify_all();
    }
    // Waits for the pass that runs, and answers (and forgets) the first error a pass met since the last call: 0 none.
    int settle()
    {
        State &state = *m_state;
        std::unique_lock<std::mutex> guard(state.mutex);
        state.idle.wait(guard, [&state]() { return !state.wanted && !state.running; });
        const int error = state.error;
        state.error = 0;
        return error;
    }

private:
    struct State
    {
        int fd = -1;
        std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable idle;
        bool wanted = false;
        bool running = false;
        bool quit = false;
        int error = 0;
    };

    static void loop(State &state)
    {
        std::unique_lock<std::mutex> guard(state.mutex);
        for (;;)
        {
            state.wake.wait(guard, [&state]() { return state.quit || state.wanted; });
            if (state.quit)
                break;
            state.wanted = false;
            state.running = true;
            guard.unlock();
            if (s_syncDelayMs.load() > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(s_syncDelayMs.load()));
            const int error = ::syncfs(state.fd) == 0 ? 0 : errno;
            guard.lock();
            state.running = false;
            if (error != 0 && state.error == 0)
                state.error = error;
            state.idle.notify_all();
        }
        guard.unlock();
        ::close(state.fd);
    }

    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

void ZELContentBatch::startEarlySync()
{
    if (m_vaultFd < 0 || (m_unsyncedFiles < s_earlySyncFiles.load() && m_unsyncedBytes < s_earlySyncBytes.load()))
        return;
    if (!m_earlySync)
    {
        try
        {
            m_earlySync = std::make_unique<EarlySync>(m_vaultFd);
        }
        catch (const std::system_error &)
        {
            return;
        }
    }
    m_earlySync->start();
    m_unsyncedFiles = 0;
    m_unsyncedBytes = 0;
}

void ZELContentBatch::unbind()
{
    m_helpers.reset();
    m_earlySync.reset();
    m_unsyncedFiles = 0;
    m_unsyncedBytes = 0;
    if (m_vaultFd >= 0)
        ::close(m_vaultFd);
    m_vaultFd = -1;
    m_vault = nullptr;
    m_boundVault.store(nullptr, std::memory_order_release);
}

void ZELContentBatch::setLinkRefusingOpen(bool use)
{
    s_linkRefusingOpen.store(use);
}

void ZELContentBatch::setSyncWait(int ms)
{
    s_syncWaitMs.store(ms);
    s_syncOutlastsSave.store(false);
}

void ZELContentBatch::setSyncDelay(int ms)
{
    s_syncDelayMs.store(ms);
}

void ZELContentBatch::setReadHook(ReadHook hook)
{
    std::lock_guard<std::mutex> guard(s_readHookMutex);
    s_readHook = std::move(hook);
    s_readHookSet.store(bool(s_readHook));
}

void ZELContentBatch::setEarlySyncLimits(int files, qint64 bytes)
{
    s_earlySyncFiles.store(files);
    s_earlySyncBytes.store(bytes);
}

void ZELContentBatch::setSliceLimits(int files, qint64 bytes, int ms)
{
    s_sliceFiles.store(files);
    s_sliceBytes.store(bytes);
    s_sliceMs.store(ms);
}

int ZELContentBatch::reserve(ZELVault *vault, quint64 contentBytes)
{
    if (!vault)
        return ZELErrorCode::CannotEncrypt;
    if (m_vault != vault)
    {
        if (!m_pending.isEmpty())
        {
            const int committed = commit();
            if (committed != 0)
                return committed;
        }
        handOverLeftovers();
        unbind();
        m_vault = vault;
        m_boundVault.store(vault, std::memory_order_release);
        m_vaultFolder = vault->getFullPhysicalVaultPath_imp();
        m_buckets.clear();
        m_reserved = 0;
        m_vaultFd = ::open(QFile::encodeName(m_vaultFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_vaultFd < 0 || !Utils::getFreeDisk(m_vaultFolder, m_freeBytes))
        {
            unbind();
            return ZELErrorCode::CannotEncrypt;
        }
        Cindral::FileUtils::ZELFileSystemType kind = vault->fileSystemType();
        (void)Cindral::FileUtils::getFileSystemType(m_vaultFolder, &kind);
        m_fat = kind == Cindral::FileUtils::FAT;
        cleanKilledRecordsIn(m_vaultFolder);
        const int recorded = writeRecord();
        if (recorded != 0)
        {
            unbind();
            return recorded;
        }
    }
    if (m_fat && contentBytes > kFatFileLimit)
        return ZELErrorCode::CannotEncrypt;
    if (m_reserved + contentBytes > m_freeBytes)
    {
        // The estimate ran out: ask the volume again (other files may have gone meanwhile).
        quint64 free = 0;
        if (!Utils::getFreeDisk(m_vaultFolder, free))
            return ZELErrorCode::CannotEncrypt;
        m_freeBytes = free;
        m_reserved = 0;
        if (contentBytes > m_freeBytes)
            return ZELErrorCode::DiskFull;
    }
    m_reserved += contentBytes;
    return 0;
}

bool ZELContentBatch::isPending(const ZELItemContainer *folder, const QString &name) const
{
    auto it = m_pendingNames.constFind(folder);
    return it != m_pendingNames.constEnd() && it->contains(ZELItemContainer::nameKey(name));
}

bool ZELContentBatch::ensureBucket(const QString &bucket)
{
    if (m_buckets.contains(bucket))
        return true;
    const QByteArray path = QFile::encodeName(m_vaultFolder + QLatin1Char('/') + bucket);
    if (::mkdir(path.constData(), 0755) == 0)
    {
        std::lock_guard<std::mutex> guard(m_madeMutex);
        m_madeBuckets << bucket;
    }
    else if (errno != EEXIST)
    {
        return false;
    }
    // A link in place of a content folder would send the new content elsewhere.
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
    {
        ZLOG_ERROR << "not a content folder:" << path;
        return false;
    }
    m_buckets.insert(bucket);
    return true;
}

// The new, empty content file `relative` (its content folder and its name), at `target`. No link is followed on the
// way below the vault's folder, so content planted as a link, or a content folder that became one, is refused; a
// file already there is never written to.
int ZELContentBatch::createContent(const QString &relative, const QString &target)
{
    const int fd = openContent(relative, target);
    if (fd >= 0)
    {
        const int err = errno;
        std::lock_guard<std::mutex> guard(m_madeMutex);
        m_madeFiles.insert(relative);
        errno = err;
    }
    return fd;
}

int ZELContentBatch::openContent(const QString &relativePath, const QString &target)
{
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;
    const mode_t mode = 0644;
    const QByteArray relative = QFile::encodeName(relativePath);
    bool filtered = false;
    if (s_linkRefusingOpen.load())
    {
        struct open_how how;
        std::memset(&how, 0, sizeof how);
        how.flags = quint64(flags);
        how.mode = mode;
        how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH;
        const int fd = int(::syscall(SYS_openat2, m_vaultFd, relative.constData(), &how, sizeof how));
        const int err = errno;
        filtered = fd < 0 && err == EPERM;
        if (fd < 0 && (err == ENOSYS || err == E2BIG))
            s_linkRefusingOpen.store(false);
        else if (!filtered)
        {
            if (fd < 0 && (err == ELOOP || err == EXDEV))
                ZLOG_ERROR << "damaged vault: the content file" << target << "or its folder is a symbolic link";
            errno = err;
            return fd;
        }
    }
    // Without openat2 (or where a filter refuses it): the folder is looked at first, then the file is made in it.
    struct stat st;
    const int slash = relativePath.indexOf(QLatin1Char('/'));
    const QByteArray folder = QFile::encodeName(m_vaultFolder + QLatin1Char('/') + relativePath.left(slash));
    if (::lstat(folder.constData(), &st) != 0)
        return -1;
    if (!S_ISDIR(st.st_mode))
    {
        if (S_ISLNK(st.st_mode))
            ZLOG_ERROR << "damaged vault: the content file" << target << "or its folder is a symbolic link";
        errno = S_ISLNK(st.st_mode) ? ELOOP : ENOTDIR;
        return -1;
    }
    const int fd = ::open((folder + '/' + QFile::encodeName(relativePath.mid(slash + 1))).constData(), flags, mode);
    // A filter that refuses openat2 as not permitted refuses it every time.
    if (fd >= 0 && filtered)
        s_linkRefusingOpen.store(false);
    return fd;
}

// One new file on its way into the batch.
struct ZELContentBatch::Job
{
    std::unique_ptr<ZELFile> file;
    ZELItemContainer *folder = nullptr;
    QString name;
    QString source;
    QString bucket;
    // The content file, relative to the vault folder and whole.
    QString relative;
    QString target;
    QString headerName;
    FileCipher::SourceLook look;
    // The source's times as it was read.
    qint64 createdMs = 0;
    qint64 modifiedMs = 0;
    quint64 stored = 0;
    bool written = false;
};

// A few threads that write the files of one call together while the calling thread goes on.
class ZELContentBatch::Helpers
{
public:
    explicit Helpers(int threads) : m_buffers(size_t(threads)), m_threads()
    {
        for (int slot = 0; slot < threads; ++slot)
            m_threads.emplace_back([this, slot]() { loop(slot); });
    }
    ~Helpers()
    {
        wait();
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
        for (QByteArray &buffer : m_buffers)
            std::memset(buffer.data(), 0, size_t(buffer.size()));
    }
    // Starts task(index, buffer) for every index below count, each on one of the threads; `task` must stay until
    // wait() returned.
    void start(int count, const std::function<void(int, QByteArray &)> &task)
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_task = &task;
            m_count = count;
            m_next.store(0);
            m_busy = int(m_threads.size());
            ++m_round;
        }
        m_wake.notify_all();
    }
    // Until every task started has ended.
    void wait()
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        m_done.wait(guard, [this]() { return m_busy == 0; });
        m_task = nullptr;
    }

private:
    void loop(int slot)
    {
        quint64 seen = 0;
        std::unique_lock<std::mutex> guard(m_mutex);
        for (;;)
        {
            m_wake.wait(guard, [&]() { return m_quit || m_round != seen; });
            if (m_quit)
                return;
            seen = m_round;
            const std::function<void(int, QByteArray &)> *task = m_task;
            const int count = m_count;
            guard.unlock();
            for (int index = m_next.fetch_add(1); index < count; index = m_next.fetch_add(1))
                (*task)(index, m_buffers[size_t(slot)]);
            guard.lock();
            if (--m_busy == 0)
                m_done.notify_all();
        }
    }

    std::vector<QByteArray> m_buffers;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int, QByteArray &)> *m_task = nullptr;
    int m_count = 0;
    std::atomic<int> m_next{0};
    int m_busy = 0;
    quint64 m_round = 0;
    bool m_quit = false;
};

// One window of new files, from their preparation to their joining the batch.
class ZELContentBatch::Window
{
public:
    explicit Window(ZELContentBatch *batch, QList<NewFile> files)
        : batch(batch), files(std::move(files)), jobs(size_t(this->files.size()))
    {
    }
    ~Window()
    {
        // Dropped on its way: what was written of it goes.
        if (started && !finished && batch->m_helpers)
            batch->m_helpers->wait();
        if (!finished)
            for (const Job &job : jobs)
                if (job.written)
                    ::unlink(QFile::encodeName(job.target).constData());
    }

    ZELContentBatch *batch;
    QList<NewFile> files;
    std::vector<Job> jobs;
    int prepared = 0;
    std::atomic<int> firstFailed{0};
    ZELKey key;
    ZELCipher cipher = ZELCipherNone;
    const QAtomicInt *cancel = nullptr;
    std::function<void(int, QByteArray &)> task;
    bool started = false;
    bool finished = false;
};

void ZELContentBatch::WindowEnd::operator()(Window *window) const
{
    delete window;
}

void ZELContentBatch::prepare(Job &job, ZELItemContainer *folder, const QString &source,
                              const FileCipher::SourceLook *look, const QString &name, const QString *folderPath)
{
    ZELVault *vault = folder ? folder->findVault() : nullptr;
    if (!vault || vault != m_vault)
        throw ZELException(ZELErrorCode::InvalidPointer);
    job.folder = folder;
    job.source = source;
    job.name = name.isEmpty() ? Cindral::FileUtils::getFileName(source) : name;
    if (name.isEmpty() && !Cindral::FileUtils::isPortableFileName(job.name))
        throw ZELException(ZELErrorCode::InvalidFileName);
    // Its id and dates are given below and when it joins the batch: none are made for it.
    job.file.reset(new ZELFile(folder, ZELItem::FromRecord()));
    job.file->SetName_imp(job.name);
    // An id whose content file the record names already, before the file is made.
    const QPair<QUuid, QString> id = takeId();
    job.file->SetId(id.first);
    job.relative = id.second;
    job.bucket = job.relative.left(2);
    job.target = m_vaultFolder + QLatin1Char('/') + job.relative;
    if (!ensureBucket(job.bucket))
        throw ZELException(QStringLiteral("cannot open file for write ") + job.target);
    job.headerName = folderPath ? *folderPath + QLatin1Char('/') + job.name : job.file->GetInternalPath_imp();
    job.look = look ? *look : FileCipher::look(source);
}

int ZELContentBatch::write(Job &job, const ZELKey &key, ZELCipher cipher, QByteArray &buffer, const QAtomicInt *cancel,
                           const FileCipher::Progress &progress)
{
    struct Closer
    {
        int fd;
        ~Closer()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } inCloser{FileCipher::openSource(job.source, job.look)};
    if (Cindral::AtomicFile::isFailureInjected(Cindral::AtomicFile::StepCreate, job.target))
    {
        errno = EIO;
        throw ZELException(QStringLiteral("cannot open file for write ") + job.target);
    }
    const int out = createContent(job.relative, job.target);
    if (out < 0)
    {
        const int err = errno;
        ZLOG_ERROR << "cannot create" << job.target << strerror(err);
        errno = err;
        throw ZELException(QStringLiteral("cannot open file for write ") + job.target);
    }
    int result = 0;
    try
    {
        // A source that changed while it was read (written to, cut short) would be stored as neither version: it is
        // read once more from its start, and one that changes again is not taken.
        for (int reading = 1;; ++reading)
        {
            job.createdMs = job.look.createdMs;
            job.modifiedMs = job.look.modifiedMs;
            // The header keeps seconds since the epoch: no local time is needed for it.
            const QDateTime created = QDateTime::fromMSecsSinceEpoch(job.createdMs, Qt::UTC);
            FileCipher::Progress watched = progress;
            if (s_readHookSet.load())
                watched = [&job, reading, &progress](quint64 done, quint64 total) {
                    readBlockDone(job.source, reading, done);
                    if (progress)
                        progress(done, total);
                };
            result = FileCipher::encryptNew(inCloser.fd, job.look, out, created, job.headerName, cipher, key, buffer,
                                            &job.stored, cancel, watched);
            if (result != 0 || FileCipher::unchangedSince(inCloser.fd, job.look))
                break;
            if (reading == 2)
            {
                ZLOG_WARNING << "not taken, it changed while it was read, twice:" << job.source;
                throw ZELException(ZELErrorCode::SourceChanged);
            }
            ZLOG_WARNING << "changed while it was read, read again:" << job.source;
            ::close(inCloser.fd);
            inCloser.fd = -1;
            inCloser.fd = FileCipher::openSource(job.source, job.look);
            if (::ftruncate(out, 0) != 0 || ::lseek(out, 0, SEEK_SET) != 0)
            {
                const int err = errno;
                ZLOG_ERROR << "cannot write" << job.target << strerror(err);
                throw ZELException(ZELErrorCode::writeFailure(err));
            }
        }
    }
    catch (...)
    {
        const int err = errno;
        ::close(out);
        ::unlink(QFile::encodeName(job.target).constData());
        errno = err;
        throw;
    }
    // Nothing is started on the disk here: the commit's one pass writes it out with the rest, as "sync" after
    // "cp -r" does (a write-back started per file waited for the block layer, on a busy machine most of all).
    errno = 0;
    const bool closed = ::close(out) == 0;
    if (result != 0 || !closed)
    {
        const int err = errno;
        ::unlink(QFile::encodeName(job.target).constData());
        if (result != 0)
            return result;
        ZLOG_ERROR << "cannot write" << job.target << strerror(err);
        throw ZELException(ZELErrorCode::writeFailure(err));
    }
    job.written = true;
    return 0;
}

void ZELContentBatch::accept(Job &job, int folderItems)
{
    if (m_pending.isEmpty())
        m_sliceClock.start();
    const quint64 plain = job.stored >= kHeaderSize ? job.stored - kHeaderSize : 0;
    m_pending.append({job.file.release(), job.folder, job.relative, job.target, plain, job.stored,
                      m_localDates.at(job.createdMs), m_localDates.at(job.modifiedMs), job.modifiedMs});
    m_pendingNames[job.folder].insert(ZELItemContainer::nameKey(job.name));
    m_largestFolder = qMax(m_largestFolder, folderItems);
    m_pendingBytes += qint64(job.stored);
    m_unsyncedBytes += qint64(job.stored);
    ++m_unsyncedFiles;
}

int ZELContentBatch::add(ZELItemContainer *folder, const QString &source, const QAtomicInt *cancel,
                         const FileCipher::Progress &progress, const FileCipher::SourceLook *look,
                         ZELItemTryLocker *folderLock)
{
    Job job;
    prepare(job, folder, source, look);
    const int folderItems = folder->children_imp().size();
    if (folderLock)
        folderLock->release();
    ZELVault *vault = m_vault;
    const int result = write(job, vault->vaultKey(), vault->cipher(), m_buffer, cancel, progress);
    if (result == 0)
    {
        accept(job, folderItems);
        startEarlySync();
    }
    return result;
}

bool ZELContentBatch::fitsWindow(NewFile &file, ZELVault *vault, ZELItemContainer *folder, const QString &source,
                                 WindowNames &names, const WindowNames &writing, const QString &sourceName)
{
    const QString name = sourceName.isEmpty() ? Cindral::FileUtils::getFileName(source) : sourceName;
    if (!Cindral::FileUtils::isPortableFileName(name))
        return false;
    const auto key = qMakePair(static_cast<const void *>(folder), ZELItemContainer::nameKey(name));
    if (names.contains(key) || writing.contains(key) || isPending(folder, name))
        return false;
    file.look = FileCipher::look(source);
    if (!file.look.present || !file.look.regular || file.look.size > WindowFileBytes ||
        reserve(vault, file.look.size + kHeaderSize) != 0)
        return false;
    file.folder = folder;
    file.source = source;
    file.name = name;
    file.folderItems = folder->children_imp().size();
    names.insert(key);
    return true;
}

ZELContentBatch::WindowPtr ZELContentBatch::prepareWindow(QList<NewFile> files)
{
    WindowPtr window(new Window(this, std::move(files)));
    // Prepared here in their order; the first that cannot be is where the call stops. The caller holds their folders'
    // locks for the call: a folder's path is worked out once for its files.
    const int count = window->files.size();
    const ZELItemContainer *pathOf = nullptr;
    QString folderPath;
    for (; window->prepared < count; ++window->prepared)
    {
        NewFile &file = window->files[window->prepared];
        try
        {
            if (file.folder != pathOf)
            {
                pathOf = file.folder;
                folderPath = file.folder ? file.folder->GetInternalPath_imp() : QString();
            }
            prepare(window->jobs[size_t(window->prepared)], file.folder, file.source, &file.look, file.name,
                    &folderPath);
        }
        catch (const ZELException &e)
        {
            file.thrown = e.getErrorCode();
            file.message = e.message();
            file.error = errno;
            break;
        }
    }
    window->firstFailed.store(window->prepared);
    return window;
}

void ZELContentBatch::startWindow(Window &window, const QAtomicInt *cancel)
{
    window.key = m_vault ? m_vault->vaultKey() : ZELKey();
    window.cipher = m_vault ? m_vault->cipher() : ZELCipherNone;
    window.cancel = cancel;
    // Written together; once one fails, the ones after it are not started (they would be taken back).
    window.task = [this, &window](int index, QByteArray &buffer) {
        if (index >= window.firstFailed.load())
            return;
        NewFile &file = window.files[index];
        try
        {
            file.result = write(window.jobs[size_t(index)], window.key, window.cipher, buffer, window.cancel, {});
        }
        catch (const ZELException &e)
        {
            file.thrown = e.getErrorCode();
            file.message = e.message();
            file.error = errno;
        }
        catch (const std::exception &e)
        {
            ZLOG_ERROR << "new content of" << m_vaultFolder << "could not be written:" << e.what();
            file.thrown = ZELErrorCode::WriteError;
        }
        if (file.result != 0 || file.thrown != 0)
        {
            int seen = window.firstFailed.load();
            while (index < seen && !window.firstFailed.compare_exchange_weak(seen, index))
            {
            }
        }
    };
    window.started = true;
    if (window.prepared > 1 && workerCount() > 1)
    {
        if (!m_helpers)
            m_helpers = std::make_unique<Helpers>(workerCount());
        m_helpers->start(window.prepared, window.task);
        return;
    }
    for (int index = 0; index < window.prepared; ++index)
        window.task(index, m_buffer);
}

int ZELContentBatch::finishWindow(Window &window)
{
    if (window.started && m_helpers)
        m_helpers->wait();
    window.finished = true;
    // In their order: those before the first failure join the batch; any written after it are taken back.
    const int stop = window.started ? window.firstFailed.load() : 0;
    for (int index = 0; index < window.prepared; ++index)
    {
        Job &job = window.jobs[size_t(index)];
        if (index < stop)
            accept(job, window.files[index].folderItems);
        else if (job.written)
            ::unlink(QFile::encodeName(job.target).constData());
    }
    startEarlySync();
    return stop;
}

const QList<ZELContentBatch::NewFile> &ZELContentBatch::filesOf(const Window &window)
{
    return window.files;
}

int ZELContentBatch::workerCount()
{
    // Asked once: the answer is read from a file of the system each time.
    static const int ideal = qBound(1, QThread::idealThreadCount(), kMostWriters);
    return ideal;
}

bool ZELContentBatch::isCommitDue() const
{
    if (m_pending.isEmpty())
        return false;
    // Each commit writes the whole index of a folder it adds to: in a large folder the slices grow with it, so
    // that adding stays linear in the number of files.
    const int files = qMax(s_sliceFiles.load(), m_largestFolder / 2);
    return m_pending.size() >= files || m_pendingBytes >= s_sliceBytes.load() ||
           m_sliceClock.elapsed() >= s_sliceMs.load();
}

bool ZELContentBatch::syncWritten(const QList<Pending> &pending, QString *error)
{
    // A pass begun on the way answered the write-back errors it met: they are this commit's.
    const int early = m_earlySync ? m_earlySync->settle() : 0;
    if (early != 0)
    {
        if (error)
            *error = QString::fromLocal8Bit(strerror(early));
        return false;
    }
    if (pending.size() > kSyncEachUpTo)
    {
        // Each one must still be there (someone may have removed it meanwhile): no index names content that is not.
        // They are looked at in their content folders, each opened once by its path now.
        std::atomic<int> missing{0};
        std::vector<int> buckets(pending.size(), -1);
        std::vector<int> folderFds(256, -2);
        for (int index = 0; index < pending.size(); ++index)
        {
            bool hex = false;
            const int bucket = pending.at(index).relative.leftRef(2).toInt(&hex, 16);
            if (!hex || bucket < 0 || bucket > 255)
                continue;
            buckets[size_t(index)] = bucket;
            int &fd = folderFds[size_t(bucket)];
            if (fd == -2)
            {
                const QByteArray folder =
                    QFile::encodeName(m_vaultFolder + QLatin1Char('/') + pending.at(index).relative.left(2));
                fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (fd < 0)
                {
                    int expected = 0;
                    missing.compare_exchange_strong(expected, errno ? errno : ENOENT);
                }
            }
        }
        const bool present = Cindral::runSteps(pending.size(), workerCount(), kLooksOnThreads, [&](int index) {
            const int bucket = buckets[size_t(index)];
            const int folder = bucket >= 0 ? folderFds[size_t(bucket)] : -1;
            struct stat st;
            errno = 0;
            if (folder >= 0 &&
                ::fstatat(folder, QFile::encodeName(pending.at(index).relative.mid(3)).constData(), &st,
                          AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(st.st_mode))
                return true;
            int expected = 0;
            missing.compare_exchange_strong(expected, errno ? errno : ENOENT);
            return false;
        });
        for (const int fd : folderFds)
            if (fd >= 0)
                ::close(fd);
        if (!present)
        {
            if (error)
                *error = QString::fromLocal8Bit(strerror(missing.load()));
            return false;
        }
        // Through the descriptor opened when the batch took the vault: syncfs reports the write-back errors since
        // the descriptor was opened, also those that another program's sync of the volume saw first.
        if (::syncfs(m_vaultFd) == 0)
            return true;
        if (error)
            *error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    for (const Pending &entry : pending)
    {
        const int fd = ::open(QFile::encodeName(entry.target).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        const bool synced = fd >= 0 && ::fsync(fd) == 0;
        if (!synced && error)
            *error = QString::fromLocal8Bit(strerror(errno));
        if (fd >= 0)
            ::close(fd);
        if (!synced)
            return false;
    }
    // Their names, in the folders that hold them, before an index names them.
    QStringList folders;
    for (const Pending &entry : pending)
    {
        const QString folder = entry.target.left(entry.target.lastIndexOf(QLatin1Char('/')));
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return Cindral::AtomicFile::syncFolders(folders, error);
}

void ZELContentBatch::discard(const QList<Pending> &pending)
{
    for (const Pending &entry : pending)
    {
        QFile::remove(entry.target);
        delete entry.file;
    }
}

// The sync of a commit's written files, on its own thread while the items go in and the indexes are written.
// Nothing switches before the sync is through; a sync that takes longer than that (a slow drive) is not waited
// for under the vault's locks: the save is taken back, and done again once the sync is through.
class ZELContentBatch::CommitSync
{
public:
    CommitSync(ZELContentBatch &batch, const QList<Pending> &pending)
        : m_batch(batch), m_pending(pending), m_synced(m_done.get_future().share())
    {
        m_clock.start();
        try
        {
            m_thread = std::thread([this]() { run(); });
        }
        catch (const std::system_error &)
        {
            run();
        }
    }
    ~CommitSync()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    CommitSync(const CommitSync &) = delete;
    CommitSync &operator=(const CommitSync &) = delete;

    // 0 synced, 1 failed; with `mayDefer`, 2 while the sync runs past the wait a commit allows it.
    int durable(bool mayDefer)
    {
        const int wait = s_syncWaitMs.load();
        if (mayDefer && (wait < 0 || m_synced.wait_for(std::chrono::milliseconds(wait)) != std::future_status::ready))
            return 2;
        if (m_synced.get())
            return 0;
        ZLOG_ERROR << "new content of" << m_batch.m_vaultFolder << "could not be synced:" << m_error;
        return 1;
    }
    // How long the sync took from the commit's start (once durable() answered 0 or 1).
    qint64 tookMs() const { return m_tookMs.load(); }
    // Milliseconds since the commit's start.
    qint64 sinceStartMs() const { return m_clock.elapsed(); }
    // Whether the sync is through and failed on a full disk.
    bool failedFull() const
    {
        return m_synced.wait_for(std::chrono::seconds(0)) == std::future_status::ready && !m_synced.get() &&
               ZELErrorCode::isDiskFullText(m_error);
    }

private:
    void run()
    {
        bool ok = false;
        try
        {
            if (s_syncDelayMs.load() > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(s_syncDelayMs.load()));
            ok = m_batch.syncWritten(m_pending, &m_error);
        }
        catch (const std::exception &e)
        {
            m_error = QString::fromUtf8(e.what());
        }
        catch (...)
        {
            m_error = QStringLiteral("the sync failed");
        }
        m_tookMs.store(m_clock.elapsed());
        m_done.set_value(ok);
    }

    ZELContentBatch &m_batch;
    const QList<Pending> &m_pending;
    QString m_error;
    std::promise<bool> m_done;
    const std::shared_future<bool> m_synced;
    QElapsedTimer m_clock;
    std::atomic<qint64> m_tookMs{0};
    std::thread m_thread;
};

namespace
{
// Takes a file that a commit put in out of `holder`, wherever it is now; false when it is not there.
bool takeOut(ZELItemContainer *holder, ZELFile *file)
{
    ZELItemTryLocker holderLock(holder, true, ZELTimeouts::lockTimeoutMs());
    if (holder->getItem_imp(file->GetName()) != file)
        return false;
    holder->removeItem_imp(file);
    holder->SetSizeHasChanged_imp();
    return true;
}
} // namespace

// What a commit puts into the tree under the save's locks, and takes out again when the save fails or is taken
// back.
struct ZELContentBatch::CommitSwitch
{
    ZELContentBatch &batch;
    const QList<Pending> &pending;
    ZELVault *vault;
    // The new version of the batch's record, which no longer names what goes in: it takes the record's place in the
    // save's journalled step.
    QString stagedRecord;
    // What that version names.
    QStringList stagedFiles;
    QList<Pending> added;
    QList<Pending> dropped;
    // Items that someone deleted or moved elsewhere while they were in the tree for a save that failed or was taken
    // back: they do not go in again. A deleted one is its deleter's; a moved one is taken out where it went, as it
    // has no content, and goes the way of every item taken out.
    QSet<ZELFile *> gone;
    QSet<ZELFile *> takenOut;
    // Items that were in the tree for a moment, in a save taken back.
    QList<Pending> shown;

    // The items go into the folders that are still there, named as they were when the batch checked them unless
    // someone took the name meanwhile. Answers the record's new version, to switch in with the indexes.
    QList<QPair<QString, QString>> apply()
    {
        // The files of one folder mostly follow each other: its look-up in the tree and its lock serve them all.
        ZELItemContainer *lockedFolder = nullptr;
        std::unique_ptr<ZELItemTryLocker> folderLock;
        // The folder's modified time moves to its latest new file's once, not for each one.
        qint64 latest = 0;
        auto leaveFolder = [&]() {
            if (lockedFolder)
                lockedFolder->SetModifiedDate(QDateTime::fromMSecsSinceEpoch(latest));
            folderLock.reset();
            lockedFolder = nullptr;
        };
        QHash<ZELItemContainer *, bool> folderInTree;
        // The save writes each new record's hash: worked out here, with the local offset of each day once.
        ZELItemTime::EpochConverter dates;
        for (const Pending &entry : pending)
        {
            if (gone.contains(entry.file))
                continue;
            ZELItemContainer *folder = entry.folder.data();
            if (folder && !folderInTree.contains(folder))
                folderInTree.insert(folder, vault->holdsInTree_imp(folder));
            if (!folder || !folderInTree.value(folder))
            {
                dropped.append(entry);
                continue;
            }
            if (folder != lockedFolder)
            {
                leaveFolder();
                folderLock = std::make_unique<ZELItemTryLocker>(folder, true, ZELTimeouts::lockTimeoutMs());
                lockedFolder = folder;
                latest = entry.modifiedMs;
            }
            ZELFile *file = entry.file;
            if (folder->getItem_imp(file->GetName()))
                file->SetName_imp(folder->generateName(file->GetName()));
            file->SetOriginalSize(entry.plainSize);
            file->SetCurrentSize(entry.storedSize);
            file->AssignDates(entry.created, entry.modified);
            file->SetSizeHasChanged_imp();
            file->calculateFileHash_imp(dates);
            folder->addItem_imp(file);
            latest = qMax(latest, entry.modifiedMs);
            added.append(entry);
        }
        leaveFolder();
        return {batch.stageRecord(added, stagedRecord, stagedFiles)};
    }

    // Takes out what `apply` put in, wherever it is now.
    void undo()
    {
        for (const Pending &entry : qAsConst(added))
        {
            ZELItemContainer *folder = entry.folder.data();
            if (folder && takeOut(folder, entry.file))
                continue;
            gone.insert(entry.file);
            ZELItemContainer *holder = entry.file->GetParentContainer();
            if (holder && vault->holdsInTree_imp(entry.file) && takeOut(holder, entry.file))
                takenOut.insert(entry.file);
        }
    }

    // Whatever did not go in loses its content file. Its item goes the way of every item taken out when it was in the
    // tree for a moment (a failed save, a save taken back), and is deleted otherwise.
    void dropUnlisted(bool saved)
    {
        QSet<ZELFile *> listed;
        if (saved)
            for (const Pending &entry : qAsConst(added))
                listed.insert(entry.file);
        QSet<ZELFile *> shownOnce;
        for (const QList<Pending> *list : {&added, &shown})
            for (const Pending &entry : *list)
                shownOnce.insert(entry.file);
        for (const Pending &entry : pending)
        {
            if (listed.contains(entry.file))
                continue;
            QFile::remove(entry.target);
            if (gone.contains(entry.file) && !takenOut.contains(entry.file))
                continue;
            if (shownOnce.contains(entry.file))
                vault->detachItem_imp(entry.file);
            else
                delete entry.file;
        }
    }
};

int ZELContentBatch::saveSwitched(CommitSwitch &change, CommitSync &sync)
{
    ZELVault *vault = change.vault;
    const auto apply = [&change]() { return change.apply(); };
    const auto undo = [&change]() { change.undo(); };
    const auto durable = [&sync](bool mayDefer) { return sync.durable(mayDefer); };
    // New files at the vault's top change its own records: the save locks the vault for writing then.
    const bool atTop = std::any_of(change.pending.cbegin(), change.pending.cend(),
                                   [vault](const Pending &entry) { return entry.folder.data() == vault; });
    int saved = 1;
    try
    {
        // A sync that outlasted the last commit's save is waited for first, without the locks: taking the save back
        // would cost as much again.
        const int wait = s_syncWaitMs.load();
        const bool waitFirst = wait >= 0 && s_syncOutlastsSave.load();
        if (waitFirst)
            (void)durable(false);
        const qint64 saveStart = sync.sinceStartMs();
        // The sync makes the content files durable with their names; the record's new version is synced, its name
        // with the indexes' names in the vault folder.
        saved = vault->saveSwitching(apply, undo, false, durable, atTop);
        if (saved == ZELVault::NotYetDurable)
        {
            s_syncOutlastsSave.store(true);
            change.shown = change.added;
            change.added.clear();
            change.dropped.clear();
            saved = durable(false) == 0 ? vault->saveSwitching(apply, undo, false, {}, atTop) : 1;
        }
        else if (waitFirst)
        {
            // Whether the save, begun beside the sync, would have found it through.
            const qint64 saveMs = sync.sinceStartMs() - saveStart;
            s_syncOutlastsSave.store(sync.tookMs() > saveMs + wait);
        }
        else
        {
            s_syncOutlastsSave.store(false);
        }
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "new content of" << m_vaultFolder << "could not be added:" << e.what();
        saved = 1;
    }
    return saved;
}

int ZELContentBatch::commit()
{
    if (m_pending.isEmpty())
        return 0;
    // The record's new version switches with the indexes only in a journalled step of the commit's own: inside
    // another one, which may yet be cancelled, the record could go on naming files that a later save lists.
    if (ZELSaveJournal::current(m_vaultFolder))
    {
        ZLOG_ERROR << "new content of" << m_vaultFolder << "cannot be committed inside another save";
        return ZELErrorCode::WriteError;
    }

    const QList<Pending> pending = m_pending;
    m_pending.clear();
    m_pendingNames.clear();
    m_pendingBytes = 0;
    m_largestFolder = 0;
    m_unsyncedBytes = 0;
    m_unsyncedFiles = 0;

    CommitSync sync(*this, pending);
    CommitSwitch change{*this, pending, m_vault, {}, {}, {}, {}, {}, {}, {}};
    int saved = 1;
    {
        // The indexes' temporaries of this save carry the batch's tag too: its record proves them its own.
        Cindral::AtomicFile::TagScope tagged(m_tag);
        saved = saveSwitched(change, sync);
    }
    if (!change.stagedRecord.isEmpty())
        Cindral::OperationRecord::settle(m_recordPath, change.stagedRecord, saved == 0);
    change.dropUnlisted(saved == 0);
    if (saved == 0)
    {
        // Listed now, and no longer named by the record.
        std::lock_guard<std::mutex> guard(m_madeMutex);
        for (const Pending &entry : qAsConst(change.added))
            m_madeFiles.remove(entry.relative);
        m_recorded = std::move(change.stagedFiles);
        return 0;
    }
    quint64 left = 0;
    const bool full =
        sync.failedFull() || (Utils::getFreeDisk(m_vaultFolder, left) && left < quint64(FileCipher::BlockSize));
    ZLOG_ERROR << "new content of" << m_vaultFolder << "could not be added";
    return full ? ZELErrorCode::DiskFull : ZELErrorCode::WriteError;
}

void ZELContentBatch::cancel()
{
    const QList<Pending> pending = m_pending;
    m_pending.clear();
    m_pendingNames.clear();
    m_pendingBytes = 0;
    discard(pending);
}
