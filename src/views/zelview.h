#pragma once

#include <QList>
#include <Qt>

#include <functional>

class QAbstractItemView;
class QDrag;
class QMimeData;
class QModelIndex;
class QStringList;
class ZELItem;

// What the vault views share: static helpers only, never instantiated.
class ZELView
{
public:
    ZELView() = delete;

    // Paints the faint watermark and the empty-container hint over a view of the vault item model, or
    // the faint magnifier over search results; nothing over other models. Called at the end of both
    // vault views' paintEvent.
    static void paint(QAbstractItemView *view);

    // The vault item of an index of any of the vault models (item, folder tree or search results);
    // null for other models and invalid indexes.
    static ZELItem *itemFromIndex(const QModelIndex &index);
    // The in-application drag format of vault items, "application/x-zelitem": the items' full display
    // paths joined by "|", as UTF-16 with a byte-order mark in the machine's byte order.
    static QMimeData *itemDragData(const QList<ZELItem *> &items);
    // The paths of such drag data (empty parts kept); empty when the data lacks the format.
    static QStringList itemDragPaths(const QMimeData *data);
    // Gives the drag the picture of one file or of several, held near its top-right corner.
    static void setDragAndDropCursor(QDrag *drag, bool several);

    // Runs a drag the views have built. By default QDrag::exec, which runs its own event loop until the
    // drop; tests replace it to see the drag without a real drag session.
    using DragRunner =
        std::function<Qt::DropAction(QDrag *drag, Qt::DropActions actions, Qt::DropAction defaultAction)>;
    static Qt::DropAction runDrag(QDrag *drag, Qt::DropActions actions, Qt::DropAction defaultAction);
    // An empty runner restores QDrag::exec.
    static void setDragRunner(DragRunner runner);
};
