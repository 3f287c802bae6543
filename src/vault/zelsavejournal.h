#pragma once

#include "core/atomicfile.h"
#include "core/folderlock.h"
#include "core/zelkey.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// Makes a save that replaces several files of a vault folder one step that a crash cannot tear.
//
// Every new file is written and synced as a temporary beside its target first (stageReplacement); files
// that the new state no longer needs are named with stageRemoval. commit() then writes a small journal,
// "journal.dat" in the vault folder, atomically: from that moment the new state is decided. It renames the
// temporaries over their targets, removes the files, and removes the journal. Opening a vault completes a
// journal that a crash left behind (every file it names was complete before it was written), so the vault
// is found in its old state or its new one, never a mix. The journal carries a proof that a holder of the vault's
// key wrote it (an HMAC under a key derived from the vault's key for this one use): a journal is outside input
// for a vault folder that others can write, and only a proven one has its removals made. A journal without the
// proof (an older program's, or one put there) has its renames made, each a temporary of ours over its own file,
// and not its removals: a file left over costs space, never data. A save that replaces only one file needs no
// journal: its rename is the single step. The temporaries of a save cut off before its journal was written are
// left where they are: nothing reads them, and nothing proves that their writer is gone.
//
// Two programs never save one vault folder at the same time (two sticks or two computers on one share): a
// transaction holds the vault folder's lock (Cindral::FolderLock on its "version.dat", which only an upgrade or a new
// name of the vault replaces, inside such a transaction, holding the new file's lock too) from before it looks at a
// journal until it ends. So a journal found while holding the lock was left by a save that is no longer running, and is
// finished; one of a running save is never touched. Where the volume takes no lock, saves go on without it.
//
// Saves on one thread share the transaction that is running there for the same vault folder (Use), so a
// save of a folder inside a larger save joins the larger one. The journal is a folder's journal of
// ZELRenameJournal; this layer stages, nests and plays it.
class ZELSaveJournal
{
public:
    // Told once the transaction ended: true when the new state is decided (committed), false when the old
    // state stays (cancelled; the temporary is gone).
    using Finished = std::function<void(bool committed)>;

    // `vaultKey`: the key the vault's files are written with; its journal's proof is made with it.
    ZELSaveJournal(const QString &vaultFolder, const ZELKey &vaultKey);
    // A transaction that was not committed is cancelled.
    ~ZELSaveJournal();
    ZELSaveJournal(const ZELSaveJournal &) = delete;
    ZELSaveJournal &operator=(const ZELSaveJournal &) = delete;

    // A complete, synced temporary that is to replace target; both in one folder inside the vault folder.
    // false (and the temporary removed) when the paths do not fit.
    // `nameSynced`: the caller made the temporary's name durable in its folder already (a batch that synced its
    // new files), so the commit does not sync that folder for it again. `contentSynced` false: the temporary is
    // complete but not synced yet; the commit syncs such temporaries together before its journal names them.
    // `known`: what the caller knows of `target` (a file of its own there saves the rename a try at a free name).
    bool stageReplacement(const QString &temporary, const QString &target, Finished finished = Finished(),
                          bool nameSynced = false, bool contentSynced = true,
                          Cindral::AtomicFile::Target known = Cindral::AtomicFile::Target::Unknown);
    // `temporary` is to replace the file whose lock keeps the saves of the vault folder apart ("version.dat"): its lock
    // is taken now, before the rename makes it that file, and held until the transaction ends, so that no save gets in
    // beside this one once the old file is gone.
    void lockReplacement(const QString &temporary);
    // A file to remove once the replacements are done (a content file or an index no longer named).
    bool stageRemoval(const QString &path);
    // Takes back the replacement by `temporary`, leaving the file where it is (its owner tries again later).
    void unstage(const QString &temporary);

    // Does the transaction. false: nothing changed on disk (the temporaries are removed), and the log says why.
    // Once the journal is written the transaction counts as done even if a later rename fails: the journal
    // stays and the next save or the next opening finishes it.
    bool commit();
    void cancel();

