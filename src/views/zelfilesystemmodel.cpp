/*
 * Feeds the vault content views from a snapshot of one container's children. setRootItem and sort
 * both run sortRoot, which orders the container itself, and then resetRows, which copies the
 * resulting list into m_rows. Each index carries its item pointer; data gets it back through
 * itemFromIndex and leaves text and alignment to the static cellData. Calls on items and
 * containers may throw, and the model turns that into an unchanged order, no rows or an empty
 * cell. The pointers in m_rows are not owned here, so the root has to be set again before shown
 * items are freed.
 */
#include "views/zelfilesystemmodel.h"

#include "core/zelexception.h"
#include "core/zellocale.h"
#include "core/zellogger.h"
#include "platform/iconprovider.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelstickmanager.h"
#include "vault/zelvault.h"
#include "views/accessibletext.h"

#include <QCoreApplication>
#include <QIcon>

ZELFileSystemModel *ZELFileSystemModel::s_instance = nullptr;

// The parent counts only in the call that creates the instance; later calls ignore it.
ZELFileSystemModel *ZELFileSystemModel::getInstance(QObject *parent)
{
    if (!s_instance)
        s_instance = new ZELFileSystemModel(parent);
    return s_instance;
}

ZELFileSystemModel *ZELFileSystemModel::existingInstance()
{
    return s_instance;
}

ZELFileSystemModel::ZELFileSystemModel(QObject *parent) : QAbstractTableModel(parent)
{
    setObjectName(QStringLiteral("ZELFileSystemModel"));
    m_rootItem = ZELFileSystem::getInstance();
    sortRoot();
    resetRows();
}

ZELFileSystemModel::~ZELFileSystemModel()
{
    // Cleared so that existingInstance reports null after the model is deleted and the next
    // getInstance builds a new one instead of returning a dangling pointer.
    if (s_instance == this)
        s_instance = nullptr;
}

// The order lives in the container, not in m_rows, so resetRows must follow before the views can
// see it.
void ZELFileSystemModel::sortRoot()
{
    if (!m_rootItem)
        return;
    try
    {
        // A folder opened for the first time reads its index here: sorted before that, it would show its
        // items in the order they were added.
        m_rootItem->children();
        m_rootItem->sort(m_sortColumn, m_sortOrder);
    }
    catch (const ZELException &)
    {
        // The container is busy: it keeps its order.
    }
    catch (const std::exception &)
    {
    }
}

void ZELFileSystemModel::resetRows()
{
    beginResetModel();
    m_rows.clear();
    if (m_rootItem)
    {
        // Exceptions are caught inside the reset so that endResetModel is still reached. The rows
        // were cleared first, so a failure leaves an empty list and not pointers from the previous
        // root.
        try
        {
            m_rows = m_rootItem->children();
        }
        catch (const ZELException &)
        {
            // A container locked past the limit shows no rows.
        }
        catch (const std::exception &)
        {
        }
    }
    endResetModel();
}

void ZELFileSystemModel::setRootItem(ZELItemContainer *container)
{
    // A container of the file system class is replaced by the one shared instance. Null passes
    // through: sortRoot then does nothing and resetRows leaves no rows.
    if (container && container->GetClassID() == ZELItem::ClassFileSystem)
        container = ZELFileSystem::getInstance();
    m_rootItem = container;
    sortRoot();
    resetRows();
}

void ZELFileSystemModel::sort(int column, Qt::SortOrder order)
{
    // Stored even without a root, so the next setRootItem sorts this way.
    m_sortColumn = column;
    m_sortOrder = order;
    if (!m_rootItem)
        return;
    sortRoot();
    resetRows();
    // Sent even when a busy container kept its old order, but not when there is no root.
    emit modelSorted();
}

void ZELFileSystemModel::refreshRows()
{
    // An empty list has no corner cells to name, so nothing is announced.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(m_rows.size() - 1, columnCount() - 1));
}

