#pragma once

#include "vault/zelcolumn.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

class ZELItem;
class ZELItemContainer;
class ZELVault;

// The flat model of the vault content views: the children of one container, in the container's own
// child order, in the columns of ZELColumn. There is one instance. The rows are read from the container at each reset
// (setRootItem, sort), so a view never reaches an item through this model that the model was not given
// at the last reset; callers re-apply the root after they change the shown container's children.
class ZELFileSystemModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static ZELFileSystemModel *getInstance(QObject *parent = nullptr);
    // The instance when it has been created, else null.
    static ZELFileSystemModel *existingInstance();

    // Null means "no root": no rows.
    void setRootItem(ZELItemContainer *container);
    ZELItemContainer *rootItem() const { return m_rootItem; }
    void setNameWrapped(bool wrapped) { m_nameWrapped = wrapped; }
    bool isNameWrapped() const { return m_nameWrapped; }
    int sortColumn() const { return m_sortColumn; }
    ZELItem *itemFromIndex(const QModelIndex &index) const;
    // The rows' items changed in place (a working copy put back): their texts are read again, the
    // selection stays.
    void refreshRows();

    // A line feed after every 16 UTF-16 units, none at the end.
    static QString wrapDisplayName(const QString &name);
    // The size text of the Size column: "0 KB" for an empty stored size, else (original >> 10) + 1 KB.
    static QString sizeText(quint64 currentSize, quint64 originalSize);
    // The vault's icon by its loaded flag, location kind and the read-only device mode.
    static QVariant vaultIcon(const ZELVault *vault);
    // The header of the content views' columns (ZELColumn).
    static QVariant columnHeader(int section, Qt::Orientation orientation, int role);
    // What a cell of the content views shows of an item in the display and alignment roles; the other roles
    // are each model's own. The item's getters may throw (a busy container), as the model's data() catches.
    struct CellStyle
    {
        // The Name column broken into lines (wrapDisplayName).
        bool wrapName = false;
        // The Size column also for folders and vaults, not only for files.
        bool containerSizes = false;
    };
    static QVariant cellData(ZELItem *item, int column, int role, CellStyle style);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void modelSorted();

private:
    explicit ZELFileSystemModel(QObject *parent);
    ~ZELFileSystemModel() override;

    // Sorts the root by the remembered column and order; a busy container keeps its order.
    void sortRoot();
    // Resets the model with the root's current children.
    void resetRows();

    ZELItemContainer *m_rootItem = nullptr;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_nameWrapped = false;
    QList<ZELItem *> m_rows;

    static ZELFileSystemModel *s_instance;
};
