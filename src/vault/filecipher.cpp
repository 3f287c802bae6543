#include "vault/filecipher.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zelcrypto.h"
#include "core/zelexception.h"
#include "core/zellogger.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <linux/openat2.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace
{
struct Source
{
    explicit Source(const QString &path)
    {
        // Opened without waiting (a named pipe would block) and checked on the descriptor: one look-up.
        const int injected = FileCipher::injectedReadFailure(path);
        const int fd = injected ? -1 : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (injected)
            errno = injected;
        struct stat st;
        if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
            !file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        {
            const int err = errno;
            if (fd >= 0)
                ::close(fd);
            errno = err;
            ZLOG_ERROR << "cannot open file for read" << path;
            throw ZELException(QStringLiteral("cannot open file for read ") + path);
        }
        descriptor = fd;
        opened = st;
    }
    // The descriptor is closed here rather than by QFile, so that a thread sanitizer, which does not look into
    // Qt, sees it closed before another thread is given its number again.
    ~Source()
    {
        file.close();
        ::close(descriptor);
    }
    Source(const Source &) = delete;
    Source &operator=(const Source &) = delete;
    // Whether it still has the size and modification time it had when it was opened.
    bool unchanged() const
    {
        struct stat now;
        return ::fstat(file.handle(), &now) == 0 && now.st_size == opened.st_size &&
               now.st_mtim.tv_sec == opened.st_mtim.tv_sec && now.st_mtim.tv_nsec == opened.st_mtim.tv_nsec;
    }
    QFile file;
    int descriptor = -1;
    struct stat opened;
};

// A content file that is a symbolic link, or lies in a bucket folder that is one, was planted: reading or
// writing through it would reach a file outside the vault. It counts as a damaged content file.
void refuseLinkedContent(const QString &path, bool writing)
{
    if (!Cindral::FileUtils::isLinkedEntry(path))
        return;
    ZLOG_ERROR << "damaged vault: the content file" << path << "or its folder is a symbolic link";
    throw ZELException(
        (writing ? QStringLiteral("cannot open file for write ") : QStringLiteral("cannot open file for read ")) +
        path);
}

// The new file beside the target, written through the descriptor that created it; it replaces the target
// only through commit().
struct Target
{
    explicit Target(const QString &path, bool plain = false) : replacement(path)
    {
        const int fd = replacement.open();
        if (fd < 0 || !file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        {
            const QString cause = fd < 0 ? replacement.error() : file.errorString();
            ZLOG_ERROR << "cannot open file for write" << path << cause;
            throw ZELWriteException(path, cause);
        }
        // Plain content is for this user only (FAT volumes ignore the request).
        if (plain)
            (void)::fchmod(fd, S_IRUSR | S_IWUSR);
    }
    void close()
    {
        errno = 0;
        file.close();
        if (file.error() != QFileDevice::NoError)
        {
            const int code = ZELErrorCode::writeFailure(errno);
            ZLOG_ERROR << "cannot write" << replacement.targetPath() << file.errorString();
            throw ZELException(code);
        }
    }
    void commit(QString *staged = nullptr)
    {
        close();
        // Handed over complete and synced: the caller switches it with the index that describes it.
        if (staged)
        {
            if (!replacement.prepare())
            {
                ZLOG_ERROR << "cannot sync" << replacement.targetPath() << replacement.error();
                throw ZELException(ZELErrorCode::isDiskFullText(replacement.error()) ? ZELErrorCode::DiskFull
                                                                                     : ZELErrorCode::WriteError);
            }
            *staged = replacement.tempPath();
            return;
        }
        if (!replacement.commit())
        {
            ZLOG_ERROR << "cannot replace" << replacement.targetPath() << replacement.error();
            throw ZELException(ZELErrorCode::isDiskFullText(replacement.error()) ? ZELErrorCode::DiskFull
                                                                                 : ZELErrorCode::WriteError);
        }
    }
    Cindral::AtomicFile replacement;
    QFile file;
};

int writeFailureCode(const QIODevice &out)
{
    const int err = errno;
    if (const auto *file = qobject_cast<const QFileDevice *>(&out))
        if (file->error() == QFileDevice::ResourceError)
            return ZELErrorCode::DiskFull;
    return ZELErrorCode::writeFailure(err);
}
} // namespace

namespace
{
// Large inputs go in larger pieces, read and transformed on a helper thread while the previous piece is
// written, so that the cipher overlaps the reading and the writing.
const qint64 kLargeInput = 4 * 1024 * 1024;
const int kLargeBlock = 1024 * 1024;

struct Piece
{
    qint64 length = 0;
    int error = 0; // a ZELException code
};

// Reads up to `size` bytes at the input's position into `data` and transforms them at their offsets.
Piece readPiece(QIODevice &in, char *data, int size, quint64 inOffset, quint64 outOffset,
                const FileCipher::Transform &t)
{
    Piece piece;
    qint64 got = 0;
    while (got < size)
    {
        const qint64 n = in.read(data + got, size - got);
        if (n < 0)
        {
            ZLOG_ERROR << "cannot read" << in.errorString();
            piece.error = 15;
            return piece;
        }
        if (n == 0)
            break;
        got += n;
    }
    piece.length = got;
    auto *bytes = reinterpret_cast<unsigned char *>(data);
    if (got > 0 && t.fromCipher != ZELCipherNone &&
        ZELCrypto::decryptBlock(bytes, int(got), inOffset, t.fromIv, t.fromCipher, *t.fromKey) != 0)
        piece.error = 18;
    else if (got > 0 && t.toCipher != ZELCipherNone &&
             ZELCrypto::encryptBlock(bytes, int(got), outOffset, t.toIv, t.toCipher, *t.toKey) != 0)
        piece.error = 18;
    return piece;
}

// In writes of the small block size: one large write into the page cache cost several times as much as the
// same bytes in 64 KiB writes (measured on a new file written from its start).
void writePiece(QIODevice &out, const char *data, qint64 n)
{
    for (qint64 done = 0; done < n; done += FileCipher::BlockSize)
    {
        const qint64 part = qMin<qint64>(FileCipher::BlockSize, n - done);
        errno = 0;
        if (out.write(data + done, part) != part)
        {
            const int code = writeFailureCode(out);
            ZLOG_ERROR << "cannot write" << out.errorString();
            throw ZELException(code);
        }
    }
}

// One helper thread for a whole stream, reading and transforming the next piece on request.
class Prefetcher
{
public:
    Prefetcher(QIODevice &in, const FileCipher::Transform &t) : m_in(in), m_t(t), m_thread([this]() { loop(); }) {}
    // Waits for a piece still being read, then ends the thread.
    ~Prefetcher()
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_quit = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    void request(char *data, quint64 inOffset, quint64 outOffset)
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_data = data;
            m_inOffset = inOffset;
            m_outOffset = outOffset;
            m_wanted = true;
            m_ready = false;
        }
        m_changed.notify_all();
    }
    Piece take()
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        m_changed.wait(guard, [this]() { return m_ready; });
        m_ready = false;
        return m_piece;
    }

