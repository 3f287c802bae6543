#pragma once

#include "vault/zelitempointer.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class ZELFile;
class ZELVault;

// The vault files of one sync run that take new content from the disk, switched in together: each new content
// is written beside its content file without a sync of its own, and commit() switches them in with one save of the
// vault's indexes, which makes them durable together with the indexes before anything names them. A crash before that
// save leaves every file with its old content and record; after it, with the new ones. The temporaries are named as
// the atomic writer names them, so that under the tag of a run that recorded them first
// (Cindral::AtomicFile::TagScope) what a crash leaves of them is proven that run's own.
//
// Used by one thread at a time (the run's).
class ZELSyncReplacements
{
public:
    ZELSyncReplacements() = default;
    // What was not committed is dropped: its temporaries are removed, the files keep their content.
    ~ZELSyncReplacements();
    ZELSyncReplacements(const ZELSyncReplacements &) = delete;
    ZELSyncReplacements &operator=(const ZELSyncReplacements &) = delete;

    // Encrypts the regular file `name` of the folder open as `folderFd` (reached along no link; `sourcePath` names
    // it for messages) as the next content of `file`. The file's content and record stay as they are until
    // commit(); `key` names the file to the caller when commit() leaves it out. The caller holds the vault's lock.
    // false when `name` is a link by now (nothing is read through it); throws ZELException as ZELFile::encrypt
    // does.
    bool add(ZELVault *vault, ZELFile *file, int folderFd, const QString &name, const QString &sourcePath,
             const QString &key);

    int pendingCount() const { return m_pending.size(); }

    // Switches the new contents in with one save of the vault, the records of the files changed with it; the save
    // makes them durable first (one sync of the file system, or each file when there are only a few). A file deleted or
    // taken out of the vault meanwhile, or given other content since add() (an edit saved back, a file added over
    // it), gets nothing: that content stays, and `skipped`, when given, receives its key. 0 done (or nothing to
    // do); otherwise ZELErrorCode::DiskFull or WriteError, and no file changed (the temporaries are gone). The
    // caller holds no lock of the vault.
    int commit(QStringList *skipped = nullptr);

    // Tests run this at the start of every commit() that has something to switch, before any lock is taken.
    static void setBeforeCommitHook(std::function<void()> hook);

private:
    // What identifies the content a file holds: its record and its content file.
    struct Held
    {
        QDateTime modified;
        QDateTime created;
        quint64 originalSize = 0;
        quint64 storedSize = 0;
        bool present = false;
        bool regular = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 modifiedNs = 0;
        quint64 size = 0;
        bool operator==(const Held &o) const;
    };
    static Held heldBy(ZELFile *file, const QString &target);

    struct Pending
    {
        ZELItemPointer<ZELFile> file;
        QString key;
        Held held;
        QString temporary;
        QString target;
        quint64 plainSize = 0;
        quint64 storedSize = 0;
        QDateTime created;
        QDateTime modified;
        bool atTop = false;
    };
    static void removeTemporaries(const QList<Pending> &pending);

    ZELVault *m_vault = nullptr;
    QString m_vaultFolder;
    QList<Pending> m_pending;
    // Reused for every small file.
    QByteArray m_buffer;
};
