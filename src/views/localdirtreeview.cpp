/*
 * Turns drags over a local folder tree into copies, moves and extractions, and drags out the
 * current folder as a file URL. While a drag hovers, the move handler checks the folder under the
 * pointer and accepts or ignores the event; the drop handler checks the target again, notes
 * whether Shift is held, and branches to vault items or to local files. Both handlers share a
 * cache of writability answers, which is emptied when a drag enters, leaves or drops. The real
 * copying, decrypting and refreshing is done by the main window.
 */
#include "views/localdirtreeview.h"

#include "core/zellogger.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitem.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"
#include "views/viewhost.h"
#include "views/zelview.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QUrl>

#include <exception>

namespace
{
QString withoutTrailingSlash(QString path)
{
    // The length test keeps the root "/" whole, which would otherwise become an empty path;
    // "/home/a/" becomes "/home/a".
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// Refused: onto itself, into itself, or into the folder it already lies in. Whole path components, so
// "Photos" onto "Photos 2019" is allowed.
bool refusedSelfDrop(const QString &target, const QString &source)
{
    const QString t = withoutTrailingSlash(target);
    const QString p = withoutTrailingSlash(source);
    if (p.isEmpty())
        return true;
    // Target first, source second: a folder can't be put into its own subtree, so "/a" onto "/a/b"
    // is refused.
    if (ZELView::isSameOrInside(t, p))
        return true;
    // Both sides are trimmed because absolutePath() keeps the slash of a root. With source
    // "/data/a/x.txt" and target "/data/a" the parent equals the target, so the drop is refused.
    return withoutTrailingSlash(QFileInfo(p).absolutePath()) == t;
}
} // namespace

LocalDirTreeView::LocalDirTreeView(QWidget *parent) : ZELGestureView<QTreeView>(parent)
{
    setDragDropMode(QAbstractItemView::DragDrop);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAutoScroll(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // In points, as every other text of the window: a pixel size would not follow the screen's font
    // resolution, and the rows would be twice or half the size of the texts beside them on a scaled screen.
    QFont font = QApplication::font();
    font.setPointSizeF(kRowFontPoints);
    setFont(font);
}

void LocalDirTreeView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    keepLightGround(this, Qt::white);
    header()->setStretchLastSection(false);
    // Comes after the base call because the header's size hint depends on the model's sections.
    header()->setFixedHeight(header()->sizeHint().height());
}

void LocalDirTreeView::startDrag()
{
    setCursor(Qt::BusyCursor);
    const auto *fsModel = qobject_cast<const QFileSystemModel *>(model());
    // Another kind of model gives an empty QFileInfo, which fails the test below, so no drag
    // starts.
    const QFileInfo info = fsModel ? fsModel->fileInfo(currentIndex()) : QFileInfo();
    // A file-system root has an empty fileName(), and this is what keeps it from being dragged.
    if (info.exists() && !info.fileName().isEmpty())
    {
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(info.absoluteFilePath())});
        auto *drag = new QDrag(this);
        // The drag takes ownership of the MIME data here.
        drag->setMimeData(data);
        ZELView::runDrag(drag, Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    }
    setCursor(Qt::ArrowCursor);
}

QFileInfo LocalDirTreeView::folderAt(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    const auto *fsModel = qobject_cast<const QFileSystemModel *>(model());
    if (!index.isValid() || !fsModel)
        return QFileInfo();
    return fsModel->fileInfo(index);
}

bool LocalDirTreeView::canAddCached(const QFileInfo &folder)
{
    const QString key = folder.absoluteFilePath();
    auto it = m_canAdd.constFind(key);
    if (it != m_canAdd.constEnd())
        return *it;
    // Without a main window the answer is false, and that is cached like any other.
    const bool answer = mainWindow && mainWindow->canAddFile(folder);
    m_canAdd.insert(key, answer);
    return answer;
}

void LocalDirTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    // Folders may have changed since the last drag, so each new one starts with no remembered
    // answers.
    m_canAdd.clear();
    QAbstractItemView::dragEnterEvent(event);
    ZELView::dragEnter(event);
}

void LocalDirTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_canAdd.clear();
    event->accept();
    QTreeView::dragLeaveEvent(event);
}

void LocalDirTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    // The base class goes first for its auto-scroll and drop indicator; the accept or ignore below
    // then replaces its verdict.
    QTreeView::dragMoveEvent(event);
    const QMimeData *data = event->mimeData();
    // Our own items are tested first: reading the URL list of our drag would start an extraction.
    const bool items = ZELView::hasOwnItems(event);
    if (!items && !data->hasUrls())
    {
        event->ignore();
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
    {
        event->ignore();
        return;
    }
    // The hovered folder becomes the current one. A drag begun in this tree is unaffected, since
    // startDrag() has read its source path beforehand.
    setCurrentIndex(index);
    viewport()->update();
    const QFileInfo target = folderAt(event->pos());
    if (!target.exists() || !canAddCached(target))
    {
        event->ignore();
        return;
    }
    if (!items)
    {
        // Only the first path is tested while hovering; dropFiles() tests the others one by one.
        const QStringList paths = ZELView::localPaths(data, false);
        if (paths.isEmpty() || refusedSelfDrop(target.absoluteFilePath(), paths.first()))
        {
            event->ignore();
            return;
        }
    }
    event->setDropAction((event->keyboardModifiers() & Qt::ShiftModifier) ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void LocalDirTreeView::dropEvent(QDropEvent *event)
{
    QAbstractItemView::dropEvent(event);
    const QMimeData *data = event->mimeData();
    const bool items = ZELView::hasOwnItems(event);
    const QFileInfo target = folderAt(event->pos());
    const bool usable = (items || data->hasUrls()) && target.exists() && canAddCached(target);
    // Cleared only after the target check above, which can still use the answer from hovering.
    m_canAdd.clear();
    if (!usable || !mainWindow)
    {
        setCursor(Qt::ArrowCursor);
        return;
    }
    moveAction = (event->keyboardModifiers() & Qt::ShiftModifier) != 0;
    // Exceptions stop here instead of passing into Qt's event handling, and the cursor is still
    // reset afterwards.
    try
    {
        if (items)
            dropItems(event, target.absoluteFilePath());
        else
            dropFiles(event, target.absoluteFilePath());
    }
    catch (const std::exception &e)
    {
        ZLOG(Error) << "drop failed:" << e.what();
    }
    setCursor(Qt::ArrowCursor);
}

void LocalDirTreeView::dropItems(QDropEvent *event, const QString &folder)
{
    const QStringList paths = ZELView::itemDragPaths(event->mimeData());
    ZELFileSystem *root = ZELFileSystem::getInstance();
    QList<ZELItem *> list;
    for (const QString &path : paths)
    {
        if (path.isEmpty())
            continue;
        if (ZELItem *item = root->findItemByPath(path))
            list.append(item);
    }
    // The folder tree does not know the read-only device mode: a move stays a move.
    const bool oneFolder = list.size() == 1 && list.first()->GetClassID() == ZELItem::ClassFolder;
    // The order matters: the user is asked about deleting only after decryptItems() has reported
    // success and only for a move.
    if (!list.isEmpty() && mainWindow->decryptItems(list, folder) && moveAction &&
        mainWindow->confirmFileDelete(oneFolder))
    {
        // Walks the paths rather than the list, whose pointers may be stale by now.
        for (const QString &path : paths)
        {
            // One try per path, so an item that can't be deleted doesn't stop the rest.
            try
            {
                // Resolved again: the extraction processed events.
                ZELItem *item = path.isEmpty() ? nullptr : root->findItemByPath(path);
                if (!item || item->isVault() || item->GetClassID() == ZELItem::ClassVault)
                    continue; // Vaults only ever leave by copy.
                // Only what really arrived is removed: a skipped or failed file keeps its vault copy.
                if (!ZELView::isExtractedAt(item, folder))
                {
                    ZLOG(Info) << "item not extracted completely, kept in its vault";
                    continue;
                }
                ZELItemContainer *container = item->GetParentContainer();
                if (!container)
                    continue;
                // Read while the item still exists, as the container deletes by name.
                const QString name = item->GetDisplayName();
                ZELItemTryLocker lock(container, true, ZELTimeouts::lockTimeoutMs());
                container->deleteItem_imp(name);
                // Released before the window is told of the change, so the refresh doesn't run
                // under this lock.
                lock.release();
                mainWindow->onFileSystemChanged(container);
            }
            catch (const std::exception &e)
            {
                ZLOG(Error) << "moved item not deleted:" << e.what();
            }
        }
    }
    // Reached even when nothing was extracted or the deletion was declined, so the folder's view
    // is refreshed in each of these cases.
    event->acceptProposedAction();
    mainWindow->onLocalFileSystemChanged(folder);
}

void LocalDirTreeView::dropFiles(QDropEvent *event, const QString &folder)
{
    const QStringList dropped = ZELView::localPaths(event->mimeData(), false);
    // The same first-path test as in dragMoveEvent(); a refusal leaves before anything is copied
    // or accepted.
    if (dropped.isEmpty() || refusedSelfDrop(folder, dropped.first()))
        return;
    // Never empty after the loop, since the first path has already passed. Dropping "/a/x" and
    // "/b/y" onto "/b" keeps only "/a/x".
    QStringList sources;
    for (const QString &source : dropped)
    {
        if (refusedSelfDrop(folder, source))
        {
            ZLOG(Info) << "dropped source lies in the target folder, skipped";
            continue;
        }
        sources.append(source);
    }
    mainWindow->copyDir(sources, folder, moveAction);
    mainWindow->onCrytoWorkerCompleted();
    mainWindow->syncDirView();
    event->acceptProposedAction();
    mainWindow->onLocalFileSystemChanged(folder);
}