private:
    void loop()
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        for (;;)
        {
            m_changed.wait(guard, [this]() { return m_wanted || m_quit; });
            if (!m_wanted)
                return;
            m_wanted = false;
            char *data = m_data;
            const quint64 inOffset = m_inOffset, outOffset = m_outOffset;
            guard.unlock();
            const Piece piece = readPiece(m_in, data, kLargeBlock, inOffset, outOffset, m_t);
            guard.lock();
            m_piece = piece;
            m_ready = true;
            m_changed.notify_all();
        }
    }

    QIODevice &m_in;
    const FileCipher::Transform &m_t;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    char *m_data = nullptr;
    quint64 m_inOffset = 0;
    quint64 m_outOffset = 0;
    bool m_wanted = false;
    bool m_ready = false;
    bool m_quit = false;
    Piece m_piece;
    std::thread m_thread;
};

// The written stretches of a large output go to the disk while the next are encrypted, and the writer waits
// for the older ones: otherwise the whole file would wait in memory for the final sync, which then writes it
// all with nothing left to overlap, and a slow drive's progress would stand at the end for the length of that
// sync. The final sync still makes the file durable; this only starts the writing early.
class WriteBehind
{
public:
    explicit WriteBehind(QIODevice &out)
    {
        if (auto *file = qobject_cast<QFileDevice *>(&out))
            m_fd = file->handle();
    }
    // The output now reaches `end`.
    void written(quint64 end)
    {
        while (m_fd >= 0 && end - m_started >= kWindow)
        {
            control(m_started, SYNC_FILE_RANGE_WRITE);
            if (m_started >= kBehind * kWindow)
                control(m_started - kBehind * kWindow,
                        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
            m_started += kWindow;
        }
    }

private:
    // Stretches of 16 MiB, and up to three of them on their way to the disk at once: enough to keep a
    // fast disk busy, and a slow drive's progress stays within 48 MiB of what it holds.
    static const quint64 kWindow = 16 * 1024 * 1024;
    static const quint64 kBehind = 2;

    void control(quint64 from, unsigned int flags)
    {
        if (m_fd < 0 || ::sync_file_range(m_fd, off_t(from), off_t(kWindow), flags) == 0)
            return;
        const int err = errno;
        // Not a file whose write-back can be steered (a pipe, a device): the final sync does it all.
        if (err == EINVAL || err == ESPIPE || err == ENOSYS || err == EOPNOTSUPP)
        {
            m_fd = -1;
            return;
        }
        // The error is reported here once and no longer to the final sync, so it fails the file now.
        ZLOG_ERROR << "cannot write:" << strerror(err);
        throw ZELException(ZELErrorCode::writeFailure(err));
    }

    int m_fd = -1;
    quint64 m_started = 0; // the bytes before it were handed to the disk
};

void streamLarge(QIODevice &in, QIODevice &out, const FileCipher::Transform &t, const QAtomicInt *cancel)
{
    // Read ahead further than the default for a file read from end to end.
    if (auto *file = qobject_cast<QFileDevice *>(&in))
        if (file->handle() >= 0)
            (void)::posix_fadvise(file->handle(), 0, 0, POSIX_FADV_SEQUENTIAL);
    WriteBehind behind(out);
    std::unique_ptr<char[]> buffers[2] = {std::unique_ptr<char[]>(new char[kLargeBlock]),
                                          std::unique_ptr<char[]>(new char[kLargeBlock])};
    quint64 inOffset = quint64(in.pos());
    quint64 outOffset = quint64(out.pos());
    int current = 0;
    Piece piece = readPiece(in, buffers[0].get(), kLargeBlock, inOffset, outOffset, t);
    try
    {
        Prefetcher next(in, t);
        for (;;)
        {
            if (piece.error != 0)
                throw ZELException(piece.error);
            if (piece.length == 0)
                break;
            const qint64 n = piece.length;
            const bool more = n == kLargeBlock;
            if (more)
            {
                char *other = buffers[1 - current].get();
                const quint64 nextIn = inOffset + quint64(n);
                const quint64 nextOut = outOffset + quint64(n);
                next.request(other, nextIn, nextOut);
            }
            if (cancel && cancel->loadAcquire())
                throw ZELException(ZELErrorCode::ActionCancelled);
            writePiece(out, buffers[current].get(), n);
            inOffset += quint64(n);
            outOffset += quint64(n);
            behind.written(outOffset);
            if (t.onBlock)
                t.onBlock(inOffset, outOffset);
            if (!more)
                break;
            piece = next.take();
            current = 1 - current;
        }
    }
    catch (...)
    {
        // The helper has finished with the other buffer: its destructor waited for it.
        for (auto &buffer : buffers)
            std::memset(buffer.get(), 0, kLargeBlock);
        throw;
    }
    for (auto &buffer : buffers)
        std::memset(buffer.get(), 0, kLargeBlock);
}
} // namespace

