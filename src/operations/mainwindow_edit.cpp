// mainwindow_edit.cpp: editing items: New Folder, Rename, Delete, Remove Folder, Move, Select All, drop moves.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/fileutils.h"
#include "core/zelassert.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "core/zelsettingkeys.h"
#include "core/zelsettings.h"
#include "dialogs/confirmfiledeletedialog.h"
#include "dialogs/zelbrowsefolderdialog.h"
#include "dialogs/zelinputdialog.h"
#include "operations/zelfilewatcher.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelsavejournal.h"
#include "vault/zelvault.h"
#include "views/zeldetacheditems.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelsearchindex.h"
#include "views/zelsearchmodel.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>

#include "views/localfilesystemmodel.h"

namespace
{
// Sets the same time on the item itself and on each parent above it up to the top of the tree. A
// null item does nothing.
void stampAncestors(ZELItem *item, const QDateTime &now)
{
    for (ZELItem *p = item; p; p = p->GetParent())
        p->SetModifiedDate(now);
}
} // namespace

// The result tells whether the container still exists after the save, not whether the save worked.
// A failed save is told to the user here and still gives true as long as the container lives.
// False means the pointer is dead, so the caller must return without touching the container or
// anything reached through it.
bool MainWindow::saveVaultOf(ZELItemContainer *container)
{
    ZELVault *vault = nullptr;
    // Nothing to save, so no event loop has run and the caller's pointer is as good as it was
    // before the call.
    if (!container || container->getVault(vault) != 0 || !vault || !vault->isLoaded())
        return true;
    // The guard and the name are taken before the save, because saveFromWindow can run an event
    // loop in which the vault and its folders are destroyed. The message below then needs only the
    // copied name.
    const ZELItemPointer<ZELItemContainer> kept(container);
    const QString name = vault->GetDisplayName();
    // Written now, not at the next save: the change is what the user sees, and it must outlive a crash.
    if (isContainerModified(vault) && saveFromWindow(vault) != 0)
        showMessage(QMessageBox::Warning, windowTitle(), tr("The vault %1 could not be saved.").arg(name),
                    QMessageBox::Ok, QMessageBox::Ok);
    return !kept.isNull();
}

// Saves the vault without freezing the window. Each round tries the save once; if a busy lock
// stopped it, a box with its own event loop waits until the lock looks free, and the next round
// tries again. Returns 0 when the vault was saved, when someone else saved it during the wait, or
// when a lock of the app ended the wait. Any other value means the change did not reach the disk.
// The caller must guard its own pointers, as items may be gone on return.
int MainWindow::saveFromWindow(ZELVault *vault)
{
    // The guard turns null when the vault is destroyed during a wait. Folder and name are copied
    // because the poll and the box use them while the vault may already be gone.
    const QPointer<ZELVault> guard(vault);
    const QString folder = vault->getFullPhysicalVaultPath();
    const QString name = vault->GetDisplayName();
    QElapsedTimer clock;
    clock.start();
    for (;;)
    {
        int result = 0;
        bool busy = false;
        bool busyHere = false;
        {
            // The object lives only for this one attempt, and its two flags are read before it
            // goes. They tell a save that met a busy lock from one that failed for another reason.
            ZELSaveJournal::NoLockWait noWait;
            result = vault->save();
            busy = noWait.busyMet();
            busyHere = noWait.busyHereMet();
        }
        // The clock runs over all rounds, so retries share one time budget. With a timeout of
        // 10000 ms and 4000 ms already spent, left is 6000 and the next box waits at most that
        // long.
        const qint64 left = ZELTimeouts::lockTimeoutMs() - clock.elapsed();
        // Only a busy vault is worth another try. Any other failure goes straight back to the
        // caller, as does a busy one once the time is used up.
        if (result == 0 || !busy || left <= 0)
            return result;
        // Busy here: work of this program on the vault (an add's or a sync run's save) holds its lock or its saves.
        const auto freeHere = [&guard]() {
            // A vault that is gone counts as free, which ends the wait and leaves the decision to
            // the checks after the loop.
            if (!guard)
                return true;
            // The save mutex is taken and given back at once: this only asks whether it is free.
            // The save in the next round has to take it for itself and may find it busy again,
            // which leads to another wait.
            if (!guard->saveMutex().try_lock())
                return false;
            guard->saveMutex().unlock();
            return ZELItemTryLocker::tryLock(guard, false, 0) != nullptr;
        };
        // The empty button text leaves the box without a Cancel button, and the range 0 to 0 shows
        // a bar without a percentage, as the length of the wait is unknown.
        QProgressDialog box(busyHere ? tr("Waiting for the vault %1 to finish saving ...").arg(name)
                                     : tr("Waiting for another program that is saving the vault %1 ...").arg(name),
                            QString(), 0, 0, this);
        box.setWindowTitle(windowTitle());
        box.setWindowModality(Qt::WindowModal);
        box.setMinimumDuration(0);
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(50);
        QDeadlineTimer deadline(left);
        // Work in this program is probed through the vault's own mutex and item lock, another
        // program through the folder on disk. The second probe needs only the copied path, so it
        // does not depend on the vault object.
        connect(&poll, &QTimer::timeout, &loop, [&]() {
            if (deadline.hasExpired() || (busyHere ? freeHere() : !ZELSaveJournal::isFolderBusy(folder)))
                loop.quit();
        });
        // The flag tells a quit caused by a lock from one caused by the poll; the loop itself ends
        // the same way for both. The connection belongs to this round's loop and goes with it.
        bool locked = false;
        connect(this, &MainWindow::appLocked, &loop, [&]() {
            locked = true;
            loop.quit();
        });
        box.show();
        poll.start();
        loop.exec();
        // The event loop ran: a lock or a pulled drive may have unloaded the vault, or a save point saved it. A lock
        // has dealt with the vaults it found changed. A vault unloaded otherwise went with the change unsaved: that is
        // a failed save, never a silent success.
        if (locked)
            return 0;
        if (!guard || !guard->isLoaded())
            return 1;
        // Somebody else's save may have written the change during the wait, and then there is
        // nothing left to do.
        if (!isContainerModified(guard))
            return 0;
        // The change is still unsaved and the time is up. Without this check the loop would go
        // round for one more attempt.
        if (deadline.hasExpired())
            return 1;
    }
}