ZELItem *ZELFileSystemModel::itemFromIndex(const QModelIndex &index) const
{
    // The internal pointer is a ZELItem only in indexes this model made; the cast below would
    // misread any other model's.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.model() != this)
        return nullptr;
    return static_cast<ZELItem *>(index.internalPointer());
}

QString ZELFileSystemModel::wrapDisplayName(const QString &name)
{
    // Lines of at most 16 characters, broken at the last blank that allows it; a word longer than a line
    // is broken between characters (never inside a surrogate pair).
    constexpr int kLine = 16;
    QString result;
    const int n = name.size();
    result.reserve(n + n / kLine);
    int start = 0;
    while (n - start > kLine)
    {
        // The search starts one past the line's last character, so a blank right after 16
        // characters still allows a full line. The loop condition keeps that position inside the
        // string. For "Annual report 2024 final" it starts at index 16, steps back to the blank at
        // 13 and yields "Annual report" and "2024 final".
        int blank = start + kLine;
        while (blank > start && !name.at(blank).isSpace())
            --blank;
        // A blank at the very start of the line does not count, as breaking there would produce an
        // empty line.
        if (blank > start)
        {
            result += name.midRef(start, blank - start);
            // Steps over the blank, which the line feed replaces.
            start = blank + 1;
        }
        else
        {
            // If the 16th unit opens a surrogate pair, the line takes 15 and the whole pair moves
            // to the next one.
            const int take = name.at(start + kLine - 1).isHighSurrogate() ? kLine - 1 : kLine;
            result += name.midRef(start, take);
            start += take;
        }
        result += QLatin1Char('\n');
    }
    result += name.midRef(start);
    return result;
}

// The stored size only decides whether the text is zero; the number comes from the original size.
// Stored 500 and original 2048 give (2048 >> 10) + 1, so "3 KB"; an original of 1023 gives "1 KB".
QString ZELFileSystemModel::sizeText(quint64 currentSize, quint64 originalSize)
{
    if (currentSize == 0)
        return ZELLocale::number(0) + QStringLiteral(" KB");
    return ZELLocale::number((originalSize >> 10) + 1) + QStringLiteral(" KB");
}

QVariant ZELFileSystemModel::vaultIcon(const ZELVault *vault)
{
    // Tested before the type, so an unloaded vault gets this icon wherever it is located.
    if (!vault->isLoaded())
        return IconProvider::makeIcon(QStringLiteral(":/res/tulp_vault.png"),
                                      ZELStickManager::isRavelinMode() ? QStringLiteral(":/res/lock.png")
                                                                       : QStringLiteral(":/res/error_32.png"));
    switch (vault->vaultType())
    {
    case ZELVaultUndefined:
        return IconProvider::makeIcon(QStringLiteral(":/res/vault.png"), QStringLiteral(":/res/help2.png"));
    case ZELVaultFlashDrive:
    case ZELVaultFlashDrive2:
        return QIcon(QStringLiteral(":/res/tulp_vault.png"));
    case ZELVaultLocalDisk:
        return IconProvider::makeIcon(QStringLiteral(":/res/vault.png"), QStringLiteral(":/res/harddrive_32.png"));
    case ZELVaultNetwork:
        return IconProvider::makeIcon(QStringLiteral(":/res/vault.png"), QStringLiteral(":/res/network_32.png"));
    }
    // Reached for a type value that none of the cases names; the cell then has no icon.
    return QVariant();
}

QModelIndex ZELFileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= m_rows.size() || column >= ZELColumn::Count)
        return QModelIndex();
    ZELItem *item = m_rows.at(row);
    // A null entry still counts in rowCount but gets no valid index, so data answers nothing for
    // it.
    return item ? createIndex(row, column, item) : QModelIndex();
}

QModelIndex ZELFileSystemModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int ZELFileSystemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int ZELFileSystemModel::columnCount(const QModelIndex &) const
{
    return ZELColumn::Count;
}

QVariant ZELFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return columnHeader(section, orientation, role);
}

