/*
 * Opens a folder while refusing every symbolic link on the way, and keeps it as a descriptor in
 * m_fd for later lookups by name. The open asks the kernel to check the whole path in one call and
 * falls back to a walk, one component at a time, where that call is not offered. Creating missing
 * folders always uses the walk, starting from an opened base. A failed open leaves no folder held
 * and the reason in errno.
 */
#include "core/linkfreefolder.h"

#include <QFile>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Cindral
{

namespace
{
const int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Cleared for good once the kernel (or a filter in front of it) turns out not to offer openat2.
std::atomic<bool> s_openat2{true};

// The whole path in one call where the kernel refuses every link on the way itself: -1 with ELOOP or ENOTDIR
// for a link, or with ENOSYS when the component-by-component walk must answer.
int openWhole(const QByteArray &path)
{
    if (!s_openat2.load())
    {
        errno = ENOSYS;
        return -1;
    }
    struct open_how how;
    std::memset(&how, 0, sizeof how);
    how.flags = quint64(kFolderFlags);
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const int fd = int(::syscall(SYS_openat2, AT_FDCWD, path.constData(), &how, sizeof how));
    // All three errors become ENOSYS, the one value that sends open() to the walk.
    if (fd < 0 && (errno == ENOSYS || errno == E2BIG || errno == EPERM))
    {
        s_openat2.store(false);
        errno = ENOSYS;
    }
    return fd;
}

// One step down; a link in the way answers ELOOP, whatever it points to.
int stepInto(int parent, const QByteArray &name)
{
    const int fd = ::openat(parent, name.constData(), kFolderFlags);
    if (fd >= 0)
        return fd;
    // The fstatat below may overwrite errno. ENOTDIR alone does not tell a link from a plain file.
    const int err = errno;
    struct stat st;
    if (err == ENOTDIR && ::fstatat(parent, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
        errno = ELOOP;
    else
        errno = err;
    return -1;
}
} // namespace

LinkFreeFolder::~LinkFreeFolder()
{
    close();
}

void LinkFreeFolder::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

// Takes over startFd: it is closed on failure or once the next step is open, and with no
// components to enter it becomes m_fd itself.
bool LinkFreeFolder::walk(const QString &folder, int startFd, bool makeMissing)
{
    int fd = startFd;
    for (const QString &part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
    {
        if (part == QLatin1String(".."))
        {
            ::close(fd);
            errno = EINVAL;
            return false;
        }
        if (part == QLatin1String("."))
            continue;
        const QByteArray name = QFile::encodeName(part);
        int next = stepInto(fd, name);
        if (next < 0 && errno == ENOENT && makeMissing)
        {
            // EEXIST means another process made the entry first; the second stepInto still refuses
            // it if it is a link.
            if (::mkdirat(fd, name.constData(), 0755) != 0 && errno != EEXIST)
            {
                const int err = errno;
                ::close(fd);
                errno = err;
                return false;
            }
            next = stepInto(fd, name);
        }
        const int err = errno;
        ::close(fd);
        if (next < 0)
        {
            errno = err;
            return false;
        }
        fd = next;
    }
    m_fd = fd;
    return true;
}

bool LinkFreeFolder::open(const QString &absoluteFolder)
{
    close();
    // The added slash also catches a final "..": "/a/.." becomes "/a/../", while "/a/..b" passes.
    if (!absoluteFolder.startsWith(QLatin1Char('/')) ||
        (absoluteFolder + QLatin1Char('/')).contains(QLatin1String("/../")))
    {
        errno = EINVAL;
        return false;
    }
    const int whole = openWhole(QFile::encodeName(absoluteFolder));
    if (whole >= 0 || errno != ENOSYS)
    {
        m_fd = whole;
        return whole >= 0;
    }
    const int root = ::open("/", kFolderFlags);
    return root >= 0 && walk(absoluteFolder, root, false);
}

bool LinkFreeFolder::make(const QString &base, const QString &relativeFolder)
{
    if (!open(base))
        return false;
    // walk() closes this descriptor, so m_fd must let go of it first or a later close() could hit
    // a reused number.
    const int start = m_fd;
    m_fd = -1;
    return walk(relativeFolder, start, true);
}

bool LinkFreeFolder::openParentOf(const QString &absolutePath, QString *name)
{
    // "/a/b" opens "/a" with name "b", "/b" opens "/", and "/a/" is refused for lack of a name.
    const int slash = absolutePath.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || slash == absolutePath.size() - 1)
    {
        close();
        errno = EINVAL;
        return false;
    }
    if (name)
        *name = absolutePath.mid(slash + 1);
    return open(slash == 0 ? QStringLiteral("/") : absolutePath.left(slash));
}

QString LinkFreeFolder::path(const QString &name) const
{
    // With descriptor 7 and name "x" this gives "/proc/self/fd/7/x", which is usable only while
    // this object keeps the folder open.
    return QStringLiteral("/proc/self/fd/%1/").arg(m_fd) + name;
}

bool LinkFreeFolder::look(const QString &name, struct stat *st) const
{
    return m_fd >= 0 && ::fstatat(m_fd, QFile::encodeName(name).constData(), st, AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace Cindral
