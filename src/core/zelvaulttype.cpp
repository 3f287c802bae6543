/*
 * Writes and reads a vault type as a four-byte integer, so both operators must change together.
 */
#include "core/zelvaulttype.h"

QDataStream &operator<<(QDataStream &stream, const ZELVaultType &type)
{
    return stream << qint32(type);
}

QDataStream &operator>>(QDataStream &stream, ZELVaultType &type)
{
    qint32 value = 0;
    stream >> value;
    type = ZELVaultType(value);
    return stream;
}
