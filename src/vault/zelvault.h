#pragma once

#include "vault/zelitemcontainer.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <mutex>

// One vault: a container whose children are the vault's top-level items, kept in a folder on disk.
class ZELVault : public ZELItemContainer
{
    Q_OBJECT

public:
    ZELVault(ZELItem *parent, const QString &name, const QString &physicalPath);
    ~ZELVault() override;

    QString GetInternalPath() const override { return QString(); }
    QString GetInternalPath_imp() const override { return QString(); }
    int GetClassID() const override { return ClassVault; }
    bool canAddVault() const override { return false; }
    bool canAddFolder() const override { return isLoaded(); }
    bool canAddFile() const override { return isLoaded(); }
    bool isVault() const override { return true; }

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
