/*
 * Shows a model's items as wrapped icons and passes drags and drops on to the shared ZELView
 * helpers. The inherited mouse handling decides when a drag begins and calls startDrag(), which
 * collects the selection. Incoming moves and drops go through Qt's handler first, then the helper.
 */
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

ZELListView::ZELListView(QWidget *parent) : ZELItemViewBase<QListView>(parent)
{
    setWrapping(true);
    // The base class has dragging on too, but drags are started by mouseMoveEvent.
    setDragEnabled(true);
    // Drop events reach an item view through its viewport, so that widget must accept them.
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setViewMode(QListView::IconMode);
}

void ZELListView::setModel(QAbstractItemModel *model)
{
    QListView::setModel(model);

    // The name is read only here, so a model needs its object name before it is set; a null model
    // gets the tinted ground.
    const QString name = model ? model->objectName() : QString();
    const bool plain = name == QLatin1String("ZELFileSystemModel") || name == QLatin1String("ZELFileSystemTreeModel") ||
                       name == QLatin1String("LocalFileSystemModel");
    keepLightGround(this, plain ? QColor(Qt::white) : QColor(245, 244, 237));
}

void ZELListView::startDrag()
{
    const QList<ZELItem *> items = getSelectedZELItems();
    const ZELFileSystemModel *vaultModel = ZELFileSystemModel::existingInstance();
    // Without a vault model or root the vault check is skipped, and a non-empty selection is still
    // dragged.
    const ZELItemContainer *shown = vaultModel ? vaultModel->rootItem() : nullptr;
    // Vaults are never dragged inside the application.
    if (items.isEmpty() || (shown && shown->GetClassID() == ZELItem::ClassFileSystem))
        return;
    ZELView::runItemDrag(this, mainWindow, items);
}

void ZELListView::dragMoveEvent(QDragMoveEvent *event)
{
    QListView::dragMoveEvent(event);
    ZELView::vaultDragMove(this, event, true);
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
        // An exception must not escape into Qt's event dispatch.
        ZLOG(Error) << "drop failed:" << e.what();
        event->ignore();
    }
}
