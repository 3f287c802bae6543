#pragma once

#include <QAbstractTableModel>
#include <QList>

class ZELItem;

// The result of a name search for the vault content views: a fixed list of items from anywhere in the
// vault tree, in the list's order (header clicks change nothing). One instance.
class ZELSearchModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static ZELSearchModel *getInstance(QObject *parent = nullptr);
    static ZELSearchModel *existingInstance();

    void setItemList(const QList<ZELItem *> &items);
    const QList<ZELItem *> &itemList() const { return m_itemList; }
    ZELItem *itemFromIndex(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    explicit ZELSearchModel(QObject *parent);
    ~ZELSearchModel() override;

    QList<ZELItem *> m_itemList;

    static ZELSearchModel *s_instance;
};
