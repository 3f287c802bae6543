#include "vault/zelextractbatch.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/operationrecord.h"
#include "core/parallelsteps.h"
#include "core/zelerrorcode.h"
#include "core/zelexception.h"
#include "core/zellogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Up to this many files are synced one by one; more cost one pass over each file system.
const int kSyncEachUpTo = 8;
// The threads that write small files together. One: the new files mostly share a folder, whose creations the
// kernel does one at a time, and writers that wait for each other there took twice as long as one alone (measured
// with 4 and 8 on a busy machine of 8 cores).
const int kWriters = 1;

// The files a record names take at most about this many bytes; the others take the replacing road.
const qint64 kNamedBytes = 4 * 1024 * 1024;

std::atomic<int> s_sliceFiles{20000};
std::atomic<qint64> s_sliceBytes{256LL * 1024 * 1024};
std::atomic<int> s_sliceMs{3000};

QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// Runs `step` on a descriptor of `path` (a folder, or a file opened without following a link).
bool onDescriptor(const QString &path, bool folder, int (*step)(int), int *err)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : O_NOFOLLOW));
    if (fd < 0)
    {
        *err = errno;
        return false;
    }
    const bool ok = step(fd) == 0;
    *err = ok ? 0 : errno;
    ::close(fd);
    // Some file systems (FAT through some drivers) refuse to sync a folder: its names are written with it.
    return ok || (folder && (*err == EINVAL || *err == EROFS));
}

// The folders that hold some files, each once, in the order of their first file. The files of one folder mostly come
// one after another: those only compare their path with the folder of the one before.
struct FolderList
{
    QStringList list;
    QSet<QString> seen;
    QString last;

    void note(const QString &target)
    {
        const int slash = target.lastIndexOf(QLatin1Char('/'));
        if (slash > 0 && slash == last.size() && target.startsWith(last))
            return;
        last = folderOf(target);
        if (!seen.contains(last))
        {
            seen.insert(last);
            list << last;
        }
    }
};

// One folder of each file system that holds one of `folders`.
QStringList oneFolderPerVolume(const QStringList &folders)
{
    QSet<quint64> seen;
    QStringList out;
    for (const QString &folder : folders)
    {
        struct stat st;
        if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
            continue;
        if (!seen.contains(quint64(st.st_dev)))
        {
            seen.insert(quint64(st.st_dev));
            out << folder;
        }
    }
    return out;
}

// Syncs the folders (when there are many, the file systems that hold them, through `volumes`).
bool syncFolders(const QStringList &folders, Cindral::VolumeSyncs &volumes, int *err)
{
    bool ok = true;
    if (folders.size() <= kSyncEachUpTo)
    {
        for (const QString &folder : folders)
            ok = onDescriptor(folder, true, ::fsync, err) && ok;
        return ok;
    }
    for (const QString &folder : oneFolderPerVolume(folders))
        if (!volumes.sync(folder))
        {
            *err = errno;
            ok = false;
        }
    return ok;
}
} // namespace

ZELExtractBatch::ZELExtractBatch()
{
    // A batch's temporaries share their random part and count up: one draw for the batch, not one per file.
    m_tag = QString::number(QRandomGenerator::system()->generate() & 0xffffff, 16).rightJustified(6, QLatin1Char('0'));
}

ZELExtractBatch::~ZELExtractBatch()
{
    cancel();
    if (!m_record.isEmpty())
        end(false);
    std::memset(m_buffer.data(), 0, size_t(m_buffer.size()));
}

QString ZELExtractBatch::recordPrefix()
{
    return QStringLiteral(".brelwick-extract.");
}

