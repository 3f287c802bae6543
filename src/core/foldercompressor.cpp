#include "core/foldercompressor.h"

#include "core/fileutils.h"
#include "core/zellogger.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

namespace
{
const QByteArray symlinkMarker("symlink");

// The canonical form of a path that may not exist yet: the deepest existing ancestor resolved with
// its links, followed by the lexical remainder.
QString resolvedPath(const QString &path)
{
    QString existing = QDir::cleanPath(path);
    QString rest;
    while (!existing.isEmpty() && !QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink())
    {
        int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return QString();
        rest.prepend(existing.mid(slash));
        existing = existing.left(slash);
        if (existing.isEmpty())
            existing = QStringLiteral("/");
    }
    QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        return QString(); // a dangling link or an unreadable ancestor: never trust it
    return QDir::cleanPath(canonical + rest);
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

bool declaredSizeTooLarge(const QByteArray &compressed)
{
    if (compressed.size() < 4)
        return false;
    return qFromBigEndian<quint32>(compressed.constData()) > FolderCompressor::maxUncompressedSize;
}
} // namespace

FolderCompressor::FolderCompressor(QObject *parent) : QObject(parent) {}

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

        const QString outPath = destinationFolder + QLatin1Char('/') + path;
        if (path.isEmpty() || hasDotDot(path) || path.contains(QChar(0)) || !isInside(base, resolvedPath(outPath)))
        {
            ZLOG_ERROR << "refusing archive entry outside the destination:" << path;
            ok = false;
            break;
        }
        if (declaredSizeTooLarge(isLink ? linkTarget : content))
        {
            ZLOG_ERROR << "refusing archive entry with an oversized content:" << path;
            ok = false;
            break;
        }

        int lastSlash = path.lastIndexOf(QLatin1Char('/'));
        if (path.size() >= 2 && lastSlash > 0)
            QDir().mkpath(destinationFolder + QLatin1Char('/') + path.left(lastSlash));
        // The parent must still resolve inside once it exists (a link record may sit on its path).
        const QString parent = resolvedPath(QFileInfo(outPath).absolutePath());
        if (parent != base && !isInside(base, parent))
        {
            ZLOG_ERROR << "refusing archive entry outside the destination:" << path;
            ok = false;
            break;
        }

        if (!isLink)
        {
            QFile out(outPath);
            if (QFileInfo(outPath).isSymLink() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            {
                ZLOG_ERROR << "cannot open output file" << outPath;
                ok = false;
                break;
            }
            ZLOG_DEBUG << "writing to" << path;
            if (out.write(qUncompress(content)) < 0)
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
            QByteArray raw = qUncompress(linkTarget);
            int zero = raw.indexOf('\0');
            if (zero >= 0)
                raw.truncate(zero);
            const QString target = QString::fromUtf8(raw);
            // A link is not worth failing the whole update for: one that would replace what is already
            // there, or that points nowhere, is left out.
            const QFileInfo existing(outPath);
            if (existing.exists() || existing.isSymLink())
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
            const QString resolvedTarget = resolvedPath(parent + QLatin1Char('/') + target);
            if (QDir::isAbsolutePath(target) || (resolvedTarget != base && !isInside(base, resolvedTarget)))
            {
                ZLOG_ERROR << "refusing link pointing outside the destination:" << path << target;
                ok = false;
                break;
            }
            if (!QFile::link(target, outPath))
                ZLOG_WARNING << "cannot create link" << path;
        }
    }
    m_file.close();
    m_stream.setDevice(nullptr);
    return ok;
}
