#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>

#include "vault/zelfile.h"
#include "vault/zelitempointer.h"

#include <functional>

class QTimer;
class ZELItem;

// The working-copy path of a vault item below `base`: base / vault id (with braces) / vault name, folders
// and file name. The same item always maps to the same path, and two vaults of one name never share one.
// An item without a vault gives the base. Empty when a name on the way cannot be a local path component
// (a vault from elsewhere may carry "..", "/" or a name of dots).
QString generateTempFilePath(const QString &base, const ZELItem *item);
// Makes the folders from `base` down to `folder` (which must lie below it), each mode 0700 and checked to be a
// real folder of this user.
bool makePrivateFolders(const QString &base, const QString &folder);

// Keeps the decrypted working copies of opened vault files, all below one base folder (the run's private
// temporary folder), and encrypts a copy back into its vault file when its application saves it. A save
// is taken once the copy has been quiet for a short time (editors write in several steps) and only when
// its size or modification time (in milliseconds) differs from what was last read or written.
//
// Removing the working copies first encrypts back every edit not yet taken, then overwrites and deletes
// everything below the base folder, editors' side files included. A copy whose edit could not be put
// back into its vault is the only copy of that edit: it stays, and the user is told where.
//
// An edit goes back only over the version its copy was made from: when someone else gave the vault file
// another one meanwhile (a sync run, another program on the vault folder), the edit goes in beside it as a
// copy of its own, and the user is told. A vault whose folder is gone is never written to: the edit waits in
// its working copy for the vault to come back.
class ZELFileWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ZELFileWatcher(QObject *parent = nullptr);
    ~ZELFileWatcher() override;

    void setBaseFolder(const QString &folder);

    // Registers a fresh working copy of `file`; a path already registered stays as it is (logged). With
    // `unsaved`, the copy holds an edit the vault does not have yet: the next flush or change puts it back.
    // `base` is the version the copy was made from, looked at before it was made; without it, the version
    // noted when an unsaved copy was kept, or the one the file holds now.
    void addFile(const QString &path, ZELFile *file, bool unsaved = false, const ZELFile::Version *base = nullptr);
    void removeFile(const QString &path);
    bool isBeingWatched(const QString &path) const;
    // A copy kept because its edit could not be put back (or its drive went): never to be overwritten.
    bool isKept(const QString &path) const { return m_kept.contains(path); }
    QStringList watchedPaths() const { return m_entries.keys(); }

    // Encrypts back every registered copy that changed since it was last read or written. Returns the
    // copies whose edits could not be put back.
    QStringList flushPending();

    // Flushes, then overwrites and deletes every working copy and folder below the base folder; the base
    // folder itself stays (made again it would not be private). Copies whose edits could not be put back
    // stay and are reported. False when something could not be removed or had to be kept.
    bool removeWatchingFiles();

    // Where saves made while locked are kept on the drive (a folder of the settings), so that an end of the run
    // while locked (a quit, a kill, a crash) loses none: each sealed save is written there durably before its
    // plain file goes. Without it they live in memory only.
    void setSealedFolder(const QString &folder);

    // The lock: flushes and wipes as removeWatchingFiles does, except that the folders of the copies open now
    // stay, empty, so that the programs that show them can still save. What such a program saves there is
    // sealed with `sealKey` (the public half of the lock's pair), kept with `wrappedPrivate` (the private half,
    // wrapped under the user key) in the sealed folder, and wiped as it settles; anything else written there (an
    // editor's side files) is wiped. Returns the vault paths of the copies that were open.
    QStringList lockCopies(const QByteArray &sealKey, const QByteArray &wrappedPrivate = QByteArray());

    // What a login did with the saves made while locked: the vault paths of the files they belong to, those whose
    // save went into the vault, and for each that did not, why (a sentence naming the file).
    struct TakenSaves
    {
        QStringList open;
        QStringList inVault;
        QStringList failed;
    };
    // After the next login: the sealed saves, opened with the private half, become working copies again and are
    // put into their vault files at once, as any save is. A copy left open at the lock and saved later is taken
    // as its program's save. A save that went in leaves the sealed folder; one that could not stays there (and in
    // its working copy) for the next try.
    TakenSaves takeSealedSaves(const QByteArray &privateKey);
    // The saves that earlier runs left sealed in the sealed folder and whose private half opens under this user
    // key, taken the same way. Those of another key stay as they are, unread.
    TakenSaves takeStoredSaves(const unsigned char *userKey, int keySize);
    // The user's password changed from `oldKey` to `newKey`: the private halves kept for saves made while locked
    // (the one of the lock in progress and those in the sealed folder) are wrapped under the new key, so that the
    // next login, with the new password, opens them. Those of another key stay as they are. `wrapped`, the private
    // half the caller keeps for the lock, is wrapped anew too. False when one could not be written.
    bool rewrapSealed(const unsigned char *oldKey, int oldSize, const unsigned char *newKey, int newSize,
                      QByteArray *wrapped);
    // Whether saves made while locked wait to be opened.
    bool hasSealedSaves() const;
    // Whether the sealed folder holds saves that this run did not seal (left by an earlier run).
    bool hasStoredSaves() const;

    // The vault's drive went: its copies can no longer be compared with or written into their vault files,
    // so they are no longer watched, their item objects are never used again, and they stay on disk for
    // this run (a wipe would lose an edit not yet taken). Returns their paths.
    QStringList releaseVault(const QUuid &vaultId);
    // The vault leaves the list (disconnected) after its edits were put back: its copies are no longer
    // watched, their item objects are never used again, and the next wipe removes them. Returns their paths.
    QStringList forgetVault(const QUuid &vaultId);
    // The copies of the vault that are watched now.
    QStringList pathsOfVault(const QUuid &vaultId) const;

    // Quiet time before a change is taken (500 ms); tests shorten it.
    static void setSettleMs(int ms);

    // How failures reach the user (title, text); a warning box unless the window sets its own.
    using Reporter = std::function<void(const QString &title, const QString &text)>;
    void setReporter(Reporter reporter) { m_report = std::move(reporter); }

