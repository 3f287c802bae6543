#pragma once

#include "core/zelcipher.h"
#include "core/zelkey.h"
#include "vault/zelitemcontainer.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <mutex>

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

// One vault: a container whose children are the vault's top-level items, kept in a folder on disk.
class ZELVault : public ZELItemContainer
{
    Q_OBJECT

public:
    ZELVault(ZELItem *parent, QString name, QString physicalPath, ZELCipher cipher, ZELKey key);
    ~ZELVault() override;

    QString GetInternalPath() const override { return QString(); }
    QString GetInternalPath_imp() const override { return QString(); }
    int GetClassID() const override { return ClassVault; }
    bool canAddVault() const override { return false; }
    bool canAddFolder() const override { return isLoaded(); }
    bool canAddFile() const override { return isLoaded(); }
    bool isVault() const override { return true; }

    // The cipher identifier, not the location kind.
    virtual ZELCipher GetVaultType() const { return cipher(); }

    ZELKey vaultKey() const;
    void setVaultKey(const ZELKey &key);
    ZELCipher cipher() const { return ZELCipher(m_cipher.loadAcquire()); }
    void setCipher(ZELCipher cipher) { m_cipher.storeRelease(qint32(cipher)); }
    ZELVaultType vaultType() const { return ZELVaultType(m_vaultType.loadAcquire()); }
    void setVaultType(ZELVaultType type) { m_vaultType.storeRelease(qint32(type)); }

    QString getFullPhysicalVaultPath() const;
    QString getFullPhysicalVaultPath_imp() const;
    void setFullPhysicalVaultPath(const QString &path);

    // Storage format (1 to 3) and the format an upgrade in progress produces.
    uint formatVersion() const { return m_formatVersion.loadAcquire(); }
    void setFormatVersion(uint version) { m_formatVersion.storeRelease(version); }
    uint targetFormatVersion() const { return m_targetFormatVersion.loadAcquire(); }
    void setTargetFormatVersion(uint version) { m_targetFormatVersion.storeRelease(version); }

    // Index watch table: index file path -> the container it describes (non-owning).
    void addIndexWatcher(ZELItemContainer *container, const QString &path) const;
    void removeIndexWatcher(const QString &path) const;
    void addIndexWatcher_imp(ZELItemContainer *container, const QString &path) const;
    void removeIndexWatcher_imp(const QString &path) const;
    // Removes the entry only while it still names `container` (a destroyed or detached container must not
    // drop a watch that another one registered since).
    void releaseIndexWatcher_imp(const QString &path, const ZELItemContainer *container) const;
    ZELItemContainer *watchedContainer(const QString &path) const;

    // Items taken out of the tree stay alive here until the GUI thread, once nothing (views, name index,
    // clipboard) can still point at them, frees them.
    void detachItem_imp(ZELItem *item);
    int detachedItemCount() const;
    void freeDetachedItems();

    // Physical files of deleted items. They are removed only after an index that no longer lists them has
    // been saved, so a crash never leaves an index naming a missing file.
    void queueRemoval_imp(const QString &path);
    QStringList pendingRemovals() const;
    // A save takes the queue when it starts; after its index reached the disk it hands the list to
    // removePendingFiles, after a failure it gives it back with restorePendingRemovals.
    QStringList takePendingRemovals();
    void restorePendingRemovals(const QStringList &paths);
    static void removePendingFiles(const QStringList &paths);

    void syncProgress(const QString &text);

signals:
    void itemSyncProgress(QString name);

private:
    ZELKey m_key;
    QAtomicInt m_cipher;
    QAtomicInt m_vaultType{ZELVaultUndefined};
    // Guards the key and the physical path, which the window replaces without an item lock.
    mutable std::mutex m_pathMutex;
    QString m_physicalPath;
    QAtomicInteger<uint> m_formatVersion{3};
    QAtomicInteger<uint> m_targetFormatVersion{0};

    mutable std::mutex m_watchMutex;
    mutable QHash<QString, ZELItemContainer *> m_watchTable;
    QFileSystemWatcher *m_indexWatcher;

    mutable std::mutex m_detachedMutex;
    QList<ZELItem *> m_detached;
    QStringList m_pendingRemovals;
};
