// mainwindow_clipboard.cpp: Copy, Cut and Paste of vault items and of files copied in a file manager.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/zelexception.h"
#include "core/zellogger.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitem.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelstickmanager.h"
#include "vault/zelvault.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelpromisedmimedata.h"
#include "views/zelview.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QUrl>

#include <cstring>
#include <exception>

namespace
{
const QString kGnome = QStringLiteral("x-special/gnome-copied-files");
const QString kKdeCut = QStringLiteral("application/x-kde-cutselection");

bool sameKey(const ZELKey &a, const ZELKey &b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

// Our own clipboard content, only while this process set it: other programs can offer the same formats.
const ZELPromisedMimeData *ownClipboardData()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? qobject_cast<const ZELPromisedMimeData *>(clipboard->mimeData()) : nullptr;
}

// Whether a file manager put its files on the clipboard with Cut: the first line of the GNOME format, or KDE's
// mark beside the URL list.
bool fileManagerCut(const QMimeData *data)
{
    if (!data || qobject_cast<const ZELPromisedMimeData *>(data))
        return false;
    if (data->hasFormat(kGnome))
        return data->data(kGnome).split('\n').value(0).trimmed() == "cut";
    return data->hasFormat(kKdeCut) && data->data(kKdeCut).trimmed() == "1";
}

// The local files a file manager put on the clipboard.
QStringList fileManagerFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || qobject_cast<const ZELPromisedMimeData *>(data))
        return files;
    QList<QUrl> urls;
    if (data->hasFormat(kGnome))
    {
        const QList<QByteArray> lines = data->data(kGnome).split('\n');
        for (int i = 1; i < lines.size(); ++i)
            if (!lines.at(i).trimmed().isEmpty())
                urls << QUrl::fromEncoded(lines.at(i).trimmed());
    }
    if (urls.isEmpty())
        urls = data->urls();
    for (const QUrl &url : urls)
        if (url.isLocalFile() && url.host().isEmpty() && !url.toLocalFile().isEmpty())
            files << url.toLocalFile();
    return files;
}
} // namespace

QList<ZELItem *> MainWindow::clipboardSelection() const
{
    if (ui->dirView->hasFocus())
        return ui->dirView->getSelectedZELItems();
    if (ui->zelViewStackedWidget->currentIndex() == VaultViewPage::Icons)
        return ui->listView->getSelectedZELItems();
    return ui->treeView->getSelectedZELItems();
}

void MainWindow::putItemsOnClipboard(bool cut)
{
    const QList<ZELItem *> items = clipboardSelection();
    clipboardCipher = vaultCipher;
    clipboardKey = currentKey;
    clipboardItems.clear();
    for (const ZELItem *item : items)
        clipboardItems << item->GetFullPath();
    // Nothing selected: the clipboard keeps what it held.
    if (clipboardItems.isEmpty())
        return;
    QGuiApplication::clipboard()->setMimeData(new ZELPromisedMimeData(
        clipboardItems, cut ? ZELPromisedMimeData::ClipboardCut : ZELPromisedMimeData::ClipboardCopy));
}

void MainWindow::on_actionCopyItem_triggered()
{
    try
    {
        putItemsOnClipboard(false);
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "copy:" << e.what();
    }
}

void MainWindow::on_actionCutItem_triggered()
{
    if (isRavelin || ZELStickManager::isRavelinMode())
    {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("This app is running on an Varnel Charger and is in read-only mode."), {tr("OK")});
        return;
    }
    try
    {
        putItemsOnClipboard(true);
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "cut:" << e.what();
    }
}

bool MainWindow::isPasteAvailable(bool inAppOnly) const
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data)
        return false;
    if (const ZELPromisedMimeData *own = qobject_cast<const ZELPromisedMimeData *>(data))
        return own->kind() != ZELPromisedMimeData::Drag;
    // Files copied in a file manager count also for the in-application question, as they always did.
    Q_UNUSED(inAppOnly)
    return !fileManagerFiles(data).isEmpty();
}