signals:
    // A working copy's content went back into its vault file.
    void copyEncrypted(const QString &path);

public slots:
    void on_fileChanged(const QString &path);

private:
    struct Entry
    {
        QUuid vaultId;
        QString itemPath;
        ZELItemPointer<ZELFile> file;
        qint64 size = -1;
        qint64 mtimeMs = -1;
        int missingTries = 0;
        QTimer *settle = nullptr;
        // The version of the vault file that the copy was made from, or last put back as.
        ZELFile::Version base;
        // The user was told that the vault is away; told again only after the edit went in.
        bool toldAway = false;
        // The sealed save on the drive that this copy holds in the clear: it goes once the copy is in the vault.
        QString record;
    };

    void settled(const QString &path);
    void leftOpenFolderChanged(const QString &folder);
    // Seals (while locked) or takes (once unlocked) what the programs of the copies left open saved.
    void settleLeftOpen();
    void sealLeftOpen(const QString &path);
    // The copy left open at the lock is watched again as an unsaved one of its item, looked up anew. With `now`
    // it is put into the vault at once and the result of syncBack returned (the reason in *error), otherwise it
    // goes in once it settles.
    int adopt(const QString &path, bool now = false, QString *error = nullptr);
    // The loaded file of a vault at a vault path (the vault's name first), reading folders on the way.
    static ZELFile *findLoadedFile(const QUuid &vaultId, const QString &itemPath);
    // Writes the sealed save of a copy left open into the sealed folder; false when it is not on the drive.
    bool storeSealed(const QString &path);
    void dropRecord(QString &record);
    QStringList recordsInUse() const;
    void unwatchLeftOpenFolders();
    // 1 nothing to do, 0 encrypted back (over the file or beside it), -1 failed (the edit is not in the
    // vault), Away: the vault is not there now, the edit waits in its copy.
    static constexpr int Away = -2;
    int syncBack(const QString &path, Entry &entry, QString *error);
    int keepBoth(const QString &path, Entry &entry, ZELFile *file, qint64 mtimeMs);
    // The edit is in the vault: the entry takes the copy's size and time, and the copy is an ordinary one again.
    void savedIn(const QString &path, Entry &entry, qint64 size, qint64 mtimeMs);
    ZELFile *liveFile(const Entry &entry) const;
    void forget(const QString &path);
    bool wipeBelow(const QString &folder, const QStringList &keep);

    QString m_base;
    QHash<QString, Entry> m_entries;
    // Copies holding edits that could not be put back: never wiped in this run; with the version each was made
    // from, for when it is registered again.
    QStringList m_kept;
    QHash<QString, ZELFile::Version> m_keptBase;
    Reporter m_report;

    // Copies that were open at the lock, with their saves sealed while locked.
    struct LeftOpen
    {
        Entry entry;
        QByteArray sealed;
    };
    QHash<QString, LeftOpen> m_leftOpen;
    // Their folders: kept (emptied) by every wipe, watched while they hold a copy left open.
    QStringList m_leftOpenFolders;
    QByteArray m_sealKey;
    QByteArray m_sealWrapped;
    QString m_sealedFolder;
    bool m_sealing = false;
    QTimer *m_leftOpenSettle = nullptr;
};
