#pragma once

#include "core/fileutils.h"
#include "core/zelcipher.h"
#include "core/zelkey.h"
#include "core/zelvaulttype.h"
#include "vault/zelfolderentry.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitempointer.h"

#include <QAtomicPointer>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// One vault: a container whose children are the vault's top-level items, kept in a folder on disk.
class ZELItemTryLocker;
class QThread;
class QTimer;

// The only item that is a QObject (for its signals and timers); QObject comes first, as moc requires, so a
// ZELVault pointer and its ZELItem pointer differ in address: convert between them by casts, never through void *.
class ZELVault : public QObject, public ZELItemContainer
{
    Q_OBJECT

public:
    // Result of load() for a vault stored without encryption; outside the numbering of the exception
    // table, which has no such entry.
    static constexpr int NotEncrypted = 21;

    ZELVault(ZELItem *parent, QString name, QString physicalPath, ZELCipher cipher, ZELKey key);
    ~ZELVault() override;

    QString GetInternalPath() const override { return QString(); }
    QString GetInternalPath_imp() const override { return QString(); }
    int GetClassID() const override { return ClassVault; }
    static bool isKindOf(const ZELItem *item) { return item->GetClassID() == ClassVault; }
    // The vault's items, not its QObject children (it has none but its timer).
    using ZELItemContainer::children;
    bool canAddVault() const override { return false; }
    bool canAddFolder() const override { return isLoaded(); }
    bool canAddFile() const override { return isLoaded(); }
    bool isVault() const override { return true; }
    // An unloaded vault may be removed only when it has no root index on disk.
    bool canDelete() const override;
    // The vault's own record, always in the vault's format.
    void serialize(QDataStream &stream, unsigned int version) override;
    void serialize_imp(QDataStream &stream, unsigned int version) override;
    // Writes the root index (and, through the children, every folder index that needs it). 0 written;
    // otherwise the metadata stream's open result, or 1 for a write, rename or folder-index failure, a
    // missing vault folder or a vault that is not loaded. A failed save keeps the save-needed flag.
    // Two saves of one vault never run at once.
    int save() override;
    int save_imp() override;
    // A save in which one more file switches together with the indexes: `temporary` (complete and synced,
    // beside it) replaces `target`. `apply` changes the records that describe the new file; it runs under
    // the vault's lock and the save mutex (no other save runs), so it may lock what it changes below the
    // vault; then the indexes are built. `undo` runs when the save failed (the temporary is gone then, the
    // old file stays; also after `apply` threw). `vaultRecords`: `apply` or `undo` change the vault's own
    // records (a file at its top), so the vault is locked for writing, otherwise for reading. Results as save().
    int saveReplacing(const QString &temporary, const QString &target, const std::function<void()> &apply,
                      const std::function<void()> &undo, bool vaultRecords = false);
    // The same for many files at once (a batch of new content): `apply`, as above, changes the records and
    // answers the complete, synced temporaries with the targets they become; they switch in with the
    // indexes, or, after a failure, are removed and `undo` runs. `namesSynced`: the temporaries' names are durable in
    // their folders already.
    // `durable`, when given, is asked once the indexes are written and before anything switches, so that the caller
    // can sync the temporaries meanwhile: 0 when they are complete and synced, 1 when they cannot be, and, when its
    // argument allows it, 2 when they are not yet. On 2 nothing switches and the temporaries stay; `undo` runs and
    // the answer is NotYetDurable, for the caller to try again once they are (so that no save waits long under the
    // vault's locks for a sync).
    // `replacing`, when given, is read once `apply` has run: the targets that `apply` found, under those locks, holding
    // the content they replace, which their temporaries go straight over.
    // `synced` false: the temporaries are complete but not synced yet; the save makes them durable together with its
    // indexes, before its journal names them.
    static const int NotYetDurable = -2;
    int saveSwitching(const std::function<QList<QPair<QString, QString>>()> &apply, const std::function<void()> &undo,
                      bool namesSynced = false, const std::function<int(bool mayDefer)> &durable = {},
                      bool vaultRecords = false, const QSet<QString> *replacing = nullptr, bool synced = true);
    // 0 loaded, 1 unreadable or damaged root index (nothing changes) or undeterminable file-system
    // kind (loaded all the same), ZELErrorCode::WrongKey (nothing changes), NotEncrypted: the root index is
    // stored without encryption (cipher 0), which proves no key, so the vault is not opened (nothing
    // changes); no password opens it, so callers say so instead of asking for the password again.
    int load() override;
    int load_imp() override;
    void setLoaded(bool loaded) override;
    // Drops the loaded tree; touches no file.
    void unload();

