/*
 * Sets up a row-based tree widget that serves both vault items and local files, telling them apart
 * by the model's object name. A drag starts in startDrag(), which hands vault items to
 * ZELView::runItemDrag() or packs local files as URLs. Drag moves and drops go through the base
 * class first and then to the ZELView helper for the model on show.
 */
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
// False for a view without a model, which the callers here therefore treat as a vault view.
bool modelNamed(const QAbstractItemView *view, const char *name)
{
    return view->model() && view->model()->objectName() == QLatin1String(name);
}
} // namespace

ZELTreeView::ZELTreeView(QWidget *parent) : ZELItemViewBase<QTreeView>(parent)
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
    // Lets the view measure one row and use its height for the rest, so no row may be taller than
    // the others.
    setUniformRowHeights(true);
    setIndentation(0);

    // In points, as every other text of the window: a pixel size would not follow the screen's font
    // resolution, and the rows would be twice or half the size of the texts beside them on a scaled screen.
    QFont font = QApplication::font();
    font.setPointSizeF(kRowFontPoints);
    setFont(font);
    // Drags are started by mouseMoveEvent, not by the base class.
}

void ZELTreeView::setModel(QAbstractItemModel *model)
{
    // Has to come first: the name test below reads view->model(), which is the new model only
    // after this call.
    QTreeView::setModel(model);
    // Fits the rows present at this moment; rows that arrive later do not widen the column.
    resizeColumnToContents(0);

    // Search results stand out on a beige ground.
    const QColor ground = modelNamed(this, "ZELSearchModel") ? QColor(245, 244, 237) : QColor(Qt::white);
    keepLightGround(this, ground);

    header()->setStretchLastSection(true);
    header()->setFixedHeight(header()->sizeHint().height());
}

void ZELTreeView::startDrag()
{
    ZLOG(Debug) << "startDrag";
    if (!modelNamed(this, "LocalFileSystemModel"))
    {
        const QList<ZELItem *> items = getSelectedZELItems();
        const ZELFileSystemModel *vaultModel = ZELFileSystemModel::existingInstance();
        // Null while no vault model exists; the file system check below is then passed over and
        // the drag goes ahead.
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

    // Whole rows are selected, so this holds one index per column. With four columns, three
    // selected files give twelve indexes, and the column test in the loop cuts them to three URLs.
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty())
        return;
    const auto *localModel = qobject_cast<const LocalFileSystemModel *>(model());
    QList<QUrl> urls;
    for (const QModelIndex &index : selected)
    {
        if (index.column() != 0 || index.row() < 0 || !localModel)
            continue;
        // The list may lag behind the disk, so entries that no longer exist are left out.
        const QFileInfo info = localModel->fileInfo(index);
        if (info.exists() && !info.fileName().isEmpty())
            urls.append(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
    auto *data = new QMimeData;
    data->setUrls(urls);
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    ZELView::setDragAndDropCursor(drag, urls.size() > 1);
    // Reset before the drag, since runDrag() returns only when the drag is over. The drag object
    // is not deleted here; runDrag() keeps it for the target.
    setCursor(Qt::ArrowCursor);
    ZELView::runDrag(drag, Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

void ZELTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    // The base class does the auto-scrolling and sets its own verdict on the event; the helper
    // runs after it so that its accept or ignore is the one that stands.
    QTreeView::dragMoveEvent(event);
    if (modelNamed(this, "LocalFileSystemModel"))
        ZELView::localListDragMove(this, event);
    else
        ZELView::vaultDragMove(this, event, false);
}

void ZELTreeView::dropEvent(QDropEvent *event)
{
    ZLOG(Debug) << "dropEvent";
    QTreeView::dropEvent(event);
    // An exception must not pass through Qt's event delivery, so a failed drop ends here with the
    // event ignored and the cursor restored.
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

bool ZELTreeView::showsVaultItems() const
{
    return !modelNamed(this, "LocalFileSystemModel");
}