void FileCipher::streamBlocks(QIODevice &in, QIODevice &out, const Transform &t, const QAtomicInt *cancel)
{
    if (!in.isSequential() && in.size() - in.pos() >= kLargeInput)
    {
        streamLarge(in, out, t, cancel);
        return;
    }
    std::unique_ptr<char[]> buffer(new char[BlockSize]);
    auto *data = reinterpret_cast<unsigned char *>(buffer.get());
    quint64 inOffset = quint64(in.pos());
    quint64 outOffset = quint64(out.pos());
    for (;;)
    {
        if (cancel && cancel->loadAcquire())
            throw ZELException(ZELErrorCode::ActionCancelled);
        const qint64 n = in.read(buffer.get(), BlockSize);
        if (n < 0)
        {
            ZLOG_ERROR << "cannot read" << in.errorString();
            throw ZELException(ZELErrorCode::ReadError);
        }
        if (n == 0)
            break;
        if (t.fromCipher != ZELCipherNone &&
            ZELCrypto::decryptBlock(data, int(n), inOffset, t.fromIv, t.fromCipher, *t.fromKey) != 0)
            throw ZELException(ZELErrorCode::EncryptionError);
        if (t.toCipher != ZELCipherNone &&
            ZELCrypto::encryptBlock(data, int(n), outOffset, t.toIv, t.toCipher, *t.toKey) != 0)
            throw ZELException(ZELErrorCode::EncryptionError);
        errno = 0;
        const qint64 written = out.write(buffer.get(), n);
        if (written != n)
        {
            const int code = writeFailureCode(out);
            ZLOG_ERROR << "cannot write" << out.errorString();
            throw ZELException(code);
        }
        inOffset += quint64(n);
        outOffset += quint64(written);
        if (t.onBlock)
            t.onBlock(inOffset, outOffset);
        if (n < BlockSize)
            break;
    }
    std::memset(buffer.get(), 0, BlockSize);
}

