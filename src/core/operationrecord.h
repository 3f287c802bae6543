#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace Cindral
{

// A small durable record of what an operation is about to create, written (and synced) before the first of it, so
// that what a kill leaves is proven the operation's own: the next run of the operation, or the program's start,
// removes exactly what the record names and what carries its id, and then the record. Nothing else is removed: a
// name pattern alone, or a file's age, proves nothing.
//
// The operation's temporaries carry its id: they are the atomic writer's temporaries whose tag (the 12 characters
// before the suffix, AtomicFile::temporaryNameFor) begins with it. The record names the folders they go to and the
// folders the operation makes (removed only when found empty). Files that an operation creates under their final
// names are named one by one, each before it is made; an operation that later keeps some of them (a batch whose save
// now names them) replaces the record by one that no longer names those, in the same step as that save.
//
// Records are outside input when read back: opened without following links, bounded, and checked before use; one
// that does not read as a record of this form is left where it is and acts on nothing.
class OperationRecord
{
public:
    struct Contents
    {
        // Letters and digits, 4 to 12 of them.
        QString id;
        // The computer and user that wrote it (thisHost()); empty for paths that hold wherever the record is read
        // (relative ones). A record of another host names that host's paths, which mean something else here.
        QByteArray host;
        // Absolute, or relative to the record's own folder (no ".." or "." part).
        QStringList folders;
        QStringList madeFolders;
        // Files the operation creates under their final names (absolute, or relative to the record's folder), each
        // named here before it is made. What its clean-up finds of them (regular files, reached through no link) goes.
        QStringList files;
    };

    // Where the names of `files` are the user's own (the targets of an extraction), a name proves nothing: the
    // operation marks each file it makes, through the descriptor that created it and before the file has a name, with
    // its id in an extended attribute, until the file is durable. A clean-up told so removes only the named files that
    // carry the mark; one that someone else made under that name carries none. false (errno set) where the volume
    // keeps no such attributes (FAT, some network volumes). A file whose date is written too is marked with that date
    // (`modifiedSecs`, whole seconds since the epoch): a clean-up removes it only while its date is still that one, so
    // that a file the user changed since is never taken for a leftover.
    static bool mark(int fd, const QString &id, qint64 modifiedSecs = -1);
    // The mark taken off the file at `path` (not followed if it is a link); true also when it holds none or is gone.
    static bool unmark(const QString &path);
    // The same for a path already encoded as the kernel takes it.
    static bool unmark(const QByteArray &path);
    static bool unmark(int fd);
    // Whether the file at `path` (not followed) carries the mark of `id`.
    static bool isMarked(const QString &path, const QString &id);

    // A fresh id of `length` letters and digits from the system's generator.
    static QString newId(int length = 8);
    // This computer and this user, as a record notes them.
    static QByteArray thisHost();
    // Whether `fileName` is a temporary of the operation with `id`.
    static bool carriesId(const QString &fileName, const QString &id);

    // Writes the record durably (the file and its folder synced) under `recordPath`, which must be a new name.
    static bool write(const QString &recordPath, const Contents &contents, QString *error = nullptr);
    // A new version of the record at `recordPath`, complete and synced under a temporary beside it that carries the
    // record's id (`*temporary`), for the caller to rename over the record in the same step as what the new version
    // describes (a save journal does). A claimed record's temporary is locked from its first byte, so that the record
    // stays locked once it has that name. settle() tells how it ended.
    static bool stage(const QString &recordPath, const Contents &contents, QString *temporary,
                      QString *error = nullptr);
    // The staged `temporary` of `recordPath` has taken the record's name (`renamed`), or it is dropped: removed when
    // still there.
    static void settle(const QString &recordPath, const QString &temporary, bool renamed);
    // Replaces the record with a new version durably (stage, rename, the folder synced), keeping its lock.
    static bool rewrite(const QString &recordPath, const Contents &contents, QString *error = nullptr);

    enum Reading
    {
        Absent,     // no record there
        Read,       // `contents` holds it, its paths made absolute
        Discarded,  // not a record of this form: logged, left as it is
        Unreadable, // it could not be read now: left for the next time
    };
    static Reading read(const QString &recordPath, Contents *contents);

    struct CleanUp
    {
        // The temporaries hold plain content: overwritten before they go (best effort, as the private folder's wipe).
        bool wipe = true;
        // Asked between files; true ends the clean-up early, the record staying for the next time.
        std::function<bool()> stop;
        // The named files go only when they carry the record's mark (mark()).
        bool markedFilesOnly = false;
    };
    struct Removed
    {
        int files = 0;
        qint64 bytes = 0;
        int folders = 0;
    };
    // Removes what the record at `recordPath` proves its own, then the record. true when no record is left there.
    // A record of another host, or one that is damaged, stays (false); so does one whose folders could not be looked
    // at or whose temporaries could not all be removed, for the next time. A folder that is gone, or that became a
    // link, holds nothing of it that could be reached.
    static bool clean(const QString &recordPath, const CleanUp &how, Removed *removed = nullptr);

    // Removes each of the folders that is empty, deepest first (through no link); how many went.
    static int removeEmptyFolders(QStringList folders);

    // The records in `folder` whose names begin with `prefix` and end in ".rec", leaving out those claimed.
    static QStringList recordsIn(const QString &folder, const QString &prefix);
    // A record whose operation runs in this process is claimed from before it is written until it is removed, so
    // that a clean-up running meanwhile (the program's start, another run) leaves it alone.
    static void claim(const QString &recordPath);
    static void release(const QString &recordPath);
    static bool isClaimed(const QString &recordPath);
};

} // namespace Cindral
