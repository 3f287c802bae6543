#pragma once

#include "core/zelcipher.h"
#include "core/zelkey.h"
#include "vault/zelitem.h"

#include <QAtomicInt>
#include <QList>
#include <QMultiHash>
#include <mutex>

#include <functional>
#include <memory>
#include <vector>

class ZELFile;
class ZELFolder;
class ZELVault;
class QElapsedTimer;

// An item with children: the base of folders, vaults and the root of all vaults. It owns its children
// (only its removal operations delete them) and keeps them in its own encrypted folder index, read on
// first use and written when the container needs a save.
//
// Locking: the public methods lock the container (ZELItemTryLocker) and call their _imp twin, which
// expects the caller to hold the container's lock. The children list itself is only ever read as a
// snapshot taken under a small guard, so a reader never sees a list that another thread is changing.
class ZELItemContainer : public ZELItem
{
public:
    ZELItemContainer(const QString &name, ZELItem *parent);
    ZELItemContainer(const QString &name, ZELItem *parent, FromRecord);
    ~ZELItemContainer() override;

    quint64 GetOriginalSize() override;
    quint64 GetOriginalSize_imp() override;
    quint64 GetCurrentSize() override;
    quint64 GetCurrentSize_imp() override;
    quint32 CalculateHash_imp() override;
    bool isLocked(bool write, int timeout) override;
    int GetClassID() const override { return ClassContainer; }
    static bool isKindOf(const ZELItem *item)
    {
        const int id = item->GetClassID();
        return id == ClassFolder || id == ClassVault || id == ClassFileSystem || id == ClassContainer;
    }
    void serialize(QDataStream &stream, unsigned int version) override;
    void serialize_imp(QDataStream &stream, unsigned int version) override;
    void deserialize(QDataStream &stream, unsigned int version) override;

    virtual quint64 CalculateOriginalSize();
    // Not marked as needing a save: the list of vaults is stored in the registry.
    virtual ZELVault *addVault(const QString &name, const QString &path, ZELCipher cipher, const ZELKey &key);
    virtual ZELFolder *addFolder(const QString &name);
    virtual ZELFolder *addFolder_imp(const QString &name);
    virtual ZELFile *addFile(const QString &sourcePath);
    virtual ZELFile *addFile_imp(const QString &sourcePath);
    virtual ZELFile *addFile();
    virtual ZELFile *addFile_imp();
    virtual int getItemCount_imp();
    virtual int getItemCount();
    virtual int getContainerItemCount_imp();
    virtual int getContainerItemCount();
    virtual void renameItem(const QString &oldName, const QString &newName);
    virtual void renameItem_imp(const QString &oldName, const QString &newName);
    virtual bool deleteItem_imp(const QString &name);
    virtual bool deleteItem(const QString &name);
    // 0 when saved (or nothing to save), 1 on failure; the save-needed flag stays set after a failure.
    virtual int save();
    virtual int save_imp();
    // 0 loaded, 1 failure (unreadable or damaged index; nothing changes), 12 wrong key.
    virtual int load();
    virtual int load_imp();
    virtual void setLoaded(bool loaded);
    // Files in the subtree of `container` (this one when null); loads what is not loaded.
    virtual int getVaultItemCount(ZELItemContainer *container = nullptr);

    // Children.
    void addItem(ZELItem *item);
    void addItem_imp(ZELItem *item);
    void removeItem(ZELItem *item);
    void removeItem_imp(ZELItem *item);
    QString generateName(const QString &name) const;
    bool exists(const QString &name);
    bool exists_imp(const QString &name);
    // Snapshot of the children list, under the container's read lock.
    QList<ZELItem *> children();
    // Snapshot of the children list; the caller holds the container's lock.
    QList<ZELItem *> children_imp() const;

    // Removal, from the lightest to the heaviest. Objects taken out of a vault's tree are handed to the
    // vault's detached list; physical files are queued on the vault until its next successful save.
    void unloadRecursively(const QString &name);
    void unloadRecursively_imp(const QString &name);
    void unloadRecursively_imp(ZELItem *child);
    void removeAll();
    void removeAll_imp();
    void deleteAll();
    void deleteAll_imp();

