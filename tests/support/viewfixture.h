#pragma once

#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelvault.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A root of all vaults that lives only in memory, for tests of the views and the name index.
class FixtureRoot : public ZELItemContainer
{
    Q_OBJECT

public:
    FixtureRoot();
    ~FixtureRoot() override;

    int GetClassID() const override { return ClassFileSystem; }
    bool canAddVault() const override { return true; }
    bool canAddFolder() const override { return false; }
    bool canAddFile() const override { return false; }
};

// Vaults, folders and files built in memory under a FixtureRoot, with real vault folders (holding an
// "index.dat") in a temporary folder. The root is made the views' root while the fixture lives.
class ViewFixture
{
public:
    ViewFixture();
    ~ViewFixture();

    FixtureRoot *root() { return m_root.get(); }
    QString folderOf(const QString &vaultName) const { return m_dir.path() + QLatin1Char('/') + vaultName; }

    ZELVault *vault(const QString &name, ZELVaultType type = ZELVaultLocalDisk, bool loaded = true);
    static ZELFolder *folder(ZELItemContainer *parent, const QString &name);
    static ZELFile *file(ZELItemContainer *parent, const QString &name, quint64 originalSize = 0,
                         quint64 currentSize = 0, const QDateTime &modified = QDateTime());

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FixtureRoot> m_root;
};
