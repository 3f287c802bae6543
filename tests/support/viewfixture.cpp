/*
 * Builds vaults, folders and files straight into the tree below the shared root. Each vault made
 * is remembered, and the destructor takes it out of that root again.
 */
#include "viewfixture.h"

#include <QDir>
#include <QFile>

ViewFixture::ViewFixture() = default;

ViewFixture::~ViewFixture()
{
    for (ZELVault *v : m_vaults)
    {
        // Taken out before the delete, so the root, which other fixtures use too, keeps no pointer
        // to a deleted vault.
        root()->removeItem_imp(v);
        delete v;
    }
}

ZELVault *ViewFixture::vault(const QString &name, ZELVaultType type, bool loaded)
{
    const QString path = folderOf(name);
    QDir().mkpath(path);
    QFile index(path + QStringLiteral("/index.dat"));
    if (index.open(QIODevice::WriteOnly))
        index.close();
    auto *v = new ZELVault(root(), name, path, ZELCipherAES128, ZELKey());
    v->setVaultType(type);
    v->setLoaded(loaded);
    root()->addItem_imp(v);
    m_vaults.append(v);
    return v;
}

ZELFolder *ViewFixture::folder(ZELItemContainer *parent, const QString &name)
{
    return parent->addFolder_imp(name);
}

ZELFile *ViewFixture::file(ZELItemContainer *parent, const QString &name, quint64 originalSize, quint64 currentSize,
                           const QDateTime &modified)
{
    ZELFile *f = parent->addFile_imp();
    f->SetName_imp(name);
    f->SetOriginalSize(originalSize);
    f->SetCurrentSize(currentSize);
    f->SetSizeHasChanged_imp();
    // The default argument is an invalid date, which leaves the file's date untouched.
    if (modified.isValid())
        f->AssignModifiedDate(modified);
    return f;
}
