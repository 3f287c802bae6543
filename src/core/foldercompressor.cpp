#include "core/foldercompressor.h"

#include "core/boundedinflate.h"
#include "core/fileutils.h"
#include "core/zellogger.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const QByteArray symlinkMarker("symlink");

// Where the system would take an absolute path when it is opened, resolved one part at a time: a part that
// exists is looked at with lstat, and a link is replaced by its target before the parts after it are read,
// so "l/../x" goes up from where l leads, not from the folder that holds l (cleaning the text first would
// make it look contained). Parts that do not exist yet are taken as they stand; a ".." after one of them
// is refused, since it could only be judged once the part exists. Empty when the path cannot be resolved
// (a link loop, an unreadable link, a file in the middle).
QString physicalPath(const QString &path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return QString();
    QStringList pending = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    bool missing = false;
    int links = 0;
    while (!pending.isEmpty())
    {
        const QString part = pending.takeFirst();
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
        {
            if (missing)
                return QString();
            current.truncate(qMax(0, current.lastIndexOf(QLatin1Char('/'))));
            continue;
        }
        const QString next = current + QLatin1Char('/') + part;
        if (missing)
        {
            current = next;
            continue;
        }
        const QByteArray encoded = QFile::encodeName(next);
        struct stat st;
        if (::lstat(encoded.constData(), &st) != 0)
        {
            if (errno != ENOENT)
                return QString();
            missing = true;
            current = next;
            continue;
        }
        if (S_ISLNK(st.st_mode))
        {
            if (++links > 40)
                return QString();
            QByteArray target(PATH_MAX, Qt::Uninitialized);
            const ssize_t n = ::readlink(encoded.constData(), target.data(), size_t(target.size()));
            if (n <= 0 || n >= target.size())
                return QString();
            target.truncate(int(n));
            const QString text = QFile::decodeName(target);
            pending = text.split(QLatin1Char('/'), Qt::SkipEmptyParts) + pending;
            if (text.startsWith(QLatin1Char('/')))
                current.clear();
            continue;
        }
        if (!S_ISDIR(st.st_mode) && !pending.isEmpty())
            return QString();
        current = next;
    }
    return current.isEmpty() ? QStringLiteral("/") : current;
}

bool isInside(const QString &canonicalBase, const QString &path)
{
    return path.startsWith(canonicalBase + QLatin1Char('/'));
}

bool hasDotDot(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    return parts.contains(QStringLiteral(".."));
}

qint64 declaredSize(const QByteArray &compressed)
{
    return compressed.size() < 4 ? 0 : qint64(qFromBigEndian<quint32>(compressed.constData()));
}

// A record's bytes, inflated no further than its declared size: a stream that holds more than it declares
// (qUncompress would follow it) or that is damaged gives nothing.
QByteArray inflateRecord(const QByteArray &compressed)
{
    QByteArray out;
    if (!Cindral::inflateBounded(compressed, FolderCompressor::maxUncompressedSize, &out))
        out.clear();
    return out;
}
} // namespace

FolderCompressor::FolderCompressor(QObject *parent) : QObject(parent) {}

bool FolderCompressor::liesInside(const QString &folder, const QString &path)
{
    const QString base = physicalPath(QFileInfo(folder).absoluteFilePath());
    const QString resolved = physicalPath(QFileInfo(path).absoluteFilePath());
    return !base.isEmpty() && isInside(base, resolved);
}

