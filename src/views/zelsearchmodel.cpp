/*
 * Presents a flat list of vault items as a table with one row per item. setItemList() swaps the
 * list inside a model reset, index() stores the item's pointer in the index, and itemFromIndex()
 * takes it out again for data(). Header texts and the text cells come from ZELFileSystemModel. The
 * list holds bare pointers that this model never deletes, so it must be replaced before its items
 * are freed.
 */
#include "views/zelsearchmodel.h"

#include "core/zelexception.h"
#include "vault/zelitem.h"
#include "views/zelfilesystemmodel.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

ZELSearchModel *ZELSearchModel::s_instance = nullptr;

ZELSearchModel *ZELSearchModel::getInstance(QObject *parent)
{
    // The parent counts only in the call that creates the instance; later calls ignore it.
    if (!s_instance)
        s_instance = new ZELSearchModel(parent);
    return s_instance;
}

ZELSearchModel *ZELSearchModel::existingInstance()
{
    return s_instance;
}

ZELSearchModel::ZELSearchModel(QObject *parent) : QAbstractTableModel(parent)
{
    // ZELTreeView and ZELView::paint() recognise this model by its object name, so a change here
    // must be made there too.
    setObjectName(QStringLiteral("ZELSearchModel"));
}

ZELSearchModel::~ZELSearchModel()
{
    // Without this, getInstance() would hand out a dangling pointer after a parent has deleted the
    // model.
    if (s_instance == this)
        s_instance = nullptr;
}

void ZELSearchModel::setItemList(const QList<ZELItem *> &items)
{
    // The reset makes views drop their old indexes, which still carry pointers from the previous
    // list.
    beginResetModel();
    m_itemList = items;
    endResetModel();
}

ZELItem *ZELSearchModel::itemFromIndex(const QModelIndex &index) const
{
    // An index of another model may hold a pointer of a different type, so the cast below relies
    // on the model check.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.model() != this)
        return nullptr;
    return static_cast<ZELItem *>(index.internalPointer());
}

QModelIndex ZELSearchModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= m_itemList.size() || column < 0 || column >= ZELColumn::Count)
        return QModelIndex();
    // Each column of a row carries the same pointer: row 2 gives the third item in any column.
    return createIndex(row, column, m_itemList.at(row));
}

QModelIndex ZELSearchModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int ZELSearchModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : m_itemList.size();
}

int ZELSearchModel::columnCount(const QModelIndex &) const
{
    return ZELColumn::Count;
}

QVariant ZELSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return ZELFileSystemModel::columnHeader(section, orientation, role);
}

QVariant ZELSearchModel::data(const QModelIndex &index, int role) const
{
    ZELItem *item = itemFromIndex(index);
    if (!item)
        return QVariant();
    // Reading an item can throw, and Qt's views do not expect exceptions from data(); a failed
    // read shows as an empty cell.
    try
    {
        const int classId = item->GetClassID();
        switch (role)
        {
        case Qt::DisplayRole:
        case Qt::TextAlignmentRole: {
            ZELFileSystemModel::CellStyle style;
            style.containerSizes = true;
            return ZELFileSystemModel::cellData(item, index.column(), role, style);
        }
        case Qt::DecorationRole:
            if (index.column() != ZELColumn::Name)
                return QVariant();
            if (classId == ZELItem::ClassFile)
                return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
            if (classId == ZELItem::ClassFolder)
                return QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon);
            if (classId == ZELItem::ClassVault)
                return QIcon(QStringLiteral(":/res/tulp_vault.png"));
            return QVariant();
        case Qt::ToolTipRole:
            // Results of one name from different folders differ only in where they lie.
            return index.column() == ZELColumn::Name ? QVariant(item->GetFullDisplayPath()) : QVariant();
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
    return QVariant();
}
