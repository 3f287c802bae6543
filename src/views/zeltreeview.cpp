#include "views/zeltreeview.h"

#include "core/zellogger.h"
#include "vault/zelitem.h"
#include "vault/zelitemcontainer.h"
#include "views/localfilesystemmodel.h"
#include "views/viewhost.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelview.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QUrl>

#include <exception>

namespace
{
bool modelNamed(const QAbstractItemView *view, const char *name)
{
    return view->model() && view->model()->objectName() == QLatin1String(name);
}
} // namespace

ZELTreeView::ZELTreeView(QWidget *parent) : QTreeView(parent)
{
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setAlternatingRowColors(true);
    setSortingEnabled(true);
    setRootIsDecorated(false);
    sortByColumn(0, Qt::AscendingOrder);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);

    setAutoScroll(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAutoFillBackground(true);
    setUniformRowHeights(true);
    setIndentation(0);

    QFont font = QApplication::font();
    font.setPixelSize(11);
    setFont(font);
    // Drags are started by mouseMoveEvent, not by the base class.
}

void ZELTreeView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    resizeColumnToContents(0);

    // Search results stand out on a beige ground. The rows and the empty area below them are painted
    // by the viewport with the Base brush, so it changes together with the view's own Window brush.
    const QColor ground = modelNamed(this, "ZELSearchModel") ? QColor(245, 244, 237) : QColor(Qt::white);
    QPalette p = palette();
    p.setBrush(QPalette::All, QPalette::Window, ground);
    p.setBrush(QPalette::All, QPalette::Base, ground);
    setPalette(p);

    header()->setStretchLastSection(true);
    header()->setFixedHeight(header()->sizeHint().height());
}

QList<ZELItem *> ZELTreeView::getSelectedZELItems()
{
    QList<ZELItem *> items;
    if (modelNamed(this, "LocalFileSystemModel") || !selectionModel())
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

void ZELTreeView::promisedDragStart()
{
    if (promisedDragStarted)
        return;
    promisedDragStarted = true;
    promisedItems = getSelectedZELItems();
}

void ZELTreeView::startDrag()
{
    ZLOG(Debug) << "startDrag";
    if (!modelNamed(this, "LocalFileSystemModel"))
    {
        promisedDragStart();
        const QList<ZELItem *> items = getSelectedZELItems();
        const ZELFileSystemModel *vaultModel = ZELFileSystemModel::existingInstance();
        const ZELItemContainer *shown = vaultModel ? vaultModel->rootItem() : nullptr;
        // Vaults are never dragged inside the application.
        if (items.isEmpty() || (shown && shown->GetClassID() == ZELItem::ClassFileSystem))
        {
            setCursor(Qt::ArrowCursor);
            return;
        }
        ZELView::runItemDrag(this, mainWindow, items);
        setCursor(Qt::ArrowCursor);
        return;
    }

    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty())
        return;
    const auto *localModel = qobject_cast<const LocalFileSystemModel *>(model());
    QList<QUrl> urls;
    for (const QModelIndex &index : selected)
    {
        if (index.column() != 0 || index.row() < 0 || !localModel)
            continue;
        const QFileInfo info = localModel->fileInfo(index);
        if (info.exists() && !info.fileName().isEmpty())
            urls.append(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
    auto *data = new QMimeData;
    data->setUrls(urls);
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    ZELView::setDragAndDropCursor(drag, urls.size() > 1);
    setCursor(Qt::ArrowCursor);
    ZELView::runDrag(drag, Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

void ZELTreeView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex pressed = indexAt(event->pos());
    QTreeView::mousePressEvent(event);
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

void ZELTreeView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
    {
        QTreeView::mouseMoveEvent(event);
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

void ZELTreeView::keyPressEvent(QKeyEvent *event)
{
    QTreeView::keyPressEvent(event);
    if (event->key() == Qt::Key_Return && selectionModel())
        emit doubleClicked(selectionModel()->currentIndex());
}

void ZELTreeView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    ZELView::paint(this);
}

void ZELTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    QTreeView::dragEnterEvent(event);
    ZELView::dragEnter(event);
}

void ZELTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeView::dragMoveEvent(event);
    if (modelNamed(this, "LocalFileSystemModel"))
        ZELView::localListDragMove(this, event);
    else
        ZELView::vaultDragMove(this, event, false);
}

void ZELTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QTreeView::dragLeaveEvent(event);
}

void ZELTreeView::dropEvent(QDropEvent *event)
{
    ZLOG(Debug) << "dropEvent";
    QTreeView::dropEvent(event);
    try
    {
        if (modelNamed(this, "LocalFileSystemModel"))
            ZELView::localListDrop(this, mainWindow, event, moveAction);
        else
            ZELView::vaultDrop(this, mainWindow, event, false, moveAction);
    }
    catch (const std::exception &e)
    {
        ZLOG(Error) << "drop failed:" << e.what();
        event->ignore();
        setCursor(Qt::ArrowCursor);
    }
}
