#pragma once

#include "core/zelcipher.h"
#include "core/zelkey.h"
#include "core/zelvaulttype.h"

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUuid>

// One record of the vault registry ("filesystem.dat"): which vault, where its folder lives, and its key.
// For flash-drive vaults the location is the drive's serial number and the path is relative to the
// drive's mount point, so the vault is found again wherever the drive is mounted.
struct ZELFileSystemEntry
{
    QUuid id;
    QString location;
    QString name;
    QString path;
    ZELVaultType kind = ZELVaultUndefined;
    ZELCipher cipher = ZELCipherAES128;
    ZELKey key;
};

using ZELFileSystemEntryList = QList<ZELFileSystemEntry>;

// Stream order: id, location, name, path, kind, key, cipher (the key comes before the cipher).
QDataStream &operator<<(QDataStream &stream, const ZELFileSystemEntry &entry);
QDataStream &operator>>(QDataStream &stream, ZELFileSystemEntry &entry);

Q_DECLARE_METATYPE(ZELFileSystemEntry)
Q_DECLARE_METATYPE(ZELFileSystemEntryList)
