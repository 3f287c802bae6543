#include "views/zelview.h"

#include "core/fileutils.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "platform/dragglue.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitem.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelstickmanager.h"
#include "views/localfilesystemmodel.h"
#include "views/viewhost.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelpromisedmimedata.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>

#include <exception>
#include <memory>

extern const QMimeData *g_ownDragData;

namespace
{
// A drop brings files (URLs) or our own items; anything else is ignored.
bool takesDrop(QDropEvent *event, bool ownItems)
{
    if (event->mimeData()->hasUrls() || ownItems)
        return true;
    event->ignore();
    return false;
}
} // namespace

namespace
{
const QString kItemFormat = QStringLiteral("application/x-zelitem");

ZELItemContainer *shownContainer()
{
    const ZELFileSystemModel *model = ZELFileSystemModel::existingInstance();
    return model ? model->rootItem() : nullptr;
}

QString withoutTrailingSlash(QString path)
{
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// Selects exactly the row under the pointer, as the drag moves over it.
void selectUnder(QAbstractItemView *view, const QModelIndex &index)
{
    view->setCurrentIndex(index);
    if (QItemSelectionModel *selection = view->selectionModel())
    {
        QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
        if (view->selectionBehavior() == QAbstractItemView::SelectRows)
            flags |= QItemSelectionModel::Rows;
        selection->select(index, flags);
    }
    view->viewport()->update();
}

// The container a drop at this index goes into; null when there is none. A row that cannot hold items
// (a file in the details view, anything but a container in the icon view) means the shown container.
ZELItemContainer *vaultTargetAt(const QAbstractItemView *view, const QModelIndex &index, bool listView, bool &refused)
{
    refused = false;
    if (!index.isValid())
    {
        if (view->objectName() == QLatin1String("dirView"))
        {
            refused = true;
            return nullptr;
        }
        return shownContainer();
    }
    ZELItem *item = ZELView::itemFromIndex(index);
    auto *container = dynamic_cast<ZELItemContainer *>(item);
    if (!item || item->GetClassID() == ZELItem::ClassFile || (listView && (!container || !item->canAddFile())))
        return shownContainer();
    return container;
}

// Whether a drag of these item paths onto the container at target is refused: onto itself, into its
// own container, or into its own sub-folder.
bool refusedItemDrop(const QStringList &paths, const QString &target)
{
    ZELFileSystem *root = ZELFileSystem::getInstance();
    for (const QString &path : paths)
    {
        if (path.isEmpty())
            continue;
        if (target.startsWith(path + QLatin1Char('/')))
            return true;
        ZELItem *item = root->findItemByPath(path);
        if (!item)
            continue;
        if (item->GetFullPath() == target)
            return true;
        const ZELItem *parent = item->GetParent();
        if (parent && parent->GetFullPath() == target)
            return true;
    }
    return false;
}

QFileInfo localTargetAt(const QAbstractItemView *view, const QModelIndex &index)
{
    const auto *model = qobject_cast<const LocalFileSystemModel *>(view->model());
    if (!model)
        return QFileInfo();
    if (!index.isValid())
        return QFileInfo(model->rootPath());
    const QFileInfo info = model->fileInfo(index);
    if (!info.exists() || info.isFile())
        return QFileInfo(info.absolutePath());
    return info;
}
} // namespace

void ZELView::runItemDrag(QWidget *view, ViewHost *host, const QList<ZELItem *> &items)
{
    QStringList paths;
    for (const ZELItem *item : items)
        paths.append(item->GetFullDisplayPath());
    const bool moveOut = (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
    // An earlier drag is over: from now on a staged copy that goes away was taken by this one's drop.
    ZELPromisedMimeData::endMoveOutWatches();
    auto *data = new ZELPromisedMimeData(paths, ZELPromisedMimeData::Drag);
    data->setMoveOut(moveOut);
    QPointer<ZELPromisedMimeData> guard(data);
    auto *drag = new QDrag(view);
    drag->setMimeData(data);
    // File managers wait only a few seconds for the data of a drop: staging starts as soon as the
    // pointer leaves our windows. The target also turns null between two of our own widgets, so the
    // pointer itself is asked; and only started here: an event loop run inside the drag's own event
    // handling would take the drag's end (and its deletion) in the middle of Qt's delivery of a move.
    auto leftOurWindows = [data] {
        if (!QApplication::topLevelAt(QCursor::pos()))
            data->startStaging();
    };
    QObject::connect(drag, &QDrag::targetChanged, data, [leftOurWindows](QObject *target) {
        if (!target)
            leftOurWindows();
    });
    QPointer<QTimer> pointerWatch = new QTimer(drag);
    QObject::connect(pointerWatch, &QTimer::timeout, data, leftOurWindows);
    pointerWatch->start(100);
    setDragAndDropCursor(drag, true);
    // Hovering over the rows selects the one under the pointer; the drag leaves the selection as it was,
    // so that a later Delete acts on what the user chose.
    QPointer<QAbstractItemView> itemView = qobject_cast<QAbstractItemView *>(view);
    QPointer<QItemSelectionModel> selection = itemView ? itemView->selectionModel() : nullptr;
    QList<QPersistentModelIndex> selectedBefore;
    QPersistentModelIndex currentBefore;
    if (selection)
    {
        for (const QModelIndex &index : selection->selectedIndexes())
            selectedBefore << index;
        currentBefore = selection->currentIndex();
    }
    const Qt::DropAction result = runDrag(drag, Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // The drag object outlives the drag (the platform keeps it for the target): no staging after the drop.
    if (pointerWatch)
        pointerWatch->stop();
    if (itemView && selection && itemView->selectionModel() == selection)
    {
        QItemSelection before;
        for (const QPersistentModelIndex &index : selectedBefore)
            if (index.isValid())
                before.select(index, index);
        selection->setCurrentIndex(currentBefore, QItemSelectionModel::NoUpdate);
        selection->select(before, QItemSelectionModel::ClearAndSelect);
    }
    // A move to another program: the staging that the pointer's way out started is finished here, out of
    // the drag's event handling, so that the items leave the vault once the program has taken them.
    if (guard && moveOut && result == Qt::MoveAction && !drag->target())
    {
        guard->stage();
        if (guard && guard->isStaged())
            guard->watchMoveOut(host);
    }
}

void ZELView::dragEnter(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data->hasFormat(kItemFormat))
    {
        event->acceptProposedAction();
        return;
    }
    if (startsWithLocalFile(data))
    {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

bool ZELView::startsWithLocalFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return false;
    QByteArray bytes = data->data(QStringLiteral("text/uri-list"));
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const int end = bytes.indexOf('\n');
    const QString first = QString::fromLatin1(end < 0 ? bytes : bytes.left(end)).trimmed();
    // "file://localhost/..." is this computer too; a URL with another host names nothing a drop can read.
    return FixUrlEncoding(first).startsWith(QLatin1String("file:///"));
}

bool ZELView::hasOwnItems(const QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasFormat(kItemFormat))
        return false;
    if (data == g_ownDragData)
        return true;
    const QObject *source = event->source();
    return source && (source->inherits("ZELTreeView") || source->inherits("ZELListView"));
}

QStringList ZELView::localPaths(const QMimeData *data, bool fixEncoding)
{
    QStringList paths;
    if (!data)
        return paths;
    for (const QUrl &url : data->urls())
    {
        QUrl local = url;
        if (fixEncoding)
        {
            QByteArray encoded = url.toEncoded();
            const int nul = encoded.indexOf('\0');
            if (nul >= 0)
                encoded.truncate(nul);
            local = QUrl(FixUrlEncoding(QString::fromUtf8(encoded)), QUrl::TolerantMode);
        }
        // Only files on this computer count: a host name or another scheme names nothing we can read.
        if (!local.isLocalFile() || !local.host().isEmpty())
            continue;
        const QString path = local.toLocalFile();
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

bool ZELView::isSameOrInside(const QString &target, const QString &source)
{
    const QString t = withoutTrailingSlash(QDir::cleanPath(target));
    const QString s = withoutTrailingSlash(QDir::cleanPath(source));
    if (s.isEmpty())
        return false;
    return t == s || t.startsWith(s == QLatin1String("/") ? s : s + QLatin1Char('/'));
}

void ZELView::vaultDragMove(QAbstractItemView *view, QDragMoveEvent *event, bool listView)
{
    const QMimeData *data = event->mimeData();
    const bool items = hasOwnItems(event);
    if (!takesDrop(event, items))
        return;
    try
    {
        const QModelIndex index = view->indexAt(event->pos());
        if (index.isValid())
            selectUnder(view, index);
        bool refused = false;
        ZELItemContainer *target = vaultTargetAt(view, index, listView, refused);
        if (!target || !target->canAddFile())
        {
            event->ignore();
            return;
        }
        if (items && refusedItemDrop(itemDragPaths(data), target->GetFullPath()))
        {
            event->ignore();
            return;
        }
    }
    catch (const std::exception &e)
    {
        ZLOG(Error) << "drag refused:" << e.what();
        event->ignore();
        return;
    }
    event->setDropAction((event->keyboardModifiers() & Qt::ShiftModifier) ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

namespace
{
// The drop steps of the vault views, in the order vaultDrop takes them.

// Read-only mode takes no drop: says so and ignores the event. True when the drop was refused so.
bool refusedInReadOnlyMode(QAbstractItemView *view, ViewHost *host, QDropEvent *event, bool listView)
{
    if (!ZELStickManager::isRavelinMode())
        return false;
    host->showMessage(QMessageBox::Warning, view->windowTitle(),
                      QCoreApplication::translate(view->metaObject()->className(), "This vault is in read-only mode."),
                      {QCoreApplication::translate("MainWindowClass", "OK")});
    if (listView)
        host->updateView(shownContainer());
    event->setDropAction(Qt::CopyAction);
    event->ignore();
    return true;
}

// The full path of the container under the drop and of the container on show; false when there is no
// container there that takes files.
bool findDropTarget(QAbstractItemView *view, QDropEvent *event, bool listView, QString &target, QString &shownPath)
{
    try
    {
        bool refused = false;
        ZELItemContainer *container = vaultTargetAt(view, view->indexAt(event->pos()), listView, refused);
        if (!container)
            return false;
        ZELItemTryLocker lock(container, false, ZELTimeouts::lockTimeoutMs());
        if (!container->canAddFile())
        {
            lock.release();
            return false;
        }
        target = container->GetFullPath_imp();
        lock.release();
        if (ZELItemContainer *shown = shownContainer())
            shownPath = shown->GetFullPath();
    }
    catch (const std::exception &e)
    {
        ZLOG(Error) << "drop refused:" << e.what();
        return false;
    }
    return true;
}

// Local files: encrypted into the target; a move removes only the sources of a batch that went through
// and only after the user agreed. Returns the dropped URLs, whose folders the computer pane reads again.
QList<QUrl> dropLocalFiles(ViewHost *host, const QMimeData *data, const QString &target, bool listView, bool moveAction)
{
    if (!listView)
        ZLOG(Debug) << "Encrypt draged items. moveAction =" << (moveAction ? "true" : "false");
    host->activateAndRaise();
    const QList<QUrl> droppedUrls = data->urls();
    QStringList sources = ZELView::localPaths(data, !listView);
    if (!sources.isEmpty())
    {
        const bool added = host->encryptItems(target, sources);
        // A source goes only once the index naming its item is on disk.
        const bool oneFolder = sources.size() == 1 && QFileInfo(sources.first()).isDir();
        if (moveAction && added && host->confirmFileDelete(oneFolder))
            host->removeMovedSources(target, sources);
    }
    QCoreApplication::processEvents();
    return droppedUrls;
}

QPointer<QProgressDialog> newItemDropProgress(QAbstractItemView *view, int count)
{
    QPointer<QProgressDialog> progress =
        new QProgressDialog(QCoreApplication::translate("MainWindowClass", "Processing Items..."),
                            QCoreApplication::translate("MainWindowClass", "Cancel"), 0, count, view,
                            Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    progress->setWindowModality(Qt::WindowModal);
    progress->setFixedSize(400, 100);
    progress->setMinimumDuration(0);
    return progress;
}

// Resolves a dropped item afresh (the events processed since the drag may have changed the tree): the
// path of its parent and whether the target already holds an item of its name. False when it is gone or
// cannot be read; it is skipped then.
bool lookUpDroppedItem(ZELFileSystem *root, const QString &path, const QString &target, QString &parentPath,
                       bool &clash)
{
    try
    {
        ZELItem *item = root->findItemByPath(path);
        if (!item)
        {
            ZLOG(Info) << "dropped item no longer exists, skipped";
            return false;
        }
        ZELItemTryLocker lock(item, false, ZELTimeouts::lockTimeoutMs());
        if (const ZELItem *parent = item->GetParent())
            parentPath = parent->GetFullPath();
        clash = ZELFileSystem::exists(target + QLatin1Char('/') + item->GetDisplayName());
    }
    catch (const std::exception &e)
    {
        ZLOG(Error) << "dropped item skipped:" << e.what();
        return false;
    }
    return true;
}

// Asks before an item of the same name is replaced; Yes to All stops the asking. False when nothing may be
// replaced (No, or the box closed without an answer).
bool mayReplace(ViewHost *host, bool &askReplace)
{
    const int answer = host->showMessage(
        QMessageBox::Question, host->hostWindowTitle(),
        QCoreApplication::translate(
            "MainWindowClass",
            "There is already an item with the same name in this location. Do you want to replace it?"),
        {QCoreApplication::translate("MainWindowClass", " Yes "),
         QCoreApplication::translate("MainWindowClass", "Yes to All"),
         QCoreApplication::translate("MainWindowClass", " No ")});
    if (answer == 1)
        askReplace = false;
    return answer == 0 || answer == 1;
}

// Moves or copies one item into the target; a failure is said to the user. True when it went through.
bool moveOrCopyItem(ViewHost *host, ZELFileSystem *root, const QString &path, const QString &target, bool moveAction)
{
    bool done = false;
    try
    {
        done = moveAction ? root->moveItem(path, target) : root->copyItem(path, target);
    }
    catch (const std::exception &e)
    {
        ZLOG(Error) << "drop of an item failed:" << e.what();
    }
    if (!done)
        host->showMessage(QMessageBox::Warning, host->hostWindowTitle(),
                          QStringLiteral("%1 '%2' to '%3'!")
                              .arg(moveAction ? QCoreApplication::translate("MainWindowClass", "Failed to move")
                                              : QCoreApplication::translate("MainWindowClass", "Failed to copy"),
                                   path, target),
                          {QCoreApplication::translate("MainWindowClass", "OK")});
    return done;
}

// Vault items: moved or copied into the target one by one under a progress window that can cancel the
// rest, each resolved at its turn.
void dropVaultItems(QAbstractItemView *view, ViewHost *host, const QMimeData *data, const QString &target,
                    const QString &shownPath, bool moveAction)
{
    const QStringList paths = ZELView::itemDragPaths(data);
    const int n = paths.size();
    QPointer<QProgressDialog> progress = newItemDropProgress(view, n);
    const QString first = paths.value(0);
    if (target != shownPath && !ZELView::isSameOrInside(target, first))
        progress->show();
    bool askReplace = true;
    ZELFileSystem *root = ZELFileSystem::getInstance();
    for (int i = 0; i < n; ++i)
    {
        if (!progress || progress->wasCanceled())
            break;
        progress->setValue(i);
        const QString &path = paths.at(i);
        progress->setLabelText((moveAction ? QCoreApplication::translate("MainWindowClass", "Moving Item...")
                                           : QCoreApplication::translate("MainWindowClass", "Copying Item...")) +
                               path);
        QCoreApplication::processEvents();
        if (path.isEmpty())
            continue;
        if (target.startsWith(path + QLatin1Char('/')))
        {
            host->showMessage(QMessageBox::Warning, host->hostWindowTitle(),
                              QStringLiteral("%1 '%2' to '%3'!")
                                  .arg(QCoreApplication::translate("MainWindowClass", "Can not move"), path, target),
                              {QCoreApplication::translate("MainWindowClass", "OK")});
            continue;
        }
        QString parentPath;
        bool clash = false;
        if (!lookUpDroppedItem(root, path, target, parentPath, clash))
            continue;
        if (target == shownPath || ZELView::isSameOrInside(target, first))
            break;
        if (askReplace && clash && !mayReplace(host, askReplace))
            continue;
        if (!moveOrCopyItem(host, root, path, target, moveAction))
            continue;
        host->updateFSnView(parentPath);
    }
    if (progress)
    {
        progress->setValue(n);
        QCoreApplication::processEvents();
        delete progress;
    }
}

// The common end. The drop action is set to copy and the event ignored, so the drag source never deletes
// anything itself: moves were completed here.
void finishVaultDrop(QAbstractItemView *view, ViewHost *host, QDropEvent *event, bool listView, const QString &target,
                     const QList<QUrl> &droppedUrls)
{
    host->updateFSnView(target);
    if (ZELItemContainer *shown = shownContainer())
        host->updateView(shown);
    if (listView)
        host->syncDirView();
    host->onCrytoWorkerCompleted();
    for (const QUrl &url : droppedUrls)
        host->onLocalFileSystemChanged(url.toString());
    event->acceptProposedAction();
    event->setDropAction(Qt::CopyAction);
    event->ignore();
    if (!listView)
    {
        host->syncDirView();
        view->setCursor(Qt::ArrowCursor);
    }
}
} // namespace

void ZELView::vaultDrop(QAbstractItemView *view, ViewHost *host, QDropEvent *event, bool listView, bool &moveAction)
{
    if (!host)
        return;
    if (refusedInReadOnlyMode(view, host, event, listView))
        return;
    const QMimeData *data = event->mimeData();
    const bool items = hasOwnItems(event);
    if (!takesDrop(event, items))
        return;
    if (!listView)
    {
        view->setCursor(Qt::BusyCursor);
        ZLOG(Debug) << "keyboardModifiers = " << QString::number(int(event->keyboardModifiers()), 16);
    }
    const Qt::KeyboardModifiers moveKeys = listView ? Qt::KeyboardModifiers(Qt::ShiftModifier)
                                                    : Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::AltModifier);
    moveAction = (event->keyboardModifiers() & moveKeys) != 0;

    QString target;
    QString shownPath;
    if (!findDropTarget(view, event, listView, target, shownPath))
    {
        if (!listView)
            view->setCursor(Qt::ArrowCursor);
        return;
    }

    QList<QUrl> droppedUrls;
    if (!items)
        droppedUrls = dropLocalFiles(host, data, target, listView, moveAction);
    else
        dropVaultItems(view, host, data, target, shownPath, moveAction);
    finishVaultDrop(view, host, event, listView, target, droppedUrls);
}

void ZELView::localListDragMove(QAbstractItemView *view, QDragMoveEvent *event)
{
    const QMimeData *data = event->mimeData();
    const bool items = hasOwnItems(event);
    if (!takesDrop(event, items))
        return;
    const QModelIndex index = view->indexAt(event->pos());
    if (index.isValid())
        selectUnder(view, index);
    const QFileInfo target = localTargetAt(view, index);
    if (!target.exists())
    {
        event->ignore();
        return;
    }
    if (!items)
    {
        const QStringList sources = localPaths(data, true);
        if (!sources.isEmpty() && isSameOrInside(target.absoluteFilePath(), sources.first()))
        {
            event->ignore();
            return;
        }
    }
    ZLOG(Debug) << "keyboardModifiers = " << QString::number(int(event->keyboardModifiers()), 16);
    event->setDropAction((event->keyboardModifiers() & (Qt::ShiftModifier | Qt::AltModifier)) ? Qt::MoveAction
                                                                                              : Qt::CopyAction);
    event->accept();
}

void ZELView::localListDrop(QAbstractItemView *view, ViewHost *host, QDropEvent *event, bool &moveAction)
{
    if (!host)
        return;
    if (ZELStickManager::isRavelinMode())
    {
        host->showMessage(
            QMessageBox::Warning, view->windowTitle(),
            QCoreApplication::translate(view->metaObject()->className(), "This vault is in read-only mode."),
            {QCoreApplication::translate("MainWindowClass", "OK")});
        event->ignore();
        return;
    }
    const QMimeData *data = event->mimeData();
    const bool items = hasOwnItems(event);
    if (!takesDrop(event, items))
        return;
    view->setCursor(Qt::BusyCursor);
    moveAction = (event->keyboardModifiers() & (Qt::ShiftModifier | Qt::AltModifier)) != 0;
    const QFileInfo target = localTargetAt(view, view->indexAt(event->pos()));
    if (!target.exists())
    {
        event->ignore();
        view->setCursor(Qt::ArrowCursor);
        return;
    }
    const QString folder = QDir::cleanPath(target.absoluteFilePath());
    if (items)
    {
        // Always an extraction: the vault keeps its items.
        QList<ZELItem *> list;
        for (const QString &path : itemDragPaths(data))
        {
            if (path.isEmpty())
                continue;
            if (ZELItem *item = ZELFileSystem::getInstance()->findItemByPath(path))
                list.append(item);
        }
        if (!list.isEmpty())
            host->decryptItems(list, folder);
        view->setCursor(Qt::ArrowCursor);
        return;
    }
    const QStringList dropped = localPaths(data, true);
    if (dropped.isEmpty() || isSameOrInside(folder, dropped.first()) ||
        withoutTrailingSlash(QFileInfo(dropped.first()).absolutePath()) == withoutTrailingSlash(folder))
    {
        qDebug("drop in the same folder as it originates from");
        event->ignore();
        view->setCursor(Qt::ArrowCursor);
        return;
    }
    // A source copied into itself (or moved onto itself) would be removed before it is read.
    QStringList sources;
    for (const QString &source : dropped)
    {
        if (isSameOrInside(folder, source) ||
            withoutTrailingSlash(QFileInfo(source).absolutePath()) == withoutTrailingSlash(folder))
        {
            ZLOG(Info) << "dropped source lies in the target folder, skipped";
            continue;
        }
        sources.append(source);
    }
    host->copyDir(sources, folder, moveAction);
    host->onCrytoWorkerCompleted();
    event->acceptProposedAction();
    host->onLocalFileSystemChanged(folder);
    host->syncDirView();
    view->setCursor(Qt::ArrowCursor);
}

bool ZELView::isSafeLocalName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) && name.toUtf8().size() <= 255;
}

bool ZELView::extractFileAtPath(ZELItem *item, const QString &path)
{
    return extractFileAtPath(item, path, nullptr);
}

bool ZELView::extractFileAtPath(ZELItem *item, const QString &path, ExtractionRun *run)
{
    if (!item || (run && run->canceled()))
        return false;
    try
    {
        const QString name = item->GetDisplayName();
        if (!isSafeLocalName(name))
        {
            ZLOG(Warning) << "item name unusable as a local file name, skipped";
            return false;
        }
        const QString base = QFileInfo(path).canonicalFilePath();
        if (base.isEmpty())
            return false;
        const QString target = base + QLatin1Char('/') + name;
        const QFileInfo existing(target);
        if (existing.exists() || existing.isSymLink())
        {
            if (item->GetClassID() == ZELItem::ClassFile || existing.isSymLink() || !existing.isDir())
            {
                ZLOG(Warning) << "an entry of that name is in the way, not replaced";
                return false;
            }
        }
        if (item->GetClassID() == ZELItem::ClassFile)
        {
            auto *file = dynamic_cast<ZELFile *>(item);
            if (!file)
                return false;
            ZELItemTryLocker lock(item, false, ZELTimeouts::lockTimeoutMs());
            if (!Cindral::FileUtils::createPrivateFile(target))
                return false;
            try
            {
                if (run)
                {
                    quint64 told = 0;
                    file->decrypt(target, run->cancel, [run, &told](quint64 done, quint64 total) {
                        // The content file's header is no plain byte.
                        const quint64 plain = done > 512 && total > 512 ? done - 512 : 0;
                        if (plain > told && run->advanced)
                            run->advanced(plain - told);
                        told = qMax(told, plain);
                    });
                }
                else
                {
                    file->decrypt(target);
                }
            }
            catch (...)
            {
                QFile::remove(target);
                throw;
            }
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            Cindral::FileUtils::setModificationTime(target, item->GetModifiedDate());
            return true;
        }
        auto *container = dynamic_cast<ZELItemContainer *>(item);
        if (!container)
            return false;
        if (!existing.exists() && !QDir().mkdir(target))
            return false;
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Read with its index (one not read yet would otherwise give an empty folder that counts as extracted).
        bool all = true;
        for (ZELItem *child : container->children())
        {
            if (run && run->canceled())
                return false;
            all = extractFileAtPath(child, target, run) && all;
        }
        return all;
    }
    catch (const std::exception &e)
    {
        ZLOG(Error) << e.what();
        return false;
    }
}

bool ZELView::isExtractedAt(ZELItem *item, const QString &path)
{
    if (!item || !isSafeLocalName(item->GetDisplayName()))
        return false;
    try
    {
        const QFileInfo local(path + QLatin1Char('/') + item->GetDisplayName());
        if (local.isSymLink())
            return false;
        if (item->GetClassID() == ZELItem::ClassFile)
            return local.isFile() && quint64(local.size()) == item->GetOriginalSize();
        auto *container = dynamic_cast<ZELItemContainer *>(item);
        if (!container || !local.isDir())
            return false;
        for (ZELItem *child : container->children())
            if (!isExtractedAt(child, local.absoluteFilePath()))
                return false;
        return true;
    }
    catch (const std::exception &e)
    {
        ZLOG(Error) << e.what();
        return false;
    }
}

bool ZELView::dropItemsAtPath(const QStringList &itemPaths, const QString &path, QStringList *extracted,
                              const std::function<void()> &afterBlock)
{
    launchProgressWindow();
    // The bar follows the bytes: one large file moves it as well as many small ones.
    QList<ZELItem *> items;
    quint64 total = 0;
    for (const QString &itemPath : itemPaths)
    {
        ZELItem *item = itemPath.isEmpty() ? nullptr : ZELFileSystem::getInstance()->findItemByPath(itemPath);
        items << item;
        try
        {
            if (item)
                total += item->GetOriginalSize();
        }
        catch (const std::exception &e)
        {
            ZLOG(Error) << e.what();
        }
    }
    quint64 done = 0;
    int shown = 0;
    ExtractionRun run;
    run.cancel = progressWindowCancel();
    run.advanced = [&done, &shown, total, &afterBlock](quint64 bytes) {
        if (afterBlock)
            afterBlock();
        done += bytes;
        const int percent = total > 0 ? int(qMin<quint64>(done * 100 / total, 100)) : 0;
        if (percent != shown)
            setupProgressbar(shown = percent);
    };
    bool all = true;
    const int n = itemPaths.size();
    for (int i = 0; i < n && !run.canceled(); ++i)
    {
        ZELItem *item = items.at(i);
        if (!item)
        {
            all = false;
            continue;
        }
        setupProgressLabel(item->GetDisplayName());
        if (extractFileAtPath(item, path, &run))
        {
            if (extracted)
                extracted->append(itemPaths.at(i));
        }
        else
        {
            all = false;
        }
        if (total == 0)
            setupProgressbar((i + 1) * 100.0 / n);
    }
    closeProgressWindow();
    return all && !run.canceled();
}
