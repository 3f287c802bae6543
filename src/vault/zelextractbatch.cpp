#include "vault/zelextractbatch.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/operationrecord.h"
#include "core/parallelsteps.h"
#include "core/zelerrorcode.h"
#include "core/zelexception.h"
#include "core/zellogger.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <atomic>
#include <cerrno>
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

ZELExtractBatch::Leftovers ZELExtractBatch::removeLeftovers(const QString &base)
{
    Leftovers left;
    Cindral::OperationRecord::CleanUp how;
    how.wipe = true;
    for (const QString &record : Cindral::OperationRecord::recordsIn(linkFree(base), recordPrefix()))
    {
        Cindral::OperationRecord::Removed removed;
        if (!Cindral::OperationRecord::clean(record, how, &removed))
            ZLOG_WARNING << "what an earlier extraction left is not all removed:" << record;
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
                            QString *error)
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
    const QString record = (root == QLatin1String("/") ? QString() : root) + QLatin1Char('/') + recordPrefix() + m_tag +
                           QStringLiteral(".rec");
    // Claimed before it exists, so that no clean-up running meanwhile takes it for a leftover.
    Cindral::OperationRecord::claim(record);
    if (!Cindral::OperationRecord::write(record, contents, error))
    {
        Cindral::OperationRecord::release(record);
        return false;
    }
    m_record = record;
    return true;
}

void ZELExtractBatch::end(bool completed)
{
    if (m_record.isEmpty())
        return;
    cancel();
    const QString record = m_record;
    m_record.clear();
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

int ZELExtractBatch::write(File &file, ZELCipher cipher, const ZELKey &key, QByteArray &buffer,
                           const QAtomicInt *cancel, const FileCipher::Progress &progress)
{
    const QString &target = file.target;
    const QString folder = folderOf(target);
    if (Cindral::AtomicFile::isFailureInjected(Cindral::AtomicFile::StepCreate, target))
    {
        ZLOG_ERROR << "cannot open file for write" << target << "injected failure";
        throw ZELWriteException(target, QStringLiteral("injected failure"));
    }
    QString temporary;
    int out = -1;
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
    quint64 written = 0;
    int result = 0;
    try
    {
        result = FileCipher::decryptInto(file.contentFile, out, cipher, key, buffer, &written, cancel, progress);
    }
    catch (...)
    {
        const int err = errno;
        ::close(out);
        ::unlink(QFile::encodeName(temporary).constData());
        errno = err;
        throw;
    }
    // The item's date, given before the file takes its name: the target never shows the moment of extraction.
    if (result == 0 && file.modified.isValid() && Cindral::FileUtils::setModificationTime(out, file.modified) != 0)
        ZLOG_WARNING << "the date of" << target << "could not be set:" << std::strerror(errno);
    errno = 0;
    if (::close(out) != 0 && result == 0)
    {
        const int err = errno;
        ::unlink(QFile::encodeName(temporary).constData());
        ZLOG_ERROR << "cannot write" << target << std::strerror(err);
        errno = err;
        throw ZELException(ZELErrorCode::writeFailure(err));
    }
    if (result != 0)
    {
        ::unlink(QFile::encodeName(temporary).constData());
        return result;
    }
    file.temporary = temporary;
    file.written = written;
    return 0;
}

void ZELExtractBatch::accept(const File &file)
{
    if (m_pending.isEmpty())
        m_sliceClock.start();
    m_pending.append({file.temporary, file.target, file.tag});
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
    const int result = write(file, cipher, key, m_buffer, cancel, progress);
    if (result == 0)
        accept(file);
    return result;
}

int ZELExtractBatch::addAll(QVector<File> &files, ZELCipher cipher, const ZELKey &key, const QAtomicInt *cancel)
{
    const int count = files.size();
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
        if (file.temporary.isEmpty())
            continue;
        if (index < joined)
            accept(file);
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

bool ZELExtractBatch::syncWritten(const QList<Pending> &pending, QString *error)
{
    int err = 0;
    bool ok = true;
    if (pending.size() <= kSyncEachUpTo)
    {
        for (const Pending &entry : pending)
            ok = ok && onDescriptor(entry.temporary, false, ::fsync, &err);
    }
    else
    {
        QSet<QString> seen;
        QStringList folders;
        for (const Pending &entry : pending)
        {
            const QString folder = folderOf(entry.temporary);
            if (!seen.contains(folder))
            {
                seen.insert(folder);
                folders << folder;
            }
        }
        for (const QString &folder : oneFolderPerVolume(folders))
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
    const QList<Pending> pending = m_pending;
    m_pending.clear();
    m_pendingBytes = 0;

    // Every byte on the disk before any name switches.
    QString why;
    if (!syncWritten(pending, &why))
    {
        const int err = errno;
        ZLOG_ERROR << "extracted files could not be synced:" << why;
        for (const Pending &entry : pending)
        {
            ::unlink(QFile::encodeName(entry.temporary).constData());
            m_failed << entry.tag;
        }
        return int(ZELErrorCode::writeFailure(err));
    }
    int result = 0;
    QSet<QString> seen;
    QStringList folders;
    for (const Pending &entry : pending)
    {
        QString error;
        if (Cindral::AtomicFile::renameOver(entry.temporary, entry.target, &error))
        {
            const QString folder = folderOf(entry.target);
            if (!seen.contains(folder))
            {
                seen.insert(folder);
                folders << folder;
            }
            continue;
        }
        ZLOG_ERROR << "cannot replace" << entry.target << error;
        ::unlink(QFile::encodeName(entry.temporary).constData());
        m_failed << entry.tag;
        result = ZELErrorCode::WriteError;
    }
    // The new names survive a power loss too.
    int err = 0;
    if (!syncFolders(folders, m_volumes, &err))
        ZLOG_WARNING << "extracted files: the folders could not be synced:" << std::strerror(err);
    return result;
}

void ZELExtractBatch::cancel()
{
    for (const Pending &entry : qAsConst(m_pending))
        ::unlink(QFile::encodeName(entry.temporary).constData());
    m_pending.clear();
    m_pendingBytes = 0;
}
