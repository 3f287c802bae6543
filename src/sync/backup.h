#pragma once

#include "core/zelkey.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileInfoList>
#include <QList>
#include <QObject>
#include <QString>

// Writes backups of a vault folder (a header "vaultinfo.dat" that says which key opens the copy, then a
// filtered copy of the folder), copies a backup back, checks keys against a header and rotates old
// backups. Runs on the caller's thread, which copies the files of a tree with a few helper threads;
// progress comes on the caller's thread only and reports the bytes handled, copied or skipped, so the
// values of one run add up to the size of the source tree.
//
// A backup that is not complete is never left behind as if it were one: it is written under a name that no
// list shows and gets its own name only once every file reached the disk; any file that fails to copy makes
// the whole backup fail and its folder go. Rotation moves a backup out of the listed names before removing
// its files, and the next backup removes what a crash left of either.
class Backup : public QObject
{
    Q_OBJECT

public:
    // Results of writing a backup (the five-argument folderToFolder). Callers that only test for 0 keep
    // working as new codes are added.
    enum Result
    {
        Written = 0,
        SourceMissing = 1,
        HeaderNotWritable = 2, // the folder or its header could not be written; the new folder is removed
        CopyFailed = 3,        // a file could not be read or written; the new folder is removed
        NoRandomIV = 4,        // the random source gave no IV; nothing was created
        TargetExists = 5,      // the backup folder exists already; nothing was created or removed
    };
    // Results of copy.
    enum CopyResult
    {
        Copied = 0,
        SourceUnreadable = 1,
        TargetUnwritable = 2,
    };

    explicit Backup(QObject *parent = nullptr);

    // Writes one backup of `source` into `target`, which must not exist yet. `key` is the vault's plain key;
    // it is stored wrapped with `userKey`, the current user key.
    int folderToFolder(QString source, QString target, QString vaultName, unsigned long long vaultSize, ZELKey key,
                       const ZELKey &userKey);
    // Copies a backup back into `target` (created when missing): 0 copied, 1 the source folder does not
    // exist, 3 a file could not be copied (what was copied stays: the caller copies into a fresh folder).
    int folderToFolder(QString source, QString target);
    // The filtered copy of a tree: false when done, true when the source does not exist. Failed files are
    // logged; copyFailures() tells how many since the last call.
    bool toFolder(QString source, QString target);
    int copyFailures() const { return m_failures; }
    // One file, every read and write checked, flushed to the disk; a failure removes the partial target.
    int copy(QString source, QString target);

    // Registered vault: 0 when `vaultKey` or the stored key unwrapped with `masterKey` opens the backup
    // (*out gets it), 1 header unreadable, 2 neither.
    static int checkKey(QString folder, ZELKey masterKey, ZELKey vaultKey, ZELKey &out);
    // 0 when `userKey` unwraps the stored key to one that opens the backup (*out gets it), 1 header
    // unreadable, 3 it does not.
    static int checkKey(QString folder, ZELKey userKey, ZELKey &out);
    // 0 read (name set), 1 not openable, 2 wrong version, 3 read error.
    static int getVaultNameFromFile(QString folder, QString &name);
    // Keeps the newest count - 1 backups of a vault's backup folder (never "archive"); removes the rest
    // on the thread pool. Returns 0.
    static int removeBackup(QString folder, int count);
    // Removes the folders of backups of the vault with that key that were cut off while written or removed.
    static void removeLeftovers(const QString &folder, const ZELKey &vaultKey);

    // The complete backups in a vault's backup folder (a backup's name and a header), newest first by the
    // name's stamp; no "archive", no links.
    static QFileInfoList listBackups(const QString &folder);
    // The time in a backup folder's name; invalid for a name that is not a backup's.
    static QDateTime stampOf(const QString &folderName);
    // A folder name for a backup started at `stamp` that does not exist yet: the time stamp, or the stamp
    // with "_2", "_3" ... when backups follow within one second.
    static QString newBackupFolder(const QString &vaultBackupFolder, const QDateTime &stamp);

    // Whether the copy takes a file of this name.
    static bool passesFilter(const QString &fileName);

signals:
    void progress(qint64 bytes);

private:
    // The folders made on this thread, the files copied on several.
    void copyTree(const QString &source, const QString &target);
    int m_failures = 0;
};

// Fields 1 to 5 of a backup's header: 0 read, 1 cannot open, 2 version not 1, 3 read error, 4 IV not 16
// bytes.
int readHeader(QString folder, QByteArray &iv, unsigned int &checkWord, QString &vaultName, ZELKey &wrappedKey);
