#include "core/fileutils.h"

#include "core/atomicfile.h"
#include "core/zellocale.h"
#include "core/zellogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <vector>

namespace Cindral
{

namespace
{

std::mutex stateMutex;
QString g_tempPath;
FileUtils::ModificationTimeReader g_timeReader;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Copies the rest of `in` to `out`. copy_file_range lets the file system share or copy blocks itself;
// when it refuses before the first byte (other volume, old kernel, some file systems) plain reads and
// writes take over.
bool copyContent(int in, int out)
{
    bool started = false;
    for (;;)
    {
        ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (n > 0)
        {
            started = true;
            continue;
        }
        if (n == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (started)
            return false;
        break;
    }
    const size_t bufferSize = 1 << 20;
    std::vector<char> buffer(bufferSize);
    for (;;)
    {
        ssize_t n = ::read(in, buffer.data(), bufferSize);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!writeAll(out, buffer.data(), n))
            return false;
    }
}

void syncFolderOf(const QString &path)
{
    int fd = ::open(encoded(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        (void)::fsync(fd);
        ::close(fd);
    }
}

int setTimes(const QString &path, quint32 seconds)
{
    struct timespec times[2];
    times[0].tv_sec = time_t(seconds);
    times[0].tv_nsec = 0;
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, encoded(path).constData(), times, 0) == 0 ? 0 : -1;
}

// A folder that only this user can enter: a real folder (not a link), owned by us, no access for others.
bool isPrivateFolder(const QByteArray &path, bool repairMode)
{
    // Looked at and repaired through one descriptor: a link swapped in between is never followed.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    if (ok && (st.st_mode & 077) != 0)
        ok = repairMode && ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return ok;
}

QString withoutTrailingSlash(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

} // namespace

bool FileUtils::copy(const QString &source, const QString &destination)
{
    int in = ::open(encoded(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode))
    {
        ::close(in);
        return false;
    }
    AtomicFile out(destination);
    bool ok = out.begin();
    if (ok)
    {
        int fd = ::open(encoded(out.tempPath()).constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
        ok = fd >= 0 && copyContent(in, fd);
        // FAT volumes refuse permission changes; the copy is just as good without them.
        if (ok)
            (void)::fchmod(fd, st.st_mode & 0777);
        if (fd >= 0 && ::close(fd) != 0)
            ok = false;
        ok = ok && out.commit();
    }
    ::close(in);
    return ok;
}

bool FileUtils::rename(const QString &source, const QString &destination)
{
    const QByteArray from = encoded(source);
    if (::rename(from.constData(), encoded(destination).constData()) == 0)
    {
        syncFolderOf(destination);
        return true;
    }
    if (errno != EXDEV)
        return false;
    // Across volumes: a complete copy replaces the destination before the source goes. Should the
    // source refuse to go, both stay and the move counts as failed.
    struct stat st;
    if (::lstat(from.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return copy(source, destination) && ::unlink(from.constData()) == 0;
}

bool FileUtils::setTempPath(const QString &path)
{
    const QString p = withoutTrailingSlash(path);
    if (p.isEmpty())
        return false;
    const QByteArray name = encoded(p);
    QDir().mkpath(QFileInfo(p).absolutePath());
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    if (!isPrivateFolder(name, true))
    {
        ZLOG_ERROR << "refusing the temporary folder" << p << ": not a private folder of this user";
        return false;
    }
    std::lock_guard<std::mutex> lock(stateMutex);
    g_tempPath = p;
    return true;
}

QString FileUtils::getTempPath()
{
    std::lock_guard<std::mutex> lock(stateMutex);
    return g_tempPath;
}

QString FileUtils::privateTempPath()
{
    // The runtime folder is per user, private and usually in memory, so working copies never reach a disk.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && isPrivateFolder(runtime, false))
        return QFile::decodeName(runtime) + QStringLiteral("/Brelwick");
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Brelwick/temp");
}

bool FileUtils::createPrivateFile(const QString &path)
{
    int fd = ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fchmod(fd, 0600) == 0;
    if (::close(fd) != 0)
        ok = false;
    return ok;
}

bool FileUtils::openRegularForRead(QFile &file, QIODevice::OpenMode mode)
{
    const int fd = ::open(encoded(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    int err = errno;
    if (ok && !S_ISREG(st.st_mode))
    {
        ok = false;
        err = EINVAL;
    }
    // Reads of a regular file never wait; the flag is dropped all the same, as a plain open has it.
    const int flags = ok ? ::fcntl(fd, F_GETFL) : -1;
    ok = ok && flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    if (ok && file.open(fd, QIODevice::ReadOnly | mode, QFileDevice::AutoCloseHandle))
        return true;
    if (ok)
        err = errno;
    ::close(fd);
    errno = err;
    return false;
}

void FileUtils::setModificationTimeReader(ModificationTimeReader reader)
{
    std::lock_guard<std::mutex> lock(stateMutex);
    g_timeReader = std::move(reader);
}

namespace
{
// Sets the time through `set`, then, when `readBack` (whole seconds, -1 unknown) shows it shifted, the opposite
// shift: volumes that keep local time read back shifted by a fixed offset. FAT keeps even seconds: a time that comes
// back rounded is as near as the volume holds it, and "correcting" it would move it a second the other way.
int applyModificationTime(const QDateTime &time, const std::function<int(quint32)> &set,
                          const std::function<qint64()> &readBack)
{
    if (!time.isValid())
        return -1;
    const qint64 seconds = time.toSecsSinceEpoch();
    // The stored times are unsigned 32-bit seconds; anything outside would wrap to another date.
    if (seconds < 0 || seconds > qint64(0xFFFFFFFFu))
        return -1;
    const quint32 t = quint32(seconds);
    if (set(t) != 0)
        return -1;
    const qint64 back = readBack();
    if (back < 0 || qAbs(back - qint64(t)) <= 2)
        return 0;
    const quint32 corrected = t + t - quint32(back);
    return set(corrected);
}
} // namespace

int FileUtils::setModificationTime(const QString &path, const QDateTime &time)
{
    ModificationTimeReader reader;
    {
        std::lock_guard<std::mutex> lock(stateMutex);
        reader = g_timeReader;
    }
    return applyModificationTime(
        time, [&path](quint32 t) { return setTimes(path, t); },
        [&]() -> qint64 {
            const QDateTime back = reader ? reader(path) : QFileInfo(path).lastModified();
            return back.isValid() ? back.toSecsSinceEpoch() : -1;
        });
}

int FileUtils::setModificationTime(int fd, const QDateTime &time, bool readBack)
{
    return applyModificationTime(
        time,
        [fd](quint32 t) {
            struct timespec times[2];
            times[0].tv_sec = time_t(t);
            times[0].tv_nsec = 0;
            times[1] = times[0];
            return ::futimens(fd, times) == 0 ? 0 : -1;
        },
        [fd, readBack]() -> qint64 {
            struct stat st;
            return readBack && ::fstat(fd, &st) == 0 ? qint64(st.st_mtim.tv_sec) : -1;
        });
}

namespace
{
// The length of the well-formed UTF-8 sequence at `at` (no overlong form, no surrogate, nothing past U+10FFFF),
// with its code point; 0 when there is none.
int utf8SequenceAt(const QByteArray &raw, int at, uint *codePoint)
{
    const auto byte = [&raw](int i) { return uchar(raw.at(i)); };
    const uchar lead = byte(at);
    if (lead < 0x80)
    {
        *codePoint = lead;
        return 1;
    }
    int length = 0;
    uint value = 0;
    uint least = 0;
    if ((lead & 0xe0) == 0xc0)
    {
        length = 2;
        value = lead & 0x1f;
        least = 0x80;
    }
    else if ((lead & 0xf0) == 0xe0)
    {
        length = 3;
        value = lead & 0x0f;
        least = 0x800;
    }
    else if ((lead & 0xf8) == 0xf0)
    {
        length = 4;
        value = lead & 0x07;
        least = 0x10000;
    }
    else
        return 0;
    if (at + length > raw.size())
        return 0;
    for (int i = 1; i < length; ++i)
    {
        if ((byte(at + i) & 0xc0) != 0x80)
            return 0;
        value = (value << 6) | (byte(at + i) & 0x3f);
    }
    if (value < least || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
        return 0;
    *codePoint = value;
    return length;
}
} // namespace

bool FileUtils::isUtf8Name(const QByteArray &raw)
{
    uint codePoint = 0;
    for (int at = 0; at < raw.size();)
    {
        const int length = utf8SequenceAt(raw, at, &codePoint);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

QString FileUtils::escapedName(const QByteArray &raw)
{
    QString out;
    out.reserve(raw.size());
    uint codePoint = 0;
    for (int at = 0; at < raw.size();)
    {
        const int length = utf8SequenceAt(raw, at, &codePoint);
        if (length == 0)
        {
            out += QLatin1String("\\x") +
                   QString::number(uint(uchar(raw.at(at))), 16).toUpper().rightJustified(2, QLatin1Char('0'));
            ++at;
            continue;
        }
        const char32_t one = char32_t(codePoint);
        out += QString::fromUcs4(&one, 1);
        at += length;
    }
    return out;
}

bool FileUtils::isPortableFileName(const QString &name)
{
    // The name without its dots must hold something and at most 255 units. It is looked at in place, without a
    // copy: a batch asks this of every file it adds, an extraction of every file it writes.
    int units = 0;
    for (const QChar c : name)
    {
        switch (c.unicode())
        {
        case '.':
            continue;
        case '/':
        case '\\':
        case ':':
        case '*':
        case '?':
        case '<':
        case '>':
        case '|':
        case '"':
            return false;
        default:
            ++units;
        }
    }
    return units > 0 && units <= 255;
}

QString FileUtils::leftBytes(const QString &name, int maxBytes)
{
    int bytes = 0;
    int i = 0;
    while (i < name.size())
    {
        const uint c = name.at(i).unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate();
        const int width = pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (bytes + width > maxBytes)
            break;
        bytes += width;
        i += pair ? 2 : 1;
    }
    return name.left(i);
}

QString FileUtils::fitName(const QString &base, const QString &suffix, int maxBytes)
{
    return leftBytes(base, qMax(0, maxBytes - int(suffix.toUtf8().size()))) + suffix;
}

QString FileUtils::conflictName(const QString &name, const QDateTime &time,
                                const std::function<bool(const QString &)> &taken)
{
    int dot = name.lastIndexOf(QLatin1Char('.'));
    // A "suffix" too long to be one is part of the name.
    if (dot > 0 && name.mid(dot).toUtf8().size() > 64)
        dot = -1;
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    const QString stamp = time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
    // The base gives way, by bytes, so that the copy's name still fits where the original did.
    const auto fitted = [&](const QString &mark) { return fitName(base, mark + suffix); };
    QString candidate = fitted(QStringLiteral(" (conflict ") + stamp + QLatin1Char(')'));
    for (int n = 2; taken(candidate); ++n)
        candidate = fitted(QStringLiteral(" (conflict %1 %2)").arg(stamp).arg(n));
    return candidate;
}

qint64 FileUtils::size(const QString &path)
{
    return QFileInfo(path).size();
}

QDateTime FileUtils::created(const QString &path)
{
    QFileInfo info(path);
    if (!info.exists())
        return QDateTime();
    // Not every file system records a birth time; the status change time is the closest there is.
    QDateTime birth = info.birthTime();
    return birth.isValid() ? birth : info.metadataChangeTime();
}

QDateTime FileUtils::modified(const QString &path)
{
    return QFileInfo(path).lastModified();
}

QDateTime FileUtils::modifiedUtc(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QDateTime();
    // Milliseconds as QFileInfo counts them.
    const qint64 ms = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

QString FileUtils::getFileExtention(const QString &path)
{
    return QFileInfo(path).completeSuffix();
}

QString FileUtils::getFilePath(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

QString FileUtils::getFileName(const QString &path)
{
    // What QFileInfo(path).fileName() gives (the path is kept as it is there too), without building a file entry.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool FileUtils::makePath(const QString &path)
{
    return !path.isEmpty() && QDir().mkpath(path);
}

bool FileUtils::makePath(const QString &path, int &err)
{
    err = 0;
    if (path.isEmpty())
    {
        err = ENOENT;
        return false;
    }
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    // Each folder from the top: the first one that cannot be made says why.
    int from = 1;
    for (;;)
    {
        const int cut = clean.indexOf(QLatin1Char('/'), from);
        const QString step = cut < 0 ? clean : clean.left(cut);
        const QByteArray native = QFile::encodeName(step);
        if (::mkdir(native.constData(), 0777) != 0)
        {
            const int made = errno;
            struct stat st;
            if (made != EEXIST)
            {
                err = made;
                return false;
            }
            if (::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            {
                err = ENOTDIR;
                return false;
            }
        }
        if (cut < 0)
            return true;
        from = cut + 1;
    }
}

bool FileUtils::makeFolderIn(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0777) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    struct stat st;
    return ::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QString FileUtils::UuidToFileName(const QUuid &id)
{
    return id.toString(QUuid::Id128);
}

QUuid FileUtils::FileNameToUuid(const QString &name)
{
    if (name.size() < 32)
        return QUuid();
    for (int i = 0; i < 32; ++i)
    {
        const ushort c = name.at(i).unicode();
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex)
            return QUuid();
    }
    QString text = name.left(32);
    text.insert(0, QLatin1Char('{'));
    text.insert(9, QLatin1Char('-'));
    text.insert(14, QLatin1Char('-'));
    text.insert(19, QLatin1Char('-'));
    text.insert(24, QLatin1Char('-'));
    text.append(QLatin1Char('}'));
    return QUuid::fromString(text);
}

namespace
{
struct SystemReason
{
    int err;
    const char *text;
};

// The reasons a user meets when files are written or read (full, read-only or pulled drives, long names),
// worded as the system words them in English.
const SystemReason kSystemReasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("FileUtils", "No space left on device")},
    {EDQUOT, QT_TRANSLATE_NOOP("FileUtils", "Disk quota exceeded")},
    {EROFS, QT_TRANSLATE_NOOP("FileUtils", "Read-only file system")},
    {EACCES, QT_TRANSLATE_NOOP("FileUtils", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("FileUtils", "Operation not permitted")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("FileUtils", "File name too long")},
    {ENOENT, QT_TRANSLATE_NOOP("FileUtils", "No such file or directory")},
    {EIO, QT_TRANSLATE_NOOP("FileUtils", "Input/output error")},
    {EEXIST, QT_TRANSLATE_NOOP("FileUtils", "File exists")},
    {EXDEV, QT_TRANSLATE_NOOP("FileUtils", "Invalid cross-device link")},
    {ENOTDIR, QT_TRANSLATE_NOOP("FileUtils", "Not a directory")},
    {EISDIR, QT_TRANSLATE_NOOP("FileUtils", "Is a directory")},
    {EMFILE, QT_TRANSLATE_NOOP("FileUtils", "Too many open files")},
};
} // namespace

QString FileUtils::systemErrorText(int err)
{
    for (const SystemReason &reason : kSystemReasons)
        if (reason.err == err)
            return QCoreApplication::translate("FileUtils", reason.text);
    return QString::fromLocal8Bit(std::strerror(err));
}

QString FileUtils::translatedSystemError(const QString &systemText)
{
    for (const SystemReason &reason : kSystemReasons)
        if (systemText == QString::fromLocal8Bit(std::strerror(reason.err)))
            return QCoreApplication::translate("FileUtils", reason.text);
    return systemText;
}

QString FileUtils::FileSizeToString(quint64 bytes)
{
    // Single precision on purpose: the texts shown match the ones of earlier versions digit for digit.
    if (bytes == 0)
        return QCoreApplication::translate("FileUtils", "0 KB");
    if (bytes <= 1024)
        return QCoreApplication::translate("FileUtils", "1 KB");
    if (bytes <= 1048576)
        return QCoreApplication::translate("FileUtils", "%1 KB")
            .arg(ZELLocale::number(double(float(bytes) * 0x1p-10f), 2));
    if (bytes <= 1073741824)
        return QCoreApplication::translate("FileUtils", "%1 MB")
            .arg(ZELLocale::number(double(float(bytes) * 0x1p-20f), 2));
    return QCoreApplication::translate("FileUtils", "%1 GB").arg(ZELLocale::number(double(float(bytes) * 0x1p-30f), 2));
}

qint64 FileUtils::getListFileSize(const QStringList &paths)
{
    qint64 total = 0;
    for (const QString &p : paths)
    {
        if (p == QLatin1String(".") || p == QLatin1String(".."))
            continue;
        QFileInfo info(p);
        if (info.isDir())
            total += getDirSize(p);
        else if (info.isFile())
            total += info.size();
    }
    return total;
}

qint64 FileUtils::getDirSize(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isFile())
            total += info.size();
    }
    return total;
}

bool FileUtils::isDir(const QFileInfo &info)
{
    return info.isDir();
}

bool FileUtils::isFile(const QFileInfo &info)
{
    return info.isFile();
}

} // namespace Cindral
