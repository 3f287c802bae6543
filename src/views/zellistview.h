#pragma once

#include <QList>
#include <QListView>
#include <QPoint>

class ViewHost;
class ZELItem;

// The icon view "listView" of the vault pane: the twin of ZELTreeView over the same vault item model,
// as icons with wrapped names, selecting single items. Presses, Return, drag start and the painted hints
// behave as in the details view.
class ZELListView : public QListView
{
    Q_OBJECT

public:
    explicit ZELListView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

    // The vault items of the selected icons, in selection order.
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
