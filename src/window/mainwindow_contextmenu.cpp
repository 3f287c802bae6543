// mainwindow_contextmenu.cpp: the context menus of the vault views, their headers and the computer pane.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "platform/iconprovider.h"
#include "vault/zelitem.h"
#include "window/menumnemonics.h"

#include <QHeaderView>
#include <QMenu>

namespace
{
// A menu made from the shared actions; null entries become separators of this menu only.
void runMenu(const QList<QAction *> &entries, const QPoint &globalPos)
{
    // The menu lives only for this call and does not own the shared actions, so they survive it.
    // exec blocks until the menu closes, so the callers' startTimeOut comes after that.
    QMenu menu;
    for (QAction *action : entries)
    {
        if (action)
            menu.addAction(action);
        else
            menu.addSeparator();
    }
    // The entries are the window's actions: they take the letters free in this menu, as the window's menus
    // give theirs again when they open.
    MenuMnemonics::assign(menu.actions());
    menu.exec(globalPos);
}
} // namespace

// Must run before the menu opens, because it changes the visibility of shared actions as well as
// listing them.
QList<QAction *> MainWindow::vaultContextMenuActions()
{
    const QList<ZELItem *> items = selectedItems();
    if (isRavelin && !items.isEmpty())
    {
        // An item with an empty parent path sits at the top level and is treated as a vault.
        // Delete is then shown and enabled, undoing the hiding done in on_treeView_clicked; for a
        // folder inside a vault it is hidden. Only the first selected item is looked at.
        const bool vault = items.first()->GetParentPath().isEmpty();
        ui->actionDeleteItem->setVisible(vault);
        if (vault)
            ui->actionDeleteItem->setEnabled(true);
    }
    ui->actionRestoreItem->setVisible(false);
    ui->actionVaultProperty->setIcon(IconProvider::fromFile(QStringLiteral(":/res/transparent_icon.png")));
    // Hidden actions take no space, and QMenu by default merges neighbouring separators, so a
    // hidden Delete or Restore leaves no gap.
    return {ui->actionCopyItem,
            ui->actionCutItem,
            ui->actionPasteItem,
            ui->actionMoveItem,
            nullptr,
            ui->actionBackupVault,
            ui->actionRestoreItem,
            ui->actionAdd_Files,
            ui->actionDecrypt_File,
            nullptr,
            ui->actionNew_Folder,
            nullptr,
            ui->actionRenameItem,
            nullptr,
            ui->actionDeleteItem,
            ui->actionVaultProperty};
}

QList<QAction *> MainWindow::headerContextMenuActions() const
{
    return {ui->actionShowDateModified, ui->actionShowDateCreated, ui->actionShowOriginalSize};
}

QList<QAction *> MainWindow::localContextMenuActions() const
{
    // Both actions appear in the state that on_fsTreeView_clicked gives them; nothing is worked
    // out again here.
    return {ui->actionLocalRenameItem, ui->actionLocalDeleteItem};
}

void MainWindow::showContextMenu(const QPoint &position)
{
    stopTimeOut();
    const QList<QAction *> entries = vaultContextMenuActions();
    QAbstractItemView *view = ui->zelViewStackedWidget->currentIndex() == VaultViewPage::Icons
                                  ? static_cast<QAbstractItemView *>(ui->listView)
                                  : static_cast<QAbstractItemView *>(ui->treeView);
    // The position is relative to the viewport of the view that was clicked, so it has to be
    // mapped through the page on show.
    runMenu(entries, view->viewport()->mapToGlobal(position));
    startTimeOut();
}

void MainWindow::showHeaderContextMenu(const QPoint &position)
{
    stopTimeOut();
    runMenu(headerContextMenuActions(), ui->treeView->header()->mapToGlobal(position));
    startTimeOut();
}

void MainWindow::localShowContextMenu(const QPoint &position)
{
    stopTimeOut();
    runMenu(localContextMenuActions(), ui->fsTreeView->viewport()->mapToGlobal(position));
    startTimeOut();
}

void MainWindow::showDirViewContextMenu(const QPoint &position)
{
    stopTimeOut();
    // This list is written out separately from vaultContextMenuActions, so the visibility changes
    // made there do not happen on this path.
    runMenu({ui->actionCopyItem, ui->actionCutItem, ui->actionPasteItem, nullptr, ui->actionNew_Folder,
             ui->actionRenameItem, ui->actionMoveItem, ui->actionDeleteItem},
            ui->dirView->viewport()->mapToGlobal(position));
    startTimeOut();
}