ZELItemContainer *MainWindow::pasteTarget() const
{
    const QList<ZELItem *> selected = clipboardSelection();
    if (selected.size() == 1)
        if (auto *container = dynamic_cast<ZELItemContainer *>(selected.first()))
            if (selected.first()->GetClassID() != ZELItem::ClassFile)
                return container;
    const ZELFileSystemModel *model = ZELFileSystemModel::existingInstance();
    return model ? model->rootItem() : nullptr;
}

void MainWindow::on_actionPasteItem_triggered()
{
    if (isRavelin || ZELStickManager::isRavelinMode())
    {
        refuseReadOnlyDevice();
        return;
    }
    if (!isPasteAvailable(false))
        return;
    pastedFiles.clear();
    if (!pasteTarget() || !QGuiApplication::clipboard()->mimeData())
        return;
    setCursor(Qt::WaitCursor);
    try
    {
        const ZELPromisedMimeData *own = ownClipboardData();
        if (own && own->kind() == ZELPromisedMimeData::ClipboardCopy)
            performInAppCopyOperation();
        else if (own && own->kind() == ZELPromisedMimeData::ClipboardCut)
            performInAppCutOperation();
        else if (!own)
        {
            const QMimeData *data = QGuiApplication::clipboard()->mimeData();
            for (const QString &file : fileManagerFiles(data))
                addPastedFile(file);
            // A cut in the file manager is a move: the plaintext originals must not stay behind.
            performCopyFromFinder(fileManagerCut(data));
        }
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "paste:" << e.what();
    }
    setCursor(Qt::ArrowCursor);
}

void MainWindow::performInAppCopyOperation()
{
    const ZELPromisedMimeData *own = ownClipboardData();
    if (own)
        pasteItems(own->itemPaths(), false);
}

void MainWindow::performInAppCutOperation()
{
    const ZELPromisedMimeData *own = ownClipboardData();
    if (own)
        pasteItems(own->itemPaths(), true);
}

void MainWindow::pasteItems(const QStringList &paths, bool move)
{
    // Items cross only between vaults of the same cipher and key as those in view at Copy time.
    if (clipboardCipher != vaultCipher || !sameKey(clipboardKey, currentKey))
    {
        ZLOG_INFO << "clipboard items come from a vault with another key, not pasted";
        if (!paths.isEmpty())
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("[%1] cannot be pasted here: it was copied or cut in a vault with another key. Items "
                           "not pasted: %2.")
                            .arg(paths.first())
                            .arg(paths.size()),
                        {tr("OK")});
        return;
    }
    ZELItemContainer *target = pasteTarget();
    if (!target)
        return;
    ZELFileSystem *root = ZELFileSystem::getInstance();
    const QString targetPath = target->GetFullPath();
    ZELVault *vault = nullptr;
    if (target->getVault(vault) != 0)
    {
        ZLOG_ERROR << "getVault failed";
        return;
    }
    QPointer<QProgressDialog> progress =
        new QProgressDialog(move ? tr("Moving Items...") : tr("Copying  file..."), tr("Cancel"), 0, paths.size(), this);
    progress->setObjectName(QStringLiteral("pasteProgress"));
    progress->setWindowTitle(appTitle());
    progress->setWindowModality(Qt::WindowModal);
    progress->setFixedSize(400, 100);
    progress->show();
    bool replaceAll = false;
    const quint64 lockAtStart = lockGeneration();
    try
    {
        for (int i = 0; i < paths.size(); ++i)
        {
            const QString &path = paths.at(i);
            ZELItem *item = path.isEmpty() ? nullptr : root->findItemByPath(path);
            if (!item)
                continue;
            if (!progress || progress->wasCanceled())
                break;
            progress->setValue(i);
            if (!move)
                progress->setLabelText(tr("Copying Item...") + path);
            QCoreApplication::processEvents();
            // Events ran: the tree may have changed, so everything is looked up again.
            item = root->findItemByPath(path);
            if (!item || !root->findItemByPath(targetPath))
                continue;
            const QString formerPath = item->GetParentPath();
            const bool clash = ZELFileSystem::exists(targetPath + QLatin1Char('/') + item->GetDisplayName());
            bool go = true;
            if (clash && !replaceAll)
            {
                go = showMessage(QMessageBox::Question, windowTitle(),
                                 tr("There is already a file with the same name in this location. Do you want to "
                                    "replace it?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
                replaceAll = go;
            }
            // Locked during the question or the events: the vaults are unloaded, the paste ends quietly.
            if (lockCameSince(lockAtStart))
            {
                delete progress;
                return;
            }
            if (go)
            {
                const bool done = move ? root->moveItem(path, targetPath) : root->copyItem(path, targetPath);
                if (!done)
                    ZLOG_INFO << "paste of an item refused";
            }
            if (move)
            {
                // Saved with the window alive first (work of this program may hold the vault's saves); the tree is
                // looked up again after that wait as after the others.
                auto *former = dynamic_cast<ZELItemContainer *>(root->findItemByPath(formerPath));
                if (former && saveVaultOf(former) && !lockCameSince(lockAtStart))
                    onFileSystemChanged(former);
            }
        }
    }
    catch (const ZELException &e)
    {
        delete progress;
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), {tr("OK")});
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (lockCameSince(lockAtStart))
    {
        delete progress;
        return;
    }
    if (auto *stillThere = dynamic_cast<ZELItemContainer *>(root->findItemByPath(targetPath)))
        if (saveVaultOf(stillThere) && !lockCameSince(lockAtStart))
            onFileSystemChanged(stillThere);
    if (progress)
    {
        progress->setValue(paths.size());
        QCoreApplication::processEvents();
        delete progress;
    }
    // A copied set is pasted once; a cut set stays, and its paths no longer name anything.
    if (!move)
        QGuiApplication::clipboard()->clear();
    const ZELFileSystemModel *model = ZELFileSystemModel::existingInstance();
    ZELItemContainer *shown = model ? model->rootItem() : nullptr;
    if (shown)
        updateView(shown);
    else if (auto *again = dynamic_cast<ZELItemContainer *>(root->findItemByPath(targetPath)))
        updateView(again);
    syncDirView();
}

