#include "core/operationrecord.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/linkfreefolder.h"
#include "core/zellogger.h"

#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QRandomGenerator>
#include <QSet>
#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace Cindral
{

namespace
{
const quint32 kMagic = 0x42525843; // "BRXC"
const quint32 kFormat = 1;
// The same, followed by the files the operation creates under their final names.
const quint32 kFormatWithFiles = 2;
// A record names folders and a few thousand files at most: anything larger is no record of ours.
const qint64 kMaxBytes = 16 * 1024 * 1024;
const char kSuffix[] = ".rec";
const char kTempSuffix[] = ".tmp";
// The tag of a temporary (AtomicFile::temporaryNameFor) is this long.
const int kTagLength = 12;
// The extended attribute that marks a file as made by the operation whose id it holds.
const char kMarkName[] = "user.brelwick.operation";

std::mutex s_claimMutex;
QSet<QString> &claimed()
{
    static QSet<QString> set;
    return set;
}
// The records this process writes for operations still running, each held open under a lock from its creation until
// it is released: another process (a second instance of the program on the same folder) sees the lock and leaves the
// record alone, and a kill gives the lock back with the process.
QHash<QString, QList<int>> &heldOpen()
{
    static QHash<QString, QList<int>> fds;
    return fds;
}

bool isIdText(const QString &id)
{
    if (id.size() < 4 || id.size() > kTagLength)
        return false;
    for (const QChar c : id)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
            return false;
    return true;
}

// Absolute and clean, or relative without a "." or ".." part. Looked at in place: a record names thousands.
bool isCleanPath(const QString &path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;
    if (path == QLatin1String("/"))
        return true;
    // The one empty part allowed is the one before the leading "/".
    int start = path.startsWith(QLatin1Char('/')) ? 1 : 0;
    for (int i = start; i <= path.size(); ++i)
    {
        if (i < path.size() && path.at(i) != QLatin1Char('/'))
            continue;
        const int length = i - start;
        const bool dot = length >= 1 && path.at(start) == QLatin1Char('.');
        if (length == 0 || (dot && length == 1) || (dot && length == 2 && path.at(start + 1) == QLatin1Char('.')))
            return false;
        start = i + 1;
    }
    return true;
}

QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString absoluteIn(const QString &recordFolder, const QString &path)
{
    return path.startsWith(QLatin1Char('/')) ? path : recordFolder + QLatin1Char('/') + path;
}

void putPaths(QDataStream &out, const QStringList &paths)
{
    // The count, then each path as the stream writes a byte array of its local form (its length, then its bytes),
    // gathered in one piece. A path all in ASCII is its own local form in every encoding a system runs with: a batch's
    // record names thousands of such content files, which then need no conversion each.
    QByteArray bytes;
    bytes.reserve(4 + paths.size() * 44);
    char length[4];
    qToBigEndian<quint32>(quint32(paths.size()), length);
    bytes.append(length, 4);
    for (const QString &path : paths)
    {
        const QChar *units = path.constData();
        const int size = path.size();
        bool ascii = true;
        for (int i = 0; i < size && ascii; ++i)
            ascii = units[i].unicode() < 0x80;
        if (!ascii || size == 0)
        {
            const QByteArray local = QFile::encodeName(path);
            qToBigEndian<quint32>(quint32(local.size()), length);
            bytes.append(length, 4);
            bytes.append(local);
            continue;
        }
        qToBigEndian<quint32>(quint32(size), length);
        bytes.append(length, 4);
        const int at = bytes.size();
        bytes.resize(at + size);
        char *out = bytes.data() + at;
        for (int i = 0; i < size; ++i)
            out[i] = char(units[i].unicode());
    }
    out.writeRawData(bytes.constData(), bytes.size());
}

// The paths of one list, each checked; false for a list that does not read as one.
bool takePaths(QDataStream &in, qint64 size, QStringList *paths)
{
    quint32 count = 0;
    in >> count;
    // Each path takes at least its 4-byte length.
    if (in.status() != QDataStream::Ok || qint64(count) * 4 > size - in.device()->pos())
        return false;
    for (quint32 i = 0; i < count; ++i)
    {
        QByteArray bytes;
        in >> bytes;
        if (in.status() != QDataStream::Ok)
            return false;
        const QString path = QFile::decodeName(bytes);
        if (!isCleanPath(path) || QFile::encodeName(path) != bytes)
            return false;
        paths->append(path);
    }
    return true;
}

struct Candidate
{
    int folder; // index into the open folders
    QByteArray name;
    qint64 size;
};
} // namespace

QString OperationRecord::newId(int length)
{
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QString id;
    id.reserve(length);
    for (int i = 0; i < length; ++i)
        id += QLatin1Char(digits[QRandomGenerator::system()->bounded(36)]);
    return id;
}

QByteArray OperationRecord::thisHost()
{
    QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty())
        machine = QSysInfo::machineHostName().toUtf8();
    return machine + '/' + QByteArray::number(quint64(::getuid()));
}

