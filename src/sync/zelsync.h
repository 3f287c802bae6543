#pragma once

#include "sync/zelsyncentry.h"
#include "sync/zelsyncstate.h"
#include "vault/zelfolderentry.h"

#include <QAtomicInt>
#include <QDir>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVector>

#include <functional>
#include <memory>

class ZELVault;

// A disk folder as the sync's scan lists it: every record, each folder after everything below it, so that a
// folder's subtree is the records from firstBelow of it up to itself.
struct ZELDiskListing
{
    QVector<ZELFolderEntry> records;
    // Per record: for a folder the index of the first record below it (its own index when it is empty), for a file
    // its own index.
    QVector<int> firstBelow;
};

// The state file name of a peer: the id's 32 lower-case hexadecimal digits and ".sync".
QString UuidToSyncFileName(const QUuid &id);

// Writes a peer's state file entry by entry, in the form writeSyncDBList stores a table (the count, then each key
// and value in the order given), so that a run's new state of many entries needs no table of its own first. Used by
// one thread; destroyed before commit(), it leaves the previous file as it was.
class ZELSyncStateWriter
{
public:
    ZELSyncStateWriter(const QString &path, ZELVault *vault);
    ~ZELSyncStateWriter();
    ZELSyncStateWriter(const ZELSyncStateWriter &) = delete;
    ZELSyncStateWriter &operator=(const ZELSyncStateWriter &) = delete;

    // Opens the file for `count` entries: 0, or the metadata stream's open result.
    int begin(quint32 count);
    void add(const QString &key, int value);
    // 0 when the file now holds exactly the announced entries; otherwise non-zero and the previous file stays.
    int commit();

private:
    void flush();

    QString m_path;
    ZELVault *m_vault;
    std::unique_ptr<class ZELCryptoFile> m_file;
    QByteArray m_pending;
    quint32 m_announced = 0;
    quint32 m_added = 0;
    bool m_ok = false;
};

// Two-way synchronisation of vault folders with disk folders.
//
// The peer list ("synclist.dat") and one state file per peer live in the vault folder, both encrypted
// under the vault's key. A state file names the relative paths that both sides held when the peer's last
// run completed; its value per path is a file's whole-second modification time at that moment (0 for
// folders and when unknown), which lets a run tell a change on both sides from a change on one.
//
// scanVault and syncFolders run on the global thread pool; one process-wide mutex lets only one of them
// work at a time. A run copies in both directions but never deletes: it hands the paths it proposes to
// delete to the GUI thread (syncItemRemove), where the sync progress dialog asks the user. The object must
// outlive every scan and run started on it.
class ZELSync : public QObject
{
    Q_OBJECT

public:
    ZELSync();
    ~ZELSync() override;

    // ---- peer list and state files (no item locks) ----
    // true on failure. A missing list is an empty one; a list that cannot be read in full is a failure
    // with an empty *list.
    static bool readSyncList(QList<ZELSyncEntry> *list, ZELVault *vault);
    // true on failure; the previous file stays then.
    static bool writeSyncList(QList<ZELSyncEntry> list, ZELVault *vault);
    // 0 added, 1 the existing list cannot be read (nothing written), 2 an equal peer exists, 3 not written.
    static int addSyncPeer(ZELVault *vault, const QString &hostName, const QString &diskFolder,
                           const QString &vaultFolder);
    // 0 removed (its state file is removed in the background), 1 unreadable list, 2 no such peer,
    // 3 not written.
    static int delSyncPeer(ZELVault *vault, const QString &hostName, const QString &diskFolder,
                           const QString &vaultFolder);
    // 0 read (a missing file is an empty state); otherwise the metadata stream's open result, or 2 for a
    // file that ends early or is damaged, and the table is empty. The earlier plain form is read as well;
    // `stored`, when given, tells whether the file holds the table as a write now would store it (encrypted,
    // with the vault's cipher).
    static int readSyncDBList(const QString &path, ZELVault *vault, QHash<QString, int> &table, bool *stored = nullptr);
    // The same, into the form a run keeps it in.
    static int readSyncDBList(const QString &path, ZELVault *vault, ZELSyncState &state, bool *stored = nullptr);
    // 0 written; otherwise non-zero and the previous file stays.
    static int writeSyncDBList(const QString &path, ZELVault *vault, QHash<QString, int> table);
    static QString syncStateFilePath(ZELVault *vault, const QUuid &peerId);

    // ---- disk scan ----
    // An entry of the disk that no vault can hold: a name that is not UTF-8 (its key with the other bytes as \xHH),
    // or, when `special`, a named pipe, a socket or a device.
    struct NotTaken
    {
        QString key;
        bool special = false;
    };
    // true when the folder does not exist or cannot be listed (nothing added). `unknown`, when given,
    // receives the keys of sub-folders that could not be listed: they are recorded, nothing below them is.
    // `leftovers` receives the temporaries of our writes that a crash left in the folders. No link below the
    // folder is followed or recorded: `links` receives their keys. `skipped` receives what is not recorded
    // because no vault can hold it.
    bool getDiskFolderInfoH(const QString &path, ZELFolderEntryTable &table, QStringList *unknown = nullptr,
                            QStringList *leftovers = nullptr, QStringList *links = nullptr,
                            QList<NotTaken> *skipped = nullptr);
    // The same scan as a listing (what the scan and the run walk beside the vault).
    bool getDiskFolderListing(const QString &path, ZELDiskListing &listing, QStringList *unknown = nullptr,
                              QStringList *leftovers = nullptr, QStringList *links = nullptr,
                              QList<NotTaken> *skipped = nullptr);
    // Tests make the listing of chosen folders fail (the test runner reads every folder as root).
    using ListingFailureHook = std::function<bool(const QString &absolutePath)>;
    static void setListingFailureHook(ListingFailureHook hook);

    // ---- scan and run (pool threads) ----
    // true when stopped early (cancel, missing disk folder, unreadable peer list, an error).
    bool syncFolders(ZELVault *vault);
    bool scanVault(ZELVault *vault);

    bool isCancelled() const { return m_cancel.loadAcquire() != 0; }

public slots:
    // Sets the cancel flag for good; safe from any thread.
    void Cancel();

signals:
    // Percentage of the bytes to copy that are done.
    void syncProgress(int value);
    // The deletions one peer's run proposes, longest path first; emitted also with two empty lists.
    void syncItemRemove(ZELVault *vault, qlonglong totalSize, QStringList fromVault, QStringList fromDisk);
    // Once per syncFolders call, when it returns; ok is false after any failure or a cancel.
    void syncFinished(ZELVault *vault, bool ok);

private:
    // The bodies of scanVault and syncFolders, which answer what they throw.
    bool scanPeers(ZELVault *vault);
    bool runPeers(ZELVault *vault, bool *ok);

    QAtomicInt m_cancel{0};
};