void MainWindow::addPastedFile(const QString &path)
{
    pastedFiles.append(path);
}

void MainWindow::performCopyFromFinder(bool move)
{
    ZLOG_DEBUG << "performCopyFromFinder";
    ZELItemContainer *target = pasteTarget();
    if (!target)
    {
        ZLOG_ERROR << "container";
        return;
    }
    bool canAdd = false;
    QString displayPath;
    try
    {
        ZELItemTryLocker lock(target, false, ZELTimeouts::lockTimeoutMs());
        ZELVault *vault = nullptr;
        if (target->getVault(vault) != 0 || !vault)
        {
            ZLOG_ERROR << "getVault failed";
            return;
        }
        vaultCipher = vault->cipher();
        canAdd = target->canAddFile();
        displayPath = target->GetFullDisplayPath();
    }
    catch (const ZELException &e)
    {
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), {tr("OK")});
        return;
    }
    if (!canAdd)
    {
        showMessage(QMessageBox::Warning, windowTitle(), tr("Cannot add files here."), {tr("OK")});
        return;
    }
    if (pastedFiles.isEmpty())
    {
        ZLOG_ERROR << "No files found to be copied from finder";
        return;
    }
    startTimeOut();
    const quint64 lockAtStart = lockGeneration();
    encryptItems(displayPath, pastedFiles);
    // Locked meanwhile: the lock saved and unloaded the vault, and the paste ends quietly.
    if (lockCameSince(lockAtStart))
    {
        onCrytoWorkerCompleted();
        return;
    }
    // Each file that went in moves, also when the batch ended early; as the file manager does after a cut
    // and paste, the clipboard is left empty.
    if (move && removeMovedSources(displayPath, pastedFiles))
        QGuiApplication::clipboard()->clear();
    updateFSnView(displayPath);
    syncDirView();
    onCrytoWorkerCompleted();
}

void MainWindow::clearClipboardForLock()
{
    clipboardItems.clear();
    ZELPromisedMimeData::lockAll();
}