namespace
{
// The folder as the record names it: through no link, as the clean-up opens it.
QString linkFree(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// `path` (at or below `base`) with `base` given as `linkFreeBase`.
QString rebased(const QString &path, const QString &base, const QString &linkFreeBase)
{
    if (path == base)
        return linkFreeBase;
    const QString below = path.mid(base == QLatin1String("/") ? 1 : base.size() + 1);
    return linkFreeBase == QLatin1String("/") ? QLatin1Char('/') + below : linkFreeBase + QLatin1Char('/') + below;
}
} // namespace

namespace
{
// The versions of a finished record that a kill left staged beside it, before their rename: each holds no more than
// a record does, and its name carries the record's name and id.
void removeStagedVersions(const QString &record, const QString &prefix)
{
    const QFileInfo info(record);
    const QString fileName = info.fileName();
    if (!fileName.startsWith(prefix) || !fileName.endsWith(QLatin1String(".rec")))
        return;
    const QString id = fileName.mid(prefix.size(), fileName.size() - prefix.size() - 4);
    const QString staged = Cindral::AtomicFile::temporaryNameFor(fileName, id);
    // Everything before the tag: the temporary's prefix and the record's name.
    const QString start = staged.left(staged.lastIndexOf(QLatin1Char('.'), staged.size() - 5) + 1);
    const QDir folder = info.dir();
    for (const QString &name : folder.entryList({start + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System))
    {
        if (!Cindral::OperationRecord::carriesId(name, id))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat st;
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.constData()) != 0)
            ZLOG_WARNING << "a staged version of" << record << "cannot be removed:" << std::strerror(errno);
    }
}
} // namespace

ZELExtractBatch::Leftovers ZELExtractBatch::removeLeftovers(const QString &base)
{
    Leftovers left;
    Cindral::OperationRecord::CleanUp how;
    how.wipe = true;
    how.markedFilesOnly = true;
    for (const QString &record : Cindral::OperationRecord::recordsIn(linkFree(base), recordPrefix()))
    {
        Cindral::OperationRecord::Removed removed;
        if (!Cindral::OperationRecord::clean(record, how, &removed))
            ZLOG_WARNING << "what an earlier extraction left is not all removed:" << record;
        else
            removeStagedVersions(record, recordPrefix());
        left.files += removed.files;
        left.bytes += removed.bytes;
        left.folders += removed.folders;
    }
    if (left.files > 0 || left.folders > 0)
        ZLOG_INFO << "removed what earlier extractions left in" << base << ":" << left.files << "files," << left.bytes
                  << "bytes," << left.folders << "folders";
    return left;
}

bool ZELExtractBatch::begin(const QString &base, const QStringList &folders, const QStringList &madeFolders,
                            const QStringList &files, QString *error)
{
    removeLeftovers(base);
    const QString root = linkFree(base);
    m_volumes.open(root);
    for (const QString &folder : folders)
        m_volumes.open(folder);
    Cindral::OperationRecord::Contents contents;
    contents.id = m_tag;
    contents.host = Cindral::OperationRecord::thisHost();
    QSet<QString> seen;
    for (const QString &folder : folders)
    {
        const QString path = rebased(folder, base, root);
        if (!seen.contains(path))
        {
            seen.insert(path);
            contents.folders << path;
        }
    }
    for (const QString &folder : madeFolders)
        contents.madeFolders << rebased(folder, base, root);
    // The files as paths relative to the record's folder, up to a size that keeps the record small to write and read.
    const QString prefix = base == QLatin1String("/") ? base : base + QLatin1Char('/');
    qint64 bytes = 0;
    clearNamed();
    m_named.reserve(files.size());
    for (const QString &file : files)
    {
        if (!file.startsWith(prefix) || m_named.contains(file))
            continue;
        const QString relative = file.mid(prefix.size());
        bytes += 4 + relative.size() * 3;
        if (bytes > kNamedBytes)
            break;
        m_named.insert(file, m_namedFiles.size());
        m_namedFiles << relative;
    }
    m_namedDone.assign(size_t(m_namedFiles.size()), false);
    m_namedLeft = m_namedFiles.size();
    contents.files = m_namedFiles;
    const QString record = (root == QLatin1String("/") ? QString() : root) + QLatin1Char('/') + recordPrefix() + m_tag +
                           QStringLiteral(".rec");
    // Claimed before it exists, so that no clean-up running meanwhile takes it for a leftover.
    Cindral::OperationRecord::claim(record);
    if (!Cindral::OperationRecord::write(record, contents, error))
    {
        Cindral::OperationRecord::release(record);
        clearNamed();
        return false;
    }
    m_record = record;
    m_contents = contents;
    return true;
}

