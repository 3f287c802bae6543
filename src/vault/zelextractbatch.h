#pragma once

#include "core/atomicfile.h"
#include "core/operationrecord.h"
#include "core/zelcipher.h"
#include "core/zelkey.h"
#include "vault/filecipher.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <memory>
#include <vector>

// The files of one extraction, made durable together instead of one by one, as "cp -r" and one "sync" would.
// A file whose name the extraction's record holds is written into a new unnamed file in the target's folder, which
// carries the record's mark (an extended attribute with its id) and takes the target's name only once it is whole and
// dated, if the name is still free (a link, never a rename). A name that is taken (a file to replace, or one that came
// meanwhile), a name the record does not hold, and a volume that makes no unnamed or marked files (FAT) take the
// replacing road: the plain content goes to a new temporary beside the target. Nothing is synced per file; commit()
// syncs what was written (each file when there are only a few, else one pass per file system), renames the
// temporaries over their targets, syncs the folders that hold them, and writes the record again without the new files
// now durable, whose marks then go. So a target's name only ever holds the file it had before or the whole extracted
// file: a kill or a full disk leaves temporaries at most, and new files not yet durable, which the record proves its
// own. No file stays open between files.
//
// Every file is given its item's modification time before it is closed; the time is read back only on volumes that
// may shift it (those not known to keep times as given).
//
// An extraction into a folder first writes a record there (begin()), so that what a kill leaves is proven its own:
// the temporaries carry the record's id and the new files not yet durable its mark, and the next extraction into that
// folder removes them (their plain content overwritten first), the folders the killed one made and left empty, and
// then the record. A file that someone else made under one of the names carries no mark and stays.
//
// Used by one thread at a time (the extraction's worker, or the thread that owns it between its runs).
class ZELExtractBatch
{
public:
    ZELExtractBatch();
    // What was not committed is dropped: its temporaries are removed, the targets stay as they were.
    ~ZELExtractBatch();
    ZELExtractBatch(const ZELExtractBatch &) = delete;
    ZELExtractBatch &operator=(const ZELExtractBatch &) = delete;

    // Decrypts `contentFile` for `target` (under its name, or into a temporary for it); `tag` is the caller's (the
    // job's index), answered by failed(). 0 done, 2 the content's header cannot be read; throws ZELException as
    // FileCipher::decryptInto does (ZELWriteException when the file cannot be created). Nothing of a file that fails or
    // is cancelled stays. `modified` (when valid) becomes the target's modification time.
    int add(const QString &contentFile, ZELCipher cipher, const ZELKey &key, const QString &target, int tag,
            const QAtomicInt *cancel = nullptr, const FileCipher::Progress &progress = {},
            const QDateTime &modified = QDateTime());

    // What the batch knows of a folder it writes into.
    struct FolderInfo
    {
        bool givenTimes = false;
        // The folder's path as the kernel takes it.
        QByteArray encodedPath;
        // Cleared once the volume turns out to keep no marks.
        mutable std::atomic<bool> marks{true};
    };

    // Small files for add, as one call for the caller that looked them up together: each with the outcome of its
    // add. They join the batch in their order up to the first that did not succeed; any written after it are taken
    // back. Answers how many joined.
    struct File
    {
        QString contentFile;
        // Where the caller has it: `contentFile` below addAll's content folder, as the kernel takes it.
        QByteArray contentName;
        QString target;
        QDateTime modified;
        int tag = 0;
        int result = 0;
        // What add would have thrown: its code, text and errno; for a temporary that could not be created, its
        // cause too.
        int thrown = 0;
        QString message;
        int error = 0;
        bool notCreated = false;
        QString cause;
        // The temporary written for the target, or none when the file went under the target's own name.
        QString temporary;
        bool inPlace = false;
        quint64 written = 0;
        // Set by the batch before the file is written: whether the record names it, and its folder.
        bool named = false;
        std::shared_ptr<const FolderInfo> folder;
        QString folderPath;
        // The target as the kernel takes it, and its place among the files the record names (-1: none).
        QByteArray encodedTarget;
        int namedAt = -1;
    };
    // Where the content files lie (the vault's folder, for addAll): they are opened beneath it, refusing links.
    int addAll(QVector<File> &files, ZELCipher cipher, const ZELKey &key, const QAtomicInt *cancel = nullptr,
               const QString &contentFolder = QString());
    // Files up to this size go through addAll, this many at most at a time.
    static constexpr qint64 SmallFileBytes = 1024 * 1024;
    static constexpr int WindowFiles = 64;