    using ZELItemContainer::getItem;
    // A locker already holding the item at a vault path ("/" is the vault itself), or null when there is
    // no such item. Throws ZELException 13 after timeoutMs (-1: no limit) and 10 for a path without "/".
    ZELItemTryLocker *getItem(const QString &path, bool write, int timeoutMs, bool withChildren) const;
    // The item at a vault path ("/" is the vault itself), or null when there is none or the path has no "/".
    // The caller holds the vault's lock.
    ZELItem *itemAtPath_imp(const QString &path);
    // The container at a vault path, without any lock; null for a missing part or a file.
    ZELItemContainer *getItemContainer(QString path);

    QString ownIndexPath_imp() const override;
    // The root index as another program wrote it, merged into the top-level items (formats from 2 on).
    int mergeOwnIndex_imp(QStringList *conflicts) override;

    // The cipher identifier, not the location kind.
    virtual ZELCipher GetVaultType() const { return cipher(); }
    virtual bool isVaultIdxExisting() const;

    ZELKey vaultKey() const;
    void setVaultKey(const ZELKey &key);
    ZELCipher cipher() const { return ZELCipher(m_cipher.loadAcquire()); }
    void setCipher(ZELCipher cipher) { m_cipher.storeRelease(qint32(cipher)); }
    ZELVaultType vaultType() const { return ZELVaultType(m_vaultType.loadAcquire()); }
    void setVaultType(ZELVaultType type) { m_vaultType.storeRelease(qint32(type)); }

    QString getFullPhysicalVaultPath() const;
    QString getFullPhysicalVaultPath_imp() const;
    void setFullPhysicalVaultPath(const QString &path);
    QString getVaultIdxFileName() const;
    QString getVaultSyncFileName() const;
    QString getKeyFileName() const;
    QString getVersionFileName() const;
    // Whether the vault folder exists. A vault whose drive is absent has no (or a relative) path and is
    // never available.
    bool isAvailable() const;

    // The kind of the vault folder's volume (FAT limits files to 4 GiB); Other until it is known.
    Cindral::FileUtils::ZELFileSystemType fileSystemType() const
    {
        return Cindral::FileUtils::ZELFileSystemType(m_fsType.loadAcquire());
    }
    bool isFileSystemTypeKnown() const { return m_fsTypeKnown.loadAcquire() != 0; }

    // "version.dat": 0, or 1 when it cannot be written (the old file stays) or read (fields unchanged).
    int saveVaultVersion();
    // The vault's name changed: the next save writes "version.dat" too, in the same step as the root index and under
    // the vault folder's lock, which is a lock on that file (replaced outside it, the file would let a third program's
    // save in beside another's).
    void saveVersionWithNextSave() { m_versionDue.storeRelease(1); }

    // ---- restore over a vault folder ----
    // The record a restore keeps beside the vault folder while anything of it is on the disk.
    static QString restoreJournalPath(const QString &vaultFolder);
    // At login, with the key the vault list holds for the vault: completes a restore that a crash cut off,
    // so the vault folder holds the vault that opens with that key, and removes what is proven that
    // restore's own. Returns the folders beside the vault that a restore may have left and that were kept.
    // Only while no restore runs.
    static QStringList finishInterruptedRestore(const QString &vaultFolder, const ZELKey &key);
    int readVaultVersion();

    // Test seam: the steps of a save at which a test makes two threads meet, called on the thread that
    // takes them, before any lock of the step.
    enum class SaveStep
    {
        BackgroundSaveLocks, // the heartbeat's save on the pool
        SwitchingLocks       // saveSwitching() and saveReplacing()
    };
    using SaveStepHook = std::function<void(ZELVault *, SaveStep)>;
    static void setSaveStepHook(SaveStepHook hook);

    // Set while a background save runs; the heartbeat reads it.
    bool isSaveRunning() const { return m_saveRunning.loadAcquire() != 0; }
    void setSaveRunning(bool running) { m_saveRunning.storeRelease(running ? 1 : 0); }
    // Serialises the saves of this vault; save() takes it itself, after the vault's lock (see ZELLockOrder),
    // so a caller never holds it around save().
    std::mutex &saveMutex() const { return m_saveMutex; }
    // A hold on saves while the vault folder is copied (a backup), so the copy is one consistent picture:
    // the heartbeat skips its save and saves on other threads wait until the release. A save on the
    // holding thread itself (the lock, while the copy processes events) cannot wait without deadlocking:
    // it runs, and releaseSaves() reports it.
    void holdSaves();
    // holdSaves() when no save runs now; false, and no hold, when one does.
    bool tryHoldSaves();
    // Ends the hold; true when a save ran on the holding thread meanwhile.
    bool releaseSaves();

