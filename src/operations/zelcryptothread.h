#pragma once

#include "core/stritemtoencrypt.h"
#include "core/zelcipher.h"
#include "core/zelerrorcode.h"
#include "core/zelkey.h"
#include "vault/filecipher.h"
#include "vault/zelcontentbatch.h"
#include "vault/zelextractbatch.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>

#include <climits>
#include <condition_variable>
#include <mutex>

class ZELFile;
class ZELItem;
class ZELItemContainer;
class ZELItemTryLocker;
class ZELVault;

// What one run of the worker does.
enum class ZELCryptoMode : int
{
    // Encrypts the computer file `job.sourcePath` into a new or replaced file of the vault folder `targetFolderPath`.
    Encrypt = 0,
    // Decrypts the vault file `job.targetPath` to `job.sourcePath`.
    Decrypt = 1,
    // Commits the worker's batch.
    Commit = 2,
    // Encrypts the files of `runJobs` one after the other (each into its `runFolders` entry) until one does not
    // succeed: `runDone` then counts those that did, and `result` is the answer for the one that stopped the run.
    EncryptRun = 3,
    // Decrypts the files of `runJobs` (each `targetPath` a vault file, `sourcePath` its target on the computer) into
    // the worker's extraction batch one after the other until one does not succeed, as EncryptRun counts them. A
    // full disk answers DiskFull; a content file that cannot be read because its vault's folder went, VaultNotFound.
    DecryptRun = 4
};

// One job for the worker, as the starter hands it over.
struct ZELCryptoRequest
{
    ZELCryptoMode mode = ZELCryptoMode::Encrypt;
    QString targetFolderPath;
    QDateTime headerDate;
    // An existing item of the same name may be replaced.
    bool overwrite = false;
    strItemToEncrypt job;
    QList<strItemToEncrypt> runJobs;
    QStringList runFolders;
    // DecryptRun: the caller's tag of each job (its index when there is none), as the extraction batch reports it.
    QList<int> runTags;
};

// Moves one file across the vault boundary on a thread of its own, as its request's mode says. One object
// serves a whole batch: the starter starts it with a request (or, to keep one thread for the whole batch,
// submits it), waits for `runFinished` and reads `result`.
//
// With a batch, new files are written into it and become durable and listed when it commits (after a
// slice of files, and at the end with a commit request); the free-space and file-system checks are the
// batch's, once.
//
// New content is built beside its target and switched in only when complete, so a failure or a cancel
// leaves a replaced vault file, or an existing computer file, as it was.
class ZELCryptoThread : public QThread
{
    Q_OBJECT

public:
    explicit ZELCryptoThread(QObject *parent = nullptr);
    ~ZELCryptoThread() override;

    // Raised by progress_canceled (any thread); cleared when a run starts.
    QAtomicInt canceled;
    // Written by the run, read by the starter after the thread finished.
    int result = ZELErrorCode::NoError;
    // EncryptRun: how many files of the request's runJobs went in.
    int runDone = 0;
    ZELKey key;
    ZELCipher cipher = ZELCipherNone;

    int encrypt(const QString &source, const QString &contentFile, const QString &headerName,
                QString *staged = nullptr);
    // `modified` (when valid) becomes the target's modification time.
    int decrypt(const QString &contentFile, const QString &target, const QDateTime &modified = QDateTime());

    bool isCanceled() const { return canceled.loadAcquire() != 0; }

    // Whether a vault's folder has gone: what tells a vault that is not available apart from a damaged file.
    static bool vaultFolderGone(const QString &vaultFolder);

    // The batch that new files go into, for every request after this; set while no job runs.
    void setBatch(ZELContentBatch *batch) { m_batch = batch; }
    ZELContentBatch *batch() const { return m_batch; }
    // The batch that extracted files go into (DecryptRun; Commit puts them in place); set while no job runs.
    void setExtractBatch(ZELExtractBatch *batch) { m_extractBatch = batch; }
    ZELExtractBatch *extractBatch() const { return m_extractBatch; }

    // Runs the request on a thread started for it alone.
    void start(const ZELCryptoRequest &request);
    // Runs the request on the object's resident thread, started on first use and kept until the object goes:
    // no thread start per file. runFinished follows as with start().
    void submit(const ZELCryptoRequest &request);

    // QThread::wait (for a submitted job: until it ended), and then the run's end passed on through a
    // standard mutex: the thread sanitizer cannot see Qt's own wait, and the starter reads the run's fields
    // and sets them for the next one.
    bool wait(unsigned long time = ULONG_MAX);

