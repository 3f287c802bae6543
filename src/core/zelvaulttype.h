#pragma once

#include <QDataStream>
#include <QtGlobal>

// Where a vault lives; stored as qint32. Kind 2 is accepted when read and never produced.
enum ZELVaultType : qint32
{
    ZELVaultUndefined = 0,
    ZELVaultFlashDrive = 1,
    ZELVaultFlashDrive2 = 2,
    ZELVaultLocalDisk = 3,
    ZELVaultNetwork = 4,
};

QDataStream &operator<<(QDataStream &stream, const ZELVaultType &type);
QDataStream &operator>>(QDataStream &stream, ZELVaultType &type);