    // The journal file of a vault folder.
    static QString journalPath(const QString &vaultFolder);
    // Finishes a journal left by an interrupted save; true when there is none (any more). `targets`
    // receives the files it replaced. A journal that cannot be read or names paths outside the vault
    // folder is logged and left without acting on it. `vaultKey` is the vault's key, proven to be it (it opens
    // the vault's files), or null while that is not known: a journal with a proof then waits, untouched, for an
    // opening that knows the key (false), since only the key can tell whether its removals are the vault's own.
    static bool completePending(const QString &vaultFolder, const ZELKey *vaultKey, QStringList *targets = nullptr);
    // The temporaries (relative to the vault folder) of cancelled saves that could not be removed because the
    // folder had gone; the caller removes them once it is back. Each is handed out once.
    static QStringList takeUnremoved(const QString &vaultFolder);
    // The transaction of this thread for a vault folder, or null.
    static ZELSaveJournal *current(const QString &vaultFolder);
    // Takes the lock that saves of the vault folder hold, waiting up to timeoutMs for another program's save.
    static Cindral::FolderLock::Result lockFolder(const QString &vaultFolder, Cindral::FolderLock &lock, int timeoutMs);
    // Whether another save (another program's, or another thread's) holds that lock right now; asked without waiting.
    static bool isFolderBusy(const QString &vaultFolder);

    // While one lives, a save on its thread does not wait for the vault folder's lock: held by another save, the
    // save fails at once as after a full wait, changing nothing, and busyMet() says so. Nor does ZELVault::save() wait
    // for the vault's lock or its save mutex, held by work of this program on another thread (an add's or a sync
    // run's commit): busyHereMet() says so. The GUI thread saves so, and waits for the other save with its event loop
    // running.
    class NoLockWait
    {
    public:
        NoLockWait();
        ~NoLockWait();
        NoLockWait(const NoLockWait &) = delete;
        NoLockWait &operator=(const NoLockWait &) = delete;
        bool busyMet() const { return m_busyMet || m_busyHereMet; }
        bool busyHereMet() const { return m_busyHereMet; }

        // Whether one lives on this thread, and the note of a save there that met a lock of this program busy.
        static bool isActive();
        static void noteBusyHere();

    private:
        friend class ZELSaveJournal;
        NoLockWait *m_previous = nullptr;
        bool m_busyMet = false;
        bool m_busyHereMet = false;
    };
    // Whether this transaction is to replace `target` (a staged new version of it).
    bool replaces(const QString &target) const;

    // Joins this thread's transaction for the vault folder or starts one of its own, which finish()
    // commits. A joined transaction is committed by its owner; finish() then only answers true.
    class Use
    {
    public:
        Use(const QString &vaultFolder, const ZELKey &vaultKey);
        ~Use();
        Use(const Use &) = delete;
        Use &operator=(const Use &) = delete;
        ZELSaveJournal *operator->() const { return m_journal; }
        bool owns() const { return m_own != nullptr; }
        // false when an own transaction could not start (a journal left behind that cannot be finished).
        bool isUsable() const { return m_usable; }
        bool finish();
        void cancel();

    private:
        ZELSaveJournal *m_own = nullptr;
        ZELSaveJournal *m_journal = nullptr;
        ZELSaveJournal *m_previous = nullptr;
        Cindral::FolderLock m_lock;
        bool m_usable = true;
    };

private:
    struct Step
    {
        QString from; // the temporary (empty for a removal)
        QString to;   // the target, or the file to remove
        Finished finished;
        bool nameSynced = false;
        bool contentSynced = true;
        Cindral::AtomicFile::Target known = Cindral::AtomicFile::Target::Unknown;
    };

    QString relativePath(const QString &path) const;
    void finishAll(bool committed);
    void removeTemporaries();
    static bool play(const QString &base, const QList<Step> &steps, QString *error);
    // `proofKey` empty: the vault's key is not known.
    static bool finishPending(const QString &vaultFolder, const QByteArray &proofKey, QStringList *targets);

    QString m_folder;
    // The key of the journal's proof, derived from the vault's key.
    QByteArray m_proofKey;
    QList<Step> m_steps;
    // The files staged for removal, so that a folder of many files is staged in linear time.
    QSet<QString> m_removals;
    Cindral::FolderLock m_replacementLock;
    bool m_done = false;
};