void ZELExtractBatch::recordWithout(const QVector<Pending> &done)
{
    bool changed = false;
    for (const Pending &entry : done)
    {
        if (entry.namedAt < 0 || m_namedDone[size_t(entry.namedAt)])
            continue;
        m_namedDone[size_t(entry.namedAt)] = true;
        --m_namedLeft;
        changed = true;
    }
    if (!changed || m_record.isEmpty())
        return;
    m_contents.files.clear();
    if (m_namedLeft > 0)
    {
        m_contents.files.reserve(m_namedLeft);
        for (int at = 0; at < m_namedFiles.size(); ++at)
            if (!m_namedDone[size_t(at)])
                m_contents.files << m_namedFiles.at(at);
    }
    QString error;
    // Failing, the record still names files that are in place now: it stays until end(), which removes it once the
    // extraction completed, and a clean-up before then finds them without the mark (taken off below) and leaves them.
    if (!Cindral::OperationRecord::rewrite(m_record, m_contents, &error))
        ZLOG_WARNING << "the extraction's record" << m_record << "could not be written again:" << error;
}

void ZELExtractBatch::end(bool completed)
{
    if (m_record.isEmpty())
        return;
    cancel();
    const QString record = m_record;
    m_record.clear();
    clearNamed();
    m_contents = Cindral::OperationRecord::Contents();
    Cindral::OperationRecord::release(record);
    if (completed)
    {
        // Every temporary went in place or was removed as it failed: only the record is left.
        if (::unlink(QFile::encodeName(record).constData()) != 0 && errno != ENOENT)
            ZLOG_WARNING << "the extraction's record" << record << "cannot be removed:" << std::strerror(errno);
        return;
    }
    Cindral::OperationRecord::CleanUp how;
    how.wipe = true;
    how.markedFilesOnly = true;
    if (!Cindral::OperationRecord::clean(record, how))
        ZLOG_WARNING << "the extraction's record" << record << "stays for the next extraction there";
}

void ZELExtractBatch::setSliceLimits(int files, qint64 bytes, int ms)
{
    s_sliceFiles.store(files);
    s_sliceBytes.store(bytes);
    s_sliceMs.store(ms);
}

QString ZELExtractBatch::newTemporaryName(const QString &target)
{
    const QString count = QString::number(m_made.fetch_add(1) + 1, 16).rightJustified(6, QLatin1Char('0')).right(6);
    return Cindral::AtomicFile::temporaryNameFor(Cindral::FileUtils::getFileName(target), m_tag + count);
}

void ZELExtractBatch::clearNamed()
{
    m_named.clear();
    m_namedFiles.clear();
    m_namedDone.clear();
    m_namedLeft = 0;
}

void ZELExtractBatch::prepareFile(File &file)
{
    const auto named = m_named.constFind(file.target);
    file.namedAt = named == m_named.constEnd() || m_namedDone[size_t(named.value())] ? -1 : named.value();
    file.named = file.namedAt >= 0;
    // Only a named file takes its name through its descriptor; the others are renamed by their paths.
    file.encodedTarget = file.named ? QFile::encodeName(file.target) : QByteArray();
    const int slash = file.target.lastIndexOf(QLatin1Char('/'));
    if (!m_lastFolderInfo || slash != m_lastFolder.size() || !file.target.startsWith(m_lastFolder))
    {
        m_lastFolder = folderOf(file.target);
        auto known = m_folders.constFind(m_lastFolder);
        if (known == m_folders.constEnd())
        {
            auto info = std::make_shared<FolderInfo>();
            info->givenTimes = Cindral::FileUtils::keepsGivenTimes(m_lastFolder);
            info->encodedPath = QFile::encodeName(m_lastFolder);
            known = m_folders.insert(m_lastFolder, info);
        }
        m_lastFolderInfo = *known;
    }
    file.folder = m_lastFolderInfo;
    file.folderPath = m_lastFolder;
}

