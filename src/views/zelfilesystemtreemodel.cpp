/*
 * Presents the vaults and folders below the root as a one-column tree, without files, reading each
 * container when it is first asked about. orderedChildren builds a container's sorted rows once
 * and keeps them in m_cache; index, rowCount and parent all take their row numbers from there, so
 * they agree with each other. Those rows do not follow later changes to the items: setRootItem has
 * to be called to clear the cache and reset the views. Indexes and cached rows hold plain item
 * pointers, so that call must also come before items are freed.
 */
#include "views/zelfilesystemtreemodel.h"

#include "core/zelassert.h"
#include "core/zelexception.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelvault.h"

#include <QFileInfo>
#include <QIcon>
#include <QMap>

ZELFileSystemTreeModel *ZELFileSystemTreeModel::s_instance = nullptr;

ZELFileSystemTreeModel *ZELFileSystemTreeModel::getInstance(QObject *parent)
{
    if (!s_instance)
        s_instance = new ZELFileSystemTreeModel(parent);
    return s_instance;
}

// Never creates the model, so ZELDetachedItems::freeAll can reset it only if it is already there.
ZELFileSystemTreeModel *ZELFileSystemTreeModel::existingInstance()
{
    return s_instance;
}

ZELFileSystemTreeModel::ZELFileSystemTreeModel(QObject *parent) : QAbstractItemModel(parent)
{
    setObjectName(QStringLiteral("ZELFileSystemTreeModel"));
    setRootItem(nullptr);
}

ZELFileSystemTreeModel::~ZELFileSystemTreeModel()
{
    if (s_instance == this)
        s_instance = nullptr;
}

// The argument is ignored and the root is the shared file system instance each time. What the call
// achieves is an empty cache, cleared within the reset so that views drop their old indexes along
// with it.
void ZELFileSystemTreeModel::setRootItem(ZELItemContainer *)
{
    beginResetModel();
    m_rootItem = ZELFileSystem::getInstance();
    m_cache.clear();
    endResetModel();
}

void ZELFileSystemTreeModel::setTreeView(QTreeView *view)
{
    m_attachedView = view;
}

ZELItem *ZELFileSystemTreeModel::itemFromIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<ZELItem *>(index.internalPointer());
}

// The returned reference points into m_cache, so it must not be kept across a setRootItem call.
const QVector<ZELFileSystemTreeModel::Row> &ZELFileSystemTreeModel::orderedChildren(ZELItemContainer *container) const
{
    auto it = m_cache.find(container);
    if (it != m_cache.end())
        return it.value();

    QVector<Row> rows;
    try
    {
        // A vault that is not loaded has no rows; it is never loaded from here.
        const bool unloadedVault = container->GetClassID() == ZELItem::ClassVault && !container->isLoaded();
        const QList<ZELItem *> children = unloadedVault ? QList<ZELItem *>() : container->children();
        // The map sorts by the lower-case name and keeps the original spelling as its value:
        // "Beta" and "alpha" come out as alpha, Beta. Names that differ only in case share a key
        // and therefore a single row.
        QMap<QString, QString> byKey;
        for (ZELItem *child : children)
        {
            if (!child || child->GetClassID() == ZELItem::ClassFile)
                continue;
            const QString name = child->GetDisplayName();
            byKey.insert(name.toLower(), name);
        }
        rows.reserve(byKey.size());
        // Iterating a QMap gives its values in key order, which becomes the row order.
        for (const QString &name : byKey)
        {
            for (ZELItem *child : children)
            {
                if (child && child->GetClassID() != ZELItem::ClassFile &&
                    child->GetDisplayName().compare(name, Qt::CaseInsensitive) == 0)
                {
                    // The first child with that name takes the row; the break keeps a namesake
                    // from adding another.
                    rows.append(Row{name, child});
                    break;
                }
            }
        }
    }
    catch (const ZELException &)
    {
        // Drops rows gathered before the failure, so a container is listed in full or not at all.
        rows.clear();
    }
    catch (const std::exception &)
    {
        rows.clear();
    }
    // An empty result is cached as well, including one left by a failure, and stays until
    // setRootItem clears it.
    return m_cache.insert(container, rows).value();
}

ZELItem *ZELFileSystemTreeModel::getItemAtRow(ZELItemContainer *container, int row) const
{
    if (!container || row < 0)
        return nullptr;
    const QVector<Row> &rows = orderedChildren(container);
    return row < rows.size() ? rows.at(row).item : nullptr;
}

