#include "views/zellistview.h"

#include "core/zellogger.h"
#include "vault/zelitem.h"
#include "vault/zelitemcontainer.h"
#include "views/viewhost.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelview.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>

#include <exception>

ZELListView::ZELListView(QWidget *parent) : QListView(parent)
{
    setWrapping(true);
    // The base class has dragging on too, but drags are started by mouseMoveEvent.
    setDragEnabled(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setViewMode(QListView::IconMode);
}

void ZELListView::setModel(QAbstractItemModel *model)
{
    QListView::setModel(model);

    const QString name = model ? model->objectName() : QString();
    const bool plain = name == QLatin1String("ZELFileSystemModel") || name == QLatin1String("ZELFileSystemTreeModel") ||
                       name == QLatin1String("LocalFileSystemModel");
    QPalette p = palette();
    p.setBrush(QPalette::All, QPalette::Base, plain ? QColor(Qt::white) : QColor(245, 244, 237));
    setPalette(p);
}

QList<ZELItem *> ZELListView::getSelectedZELItems()
{
    QList<ZELItem *> items;
    if (!selectionModel())
        return items;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
    {
        if (index.column() != 0)
            continue;
        if (ZELItem *item = ZELView::itemFromIndex(index))
            items.append(item);
    }
    return items;
}

void ZELListView::promisedDragStart()
{
    if (promisedDragStarted)
        return;
    promisedDragStarted = true;
    promisedItems = getSelectedZELItems();
}

void ZELListView::startDrag()
{
    promisedDragStart();
    const QList<ZELItem *> items = getSelectedZELItems();
    const ZELFileSystemModel *vaultModel = ZELFileSystemModel::existingInstance();
    const ZELItemContainer *shown = vaultModel ? vaultModel->rootItem() : nullptr;
    // Vaults are never dragged inside the application.
    if (items.isEmpty() || (shown && shown->GetClassID() == ZELItem::ClassFileSystem))
        return;
    ZELView::runItemDrag(this, mainWindow, items);
}

void ZELListView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex pressed = indexAt(event->pos());
    QListView::mousePressEvent(event);
    promisedDragStarted = false;
    if (selectionModel())
    {
        if (event->button() == Qt::LeftButton && pressed.row() == -1)
        {
            clearSelection();
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Select);
        }
        else
        {
            emit clicked(selectionModel()->currentIndex());
        }
    }
    if (event->button() == Qt::LeftButton)
        dragStartPosition = event->pos();
}

void ZELListView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
    {
        QListView::mouseMoveEvent(event);
        return;
    }
    // With the left button held the base class never sees the move: no rubber-band selection.
    if ((event->pos() - dragStartPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    try
    {
        startDrag();
    }
    catch (const std::exception &e)
    {
        ZLOG(Error) << "drag not started:" << e.what();
    }
}

void ZELListView::keyPressEvent(QKeyEvent *event)
{
    QListView::keyPressEvent(event);
    if (event->key() == Qt::Key_Return && selectionModel())
        emit doubleClicked(selectionModel()->currentIndex());
}

void ZELListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    ZELView::paint(this);
}

void ZELListView::dragEnterEvent(QDragEnterEvent *event)
{
    QListView::dragEnterEvent(event);
    ZELView::dragEnter(event);
}

void ZELListView::dragMoveEvent(QDragMoveEvent *event)
{
    QListView::dragMoveEvent(event);
    ZELView::vaultDragMove(this, event, true);
}

void ZELListView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QListView::dragLeaveEvent(event);
}

void ZELListView::dropEvent(QDropEvent *event)
{
    QListView::dropEvent(event);
    try
    {
        ZELView::vaultDrop(this, mainWindow, event, true, moveAction);
    }
    catch (const std::exception &e)
    {
        ZLOG(Error) << "drop failed:" << e.what();
        event->ignore();
    }
}
