#pragma once

#include "core/zelkey.h"

#include <QHash>
#include <QString>

// The table of wrapped keys kept in a vault's "keychain.dat". Short-lived: construct it on the file (which
// reads it), get or set the key, drop it. The file itself is plain; the keys in it are wrapped.
class ZELKeyChain
{
public:
    explicit ZELKeyChain(const QString &fileName);

    // 0 when the file is missing or was read; 1 when it cannot be opened; otherwise the stream status of the
    // failed read (1 read past end, 2 corrupt data), with the table left empty.
    int read();
    // Replaces the file as a whole; 0 only when every byte reached the disk, 1 otherwise (the previous file
    // is then left as it was).
    int write();
    // Like write(), but the complete, synced replacement is left beside the file under a temporary name,
    // given in *stagedPath, for the caller to rename.
    int stage(QString *stagedPath);

    int setKey(QString name, ZELKey key);
    // Changes the table in memory only.
    void putKey(const QString &name, const ZELKey &key) { keys.insert(name, key); }
    // 0 and the key copied into *key when present; 1 and *key untouched otherwise.
    int getKey(QString name, ZELKey *key);

    qint32 version() const { return m_version; }

private:
    int writeOut(QString *stagedPath);
    QHash<QString, ZELKey> keys;
    QString fileName;
    qint32 m_version;
};
