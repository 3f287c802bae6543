// mainwindow_computerpane.cpp: the computer pane: its folder tree and file list, and the folder shortcuts.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/zellogger.h"
#include "platform/desktopopener.h"
#include "views/localfilesystemmodel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPushButton>
#include <QStandardPaths>
#include <QUuid>

// Runs the computer pane, where the root path of localFileModel is the folder being listed. Folder
// clicks, double-clicks and the Desktop and Documents shortcuts change that root, and
// syncLocalDirView then moves the folder tree to match. The pane and the vault views do not keep a
// selection together, so the handlers here clear the vault selection and the click handlers make
// localFileModel the active model. A double-click on a file goes to openLocalDocument instead.
// Before localFileModel exists, the current folder is reported as an empty string.
QString MainWindow::localFolder() const
{
    return localFileModel ? localFileModel->rootPath() : QString();
}

// Tests for write access by making a subfolder and removing it again, so the answer comes from the
// file system itself and not from permission flags. A file, a missing folder or a failed mkdir
// gives false. Each call briefly changes the folder on disk.
bool MainWindow::canAddFile(const QFileInfo &info) const
{
    if (info.isFile())
        return false;
    QDir folder(info.absoluteFilePath());
    // QDir::mkdir also fails if the name is taken, which would look like a folder without write
    // access; a new UUID keeps the probe clear of existing names.
    const QString probe = QUuid::createUuid().toString();
    if (!folder.exists() || !folder.mkdir(probe))
        return false;
    folder.rmdir(probe);
    return true;
}

void MainWindow::onLocalFileSystemChanged(QString)
{
    if (localFileModel)
        localFileModel->setRootPath(localFileModel->rootPath());
}

void MainWindow::syncLocalDirView()
{
    // If the tree has no entry for the folder, it keeps its current position, but the vault
    // selection is still cleared. Setting the current index from code does not emit clicked, so
    // on_fsDirView_clicked is not entered again.
    const QModelIndex index = localDirModel->index(localFileModel->rootPath(), 0);
    if (index.isValid())
    {
        ui->fsDirView->scrollTo(index, QAbstractItemView::EnsureVisible);
        ui->fsDirView->setCurrentIndex(index);
    }
    clearVaultSelection();
}

namespace
{
void browseTo(MainWindow *window, LocalFileSystemModel *model, QWidget *list, QStandardPaths::StandardLocation where)
{
    const QString path = QStandardPaths::writableLocation(where);
    // An empty path means the platform could not name the location; the pane then stays on its
    // present folder.
    if (!path.isEmpty())
    {
        model->setRootPath(path);
        list->setFocus();
        window->syncLocalDirView();
    }
}
} // namespace

void MainWindow::clearVaultSelection()
{
    // The flag has to cover both calls, because zelSelectionChanged checks it when clearing either
    // view reports a change.
    m_clearingVaultSelection = true;
    ui->treeView->clearSelection();
    ui->listView->clearSelection();
    m_clearingVaultSelection = false;
}

void MainWindow::on_actionBrowseDesktop_triggered()
{
    stopTimeOut();
    setCursor(Qt::WaitCursor);
    browseTo(this, localFileModel, ui->fsTreeView, QStandardPaths::DesktopLocation);
    // browseTo has already done this through syncLocalDirView, except when no location was found;
    // this call covers that case.
    clearVaultSelection();
    setCursor(Qt::ArrowCursor);
    startTimeOut();
}

void MainWindow::on_actionBrowseMyDocuments_triggered()
{
    stopTimeOut();
    setCursor(Qt::WaitCursor);
    browseTo(this, localFileModel, ui->fsTreeView, QStandardPaths::DocumentsLocation);
    clearVaultSelection();
    setCursor(Qt::ArrowCursor);
    startTimeOut();
}

void MainWindow::on_actionBrowseComputer_triggered()
{
    stopTimeOut();
    setCursor(Qt::WaitCursor);
    localFileModel->setRootPath(QStringLiteral("/"));
    // The tree is folded up here instead of being moved by syncLocalDirView, which is why the
    // vault selection has to be cleared separately below.
    ui->fsDirView->collapseAll();
    ui->fsTreeView->setFocus();
    clearVaultSelection();
    setCursor(Qt::ArrowCursor);
    startTimeOut();
}