    void setSaveNeeded();
    void setSaveNeeded_imp();
    bool isSaveNeeded() const { return m_saveNeeded.loadAcquire() != 0; }
    bool isLoaded() const { return m_loaded.loadAcquire() != 0; }
    QDateTime getIdxTimeStamp_imp() const;

    // The deepest folder a path on the computer can still hold: its path inside the vault takes at most
    // PATH_MAX - 1 bytes, and every level at least two ("a/"). A folder below that is damage.
    static constexpr int kMaxPathBytes = 4095;
    static constexpr int kMaxDepth = (kMaxPathBytes + 1) / 2;

    // The folder index file of this container; empty (with an Error record) outside a vault.
    QString getIndexFilePhysicalName(bool useTarget) const;
    // Rewrites one container's index for a format upgrade; 0 when written. The old index file is handed to
    // `oldFiles` when given (the caller removes it once the new layout is complete), otherwise it is queued
    // for removal after the vault's next save.
    static int upgrade(ZELItemContainer *container, QStringList *oldFiles = nullptr);
    // After an upgrade: the container's index watch follows its index to the new place.
    static void rewatchIndex(ZELItemContainer *container);

    // Look-ups. getItem locks the container; getItem_imp expects the caller to hold the lock.
    ZELItem *getItem(const QString &name);
    ZELItem *getItem_imp(const QString &name);
    ZELItem *getItemAt(int row);
    ZELItem *getItemAt_imp(int row);
    ZELItemContainer *findItemContainer(const QString &path);
    ZELItemContainer *findItemContainer_imp(const QString &path);
    ZELItem *findItem(const QString &path);
    ZELItem *findEqualItem(const ZELItem *item) const;

    void sort(int column, Qt::SortOrder order);
    void sort_imp(int column, Qt::SortOrder order);
    static int compareItemName(ZELItem *a, ZELItem *b);
    // The form in which child names are compared (case folded, as Qt::CaseInsensitive compares).
    static QString nameKey(const QString &name) { return name.toCaseFolded(); }
    // A hash of the case-folded name, computed without building the folded string.
    static uint foldedNameHash(const QString &name);
    static uint foldedNameHash(const ZELItemName &name);
    // Called by a child whose name changed, so that look-ups by name follow it.
    void childRenamed(ZELItem *child, const QString &oldName, const QString &newName);

    using ContainerFunction = std::function<void(ZELItemContainer *)>;
    // Applies `function` to every container of the subtree, children before their parent; false when
    // `stop` was raised. Each container's list is read under its own read lock. The folder indexes not in
    // memory yet are read ahead on several threads; on the window's thread its events are served meanwhile
    // and between folders.
    bool walkThrough(const ContainerFunction &function, const QAtomicInt &stop);
    // Whether a walk is running on any thread. A walk holds plain pointers to the items it listed while it
    // serves events, so what leaves the tree meanwhile is not freed before it ends (ZELVault::freeDetachedItems).
    static bool walkRunning();
    // The name-index rebuild's walk function: hands the container's children, read under its read lock, to the
    // name index (a busy container is skipped).
    static void buildSearchIndex(ZELItemContainer *container);
    // Waits on a monotonic clock while the calling thread's events are processed.
    static void sleepWithEvents(int ms);

    // Loads a folder's index when it is not loaded yet, without an item lock (concurrent callers load
    // once, and readers only ever see whole children lists). Other containers are left as they are.
    void ensureLoaded();