bool OperationRecord::carriesId(const QString &fileName, const QString &id)
{
    if (!isIdText(id) || !AtomicFile::isTemporaryName(fileName))
        return false;
    const int tagEnd = fileName.size() - int(sizeof(kTempSuffix) - 1);
    const int tagStart = tagEnd - kTagLength;
    return tagStart > 0 && fileName.at(tagStart - 1) == QLatin1Char('.') && fileName.midRef(tagStart, id.size()) == id;
}

bool OperationRecord::mark(int fd, const QString &id, qint64 modifiedSecs)
{
    // Made on the stack: an extraction marks every new file.
    char value[kTagLength + 24];
    if (id.size() > kTagLength)
    {
        errno = EINVAL;
        return false;
    }
    int length = 0;
    for (const QChar c : id)
        value[length++] = c.unicode() < 0x100 ? char(c.unicode()) : '?';
    if (modifiedSecs >= 0)
    {
        char digits[20];
        int count = 0;
        for (qint64 rest = modifiedSecs; count == 0 || rest > 0; rest /= 10)
            digits[count++] = char('0' + rest % 10);
        value[length++] = ':';
        while (count > 0)
            value[length++] = digits[--count];
    }
    return ::fsetxattr(fd, kMarkName, value, size_t(length), 0) == 0;
}

bool OperationRecord::unmark(const QString &path)
{
    return unmark(QFile::encodeName(path));
}

bool OperationRecord::unmark(const QByteArray &path)
{
    return ::lremovexattr(path.constData(), kMarkName) == 0 || errno == ENODATA || errno == ENOENT;
}

bool OperationRecord::unmark(int fd)
{
    return ::fremovexattr(fd, kMarkName) == 0 || errno == ENODATA;
}

namespace
{
// Whether the open file, of status `st`, carries the mark of `id`, and, where the mark holds the date it was written
// with, still has that date: a file changed since is someone's work, not a leftover.
bool carriesMark(int fd, const QString &id, const struct stat &st)
{
    char value[kTagLength + 24];
    const ssize_t size = ::fgetxattr(fd, kMarkName, value, sizeof value);
    if (size <= 0)
        return false;
    const QByteArray mark(value, int(size));
    const QByteArray tag = id.toLatin1();
    if (mark == tag)
        return true;
    if (!mark.startsWith(tag) || mark.size() <= tag.size() + 1 || mark.at(tag.size()) != ':')
        return false;
    bool ok = false;
    const qint64 secs = mark.mid(tag.size() + 1).toLongLong(&ok);
    return ok && qint64(st.st_mtim.tv_sec) == secs && st.st_mtim.tv_nsec == 0;
}
} // namespace

bool OperationRecord::isMarked(const QString &path, const QString &id)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const bool marked = ::fstat(fd, &st) == 0 && carriesMark(fd, id, st);
    ::close(fd);
    return marked;
}

namespace
{
bool isCleanRecord(const OperationRecord::Contents &contents, QString *error)
{
    bool clean = isIdText(contents.id);
    for (const QStringList *paths : {&contents.folders, &contents.madeFolders, &contents.files})
        for (const QString &path : *paths)
            clean = clean && isCleanPath(path);
    if (!clean && error)
        *error = QStringLiteral("not an id, or a path that is not clean");
    return clean;
}

QByteArray bytesOf(const OperationRecord::Contents &contents)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    // A record without files keeps the first form.
    out << kMagic << (contents.files.isEmpty() ? kFormat : kFormatWithFiles) << contents.id << contents.host;
    putPaths(out, contents.folders);
    putPaths(out, contents.madeFolders);
    if (!contents.files.isEmpty())
        putPaths(out, contents.files);
    return bytes;
}