int ZELExtractBatch::createUnnamed(const File &file)
{
    // The new file is named through its descriptor's entry in /proc.
    static const bool named = ::access("/proc/self/fd", X_OK) == 0;
    if (!named || !file.named || !file.folder || !file.folder->marks.load())
        return -1;
    // Plain content is for this user only.
    const int out = ::open(file.folder->encodedPath.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // A volume that makes no unnamed files (FAT) takes the replacing road for good; anything else the temporary meets
    // too. What a kill leaves of an unnamed file is nothing: it needs its mark only once it is to take a name.
    if (out < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        file.folder->marks.store(false);
    return out;
}

namespace
{
// Whether a link can be made straight from a descriptor (newer kernels allow it to the process that opened it).
std::atomic<bool> s_linksFromDescriptor{true};

// The unnamed file open on `fd` takes the name `name` (as the kernel takes it), which must be free: 0, or the errno.
int giveName(int fd, const QByteArray &name)
{
    if (s_linksFromDescriptor.load(std::memory_order_relaxed))
    {
        if (::linkat(fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0)
            return 0;
        // Refused as not found where the kernel does not allow it: the entry in /proc tells that from a folder gone.
        if (errno != ENOENT)
            return errno;
    }
    char entry[40];
    std::snprintf(entry, sizeof entry, "/proc/self/fd/%d", fd);
    if (::linkat(AT_FDCWD, entry, AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) != 0)
        return errno;
    s_linksFromDescriptor.store(false, std::memory_order_relaxed);
    return 0;
}
} // namespace

void ZELExtractBatch::dropInPlace(const QString &target)
{
    // Only while it still carries the mark: a file that replaced it meanwhile is someone else's.
    if (Cindral::OperationRecord::isMarked(target, m_tag))
        ::unlink(QFile::encodeName(target).constData());
}

int ZELExtractBatch::write(File &file, ZELCipher cipher, const ZELKey &key, QByteArray &buffer,
                           const QAtomicInt *cancel, const FileCipher::Progress &progress)
{
    const QString &target = file.target;
    const QString folder = file.folderPath.isEmpty() ? folderOf(target) : file.folderPath;
    if (Cindral::AtomicFile::isFailureInjected(Cindral::AtomicFile::StepCreate, target))
    {
        ZLOG_ERROR << "cannot open file for write" << target << "injected failure";
        throw ZELWriteException(target, QStringLiteral("injected failure"));
    }
    QString temporary;
    int out = createUnnamed(file);
    // An unnamed file takes its name once it is whole: until then a kill leaves nothing of it.
    const bool unnamed = out >= 0;
    bool inPlace = false;
    // Another program may hold a name of ours by chance: the next count is tried then.
    for (int attempt = 0; out < 0 && attempt < 3; ++attempt)
    {
        temporary = folder + QLatin1Char('/') + newTemporaryName(target);
        // Plain content is for this user only (FAT volumes ignore the mode).
        out = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     S_IRUSR | S_IWUSR);
        if (out < 0 && errno != EEXIST)
            break;
    }
    if (out < 0)
    {
        const QString cause = QString::fromLocal8Bit(std::strerror(errno));
        ZLOG_ERROR << "cannot open file for write" << target << cause;
        throw ZELWriteException(target, cause);
    }
    auto drop = [&]() {
        if (inPlace)
            dropInPlace(target);
        else if (!temporary.isEmpty())
            ::unlink(QFile::encodeName(temporary).constData());
    };
    quint64 bytes = 0;
    int result = 0;
    try
    {
        if (Cindral::AtomicFile::isFailureInjected(Cindral::AtomicFile::StepWrite, target))
        {
            errno = EIO;
            throw ZELException(ZELErrorCode::writeFailure(EIO));
        }
        result = FileCipher::decryptInto(file.contentFile, out, cipher, key, buffer, &bytes, cancel, progress,
                                         m_contentFd, m_contentFolder, file.contentName);
    }
    catch (...)
    {
        const int err = errno;
        drop();
        ::close(out);
        errno = err;
        throw;
    }
    // The item's date, given before the file is closed: the target never shows the moment of extraction.
    bool dated = false;
    if (result == 0 && file.modified.isValid())
    {
        dated =
            Cindral::FileUtils::setModificationTime(out, file.modified, !file.folder || !file.folder->givenTimes) == 0;
        if (!dated)
            ZLOG_WARNING << "the date of" << target << "could not be set:" << std::strerror(errno);
    }
    if (result == 0 && unnamed)
    {
        // Marked, with its date, before it has a name: a clean-up after a kill takes it only while the user has not
        // changed it since. One that cannot be marked takes a temporary's name instead, which proves it ours.
        const bool marked = Cindral::OperationRecord::mark(out, m_tag, dated ? file.modified.toSecsSinceEpoch() : -1);
        if (!marked && (errno == ENOTSUP || errno == EOPNOTSUPP))
            file.folder->marks.store(false);
        else if (!marked)
            ZLOG_WARNING << "a new file cannot be marked in" << folder << ":" << std::strerror(errno);
        int err = marked ? giveName(out, file.encodedTarget.isEmpty() ? QFile::encodeName(target) : file.encodedTarget)
                         : EEXIST;
        inPlace = err == 0;
        // A file that took the name meanwhile is replaced as any other: this one becomes the temporary for it, which
        // its name proves ours.
        if (marked && err == EEXIST && !Cindral::OperationRecord::unmark(out))
            ZLOG_WARNING << "the mark of a temporary for" << target << "stays:" << std::strerror(errno);
        for (int attempt = 0; err == EEXIST && !inPlace && attempt < 3; ++attempt)
        {
            temporary = folder + QLatin1Char('/') + newTemporaryName(target);
            err = giveName(out, QFile::encodeName(temporary));
            if (err != 0)
                temporary.clear();
        }
        if (err != 0)
        {
            ::close(out);
            ZLOG_ERROR << "cannot write" << target << std::strerror(err);
            errno = err;
            throw ZELException(ZELErrorCode::writeFailure(err));
        }
    }
    if (result != 0)
        drop();
    errno = 0;
    if (::close(out) != 0 && result == 0)
    {
        const int err = errno;
        drop();
        ZLOG_ERROR << "cannot write" << target << std::strerror(err);
        errno = err;
        throw ZELException(ZELErrorCode::writeFailure(err));
    }
    if (result != 0)
        return result;
    file.temporary = inPlace ? QString() : temporary;
    file.inPlace = inPlace;
    file.written = bytes;
    return 0;
}

void ZELExtractBatch::accept(const File &file)
{
    if (m_pending.isEmpty())
        m_sliceClock.start();
    m_pending.append({file.temporary, file.target, file.encodedTarget, file.tag, file.inPlace, file.namedAt});
    m_pendingBytes += qint64(file.written);
}

int ZELExtractBatch::add(const QString &contentFile, ZELCipher cipher, const ZELKey &key, const QString &target,
                         int tag, const QAtomicInt *cancel, const FileCipher::Progress &progress,
                         const QDateTime &modified)
{
    File file;
    file.contentFile = contentFile;
    file.target = target;
    file.modified = modified;
    file.tag = tag;
    prepareFile(file);
    const int result = write(file, cipher, key, m_buffer, cancel, progress);
    if (result == 0)
        accept(file);
    return result;
}

int ZELExtractBatch::addAll(QVector<File> &files, ZELCipher cipher, const ZELKey &key, const QAtomicInt *cancel,
                            const QString &contentFolder)
{
    const int count = files.size();
    // Opened for this call only: a vault folder that goes away meanwhile is seen as gone by the next one.
    struct ContentFolder
    {
        ZELExtractBatch &batch;
        ContentFolder(ZELExtractBatch &b, const QString &folder) : batch(b)
        {
            batch.m_contentFolder = folder;
            batch.m_contentFd =
                folder.isEmpty() ? -1 : ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        ~ContentFolder()
        {
            if (batch.m_contentFd >= 0)
                ::close(batch.m_contentFd);
            batch.m_contentFd = -1;
            batch.m_contentFolder.clear();
        }
    } opened(*this, contentFolder);
    for (File &file : files)
        prepareFile(file);
    std::atomic<int> firstFailed{count};
    (void)Cindral::runSteps(count, kWriters, 2, [&](int index) {
        // Each writer's own buffer, wiped after every file by the reader.
        thread_local QByteArray buffer;
        if (index > firstFailed.load())
            return false;
        File &file = files[index];
        try
        {
            file.result = write(file, cipher, key, buffer, cancel, {});
        }
        catch (const ZELWriteException &e)
        {
            file.thrown = e.getErrorCode();
            file.notCreated = true;
            file.cause = e.cause();
        }
        catch (const ZELException &e)
        {
            file.thrown = e.getErrorCode();
            file.message = e.message();
            file.error = errno;
        }
        catch (const std::exception &e)
        {
            ZLOG_ERROR << "extracting" << file.target << "failed:" << e.what();
            file.thrown = ZELErrorCode::WriteError;
        }
        if (file.result == 0 && file.thrown == 0)
            return true;
        int seen = firstFailed.load();
        while (index < seen && !firstFailed.compare_exchange_weak(seen, index))
        {
        }
        return false;
    });
    const int joined = firstFailed.load();
    for (int index = 0; index < count; ++index)
    {
        const File &file = files.at(index);
        if (file.temporary.isEmpty() && !file.inPlace)
            continue;
        if (index < joined)
            accept(file);
        else if (file.inPlace)
            dropInPlace(file.target);
        else
            ::unlink(QFile::encodeName(file.temporary).constData());
    }
    return joined;
}

bool ZELExtractBatch::isCommitDue() const
{
    return !m_pending.isEmpty() && (m_pending.size() >= s_sliceFiles.load() || m_pendingBytes >= s_sliceBytes.load() ||
                                    m_sliceClock.elapsed() >= s_sliceMs.load());
}

bool ZELExtractBatch::syncWritten(const QVector<Pending> &pending, QString *error)
{
    int err = 0;
    bool ok = true;
    if (pending.size() <= kSyncEachUpTo)
    {
        for (const Pending &entry : pending)
            ok = ok && onDescriptor(entry.inPlace ? entry.target : entry.temporary, false, ::fsync, &err);
    }
    else
    {
        FolderList folders;
        for (const Pending &entry : pending)
            folders.note(entry.target);
        for (const QString &folder : oneFolderPerVolume(folders.list))
            if (!m_volumes.sync(folder))
            {
                err = errno;
                ok = false;
            }
    }
    if (!ok && error)
        *error = QString::fromLocal8Bit(std::strerror(err));
    if (!ok)
        errno = err;
    return ok;
}

int ZELExtractBatch::commit()
{
    m_failed.clear();
    if (m_pending.isEmpty())
        return 0;
    QVector<Pending> pending;
    pending.swap(m_pending);
    m_pendingBytes = 0;
    // A pass over the whole file system made the new names durable with the files; synced one by one, the folders
    // of the new files are synced after them.
    const bool eachFile = pending.size() <= kSyncEachUpTo;

    // Every byte on the disk before any name switches.
    QString why;
    if (!syncWritten(pending, &why))
    {
        const int err = errno;
        ZLOG_ERROR << "extracted files could not be synced:" << why;
        for (const Pending &entry : qAsConst(pending))
        {
            if (entry.inPlace)
                dropInPlace(entry.target);
            else
                ::unlink(QFile::encodeName(entry.temporary).constData());
            m_failed << entry.tag;
        }
        return int(ZELErrorCode::writeFailure(err));
    }
    int result = 0;
    FolderList folders;
    QVector<Pending> inPlace;
    for (const Pending &entry : qAsConst(pending))
    {
        if (entry.inPlace)
        {
            if (inPlace.isEmpty())
                inPlace.reserve(pending.size());
            inPlace << entry;
            if (eachFile)
                folders.note(entry.target);
            continue;
        }
        QString error;
        if (Cindral::AtomicFile::renameOver(entry.temporary, entry.target, &error))
        {
            folders.note(entry.target);
            continue;
        }
        ZLOG_ERROR << "cannot replace" << entry.target << error;
        ::unlink(QFile::encodeName(entry.temporary).constData());
        m_failed << entry.tag;
        result = ZELErrorCode::WriteError;
    }
    // The new names survive a power loss too.
    int err = 0;
    if (!syncFolders(folders.list, m_volumes, &err))
        ZLOG_WARNING << "extracted files: the folders could not be synced:" << std::strerror(err);
    // The files in place are the user's now: the record no longer names them, and their marks go.
    if (!inPlace.isEmpty())
    {
        recordWithout(inPlace);
        for (const Pending &entry : qAsConst(inPlace))
            if (!(entry.encodedTarget.isEmpty() ? Cindral::OperationRecord::unmark(entry.target)
                                                : Cindral::OperationRecord::unmark(entry.encodedTarget)))
                ZLOG_WARNING << "the mark of" << entry.target << "stays:" << std::strerror(errno);
    }
    return result;
}

void ZELExtractBatch::cancel()
{
    for (const Pending &entry : qAsConst(m_pending))
    {
        if (entry.inPlace)
            dropInPlace(entry.target);
        else
            ::unlink(QFile::encodeName(entry.temporary).constData());
    }
    m_pending.clear();
    m_pendingBytes = 0;
}