void MainWindow::on_fsDirView_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    stopTimeOut();
    const QFileInfo info = localDirModel->fileInfo(index);
    if (info.exists() && info.isDir())
    {
        localFileModel->setRootPath(info.absoluteFilePath());
        syncLocalDirView();
    }
    // clipboardChanged checks the name of the active model to leave Paste alone while this pane is
    // in use.
    activeModel = localFileModel;
    ui->fsTreeView->setFocus();
    clearVaultSelection();
    startTimeOut();
}

void MainWindow::on_fsTreeView_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    stopTimeOut();
    for (QAction *action :
         {ui->actionDecrypt_File, ui->actionRemove_Vault, ui->actionRemove_Folder, ui->actionRenameItem,
          ui->actionDeleteItem, ui->actionCopyItem, ui->actionCutItem, ui->actionPasteItem, ui->actionMoveItem})
        action->setEnabled(false);
    clearVaultSelection();

    // A list without keyboard focus counts as having no selection, so it takes the last branch
    // below. With focus, three selected rows give 3, which allows Delete but not Rename.
    const int count = ui->fsTreeView->hasFocus() && ui->fsTreeView->selectionModel()
                          ? ui->fsTreeView->selectionModel()->selectedRows(0).size()
                          : 0;
    const bool listed = !localFileModel->rootPath().isEmpty();
    ui->actionLocalRenameItem->setVisible(listed);
    ui->actionLocalDeleteItem->setVisible(listed);
    if (count >= 2)
    {
        // Puts the action back on the window so that its shortcut works again; on_treeView_clicked
        // takes it off when a single vault item is selected.
        addAction(ui->actionLocalDeleteItem);
        ui->actionLocalDeleteItem->setEnabled(true);
        ui->actionLocalRenameItem->setEnabled(false);
    }
    else if (count == 1)
    {
        addAction(ui->actionLocalRenameItem);
        addAction(ui->actionLocalDeleteItem);
        ui->actionLocalRenameItem->setEnabled(true);
        ui->actionLocalDeleteItem->setEnabled(true);
    }
    else
    {
        // With no row counted, New Folder refers to the listed folder itself. The exists test
        // comes first, so the disk probe in canAddFile is not tried on a missing folder.
        const QFileInfo folder(localFileModel->rootPath());
        if (folder.exists() && canAddFile(folder))
            ui->actionNew_Folder->setEnabled(true);
    }
    activeModel = localFileModel;
    startTimeOut();
}

void MainWindow::on_fsTreeView_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    stopTimeOut();
    const QFileInfo info = localFileModel->fileInfo(index);
    // Existence is checked again because the entry may have gone since it was listed; in that case
    // nothing is opened and the folder stays.
    if (info.exists() && info.isDir())
    {
        localFileModel->setRootPath(info.absoluteFilePath());
        syncLocalDirView();
    }
    else if (info.exists())
    {
        openLocalDocument(info.absoluteFilePath());
    }
    activeModel = localFileModel;
    startTimeOut();
}

void MainWindow::openLocalDocument(const QString &path)
{
    const DesktopOpener::Result result = DesktopOpener::open(path);
    if (result == DesktopOpener::Failed)
    {
        showMessage(QMessageBox::Warning, windowTitle(), tr("The document [%1] could not be opened.").arg(path),
                    QStringList{tr("OK")});
        return;
    }
    // Failed was handled above and NoApplication continues below; any other result ends here
    // without a message.
    if (result != DesktopOpener::NoApplication)
        return;

    QMessageBox box(QMessageBox::Information, windowTitle(),
                    tr("There is no default application specified to open the document [%1]").arg(path));
    QPushButton *choose = box.addButton(tr("Choose application..."), QMessageBox::AcceptRole);
    choose->setObjectName(QStringLiteral("btnChooseApplication"));
    QAbstractButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(choose);
    box.setEscapeButton(cancel);
    // If the application locks while the question is open, the box is rejected and exec returns.
    // The clicked button is then not the choose button, so no file dialog follows.
    connect(this, &MainWindow::appLocked, &box, &QMessageBox::reject);
    box.exec();
    if (box.clickedButton() != choose)
        return;
    // The double-click handler stopped the timer before calling this method; it is started again
    // here so that it runs while the file dialog is open.
    startTimeOut();
    const QString application = QFileDialog::getOpenFileName(
        this, windowTitle(), QStringLiteral("/usr/share/applications"), tr("Applications Files (*.desktop)"));
    if (application.isEmpty())
        return;
    if (!DesktopOpener::openWith(application, path))
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The application %1 could not be started.").arg(application), QStringList{tr("OK")});
}
