#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace Cindral
{

// Replaces one file atomically: the new content goes to a temporary file in the target's folder, which
// is flushed and synced before it is renamed over the target, and the folder is synced after the
// rename. Any failed step leaves the previous file exactly as it was and is reported.
//
//     AtomicFile out(path);
//     if (!out.begin()) ...;             // out.tempPath() now exists, empty
//     ... write out.tempPath() with any QFile or stream, close it, check its status ...
//     if (!out.commit()) ...;            // error() says which step failed
//
// A destroyed AtomicFile that was not committed removes its temporary file.
class AtomicFile
{
public:
    enum Step
    {
        StepCreate,
        StepWrite,
        StepSync,
        StepRename,
        StepSyncFolder
    };

    explicit AtomicFile(const QString &targetPath);
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    bool begin();
    // begin(), keeping the creating descriptor open for the writer (-1 on failure): the content goes through
    // it alone, and commit() or prepare() sync and close it. The object keeps owning it.
    int open();
    QString tempPath() const { return m_tempPath; }
    QString targetPath() const { return m_targetPath; }
    // Syncs the temporary file, renames it over the target and syncs the folder.
    bool commit();
    // Syncs the temporary file and hands it over instead of renaming it: tempPath() stays valid and the
    // caller renames it (a save journal does, together with other files) or removes it. With `syncNow` false it
    // is closed without its sync, for a caller that syncs it (with others at once) before anything names it.
    bool prepare(bool syncNow = true);
    void cancel();
    QString error() const { return m_error; }

    // Whole-buffer convenience: true only when every byte reached the disk under the target's name.
    static bool writeFile(const QString &targetPath, const QByteArray &data, QString *error = nullptr);
    // Like writeFile, but the complete and synced temporary is handed over in *stagedPath instead of being
    // renamed (see prepare()).
    static bool stageFile(const QString &targetPath, const QByteArray &data, QString *stagedPath,
                          QString *error = nullptr);

    // Tests make a step fail: the injector is asked before each step and returns true to fail it.
    using FailureInjector = std::function<bool(Step step, const QString &targetPath)>;
    static void setFailureInjector(FailureInjector injector);
    // Asks the injector about one step of a writer that makes its own temporaries (a batch of new files).
    static bool isFailureInjected(Step step, const QString &targetPath);
    // The name of a new temporary for a target called `fileName`, to be created beside it.
    static QString temporaryNameFor(const QString &fileName);
    // The same with the writer's own 12 characters (letters and digits) in place of the random ones: a batch of
    // many temporaries draws its randomness once.
    static QString temporaryNameFor(const QString &fileName, const QString &tag);

    // While one lives on a thread, the temporaries that begin() makes there carry `id` (4 to 8 letters and digits) at
    // the start of their tag, the rest counting up: the record of the operation running there proves them its own
    // (OperationRecord).
    class TagScope
    {
    public:
        explicit TagScope(const QString &id);
        ~TagScope();
        TagScope(const TagScope &) = delete;
        TagScope &operator=(const TagScope &) = delete;
        // The id of the one living on this thread (empty when none does), for work it hands to other threads.
        static QString current();

    private:
        QString m_previous;
    };

    // What the caller knows of a rename's target.
    enum class Target
    {
        Unknown,  // maybe nothing is there yet
        Existing, // a file of the caller's was there: replaced unless it has become a link
        OwnFile,  // the caller looked at its own file there under its locks: replaced as it is
    };
    // One rename of a prepared temporary over its target, asked of the failure injector like commit's.
    static bool renameOver(const QString &from, const QString &to, QString *error = nullptr,
                           Target target = Target::Unknown);
    // fsync of a folder, so that renames and new names in it survive a power loss. Volumes that cannot sync
    // a folder count as synced.
    static bool syncFolder(const QString &folder, QString *error = nullptr);
    // Several folders: each synced, many of them several at a time.
    static bool syncFolders(const QStringList &folders, QString *error = nullptr);
    // Several files: each synced, many of them several at a time. false (with the first error) when one fails.
    static bool syncFiles(const QStringList &files, QString *error = nullptr);
    // Everything written to the file system that holds `path` reaches the disk (syncfs).
    static bool syncFileSystem(const QString &path, QString *error = nullptr);

    // Marks the prefix of the temporary files, so that leftovers of a crash can be recognised.
    static bool isTemporaryName(const QString &fileName);
    // The temporary files left beside targetPath by writes that never committed (a crash or power loss),
    // newest first.
    static QStringList temporariesOf(const QString &targetPath);

private:
    bool fail(Step step, const QString &message);
    bool create(bool keepOpen);
    bool closeDescriptor();
    bool syncTemporary();
    bool injected(Step step);

    QString m_targetPath;
    QString m_tempPath;
    QString m_error;
    int m_fd = -1;
    bool m_committed = false;
};

// Writes a whole buffer to an open file descriptor, retrying short writes; false on any error.
bool writeAll(int fd, const char *data, qint64 length);

// The volumes a batch writes to, each through a descriptor opened before the batch's first write there. syncfs
// reports the write-back errors that happened since its descriptor was opened, and through a descriptor opened at
// the sync itself not those that another program's sync of the volume met first: such a batch would be told its
// lost bytes are on the disk.
class VolumeSyncs
{
public:
    VolumeSyncs() = default;
    ~VolumeSyncs();
    VolumeSyncs(const VolumeSyncs &) = delete;
    VolumeSyncs &operator=(const VolumeSyncs &) = delete;

    // Before the writes below `folder`: a descriptor on its volume, unless one is open already.
    void open(const QString &folder);
    // Everything written to the volume that holds `folder` reaches the disk: syncfs through the descriptor that
    // open() took (through one opened now where open() was not called for that volume).
    bool sync(const QString &folder, QString *error = nullptr);

private:
    struct Volume
    {
        quint64 device;
        int fd;
    };
    QList<Volume> m_volumes;
};

} // namespace Cindral