    // The index of a folder not loaded yet, read and checked on its own but not yet part of the tree. The walks read
    // many at once on several threads and join them one after the other in the order one thread reads them, so that
    // which of two folders naming the same folder keeps it never depends on the threads' timing. What is dropped
    // unjoined frees the items it read.
    struct IndexRead;
    // Reads this folder's index when it is not loaded, under its load guard, without an item lock: 0 with `read` set;
    // 0 with `read` null when there is nothing to join (loaded already, loaded now, or no index of its own); otherwise
    // the load's result (1 damaged, 12 wrong key), which changed nothing. Throws as load_imp does.
    int readIndex(std::unique_ptr<IndexRead> *read);
    // Joins what readIndex read: 0, or 1 when a folder it lists belongs to another folder of the tree already (logged
    // as damage, nothing changes). A folder that was loaded meanwhile keeps what it holds. `listed` is called once, as
    // soon as the children are what they will be; the rest of the load does not depend on the order of joins.
    int joinIndex(std::unique_ptr<IndexRead> read, const std::function<void()> &listed = {});

    // ---- changes another program made to the same index ----
    // What an index file was when this program last read or wrote it.
    struct DiskStamp
    {
        quint64 inode = 0;
        qint64 size = 0;
        qint64 seconds = 0;
        qint64 nanoseconds = 0;
        bool valid = false;
        bool operator==(const DiskStamp &o) const
        {
            return valid == o.valid && inode == o.inode && size == o.size && seconds == o.seconds &&
                   nanoseconds == o.nanoseconds;
        }
    };
    static DiskStamp diskStampOf(const QString &path);
    // Whether the index file at `path` is not the one this program last read or wrote for this container (another
    // program on the same vault folder saved it since). A file that is gone is not taken for a change: the save
    // then writes what this program holds.
    bool changedOnDisk_imp(const QString &path) const;
    // Whether this program read or wrote an index file of this container, which a save's new one replaces then.
    bool knowsStoredIndex_imp() const;
    // Merges `theirs`, the records another program wrote into this container's index (read as `stamp`, made with
    // any parent; taken over), into the children: what only the other program changed since this one last read
    // or wrote the index is taken (added, removed, renamed and moved items, by id), what only this one changed is
    // kept, and an item both changed keeps this program's version, named in `conflicts`. Names that meet are made
    // unique on this program's side. True when the result differs from `theirs` (this program's changes still
    // need writing).
    bool mergeChildren_imp(const QList<ZELItem *> &theirs, const DiskStamp &stamp, QStringList *conflicts);
    // Notes the children as the index now holds them (after a read, or once a save of them committed).
    void noteStored_imp(const QList<ZELItem *> &children, const DiskStamp &stamp);
    // Before a save writes: merges what another program changed in this container's index and in the indexes
    // below it that the save writes or names (see mergeChildren_imp); an index that changed but cannot be read holds
    // nothing to keep and is written anew. 0 (1 is kept for a merge that must stop the save). Formats from 2 on; the
    // caller holds the vault folder's lock.
    int mergeOthersChanges_imp(QStringList *conflicts);
    // The index file that lists this container's children (the root index for a vault).
    virtual QString ownIndexPath_imp() const;
    // Reads the own index as another program wrote it and merges it in: 0, or 1 when it cannot be read.
    virtual int mergeOwnIndex_imp(QStringList *conflicts);

protected:
    // One child as its container's index names it: its id and the prints of its name and of its other fields.
    struct StoredChild
    {
        QUuid id;
        quint64 name;
        quint64 content;
    };
    // `unshared`: the child was just read and no other thread can see it yet.
    static StoredChild storedOf(const ZELItem *child, bool unshared = false);
    static std::vector<StoredChild> storedOf(const QList<ZELItem *> &children, bool unshared);
    void setStored_imp(std::vector<StoredChild> stored, const DiskStamp &stamp);

    // Replaces the children list; children that are not in `list` any more are taken out of the tree.
    void replaceChildren_imp(const QList<ZELItem *> &list);
    void setChildren_imp(const QList<ZELItem *> &list);
    // Takes a removed object out of the tree for good: to the vault's detached list, or deleted when
    // there is no vault above.
    void discardItem_imp(ZELItem *item);
    void setIdxTimeStamp_imp(const QDateTime &time);
    void clearSaveNeededFlag() { m_saveNeeded.storeRelease(0); }
    void registerIndexWatch_imp(ZELVault *vault, const QString &path);
    void unregisterIndexWatch_imp();
    // Registers the watch again after a failed save took it out.
    void restoreIndexWatch_imp();

