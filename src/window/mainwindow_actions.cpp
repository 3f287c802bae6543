// mainwindow_actions.cpp: which item actions are enabled, as the selection and the clipboard change.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/zelexception.h"
#include "core/zellogger.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"
#include "views/zelfilesystemmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUrl>

namespace
{
// Decides which vault actions the user can trigger at a given moment. A selection change reaches
// on_treeView_clicked, which turns a group of actions off, asks the canCopyItems, canCutItems and
// canPasteItems tests about some of them, then sets others by whether nothing, several items or
// one item is selected. A clipboard change takes a shorter path that refreshes Paste alone. The
// two paths meet in activeModel, which tells which pane is in use, and selecting a vault records
// currentVault and currentKey, the key that canPasteItems compares with the clipboard's.
const QString kCopyFormat = QStringLiteral("application/x-qt-windows-mime;value='Copy'");
const QString kCutFormat = QStringLiteral("application/x-qt-windows-mime;value='Cut'");
// The type this program puts on the clipboard beside file URLs for other programs.

bool isRoot(const ZELItem *item)
{
    // Null counts as "not the root", so a caller that needs a real item tests for null as well, as
    // canPasteItems does with its target.
    return item && item->GetClassID() == ZELItem::ClassFileSystem;
}

bool showsSearchResults(QAbstractItemView *view)
{
    // The search model is recognised by its object name alone, so renaming that object would make
    // search results be treated as an ordinary folder view.
    return view->model() && view->model()->objectName() == QLatin1String("ZELSearchModel");
}
} // namespace

bool MainWindow::canDelete(const QList<ZELItem *> &items) const
{
    // An empty selection has to be refused here: the loop below would find nothing to object to
    // and answer true.
    if (items.isEmpty())
        return false;
    for (ZELItem *item : items)
        if (!item->canDelete())
            return false;
    return true;
}

// One vault or the root among the selected items refuses the whole selection, so a mixed selection
// cannot be copied in part. Cut and Move follow the same rule through canCutItems.
bool MainWindow::canCopyItems()
{
    const QList<ZELItem *> items = selectedItems();
    if (items.isEmpty())
        return false;
    for (ZELItem *item : items)
        if (item->isVault() || isRoot(item))
            return false;
    return true;
}

bool MainWindow::canCutItems()
{
    return canCopyItems();
}

bool MainWindow::canPasteItems()
{
    // The detailed check below runs only if the clipboard's cipher and key both equal the current
    // ones; otherwise isPasteAvailable(false) gives the answer.
    if (clipboardCipher != MainWindow::vaultCipher || clipboardKey.toHex() != currentKey.toHex())
        return isPasteAvailable(false);
    const QMimeData *data = QApplication::clipboard()->mimeData();
    const bool copy = data && data->hasFormat(kCopyFormat);
    if (!copy && !(data && data->hasFormat(kCutFormat)))
        return isPasteAvailable(true);

    ZELItem *target = getCurrentItem();
    if (!target || target->GetClassID() == ZELItem::ClassFile || isRoot(target))
        return false;
    // Copy wins if both formats are present. The bytes are UTF-16, two to a code unit, hence the
    // halved size: 20 bytes give 10 units. The length is passed because the data need not end in a
    // null.
    const QByteArray raw = data->data(copy ? kCopyFormat : kCutFormat);
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(raw.constData()), raw.size() / 2);
    const QString targetPath = target->GetFullPath();
    for (const QString &path : text.split(QLatin1Char('|')))
    {
        // Refuses a target that is the item itself, lies inside it, or is already its parent. For
        // the path /V/a/b, the targets /V/a/b, /V/a/b/c and /V/a are refused, while /V/a/bc passes
        // because of the added slash. One refused path refuses the whole paste.
        if (targetPath == path || targetPath.startsWith(path + QLatin1Char('/')) ||
            targetPath == path.left(path.lastIndexOf(QLatin1Char('/'))))
            return false;
    }
    return true;
}

void MainWindow::zelSelectionChanged()
{
    // The vault click handler clears the computer pane's selection: reacting to the pane's own clearing
    // of the vault selection would undo the click in the pane.
    if (m_clearingVaultSelection)
        return;
    // The handler ignores the index and reads the selection from whichever view is showing, so
    // this call serves the icon view as well.
    on_treeView_clicked(ui->treeView->currentIndex());
}

void MainWindow::clipboardChanged()
{
    // A file manager's Copy or Cut changes what Paste can do while the selection stays as it was. Paste
    // stays off on the login page and while the computer pane is the one in use.
    if (!isLoggedIn || ui->centralStackedWidget->currentIndex() != CentralPage::FileView ||
        (activeModel && activeModel->objectName() == QLatin1String("LocalFileSystemModel")))
        return;
    ui->actionPasteItem->setEnabled(canPasteItems());
}