namespace
{
// The header and the body of a new content file; 0, or 2 and 3 as encryptFile answers. Throws as it does.
int writeContent(Source &in, Target &out, const QDateTime &created, const QString &headerName, ZELCipher cipher,
                 const ZELKey &key, const QAtomicInt *cancel, const FileCipher::Progress &progress)
{
    QByteArray iv;
    if (ZELCrypto::generateIV(iv) != 0 || iv.size() < 16)
    {
        ZLOG_ERROR << "Could not create random bytes.";
        return 2;
    }
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    errno = 0;
    if (ZELCrypto::writeFileHeader(&out.file, ivBytes, created, headerName, cipher, key) != 0)
    {
        ZLOG_ERROR << "error during writeFileHeader";
        // Not even the header fits: that is a full disk, not a broken one.
        if (writeFailureCode(out.file) == ZELErrorCode::DiskFull)
            throw ZELException(ZELErrorCode::DiskFull);
        return 3;
    }
    FileCipher::Transform t;
    t.toIv = ivBytes;
    t.toCipher = cipher;
    t.toKey = &key;
    if (progress)
    {
        const quint64 total = quint64(in.file.size()) + quint64(out.file.pos());
        progress(quint64(out.file.pos()), total);
        t.onBlock = [&progress, total](quint64, quint64 outOffset) { progress(outOffset, total); };
    }
    FileCipher::streamBlocks(in.file, out.file, t, cancel);
    return 0;
}
} // namespace

int FileCipher::encryptFile(const QString &source, const QString &target, const QString &headerName, ZELCipher cipher,
                            const ZELKey &key, const QAtomicInt *cancel, QString *staged, const Progress &progress)
{
    ZLOG_DEBUG << "encrypting" << source << "to" << target;
    refuseLinkedContent(target, true);
    // A source that changed while it was read would be stored as neither version: it is read once more, and one
    // that changes again is not taken.
    for (int reading = 1;; ++reading)
    {
        Source in(source);
        Target out(target);
        const int written =
            writeContent(in, out, Cindral::FileUtils::created(source), headerName, cipher, key, cancel, progress);
        if (written != 0)
            return written;
        if (in.unchanged())
        {
            out.commit(staged);
            return 0;
        }
        if (reading == 2)
        {
            ZLOG_WARNING << "not taken, it changed while it was read, twice:" << source;
            throw ZELException(ZELErrorCode::SourceChanged);
        }
        ZLOG_WARNING << "changed while it was read, read again:" << source;
    }
}