// Zero is the first row but also the answer for a null item, an item without a parent and one that
// is not found, so callers cannot tell these apart.
int ZELFileSystemTreeModel::getItemRow(ZELItem *item) const
{
    if (!item)
        return 0;
    ZELItemContainer *parent = item->GetParentContainer();
    if (!parent)
        return 0;
    const QString name = item->GetDisplayName();
    const QVector<Row> &rows = orderedChildren(parent);
    // The name is compared too because namesakes share a row: an item that does not hold the row
    // itself still finds it.
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).item == item || rows.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

QModelIndex ZELFileSystemTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // Only column 0 has children. An invalid parent, meaning the top level, has column -1 and so
    // passes this test.
    if (!m_rootItem || row < 0 || column != 0 || parent.column() > 0)
        return QModelIndex();
    ZELItemContainer *container = m_rootItem;
    if (parent.isValid())
    {
        container = item_cast<ZELItemContainer *>(itemFromIndex(parent));
        if (!container)
            return QModelIndex();
    }
    ZELItem *item = getItemAtRow(container, row);
    return item ? createIndex(row, 0, item) : QModelIndex();
}

QModelIndex ZELFileSystemTreeModel::parent(const QModelIndex &child) const
{
    ZELItem *item = itemFromIndex(child);
    if (!item || !m_rootItem)
        return QModelIndex();
    ZELItemContainer *parent = item->GetParentContainer();
    // Items directly below the root are top-level rows; the root itself never appears as an index.
    if (!parent || parent == m_rootItem)
        return QModelIndex();
    // Qt compares indexes by row, column and pointer, so the row must be the one index() gives the
    // same container; both come from orderedChildren.
    return createIndex(getItemRow(parent), 0, parent);
}

int ZELFileSystemTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!m_rootItem || parent.column() > 0)
        return 0;
    ZELItemContainer *container = m_rootItem;
    if (parent.isValid())
    {
        container = item_cast<ZELItemContainer *>(itemFromIndex(parent));
        if (!container)
            return 0;
    }
    // Merely asking for the count reads the container's children and caches them.
    return orderedChildren(container).size();
}

int ZELFileSystemTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant ZELFileSystemTreeModel::headerData(int, Qt::Orientation, int) const
{
    return QVariant();
}

QVariant ZELFileSystemTreeModel::data(const QModelIndex &index, int role) const
{
    ZELItem *item = itemFromIndex(index);
    if (!item || !m_rootItem)
        return QVariant();
    try
    {
        const int classId = item->GetClassID();
        if (classId == ZELItem::ClassFile)
            return QVariant();
        switch (role)
        {
        case Qt::DisplayRole:
            return item->GetDisplayName();
        case Qt::ToolTipRole: {
            const QString name = item->GetDisplayName();
            if (index.column() != 0 || name == QLatin1String("FileSystem"))
                return QVariant();
            return name;
        }
        case Qt::DecorationRole:
            if (classId == ZELItem::ClassFolder)
            {
                // The open folder marks the current item of the attached view. The view must be
                // showing this model, or its current index could carry a pointer of another kind.
                const bool current = m_attachedView && m_attachedView->model() == this &&
                                     m_attachedView->currentIndex().isValid() &&
                                     m_attachedView->currentIndex().internalPointer() == item;
                return QIcon(current ? QStringLiteral(":/res/openfolder.png")
                                     : QStringLiteral(":/res/closedfolder.png"));
            }
            if (classId == ZELItem::ClassVault)
            {
                auto *vault = item_cast<ZELVault *>(item);
                if (!vault)
                    return QVariant();
                const QString folder = vault->getFullPhysicalVaultPath();
                // Looked up on disk at each icon request, so the icon can change when a drive goes
                // away. Both the folder and the index file must exist; whether the vault is loaded
                // plays no part, unlike in ZELFileSystemModel::vaultIcon.
                const bool present =
                    !folder.isEmpty() && QFileInfo::exists(folder) && QFileInfo::exists(vault->getVaultIdxFileName());
                return QIcon(present ? QStringLiteral(":/res/tulp_vault.png")
                                     : QStringLiteral(":/res/vault_error.png"));
            }
            if (classId == ZELItem::ClassFileSystem)
            {
                // The root is never a row.
                __zelassert("zelfilesystemtreemodel", __LINE__, "data", "className!=ZELFileSystemClass");
                std::exit(0);
            }
            return QVariant();
        default:
            return QVariant();
        }
    }
    catch (const ZELException &)
    {
    }
    catch (const std::exception &)
    {
    }
    // An item that threw is shown without data for this request; the exception does not reach the
    // view.
    return QVariant();
}