    // Storage format (1 to 3) and the format an upgrade in progress produces.
    uint formatVersion() const { return m_formatVersion.loadAcquire(); }
    void setFormatVersion(uint version) { m_formatVersion.storeRelease(version); }
    uint targetFormatVersion() const { return m_targetFormatVersion.loadAcquire(); }
    void setTargetFormatVersion(uint version) { m_targetFormatVersion.storeRelease(version); }

    // Index watch table: index file path -> the container it describes (non-owning).
    void addIndexWatcher_imp(ZELItemContainer *container, const QString &path) const;
    void removeIndexWatcher_imp(const QString &path) const;
    // Removes the entry only while it still names `container` (a destroyed or detached container must not
    // drop a watch that another one registered since).
    void releaseIndexWatcher_imp(const QString &path, const ZELItemContainer *container) const;
    ZELItemContainer *watchedContainer(const QString &path) const;
    // Notes an index file as this vault just read or wrote it (its stamp as the container recorded it), so that
    // the change its own write reports is known as its own. Nothing is noted when the file differs from the stamp.
    void noteOwnIndex_imp(const QString &path, const QDateTime &stamp) const;
    // Test seam: told of each reported index change the vault reacts to (one its own writes do not explain), on
    // the thread that reacts, before any lock.
    using IndexReactionHook = std::function<void(ZELVault *, const QString &path)>;
    static void setIndexReactionHook(IndexReactionHook hook);

    // Whether `item` still hangs in this vault's tree (not deleted or taken out meanwhile).
    bool holdsInTree_imp(ZELItem *item) const;
    // Folders by id, as their indexes are read, so that no two folders ever share one index. False, with the
    // other folder's path in *clash, when one of `folders` (the new children of one container) carries the
    // id of another folder still in the tree; `replaced` are that container's previous children, which the
    // new ones stand for.
    bool claimFolderIds_imp(const QList<ZELItem *> &folders, const QList<ZELItem *> &replaced, QString *clash);
    // Held from a read index's claim of its folders' ids until its records are listed, so that two folders read at
    // once never both take one folder's index (a claim not listed yet vouches for nothing). Taken after a folder's
    // load guard; under it only the tree's small guards are taken.
    std::mutex &folderJoinMutex() { return m_folderJoinMutex; }

    // The folder of this vault's tree that carries `id` and is still listed where its index was read, or null.
    ZELItemContainer *folderById_imp(const QUuid &id);
    // Another program on the same vault folder and this one both changed the named items since this one last read
    // them; this program's versions were kept. Told once per save (othersChangesMet).
    void tellChangesMet(const QStringList &names);
    // A new item (its vault path) keeps the other program's version of a file that both changed: named with the
    // next tellChangesMet.
    void keptOtherVersion_imp(const QString &path);

    // Items taken out of the tree stay alive here until the GUI thread, once nothing (views, name index,
    // clipboard) can still point at them, frees them. While a walk runs they stay for the next free.
    void detachItem_imp(ZELItem *item);
    int detachedItemCount() const;
    void freeDetachedItems();

    // Physical files of deleted items. They are removed only after an index that no longer lists them has
    // been saved, so a crash never leaves an index naming a missing file.
    void queueRemoval_imp(const QString &path);
    QStringList pendingRemovals() const;
    // A save takes the queue when it starts; after its index reached the disk it hands the list to
    // removePendingFiles, after a failure it gives it back with restorePendingRemovals.
    QStringList takePendingRemovals();
    // Takes a file out of the queue again (another program's record of it came back).
    void unqueueRemoval_imp(const QString &path);
    void restorePendingRemovals(const QStringList &paths);
    static void removePendingFiles(const QStringList &paths);
    // The content files among `paths` that no file record of the vault names any more (one id named by two
    // records, as another program or a damaged copy leaves it, keeps its content while one of them stays).
    // Reads the folders not in memory yet; while one of them cannot be read (its index is there, damaged), nothing
    // is proven unnamed.
    QStringList unnamedContent_imp(const QStringList &paths);

    void syncProgress(const QString &text);

