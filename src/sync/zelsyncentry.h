#pragma once

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUuid>

// One sync peer: a folder inside a vault kept in step with a folder on one computer's disk. Two entries
// are the same peer when their ids are equal, whatever their texts.
struct ZELSyncEntry
{
    QUuid id;
    QString hostName;    // the computer owning diskFolder (host name up to its first ".")
    QString diskFolder;  // absolute path on that computer
    QString vaultFolder; // path inside the vault, beginning with "/"

    bool operator==(const ZELSyncEntry &other) const { return id == other.id; }
    bool operator!=(const ZELSyncEntry &other) const { return !(*this == other); }
};

QDataStream &operator<<(QDataStream &stream, const ZELSyncEntry &entry);
QDataStream &operator>>(QDataStream &stream, ZELSyncEntry &entry);

Q_DECLARE_METATYPE(ZELSyncEntry)
