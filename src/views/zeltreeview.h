#pragma once

#include <QList>
#include <QPoint>
#include <QTreeView>

class ViewHost;
class ZELItem;

// The tree view behind the vault folder tree "dirView", the details view "treeView" and the computer
// file list "fsTreeView". It tells them apart by its model's object name and its own: a press into empty
// space clears the selection, every other press reports the current row through clicked(), Return opens
// the current row through doubleClicked(), a left-button move of the start-drag distance starts a drag
// (never a rubber band), and empty vault containers get a hint painted over them.
class ZELTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit ZELTreeView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

    // The vault items of the selected rows, in selection order; empty over the computer file list.
    QList<ZELItem *> getSelectedZELItems();
    // Remembers the selection for a drag out of the application, once per mouse press.
    void promisedDragStart();
    // Starts a drag of the selection; called once the left button has moved the start-drag distance.
    virtual void startDrag();

    // Decided by each drop: whether it is a move.
    bool moveAction = false;
    // The main window, assigned right after its form is built, before any model is set.
    ViewHost *mainWindow = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    QPoint dragStartPosition;
    bool promisedDragStarted = false;
    QList<ZELItem *> promisedItems;
};