// `bytes` in a new file at `path`, synced (its folder is not); locked from its first byte when `lock`. The open
// descriptor, or -1 (nothing left at `path`) with the reason in `why`.
int writeNew(const QByteArray &path, const QByteArray &bytes, bool lock, QString *why)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
    {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    if (lock && ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        ZLOG_WARNING << "operation record" << QFile::decodeName(path) << "cannot be locked:" << std::strerror(errno);
    if (!writeAll(fd, bytes.constData(), bytes.size()) || ::fsync(fd) != 0)
    {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        ::unlink(path.constData());
        return -1;
    }
    return fd;
}

// The temporaries staged by this process, each held open (and locked, for a claimed record) until settled.
QHash<QString, int> &stagedOpen()
{
    static QHash<QString, int> fds;
    return fds;
}

std::atomic<quint32> s_staged{0};

// Tells the caller (`error`) and the log why the record at `recordPath` was not written, staged or replaced (`what`,
// "not written:" and so on): false.
bool failedWith(const QString &recordPath, const char *what, const QString &why, QString *error)
{
    if (error)
        *error = why;
    ZLOG_ERROR << "operation record" << recordPath << what << why;
    return false;
}
} // namespace

bool OperationRecord::write(const QString &recordPath, const Contents &contents, QString *error)
{
    if (!isCleanRecord(contents, error))
        return false;
    const QByteArray bytes = bytesOf(contents);
    // Written under its own (new) name in one write, never through a temporary: what a kill leaves is the whole
    // record or an empty file, which the clean-up takes away, and nothing that no record names.
    const QByteArray path = QFile::encodeName(recordPath);
    auto failed = [&](const QString &why) { return failedWith(recordPath, "not written:", why, error); };
    if (AtomicFile::isFailureInjected(AtomicFile::StepCreate, recordPath))
        return failed(QStringLiteral("injected failure"));
    // Locked before its first byte, for as long as its operation runs (claimed), so that no other process takes the
    // record for one that a kill left. A volume without locks gives none: the record is written all the same.
    const bool hold = isClaimed(recordPath);
    QString why;
    const int fd = writeNew(path, bytes, hold, &why);
    if (fd < 0)
        return failed(why);
    if (!hold && ::close(fd) != 0)
    {
        const int closeErr = errno;
        ::unlink(path.constData());
        return failed(QString::fromLocal8Bit(std::strerror(closeErr)));
    }
    if (!AtomicFile::syncFolder(folderOf(recordPath), &why))
    {
        if (hold)
            ::close(fd);
        ::unlink(path.constData());
        return failed(why);
    }
    if (hold)
    {
        std::lock_guard<std::mutex> guard(s_claimMutex);
        // Kept open while it is claimed (closing a descriptor of the file gives up a lock on some volumes).
        if (claimed().contains(recordPath))
        {
            for (const int previous : heldOpen().value(recordPath))
                ::close(previous);
            heldOpen().insert(recordPath, {fd});
        }
        else
            ::close(fd);
    }
    return true;
}

bool OperationRecord::stage(const QString &recordPath, const Contents &contents, QString *temporary, QString *error)
{
    if (!isCleanRecord(contents, error))
        return false;
    const QString folder = folderOf(recordPath);
    const QString fileName = recordPath.mid(folder.size() + 1);
    const int rest = kTagLength - contents.id.size();
    const QString tag =
        contents.id +
        (rest > 0 ? QString::number(++s_staged, 36).rightJustified(rest, QLatin1Char('0')).right(rest) : QString());
    const QString path = folder + QLatin1Char('/') + AtomicFile::temporaryNameFor(fileName, tag);
    auto failed = [&](const QString &why) { return failedWith(recordPath, "not staged:", why, error); };
    if (AtomicFile::isFailureInjected(AtomicFile::StepCreate, recordPath))
        return failed(QStringLiteral("injected failure"));
    const bool hold = isClaimed(recordPath);
    QString why;
    const int fd = writeNew(QFile::encodeName(path), bytesOf(contents), hold, &why);
    if (fd < 0)
        return failed(why);
    if (hold)
    {
        std::lock_guard<std::mutex> guard(s_claimMutex);
        stagedOpen().insert(path, fd);
    }
    else
        ::close(fd);
    *temporary = path;
    return true;
}

