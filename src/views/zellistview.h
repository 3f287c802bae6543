#pragma once

#include "views/zelitemviewbase.h"

#include <QListView>

// The icon view "listView" of the vault pane: the twin of ZELTreeView over the same vault item model,
// as icons with wrapped names, selecting single items. Presses, Return, drag start and the painted hints
// behave as in the details view.
class ZELListView : public ZELItemViewBase<QListView>
{
    Q_OBJECT

public:
    explicit ZELListView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    void startDrag() override;

protected:
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
