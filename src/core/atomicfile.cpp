#include "core/atomicfile.h"

#include "core/fileutils.h"
#include "core/parallelsteps.h"
#include "core/zellogger.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <atomic>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace Cindral
{

namespace
{
std::mutex injectorMutex; // standard, so the thread sanitizer follows it
AtomicFile::FailureInjector &injectorRef()
{
    static AtomicFile::FailureInjector injector;
    return injector;
}

const char tempPrefix[] = ".brelwick-";
const char tempSuffix[] = ".tmp";
// The part of the target's name a temporary keeps, in bytes: with the prefix, the dot, 12 random characters
// and the suffix the name stays well under the file system's 255 bytes whatever the characters.
const int kTempNameBytes = 150;

QString errnoText()
{
    return QString::fromLocal8Bit(strerror(errno));
}
} // namespace

bool writeAll(int fd, const char *data, qint64 length)
{
    while (length > 0)
    {
        ssize_t n = ::write(fd, data, size_t(qMin<qint64>(length, 1 << 30)));
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
        {
            errno = ENOSPC;
            return false;
        }
        data += n;
        length -= n;
    }
    return true;
}

AtomicFile::AtomicFile(const QString &targetPath) : m_targetPath(targetPath) {}

AtomicFile::~AtomicFile()
{
    if (!m_committed)
        cancel();
}

void AtomicFile::setFailureInjector(FailureInjector injector)
{
    std::lock_guard<std::mutex> lock(injectorMutex);
    injectorRef() = std::move(injector);
}

bool AtomicFile::isFailureInjected(Step step, const QString &targetPath)
{
    std::lock_guard<std::mutex> lock(injectorMutex);
    const FailureInjector &inj = injectorRef();
    return inj && inj(step, targetPath);
}

namespace
{
thread_local QString t_tagId;
std::atomic<quint64> s_taggedCount{0};
} // namespace

AtomicFile::TagScope::TagScope(const QString &id) : m_previous(t_tagId)
{
    t_tagId = id.left(8);
}

AtomicFile::TagScope::~TagScope()
{
    t_tagId = m_previous;
}

QString AtomicFile::TagScope::current()
{
    return t_tagId;
}

QString AtomicFile::temporaryNameFor(const QString &fileName)
{
    if (!t_tagId.isEmpty())
    {
        const int rest = 12 - t_tagId.size();
        return temporaryNameFor(
            fileName,
            t_tagId + QString::number(++s_taggedCount, 36).rightJustified(rest, QLatin1Char('0')).right(rest));
    }
    return QLatin1String(tempPrefix) + FileUtils::leftBytes(fileName, kTempNameBytes) + QLatin1Char('.') +
           QUuid::createUuid().toString(QUuid::Id128).left(12) + QLatin1String(tempSuffix);
}

QString AtomicFile::temporaryNameFor(const QString &fileName, const QString &tag)
{
    return QLatin1String(tempPrefix) + FileUtils::leftBytes(fileName, kTempNameBytes) + QLatin1Char('.') +
           tag.left(12).leftJustified(12, QLatin1Char('0')) + QLatin1String(tempSuffix);
}

bool AtomicFile::isTemporaryName(const QString &fileName)
{
    return fileName.startsWith(QLatin1String(tempPrefix)) && fileName.endsWith(QLatin1String(tempSuffix));
}

QStringList AtomicFile::temporariesOf(const QString &targetPath)
{
    QFileInfo target(targetPath);
    // The same cut of the name as begin() makes, then the dot, 12 random characters and the suffix.
    const QString stem =
        QLatin1String(tempPrefix) + FileUtils::leftBytes(target.fileName(), kTempNameBytes) + QLatin1Char('.');
    const int length = stem.size() + 12 + int(sizeof(tempSuffix)) - 1;
    QStringList out;
    const QFileInfoList found =
        QDir(target.absolutePath()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Time);
    for (const QFileInfo &fi : found)
        if (fi.fileName().size() == length && fi.fileName().startsWith(stem) && isTemporaryName(fi.fileName()))
            out << fi.absoluteFilePath();
    return out;
}

bool AtomicFile::injected(Step step)
{
    return isFailureInjected(step, m_targetPath);
}

bool AtomicFile::fail(Step step, const QString &message)
{
    m_error = message;
    ZLOG_ERROR << "atomic write of" << m_targetPath << "failed at step" << int(step) << ":" << message;
    cancel();
    return false;
}

bool AtomicFile::begin()
{
    return create(false);
}

int AtomicFile::open()
{
    return create(true) ? m_fd : -1;
}

bool AtomicFile::create(bool keepOpen)
{
    m_error.clear();
    m_committed = false;
    if (m_targetPath.isEmpty())
        return fail(StepCreate, QStringLiteral("no file name"));
    const QByteArray target = QFile::encodeName(m_targetPath);
    struct stat existing;
    const bool exists = ::lstat(target.constData(), &existing) == 0;
    if (exists && S_ISLNK(existing.st_mode))
        return fail(StepCreate, QStringLiteral("the target is a symbolic link"));
    if (exists && !S_ISREG(existing.st_mode))
        return fail(StepCreate, QStringLiteral("the target is not a regular file"));
    if (injected(StepCreate))
        return fail(StepCreate, QStringLiteral("injected failure"));
    const int slash = m_targetPath.lastIndexOf(QLatin1Char('/'));
    const QString dir = slash >= 0 ? m_targetPath.left(slash) : QFileInfo(m_targetPath).absolutePath();
    const QString fileName = slash >= 0 ? m_targetPath.mid(slash + 1) : m_targetPath;
    const QString name = temporaryNameFor(fileName);
    m_tempPath = (dir.isEmpty() ? QStringLiteral("/") : dir + QLatin1Char('/')) + name;
    // A new file gets the usual mode at once; a replacement keeps the permissions of the file it replaces.
    int fd = ::open(QFile::encodeName(m_tempPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    0644 & ~0022);
    if (fd < 0)
    {
        QString msg = errnoText();
        m_tempPath.clear();
        return fail(StepCreate, msg);
    }
    if (exists)
        (void)::fchmod(fd, existing.st_mode & 07777);
    if (keepOpen)
        m_fd = fd;
    else
        ::close(fd);
    return true;
}

bool AtomicFile::closeDescriptor()
{
    if (m_fd < 0)
        return true;
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
}

bool AtomicFile::syncTemporary()
{
    if (m_tempPath.isEmpty())
        return fail(StepCreate, m_error.isEmpty() ? QStringLiteral("not started") : m_error);
    if (injected(StepWrite))
        return fail(StepWrite, QStringLiteral("injected failure"));
    // The writer's own descriptor when it kept one; otherwise the file is opened for the sync alone.
    int fd = m_fd;
    m_fd = -1;
    if (fd < 0)
        fd = ::open(QFile::encodeName(m_tempPath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return fail(StepSync, errnoText());
    bool synced = !injected(StepSync) && ::fsync(fd) == 0;
    QString syncError = errnoText();
    const bool closed = ::close(fd) == 0;
    if (synced && !closed)
    {
        synced = false;
        syncError = errnoText();
    }
    if (!synced)
        return fail(StepSync, syncError);
    return true;
}

bool AtomicFile::prepare(bool syncNow)
{
    if (syncNow)
    {
        if (!syncTemporary())
            return false;
    }
    else
    {
        // The steps syncTemporary() would take, but the sync itself, which the caller does.
        if (m_tempPath.isEmpty())
            return fail(StepCreate, m_error.isEmpty() ? QStringLiteral("not started") : m_error);
        if (injected(StepWrite))
            return fail(StepWrite, QStringLiteral("injected failure"));
        if (injected(StepSync))
            return fail(StepSync, QStringLiteral("injected failure"));
        if (!closeDescriptor())
            return fail(StepSync, errnoText());
    }
    // From here on the temporary file belongs to the caller.
    m_committed = true;
    return true;
}

bool AtomicFile::renameOver(const QString &from, const QString &to, QString *error, Target target)
{
    if (isFailureInjected(StepRename, to))
    {
        if (error)
            *error = QStringLiteral("injected failure");
        return false;
    }
    const QByteArray fromName = QFile::encodeName(from);
    const QByteArray toName = QFile::encodeName(to);
    // A new name needs no look at the target first: the kernel refuses to put it over anything already there.
    // Where it replaces something (or the file system cannot tell), the target is looked at as before. A file known to
    // be there goes straight to that look, and one the caller saw as its own needs none: a rename never follows a link.
    if (target == Target::Unknown)
    {
        if (::renameat2(AT_FDCWD, fromName.constData(), AT_FDCWD, toName.constData(), RENAME_NOREPLACE) == 0)
            return true;
        // EPERM: a system-call filter may refuse the call itself; a real refusal comes again from the plain rename.
        if (errno != EEXIST && errno != EINVAL && errno != ENOSYS && errno != EPERM && errno != EOPNOTSUPP)
        {
            if (error)
                *error = errnoText();
            return false;
        }
    }
    struct stat st;
    if (target != Target::OwnFile && ::lstat(toName.constData(), &st) == 0 && S_ISLNK(st.st_mode))
    {
        if (error)
            *error = QStringLiteral("the target is a symbolic link");
        return false;
    }
    if (::rename(fromName.constData(), toName.constData()) != 0)
    {
        if (error)
            *error = errnoText();
        return false;
    }
    return true;
}

bool AtomicFile::syncFolder(const QString &folder, QString *error)
{
    int dfd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0)
    {
        if (error)
            *error = errnoText();
        return false;
    }
    const bool synced = ::fsync(dfd) == 0 || errno == EINVAL || errno == EROFS;
    if (!synced && error)
        *error = errnoText();
    ::close(dfd);
    return synced;
}

bool AtomicFile::syncFileSystem(const QString &path, QString *error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        if (error)
            *error = errnoText();
        return false;
    }
    const bool synced = ::syncfs(fd) == 0;
    if (!synced && error)
        *error = errnoText();
    ::close(fd);
    return synced;
}

VolumeSyncs::~VolumeSyncs()
{
    for (const Volume &volume : qAsConst(m_volumes))
        ::close(volume.fd);
}

void VolumeSyncs::open(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0)
    {
        // The writes there will fail and say so themselves; the sync then opens its own.
        if (fd >= 0)
            ::close(fd);
        return;
    }
    for (const Volume &volume : qAsConst(m_volumes))
        if (volume.device == quint64(st.st_dev))
        {
            ::close(fd);
            return;
        }
    m_volumes.append({quint64(st.st_dev), fd});
}

bool VolumeSyncs::sync(const QString &folder, QString *error)
{
    struct stat st;
    if (::stat(QFile::encodeName(folder).constData(), &st) == 0)
        for (const Volume &volume : qAsConst(m_volumes))
            if (volume.device == quint64(st.st_dev))
            {
                if (::syncfs(volume.fd) == 0)
                    return true;
                const int err = errno;
                if (error)
                    *error = errnoText();
                errno = err;
                return false;
            }
    return AtomicFile::syncFileSystem(folder, error);
}

namespace
{
// Syncs of many files or folders run on this many threads: the kernel commits them together, where a sync of
// the whole file system would also wait for everything other programs wrote.
const int kSyncThreads = 16;
const int kSyncsOnThreads = 4;
} // namespace

bool AtomicFile::syncFolders(const QStringList &folders, QString *error)
{
    std::mutex errorMutex;
    std::atomic<bool> ok{true};
    runSteps(folders.size(), kSyncThreads, kSyncsOnThreads, [&](int i) {
        QString why;
        if (syncFolder(folders.at(i), &why))
            return true;
        ok = false;
        std::lock_guard<std::mutex> guard(errorMutex);
        if (error)
            *error = why;
        // Every folder is tried: what can be made durable is.
        return true;
    });
    return ok;
}

bool AtomicFile::syncFiles(const QStringList &files, QString *error)
{
    std::mutex errorMutex;
    return runSteps(files.size(), kSyncThreads, kSyncsOnThreads, [&](int i) {
        const int fd = ::open(QFile::encodeName(files.at(i)).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        bool synced = fd >= 0 && ::fsync(fd) == 0;
        const QString why = synced ? QString() : errnoText();
        if (fd >= 0 && ::close(fd) != 0 && synced)
            synced = false;
        if (!synced)
        {
            std::lock_guard<std::mutex> guard(errorMutex);
            if (error)
                *error = why.isEmpty() ? errnoText() : why;
        }
        return synced;
    });
}

bool AtomicFile::commit()
{
    if (!syncTemporary())
        return false;
    QByteArray tmp = QFile::encodeName(m_tempPath);
    QByteArray target = QFile::encodeName(m_targetPath);

    QFileInfo targetInfo(m_targetPath);
    if (targetInfo.isSymLink())
        return fail(StepRename, QStringLiteral("the target is a symbolic link"));
    if (injected(StepRename) || ::rename(tmp.constData(), target.constData()) != 0)
        return fail(StepRename, errnoText());
    m_committed = true;
    m_tempPath.clear();

    QByteArray dir = QFile::encodeName(targetInfo.absolutePath());
    int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool dirSynced = dfd >= 0 && !injected(StepSyncFolder) && ::fsync(dfd) == 0;
    // Some file systems (FAT through some drivers) refuse fsync on a folder; the rename itself is done.
    if (!dirSynced && errno != EINVAL && errno != EROFS)
    {
        m_error = errnoText();
        ZLOG_WARNING << "folder sync after replacing" << m_targetPath << "failed:" << m_error;
    }
    if (dfd >= 0)
        ::close(dfd);
    return true;
}

void AtomicFile::cancel()
{
    closeDescriptor();
    if (!m_tempPath.isEmpty())
    {
        ::unlink(QFile::encodeName(m_tempPath).constData());
        m_tempPath.clear();
    }
}

bool AtomicFile::writeFile(const QString &targetPath, const QByteArray &data, QString *error)
{
    return stageFile(targetPath, data, nullptr, error);
}

bool AtomicFile::stageFile(const QString &targetPath, const QByteArray &data, QString *stagedPath, QString *error)
{
    AtomicFile out(targetPath);
    bool ok = out.begin();
    if (ok)
    {
        int fd = ::open(QFile::encodeName(out.tempPath()).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
        ok = fd >= 0 && writeAll(fd, data.constData(), data.size());
        QString msg = errnoText();
        if (fd >= 0 && ::close(fd) != 0 && ok)
        {
            ok = false;
            msg = errnoText();
        }
        if (!ok)
            out.fail(StepWrite, msg);
        else if (stagedPath)
        {
            ok = out.prepare();
            if (ok)
                *stagedPath = out.tempPath();
        }
        else
            ok = out.commit();
    }
    if (error)
        *error = out.error();
    return ok;
}

} // namespace Cindral
