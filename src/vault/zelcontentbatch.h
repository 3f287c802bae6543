#pragma once

#include "vault/filecipher.h"
#include "vault/zelitempointer.h"
#include "vault/zellocaldates.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class ZELFile;
class ZELItemContainer;
class ZELItemTryLocker;
class ZELVault;

// The new files of one add batch (or one sync run) into one vault, made durable together instead of one by
// one. Each file is encrypted once, straight into its content file under its final name, through the
// descriptor that created it; its item is not in the tree yet. commit() then syncs everything written (one
// pass over the file system, or each file when there are only a few), puts the items into their folders and
// saves the indexes in one journalled step. So an index never names content that is not on disk; a crash
// loses only the files since the last commit, whose sources are untouched.
//
// What a crash leaves is proven the batch's own by its record (`.brelwick-batch.<tag>.rec` in the vault
// folder, held locked while the batch runs): it names every content file before the file is made (names are
// drawn a block at a time, and the record rewritten durably for each block), and the temporaries carry its
// tag. The journalled step of a commit also replaces the record by one that no longer names the files the
// new indexes name, so at every moment the record names none of the vault's listed content. The next
// opening of the vault, or the next batch into it, removes what a killed batch's record names, then the
// record. Replaced files are not for a batch: they keep their own switch with the index.
//
// The free space and the file-system kind are asked once per batch and vault, not per file.
//
// Used by one thread at a time (the batch's worker); commit() takes the vault's save and read locks itself.
class ZELContentBatch
{
public:
    ZELContentBatch();
    // What was not committed is dropped: the temporaries are removed, no item is added.
    ~ZELContentBatch();
    ZELContentBatch(const ZELContentBatch &) = delete;
    ZELContentBatch &operator=(const ZELContentBatch &) = delete;

    // The vault the batch writes into (null before the first file). Any thread: the window asks a batch that runs.
    ZELVault *vault() const { return m_boundVault.load(std::memory_order_acquire); }
    bool writesTo(const ZELVault *vault) const { return vault && this->vault() == vault; }
    // What the batch's temporaries carry, and its record names: a writer beside it (the replacement of a file in the
    // same add) gives its own temporaries this tag too (Cindral::AtomicFile::TagScope).
    const QString &tag() const { return m_tag; }

    // Whether `contentBytes` more of content fit on the vault's volume: 0, 2 (full), 5 (beyond what the file
    // system can hold in one file, or the free space cannot be read). Binds the batch to the vault; a batch
    // bound to another one commits first (and answers its failure).
    int reserve(ZELVault *vault, quint64 contentBytes);
    // Whether a new file of that name (compared as the folder compares) waits for the commit in `folder`.
    bool isPending(const ZELItemContainer *folder, const QString &name) const;

    // Encrypts `source` as a new file named after it in `folder` (of the bound vault): FileCipher's results
    // (0 done, 2 no random bytes, 3 header not written); throws ZELException as it does, and code 3 for a
    // name that cannot be stored. `look` is the caller's look at the source, if it took one. The caller holds
    // the folder's lock; given as `folderLock`, it is released once the new file is named, so that the folder
    // does not wait for the writing of a large file.
    int add(ZELItemContainer *folder, const QString &source, const QAtomicInt *cancel = nullptr,
            const FileCipher::Progress &progress = {}, const FileCipher::SourceLook *look = nullptr,
            ZELItemTryLocker *folderLock = nullptr);

    // A new file for a window (prepareWindow), and what stopped the window when it was this one: add's result, or the
    // code, the text and the errno of what add would have thrown.
    struct NewFile
    {
        ZELItemContainer *folder = nullptr;
        QString source;
        // Its name in the folder (the source's file name), checked as portable.
        QString name;
        FileCipher::SourceLook look;
        // The folder's number of items when the caller checked it, under its lock.
        int folderItems = 0;
        int result = 0;
        int thrown = 0;
        QString message;
        int error = 0;
    };
    // New small files are written together in windows of at most this many files and bytes; larger ones go one
    // by one.
    static constexpr int WindowFiles = 64;
    static constexpr quint64 WindowBytes = 8 * 1024 * 1024;
    static constexpr quint64 WindowFileBytes = 1024 * 1024;