namespace
{
// Sources up to this size are read whole and written with their header in one piece.
const quint64 kWholeUpTo = quint64(kLargeInput);

qint64 millisecondsOf(const struct statx_timestamp &t)
{
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void fillLook(const struct statx &st, FileCipher::SourceLook &look)
{
    look.present = true;
    look.regular = S_ISREG(st.stx_mode);
    look.size = st.stx_size;
    look.device = (quint64(st.stx_dev_major) << 32) | st.stx_dev_minor;
    look.inode = st.stx_ino;
    look.modifiedMs = millisecondsOf(st.stx_mtime);
    const bool born = (st.stx_mask & STATX_BTIME) && (st.stx_btime.tv_sec != 0 || st.stx_btime.tv_nsec != 0);
    look.createdMs = millisecondsOf(born ? st.stx_btime : st.stx_ctime);
}

int statxOf(int dirFd, const char *path, int flags, struct statx *st)
{
    return ::statx(dirFd, path, flags | AT_STATX_SYNC_AS_STAT | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_BTIME, st);
}

qint64 modifiedMsOf(const struct stat &st)
{
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

// Cleared for good once the kernel (or a filter in front of it) turns out not to offer openat2.
std::atomic<bool> s_openat2{true};

// `relative` opened for reading beneath `folder` in one call that refuses every link on the way: true when the kernel
// answered (`*fd` the descriptor, or -1 with errno: ELOOP or EXDEV for a link), false where it cannot refuse links.
bool openBeneath(int folder, const QByteArray &relative, int *fd)
{
    if (!s_openat2.load())
        return false;
    struct open_how how;
    std::memset(&how, 0, sizeof how);
    how.flags = quint64(O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS | RESOLVE_BENEATH;
    *fd = int(::syscall(SYS_openat2, folder, relative.constData(), &how, sizeof how));
    if (*fd < 0 && (errno == ENOSYS || errno == E2BIG || errno == EPERM))
    {
        s_openat2.store(false);
        return false;
    }
    return true;
}

[[noreturn]] void cannotRead(const QString &path, const char *what)
{
    const int err = errno;
    ZLOG_ERROR << what << path;
    errno = err;
    throw ZELException(QLatin1String(what) + QLatin1Char(' ') + path);
}

ssize_t readSome(int fd, char *data, size_t length)
{
    for (;;)
    {
        const ssize_t n = ::read(fd, data, length);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

void writeOut(int fd, const char *data, qint64 length)
{
    errno = 0;
    if (!Cindral::writeAll(fd, data, length))
    {
        const int err = errno;
        ZLOG_ERROR << "cannot write a new content file:" << strerror(err);
        errno = err;
        throw ZELException(ZELErrorCode::writeFailure(err));
    }
}
} // namespace

FileCipher::SourceLook FileCipher::look(const QString &path)
{
    SourceLook look;
    const QByteArray name = QFile::encodeName(path);
    struct statx st;
    if (statxOf(AT_FDCWD, name.constData(), 0, &st) == 0)
        fillLook(st, look);
    else
        // A link that leads nowhere is there, but not a file.
        look.present = statxOf(AT_FDCWD, name.constData(), AT_SYMLINK_NOFOLLOW, &st) == 0;
    return look;
}

bool FileCipher::lookAt(int fd, SourceLook &look)
{
    struct statx st;
    if (statxOf(fd, "", AT_EMPTY_PATH, &st) != 0 || !S_ISREG(st.stx_mode))
        return false;
    fillLook(st, look);
    return true;
}

namespace
{
std::mutex s_readHookMutex;
std::atomic<bool> s_readHookSet{false};
FileCipher::ReadFailureHook s_readHook;
} // namespace

void FileCipher::setReadFailureHook(ReadFailureHook hook)
{
    std::lock_guard<std::mutex> guard(s_readHookMutex);
    s_readHook = std::move(hook);
    s_readHookSet.store(bool(s_readHook));
}

int FileCipher::injectedReadFailure(const QString &path)
{
    if (!s_readHookSet.load())
        return 0;
    std::lock_guard<std::mutex> guard(s_readHookMutex);
    return s_readHook ? s_readHook(path) : 0;
}

int FileCipher::openSource(const QString &path, SourceLook &look)
{
    if (const int injected = injectedReadFailure(path))
    {
        errno = injected;
        cannotRead(path, "cannot open file for read");
    }
    // Without waiting (a named pipe put there meanwhile would block), then checked on the descriptor.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        cannotRead(path, "cannot open file for read");
    struct stat st;
    if (::fstat(fd, &st) != 0)
    {
        const int err = errno;
        ::close(fd);
        errno = err;
        cannotRead(path, "cannot open file for read");
    }
    if (!S_ISREG(st.st_mode))
    {
        ::close(fd);
        errno = 0;
        cannotRead(path, "not a regular file");
    }
    // Replaced or changed since the look: what is read is the file there now, with its own size and times.
    if (quint64(st.st_ino) != look.inode || quint64(st.st_size) != look.size ||
        (quint64(major(st.st_dev)) << 32 | minor(st.st_dev)) != look.device || modifiedMsOf(st) != look.modifiedMs)
    {
        struct statx now;
        if (statxOf(fd, "", AT_EMPTY_PATH, &now) != 0)
        {
            const int err = errno;
            ::close(fd);
            errno = err;
            cannotRead(path, "cannot open file for read");
        }
        fillLook(now, look);
    }
    return fd;
}

bool FileCipher::unchangedSince(int fd, const SourceLook &look)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return false;
    return quint64(st.st_size) == look.size && modifiedMsOf(st) == look.modifiedMs;
}

int FileCipher::encryptNew(int in, const SourceLook &look, int out, const QDateTime &created, const QString &headerName,
                           ZELCipher cipher, const ZELKey &key, QByteArray &buffer, quint64 *storedSize,
                           const QAtomicInt *cancel, const Progress &progress)
{
    QByteArray iv;
    if (ZELCrypto::generateIV(iv) != 0 || iv.size() < 16)
    {
        ZLOG_ERROR << "Could not create random bytes.";
        return 2;
    }
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    const quint64 total = look.size + quint64(ZELCrypto::HeaderSize);
    if (look.size >= kWholeUpTo)
    {
        // Large: the block stream, which overlaps reading and encrypting with writing.
        QFile source, target;
        if (!source.open(in, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle) ||
            !target.open(out, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
            throw ZELException(ZELErrorCode::WriteError);
        errno = 0;
        if (ZELCrypto::writeFileHeader(&target, ivBytes, created, headerName, cipher, key) != 0)
        {
            if (writeFailureCode(target) == ZELErrorCode::DiskFull)
                throw ZELException(ZELErrorCode::DiskFull);
            return 3;
        }
        Transform t;
        t.toIv = ivBytes;
        t.toCipher = cipher;
        t.toKey = &key;
        if (progress)
        {
            progress(quint64(ZELCrypto::HeaderSize), total);
            t.onBlock = [&progress, total](quint64, quint64 outOffset) { progress(outOffset, total); };
        }
        streamBlocks(source, target, t, cancel);
        if (storedSize)
            *storedSize = quint64(qMax<qint64>(target.pos(), 0));
        return 0;
    }

    // Small: the header and the whole body in one buffer, read once and written once. One byte more than the
    // size seen is asked for, so that a file that grew meanwhile shows it.
    const int capacity = int(ZELCrypto::HeaderSize + qMax<quint64>(look.size + 1, quint64(BlockSize)));
    if (buffer.size() < capacity)
        buffer.resize(capacity);
    auto *bytes = reinterpret_cast<unsigned char *>(buffer.data());
    int used = 0;
    struct Wipe
    {
        QByteArray &buffer;
        const int &used;
        ~Wipe() { std::memset(buffer.data(), 0, size_t(used)); }
    } wipe{buffer, used};
    // The header's fields are encrypted with the first piece of the body, with one key setup.
    ZELCrypto::Piece pieces[3];
    ZELCrypto::makePlainFileHeader(bytes, ivBytes, created, headerName, cipher, pieces);
    bool sealed = false;
    int pos = ZELCrypto::HeaderSize;
    used = pos;
    quint64 written = 0;
    quint64 body = 0;
    for (;;)
    {
        if (cancel && cancel->loadAcquire())
            throw ZELException(ZELErrorCode::ActionCancelled);
        const ssize_t n = readSome(in, buffer.data() + pos, size_t(capacity - pos));
        if (n < 0)
        {
            ZLOG_ERROR << "cannot read:" << strerror(errno);
            throw ZELException(ZELErrorCode::ReadError);
        }
        pieces[2] = ZELCrypto::Piece{bytes + pos, int(n), written + quint64(pos)};
        if (ZELCrypto::encryptPieces(sealed ? pieces + 2 : pieces, sealed ? 1 : 3, ivBytes, cipher, key) != 0)
        {
            // An unknown cipher fails at the first piece, before anything is written.
            if (!sealed)
                return 3;
            throw ZELException(ZELErrorCode::EncryptionError);
        }
        sealed = true;
        pos += int(n);
        used = qMax(used, pos);
        body += quint64(n);
        // The end: nothing more, or a short read that brought the size the descriptor showed.
        const bool end = n == 0 || (pos < capacity && body == look.size);
        if (end || pos == capacity)
        {
            writeOut(out, buffer.constData(), pos);
            written += quint64(pos);
            pos = 0;
            if (progress)
                progress(qMin(written, total), total);
        }
        if (end)
            break;
    }
    if (storedSize)
        *storedSize = written;
    return 0;
}

int FileCipher::decryptFile(const QString &source, const QString &target, ZELCipher cipher, const ZELKey &key,
                            const QAtomicInt *cancel, const Progress &progress, const QDateTime &modified)
{
    ZLOG_DEBUG << "decrypting" << source << "to" << target;
    refuseLinkedContent(source, false);
    Source in(source);
    unsigned char iv[16] = {};
    QDateTime created;
    QString name;
    if (ZELCrypto::readFileHeader(&in.file, iv, &created, &name, cipher, key) != 0)
    {
        ZLOG_ERROR << "Error during readFileHeader";
        return 2;
    }
    ZLOG_DEBUG << "read header name" << name << created.toString();
    Target out(target, true);
    Transform t;
    t.fromIv = iv;
    t.fromCipher = cipher;
    t.fromKey = &key;
    if (progress)
    {
        const quint64 total = quint64(in.file.size());
        progress(quint64(in.file.pos()), total);
        t.onBlock = [&progress, total](quint64 inOffset, quint64) { progress(inOffset, total); };
    }
    streamBlocks(in.file, out.file, t, cancel);
    if (modified.isValid() && Cindral::FileUtils::setModificationTime(out.file.handle(), modified) != 0)
        ZLOG_WARNING << "the date of" << target << "could not be set";
    out.commit();
    return 0;
}

int FileCipher::decryptInto(const QString &source, int out, ZELCipher cipher, const ZELKey &key, QByteArray &buffer,
                            quint64 *written, const QAtomicInt *cancel, const Progress &progress, int folder,
                            const QString &folderPath, const QByteArray &nameBelow)
{
    // Opened without waiting (a named pipe would block) and checked on the descriptor.
    int in = -1;
    bool opened = false;
    if (folder >= 0 && !nameBelow.isEmpty())
        opened = openBeneath(folder, nameBelow, &in);
    else if (folder >= 0 && source.size() > folderPath.size() && source.at(folderPath.size()) == QLatin1Char('/') &&
             source.startsWith(folderPath))
        opened = openBeneath(folder, QFile::encodeName(source.mid(folderPath.size() + 1)), &in);
    if (opened && in < 0 && (errno == ELOOP || errno == EXDEV))
        refuseLinkedContent(source, false);
    if (!opened)
    {
        refuseLinkedContent(source, false);
        in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    }
    struct stat st;
    if (in < 0 || ::fstat(in, &st) != 0 || !S_ISREG(st.st_mode))
    {
        const int err = errno;
        if (in >= 0)
            ::close(in);
        errno = err;
        cannotRead(source, "cannot open file for read");
    }
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{in};
    const qint64 size = qint64(st.st_size);
    const quint64 total = quint64(qMax<qint64>(size, 0));
    if (size < ZELCrypto::HeaderSize)
    {
        ZLOG_ERROR << "invalid file during readFileHeader";
        return 2;
    }
    unsigned char iv[16] = {};
    if (size - ZELCrypto::HeaderSize >= qint64(kWholeUpTo))
    {
        QFile from, target;
        if (!from.open(in, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle) ||
            !target.open(out, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
            throw ZELException(ZELErrorCode::WriteError);
        if (ZELCrypto::readFileHeader(&from, iv, nullptr, nullptr, cipher, key) != 0)
            return 2;
        Transform t;
        t.fromIv = iv;
        t.fromCipher = cipher;
        t.fromKey = &key;
        if (progress)
        {
            progress(quint64(from.pos()), total);
            t.onBlock = [&progress, total](quint64 inOffset, quint64) { progress(inOffset, total); };
        }
        streamBlocks(from, target, t, cancel);
        if (written)
            *written = quint64(qMax<qint64>(target.pos(), 0));
        return 0;
    }

    // Small: the header and the body in one read (one byte more than seen, so that a file that grew shows it), the
    // body in one write.
    const int capacity = int(qMax<qint64>(size + 1, qint64(BlockSize)));
    if (buffer.size() < capacity)
        buffer.resize(capacity);
    auto *bytes = reinterpret_cast<unsigned char *>(buffer.data());
    int used = 0;
    struct Wipe
    {
        QByteArray &buffer;
        const int &used;
        ~Wipe() { std::memset(buffer.data(), 0, size_t(used)); }
    } wipe{buffer, used};
    // The file offset of bytes[0], and where the body starts in the buffer (past the header in the first piece).
    quint64 offset = 0;
    int bodyAt = ZELCrypto::HeaderSize;
    quint64 done = 0;
    bool headerRead = false;
    for (;;)
    {
        if (cancel && cancel->loadAcquire())
            throw ZELException(ZELErrorCode::ActionCancelled);
        const ssize_t n = readSome(in, buffer.data() + used, size_t(capacity - used));
        if (n < 0)
        {
            ZLOG_ERROR << "cannot read:" << strerror(errno);
            throw ZELException(ZELErrorCode::ReadError);
        }
        used += int(n);
        const bool end = n == 0 || (used < capacity && offset + quint64(used) == quint64(size));
        if (!end && used < capacity)
            continue;
        if (!headerRead)
        {
            if (used < ZELCrypto::HeaderSize ||
                ZELCrypto::checkFileHeader(bytes, iv, nullptr, nullptr, cipher, key) != 0)
            {
                ZLOG_ERROR << "Error during readFileHeader";
                return 2;
            }
            headerRead = true;
        }
        const int body = used - bodyAt;
        if (body > 0 && ZELCrypto::decryptBlock(bytes + bodyAt, body, offset + quint64(bodyAt), iv, cipher, key) != 0)
            throw ZELException(ZELErrorCode::EncryptionError);
        if (body > 0)
            writeOut(out, buffer.constData() + bodyAt, body);
        done += quint64(qMax(body, 0));
        offset += quint64(used);
        std::memset(buffer.data(), 0, size_t(used));
        used = 0;
        bodyAt = 0;
        if (progress)
            progress(qMin(offset, total), total);
        if (end)
            break;
    }
    if (written)
        *written = done;
    return 0;
}

int FileCipher::reencryptFile(const QString &source, ZELCipher sourceCipher, const ZELKey &sourceKey,
                              const QString &target, const QString &headerName, ZELCipher targetCipher,
                              const ZELKey &targetKey, const QAtomicInt *cancel)
{
    ZLOG_DEBUG << "re-encrypting" << source << "to" << target;
    refuseLinkedContent(source, false);
    refuseLinkedContent(target, true);
    Source in(source);
    unsigned char fromIv[16] = {};
    QDateTime created;
    QString name;
    if (ZELCrypto::readFileHeader(&in.file, fromIv, &created, &name, sourceCipher, sourceKey) != 0)
    {
        ZLOG_ERROR << "Error during readFileHeader";
        return 2;
    }
    Target out(target);
    QByteArray iv;
    if (ZELCrypto::generateIV(iv) != 0 || iv.size() < 16)
    {
        ZLOG_ERROR << "Could not create random bytes.";
        return 2;
    }
    const auto *toIv = reinterpret_cast<const unsigned char *>(iv.constData());
    if (ZELCrypto::writeFileHeader(&out.file, toIv, created, headerName, targetCipher, targetKey) != 0)
    {
        ZLOG_ERROR << "error during writeFileHeader";
        return 3;
    }
    Transform t;
    t.fromIv = fromIv;
    t.fromCipher = sourceCipher;
    t.fromKey = &sourceKey;
    t.toIv = toIv;
    t.toCipher = targetCipher;
    t.toKey = &targetKey;
    streamBlocks(in.file, out.file, t, cancel);
    out.commit();
    return 0;
}