void OperationRecord::settle(const QString &recordPath, const QString &temporary, bool renamed)
{
    std::lock_guard<std::mutex> guard(s_claimMutex);
    const int fd = stagedOpen().take(temporary);
    if (!renamed)
    {
        if (::unlink(QFile::encodeName(temporary).constData()) != 0 && errno != ENOENT)
            ZLOG_WARNING << "operation record: cannot remove" << temporary << std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return;
    }
    if (fd < 0)
        return;
    if (!claimed().contains(recordPath))
    {
        ::close(fd);
        return;
    }
    // The record is the new version now, locked through its descriptor. Where its rename is still to come (a journal
    // left to finish it), the old version stays locked as well.
    QList<int> &held = heldOpen()[recordPath];
    struct stat st;
    if (::lstat(QFile::encodeName(temporary).constData(), &st) != 0 && errno == ENOENT)
    {
        for (const int previous : qAsConst(held))
            ::close(previous);
        held.clear();
    }
    held.append(fd);
}

bool OperationRecord::rewrite(const QString &recordPath, const Contents &contents, QString *error)
{
    QString temporary;
    if (!stage(recordPath, contents, &temporary, error))
        return false;
    QString why;
    if (!AtomicFile::renameOver(temporary, recordPath, &why))
    {
        settle(recordPath, temporary, false);
        return failedWith(recordPath, "not replaced:", why, error);
    }
    settle(recordPath, temporary, true);
    // Failing here, the new version may be lost with the folder's entry: the old one names all that it does but
    // the files made since, and none is made before this returns.
    if (!AtomicFile::syncFolder(folderOf(recordPath), &why))
        return failedWith(recordPath, "not replaced durably:", why, error);
    return true;
}

OperationRecord::Reading OperationRecord::read(const QString &recordPath, Contents *contents)
{
    // Opened without following a link and without waiting (a named pipe in its place), checked on the descriptor.
    const int fd = ::open(QFile::encodeName(recordPath).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
    {
        if (errno == ENOENT)
            return Absent;
        ZLOG_WARNING << "operation record" << recordPath << "cannot be read:" << std::strerror(errno);
        return errno == ELOOP ? Discarded : Unreadable;
    }
    QFile file;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxBytes ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    {
        ::close(fd);
        ZLOG_WARNING << "operation record" << recordPath << "is not a file of ours";
        return Discarded;
    }
    const QByteArray bytes = file.read(kMaxBytes + 1);
    const bool readFailed = file.error() != QFileDevice::NoError;
    // Closed here rather than by QFile, so that a thread sanitizer, which does not look into Qt, sees the
    // descriptor closed before another thread is given its number again.
    file.close();
    ::close(fd);
    if (readFailed)
        return Unreadable;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_9);
    quint32 magic = 0;
    quint32 format = 0;
    Contents read;
    in >> magic >> format;
    bool ok = in.status() == QDataStream::Ok && magic == kMagic && (format == kFormat || format == kFormatWithFiles);
    if (ok)
    {
        in >> read.id >> read.host;
        ok = in.status() == QDataStream::Ok && isIdText(read.id) && read.host.size() <= 1024 &&
             takePaths(in, bytes.size(), &read.folders) && takePaths(in, bytes.size(), &read.madeFolders) &&
             (format == kFormat || takePaths(in, bytes.size(), &read.files)) && in.atEnd();
    }
    if (!ok)
    {
        ZLOG_WARNING << "operation record" << recordPath << "is damaged or of another form: left as it is";
        return Discarded;
    }
    const QString folder = folderOf(recordPath);
    for (QString &path : read.folders)
        path = absoluteIn(folder, path);
    for (QString &path : read.madeFolders)
        path = absoluteIn(folder, path);
    for (QString &path : read.files)
        path = absoluteIn(folder, path);
    if (contents)
        *contents = read;
    return Read;
}