// Holds the caller here, with the window still painting, until done() gives true or the app locks.
// It returns nothing about which of the two happened, so a caller that cares has to ask again
// afterwards. The flags go to the event loop, which lets a caller shut out user input during the
// wait. done() runs every 20 ms on the GUI thread and must therefore be quick.
void MainWindow::waitInSaveBox(const QString &vaultName, const std::function<bool()> &done,
                               QEventLoop::ProcessEventsFlags flags, bool otherProgram, QWidget *over)
{
    // Work that has already finished shows no box and runs no event loop.
    if (done())
        return;
    QProgressDialog box(otherProgram ? tr("Waiting for another program that is saving the vault %1 ...").arg(vaultName)
                                     : tr("Waiting for the vault %1 to finish saving ...").arg(vaultName),
                        QString(), 0, 0, over ? over : this);
    box.setWindowTitle(windowTitle());
    box.setWindowModality(Qt::WindowModal);
    box.setMinimumDuration(0);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, &loop, [&]() {
        if (done())
            loop.quit();
    });
    // A lock ends the wait even if done() would still give false.
    connect(this, &MainWindow::appLocked, &loop, &QEventLoop::quit);
    box.show();
    poll.start();
    loop.exec(flags);
}

// Asks for a name and returns it without outer spaces, so "  Notes " becomes "Notes". An empty
// result stands for a cancelled dialog, a lock during the dialog and a name made only of spaces
// alike; callers stop on it. The dialog runs an event loop, so item pointers taken before the call
// must be looked up again after it.
QString MainWindow::askName(const QString &label, const QString &preset)
{
    ZELInputDialog dialog(this, windowTitle(), label, QInputDialog::TextInput);
    dialog.setTextValue(preset);
    // A lock closes the dialog as if it had been cancelled, and the caller gets an empty name.
    connect(this, &MainWindow::appLocked, &dialog, &QDialog::reject);
    connect(&dialog, &ZELInputDialog::userAction, this, &MainWindow::startTimeOut);
    connect(&dialog, &QInputDialog::textValueChanged, this, &MainWindow::startTimeOut);
    connect(&dialog, &QInputDialog::textValueSelected, this, &MainWindow::startTimeOut);
    // The menu handlers stop the timer on entry. It is started here for the time the dialog is
    // open, and again at each input, so that typing counts as activity.
    startTimeOut();
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue().trimmed();
}

// Only Yes gives true; any other outcome of the box counts as No. The question runs an event loop,
// so callers find their items again by path afterwards.
bool MainWindow::askYesNo(const QString &text)
{
    return showMessage(QMessageBox::Question, windowTitle(), text, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::No) == QMessageBox::Yes;
}