    // Before the first folder or temporary of an extraction into `base`: what earlier extractions there left, proven
    // by their records, goes, and this one's record is written, naming the folders its temporaries go into, those it
    // is about to make and the files it may write under their own names (all below `base`; the first few ten
    // thousand of `files`, the others take the replacing road). false (with `error`) when the record cannot be
    // written: nothing may be extracted then.
    bool begin(const QString &base, const QStringList &folders, const QStringList &madeFolders,
               const QStringList &files = QStringList(), QString *error = nullptr);
    // After the last commit, its record goes: a completed extraction keeps the folders it made (an empty folder is
    // extracted as one); one that stopped on the way also takes away those it made and left empty, and any temporary
    // of its own still there.
    void end(bool completed);
    // Removes what extractions into `base` that never ended left there; how many files (and bytes) and folders.
    struct Leftovers
    {
        int files = 0;
        qint64 bytes = 0;
        int folders = 0;
    };
    static Leftovers removeLeftovers(const QString &base);
    // The records' names begin with this.
    static QString recordPrefix();

    int pendingCount() const { return m_pending.size(); }
    // A long extraction puts its files in place as it goes: after a few seconds, a few hundred MiB or many files.
    bool isCommitDue() const;
    // Syncs and puts in place what was written. 0 when every file went in place; otherwise the code of the first
    // failure (14, or 2 for a full disk) and failed() names the files that did not: after a failed sync none of the
    // part, else those whose rename failed (their targets stay as they were).
    int commit();
    // The tags of the files that the last commit could not put in place.
    const QList<int> &failed() const { return m_failed; }
    void cancel();

    // Tests shorten the slices.
    static void setSliceLimits(int files, qint64 bytes, int ms);

private:
    struct Pending
    {
        QString temporary;
        QString target;
        QByteArray encodedTarget;
        int tag;
        bool inPlace;
        int namedAt;
    };
    // Fills in what the batch knows of `file` before it is written; on the calling thread.
    void prepareFile(File &file);
    void clearNamed();
    // The new file for the target, unnamed (it is marked once it is whole, before it takes a name): its descriptor, or
    // -1 when the file is to take the replacing road.
    int createUnnamed(const File &file);
    // A new file of ours that did not go in place is taken away again.
    void dropInPlace(const QString &target);
    // The record written again without the files that went in place.
    void recordWithout(const QVector<Pending> &done);
    QString newTemporaryName(const QString &target);
    // The temporary for `target`, written; its path and size in `file`. Throws as add does.
    int write(File &file, ZELCipher cipher, const ZELKey &key, QByteArray &buffer, const QAtomicInt *cancel,
              const FileCipher::Progress &progress);
    void accept(const File &file);
    bool syncWritten(const QVector<Pending> &pending, QString *error);

    QVector<Pending> m_pending;
    QList<int> m_failed;
    qint64 m_pendingBytes = 0;
    QElapsedTimer m_sliceClock;
    // The batch's own part of its temporaries' names, and how many it made.
    QString m_tag;
    std::atomic<quint32> m_made{0};
    // The record of begin(), until end(), and what it holds: the files it names (each as the record writes it, at its
    // place in m_namedFiles), and which of them went in place since, which it no longer names.
    QString m_record;
    Cindral::OperationRecord::Contents m_contents;
    QHash<QString, int> m_named;
    QStringList m_namedFiles;
    std::vector<bool> m_namedDone;
    int m_namedLeft = 0;
    QHash<QString, std::shared_ptr<FolderInfo>> m_folders;
    // The folder of the file prepared last: the next is mostly in it too.
    QString m_lastFolder;
    std::shared_ptr<FolderInfo> m_lastFolderInfo;
    // The vault folder of addAll's content files, open during the call.
    QString m_contentFolder;
    int m_contentFd = -1;
    // The volumes of the folders begin() named, opened there: a sync of them reports every write-back error since.
    Cindral::VolumeSyncs m_volumes;
    QByteArray m_buffer;
};