    // ---- save marking and the heartbeat ----
    // Marks the vault for the heartbeat's save and queues a refresh; restarts the save clock only when it
    // has run longer than the restart threshold, so a burst of marks never postpones a pending save.
    void setSaveNeeded();
    void setSaveNeeded_imp();
    // (Re)starts the heartbeat and the save clock; does nothing on another thread than the vault's.
    void startHeartbeat();
    // Queued (coalesced, sent by the next beat) or immediate refresh of a folder path inside the vault.
    void refresh(const QString &folderPath, bool immediate);
    void refresh_imp(const QString &folderPath, bool immediate);

    // ---- index watching ----
    void handleIndexChanged(const QString &path);
    void pullExternalChange(const QString &path);
    void findUpdatedIdx(const QString &path);
    // Index files that stayed away longer than the grace time; the damage operations clear it.
    QStringList missingIndexList() const;
    int pendingIndexCount() const;

    // ---- damage handling (after the heartbeat reported vanished index files) ----
    // Deletes the folders whose index files stayed missing, with everything they held.
    void removeOrphanedFiles();
    // For this run only: the folders whose index files are missing stay named in their parents' indexes but
    // hold nothing in memory and count as not loaded, so they load again once their files are back. No file
    // is touched.
    void unloadMissingFolders();
    void clearMissingIndexList();

    // Deletes the item at a vault path with everything below it; false when there is no such item.
    bool deleteItemByPath(const QString &path);
    // Converts a loaded vault to format 3: every folder index in the new place first, then the root index,
    // then the version file, and the old index files last, so an interruption at any point leaves a vault
    // that opens. 0 done (or nothing to do); 1 refused (not loaded) or failed (the vault stays in its
    // format).
    int Upgrade();

    // ---- sync status ----
    void SyncItemScan(unsigned int total, ZELFolderEntryTable toDisk, ZELFolderEntryTable toVault,
                      ZELFolderEntryTable delFromDisk, ZELFolderEntryTable delFromVault);
    void syncComplete();
    unsigned int getItemsToSync() const;
    ZELFolderEntryTable itemsToDisk() const;
    ZELFolderEntryTable itemsToVault() const;

public slots:
    // One beat: vanished index files, queued refresh, and the save once its delay has passed.
    void heartbeat();
    void on_indexChanged(QString path);

signals:
    void vaultRefresh(QString folderPath);
    void itemSyncProgress(QString name);
    void itemSyncScan(uint total);
    void syncDone();
    void vaultDamaged(ZELVault *);
    // Items that this program and another one on the same vault folder both changed: this program's versions stay,
    // under the names given (vault paths); `otherVersions` are the items that keep the other program's versions
    // beside them (vault paths, "name (conflict <time>).ext").
    void othersChangesMet(QStringList paths, QStringList otherVersions);
    // For the window; the vault layer never emits it.
    void vaultChanged(ZELVault *v);

private:
    // Frees them now, walk or not: the vault itself is going.
    void freeDetachedItems_imp();
    // Runs work on the global thread pool; the vault's destructor waits for it, so a task never outlives
    // its vault. Nothing is started once the vault is closing.
    void runOnPool(std::function<void()> work);
    // A lock that gives up once the vault is closing (so the destructor never waits for a task that waits
    // for a lock); null then.
    std::unique_ptr<ZELItemTryLocker> lockUnlessClosing(bool write);
    void heartbeatSaveFinished(int result);
    // The save mutex to take, or null inside this thread's own hold on saves (which it then marks).
    std::mutex *saveMutexUnlessHeldHere() const;
    // The save mutex for one save (unless this thread holds saves), taken after the vault's lock.
    class SaveLocker
    {
    public:
        explicit SaveLocker(const ZELVault *vault);
        ~SaveLocker();
        SaveLocker(const SaveLocker &) = delete;
        SaveLocker &operator=(const SaveLocker &) = delete;

    private:
        const ZELVault *m_vault;
        std::mutex *m_mutex;
    };
    bool isClosing() const { return m_closing.loadAcquire() != 0; }
    void saveStep(SaveStep step);
    bool watchesInWatcher(const QString &path) const;
    // Whether every index file behind a reported change is as this vault last read or wrote it, asked while no save
    // of the vault runs (a running save notes its files when it ends). Takes no item lock.
    bool isOwnChange(const QString &path) const;