    // add for each file, in their order, several written at once (small files cost mostly waiting for the system),
    // in three steps, so that the caller can check and prepare the next files while these are written:
    // - prepareWindow names the files on the calling thread, up to the first that cannot be;
    // - startWindow writes them on the batch's threads and returns at once;
    // - finishWindow waits for them and answers how many joined the batch: it stops at the first that did not
    //   succeed, and none after it joins.
    // The caller holds no folder lock: the folders are checked again when the batch commits. One call is on its way
    // at a time; one dropped before its end takes nothing (what was written of it is removed).
    // Whether `source` can join a window of new files into `folder` of `vault`: a regular file no larger than
    // WindowFileBytes, a portable name that neither this window (`names`), the window being written (`writing`) nor the
    // batch holds, and room for it on the volume. Then `file` is filled in and its name taken into `names`.
    using WindowNames = QSet<QPair<const void *, QString>>;
    // `sourceName`, when given, is the source's file name.
    bool fitsWindow(NewFile &file, ZELVault *vault, ZELItemContainer *folder, const QString &source, WindowNames &names,
                    const WindowNames &writing, const QString &sourceName = QString());

    class Window;
    struct WindowEnd
    {
        void operator()(Window *window) const;
    };
    using WindowPtr = std::unique_ptr<Window, WindowEnd>;
    WindowPtr prepareWindow(QList<NewFile> files);
    void startWindow(Window &window, const QAtomicInt *cancel = nullptr);
    int finishWindow(Window &window);
    // The files of the call, with what stopped it.
    static const QList<NewFile> &filesOf(const Window &window);

    // What a batch that did not finish could not take away itself, because its vault's folder had gone (a pulled
    // drive): the content files and temporaries it made and the content folders it created there, relative to that
    // folder. They are the batch's own (each content file is named by a new item's id that no index names), so
    // whoever ends the batch may remove them once the folder is back.
    struct Leftovers
    {
        QString vaultFolder;
        QStringList temporaries;
        QStringList buckets;
        bool isEmpty() const { return temporaries.isEmpty(); }
    };
    using LeftoverSink = std::function<void(const Leftovers &)>;
    // Told, when the batch lets go of a vault (at its end or when it binds another one), what it leaves there.
    void setLeftoverSink(LeftoverSink sink) { m_leftoverSink = std::move(sink); }

    int pendingCount() const { return m_pending.size(); }
    // A long batch commits as it goes: after a few seconds or a few hundred MiB, and past a count of files
    // that bounds the memory its waiting items take (each commit writes the indexes and syncs the volume).
    bool isCommitDue() const;
    // 0 committed (or nothing to commit); otherwise 2 when the disk is full, 14 for any other failure: then
    // nothing of this part is added and its temporaries are gone.
    int commit();
    void cancel();

    // A writer beside batches in a vault folder (a sync run's new contents of files, its saves) proves its temporaries
    // its own as a batch does: a record of the same form under `tag`, written before the first of them, and the tag at
    // the start of theirs (Cindral::AtomicFile::TagScope). Whoever writes next in that folder, batch or such a writer,
    // first removes what one that was killed left, and so does the vault's opening: cleanKilledRecordsIn removes what
    // the records prove theirs (the content files and temporaries they made, then the records), nothing while a save
    // journal there waits to be finished, and nothing of one that still runs (here or in another process).
    // writeRecordIn answers 0, DiskFull or CannotEncrypt; dropRecordIn removes a record that names nothing left.
    static void cleanKilledRecordsIn(const QString &vaultFolder);
    static int writeRecordIn(const QString &vaultFolder, const QString &tag, QString *recordPath);
    static void dropRecordIn(const QString &recordPath);

