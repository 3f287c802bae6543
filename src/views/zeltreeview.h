#pragma once

#include "views/zelitemviewbase.h"

#include <QTreeView>

// The tree view behind the vault folder tree "dirView", the details view "treeView" and the computer
// file list "fsTreeView". It tells them apart by its model's object name and its own: a press into empty
// space clears the selection, every other press reports the current row through clicked(), Return opens
// the current row through doubleClicked(), a left-button move of the start-drag distance starts a drag
// (never a rubber band), and empty vault containers get a hint painted over them.
class ZELTreeView : public ZELItemViewBase<QTreeView>
{
    Q_OBJECT

public:
    explicit ZELTreeView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    void startDrag() override;

protected:
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool showsVaultItems() const override;
};