    // Why `records`, just read from this container's index, cannot be its children, or empty when they
    // keep the tree a tree: no id twice, no two names equal as look-ups compare them, no folder that is
    // this one or lies above it, no folder index that another folder in the tree already stands for.
    // On success the new folders are known to the vault by their ids.
    // `unshared`: the records were just read and no other thread can see them yet.
    QString treeFault_imp(const QList<ZELItem *> &records, const QList<ZELItem *> &previous, bool unshared = false);
    // The bytes of this container's path inside its vault, as a path on the computer would take them.
    int pathBytes_imp() const;

private:
    bool walk_imp(const ContainerFunction &function, const QAtomicInt &stop, QElapsedTimer *sinceEvents, bool top);
    // With `detached`, the records are read into it as new items (of a scratch parent) and the children stay.
    // With `first`, the records of a folder that holds no children yet are read and checked into it, to be joined
    // later (joinRead_imp); a folder with children is loaded at once and `first` stays null.
    int loadIndexFile_imp(const QString &path, QList<ZELItem *> *detached = nullptr, DiskStamp *seen = nullptr,
                          std::unique_ptr<IndexRead> *first = nullptr);
    // Makes `read` the children when none of its folders belongs to another folder of the tree: 0, else 1 (logged,
    // the children as they were). The caller holds the load guard.
    int joinRead_imp(IndexRead &read, const std::function<void()> &listed = {});
    // Why `records` cannot be children of this container, checked among themselves and against the folders above
    // (see treeFault_imp), with their folders in `folders`; empty when they can.
    QString recordsFault_imp(const QList<ZELItem *> &records, bool unshared, QList<ZELItem *> *folders) const;

    // The folder's index file, or the one in the other format's place when only that exists.
    QString existingIndexFile_imp() const;
    void removeAllInto_imp(bool deleteFiles);
    void discardPhysical_imp(ZELItem *item, bool deleteFiles);
    // Loads the children, stores the sum of their original sizes and clears the changed mark.
    quint64 recalculateOriginalSize_imp();

    // Both under m_childrenGuard: the list in its order, and the children by their case-folded names, so that
    // a look-up by name costs the same in a folder of ten files as in one of a hundred thousand.
    // The table is built on the first look-up, so a folder that is only listed never pays for it.
    void indexChild_locked(ZELItem *child);
    void unindexChild_locked(ZELItem *child);
    ZELItem *lookUp_locked(const QString &name) const;

    QList<ZELItem *> m_children;
    mutable QMultiHash<uint, ZELItem *> m_byName;
    mutable bool m_byNameBuilt = false;
    mutable std::mutex m_childrenGuard;
    QAtomicInt m_loaded{0};
    QAtomicInt m_saveNeeded{1};
    QDateTime m_idxTimeStamp;
    mutable std::mutex m_stampGuard;
    std::mutex m_loadMutex;
    // What the index held when last read or written (sorted by id) and the file as it was then, under
    // m_stampGuard. m_storedKnown is false until the first read or write.
    std::vector<StoredChild> m_stored;
    DiskStamp m_diskStamp;
    bool m_storedKnown = false;
    // The index watch this container registered, so that the destructor removes exactly that entry.
    // Both guarded by m_watchGuard: saves on several threads may register at once.
    ZELVault *m_watchVault = nullptr;
    QString m_watchPath;
    mutable std::mutex m_watchGuard;
};

struct ZELItemContainer::IndexRead
{
    IndexRead() = default;
    IndexRead(const IndexRead &) = delete;
    IndexRead &operator=(const IndexRead &) = delete;
    // The records that no join took.
    ~IndexRead();

    QString path;
    QList<ZELItem *> loaded;
    QList<ZELItem *> folders;
    // The children before the read (none for a first read), which the records may take again.
    QList<ZELItem *> previous;
    std::vector<StoredChild> stored;
    DiskStamp before;
    QDateTime stamp;
    bool fresh = false;
    bool saveNeededBefore = false;
};