    // Tests shorten the slices.
    static void setSliceLimits(int files, qint64 bytes, int ms);
    // Tests choose how long a commit waits for its sync under the vault's locks (below 0: every commit takes its
    // save back once); what earlier commits taught the next one is forgotten.
    static void setSyncWait(int ms);
    // Tests make the sync of a commit's files, and each pass of the write-back started on the way, take at least `ms`
    // longer.
    static void setSyncDelay(int ms);
    // Tests: called on the batch's thread after each block of a source that add() reads, with the source, the reading
    // (1, then 2 when it changed while it was read) and the bytes of the content file done, so that a test can change
    // the source while it is read.
    using ReadHook = std::function<void(const QString &source, int reading, quint64 done)>;
    static void setReadHook(ReadHook hook);
    // Tests choose after how many files or bytes written the batch starts their write-back on its way.
    static void setEarlySyncLimits(int files, qint64 bytes);
    // Tests take the road of kernels that cannot refuse links along a path while opening it.
    static void setLinkRefusingOpen(bool use);

private:
    struct Pending
    {
        ZELFile *file;
        ZELItemPointer<ZELItemContainer> folder;
        // The content file, relative to the vault folder and whole.
        QString relative;
        QString target;
        quint64 plainSize;
        quint64 storedSize;
        ZELItemTime created;
        ZELItemTime modified;
        qint64 modifiedMs;
    };
    struct Job;
    class Helpers;
    // `name`, when given, is the source's file name, checked as portable already; `folderPath`, when given, the
    // folder's path in the vault.
    void prepare(Job &job, ZELItemContainer *folder, const QString &source, const FileCipher::SourceLook *look,
                 const QString &name = QString(), const QString *folderPath = nullptr);
    int write(Job &job, const ZELKey &key, ZELCipher cipher, QByteArray &buffer, const QAtomicInt *cancel,
              const FileCipher::Progress &progress);
    void accept(Job &job, int folderItems);
    static int workerCount();
    bool ensureBucket(const QString &bucket);
    int createContent(const QString &relative, const QString &target);
    int openContent(const QString &relative, const QString &target);
    // A new item's id, one the record names already, with its content file (relative to the vault folder): the record
    // takes a new block of them when it has none left.
    QPair<QUuid, QString> takeId();
    void unbind();
    bool syncWritten(const QList<Pending> &pending, QString *error);
    // Starts the write-back of what the batch wrote so far, when enough has been written since the last start.
    void startEarlySync();
    class EarlySync;
    void discard(const QList<Pending> &pending);
    // The steps of commit().
    class CommitSync;
    struct CommitSwitch;
    int saveSwitched(CommitSwitch &change, CommitSync &sync);

    void handOverLeftovers();
    // The record of what the batch makes in the bound vault's folder, written before the first of it; what a batch
    // that was killed left goes before this one writes.
    int writeRecord();
    QStringList recordFolders() const;
    static QStringList recordFoldersOf(const QString &vaultFolder);
    // A new version of the record that no longer names `kept`, for a commit's journalled step; throws when it cannot
    // be written.
    QPair<QString, QString> stageRecord(const QList<Pending> &kept, QString &staged, QStringList &stagedFiles);
    void dropRecord(bool nothingLeft);

    ZELVault *m_vault = nullptr;
    // m_vault as other threads see it: the batch's thread binds and unbinds it while they ask.
    std::atomic<ZELVault *> m_boundVault{nullptr};
    QString m_vaultFolder;
    // The content files made in the bound vault's folder that no commit has listed yet, and the content folders
    // made there; the batch's threads add to them.
    std::mutex m_madeMutex;
    QSet<QString> m_madeFiles;
    QString m_recordPath;
    // The content files (relative) that the record names, in their order, and the ids among them not given out yet.
    QStringList m_recorded;
    QList<QPair<QUuid, QString>> m_freeIds;
    int m_nextBlock = 0;
    QStringList m_madeBuckets;
    LeftoverSink m_leftoverSink;
    // The vault's folder, held open while the batch writes into it: new files are created beneath it.
    int m_vaultFd = -1;
    // Reused for every small file, so that each one costs no allocation.
    QByteArray m_buffer;
    std::unique_ptr<Helpers> m_helpers;
    std::unique_ptr<EarlySync> m_earlySync;
    // Written since the last early write-back began.
    qint64 m_unsyncedBytes = 0;
    int m_unsyncedFiles = 0;
    quint64 m_freeBytes = 0;
    quint64 m_reserved = 0;
    bool m_fat = false;
    QList<Pending> m_pending;
    // Case-folded names per folder, of the pending files.
    QHash<const ZELItemContainer *, QSet<QString>> m_pendingNames;
    QSet<QString> m_buckets;
    qint64 m_pendingBytes = 0;
    int m_largestFolder = 0;
    QElapsedTimer m_sliceClock;
    // The new items' dates, from their sources' times.
    ZELLocalDates m_localDates;
    // The batch's own part of its temporaries' names and of its record's name.
    QString m_tag;
};