bool FolderCompressor::decompressFolder(const QString &archivePath, const QString &destinationFolder)
{
    ZLOG_DEBUG << "Unpacking" << archivePath << "size" << QFileInfo(archivePath).size();
    if (!QFileInfo::exists(archivePath))
    {
        ZLOG_ERROR << "cannot find file" << archivePath;
        return false;
    }
    Cindral::FileUtils::remove(destinationFolder, false);
    if (!QDir().mkpath(destinationFolder))
    {
        ZLOG_ERROR << "cannot create destinationfolder" << destinationFolder;
        return false;
    }
    const QString base = QFileInfo(destinationFolder).canonicalFilePath();
    if (base.isEmpty())
    {
        ZLOG_ERROR << "cannot create destinationfolder" << destinationFolder;
        return false;
    }

    m_file.setFileName(archivePath);
    if (!m_file.open(QIODevice::ReadOnly))
    {
        ZLOG_ERROR << "cannot open sourcefile" << m_file.errorString();
        return false;
    }
    m_stream.setDevice(&m_file);
    m_stream.setVersion(QDataStream::Qt_5_9);
    m_stream.setByteOrder(QDataStream::BigEndian);
    m_stream.resetStatus(); // a failed earlier unpack leaves its status behind

    bool ok = true;
    qint64 records = 0;
    qint64 unpacked = 0;
    while (ok && !m_stream.atEnd())
    {
        QString path;
        QByteArray content;
        m_stream >> path >> content;
        const bool isLink = content == symlinkMarker;
        QByteArray linkTarget;
        if (isLink)
            m_stream >> linkTarget;
        if (m_stream.status() != QDataStream::Ok)
        {
            // A cut-off archive would otherwise unpack as a success with its last entries missing or empty.
            ZLOG_ERROR << "archive is damaged or incomplete after" << path;
            ok = false;
            break;
        }

        const QString name = path.section(QLatin1Char('/'), -1);
        if (path.isEmpty() || name.isEmpty() || hasDotDot(path) || path.contains(QChar(0)))
        {
            ZLOG_ERROR << "refusing archive entry outside the destination:" << path;
            ok = false;
            break;
        }
        const qint64 declared = declaredSize(isLink ? linkTarget : content);
        if (declared > maxUncompressedSize)
        {
            ZLOG_ERROR << "refusing archive entry with an oversized content:" << path;
            ok = false;
            break;
        }
        // The whole tree is bounded too: many records, each within its own bound, must not fill the folder.
        unpacked += declared;
        if (++records > maxEntries || unpacked > maxUnpackedSize)
        {
            ZLOG_ERROR << "refusing archive larger than" << maxEntries << "entries or" << maxUnpackedSize << "bytes at"
                       << path;
            ok = false;
            break;
        }

        // The folder that receives the record, resolved through every link made so far; the record is
        // then made there by its own name, never through a link.
        const QString parent =
            physicalPath(base + QLatin1Char('/') + path.left(qMax(0, path.lastIndexOf(QLatin1Char('/')))));
        if (parent.isEmpty() || (parent != base && !isInside(base, parent)) || !QDir().mkpath(parent) ||
            physicalPath(parent) != parent)
        {
            ZLOG_ERROR << "refusing archive entry outside the destination:" << path;
            ok = false;
            break;
        }
        const QString outPath = parent + QLatin1Char('/') + name;

        if (!isLink)
        {
            const int fd = ::open(QFile::encodeName(outPath).constData(),
                                  O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
            QFile out;
            if (fd < 0 || !out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
            {
                if (fd >= 0)
                    ::close(fd);
                ZLOG_ERROR << "cannot open output file" << outPath;
                ok = false;
                break;
            }
            ZLOG_DEBUG << "writing to" << path;
            if (out.write(inflateRecord(content)) < 0)
            {
                ZLOG_ERROR << "writefailure during write to" << path << out.errorString();
                ok = false;
                break;
            }
            out.close();
            if (out.error() != QFileDevice::NoError)
            {
                ZLOG_ERROR << "writefailure during write to" << path << out.errorString();
                ok = false;
                break;
            }
        }
        else
        {
            QByteArray raw = inflateRecord(linkTarget);
            int zero = raw.indexOf('\0');
            if (zero >= 0)
                raw.truncate(zero);
            const QString target = QString::fromUtf8(raw);
            // A link is not worth failing the whole update for: one that would replace what is already
            // there, or that points nowhere, is left out.
            struct stat st;
            if (::lstat(QFile::encodeName(outPath).constData(), &st) == 0)
            {
                ZLOG_WARNING << "skipping link whose path exists already:" << path;
                continue;
            }
            if (target.isEmpty())
            {
                ZLOG_WARNING << "skipping link without a target:" << path;
                continue;
            }
            // Links inside a bundle are relative and stay inside; anything else is refused.
            const QString resolvedTarget = physicalPath(parent + QLatin1Char('/') + target);
            if (QDir::isAbsolutePath(target) || resolvedTarget.isEmpty() ||
                (resolvedTarget != base && !isInside(base, resolvedTarget)))
            {
                ZLOG_ERROR << "refusing link pointing outside the destination:" << path << target;
                ok = false;
                break;
            }
            if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(outPath).constData()) != 0)
                ZLOG_WARNING << "cannot create link" << path;
        }
    }
    m_file.close();
    m_stream.setDevice(nullptr);
    return ok;
}
