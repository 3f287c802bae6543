/*
 * Copies a program tree into a hidden sibling of the destination, then swaps it in with renames.
 * install drives the run: copyTree recurses through the source and hands each file to the caller's
 * CopyFile, and only a complete copy reaches the renames. The first non-zero code stops the
 * recursion and travels up unchanged, with the failing path beside it. copyTree leaves its partial
 * tree behind on failure, so install does the clean-up.
 */
#include "network/programfolderinstall.h"

#include "core/fileutils.h"
#include "core/zellogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

ProgramFolderInstall::Result ProgramFolderInstall::install(const QString &source, const QString &destination,
                                                           const CopyFile &copyFile)
{
    Result r;
    const QFileInfo target(destination);
    const QString parent = target.absolutePath();
    // Both names share one random 12-character id, so leftovers of an earlier run do not collide
    // with them. They sit in the destination's own parent, which keeps the later renames within
    // one folder.
    const QString id = QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QString temporary = parent + QStringLiteral("/.") + target.fileName() + QStringLiteral("-new-") + id;
    const QString aside = parent + QStringLiteral("/.") + target.fileName() + QStringLiteral("-old-") + id;

    r.code = copyTree(source, temporary, copyFile, &r.failedPath);
    if (r.code != Installed)
    {
        // The folder is absent when its own mkdir was what failed.
        if (QFileInfo(temporary).isDir())
            Cindral::FileUtils::removeDir(temporary, false);
        // The user knows the folder by its own name.
        if (r.failedPath.startsWith(temporary))
            r.failedPath = destination + r.failedPath.mid(temporary.size());
        return r;
    }
    r.replaced = target.isDir();
    if (r.replaced && !QDir().rename(destination, aside))
    {
        ZLOG_ERROR << "error writing" << destination;
        Cindral::FileUtils::removeDir(temporary, false);
        r.code = WriteFailed;
        r.failedPath = destination;
        return r;
    }
    if (!QDir().rename(temporary, destination))
    {
        ZLOG_ERROR << "error writing" << destination;
        // The old folder is already aside at this point, so it has to go back under its name or
        // the destination would stay empty.
        if (r.replaced)
            QDir().rename(aside, destination);
        Cindral::FileUtils::removeDir(temporary, false);
        r.code = WriteFailed;
        r.failedPath = destination;
        return r;
    }
    syncFolder(parent);
    // The new folder already stands, so a leftover only earns a warning and the result remains
    // Installed.
    if (r.replaced && !Cindral::FileUtils::removeDir(aside, false))
        ZLOG_WARNING << "the replaced program folder stays at" << aside;
    return r;
}

int ProgramFolderInstall::copyTree(const QString &source, const QString &destination, const CopyFile &copyFile,
                                   QString *failedPath)
{
    if (!QDir().mkdir(destination))
    {
        ZLOG_ERROR << "error opening" << destination;
        *failedPath = destination;
        return FolderNotMade;
    }
    // Hidden entries are asked for explicitly, as QDir would otherwise leave them out of the copy.
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries)
    {
        const QString target = destination + QLatin1Char('/') + entry.fileName();
        int result = Installed;
        if (entry.isDir())
        {
            // A link to a folder may lead anywhere, back up the tree too.
            if (entry.isSymLink())
                continue;
            result = copyTree(entry.filePath(), target, copyFile, failedPath);
        }
        else
        {
            result = copyFile(entry.filePath(), target);
            // Carries over the mode bits, so that executables in the tree can still be started.
            if (result == Installed)
                QFile::setPermissions(target, QFile::permissions(entry.filePath()));
            else
                *failedPath = target;
        }
        QCoreApplication::processEvents();
        if (result != Installed)
            return result;
    }
    // Runs after the entries are written, and each subfolder has done the same in its own call, so
    // the tree is flushed from the inside out before install renames it.
    if (!syncFolder(destination))
    {
        ZLOG_ERROR << "error writing" << destination;
        *failedPath = destination;
        return WriteFailed;
    }
    return Installed;
}

int ProgramFolderInstall::copyFile(const QString &source, const QString &destination)
{
    QFile in(source);
    QFile out(destination);
    // NewOnly refuses an existing destination, and this exit removes nothing, so a file that was
    // already there survives.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    {
        ZLOG_ERROR << "error opening" << source << destination;
        return WriteFailed;
    }
    while (!in.atEnd())
    {
        // Reads up to 1 MiB at a time: a 2.5 MiB file takes three passes, an empty one none.
        const QByteArray block = in.read(1 << 20);
        if ((block.isEmpty() && in.error() != QFileDevice::NoError) || out.write(block) != block.size())
        {
            ZLOG_ERROR << "error writing" << destination << out.errorString();
            out.close();
            QFile::remove(destination);
            return WriteFailed;
        }
    }
    // flush hands Qt's buffer to the system and fsync then forces it to the disk, so the order
    // matters.
    if (!out.flush() || ::fsync(out.handle()) != 0)
    {
        ZLOG_ERROR << "error writing" << destination << out.errorString();
        out.close();
        QFile::remove(destination);
        return WriteFailed;
    }
    out.close();
    return Installed;
}

bool ProgramFolderInstall::syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // errno is read before close, which could overwrite it.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(fd);
    return synced;
}