bool OperationRecord::clean(const QString &recordPath, const CleanUp &how, Removed *removed)
{
    if (isClaimed(recordPath))
        return false;
    // A record that another process holds locked belongs to an operation still running there: nothing of it is a
    // leftover. The lock taken here is held to the end, so that two clean-ups never act on one record at once.
    struct Holder
    {
        int fd = -1;
        ~Holder()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } holder;
    // For writing where it can be: some volumes lock only descriptors open for writing.
    const QByteArray encoded = QFile::encodeName(recordPath);
    holder.fd = ::open(encoded.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (holder.fd < 0 && (errno == EACCES || errno == EROFS || errno == EISDIR))
        holder.fd = ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (holder.fd >= 0 && ::flock(holder.fd, LOCK_EX | LOCK_NB) != 0)
    {
        if (errno == EWOULDBLOCK)
            ZLOG_INFO << "operation record" << recordPath << "belongs to an operation still running: left alone";
        else
            ZLOG_WARNING << "operation record" << recordPath << "cannot be locked, whether its operation still runs"
                         << "is not known: left alone:" << std::strerror(errno);
        return false;
    }
    Contents record;
    const Reading reading = read(recordPath, &record);
    if (reading == Absent)
        return true;
    struct stat st;
    // A record cut off before its bytes were written, so before anything of its operation was made: it holds nothing.
    if (reading == Discarded && ::lstat(QFile::encodeName(recordPath).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
        st.st_size == 0)
        return ::unlink(QFile::encodeName(recordPath).constData()) == 0;
    if (reading != Read)
        return false;
    if (!record.host.isEmpty() && record.host != thisHost())
        return false;

    bool complete = true;
    std::vector<std::unique_ptr<LinkFreeFolder>> folders;
    std::vector<Candidate> found;
    for (const QString &path : qAsConst(record.folders))
    {
        auto folder = std::make_unique<LinkFreeFolder>();
        if (!folder->open(path))
        {
            // Gone, or a link or a file by now: nothing of ours can be reached there.
            if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP)
            {
                ZLOG_WARNING << "operation record: cannot look into" << path << std::strerror(errno);
                complete = false;
            }
            continue;
        }
        // The O_PATH descriptor cannot be listed: the folder is opened for reading through it.
        const int listFd = ::openat(folder->fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR *dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
        if (!dir)
        {
            if (listFd >= 0)
                ::close(listFd);
            complete = false;
            continue;
        }
        const int index = int(folders.size());
        while (struct dirent *entry = ::readdir(dir))
        {
            const QByteArray name(entry->d_name);
            if (!carriesId(QFile::decodeName(name), record.id))
                continue;
            struct stat st;
            if (::fstatat(folder->fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
                found.push_back({index, name, qint64(st.st_size)});
        }
        ::closedir(dir);
        folders.push_back(std::move(folder));
    }

    // The files it made under their final names, each in its folder, opened once for all of them.
    QHash<QString, int> fileFolders;
    for (const QString &path : qAsConst(record.files))
    {
        const QString parent = folderOf(path);
        auto at = fileFolders.constFind(parent);
        if (at == fileFolders.constEnd())
        {
            auto folder = std::make_unique<LinkFreeFolder>();
            if (!folder->open(parent))
            {
                if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP)
                {
                    ZLOG_WARNING << "operation record: cannot look into" << parent << std::strerror(errno);
                    complete = false;
                }
                at = fileFolders.insert(parent, -1);
            }
            else
            {
                at = fileFolders.insert(parent, int(folders.size()));
                folders.push_back(std::move(folder));
            }
        }
        if (*at < 0)
            continue;
        const QByteArray name = QFile::encodeName(path.mid(parent.size() + 1));
        struct stat st;
        if (how.markedFilesOnly)
        {
            // Looked at through a descriptor of its own, so that the mark and the kind are of one file.
            const int fd = ::openat(folders[size_t(*at)]->fd(), name.constData(),
                                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd < 0)
                continue;
            const bool ours = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && carriesMark(fd, record.id, st);
            ::close(fd);
            if (ours)
                found.push_back({*at, name, qint64(st.st_size)});
            continue;
        }
        if (::fstatat(folders[size_t(*at)]->fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode))
            found.push_back({*at, name, qint64(st.st_size)});
    }

    // The plain content is overwritten first, all of it made durable once per file system, and only then unlinked.
    if (how.wipe && !found.empty())
    {
        QSet<quint64> devices;
        std::vector<int> syncs;
        for (const Candidate &c : found)
        {
            if (how.stop && how.stop())
                return false;
            const int fd = ::openat(folders[size_t(c.folder)]->fd(), c.name.constData(),
                                    O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            struct stat st;
            if (fd < 0 || ::fstat(fd, &st) != 0)
            {
                if (fd >= 0)
                    ::close(fd);
                continue;
            }
            if (!FileUtils::overwriteContent(fd, false))
                ZLOG_WARNING << "operation record: could not overwrite a temporary of" << record.id;
            if (!devices.contains(quint64(st.st_dev)))
            {
                devices.insert(quint64(st.st_dev));
                syncs.push_back(fd);
                continue;
            }
            ::close(fd);
        }
        for (const int fd : syncs)
        {
            if (::syncfs(fd) != 0)
                ZLOG_WARNING << "operation record: overwritten temporaries not synced:" << std::strerror(errno);
            ::close(fd);
        }
    }
    for (const Candidate &c : found)
    {
        if (::unlinkat(folders[size_t(c.folder)]->fd(), c.name.constData(), 0) == 0)
        {
            if (removed)
            {
                ++removed->files;
                removed->bytes += c.size;
            }
        }
        else if (errno != ENOENT)
        {
            ZLOG_WARNING << "operation record: cannot remove a file of" << record.id << std::strerror(errno);
            complete = false;
        }
    }

    const int folderCount = removeEmptyFolders(record.madeFolders);
    if (removed)
        removed->folders += folderCount;

    if (!complete)
        return false;
    if (::unlink(QFile::encodeName(recordPath).constData()) != 0 && errno != ENOENT)
    {
        ZLOG_WARNING << "operation record" << recordPath << "cannot be removed:" << std::strerror(errno);
        return false;
    }
    return true;
}

int OperationRecord::removeEmptyFolders(QStringList folders)
{
    // Deepest first, so that a made folder that only held made folders goes too; one that holds anything stays.
    std::sort(folders.begin(), folders.end(),
              [](const QString &a, const QString &b) { return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/')); });
    int count = 0;
    for (const QString &path : qAsConst(folders))
    {
        LinkFreeFolder parent;
        QString name;
        if (parent.openParentOf(path, &name) &&
            ::unlinkat(parent.fd(), QFile::encodeName(name).constData(), AT_REMOVEDIR) == 0)
            ++count;
    }
    return count;
}

QStringList OperationRecord::recordsIn(const QString &folder, const QString &prefix)
{
    QStringList out;
    LinkFreeFolder open;
    if (!open.open(folder))
        return out;
    const int listFd = ::openat(open.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!dir)
    {
        if (listFd >= 0)
            ::close(listFd);
        return out;
    }
    while (struct dirent *entry = ::readdir(dir))
    {
        const QString name = QFile::decodeName(entry->d_name);
        if (name.startsWith(prefix) && name.endsWith(QLatin1String(kSuffix)))
        {
            const QString path = folder + QLatin1Char('/') + name;
            if (!isClaimed(path))
                out << path;
        }
    }
    ::closedir(dir);
    out.sort();
    return out;
}

void OperationRecord::claim(const QString &recordPath)
{
    std::lock_guard<std::mutex> guard(s_claimMutex);
    claimed().insert(recordPath);
}

void OperationRecord::release(const QString &recordPath)
{
    std::lock_guard<std::mutex> guard(s_claimMutex);
    claimed().remove(recordPath);
    for (const int fd : heldOpen().take(recordPath))
        ::close(fd);
}

bool OperationRecord::isClaimed(const QString &recordPath)
{
    std::lock_guard<std::mutex> guard(s_claimMutex);
    return claimed().contains(recordPath);
}

} // namespace Cindral
