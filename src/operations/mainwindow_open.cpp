// mainwindow_open.cpp: opening items: files into working copies and their applications, folders, vaults.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/fileutils.h"
#include "core/zelcryptofile.h"
#include "core/zelexception.h"
#include "core/zelkeychain.h"
#include "core/zellocale.h"
#include "core/zellogger.h"
#include "dialogs/zelfiledialog.h"
#include "operations/zelfilewatcher.h"
#include "platform/desktopopener.h"
#include "sync/restorecloudsignin.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelvault.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelsearchindex.h"
#include "views/zelsearchmodel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

void MainWindow::openItem(ZELItem *item)
{
    if (!item)
        return;
    try
    {
        if (item->GetClassID() == ZELItem::ClassFile)
            openFileInEditor(static_cast<ZELFile *>(item));
        else if (auto *vault = dynamic_cast<ZELVault *>(item))
            openVault(vault);
        else if (auto *container = dynamic_cast<ZELItemContainer *>(item))
            enterContainer(container);
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
    activeModel = ZELFileSystemModel::getInstance(this);
}

bool MainWindow::unlockReadOnlyVault(ZELVault *vault)
{
    // The vault key is wrapped under the cloud account's secret; the sign-in is the network layer's.
    RestoreCloudSignIn *signIn = RestoreCloudSignIn::current();
    if (!signIn)
    {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("This vault is unlocked with the cloud account, which is not available in this version."),
                    QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    for (;;)
    {
        // Empty when the service was unreachable or the user gave up the sign-in.
        const QString secret = signIn->secret(this);
        if (secret.isEmpty())
        {
            showMessage(QMessageBox::Warning, windowTitle(), tr("Please try again"), {tr("OK")});
            return false;
        }
        newPassword = secret;
        ZELKeyChain chain(vault->getKeyFileName());
        ZELKey vaultKey;
        if (chain.getKey(QString(), &vaultKey) != 0)
        {
            ZLOG_ERROR << "unable to get key";
            return false;
        }
        vaultKey.decrypt(ZELKey(secret));
        const int check = checkPassword(vault->getVaultIdxFileName(), vaultKey);
        if (check == 0)
        {
            vault->setVaultKey(vaultKey);
            return true;
        }
        if (check != ZELCryptoFile::WrongKey)
            return false;
        const int again = showMessage(QMessageBox::Warning, appTitle(),
                                      tr("That is not the correct password for this vault. Do you want to try again?"),
                                      {tr(" Yes "), tr(" No ")});
        if (again != 0)
            return false;
    }
}

void MainWindow::openVault(ZELVault *vault)
{
    isVaultOpen = true;
    if (!QFileInfo(vault->getFullPhysicalVaultPath()).isDir())
    {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("This vault could not be loaded, it may be located on another computer or the original vault "
                       "file has been manually removed."),
                    QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    if (!QFileInfo::exists(vault->getVaultIdxFileName()))
    {
        const int answer = showMessage(QMessageBox::Question, appTitle() + QStringLiteral(" - ") + tr("Load Vault"),
                                       tr("The vault's location is accessible but the vault could not be loaded. Do "
                                          "you want to try to repair the vault?"),
                                       {tr(" Yes "), tr(" No ")});
        if (answer != 0)
            return;
        // The repair rebuilds the index from the content files, then the vault opens as usual.
        runIndexRepair(vault);
    }
    if (isRavelin && !vault->isLoaded())
    {
        if (!unlockReadOnlyVault(vault))
            return;
        ui->actionLock->setEnabled(true);
        setUserKey(ZELKey(newPassword));
    }
    // Loading, history, view mode and the shown container are the navigation's.
    enterContainer(vault);
    if (!vault->isLoaded())
        return;
    ZELSearchIndex::getInstance()->clear();
    searchIndexRequested = false;
}

void MainWindow::openFileInEditor(ZELFile *file)
{
    const QString name = file->GetDisplayName();
    // Questions run the event loop: the item is found again by its path after each.
    const QString itemPath = file->GetFullPath();
    const QString path = generateTempFilePath(MainWindow::tempPath, file);
    if (MainWindow::tempPath.isEmpty() || path.isEmpty() || path == MainWindow::tempPath)
    {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The file [%1] cannot be opened: its name or the name of a folder or vault above it cannot be "
                       "used on this computer.")
                        .arg(ZELLocale::isolated(name)),
                    QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A working copy whose edit could not be put back is the only copy of that edit: it is opened as it
    // is, never decrypted over, and goes back into the vault with its next change.
    bool unsaved = false;
    try
    {
        if (fileWatcher->isBeingWatched(path))
        {
            // An edit not yet taken must not be lost to the new copy.
            unsaved = fileWatcher->flushPending().contains(path);
            if (!unsaved)
                fileWatcher->removeFile(path);
        }
        else if (fileWatcher->isKept(path) && QFileInfo::exists(path))
        {
            unsaved = true;
            fileWatcher->addFile(path, file, true);
        }
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "working copy of" << name << ":" << e.what();
    }
    if (unsaved)
    {
        QApplication::restoreOverrideCursor();
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The changes to [%1] are not yet in the vault: they could not be saved into it. The file "
                       "opens as you left it, and its changes go into the vault with its next save.")
                        .arg(ZELLocale::isolated(name)),
                    QMessageBox::Ok, QMessageBox::Ok);
        openWorkingCopy(path, name);
        return;
    }
    // Looked at before the copy is made: a version switched in meanwhile (a sync run) then counts as another
    // one, and the edit never goes back over it unseen.
    ZELFile::Version base;
    try
    {
        if (!makePrivateFolders(MainWindow::tempPath, QFileInfo(path).absolutePath()))
            throw ZELException(
                tr("The folder for the working copy of [%1] cannot be created.").arg(ZELLocale::isolated(name)));
        // Without the item's lock, as the decryption reads it: a run holding the vault would hold this thread.
        base = file->version_imp();
        file->decrypt(path);
        if (Cindral::FileUtils::setModificationTime(path, file->GetModifiedDate()) != 0)
            ZLOG_ERROR << "failed to set modification time on file";
    }
    catch (const std::exception &e)
    {
        QApplication::restoreOverrideCursor();
        ZLOG_ERROR << "opening" << name << ":" << e.what();
        if (QFileInfo::exists(path))
        {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("This file is already open or being used.") + QLatin1Char('\n') +
                            tr("Please close the application which is locking that file and then try again."),
                        QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        // Only a content file that fails its header or its decryption is damaged; anything else (the working
        // copy cannot be written, the drive cannot be read) is said as it is, and the item stays.
        if (const auto *write = dynamic_cast<const ZELWriteException *>(&e))
        {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The file [%1] cannot be opened: cannot write %2: %3")
                            .arg(ZELLocale::isolated(name),
                                 ZELLocale::isolated(QDir::toNativeSeparators(write->path())),
                                 Cindral::FileUtils::translatedSystemError(write->cause())),
                        QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        const auto *failure = dynamic_cast<const ZELException *>(&e);
        if (!failure || failure->getErrorCode() != ZELErrorCode::EncryptionError)
        {
            showMessage(
                QMessageBox::Warning, windowTitle(),
                tr("The file [%1] cannot be opened: %2").arg(ZELLocale::isolated(name), QString::fromUtf8(e.what())),
                QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        const int answer = showMessage(QMessageBox::Question, windowTitle(),
                                       tr("The file [%1] is invalid and cannot be opened or decrypted. It is either "
                                          "corrupt, been tampered with or belongs to another license.")
                                               .arg(ZELLocale::isolated(name)) +
                                           QLatin1Char('\n') + tr("Do you want to delete it from your vault?"),
                                       {tr(" Yes "), tr(" No ")});
        // The drive may have gone, or a lock come, while the question was open.
        file = answer == 0 ? item_cast<ZELFile *>(ZELFileSystem::getInstance()->findItemByPath(itemPath)) : nullptr;
        if (file)
        {
            if (ZELItemContainer *parent = file->GetParentContainer())
            {
                try
                {
                    parent->deleteItem(name);
                    onFileSystemChanged(parent);
                    updateView(parent);
                }
                catch (const std::exception &inner)
                {
                    showException(inner);
                }
            }
        }
        return;
    }
    // Watched before the application starts, so even its first save is seen.
    fileWatcher->addFile(path, file, false, &base);
    QApplication::restoreOverrideCursor();
    openWorkingCopy(path, name);
}

void MainWindow::openWorkingCopy(const QString &path, const QString &name)
{
    const DesktopOpener::Result opened = DesktopOpener::open(path);
    if (opened == DesktopOpener::Opened)
        return;
    if (opened == DesktopOpener::Failed)
    {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The document [%1] could not be opened.").arg(ZELLocale::isolated(name)), QMessageBox::Ok,
                    QMessageBox::Ok);
        return;
    }
    startTimeOut();
    const int choice = showMessage(
        QMessageBox::Information, windowTitle(),
        tr("There is no default application specified to open the document [%1]").arg(ZELLocale::isolated(name)),
        {tr("Choose application..."), tr("Cancel")});
    if (choice != 0)
        return;
    startTimeOut();
    ZELFileDialog dialog(this, QString(), QStringLiteral("/usr/share/applications"),
                         tr("Applications Files (*.desktop)"));
    dialog.setWindowTitle(windowTitle());
    dialog.setFileMode(QFileDialog::ExistingFile);
    connect(this, &MainWindow::appLocked, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    if (!DesktopOpener::openWith(dialog.selectedFiles().first(), path))
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The document [%1] could not be opened.").arg(ZELLocale::isolated(name)), QMessageBox::Ok,
                    QMessageBox::Ok);
}
