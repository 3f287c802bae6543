#pragma once

// The vault side of a sync scan, shared by the scan and the run (and reached by the tests).

#include "vault/zelfolderentry.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class ZELItem;

// The sync joins both sides on case-folded keys: the vault ignores letter case in its names.
inline QString syncFoldKey(const QString &key)
{
    return key.toCaseFolded();
}

struct ZELVaultWalk
{
    // Records the short cut took out of the disk table (unchanged subtrees, present on both sides).
    ZELFolderEntryTable skipped;
    // Lines for the user (names the walk passed by).
    QStringList lines;

    // Folded disk key -> the disk keys spelled so (two or more: names differing only in case).
    QMap<QString, QStringList> diskIndex;
    void indexDisk(const ZELFolderEntryTable &disk);
};

// Records every item below `container` under prefix + its path, leaving out names beginning with "." and
// names that cannot be a path component. An unloaded folder whose stored hash equals the hash of the disk
// folder of the same (folded) key is not walked: its whole subtree leaves the disk table (into
// walk.skipped). Every other unloaded folder is loaded and walked. A folder index that cannot be read throws
// ZELException. The caller holds the vault's write lock.
void buildVaultFolderInfoH(const QString &prefix, ZELFolderEntryTable &vaultTable, ZELFolderEntryTable &diskTable,
                           ZELItem *container, ZELVaultWalk &walk);