void MainWindow::on_treeView_clicked(const QModelIndex &)
{
    stopTimeOut();
    // These start disabled, so the code below only has to enable what the new selection allows,
    // and nothing in this group carries over from the previous one.
    for (QAction *action : {ui->actionDecrypt_File, ui->actionRemove_Vault, ui->actionRemove_Folder,
                            ui->actionRenameItem, ui->actionRestoreItem, ui->actionDeleteItem, ui->actionCopyItem,
                            ui->actionCutItem, ui->actionPasteItem, ui->actionMoveItem})
        action->setEnabled(false);
    ui->actionCopyItem->setEnabled(canCopyItems());
    ui->actionCutItem->setEnabled(canCutItems());
    ui->actionPasteItem->setEnabled(canPasteItems());
    ui->actionMoveItem->setEnabled(canCutItems());
    ui->fsTreeView->clearSelection();

    ZELItemContainer *shown = shownContainer();
    const bool page1 = ui->zelViewStackedWidget->currentIndex() == VaultViewPage::Icons;
    const QList<ZELItem *> items = page1 ? ui->listView->getSelectedZELItems() : ui->treeView->getSelectedZELItems();
    try
    {
        // With nothing selected, the actions apply to the container on show. Its canAddFolder
        // answer also governs the two backup actions, and its canAddFile answer also governs
        // Properties and the status line.
        if (items.isEmpty() && shown)
        {
            const bool folders = shown->canAddFolder();
            const bool files = shown->canAddFile();
            ui->actionNew_Folder->setEnabled(folders);
            ui->actionBackupVault->setEnabled(folders);
            ui->actionBackupAllVault->setEnabled(folders);
            ui->actionAdd_Files->setEnabled(files);
            ui->actionVaultProperty->setEnabled(files);
            ui->lblStatusText->setVisible(files);
            ui->lblStatusIcon->setVisible(files);
            ui->actionRestoreItem->setVisible(false);
            ui->actionOpenInFinder->setVisible(false);
            if (isRavelin)
                ui->actionChange_Password->setEnabled(false);
        }
        else if (items.size() > 1)
        {
            for (QAction *action : {ui->actionVaultProperty, ui->actionBackupVault, ui->actionBackupAllVault,
                                    ui->actionNew_Folder, ui->actionAdd_Files})
                action->setEnabled(false);
            ui->actionOpenInFinder->setVisible(false);
            if (isRavelin)
                ui->actionChange_Password->setEnabled(false);
            ui->actionDeleteItem->setEnabled(canDelete(items));
            // Among search results each selected item is tested, and one vault or root turns
            // Decrypt off. In an ordinary view only the container on show is tested.
            if (showsSearchResults(page1 ? static_cast<QAbstractItemView *>(ui->listView)
                                         : static_cast<QAbstractItemView *>(ui->treeView)))
            {
                bool decryptable = true;
                for (ZELItem *item : items)
                    decryptable = decryptable && !item->isVault() && !isRoot(item);
                ui->actionDecrypt_File->setEnabled(decryptable);
            }
            else
            {
                ui->actionDecrypt_File->setEnabled(!isRoot(shown));
            }
        }
        else if (items.size() == 1)
        {
            ZELItem *item = items.first();
            ZELItemTryLocker lock(item, false, ZELTimeouts::lockTimeoutMs());
            const int kind = item->GetClassID();
            ui->actionDecrypt_File->setEnabled(kind == ZELItem::ClassFile || kind == ZELItem::ClassFolder);
            ui->actionRemove_Folder->setEnabled(kind == ZELItem::ClassFolder);
            ui->actionDeleteItem->setEnabled(item->canDelete());
            // The local Rename and Delete share shortcuts with these; both enabled would fire neither.
            removeAction(ui->actionLocalRenameItem);
            removeAction(ui->actionLocalDeleteItem);
            ui->actionNew_Folder->setEnabled(item->canAddFolder());
            ui->actionAdd_Files->setEnabled(item->canAddFile());
            ui->actionVaultProperty->setEnabled(item->canAddFile());
            if (isRavelin)
                ui->actionChange_Password->setEnabled(item->isVault());
            // Inside a container other than the root, the container's answers replace those just
            // taken from the item, and Change Password goes off whatever the item is.
            if (shown && !isRoot(shown))
            {
                ui->actionNew_Folder->setEnabled(shown->canAddFolder());
                ui->actionAdd_Files->setEnabled(shown->canAddFile());
                ui->actionVaultProperty->setEnabled(shown->canAddFile());
                if (isRavelin)
                    ui->actionChange_Password->setEnabled(false);
            }
            ui->actionBackupVault->setEnabled(true);
            ui->actionBackupAllVault->setEnabled(true);
            if (auto *vault = dynamic_cast<ZELVault *>(item))
            {
                for (QAction *action :
                     {ui->actionRemove_Vault, ui->actionVaultProperty, ui->actionBackupVault, ui->actionBackupAllVault})
                    action->setEnabled(true);
                ui->actionRenameItem->setEnabled(vault->isLoaded());
                ui->lblStatusText->setVisible(true);
                ui->lblStatusIcon->setVisible(true);
                // The lock is given up before updateVaultStats runs, so nothing from here on may
                // count on holding the vault.
                lock.release();
                updateVaultStats(vault);
                ui->actionOpenInFinder->setVisible(false);
                ui->actionDeleteItem->setVisible(false);
                // Selecting an item that is not a vault leaves both fields alone, so they keep
                // naming the last vault selected here.
                currentVault = vault;
                currentKey = vault->vaultKey();
            }
            else
            {
                ui->actionRenameItem->setEnabled(!isRoot(item));
                // This is the last word on Properties for an item that is not a vault: it
                // overrides the canAddFile answers above, leaving the action on for a folder and
                // off for a file.
                ui->actionVaultProperty->setEnabled(kind == ZELItem::ClassFolder);
                ui->actionOpenInFinder->setVisible(false);
            }
        }
    }
    catch (const std::exception &e)
    {
        // Actions set before the exception keep their new state. The steps after the catch still
        // run, so activeModel is updated either way.
        showException(e);
    }
    updateSyncIcon();
    activeModel = ZELFileSystemModel::getInstance(this);
    if (!isRavelin)
        startTimeOut();
}
