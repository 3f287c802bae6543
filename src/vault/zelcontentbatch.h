#pragma once

#include "vault/filecipher.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

class ZELFile;
class ZELItemContainer;
class ZELVault;

// The new files of one add batch (or one sync run) into one vault, made durable together instead of one by
// one. Each file is encrypted once, through the descriptor that created its temporary beside its content
// file; its item is not in the tree yet. commit() then syncs everything written (one pass over the file
// system, or each file when there are only a few), puts the items into their folders and saves the indexes
// in one journalled step that also renames the temporaries into place. So an index never names content
// that is not on disk; a crash loses only the files since the last commit, whose sources are untouched, and
// the next opening removes their temporaries. Replaced files are not for a batch: they keep their own
// switch with the index.
//
// The free space and the file-system kind are asked once per batch and vault, not per file.
//
// Used by one thread at a time (the batch's worker); commit() takes the vault's save and read locks itself.
class ZELContentBatch
{
public:
    ZELContentBatch();
    // What was not committed is dropped: the temporaries are removed, no item is added.
    ~ZELContentBatch();
    ZELContentBatch(const ZELContentBatch &) = delete;
    ZELContentBatch &operator=(const ZELContentBatch &) = delete;

    // The vault the batch writes into (null before the first file).
    ZELVault *vault() const { return m_vault; }
    bool writesTo(const ZELVault *vault) const { return vault && m_vault == vault; }

    // Whether `contentBytes` more of content fit on the vault's volume: 0, 2 (full), 5 (beyond what the file
    // system can hold in one file, or the free space cannot be read). Binds the batch to the vault; a batch
    // bound to another one commits first (and answers its failure).
    int reserve(ZELVault *vault, quint64 contentBytes);
    // Whether a new file of that name (compared as the folder compares) waits for the commit in `folder`.
    bool isPending(const ZELItemContainer *folder, const QString &name) const;

    // Encrypts `source` as a new file named after it in `folder` (of the bound vault): FileCipher's results
    // (0 done, 2 no random bytes, 3 header not written); throws ZELException as it does, and code 3 for a
    // name that cannot be stored. The caller holds the folder's lock.
    int add(ZELItemContainer *folder, const QString &source, const QAtomicInt *cancel = nullptr,
            const FileCipher::Progress &progress = {});

    int pendingCount() const { return m_pending.size(); }
    // A long batch commits as it goes: after a few hundred files, a few seconds or a few hundred MiB.
    bool isCommitDue() const;
    // 0 committed (or nothing to commit); otherwise 2 when the disk is full, 14 for any other failure: then
    // nothing of this part is added and its temporaries are gone.
    int commit();
    void cancel();

    // Tests shorten the slices.
    static void setSliceLimits(int files, qint64 bytes, int ms);

private:
    struct Pending
    {
        ZELFile *file;
        QPointer<ZELItemContainer> folder;
        QString temporary;
        QString target;
        quint64 plainSize;
        quint64 storedSize;
        QDateTime created;
        QDateTime modified;
    };
    bool ensureBucket(const QString &folder);
    bool syncWritten(const QList<Pending> &pending, QString *error);
    void discard(const QList<Pending> &pending);

    ZELVault *m_vault = nullptr;
    QString m_vaultFolder;
    quint64 m_freeBytes = 0;
    quint64 m_reserved = 0;
    bool m_fat = false;
    QList<Pending> m_pending;
    // Case-folded names per folder, of the pending files.
    QHash<const ZELItemContainer *, QSet<QString>> m_pendingNames;
    QSet<QString> m_buckets;
    qint64 m_pendingBytes = 0;
    int m_largestFolder = 0;
    QElapsedTimer m_sliceClock;
};
