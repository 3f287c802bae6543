#include "viewfixture.h"

#include "views/zelviewsroot.h"

#include <QDir>
#include <QFile>

FixtureRoot::FixtureRoot() : ZELItemContainer(QStringLiteral("Vaults"), nullptr)
{
    setLoaded(true);
}

FixtureRoot::~FixtureRoot()
{
    removeAll_imp();
}

ViewFixture::ViewFixture() : m_root(std::make_unique<FixtureRoot>())
{
    ZELViewsRoot::set(m_root.get());
}

ViewFixture::~ViewFixture()
{
    if (ZELViewsRoot::get() == m_root.get())
        ZELViewsRoot::set(nullptr);
}

ZELVault *ViewFixture::vault(const QString &name, ZELVaultType type, bool loaded)
{
    const QString path = folderOf(name);
    QDir().mkpath(path);
    QFile index(path + QStringLiteral("/index.dat"));
    if (index.open(QIODevice::WriteOnly))
        index.close();
    auto *v = new ZELVault(m_root.get(), name, path, ZELCipherAES128, ZELKey());
    v->setVaultType(type);
    v->setLoaded(loaded);
    m_root->addItem_imp(v);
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
    if (modified.isValid())
        f->AssignModifiedDate(modified);
    return f;
}
