// Removal of files and folder trees, with the optional overwrite of file contents.
//
// Everything below works on file descriptors (openat, fstatat, unlinkat with O_NOFOLLOW and
// AT_SYMLINK_NOFOLLOW), so a folder swapped for a symbolic link while a removal runs cannot redirect it
// into another tree, and a link is never followed into its target.
#include "core/fileutils.h"
#include "core/zelhandoff.h"

#include "core/zellogger.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace Cindral
{

namespace
{

const int patternSize = 4096;

// One block per wiped file, from the calling thread's own generator; every byte is in 0..254.
QByteArray makePattern()
{
    thread_local QRandomGenerator generator(QRandomGenerator::global()->generate());
    QByteArray block(patternSize, Qt::Uninitialized);
    for (int i = 0; i < patternSize; ++i)
        block[i] = char(generator.generate() % 255);
    return block;
}

// Overwrites the whole content of the open regular file and, with `flush`, forces it to the disk: without the
// flush, a file unlinked right after the overwrite can lose its dirty pages unwritten.
bool overwriteOpenFile(int fd, bool flush)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (st.st_size == 0)
        return true;
    const QByteArray pattern = makePattern();
    off_t position = 0;
    off_t left = st.st_size;
    while (left > 0)
    {
        size_t chunk = size_t(qMin<off_t>(left, patternSize));
        ssize_t written = ::pwrite(fd, pattern.constData(), chunk, position);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        position += written;
        left -= written;
    }
    return !flush || ::fdatasync(fd) == 0;
}

// Wipes the entry `name` of the folder `dirFd` when it is a regular file; links are not followed.
bool wipeAt(int dirFd, const char *name, const QString &path)
{
    ZELLogger::write(ZELLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "FileUtils::wipeFile " << path;
    struct stat st;
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return false;
    int fd = ::openat(dirFd, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = overwriteOpenFile(fd, true);
    if (::close(fd) != 0)
        ok = false;
    if (!ok)
        ZLOG_WARNING << "could not overwrite" << path;
    return ok;
}

QString childPath(const QString &parent, const char *name)
{
    return parent + QLatin1Char('/') + QFile::decodeName(name);
}

bool removeDirAt(int parentFd, const char *name, const QString &path, bool wipe);

// Removes everything in the open folder except symbolic links (and what holds them); closes the
// descriptor.
void emptyFolder(int fd, const QString &path, bool wipe)
{
    DIR *dir = ::fdopendir(fd);
    if (!dir)
    {
        ::close(fd);
        return;
    }
    // Read the names first: the removals below change the folder being read.
    std::vector<QByteArray> names;
    while (struct dirent *entry = ::readdir(dir))
    {
        const char *n = entry->d_name;
        if ((n[0] == '.' && n[1] == 0) || (n[0] == '.' && n[1] == '.' && n[2] == 0))
            continue;
        names.emplace_back(n);
    }
    const int dirFd = ::dirfd(dir);
    for (const QByteArray &n : names)
    {
        struct stat st;
        if (::fstatat(dirFd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISLNK(st.st_mode))
            continue;
        QString entryPath = childPath(path, n.constData());
        if (S_ISDIR(st.st_mode))
        {
            ZELLogger::write(ZELLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "FileUtils::removeDir" << entryPath;
            removeDirAt(dirFd, n.constData(), entryPath, wipe);
            continue;
        }
        if (wipe)
            wipeAt(dirFd, n.constData(), entryPath);
        ::unlinkat(dirFd, n.constData(), 0);
    }
    ::closedir(dir);
}

bool removeDirAt(int parentFd, const char *name, const QString &path, bool wipe)
{
    int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    emptyFolder(fd, path, wipe);
    return ::unlinkat(parentFd, name, AT_REMOVEDIR) == 0;
}

// A trailing "/" would make the system resolve a final symbolic link; the entry itself is meant.
QByteArray entryName(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return QFile::encodeName(p);
}

} // namespace

bool FileUtils::wipe(const QString &path)
{
    return wipeAt(AT_FDCWD, entryName(path).constData(), path);
}

bool FileUtils::overwriteContent(int fd, bool flush)
{
    return overwriteOpenFile(fd, flush);
}

bool FileUtils::removeFile(const QString &path, bool wipe)
{
    ZELLogger::write(ZELLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "FileUtils::removeFile " << path;
    const QByteArray name = entryName(path);
    struct stat st;
    if (name.isEmpty() || ::lstat(name.constData(), &st) != 0)
        return false;
    if (S_ISDIR(st.st_mode))
        return removeDir(path, false);
    // A link is removed itself and never wiped through; anything else that is not a folder goes too.
    if (wipe && S_ISREG(st.st_mode))
        wipeAt(AT_FDCWD, name.constData(), path);
    return ::unlink(name.constData()) == 0;
}

bool FileUtils::removeDir(const QString &path, bool wipe)
{
    ZELLogger::write(ZELLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "FileUtils::removeDir" << path;
    const QByteArray name = entryName(path);
    struct stat st;
    if (name.isEmpty() || ::lstat(name.constData(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode))
        return ::unlink(name.constData()) == 0;
    // The root can never be removed; emptying it first would only destroy.
    if (!S_ISDIR(st.st_mode) || name == "/")
        return false;
    return removeDirAt(AT_FDCWD, name.constData(), path, wipe);
}

void FileUtils::removeList(const QStringList &paths, bool wipe)
{
    ZELLogger::write(ZELLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "FileUtils::removeList " << paths;
    for (const QString &p : paths)
        removeFile(p, wipe);
}

bool FileUtils::remove(const QString &path, bool wipe)
{
    return removeFile(path, wipe);
}

bool FileUtils::isLinkedEntry(const QString &path)
{
    return isLinkedEntry(path, nullptr);
}

bool FileUtils::isLinkedEntry(const QString &path, QDateTime *modifiedUtc)
{
    return isLinkedEntry(path, modifiedUtc, nullptr);
}

bool FileUtils::isLinkedEntry(const QString &path, QDateTime *modifiedUtc, qint64 *size)
{
    const QByteArray name = entryName(path);
    const int slash = name.lastIndexOf('/');
    struct stat st;
    const bool present = ::lstat(name.constData(), &st) == 0;
    if (present && S_ISLNK(st.st_mode))
        return true;
    // Not a link: what lstat saw is what stat would see.
    if (modifiedUtc)
        *modifiedUtc = present ? QDateTime::fromMSecsSinceEpoch(
                                     qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000, Qt::UTC)
                               : QDateTime();
    if (size)
        *size = present ? qint64(st.st_size) : 0;
    if (slash <= 0)
        return false;
    return ::lstat(name.left(slash).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

void FileUtils::removeDelayed(const QString &path, bool wipe)
{
    ZELLogger::write(ZELLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "FileUtils::removeDelayed" << path;
    ZELHandOff::start([path, wipe]() { removeFile(path, wipe); });
}

void FileUtils::removeDelayed(const QStringList &paths, bool wipe)
{
    ZELHandOff::start([paths, wipe]() { removeList(paths, wipe); });
}

} // namespace Cindral

namespace
{
// Walks an open folder; closes it.
bool namesRoundTripAt(int fd)
{
    DIR *listing = ::fdopendir(fd);
    if (!listing)
    {
        ::close(fd);
        return false;
    }
    bool exact = true;
    for (;;)
    {
        errno = 0;
        const dirent *entry = ::readdir(listing);
        if (!entry)
        {
            exact = exact && errno == 0;
            break;
        }
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (QFile::encodeName(QFile::decodeName(name)) != name)
        {
            exact = false;
            break;
        }
        struct stat st;
        if (::fstatat(::dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        {
            exact = false;
            break;
        }
        if (!S_ISDIR(st.st_mode))
            continue;
        const int sub = ::openat(::dirfd(listing), entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (sub < 0 || !namesRoundTripAt(sub))
        {
            exact = false;
            break;
        }
    }
    ::closedir(listing);
    return exact;
}
} // namespace

bool Cindral::FileUtils::namesRoundTrip(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    return fd >= 0 && namesRoundTripAt(fd);
}