void MainWindow::on_actionNew_Folder_triggered()
{
    stopTimeOut();
    if (isRavelin)
    {
        refuseReadOnlyDevice();
        return;
    }
    try
    {
        // The active model decides on which side the folder is made. With no active model the
        // vault side is taken.
        if (activeModel && activeModel->objectName() == QLatin1String("LocalFileSystemModel"))
            newLocalFolder();
        else
            newVaultFolder();
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
    startTimeOut();
}

void MainWindow::newLocalFolder()
{
    const QString label = tr("Please enter a name for your new folder:                    ");
    const QString name = askName(label, QString());
    if (name.isEmpty())
        return;
    const QString parent = localDirModel ? localDirModel->filePath(ui->fsDirView->currentIndex()) : QString();
    // Without a chosen folder the name would land in the process's working folder.
    const bool nameOk = Cindral::FileUtils::isPortableFileName(name) && !name.contains(QLatin1Char('/'));
    // A slash is refused so that the name makes one folder directly under the chosen parent. A
    // name that is already taken ends here too, because mkdir fails for an existing folder.
    if (parent.isEmpty() || !nameOk || !QDir(parent).mkdir(name))
    {
        showMessage(QMessageBox::Warning, windowTitle(), tr("Failed to create the '%1' directory").arg(name),
                    QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    if (localFileModel)
        localFileModel->setRootPath(localFileModel->rootPath());
}

// Makes a folder in the vault in steps that never keep a raw pointer across an event loop: note
// the target's path, ask for the name, find the target again, add the folder under a lock, release
// the lock, then save and refresh the views.
void MainWindow::newVaultFolder()
{
    auto *target = dynamic_cast<ZELItemContainer *>(getParentItem());
    if (!target)
    {
        __zelassert(__FILE__, __LINE__, Q_FUNC_INFO, "container");
        return;
    }
    if (!target->canAddFolder())
    {
        QMessageBox::warning(this, windowTitle(), tr("You cannot create a folder here."), QMessageBox::Ok);
        return;
    }
    // No lock is held across the dialog: a lock that fires meanwhile unloads the vault.
    const QString targetPath = target->GetFullDisplayPath();
    const QString name = askName(tr("Please enter a name for your new folder:                    "), QString());
    if (name.isEmpty())
        return;
    if (!Cindral::FileUtils::isPortableFileName(name))
    {
        QMessageBox::information(
            this, windowTitle(),
            tr("The folder %1 contains characters that are not allowed on all platforms.").arg(name), QMessageBox::Ok);
        return;
    }
    // The dialog ran an event loop, so target may be dead by now. The path leads to the container
    // as it is at present, and whether it takes folders is asked again for the same reason.
    auto *container = dynamic_cast<ZELItemContainer *>(ZELFileSystem::getInstance()->findItemByPath(targetPath));
    if (!container || !container->canAddFolder())
    {
        showMessage(QMessageBox::Warning, windowTitle(), tr("You cannot create a folder here."), QMessageBox::Ok,
                    QMessageBox::Ok);
        return;
    }
    // These two carry the outcome out of the locked block, so that the message and the save happen
    // after the lock is released.
    bool added = false;
    bool exists = false;
    {
        // The search for the name and the adding happen under one write lock. With a gap between
        // them, another thread could add the same name in between.
        ZELItemTryLocker lock(container, true, ZELTimeouts::lockTimeoutMs(), false);
        exists = container->getItem_imp(name) != nullptr;
        if (!exists && container->canAddFolder())
        {
            ZELFolder *folder = container->addFolder_imp(name);
            const QDateTime now = QDateTime::currentDateTime();
            if (folder)
            {
                folder->SetCreatedDate(now);
                folder->SetModifiedDate(now);
            }
            stampAncestors(container, now);
            added = true;
        }
    }
    if (exists)
    {
        // Shown with no lock held: a lock or a pulled drive may unload the container meanwhile, and nothing
        // of it is used afterwards.
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("A folder with the name you specified already exists. Specify a different folder name "
                       "and try again."),
                    QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // The container's path joins the history only once. The index is then one past the last entry:
    // when the append makes three entries, it is 3.
    if (added && history && !history->contains(container->GetFullDisplayPath()))
    {
        history->append(container->GetFullDisplayPath());
        historyIndex = history->size();
    }
    // False means that the container went during the save, so the views must not be given it. If
    // only the save failed, the folder is still in the tree and the views are refreshed to show
    // it.
    if (added && !saveVaultOf(container))
        return;
    onFileSystemChanged(container);
    updateView(container);
    syncDirView();
}

void MainWindow::on_actionRenameItem_triggered()
{
    stopTimeOut();
    if (isRavelin)
    {
        refuseReadOnlyDevice();
        return;
    }
    try
    {
        ZELItem *item = getCurrentItem();
        // The root of the tree holds the vaults and has no name a user could change.
        if (!item || item->GetClassID() == ZELItem::ClassFileSystem)
        {
            startTimeOut();
            return;
        }
        // Path, old name and kind are copied before the dialog, because item may be destroyed
        // while it is open. From there on the path is what identifies the item.
        const QString itemPath = item->GetFullDisplayPath();
        const QString oldName = item->GetDisplayName();
        const bool isFile = item->GetClassID() == ZELItem::ClassFile;
        const QString newName =
            askName(tr("Please enter a new name:                                        "), oldName);
        if (newName.isEmpty())
        {
            startTimeOut();
            return;
        }
        if (!Cindral::FileUtils::isPortableFileName(newName))
        {
            QMessageBox::information(
                this, windowTitle(),
                (isFile ? tr("The filename %1 contains characters that are not allowed on all platforms.")
                        : tr("The folder %1 contains characters that are not allowed on all platforms."))
                    .arg(newName),
                QMessageBox::Ok);
            startTimeOut();
            return;
        }
        // Asked only for files: "report.txt" to "report.pdf" brings the question, "report.txt" to
        // "summary.txt" does not. A dot in a folder name has no such meaning.
        if (isFile && Cindral::FileUtils::getFileExtention(oldName) != Cindral::FileUtils::getFileExtention(newName) &&
            !askYesNo(tr("The file name extension is going to be changed. Do you really want to rename it?")))
        {
            startTimeOut();
            return;
        }
        // The dialog ran an event loop: the item may have gone meanwhile.
        item = ZELFileSystem::getInstance()->findItemByPath(itemPath);
        if (!item)
        {
            startTimeOut();
            return;
        }
        ZELVault *vault = nullptr;
        if (item->getVault(vault) != 0 || !vault)
        {
            ZLOG_ERROR << "getVault failed";
            return;
        }
        ZELItemContainer *container = item->GetParentContainer();
        if (!container)
            return;
        // The clash check is skipped when the names differ only in case. For "notes" to "Notes"
        // the lookup would find the item itself and report a clash with its own old name.
        if (oldName.compare(newName, Qt::CaseInsensitive) != 0 && container->getItem(newName))
        {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("An item with the name you specified already exists. Please try again."), QMessageBox::Ok,
                        QMessageBox::Ok);
            startTimeOut();
            return;
        }
        // Takes only a change of case, such as "notes" to "Notes". An unchanged name and a really
        // different one both go through renameItem.
        if (oldName != newName && oldName.compare(newName, Qt::CaseInsensitive) == 0)
        {
            // The container treats names without regard to case and so takes this rename for none.
            ZELItemTryLocker lock(container, true, ZELTimeouts::lockTimeoutMs(), false);
            if (ZELItem *child = container->getItem_imp(oldName))
            {
                // The container is locked before its child. Other code that needs both should keep
                // this order, as two threads taking them in opposite order could wait for each
                // other.
                ZELItemTryLocker childLock(child, true, ZELTimeouts::lockTimeoutMs(), true);
                child->SetName_imp(newName);
            }
            // The name was set on the child directly, past renameItem, so the container has to be
            // marked as changed here for the save to pick it up.
            container->setSaveNeeded_imp();
        }
        else
            container->renameItem(oldName, newName);
        // The save may wait for another program with the event loop running: a lock or a pulled drive may unload
        // the items meanwhile.
        const ZELItemPointer<ZELItem> itemGuard(item);
        const ZELItemPointer<ZELItemContainer> containerGuard(container);
        // Copied now because the error text is built after the save, when the vault object may no
        // longer exist.
        const QString vaultName = vault->GetDisplayName();
        // The version file holds the vault's own name, nothing of its items: it goes with the save of the root index.
        if (item->isVault())
            vault->saveVersionWithNextSave();
        // Called directly rather than through saveVaultOf, because a failure has to reach the
        // handler below and skip the registry update and the refresh. The new name stays in the
        // tree in memory even then.
        if (saveFromWindow(vault) != 0)
            throw ZELException(tr("The vault %1 could not be saved.").arg(vaultName));
        // A save result of 0 can also mean that a lock ended the wait and unloaded the items. Both
        // guards are therefore checked before item or container is used again.
        if (!itemGuard || !containerGuard)
        {
            startTimeOut();
            return;
        }
        if (item->isVault())
        {
            // The registry entry is the vault's by id, never by a display name another vault may share.
            ZELFileSystem *root = ZELFileSystem::getInstance();
            // The list is a copy: the changed entry takes effect only when the whole list is
            // handed back with setVaultEntries.
            ZELFileSystemEntryList entries = root->vaultEntries();
            for (ZELFileSystemEntry &entry : entries)
                if (entry.id == item->GetId())
                    entry.name = newName;
            root->setVaultEntries(entries);
        }
        stampAncestors(item, QDateTime::currentDateTime());
        onFileSystemChanged(container);
        updateView(container);
        syncDirView();
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
    startTimeOut();
}

// Removes from the folder only what is recognised by name as part of a vault, so a user's own
// files stored beside it stay. A failed removal is logged and the rest is still tried. The caller
// must have unloaded the vault first, as deleteVault does.
bool MainWindow::removeVaultFiles(const QString &folder)
{
    // Exactly two hexadecimal digits: "3f" and "A0" match, "3fa" and "g1" do not.
    static const QRegularExpression contentFolder(QStringLiteral("^[0-9a-fA-F]{2}$"));
    static const QStringList ownFiles = {QStringLiteral("index.dat"),      QStringLiteral("version.dat"),
                                         QStringLiteral("keychain.dat"),   QStringLiteral("synclist.dat"),
                                         QStringLiteral("journal.dat"),    QStringLiteral(".directory"),
                                         QStringLiteral("tulp_vault.png"), QStringLiteral("tulp_vault.icns")};
    const QDir dir(folder);
    bool ok = true;
    // Hidden entries are listed because one of the vault's own names starts with a dot. Leaving
    // out "." and ".." keeps the loop inside this folder.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &info : entries)
    {
        const QString name = info.fileName();
        // A link to a folder is handled as a file, so it is never entered. A link named "idx"
        // matches none of the file names below and stays where it is.
        const bool folderEntry = info.isDir() && !info.isSymLink();
        bool own = false;
        if (folderEntry)
            own = name == QLatin1String("idx") || contentFolder.match(name).hasMatch();
        else
        {
            // The leftover of an unfinished write counts as the file it was meant for:
            // "index.dat.tmp" is tested as "index.dat" and goes, while "notes.tmp" is tested as
            // "notes" and stays.
            QString base = name;
            if (base.endsWith(QLatin1String(".tmp")))
                base.chop(4);
            own = ownFiles.contains(base) || name.endsWith(QLatin1String(".sync"));
        }
        if (!own)
            continue;
        const bool removed = folderEntry ? Cindral::FileUtils::removeDir(info.filePath(), false)
                                         : Cindral::FileUtils::removeFile(info.filePath(), false);
        if (!removed)
        {
            ZLOG_ERROR << "cannot remove" << info.filePath();
            ok = false;
        }
    }
    // The folder goes only when the vault was all it held.
    if (dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        QDir().rmdir(folder);
    // Foreign files that keep the folder in place do not make this false; only an entry of the
    // vault that could not be removed does.
    return ok;
}

// Unloads the vault, takes it off the registry and only then removes its files, so a vault with
// files that could not be removed is no longer listed either. Work on the vault must have been
// stopped before. The vault's node in the tree is not removed here; the caller does that through
// the parent container.
bool MainWindow::deleteVault(ZELVault *vault)
{
    const QString folder = vault->getFullPhysicalVaultPath();
    vault->unload();
    ZELFileSystem *root = ZELFileSystem::getInstance();
    ZELFileSystemEntryList entries = root->vaultEntries();
    // Runs from the end, so that removing an entry does not shift those still to be looked at.
    for (int i = entries.size() - 1; i >= 0; --i)
        if (entries.at(i).id == vault->GetId())
            entries.removeAt(i);
    root->setVaultEntries(entries);
    // If the folder cannot be reached, for example on a pulled drive, only the registry entry
    // goes, and that counts as success.
    if (!folder.isEmpty() && QFileInfo(folder).isDir() && !removeVaultFiles(folder))
    {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("Some files of the vault %1 could not be removed from %2.").arg(vault->GetDisplayName(), folder),
                    QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    return true;
}

// Works in two passes. The first asks the questions, deletes the files of chosen vaults and
// collects the other removals in pending; the second takes everything collected out of the tree
// and saves each vault touched. After that the search index is rebuilt and the view of the last
// container is refreshed. The lock number taken at the start shows after each long wait whether
// the app was locked meanwhile.
void MainWindow::on_actionDeleteItem_triggered()
{
    stopTimeOut();
    const quint64 lockAtStart = lockGeneration();
    const QList<ZELItem *> selection = selectedItems();
    if (selection.isEmpty())
    {
        startTimeOut();
        QApplication::restoreOverrideCursor();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<QPair<ZELItemContainer *, QString>> pending;
    bool deleted = false;
    // The container to show at the end. The guarded pointer becomes null if it is destroyed during
    // one of the waits.
    ZELItemPointer<ZELItemContainer> last;
    bool firstAsked = false;
    // The questions run event loops: items are held by path, not by pointer, across them.
    QStringList paths;
    for (ZELItem *item : selection)
        paths << item->GetFullDisplayPath();
    ZELFileSystem *root = ZELFileSystem::getInstance();
    try
    {
        for (int i = 0; i < paths.size(); ++i)
        {
            ZELItem *item = root->findItemByPath(paths.at(i));
            if (!item)
                continue;
            ZELItemContainer *container = item->GetParentContainer();
            if (!container)
                continue;
            last = container;
            const QString name = item->GetDisplayName();
            // Children of the root are vaults. They need their own question and the removal of
            // files on disk; other items only leave the tree.
            if (container == root)
            {
                auto *vault = item_cast<ZELVault *>(item);
                if (!vault)
                    continue;
                // The question is put only when the vault's folder is there. Without it no files
                // can be deleted, and just the entry is removed.
                if (QFileInfo(vault->getFullPhysicalVaultPath()).isDir())
                {
                    QApplication::restoreOverrideCursor();
                    const bool yes =
                        askYesNo(tr("You have choosen to delete the vault titled [%1]. All files within this vault "
                                    "will also be deleted. Do you wish to continue?")
                                     .arg(name));
                    QApplication::setOverrideCursor(Qt::WaitCursor);
                    // The question ran an event loop, so the vault is found again by path. It may
                    // have gone even though the answer was Yes.
                    vault = item_cast<ZELVault *>(root->findItemByPath(paths.at(i)));
                    if (!yes || !vault)
                        continue;
                }
                if (fileWatcher)
                    fileWatcher->flushPending();
                // Nothing may still write into the vault or walk it while its files go. The wait for a batch's
                // commit runs the event loop: a lock meanwhile leaves every vault as it is.
                stopWorkOnVault(vault);
                if (lockCameSince(lockAtStart))
                {
                    QApplication::restoreOverrideCursor();
                    return;
                }
                // The wait for running work served events as well, so the pointer from before it
                // cannot be used.
                vault = item_cast<ZELVault *>(root->findItemByPath(paths.at(i)));
                if (!vault)
                    continue;
                // Failures are told to the user inside. The code after this branch puts the vault
                // into pending with the root as its container, and the second pass then removes
                // its node from the tree.
                deleteVault(vault);
            }
            else if (!firstAsked && i == 0)
            {
                // The question comes with the first item, and a Yes holds for the ordinary items
                // after it. A No returns at a point where nothing has been deleted.
                firstAsked = true;
                QApplication::restoreOverrideCursor();
                const bool yes = askYesNo(tr("Do you really want to delete the selected item(s)?"));
                if (!yes)
                {
                    startTimeOut();
                    return;
                }
                QApplication::setOverrideCursor(Qt::WaitCursor);
                item = root->findItemByPath(paths.at(i));
                if (!item || !(container = item->GetParentContainer()))
                    continue;
                last = container;
            }
            pending.append({container, name});
            stampAncestors(container, QDateTime::currentDateTime());
            deleted = true;
        }
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
    // Every item first, then one save per vault: a selection of thousands is one save, not one each.
    QList<QPointer<ZELVault>> toSave; // a save may wait with the event loop running
    for (const auto &pair : pending)
    {
        // Each item has its own try block, so one that cannot be deleted is reported and the
        // others still go.
        try
        {
            ZELVault *vault = nullptr;
            // The vault is noted before the item is deleted. The list holds it once, however many
            // of its items are selected.
            if (pair.first->getVault(vault) == 0 && vault && !toSave.contains(vault))
                toSave << vault;
            pair.first->deleteItem(pair.second);
        }
        catch (const std::exception &e)
        {
            showException(e);
        }
    }
    for (const QPointer<ZELVault> &vault : qAsConst(toSave))
    {
        try
        {
            // Saving an earlier vault may have run events in which this one was destroyed; the
            // pointer is null then and the vault is skipped.
            if (vault)
                saveVaultOf(vault);
        }
        catch (const std::exception &e)
        {
            showException(e);
        }
    }
    if (!deleted)
    {
        QApplication::restoreOverrideCursor();
        startTimeOut();
        return;
    }
    try
    {
        ZELSearchModel *results = ZELSearchModel::getInstance(this);
        // The results list refers to items in the tree, so it is emptied before the removed ones
        // are freed. It is filled again further down from the rebuilt index.
        results->setItemList({});
        // Nothing may point at the deleted items before they are freed.
        ZELDetachedItems::freeAll();
        ZELSearchIndex *index = ZELSearchIndex::getInstance();
        index->clear();
        // The waits for the saves and the rebuild serve the window's events: after a lock among them nothing of the
        // vaults is shown or saved (the list of vaults would be written under the key the lock dropped).
        index->rebuildSearchIndex();
        if (lockCameSince(lockAtStart))
        {
            QApplication::restoreOverrideCursor();
            return;
        }
        // A search text that is still entered is run again, so that the results on show match the
        // tree without the deleted items.
        if (!ui->qSearchLed->text().isEmpty())
            results->setItemList(index->searchItems(ui->qSearchLed->text()));
        if (last)
        {
            onFileSystemChanged(last);
            updateView(last);
        }
        syncDirView();
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
    QApplication::restoreOverrideCursor();
    startTimeOut();
}

void MainWindow::on_actionRemove_Folder_triggered()
{
    try
    {
        if (!askYesNo(tr("Do you really want to remove the selected folder?")))
        {
            startTimeOut();
            return;
        }
        QAbstractItemView *view = ui->zelViewStackedWidget->currentIndex() == VaultViewPage::Icons
                                      ? static_cast<QAbstractItemView *>(ui->listView)
                                      : static_cast<QAbstractItemView *>(ui->treeView);
        ZELFileSystemModel *model = ZELFileSystemModel::getInstance(this);
        // Read after the question, so it is the current entry of the visible page at this moment.
        // Only a folder is accepted below, and it is removed by name from the container on
        // display.
        ZELItem *item = model->itemFromIndex(view->currentIndex());
        ZELItemContainer *shown = model->rootItem();
        if (item && shown)
        {
            if (item->GetClassID() == ZELItem::ClassFolder)
            {
                const quint64 lockAtStart = lockGeneration();
                const ZELItemPointer<ZELItemContainer> kept(shown);
                shown->deleteItem(item->GetDisplayName());
                // False means the displayed container was destroyed during the save, and nothing
                // below may use it.
                if (!saveVaultOf(shown))
                    return;
                ZELDetachedItems::freeAll();
                ZELSearchIndex *index = ZELSearchIndex::getInstance();
                index->clear();
                // The rebuild serves the window's events: a lock among them unloads the vault and frees the folder
                // in view.
                index->rebuildSearchIndex();
                if (lockCameSince(lockAtStart))
                    return;
                // The container can also go without a lock, for example with a pulled drive. The
                // folder tree is refreshed in either case.
                if (!kept.isNull())
                {
                    onFileSystemChanged(shown);
                    updateView(shown);
                }
                syncDirView();
            }
            else
                showMessage(QMessageBox::Warning, windowTitle(), tr("The selected item is not a folder."),
                            QMessageBox::Ok, QMessageBox::Ok);
        }
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
    startTimeOut();
}

// Moves the selection into a folder chosen in a picker. Items and target are kept as paths and
// looked up again in each round, because the picker, the progress box, the question and the saves
// all run events that may change the tree.
void MainWindow::on_actionMoveItem_triggered()
{
    if (isRavelin)
    {
        refuseReadOnlyDevice();
        return;
    }
    ZELFileSystem *root = ZELFileSystem::getInstance();
    try
    {
        auto *source = dynamic_cast<ZELItemContainer *>(getParentItem());
        if (!source)
        {
            __zelassert(__FILE__, __LINE__, Q_FUNC_INFO, "container");
            return;
        }
        ZELVault *vault = nullptr;
        if (source->getVault(vault) != 0 || !vault)
        {
            ZLOG_ERROR << "getVault failed";
            return;
        }
        // The selection is taken now, by path: the picker's event loop may change the tree.
        QStringList paths;
        for (ZELItem *item : selectedItems())
            paths << item->GetFullPath();
        QString targetPath;
        {
            ZELBrowseFolderDialog picker(this);
            picker.setWindowTitle(windowTitle());
            connect(this, &MainWindow::appLocked, &picker, &QDialog::reject);
            connect(&picker, &ZELBrowseFolderDialog::userAction, this, &MainWindow::startTimeOut);
            picker.setTreeFolderVault(vault);
            startTimeOut();
            if (picker.exec() != QDialog::Accepted)
            {
                startTimeOut();
                return;
            }
            targetPath = picker.getSelectedFolderPath();
        }
        auto *target = dynamic_cast<ZELItemContainer *>(root->findItemByPath(targetPath));
        if (!target)
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QProgressDialog progress(QCoreApplication::translate("MainWindowClass", "Moving Item..."),
                                 QCoreApplication::translate("MainWindowClass", "Cancel"), 0, paths.size(), this);
        progress.setWindowModality(Qt::WindowModal);
        progress.resize(400, 100);
        progress.show();
        bool replaceAll = false;
        bool moved = false;
        const quint64 lockAtStart = lockGeneration();
        for (int i = 0; i < paths.size(); ++i)
        {
            // Lets the progress box repaint and take a click on Cancel. Items moved before a
            // cancel stay moved.
            QCoreApplication::processEvents();
            progress.setValue(i);
            if (progress.wasCanceled())
                break;
            const QString p = paths.at(i);
            ZELItem *item = root->findItemByPath(p);
            target = dynamic_cast<ZELItemContainer *>(root->findItemByPath(targetPath));
            if (!item || !target)
                continue;
            // Skips moves that make no sense. For "V/A" these are the target "V/A" itself, a
            // target inside it such as "V/A/B", and "V", where it already is. The added slash
            // matters: without it "V/AB" would be taken for a folder inside "V/A".
            if (targetPath == p || targetPath.startsWith(p + QLatin1Char('/')) ||
                targetPath == p.left(p.lastIndexOf(QLatin1Char('/'))))
                continue;
            const bool isFile = item->GetClassID() == ZELItem::ClassFile;
            if ((isFile && !target->canAddFile()) || (!isFile && !target->canAddFolder()))
            {
                showMessage(QMessageBox::Warning, windowTitle(),
                            QStringLiteral("%1 '%2' to '%3'!")
                                .arg(QCoreApplication::translate("MainWindowClass", "Can not move"), p, targetPath),
                            QMessageBox::Ok, QMessageBox::Ok);
                continue;
            }
            // The old parent is noted before the move, since afterwards the item belongs to the
            // target.
            ZELItemContainer *former = item->GetParentContainer();
            const QString formerPath = former ? former->GetFullDisplayPath() : QString();
            bool go = true;
            // The first Yes also answers for later clashes. A No skips only this item, and the
            // next clash asks again.
            if (!replaceAll && target->getItem(item->GetDisplayName()))
            {
                QApplication::restoreOverrideCursor();
                go = askYesNo(tr("There is already a file with the same name in this location. Do you want to "
                                 "replace it?"));
                QApplication::setOverrideCursor(Qt::WaitCursor);
                replaceAll = go;
            }
            // Locked during the question: the vault is unloaded and the move ends quietly.
            if (lockCameSince(lockAtStart))
            {
                QApplication::restoreOverrideCursor();
                return;
            }
            // The item is looked up once more because the question ran events. moveItem must stand
            // left of the "or": the other way round, one successful move would keep all later ones
            // from being carried out.
            if (go && root->findItemByPath(p))
                moved = root->moveItem(p, targetPath) || moved;
            if (auto *again = dynamic_cast<ZELItemContainer *>(root->findItemByPath(formerPath)))
            {
                if (saveVaultOf(again))
                    onFileSystemChanged(again);
            }
        }
        progress.setValue(paths.size());
        progress.close();
        if (moved)
            ZELDetachedItems::freeAll();
        // The saves in the loop may have run events, so the target is found again. It may be null
        // here, which is why it is checked before use.
        target = dynamic_cast<ZELItemContainer *>(root->findItemByPath(targetPath));
        if (target)
            onFileSystemChanged(target);
        ZELItemContainer *shown = ZELFileSystemModel::getInstance(this)->rootItem();
        updateView(shown ? shown : target);
        syncDirView();
        QApplication::restoreOverrideCursor();
    }
    catch (const std::exception &e)
    {
        QApplication::restoreOverrideCursor();
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
    }
    startTimeOut();
}

// Selects everything in the view that has the focus and sets the menu actions for that side. The
// vault views and the local file view each have their own delete action; the one for the other
// side is detached and disabled, so that Delete acts on the entries just selected.
void MainWindow::on_actionSelectAll_triggered()
{
    try
    {
        QWidget *focus = QApplication::focusWidget();
        if (focus == ui->listView || focus == ui->treeView)
        {
            (focus == ui->listView ? static_cast<QAbstractItemView *>(ui->listView)
                                   : static_cast<QAbstractItemView *>(ui->treeView))
                ->selectAll();
            removeAction(ui->actionLocalDeleteItem);
            ui->actionLocalDeleteItem->setEnabled(false);
            addAction(ui->actionDeleteItem);
            ui->actionDeleteItem->setEnabled(true);
            const QList<ZELItem *> selection = selectedItems();
            // Select All in an empty folder selects nothing, and these actions then keep their
            // state.
            if (!selection.isEmpty())
            {
                ui->actionCutItem->setEnabled(true);
                ui->actionCopyItem->setEnabled(true);
                ui->actionPasteItem->setEnabled(false);
            }
            if (selection.size() >= 2)
            {
                ui->actionAdd_Files->setEnabled(false);
                ui->actionNew_Folder->setEnabled(false);
            }
            if (focus == ui->treeView && isRavelin && selection.size() == 1)
                ui->actionChange_Password->setEnabled(selection.first()->isVault());
        }
        else if (focus == ui->fsTreeView)
        {
            ui->fsTreeView->selectAll();
            removeAction(ui->actionDeleteItem);
            ui->actionDeleteItem->setEnabled(false);
            addAction(ui->actionLocalDeleteItem);
            ui->actionLocalDeleteItem->setEnabled(true);
            // Cut and Copy take their items from the vault views only, so they have nothing to
            // work on while local files are selected.
            ui->actionCutItem->setEnabled(false);
            ui->actionCopyItem->setEnabled(false);
        }
    }
    catch (const std::exception &e)
    {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
    }
}

// True means the deletion may go on. With the setting to not ask it is given without a dialog; a
// lock while the dialog is open rejects it and gives false.
bool MainWindow::confirmFileDelete(bool folder)
{
    if (ZELSettingKeys::DoNotAsk.value())
        return true;
    ConfirmFileDeleteDialog dialog(this);
    if (folder)
        dialog.askAboutFolder();
    dialog.setWindowTitle(tr("%1 - Confirm file delete").arg(appTitle()));
    connect(this, &MainWindow::appLocked, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only after the user agreed, so a ticked box in a cancelled dialog does not switch
    // the question off for later.
    if (dialog.getDoNotCheck())
        dialog.saveSetting();
    return true;
}
