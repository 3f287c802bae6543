#pragma once

// The vault side of a sync scan, shared by the scan and the run (and reached by the tests).

#include "sync/zelsync.h"
#include "sync/zelsyncside.h"
#include "vault/zelfolderentry.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <limits>
#include <unordered_map>

class ZELItem;

struct ZELVaultWalk
{
    // The disk side walked beside the vault.
    const ZELDiskListing *disk = nullptr;
    // The subtrees the short cut took (unchanged, present on both sides): ranges [first, last] of disk records.
    QVector<QPair<int, int>> skipped;
    // Lines for the user (names the walk passed by).
    QStringList lines;
    // Keys of the vault folders whose index cannot be read: neither walked nor compared.
    QStringList unreadable;

    // Folded key of each disk folder -> its records (two or more: names differing only in case).
    QHash<QString, QVector<int>> diskFolders;
    void indexDisk(const ZELDiskListing &listing);
    // The disk records the short cut did not take, for the comparison.
    ZELSyncSide remaining() const;

    // A vault item's modification time as the same instant in UTC, so that the comparison and the new state convert
    // it without a time-zone look-up each. A local time converts with its day's offset, worked out once per day. On a
    // day whose offset changes, a time the clock shows twice is the one of its two instants nearer to the time of the
    // disk's file of the same key, and the earlier when the disk has none, whatever was converted before; a time the
    // clock skips (or any other date) goes through QDateTime, as the item gives it.
    QDateTime modifiedOf(const ZELItem *item, const QString &key = QString());

private:
    // The disk's file of a key (compared as the vault compares names), or null.
    const ZELFolderEntry *diskFile(const QString &key);
    // Folded key of each disk file -> its record, made when a time that the clock shows twice is first met.
    QHash<QString, int> m_diskFiles;
    bool m_diskFilesIndexed = false;
    // Per Julian day: milliseconds to add to a local time of that day, or kUneven.
    static constexpr qint64 kUneven = std::numeric_limits<qint64>::min();
    std::unordered_map<qint64, qint64> m_localOffsets;
};

// Records every item below `container` under prefix + its path, leaving out names beginning with "." and
// names that cannot be a path component. An unloaded folder whose stored hash equals the hash of the disk
// folder of the same (folded) key is not walked: its whole subtree is taken from the disk side (into
// walk.skipped). Every other unloaded folder is loaded and walked. A folder whose index cannot be read is
// named in walk.lines and walk.unreadable and left out. The caller holds the vault's write lock.
void buildVaultFolderInfoH(const QString &prefix, ZELSyncSide &vaultTable, ZELItem *container, ZELVaultWalk &walk);
