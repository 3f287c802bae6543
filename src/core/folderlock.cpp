#include "core/folderlock.h"

#include "core/zellogger.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Cindral
{

namespace
{
// The locked byte: far beyond any file of ours, inside what every file system can address.
const off_t kLockOffset = off_t(1) << 30;

bool lockRefused(int error)
{
    return error == EINVAL || error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EBADF;
}
} // namespace

FolderLock::~FolderLock()
{
    release();
}

void FolderLock::release()
{
    if (m_fd < 0)
        return;
    // Closing the description ends its lock.
    ::close(m_fd);
    m_fd = -1;
}

FolderLock::Result FolderLock::acquire(const QString &file, int timeoutMs)
{
    release();
    QElapsedTimer waited;
    waited.start();
    for (;;)
    {
        const Result result = acquireOnce(file, int(qMax<qint64>(0, timeoutMs - waited.elapsed())));
        if (result != Held)
            return result;
        // The holder we waited for may have replaced the file (an upgrade or a new name of the vault writes it anew):
        // the lock of the old one keeps nobody out any more, so the new one is locked instead.
        if (holds(file))
            return Held;
        release();
        if (waited.elapsed() >= timeoutMs)
            return Busy;
    }
}

bool FolderLock::holds(const QString &file) const
{
    struct stat held, named;
    const QByteArray native = QFile::encodeName(file);
    return m_fd >= 0 && ::fstat(m_fd, &held) == 0 && ::lstat(native.constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

FolderLock::Result FolderLock::acquireOnce(const QString &file, int timeoutMs)
{
    const QByteArray native = QFile::encodeName(file);
    const int fd = ::open(native.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
    {
        const int error = errno;
        if (error == ENOENT && !QFileInfo(QFileInfo(file).path()).isDir())
            return Missing;
        if (error != ENOENT)
            ZLOG_INFO << "no lock on" << file << ":" << qt_error_string(error);
        return Unsupported;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        ::close(fd);
        ZLOG_ERROR << "no lock on" << file << ": not a file";
        return Unsupported;
    }
    QElapsedTimer waited;
    waited.start();
    for (;;)
    {
        struct flock range = {};
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        range.l_start = kLockOffset;
        range.l_len = 1;
        if (::fcntl(fd, F_OFD_SETLK, &range) == 0)
        {
            m_fd = fd;
            return Held;
        }
        const int error = errno;
        if (error != EAGAIN && error != EACCES && error != EINTR)
        {
            ::close(fd);
            if (!lockRefused(error))
                ZLOG_INFO << "no lock on" << file << ":" << qt_error_string(error);
            return Unsupported;
        }
        if (waited.elapsed() >= timeoutMs)
        {
            ::close(fd);
            return Busy;
        }
        QThread::msleep(2);
    }
}

} // namespace Cindral
