// mainwindow_navigation.cpp: navigating the vault views: the shown container, history, view modes, columns.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/zelexception.h"
#include "core/zellogger.h"
#include "dialogs/formfit.h"
#include "vault/zelcolumn.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"
#include "views/localfilesystemmodel.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelfilesystemtreemodel.h"
#include "views/zelsearchmodel.h"
#include "views/zelview.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QTimer>

namespace
{
// Null counts as not the root, so the result of shownContainer() can be passed in untested.
bool isRoot(const ZELItem *item)
{
    return item && item->GetClassID() == ZELItem::ClassFileSystem;
}

// Gives null both for a null item and for one that cannot hold others, such as a file. Callers use
// that single test to tell the two kinds apart.
ZELItemContainer *asContainer(ZELItem *item)
{
    return dynamic_cast<ZELItemContainer *>(item);
}
} // namespace

// Keep the slots as member functions when adding connections: Qt can recognise a repeated
// connection only for those, so a lambda would defeat Qt::UniqueConnection and run once more after
// each model change.
void MainWindow::connectNavigation()
{
    // Called again whenever the views get a model: every connection is made once.
    const auto once = Qt::UniqueConnection;
    connect(ui->treeView, &QWidget::customContextMenuRequested, this, &MainWindow::showContextMenu, once);
    connect(ui->listView, &QWidget::customContextMenuRequested, this, &MainWindow::showContextMenu, once);
    connect(ui->treeView->header(), &QWidget::customContextMenuRequested, this, &MainWindow::showHeaderContextMenu,
            once);
    connect(ui->fsTreeView, &QWidget::customContextMenuRequested, this, &MainWindow::localShowContextMenu, once);
    connect(ui->dirView, &QWidget::customContextMenuRequested, this, &MainWindow::showDirViewContextMenu, once);
    connect(ZELFileSystemModel::getInstance(this), &ZELFileSystemModel::modelSorted, this, &MainWindow::onModelSorted,
            once);
    // The selection models are replaced with every model change (search results and back).
    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(ui->treeView), static_cast<QAbstractItemView *>(ui->listView)})
        if (view->selectionModel())
            connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    &MainWindow::zelSelectionChanged, once);
}

// Sets the logged-in flag and turns on the actions directly, without loading a vault or setting a
// key. Code that needs currentKey or a loaded vault gets neither from here.
void MainWindow::enterFileViewForTest()
{
    isLoggedIn = true;
    ui->centralStackedWidget->setCurrentIndex(CentralPage::FileView);
    ui->actionDetails->setEnabled(true);
    ui->actionList->setEnabled(true);
    ui->actionThumbnail->setEnabled(true);
    ui->qSearchLed->setEnabled(true);
    ui->actionLock->setVisible(true);
    ui->actionLock->setEnabled(true);
    searchIndexRequested = false;
}

// Returns a reference to the live list, so it changes as addHistory appends. The static empty list
// gives callers something valid to refer to while there is no history.
const QStringList &MainWindow::historyEntries() const
{
    static const QStringList none;
    return history ? *history : none;
}

// The model's root item is the record of which container is shown; updateView changes it through
// setRootItem. The result is null before a model exists, so callers have to test it.
ZELItemContainer *MainWindow::shownContainer() const
{
    ZELFileSystemModel *model = ZELFileSystemModel::existingInstance();
    return model ? model->rootItem() : nullptr;
}

// Focus decides before the page does: with the folder tree focused, its selection wins over
// whatever the file list has selected. Moving the focus can therefore change the answer even
// though no selection changed.
QList<ZELItem *> MainWindow::selectedItems()
{
    if (ui->dirView->hasFocus())
        return ui->dirView->getSelectedZELItems();
    if (ui->zelViewStackedWidget->currentIndex() == VaultViewPage::Icons)
        return ui->listView->getSelectedZELItems();
    return ui->treeView->getSelectedZELItems();
}

// Exactly one selected item stands for itself. With none or several, the shown container is
// returned: three selected files give the folder they are listed in. When the folder tree has the
// focus the file list's selection is ignored.
ZELItem *MainWindow::getCurrentItem()
{
    if (ui->dirView->hasFocus())
        return shownContainer();
    const QList<ZELItem *> items = ui->zelViewStackedWidget->currentIndex() == VaultViewPage::Icons
                                       ? ui->listView->getSelectedZELItems()
                                       : ui->treeView->getSelectedZELItems();
    return items.size() == 1 ? items.first() : shownContainer();
}

