#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QTreeView>
#include <QVector>

class ZELItem;
class ZELItemContainer;

// The one-column tree of vaults and their folders (files are never shown). Within a container the
// sub-containers are listed by lower-cased name, whatever order the content views use. Each container's
// list is read once after a reset and kept until the next reset (setRootItem), so index() and parent()
// always agree and no item is reached that was not in the tree when its list was read.
class ZELFileSystemTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    static ZELFileSystemTreeModel *getInstance(QObject *parent = nullptr);
    static ZELFileSystemTreeModel *existingInstance();

    // The argument is ignored: the root is always the root of all vaults. Resets the model.
    void setRootItem(ZELItemContainer *ignored);
    ZELItemContainer *rootItem() const { return m_rootItem; }
    // The view whose current row shows the open-folder icon.
    void setTreeView(QTreeView *view);
    ZELItem *itemFromIndex(const QModelIndex &index) const;

    // The item of a row among the container's sub-containers, or null.
    ZELItem *getItemAtRow(ZELItemContainer *container, int row) const;
    // The row of an item among its parent's sub-containers; 0 when there is none.
    int getItemRow(ZELItem *item) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    explicit ZELFileSystemTreeModel(QObject *parent);
    ~ZELFileSystemTreeModel() override;

    struct Row
    {
        QString name; // the display name the row stands for
        ZELItem *item;
    };
    // The ordered child list of a container: sub-containers keyed by lower-cased display name (a later
    // child with an equal key takes the entry), each resolved to the first child of that name regardless
    // of case. Read under the container's read lock; a busy container has no rows until the next reset.
    const QVector<Row> &orderedChildren(ZELItemContainer *container) const;

    ZELItemContainer *m_rootItem = nullptr;
    QPointer<QTreeView> m_attachedView;
    mutable QHash<ZELItemContainer *, QVector<Row>> m_cache;

    static ZELFileSystemTreeModel *s_instance;
};
