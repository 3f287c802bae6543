#pragma once

#include "core/atomicfile.h"
#include "core/zelcipher.h"
#include "core/zelkey.h"
#include "vault/filecipher.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

// The files of one extraction, made durable together instead of one by one, as "cp -r" and one "sync" would:
// each file's plain content is written to a new temporary beside its target and closed, with nothing synced;
// commit() then syncs what was written (each file when there are only a few, else one pass per file system),
// renames every temporary over its target and syncs the folders that hold them. So a target's name only ever
// holds the file it had before or the whole extracted file: a kill or a full disk leaves temporaries at most,
// never a partial file under the target's name. No file stays open between files.
//
// Every temporary is given its item's modification time before it takes the target's name.
//
// An extraction into a folder first writes a record there (begin()), so that what a kill leaves is proven its own:
// the temporaries carry the record's id, and the next extraction into that folder removes them (their plain content
// overwritten first), the folders the killed one made and left empty, and then the record.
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

    // Decrypts `contentFile` into a temporary for `target`; `tag` is the caller's (the job's index), answered by
    // failed(). 0 done, 2 the content's header cannot be read; throws ZELException as FileCipher::decryptInto does
    // (ZELWriteException when the temporary cannot be created). Nothing of a file that fails or is cancelled stays.
    // `modified` (when valid) becomes the target's modification time.
    int add(const QString &contentFile, ZELCipher cipher, const ZELKey &key, const QString &target, int tag,
            const QAtomicInt *cancel = nullptr, const FileCipher::Progress &progress = {},
            const QDateTime &modified = QDateTime());

    // Small files for add, as one call for the caller that looked them up together: each with the outcome of its
    // add. They join the batch in their order up to the first that did not succeed; any written after it are taken
    // back. Answers how many joined.
    struct File
    {
        QString contentFile;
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
        QString temporary;
        quint64 written = 0;
    };
    int addAll(QVector<File> &files, ZELCipher cipher, const ZELKey &key, const QAtomicInt *cancel = nullptr);
    // Files up to this size go through addAll, this many at most at a time.
    static constexpr qint64 SmallFileBytes = 1024 * 1024;
    static constexpr int WindowFiles = 64;

    // Before the first folder or temporary of an extraction into `base`: what earlier extractions there left, proven
    // by their records, goes, and this one's record is written, naming the folders its temporaries go into and those
    // it is about to make (all below `base`). false (with `error`) when the record cannot be written: nothing may be
    // extracted then.
    bool begin(const QString &base, const QStringList &folders, const QStringList &madeFolders,
               QString *error = nullptr);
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
        int tag;
    };
    QString newTemporaryName(const QString &target);
    // The temporary for `target`, written; its path and size in `file`. Throws as add does.
    int write(File &file, ZELCipher cipher, const ZELKey &key, QByteArray &buffer, const QAtomicInt *cancel,
              const FileCipher::Progress &progress);
    void accept(const File &file);
    bool syncWritten(const QList<Pending> &pending, QString *error);

    QList<Pending> m_pending;
    QList<int> m_failed;
    qint64 m_pendingBytes = 0;
    QElapsedTimer m_sliceClock;
    // The batch's own part of its temporaries' names, and how many it made.
    QString m_tag;
    std::atomic<quint32> m_made{0};
    // The record of begin(), until end().
    QString m_record;
    // The volumes of the folders begin() named, opened there: a sync of them reports every write-back error since.
    Cindral::VolumeSyncs m_volumes;
    QByteArray m_buffer;
};
