#pragma once

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>

namespace Cindral
{

// File and path operations shared by the vault layer, the views, the window and the sync code. All of
// them take plain paths and are safe to call from any thread.
class FileUtils
{
public:
    FileUtils() = delete;

    // Removal. Symbolic links are never followed: a link given as the path is unlinked itself, and links
    // inside a tree are left in place (so the folders holding them stay and the result is false).
    // With `wipe` set, each removed file's content is overwritten and flushed to the disk first.
    static bool wipe(const QString &path);
    // The overwrite of wipe on an open regular file; without `flush` the caller makes it durable (many files at
    // once) before it unlinks them.
    static bool overwriteContent(int fd, bool flush);
    static bool removeFile(const QString &path, bool wipe);
    static bool removeDir(const QString &path, bool wipe);
    // True when every name in the tree under the folder (links not followed) is given back byte for byte by
    // QFile::encodeName(QFile::decodeName(name)); false when one is not, or a folder of it cannot be read.
    // Qt reads a name that is not valid in the locale's encoding lossily, so such a file cannot be reached
    // through a QString path.
    static bool namesRoundTrip(const QString &folder);
    static void removeList(const QStringList &paths, bool wipe);
    static bool remove(const QString &path, bool wipe);
    // True when the entry at the path, or the folder that holds it, is a symbolic link. A vault's content
    // and index files lie in subfolders of the vault folder: a link in either place leads out of the vault.
    static bool isLinkedEntry(const QString &path);
    // The same, giving the entry's modification time as modifiedUtc does (invalid when it is missing) from
    // the same look-up.
    static bool isLinkedEntry(const QString &path, QDateTime *modifiedUtc);
    // And its size in bytes (0 when it is missing).
    static bool isLinkedEntry(const QString &path, QDateTime *modifiedUtc, qint64 *size);
    // The same removals on the global thread pool; they return at once and report nothing.
    static void removeDelayed(const QString &path, bool wipe);
    static void removeDelayed(const QStringList &paths, bool wipe);

    // Both replace an existing destination atomically: it holds either its old or its new content, and
    // is never deleted before the new content is complete.
    static bool copy(const QString &source, const QString &destination);
    static bool rename(const QString &source, const QString &destination);

    // The folder for decrypted working copies. It is created mode 0700 and refused unless it is a real
    // folder (not a link) owned by this user; only then is it kept. Files created in it should be made
    // with createPrivateFile.
    static bool setTempPath(const QString &path);
    static QString getTempPath();
    // Where the temporary folder belongs: "$XDG_RUNTIME_DIR/Brelwick" when the runtime folder is usable,
    // otherwise a folder in the user's cache folder.
    static QString privateTempPath();
    // Creates (or empties) a regular file readable by this user only; refuses links.
    static bool createPrivateFile(const QString &path);
    // Opens `file` (by its file name) for reading only when a regular file is there: opened without waiting, so
    // that a named pipe or a device in its place cannot block the caller, and checked on the descriptor.
    // `mode` is added to ReadOnly. false when nothing can be opened there or it is no regular file.
    static bool openRegularForRead(QFile &file, QIODevice::OpenMode mode = QIODevice::NotOpen);

    // Sets access and modification time to the whole second of `time`; 0 on success, -1 on failure.
    static int setModificationTime(const QString &path, const QDateTime &time);
    // The same on an open file (futimens), for a new file given its time before it takes its name.
    // Without `readBack`, the time is set and not read back: for a volume known to keep times as they are given
    // (keepsGivenTimes).
    static int setModificationTime(int fd, const QDateTime &time, bool readBack = true);
    // Whether the volume of `folder` keeps file times as given (the file systems of Linux and other Unix systems,
    // which store universal time), so that a time set there needs no look back. false where it is not known.
    static bool keepsGivenTimes(const QString &folder);
    // Tests simulate volumes whose times read back shifted; an empty function restores the real read.
    using ModificationTimeReader = std::function<QDateTime(const QString &path)>;
    static void setModificationTimeReader(ModificationTimeReader reader);

    static bool isPortableFileName(const QString &name);
    // Whether a name as the file system holds it is UTF-8 throughout. Any other name cannot be a path of the
    // program (every path goes through the UTF-8 locale), nor come back from a vault with the same bytes.
    static bool isUtf8Name(const QByteArray &raw);
    // The name for the user: its UTF-8 characters as they are, every other byte as \xHH.
    static QString escapedName(const QByteArray &raw);
    // The longest start of `name` whose UTF-8 form takes at most maxBytes, never splitting a character:
    // derived names are limited by the file system in bytes, not in characters.
    static QString leftBytes(const QString &name, int maxBytes);
    // `base` cut by bytes so that base + suffix is a name of at most maxBytes (a file name's 255).
    static QString fitName(const QString &base, const QString &suffix, int maxBytes = 255);
    // The name a second version of `name` is kept under beside it: "<base> (conflict <time>)<.suffix>", the
    // time in local time, made unique with a number while `taken` says a name is in use, and fitted by bytes.
    static QString conflictName(const QString &name, const QDateTime &time,
                                const std::function<bool(const QString &)> &taken);

    static qint64 size(const QString &path);
    static QDateTime created(const QString &path);
    static QDateTime modified(const QString &path);
    // The same instant in UTC, without a local-time conversion (which reads the time zone each time):
    // for stamps that are only compared. Invalid when the file cannot be read.
    static QDateTime modifiedUtc(const QString &path);
    static QString getFileExtention(const QString &path);
    static QString getFilePath(const QString &path);
    static QString getFileName(const QString &path);
    static bool makePath(const QString &path);
    // The same, and on failure the system's error number of the step that failed.
    static bool makePath(const QString &path, int &err);
    // Makes one folder inside a folder that exists, never the folders above it: a folder of a vault's layout
    // whose vault folder has gone (a pulled drive, a folder moved away) is not made again at its old place.
    // true when `path` is a folder (not a link) afterwards.
    static bool makeFolderIn(const QString &path);

    // Physical names of vault items: the UUID as 32 lower-case hexadecimal digits.
    static QString UuidToFileName(const QUuid &id);
    static QUuid FileNameToUuid(const QString &name);

    static QString FileSizeToString(quint64 bytes);
    // The reason of a failed system call in the interface language: the common ones in the program's own
    // words, the others as the system words them.
    static QString systemErrorText(int err);
    // The same for a reason the system already worded (QFile::errorString(), strerror()).
    static QString translatedSystemError(const QString &systemText);
    static qint64 getListFileSize(const QStringList &paths);
    static qint64 getDirSize(const QString &folder);
    static bool isDir(const QFileInfo &info);
    static bool isFile(const QFileInfo &info);

    // The kind of a volume's file system: FAT (vfat, msdos, fat) or anything else.
    enum ZELFileSystemType
    {
        FAT = 0,
        Other = 1
    };
    // The kind of the volume that holds the path, from the mount table (the longest mount point holding
    // the path on whole components). Note the sense: false means found and written to *type; true means
    // failure (relative path, no volume holds it) with *type unchanged.
    static bool getFileSystemType(const QString &path, ZELFileSystemType *type);
    // Whether a new file can be created in the folder (a probe file is created and removed again).
    static bool isWritablePath(const QString &folder);
};

} // namespace Cindral
