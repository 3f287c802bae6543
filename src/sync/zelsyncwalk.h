#pragma once

// The vault side of a sync scan, shared by the scan and the run (and reached by the tests).

#include "sync/zelsync.h"
#include "vault/zelfolderentry.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class ZELItem;

// The sync joins both sides on case-folded keys: the vault ignores letter case in its names.
inline QString syncFoldKey(const QString &key)
{
    return key.toCaseFolded();
}

struct ZELVaultWalk
{
    // The disk side walked beside the vault.
    const ZELDiskListing *disk = nullptr;
    // The subtrees the short cut took (unchanged, present on both sides): ranges [first, last] of disk records.
    QVector<QPair<int, int>> skipped;
    // Lines for the user (names the walk passed by).
    QStringList lines;

    // Folded key of each disk folder -> its records (two or more: names differing only in case).
    QHash<QString, QVector<int>> diskFolders;
    void indexDisk(const ZELDiskListing &listing);
    // The disk records the short cut did not take, for the comparison.
    ZELFolderEntryTable remaining() const;
};

// Records every item below `container` under prefix + its path, leaving out names beginning with "." and
// names that cannot be a path component. An unloaded folder whose stored hash equals the hash of the disk
// folder of the same (folded) key is not walked: its whole subtree is taken from the disk side (into
// walk.skipped). Every other unloaded folder is loaded and walked. A folder index that cannot be read throws
// ZELException. The caller holds the vault's write lock.
void buildVaultFolderInfoH(const QString &prefix, ZELFolderEntryTable &vaultTable, ZELItem *container,
                           ZELVaultWalk &walk);
