#include "window/mainwindow.h"

#include "core/zellogger.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitem.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelstickmanager.h"
#include "views/zeldetacheditems.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelpromisedmimedata.h"
#include "views/zelview.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <exception>

namespace
{
// Drag extractions on the pool; they resolve and read vault items, so an unload waits for them.
QAtomicInt g_dragExtractions{0};
} // namespace

void MainWindow::waitForBackgroundExtractions()
{
    if (g_dragExtractions.loadAcquire() == 0 && !ZELPromisedMimeData::isStaging())
        return;
    // Their progress reaches the GUI thread through queued calls, so the wait keeps the loop running.
    QEventLoop wait;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &wait, [&wait] {
        if (g_dragExtractions.loadAcquire() == 0 && !ZELPromisedMimeData::isStaging())
            wait.quit();
    });
    poll.start(10);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void MainWindow::dropedFiles(const QStringList &itemPaths, const QString &folder, bool copy)
{
    // The read-only device mode refuses cutting, so a move there is a copy.
    const bool move = !copy && !isRavelin && !ZELStickManager::isRavelinMode();
    QPointer<MainWindow> self(this);
    g_dragExtractions.ref();
    QThreadPool::globalInstance()->start([self, itemPaths, folder, move] {
        QStringList extracted;
        try
        {
            ZELView::dropItemsAtPath(itemPaths, folder, &extracted);
        }
        catch (const std::exception &e)
        {
            ZLOG_ERROR << "drag extraction:" << e.what();
        }
        g_dragExtractions.deref();
        if (!move || extracted.isEmpty())
            return;
        // The tree and the views belong to the GUI thread: the deletions run there.
        QMetaObject::invokeMethod(
            qApp,
            [self, extracted, folder] {
                if (!self)
                    return;
                ZELFileSystem *root = ZELFileSystem::getInstance();
                bool deleted = false;
                for (const QString &path : extracted)
                {
                    try
                    {
                        ZELItem *item = root->findItemByPath(path);
                        // Vaults only ever leave by copy; what changed since is left alone.
                        if (!item || item->isVault() || !ZELView::isExtractedAt(item, folder))
                            continue;
                        ZELItemContainer *container = item->GetParentContainer();
                        if (!container)
                            continue;
                        ZLOG_DEBUG << "moving item ";
                        const QString name = item->GetDisplayName();
                        ZELItemTryLocker lock(container, true, ZELTimeouts::lockTimeoutMs());
                        deleted = container->deleteItem_imp(name) || deleted;
                        lock.release();
                        self->onFileSystemChanged(container);
                    }
                    catch (const std::exception &e)
                    {
                        ZLOG_ERROR << "moved item not deleted:" << e.what();
                    }
                }
                if (deleted)
                {
                    ZELDetachedItems::freeAll();
                    const ZELFileSystemModel *model = ZELFileSystemModel::existingInstance();
                    if (model && model->rootItem())
                        self->updateView(model->rootItem());
                }
            },
            Qt::QueuedConnection);
    });
}
