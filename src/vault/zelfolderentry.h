#pragma once

#include <QDateTime>
#include <QHash>
#include <QMetaType>
#include <QString>

// One item of a sync scan, on the disk side or the vault side, in the same form for both: its path
// relative to the synchronised folder (no leading or trailing "/"; also the table key), modification time,
// size (the plain size on the vault side), change hash and folder flag.
struct ZELFolderEntry
{
    QString path;
    QDateTime lastModified;
    qint64 size = 0;
    int hash = 0;
    bool isDir = false;
};

// A scan table: relative path (compared exactly, with letter case) to its entry.
using ZELFolderEntryTable = QHash<QString, ZELFolderEntry>;

Q_DECLARE_METATYPE(ZELFolderEntry)
