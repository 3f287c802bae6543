#pragma once

#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelvault.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// Vaults, folders and files built in memory under the root of all vaults, with real vault folders (each
// holding an "index.dat") in a temporary folder. The vaults leave the root again with the fixture.
class ViewFixture
{
public:
    ViewFixture();
    ~ViewFixture();

    ZELFileSystem *root() { return ZELFileSystem::getInstance(); }
    QString folderOf(const QString &vaultName) const { return m_dir.path() + QLatin1Char('/') + vaultName; }

    ZELVault *vault(const QString &name, ZELVaultType type = ZELVaultLocalDisk, bool loaded = true);
    static ZELFolder *folder(ZELItemContainer *parent, const QString &name);
    static ZELFile *file(ZELItemContainer *parent, const QString &name, quint64 originalSize = 0,
                         quint64 currentSize = 0, const QDateTime &modified = QDateTime());

private:
    QTemporaryDir m_dir;
    QList<ZELVault *> m_vaults;
};