    // Percent of a file from the bytes done, clamped to 0..100 (a source that grew meanwhile).
    static int percentOf(quint64 done, quint64 total);

signals:
    // The run's last step. A starter waits for this rather than for QThread::finished: Qt announces that
    // one after run() has returned, out of the run's mutex, and reads this object while doing so.
    void runFinished();
    void progress(int percentDone);
    // EncryptRun: the file at this index of runJobs starts (the ones before it succeeded).
    void runJobStarted(int index);
    void ZELCryptToError(QString msg);
    void ZELFileAccessDeny(QString msg);

public slots:
    // Only raises the flag: the worker stops after its current block, and the starter waits for it.
    void progress_canceled();

protected:
    void run() override;

private:
    void runJob();
    void runEncrypt();
    // The steps of runEncrypt; those without a result set `result` when they fail.
    // Whether the vault's disk has room for the content (the batch's reservation, or the disk's free space and
    // file-system limit): an error code.
    int roomFor(ZELVault *vault, const QString &vaultFolder, quint64 contentSize);
    // A new file into the batch, its folder locked by `folderLock` (released here).
    void addToBatch(ZELItemContainer *folder, const FileCipher::SourceLook &sourceLook, ZELItemTryLocker &folderLock,
                    const QString &vaultFolder);
    // A new file created in `folder`, or the content of `existing` replaced, outside the batch.
    void encryptIntoFile(ZELItemContainer *folder, ZELItem *existing, ZELItemTryLocker &folderLock);
    // The encrypted content (`staged` beside its place) becomes the file's through ZELFile::switchInContent;
    // false (with `result` set) when that save failed.
    bool switchInContent(ZELFile *file, const QString &source, const QString &headerName, const QString &staged);
    // A new file whose content failed leaves the folder again.
    void takeOutNewFile(ZELFile *file, const QString &name);
    void runCommit();
    void runList();
    // Whether the file of `job` can join the window of new small files: `names` are the window's so far, `flying`
    // those of the window being written.
    // `seen` is the folder the window's last file went to, by its path: the files of one folder do not look it up
    // one by one.
    struct SeenFolder
    {
        QString path;
        ZELItemContainer *folder = nullptr;
        // Held while the window's files for this folder are checked.
        std::unique_ptr<ZELItemTryLocker> lock;
    };
    bool joinsWindow(ZELContentBatch::NewFile &file, ZELContentBatch::WindowNames &names,
                     const ZELContentBatch::WindowNames &flying, SeenFolder &seen);
    int windowFailure(const ZELContentBatch::NewFile &file);
    static int commitResult(int committed);
    // The answer for a new file whose stream failed with streamFailure's code.
    static int newFileResult(int streamCode);
    // The key and cipher of the read-locked file's vault; false (and `result` set) when its vault is not found or
    // its name cannot be written on a disk.
    bool takeDecryptKey(ZELFile *file);
    void runDecrypt();
    // One file of a DecryptRun into the extraction batch.
    void decryptIntoBatch(int tag);
    void runDecryptList();
    // Whether the file stopped a window because its content file could not be opened (missing, not a plain file).
    static bool contentNotOpened(const ZELExtractBatch::File &file);
    // The answer for a file of a window of small files that did not succeed; `vaultFolder` is its vault's.
    int windowFailure(const ZELExtractBatch::File &file, const QString &vaultFolder);
    // A content file that could not be read while its vault's folder is gone (a pulled drive, a folder moved
    // away): the vault is not available, which is no damage of the file.
    bool readFailedWithVault(const QString &vaultFolder, int code = ZELErrorCode::ReadError);
    void reportProgress(quint64 done, quint64 total);
    int streamFailure(int code, const QString &message, const QString &readPath, const QString &writePath);

    ZELCryptoRequest m_request;
    ZELContentBatch *m_batch = nullptr;
    ZELExtractBatch *m_extractBatch = nullptr;
    // The file in work and the vault folder it goes to: the request's, or in a run the run's current one.
    // The run's own, never read by the starter.
    strItemToEncrypt m_job;
    QString m_folderPath;
    int m_lastPercent = -1;
    QElapsedTimer m_progressClock;
    // Held while one job runs (runJob), so that wait() and the destructor, which take it after the job's end
    // is signalled, return only once the job has let go of its state.
    std::mutex m_running;
    // The resident thread's hand-over of jobs.
    std::mutex m_jobMutex;
    std::condition_variable m_jobChanged;
    bool m_resident = false;
    // The resident thread was started, and has left its loop for good.
    bool m_started = false;
    bool m_exited = false;
    bool m_jobBusy = false;
    bool m_quit = false;
};