// Differs from getCurrentItem in how it treats files and larger selections. One selected folder or
// vault is returned itself; one file, or two folders, give the parent of the first selected item.
// An empty selection gives the shown container, and that test must stay ahead of the calls to
// first().
ZELItem *MainWindow::getParentItem()
{
    if (ui->dirView->hasFocus())
        return shownContainer();
    const QList<ZELItem *> items = ui->zelViewStackedWidget->currentIndex() == VaultViewPage::Icons
                                       ? ui->listView->getSelectedZELItems()
                                       : ui->treeView->getSelectedZELItems();
    if (items.isEmpty())
        return shownContainer();
    if (items.size() == 1 && items.first()->GetClassID() != ZELItem::ClassFile)
        return items.first();
    return items.first()->GetParent();
}

void MainWindow::showException(const std::exception &e)
{
    ZLOG_ERROR << e.what();
    showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QStringList{tr("OK")});
}

// The common step for showing a container: puts the file system model back, makes the container
// its root, then works out the title and the state of the actions from it. It does not record
// history; callers that want an entry call addHistory themselves. Exceptions end here in a
// message, so a caller goes on as usual even if the update stopped halfway.
void MainWindow::updateView(ZELItemContainer *container)
{
    if (!container)
        return;
    try
    {
        showFileSystemView();
        ZELFileSystemModel::getInstance(this)->setRootItem(container);
        connectNavigation();
        // Held to the end of the try block, so the questions put to the container below, and the
        // statistics and view mode calls, run while it is in place.
        ZELItemTryLocker lock(container, false, ZELTimeouts::lockTimeoutMs());

        // Whether files can be added picks the title: a container that takes none is headed "My
        // Vault", one that does "My Protected Files", and a folder gets its path appended.
        // section() drops the first part, so "Work/Docs/2024" becomes "My Protected Files -
        // /Docs/2024". Empty parts are skipped, so a leading slash would not shift the count. The
        // two QChar values open and close a directional isolate and must stay paired.
        const bool acceptsFiles = container->canAddFile();
        QString title = QCoreApplication::translate("MainWindowClass", "My Vault");
        if (acceptsFiles)
        {
            title = QCoreApplication::translate("MainWindowClass", "My Protected Files");
            if (container->GetClassID() == ZELItem::ClassFolder)
                // The path keeps its own left-to-right order in an Arabic window and with Arabic names.
                title += QStringLiteral(" - ") + QChar(0x2066) + QLatin1Char('/') +
                         container->GetFullDisplayPath().section(QLatin1Char('/'), 1, -1, QString::SectionSkipEmpty) +
                         QChar(0x2069);
        }
        showFittedTitle(ui->lblVaultTitle, title);

        // Read before the focus is moved to the tree view below, because selectedItems() chooses
        // its view by focus.
        const QList<ZELItem *> selection = selectedItems();
        ui->actionDecrypt_File->setEnabled(false);
        ui->actionRemove_Folder->setEnabled(false);
        // The File menu offers these once unlocked (the form places them nowhere); both wrap or prove keys
        // with the user key, which the read-only device mode lacks. Search results turn Add Existing off.
        ui->actionNew_Vault->setEnabled(isLoggedIn && !isRavelin);
        ui->actionAdd_Existing_Vault->setEnabled(isLoggedIn && !isRavelin);
        ui->actionAdd_Files->setEnabled(acceptsFiles);
        const bool acceptsFolders = container->canAddFolder();
        ui->actionNew_Folder->setEnabled(acceptsFolders);
        ui->actionVaultProperty->setEnabled(acceptsFolders);
        ui->actionBackupAllVault->setEnabled(acceptsFolders);
        // In this mode the action is switched off; otherwise its state is left to other code.
        if (isRavelin)
            ui->actionChange_Password->setEnabled(false);
        ui->actionOptions->setEnabled(isLoggedIn);
        ui->actionSelectAll->setEnabled(isLoggedIn);
        // In the isRavelin mode the lock action is left alone here, because endNavigation sets it
        // according to whether the root is shown.
        if (!isRavelin)
            ui->actionLock->setEnabled(isLoggedIn);
        ui->actionBackupVault->setVisible(isLoggedIn);
        ui->actionDeleteItem->setVisible(isLoggedIn);
        ui->actionBackupAllVault->setVisible(isLoggedIn || isRavelin);
        ui->actionRestore_Vault->setVisible(isLoggedIn || isRavelin);
        // The size is tested first, since first() must not be called on an empty list.
        ui->actionRenameItem->setEnabled(selection.size() == 1 && !isRoot(selection.first()));
        ui->actionDeleteItem->setEnabled(!selection.isEmpty() && canDelete(selection));
        ui->actionRemove_Vault->setEnabled(selection.size() == 1 && selection.first()->isVault());
        ui->actionCopyItem->setEnabled(canCopyItems());
        ui->actionCutItem->setEnabled(canCutItems());
        ui->actionMoveItem->setEnabled(canCutItems());
        ui->actionPasteItem->setEnabled(canPasteItems());
        ui->actionMoveHome->setEnabled(!isRoot(container));
        // historyIndex is a position between entries, from 0 to the size of the list: entries
        // before it can be stepped back over, those from it on can be stepped forward to. With
        // three entries and index 3, Back is on and Forward off; after one step back the index is
        // 2 and both are on.
        ui->actionMoveBack->setEnabled(historyIndex > 0);
        ui->actionMoveForward->setEnabled(history && historyIndex < history->size());

        if (!isRoot(container))
            updateVaultStats(container);
        // Details has to be applied again because its page depends on the container just set:
        // showListMode falls back to icons for the root and returns to the table inside a vault.
        // The call also goes through endNavigation, which outside the isRavelin mode starts the
        // timeout again.
        if (ui->actionDetails->isChecked())
            on_actionDetails_triggered();
        ui->treeView->setFocus();
        updateSyncIcon();
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
}

// Brings both views back from another model, such as search results, to the file system model. The
// tree view's model is tested for both, as the two are switched together here. With the right
// model already in place only the drop settings are touched.
void MainWindow::showFileSystemView()
{
    QAbstractItemModel *model = ui->treeView->model();
    if (model && model->objectName() != QLatin1String("ZELFileSystemModel"))
    {
        ZELFileSystemModel *items = ZELFileSystemModel::getInstance(this);
        for (QAbstractItemView *view :
             {static_cast<QAbstractItemView *>(ui->treeView), static_cast<QAbstractItemView *>(ui->listView)})
        {
            view->setModel(items);
            view->setDragEnabled(true);
            view->setAcceptDrops(true);
        }
        connectNavigation();
        // The models are exchanged before this call because updateView comes straight back into
        // this method. The recursion ends since the tree view's model now carries the name tested
        // above. A null root is harmless, as updateView returns on it.
        updateView(items->rootItem());
    }
    // Must follow the loop, which turns drops on for both file views.
    if (isRavelin)
    {
        ui->treeView->setAcceptDrops(false);
        ui->listView->setAcceptDrops(false);
        ui->dirView->setAcceptDrops(false);
    }
}

// Reports a failed load to the user itself, so callers need only give up when it returns false.
// Signals are connected after load() has returned, so a vault whose load throws gets none.
bool MainWindow::loadVaultForView(ZELVault *vault)
{
    try
    {
        vault->load();
        connect_vault_signals(vault);
    }
    catch (const std::exception &e)
    {
        showMessage(QMessageBox::Warning, appTitle(),
                    tr("This vault could not be loaded, it may be located on another computer or the original "
                       "vault file has been manually removed. The error is: %1")
                        .arg(QString::fromUtf8(e.what())),
                    QStringList{tr("OK")});
        return false;
    }
    // The vault is asked rather than assumed loaded: a load that ends without an exception but
    // leaves it unloaded also counts as a failure, though no message is shown for it.
    return vault->isLoaded();
}

void MainWindow::focusFileList()
{
    if (ui->zelViewStackedWidget->currentIndex() == VaultViewPage::Icons)
        ui->listView->setFocus();
    else
        ui->treeView->setFocus();
}

// Opens the first vault in the list, loading it if necessary. If the first item cannot be found
// again as a vault, the root is shown instead; if the vault does not load, the method stops after
// the message from loadVaultForView.
void MainWindow::showAddFileScreen()
{
    ZELFileSystem *root = ZELFileSystem::getInstance();
    // With every vault disconnected there is nothing to open: the list of vaults is the place to be.
    ZELItem *first = root->getItemAt(0);
    if (!first)
    {
        updateView(root);
        ChangeDefaultView();
        return;
    }
    try
    {
        auto *vault = dynamic_cast<ZELVault *>(root->findItemByPath(first->GetDisplayName()));
        if (!vault)
        {
            updateView(root);
            return;
        }
        addHistory(vault);
        if (ui->actionDetails->isChecked())
        {
            ZELFileSystemModel::getInstance(this)->setNameWrapped(false);
            showViewPage(VaultViewPage::Details);
        }
        if (!vault->isLoaded() && !loadVaultForView(vault))
            return;
        MainWindow::vaultCipher = int(vault->cipher());
        updateView(vault);
        // Has to come after updateView, because it looks for the container that updateView has
        // just made the shown one.
        syncDirView();
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
}

// Shows the icons without giving up the user's choice of Details or List. The thumbnail slot
// checks its own action and clears the other two, so their states are saved first and put back
// afterwards. With Details checked, the result is an icon page with Details still checked, which
// applyCheckedMode turns back into the table when a container is entered. setChecked() does not
// emit triggered(), so restoring the marks does not switch the page.
void MainWindow::ChangeDefaultView()
{
    const bool details = ui->actionDetails->isChecked();
    const bool list = ui->actionList->isChecked();
    on_actionThumbnail_triggered();
    if (details || list)
    {
        ui->actionDetails->setChecked(details);
        ui->actionList->setChecked(list);
        ui->actionThumbnail->setChecked(false);
    }
    ui->lblStatusText->setText(QString());
    ui->lblStatusIcon->hide();
}

// Makes the folder tree's current row follow the shown container. Setting the current index does
// not emit clicked(), so this does not lead back into on_dirView_clicked. A failure is merely
// logged, and the tree then keeps the row it had.
void MainWindow::syncDirView()
{
    ZELItemContainer *container = shownContainer();
    if (!container)
        return;
    try
    {
        ZELItemTryLocker lock(container, true, ZELTimeouts::lockTimeoutMs());
        const QString path = container->GetFullPath_imp();
        // A container without a path has no row to look for, so the tree's current row is left as
        // it is.
        if (path.isEmpty())
            return;
        ZELFileSystemTreeModel *tree = ZELFileSystemTreeModel::getInstance(this);
        for (int row = 0; row < tree->rowCount(); ++row)
        {
            const QModelIndex found = findDirViewItem(tree->index(row, 0), path);
            if (found.isValid())
            {
                ui->dirView->expand(found);
                ui->dirView->scrollTo(found, QAbstractItemView::EnsureVisible);
                ui->dirView->setCurrentIndex(found);
                return;
            }
        }
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "syncDirView" << e.what();
    }
}

// Searches depth first from start and returns an invalid index when nothing matches. Files are
// turned away at once, as is an invalid start. Exceptions are caught at each level, so a branch
// that fails counts as not found and the caller goes on with the next row.
QModelIndex MainWindow::findDirViewItem(const QModelIndex &start, const QString &fullPath)
{
    try
    {
        ZELFileSystemTreeModel *tree = ZELFileSystemTreeModel::getInstance(this);
        ZELItem *item = start.isValid() ? tree->itemFromIndex(start) : nullptr;
        if (!item || ZELFileSystem::isFileItem(item))
            return QModelIndex();
        const QString itemPath = item->GetFullPath_imp();
        if (itemPath == fullPath)
            return start;
        // Skips branches that cannot contain the path. Looking for "/A/B", the search goes into
        // "/A" but leaves "/C" without reading its children. The prefix is just a filter: "/A"
        // also lets "/AB/x" through, and the exact comparison above, where case counts, decides
        // the match.
        if (!fullPath.startsWith(itemPath, Qt::CaseInsensitive))
            return QModelIndex();
        auto *container = asContainer(item);
        const int count = container ? container->getContainerItemCount_imp() : 0;
        for (int row = 0; row < count; ++row)
        {
            const QModelIndex found = findDirViewItem(tree->index(row, 0, start), fullPath);
            if (found.isValid())
                return found;
        }
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "findDirViewItem" << e.what();
    }
    return QModelIndex();
}

// The tree is given its root again first and the shown container looked up after that, since rows
// found before the change cannot be relied on.
void MainWindow::onModelSorted()
{
    ZELFileSystemTreeModel::getInstance(this)->setRootItem(ZELFileSystem::getInstance());
    syncDirView();
}

// Takes a path, not a pointer, so the item is looked up when the update actually runs. If it has
// gone in the meantime, or is not a container, nothing happens.
void MainWindow::updateFSnView(const QString &itemPath)
{
    // Locked meanwhile (a drop or a batch that ends after the lock): the lock saved what it could, and
    // nothing is shown behind the login page.
    if (isLocked())
        return;
    try
    {
        auto *container = asContainer(ZELFileSystem::getInstance()->findItemByPath(itemPath));
        if (!container)
            return;
        {
            // The inner braces end this lock before updateView takes its own on the same
            // container.
            ZELItemTryLocker lock(container, false, ZELTimeouts::lockTimeoutMs());
            onFileSystemChanged(container);
        }
        updateView(container);
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
}

// Keeps display paths instead of pointers, so entries stay usable as text when items go away;
// stepHistory looks them up again. Only a repeat of the last entry is dropped: entering A twice
// leaves one A, while A, B, A leaves three entries. Appending does not cut entries ahead of the
// index: with A, B, C and index 1, entering D gives four entries and index 4.
void MainWindow::addHistory(ZELItemContainer *container)
{
    if (!history || !container)
        return;
    const QString path = container->GetFullDisplayPath();
    if (history->isEmpty() || history->last() != path)
    {
        history->append(path);
        historyIndex = history->size();
    }
}

// Enters a container with history, view mode and folder tree kept in step. A vault is loaded
// first, and if that fails the method returns before the key, the history or the view has changed.
// updateView must precede the last two calls, since both work from the container it sets.
void MainWindow::enterContainer(ZELItemContainer *container)
{
    auto *vault = dynamic_cast<ZELVault *>(container);
    if (vault)
    {
        if (!vault->isLoaded() && !loadVaultForView(vault))
            return;
        MainWindow::vaultCipher = int(vault->cipher());
        currentKey = vault->vaultKey();
        searchIndexRequested = false;
    }
    addHistory(container);
    updateView(container);
    applyCheckedMode();
    syncDirView();
}

void MainWindow::on_treeView_doubleClicked(const QModelIndex &index)
{
    ZELItem *item = index.isValid() ? ZELView::itemFromIndex(index) : nullptr;
    // Leaving before stopTimeOut() matters: a return after it would keep the timeout stopped.
    if (!item)
        return;
    stopTimeOut();
    // Files and vaults open through openItem (their checks and messages); folders are entered here.
    auto *container = asContainer(item);
    if (container && item->GetClassID() != ZELItem::ClassVault)
        enterContainer(container);
    else
        openItem(item);
    startTimeOut();
}

void MainWindow::on_listView_clicked(const QModelIndex &index)
{
    on_treeView_clicked(index);
}

void MainWindow::on_listView_doubleClicked(const QModelIndex &index)
{
    on_treeView_doubleClicked(index);
}

// Shows the clicked vault or folder without adding a history entry, and without syncDirView, since
// the click has already chosen the row. An item that is no container leaves the view unchanged.
void MainWindow::on_dirView_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    stopTimeOut();
    try
    {
        ZELItem *item = ZELFileSystemTreeModel::getInstance(this)->itemFromIndex(index);
        if (auto *vault = dynamic_cast<ZELVault *>(item))
        {
            if (vault->isLoaded() || loadVaultForView(vault))
                updateView(vault);
        }
        else if (auto *container = asContainer(item))
        {
            updateView(container);
        }
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
    activeModel = ZELFileSystemModel::getInstance(this);
    if (!isRavelin)
        startTimeOut();
}

// With neither Details nor List checked nothing is done, and the page stays as it is.
void MainWindow::applyCheckedMode()
{
    for (QAction *mode : {ui->actionDetails, ui->actionList})
    {
        if (!mode->isChecked())
            continue;
        showListMode(mode);
        checkViewMode(mode);
        return;
    }
}

// Leaves just the given mode checked. setChecked() does not emit triggered(), so the slots of the
// three actions are not run from here.
void MainWindow::checkViewMode(QAction *mode)
{
    for (QAction *each : {ui->actionDetails, ui->actionList, ui->actionThumbnail})
        each->setChecked(each == mode);
}

// List and thumbnails share the Icons page, so changing between those two returns at once. A real
// change of page carries the current index over directly, which works because both views are given
// the same model.
void MainWindow::showViewPage(int page)
{
    if (ui->zelViewStackedWidget->currentIndex() == page)
        return;
    // The item the user was on stays current in the view brought to the front.
    const bool details = page == VaultViewPage::Details;
    QAbstractItemView *from = details ? static_cast<QAbstractItemView *>(ui->listView) : ui->treeView;
    QAbstractItemView *to = details ? static_cast<QAbstractItemView *>(ui->treeView) : ui->listView;
    ui->zelViewStackedWidget->setCurrentIndex(page);
    const QModelIndex current = from->currentIndex();
    // An index that stands for the shown container itself is not one of its entries, so it is not
    // carried over.
    if (current.isValid() && ZELFileSystemModel::getInstance(this)->itemFromIndex(current) != shownContainer())
        to->setCurrentIndex(current);
}

// Closes a navigation step. Normally that means starting the timeout again; in the isRavelin mode
// the timeout is left alone and, after a change of place, the lock action is turned on inside a
// vault and off at the root. Callers that only change the view mode pass false for lockStep.
void MainWindow::endNavigation(bool lockStep)
{
    if (isRavelin)
    {
        if (lockStep)
            ui->actionLock->setEnabled(!isRoot(shownContainer()));
        return;
    }
    startTimeOut();
}

void MainWindow::on_actionMoveBack_triggered()
{
    stepHistory(true);
}

void MainWindow::on_actionMoveForward_triggered()
{
    stepHistory(false);
}

// Moves one entry and shows the result without adding to the history. The paths are resolved anew
// each time, so an entry may turn out to have no item.
void MainWindow::stepHistory(bool back)
{
    stopTimeOut();
    try
    {
        // Back uses the entry before the index, Forward the one at it. With V, V/a, V/a/b and
        // index 3, Back takes entry 2, shows its parent V/a and sets the index to 2; Forward then
        // takes entry 2 again, shows V/a/b and sets it to 3. Back over entry 0 reaches the root.
        const int entry = back ? historyIndex - 1 : historyIndex;
        if (history && entry >= 0 && entry < history->size())
        {
            ZELItem *item = ZELFileSystem::getInstance()->findItemByPath(history->at(entry));
            // Back shows the container the entry was entered from, Forward the entry itself.
            ZELItemContainer *target = asContainer(back ? (item ? item->GetParent() : nullptr) : item);
            // Back passes over an entry whose item is gone; Forward does not move without its item.
            if (back || target)
                historyIndex = back ? entry : entry + 1;
            if (item && (back || target))
            {
                showFileSystemView();
                if (target)
                    updateView(target);
                if (target && !isRoot(target))
                    applyCheckedMode();
                else
                    ChangeDefaultView();
            }
            else
            {
                // updateView has not run on this path, so the two actions are set here. If V/x is
                // gone from V, V/x with index 2, Back moves the index to 1 and leaves the view
                // alone; the next Back then uses V.
                ui->actionMoveBack->setEnabled(historyIndex > 0);
                ui->actionMoveForward->setEnabled(historyIndex < history->size());
            }
        }
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
    endNavigation(true);
}

// The history and its index are left as they are, so Back and Forward go on from the same position
// after a visit to the root.
void MainWindow::on_actionMoveHome_triggered()
{
    stopTimeOut();
    ChangeDefaultView();
    updateView(ZELFileSystem::getInstance());
    syncDirView();
    endNavigation(true);
}

void MainWindow::on_actionDetails_triggered()
{
    showListMode(ui->actionDetails);
}

void MainWindow::on_actionList_triggered()
{
    showListMode(ui->actionList);
}

void MainWindow::showListMode(QAction *mode)
{
    stopTimeOut();
    const bool details = mode == ui->actionDetails;
    checkViewMode(mode);
    ZELFileSystemModel::getInstance(this)->setNameWrapped(false);
    ZELItemContainer *shown = shownContainer();
    // The root is recognised by its empty path; having no container yet is treated the same way.
    if (!shown || shown->GetFullPath().isEmpty())
    {
        // The root of all vaults is always shown as icons; the user's choice stays checked.
        on_actionThumbnail_triggered();
        // The thumbnail slot has just checked its own action, so the chosen mode is marked again.
        checkViewMode(mode);
    }
    else
    {
        showViewPage(details ? VaultViewPage::Details : VaultViewPage::Icons);
        if (!details)
        {
            // List and thumbnails are two settings of the same view. A property set for one has to
            // be set for the other too, or it would carry over when the mode changes.
            ui->listView->setSpacing(0);
            ui->listView->setResizeMode(QListView::Fixed);
            ui->listView->setMovement(QListView::Snap);
            ui->listView->setIconSize(QSize(16, 16));
            ui->listView->setViewMode(QListView::ListMode);
        }
    }
    if (isRavelin)
        (details ? static_cast<QAbstractItemView *>(ui->treeView) : ui->listView)->setAcceptDrops(false);
    endNavigation(false);
}

void MainWindow::on_actionThumbnail_triggered()
{
    stopTimeOut();
    isVaultOpen = false;
    checkViewMode(ui->actionThumbnail);
    ZELFileSystemModel::getInstance(this)->setNameWrapped(true);
    showViewPage(VaultViewPage::Icons);
    ui->listView->setSpacing(10);
    ui->listView->setResizeMode(QListView::Adjust);
    ui->listView->setMovement(QListView::Free);
    ui->listView->setIconSize(QSize(48, 48));
    ui->listView->setViewMode(QListView::IconMode);
    // Comes after setMovement(), which for Free movement turns dropping on in the view.
    if (isRavelin)
        ui->listView->setAcceptDrops(false);
    endNavigation(false);
}

namespace
{
// The width is fitted to the contents on showing, so a column that was hidden does not come back
// with an outdated width.
void toggleColumn(QTreeView *view, int column, bool shown)
{
    view->setColumnHidden(column, !shown);
    if (shown)
        view->resizeColumnToContents(column);
}
} // namespace

// When triggered() arrives, a checkable action has already changed, so isChecked() is the state
// wanted now. The other column slots rely on the same.
void MainWindow::on_actionShowName_triggered()
{
    toggleColumn(ui->treeView, ZELColumn::Name, ui->actionShowName->isChecked());
}

void MainWindow::on_actionShowType_triggered()
{
    toggleColumn(ui->treeView, ZELColumn::Type, ui->actionShowType->isChecked());
}

void MainWindow::on_actionShowDateModified_triggered()
{
    toggleColumn(ui->treeView, ZELColumn::Modified, ui->actionShowDateModified->isChecked());
}

void MainWindow::on_actionShowDateCreated_triggered()
{
    toggleColumn(ui->treeView, ZELColumn::Created, ui->actionShowDateCreated->isChecked());
}

void MainWindow::on_actionShowOriginalSize_triggered()
{
    toggleColumn(ui->treeView, ZELColumn::Size, ui->actionShowOriginalSize->isChecked());
}

void MainWindow::addDesktopKeys()
{
    // The keySearch action doubles as the mark that the keys are in place, so calling again adds
    // nothing. Renaming it below without changing this test would create duplicate actions with
    // ambiguous shortcuts.
    if (findChild<QAction *>(QStringLiteral("keySearch"), Qt::FindDirectChildrenOnly))
        return;
    // Not the platform's Back and Forward: on some desktops Back is also Backspace, which goes up here.
    ui->actionMoveBack->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    ui->actionMoveForward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    ui->actionLock->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    // A shortcut works only through a widget its action belongs to. Adding the actions to the
    // window makes the keys work wherever the focus is inside it.
    for (QAction *action : {ui->actionMoveBack, ui->actionMoveForward, ui->actionLock})
        addAction(action);
    const auto addKeys = [this](const QString &name, const QList<QKeySequence> &keys, void (MainWindow::*slot)()) {
        // The window is the parent, so it owns the action and deletes it.
        auto *action = new QAction(this);
        action->setObjectName(name);
        action->setShortcuts(keys);
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    addKeys(QStringLiteral("keySearch"), {QKeySequence(QKeySequence::Find)}, &MainWindow::focusSearchField);
    // A field being typed in keeps its Backspace: a line edit takes the key before any shortcut.
    addKeys(QStringLiteral("keyUp"), {QKeySequence(Qt::ALT | Qt::Key_Up), QKeySequence(Qt::Key_Backspace)},
            &MainWindow::goUpOneFolder);
    addKeys(QStringLiteral("keyRefresh"), {QKeySequence(QKeySequence::Refresh)}, &MainWindow::refreshShownFolders);
    // With two panes to switch between, forward and backward lead to the same place, so both keys
    // share a slot.
    addKeys(QStringLiteral("keyOtherPane"), {QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)},
            &MainWindow::focusOtherPane);
    addKeys(QStringLiteral("keyItemMenu"), {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)},
            &MainWindow::showCurrentItemMenu);
    // Log off is reached with Tab as the other buttons are.
    if (QWidget *logOff = ui->main_ToolBar->widgetForAction(ui->actionLock))
        logOff->setFocusPolicy(Qt::TabFocus);
}

// False when no widget has the focus, and also when the frame itself has it, since a widget is not
// its own ancestor.
bool MainWindow::computerPaneHasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && ui->computerPaneFrame->isAncestorOf(focus);
}

void MainWindow::focusSearchField()
{
    if (!isLoggedIn || !ui->qSearchLed->isEnabled())
        return;
    ui->qSearchLed->setFocus(Qt::ShortcutFocusReason);
    // Selecting the old text lets the next typed character replace it.
    ui->qSearchLed->selectAll();
}

// Acts on the side that has the focus: the computer's folders or the vault. On the vault side,
// going up from V/a/b enters V/a and records it in the history, while going up from V takes the
// Home path, which adds no entry.
void MainWindow::goUpOneFolder()
{
    if (!isLoggedIn)
        return;
    if (computerPaneHasFocus())
    {
        QDir folder(localFileModel->rootPath());
        // The empty path is refused because QDir would take it as the working directory. cdUp()
        // fails at the top of the file system, and then nothing changes.
        if (localFileModel->rootPath().isEmpty() || !folder.cdUp())
            return;
        stopTimeOut();
        localFileModel->setRootPath(folder.absolutePath());
        syncLocalDirView();
        ui->fsTreeView->setFocus();
        startTimeOut();
        return;
    }
    ZELItemContainer *shown = shownContainer();
    if (!shown || isRoot(shown))
        return;
    ZELItemContainer *parent = asContainer(shown->GetParent());
    if (!parent || isRoot(parent))
    {
        on_actionMoveHome_triggered();
        return;
    }
    stopTimeOut();
    // updateView handles its own exceptions, but the other steps of enterContainer can still
    // throw. Catching them here lets the focus and the timeout be restored in either case.
    try
    {
        enterContainer(parent);
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
    // updateView puts the focus on the tree view even when icons are in front, so the visible list
    // is given it afterwards.
    focusFileList();
    endNavigation(true);
}

// Sets each side again to the folder it already shows, so the history does not change.
void MainWindow::refreshShownFolders()
{
    if (!isLoggedIn)
        return;
    stopTimeOut();
    try
    {
        if (!localFileModel->rootPath().isEmpty())
            localFileModel->setRootPath(localFileModel->rootPath());
        if (ZELItemContainer *shown = shownContainer())
            updateView(shown);
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
    startTimeOut();
}

void MainWindow::focusOtherPane()
{
    if (!isLoggedIn)
        return;
    if (computerPaneHasFocus())
        focusFileList();
    else
        ui->fsTreeView->setFocus(Qt::ShortcutFocusReason);
}

// Serves the keyboard by calling the slots the mouse uses, chosen by the focused view. Focus
// outside the four known views opens nothing.
void MainWindow::showCurrentItemMenu()
{
    if (!isLoggedIn)
        return;
    auto *view = qobject_cast<QAbstractItemView *>(QApplication::focusWidget());
    if (!view)
        return;
    // The menu opens at the current item, or at the view's corner when there is none.
    const QModelIndex current = view->currentIndex();
    // visualRect() is in viewport coordinates, as are the positions a scroll area sends with
    // customContextMenuRequested, so the slots can treat both alike.
    const QPoint at = current.isValid() ? view->visualRect(current).center() : QPoint(10, 10);
    if (view == ui->treeView || view == ui->listView)
        showContextMenu(at);
    else if (view == ui->fsTreeView)
        localShowContextMenu(at);
    else if (view == ui->dirView)
        showDirViewContextMenu(at);
}
