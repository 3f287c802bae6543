#pragma once

#include <QAtomicInt>
#include <QList>
#include <Qt>

#include <functional>

class QAbstractItemView;
class QDrag;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QModelIndex;
class QObject;
class QString;
class QWidget;
class QStringList;
class ViewHost;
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

    // Runs the drag of vault items from a view: our own format inside the program, files staged on
    // request for other programs. A Shift-drag that a file manager takes as a move removes each item once
    // its staged copy was taken.
    static void runItemDrag(QWidget *view, ViewHost *host, const QList<ZELItem *> &items);
    // Accepts drag data of vault items or a URL list that starts with a file URL of this computer; ignores
    // the rest. Every view's drag enter, the computer pane's included.
    static void dragEnter(QDragEnterEvent *event);
    // Whether the first entry of the data's URL list (up to a NUL byte) is a file on this computer:
    // "file:///..." or "file://localhost/...".
    static bool startsWithLocalFile(const QMimeData *data);
    // Whether the event carries vault items that this program's own views are dragging. Other programs
    // can offer the same format, so only our drags count.
    static bool hasOwnItems(const QDropEvent *event);
    // The local paths of the event's file URLs (other URLs are left out), optionally through
    // FixUrlEncoding first.
    static QStringList localPaths(const QMimeData *data, bool fixEncoding);

    // Drag move and drop of the vault views; listView selects the icon view's differences.
    static void vaultDragMove(QAbstractItemView *view, QDragMoveEvent *event, bool listView);
    static void vaultDrop(QAbstractItemView *view, ViewHost *host, QDropEvent *event, bool listView, bool &moveAction);
    // Drag move and drop over the computer file list.
    static void localListDragMove(QAbstractItemView *view, QDragMoveEvent *event);
    static void localListDrop(QAbstractItemView *view, ViewHost *host, QDropEvent *event, bool &moveAction);

    // Extracts the item (a folder or vault with its whole content, loaded first) into the local folder.
    // Never replaces anything that exists; names that cannot be a path component are skipped and logged.
    // True only when the item and everything below it was extracted.
    static bool extractFileAtPath(ZELItem *item, const QString &path);
    // One extraction's way to stop and its count of the bytes written, shared by all its files.
    struct ExtractionRun
    {
        const QAtomicInt *cancel = nullptr;
        // The plain bytes written since the last call.
        std::function<void(quint64 bytes)> advanced;
        bool canceled() const { return cancel && cancel->loadAcquire() != 0; }
    };
    // The same as part of such a run: stops once its cancel flag is raised (what was begun of a file is removed).
    static bool extractFileAtPath(ZELItem *item, const QString &path, ExtractionRun *run);
    // Extracts the items at these display paths into the folder under the copy progress window, resolving
    // each path at its turn (a path that names nothing is skipped). The window's bar follows the bytes written,
    // and its Cancel stops the extraction. The paths of the items extracted completely are added to
    // extracted. True when no item failed and the user did not cancel. Any thread.
    static bool dropItemsAtPath(const QStringList &itemPaths, const QString &path, QStringList *extracted,
                                const std::function<void()> &afterBlock = {});
    // Whether the item's extracted form lies complete in the local folder: each file there with the item's
    // size, each folder with all its children.
    static bool isExtractedAt(ZELItem *item, const QString &path);
    // Whether a vault item's name can become one component of a local path.
    static bool isSafeLocalName(const QString &name);
    // Whether the local folder target is source itself or lies inside it, on whole path components.
    static bool isSameOrInside(const QString &target, const QString &source);
};