    // false when the kind could not be determined (logged; the previous kind stays).
    bool determineFileSystemType(const char *failureText);
    int readRootIndex_imp(const QString &path);
    // The steps of readRootIndex_imp. The records of the index file, decrypted and uncompressed: 0, or the load's
    // result.
    int readRootRecords_imp(const QString &indexPath, ZELCipher *storedCipher, unsigned int *value,
                            QByteArray *records);
    // The items after the vault's own records into `list`: 0, or 1 for a damaged record (the tree as it was).
    int readRootItems_imp(QDataStream &in, unsigned int value, const QString &indexPath, const QString &storedName,
                          const QString &previousName, QList<ZELItem *> &list);
    bool nameTakenBySibling_imp(const QString &name);
    void takeRootItems_imp(unsigned int value, const QList<ZELItem *> &list);
    void watchRootIndex_imp();
    // A root index that is missing or unreadable beside a complete temporary one: the last save was cut
    // off between writing and renaming (FAT has no journal), so it is finished. Left-over temporaries of
    // writes that never completed are removed.
    int recoverRootIndex_imp(const QString &indexPath);
    // Finishes a save journal that an interrupted save left in the vault folder, with the vault's key when that is
    // proven (the root index, or a temporary of it, opens with it): false when it could not be finished.
    // `finished` receives the files it replaced.
    bool finishInterruptedSave_imp(QStringList *finished);

    ZELKey m_key;
    QAtomicInt m_cipher;
    QAtomicInt m_vaultType{ZELVaultUndefined};
    // Guards the key and the physical path, which the window replaces without an item lock.
    mutable std::mutex m_pathMutex;
    QString m_physicalPath;
    QAtomicInteger<uint> m_formatVersion{3};
    QAtomicInteger<uint> m_targetFormatVersion{0};
    QAtomicInt m_fsType{Cindral::FileUtils::Other};
    QAtomicInt m_fsTypeKnown{0};
    QAtomicInt m_saveRunning{0};
    QAtomicInt m_versionDue{0};
    mutable std::mutex m_saveMutex;
    QAtomicPointer<QThread> m_saveHolder{nullptr};
    mutable QAtomicInt m_savedDuringHold{0};
    // Counts the releases of m_saveMutex (and the start of closing), so that a look at our own writes can sleep
    // until a running save ends instead of polling the mutex. A leaf mutex.
    mutable std::mutex m_saveEndMutex;
    mutable std::condition_variable m_saveEnd;
    mutable quint64 m_saveEnds = 0;
    // After each release of m_saveMutex.
    void saveMutexReleased() const;

    mutable std::mutex m_watchMutex;
    mutable QHash<QString, ZELItemContainer *> m_watchTable;
    // What each watched index file was when this vault last read or wrote it (guarded by m_watchMutex).
    struct IndexStamp
    {
        quint64 inode = 0;
        qint64 size = 0;
        qint64 seconds = 0;
        qint64 nanoseconds = 0;
    };
    mutable QHash<QString, IndexStamp> m_ownIndex;

    // Each folder read from an index, with the container whose index listed it. Guarded pointers only: an
    // item taken out of the tree may outlive its parent.
    struct FolderClaim
    {
        ZELItemPointer<ZELItemContainer> folder;
        ZELItemPointer<ZELItemContainer> parent;
    };
    bool claimStillListed_locked(const FolderClaim &claim) const;
    std::mutex m_folderIdMutex;
    std::mutex m_folderJoinMutex;
    std::mutex m_otherVersionsMutex;
    QStringList m_otherVersions;
    QHash<QUuid, FolderClaim> m_folderIds;

    // Heartbeat state, guarded by m_beatMutex (the clock is read by pool threads too).
    struct PendingIndex
    {
        QString path;
        QElapsedTimer clock;
    };
    mutable std::mutex m_beatMutex;
    QTimer *m_heartbeatTimer;
    QElapsedTimer m_saveClock;
    bool m_refreshPending = false;
    QString m_queuedRefresh;
    QList<PendingIndex> m_pendingIndex;
    QStringList m_missingIndex;
    QStringList m_changesQueued;
    bool m_inBeat = false;
    bool m_beatSaveRunning = false;

    unsigned int m_itemsToSync = 0;
    ZELFolderEntryTable m_toDisk;
    ZELFolderEntryTable m_toVault;
    ZELFolderEntryTable m_delFromDisk;
    ZELFolderEntryTable m_delFromVault;

    QAtomicInt m_closing{0};
    // Standard types, whose waits the thread sanitizer follows (it cannot see QMutex's futexes).
    std::mutex m_taskMutex;
    std::condition_variable m_taskDone;
    int m_tasks = 0;

    mutable std::mutex m_detachedMutex;
    QList<ZELItem *> m_detached;
    // In the order they were queued; the set answers whether one is queued already.
    QStringList m_pendingRemovals;
    QSet<QString> m_pendingRemovalSet;
};
