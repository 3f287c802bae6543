#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVector>

#include <functional>
#include <memory>

class ZELItem;
class ZELItemContainer;
class ZELItemTryLocker;
class ZELVault;

// One file of the repair's tables: the physical file name (the 32 hex digits of the item's UUID) and a
// path (on disk for a content file, the item's full path for an index entry).
struct ZELFileEntry
{
    QString physicalName;
    QString path;
};

// Brings a vault's index back into line with its content files: entries whose content file is gone are
// dropped, folder indexes that no folder of the tree names are attached again at the path their header names
// (with their children's names and dates, as the user last left them), the content files that no index names
// are added back from their headers, and the vault is saved.
//
// It never makes things worse. A plan is made first, writing nothing, from a snapshot of the tree and a walk
// of the content files (<vault>/<2 hex>/<32 hex>); only a complete plan is applied: the vault key proven on
// the vault's index files or its headers, every content folder read, content files found unless the index
// lists none. The apply changes the tree under the vault's write lock, marks every folder for saving (so
// vanished folder indexes are written again) and saves, so the indexes switch in one step. Content files are
// never deleted, moved or rewritten. GUI thread: while other work holds the vault (a batch's or a sync run's save,
// another program's save), it waits through the caller's busy wait, which keeps the events running.
class VaultIndexRepair
{
public:
    enum Outcome
    {
        Repaired,   // the vault was saved with the repaired index
        Cancelled,  // nothing was changed
        Refused,    // the plan was incomplete; nothing was changed
        SaveFailed, // the tree was repaired in memory, the index files stayed as they were
        Stopped,    // the busy wait said to stop (the vault went, the application locked); see the message
    };
    struct Result
    {
        Outcome outcome = Refused;
        QString message;
        // After a repair: how many items came back from where.
        QString details;
        int dropped = 0;
        int added = 0;       // from the headers of content files
        int fromIndexes = 0; // folders and files that came back with a folder index
    };

    using Progress = std::function<void(const QString &line)>;
    using CancelCheck = std::function<bool()>;
    // How the repair waits while other work holds the vault (work of this program on another thread, or with
    // `otherProgram` another program's save of the vault folder): until `free` answers true or `ms` have passed, with
    // the caller's events running. False when the repair is to stop (the vault went, the application locked): it then
    // touches nothing of the vault any more. Without one, the repair waits on its thread as any lock does.
    using BusyWait = std::function<bool(bool otherProgram, const std::function<bool()> &free, int ms)>;
    // Tests: makes listing a folder fail (true) as an unreadable one would; CI runs as root.
    using ListingFailureHook = std::function<bool(const QString &folder)>;
    static void setListingFailureHook(ListingFailureHook hook);

    explicit VaultIndexRepair(ZELVault *vault);

    void setProgress(Progress progress) { m_progress = std::move(progress); }
    void setCancelCheck(CancelCheck check) { m_cancelled = std::move(check); }
    void setBusyWait(BusyWait wait) { m_busyWait = std::move(wait); }

    // Throws ZELException as the vault layer does (a lock time-out).
    Result run();

    // The index table: every file item in memory below the container, keyed by its physical file name.
    static void getVaultFolderInfo(QHash<QString, ZELFileEntry> *table, ZELItemContainer *container);
    // What a refused repair says of a vault folder that cannot be read.
    static QString folderUnreadable(const QString &folder);
    const QString &folder() const { return m_folder; }

private:
    struct Orphan
    {
        QString path;   // the content file on disk
        QUuid id;       // from its file name
        QString stored; // the header's path inside the vault, "/" first
        QDateTime created;
        qint64 size = 0;
        bool folder = false; // a folder index of an older format
    };
    // A folder index that no folder of the tree names.
    struct LostIndex
    {
        QString path;
        QUuid id;       // from its file name
        QString stored; // the folder's path from the header, "/" first
        QDateTime created;
        QList<QUuid> folders; // the child folders it names
        QList<QUuid> files;   // the child files it names
    };
    struct Plan
    {
        QHash<QString, ZELFileEntry> index;
        QHash<QString, ZELItem *> items; // physical name -> item
        QVector<quintptr> signature;
        QList<ZELItem *> dropped;
        QList<Orphan> orphans;
        // The lost indexes that no other one names, to attach in this order (outer ones first).
        QList<LostIndex> attach;
        // Content files that an attached index names, by physical name: their headers are read only if the
        // index does not bring them back after all.
        QHash<QString, QString> viaIndex;
        // Every content file on disk, by physical name.
        QSet<QString> onDisk;
    };

    bool makePlan(Plan *plan, Result *result);
    QVector<quintptr> treeSignature() const;
    bool walkContent(QHash<QString, ZELFileEntry> *disk, QString *problem) const;
    // 1 proven, 0 no index file to prove it on, -1 wrong key.
    int proveKeyOnIndexes() const;
    // false when the tree changed since the plan (nothing done then).
    bool apply(const Plan &plan, Result *result);
    bool placeOrphan(const Orphan &orphan);
    bool readOrphan(const QString &name, const QString &path, Orphan *orphan, int *namesRead, int *namesPassed) const;
    bool readLostIndex(const QString &path, const QUuid &id, LostIndex *index) const;
    // The lost indexes that no other names (in the order to attach them), and the files of those they reach.
    static QList<LostIndex> outermost(const QList<LostIndex> &lost, QSet<QUuid> *reachedFiles);
    // The folders on the way to `parts`, made where they are missing; null when a file holds one of the names.
    ZELItemContainer *folderAt(const QStringList &parts);
    void attachIndex(const LostIndex &lost, const Plan &plan, QSet<QUuid> *seen, Result *result);
    void takeInAttached(ZELItemContainer *container, const Plan &plan, QSet<QUuid> *seen, Result *result);
    // The vault's write lock, with every item of it in memory free: then no other thread holds or takes a lock
    // below it. Null when the busy wait said to stop; throws ZELException 13 after the lock timeout.
    std::unique_ptr<ZELItemTryLocker> lockVault() const;
    // The vault saved: 0 saved, 1 failed, -1 the busy wait said to stop.
    int saveVault();
    bool cancelled() const { return m_stopped || (m_cancelled && m_cancelled()); }
    void progress(const QString &line) const
    {
        if (m_progress)
            m_progress(line);
    }

    ZELVault *m_vault;
    Progress m_progress;
    CancelCheck m_cancelled;
    BusyWait m_busyWait;
    // The vault's folder, for the message after a stop (the vault may be gone by then).
    QString m_folder;
    mutable bool m_stopped = false;
};