// The accessible role calls this function again with the display role, which skips that branch, so
// the recursion goes one level deep.
QVariant ZELFileSystemModel::columnHeader(int section, Qt::Orientation orientation, int role)
{
    // The hidden column of original sizes has no title; a screen reader reads it as the size it holds.
    if (orientation == Qt::Horizontal && role == Qt::AccessibleTextRole)
        return section == ZELColumn::OriginalSize ? QCoreApplication::translate("MainWindowClass", "Size")
                                                  : columnHeader(section, orientation, Qt::DisplayRole);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section)
    {
    case ZELColumn::Name:
        return QCoreApplication::translate("MainWindowClass", "Name");
    case ZELColumn::Type:
        return QCoreApplication::translate("MainWindowClass", "Type");
    case ZELColumn::Modified:
        return QCoreApplication::translate("MainWindowClass", "Date");
    case ZELColumn::Created:
        return QCoreApplication::translate("MainWindowClass", "Date Created");
    case ZELColumn::Size:
        return QCoreApplication::translate("MainWindowClass", "Size");
    case ZELColumn::OriginalSize:
        return QString();
    default:
        return QVariant();
    }
}

QVariant ZELFileSystemModel::cellData(ZELItem *item, int column, int role, CellStyle style)
{
    // Alignment depends on the column alone, so it is answered without calling the item, whose
    // getters may throw.
    if (role == Qt::TextAlignmentRole)
        return column == ZELColumn::Size ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (column)
    {
    case ZELColumn::Name:
        return style.wrapName ? wrapDisplayName(item->GetDisplayName()) : item->GetDisplayName();
    // This is the class number, not a word; data translates it for screen readers.
    case ZELColumn::Type:
        return item->GetClassID();
    case ZELColumn::Modified:
        return item->GetModifiedDate();
    case ZELColumn::Created:
        return item->GetCreatedDate();
    case ZELColumn::Size:
        // A container's size takes its read lock; a busy one throws, and the model shows an empty cell.
        if (style.containerSizes || item->GetClassID() == ZELItem::ClassFile)
            return sizeText(item->GetCurrentSize(), item->GetOriginalSize());
        return QString();
    case ZELColumn::OriginalSize:
        return QString();
    default:
        return QVariant();
    }
}

QVariant ZELFileSystemModel::data(const QModelIndex &index, int role) const
{
    ZELItem *item = itemFromIndex(index);
    if (!item)
        return QVariant();
    try
    {
        const int classId = item->GetClassID();
        switch (role)
        {
        case Qt::DisplayRole:
        case Qt::TextAlignmentRole: {
            CellStyle style;
            style.wrapName = m_nameWrapped;
            return cellData(item, index.column(), role, style);
        }
        case Qt::AccessibleTextRole:
            // The hidden Type column holds a class number; it reads as the kind of item.
            if (index.column() == ZELColumn::Type)
                return classId == ZELItem::ClassFile     ? QCoreApplication::translate("MainWindowClass", "File")
                       : classId == ZELItem::ClassFolder ? QCoreApplication::translate("MainWindowClass", "Folder")
                                                         : QString();
            // The default style leaves the name unwrapped, so a screen reader gets it without the
            // inserted line feeds, even while the view shows it wrapped.
            return accessibleText(cellData(item, index.column(), Qt::DisplayRole, CellStyle()));
        case Qt::DecorationRole:
            if (index.column() != ZELColumn::Name)
                return QVariant();
            if (classId == ZELItem::ClassFile)
                return IconProvider::fileIcon(item->GetDisplayName());
            if (classId == ZELItem::ClassFolder)
                return IconProvider::dirIcon();
            if (classId == ZELItem::ClassVault)
            {
                if (auto *vault = item_cast<ZELVault *>(item))
                    return vaultIcon(vault);
            }
            return QVariant();
        case Qt::ToolTipRole: {
            if (index.column() != ZELColumn::Name)
                return QVariant();
            const QString name = item->GetDisplayName();
            // An item with this exact name gets no tool tip.
            if (name == QLatin1String("FileSystem"))
                return QVariant();
            return name;
        }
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
    // Caught exceptions end up here, so a busy item shows an empty cell for now and is asked again
    // the next time the view needs it.
    return QVariant();
}
