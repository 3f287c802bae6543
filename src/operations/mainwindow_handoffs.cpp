// mainwindow_handoffs.cpp: hand-offs to backup, restore, sync, the options and property dialogs, the file manager.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/fileutils.h"
#include "core/zelassert.h"
#include "core/zelcipher.h"
#include "core/zelexception.h"
#include "core/zelhandoff.h"
#include "core/zellogger.h"
#include "core/zelsettingkeys.h"
#include "core/zelsettings.h"
#include "dialogs/optionsdialog.h"
#include "dialogs/zelfolderproperty.h"
#include "dialogs/zelsyncprogressdialog.h"
#include "platform/utils.h"
#include "sync/backup.h"
#include "sync/restorewizard.h"
#include "sync/zelsync.h"
#include "sync/zelvaultproperty.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"
#include "views/zelfilesystemtreemodel.h"
#include "views/zelview.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace
{
// The vault that holds the container, or null (logged).
ZELVault *vaultOf(ZELItemContainer *container)
{
    ZELVault *vault = nullptr;
    if (!container || container->getVault(vault) != 0 || !vault)
    {
        ZLOG_ERROR << "getVault failed";
        return nullptr;
    }
    return vault;
}

// The hold on a vault's saves for the duration of a copy, released on every way out.
class SaveHold
{
public:
    // Takes the hold, or adopts one taken already.
    explicit SaveHold(ZELVault *vault, bool held = false) : m_vault(vault)
    {
        if (!held)
            m_vault->holdSaves();
    }
    ~SaveHold()
    {
        if (m_vault)
            m_vault->releaseSaves();
    }
    // The hold goes on under another SaveHold.
    void handOver() { m_vault = nullptr; }
    // true when the vault was saved on this thread while the hold stood.
    bool release()
    {
        ZELVault *vault = m_vault;
        m_vault = nullptr;
        return vault->releaseSaves();
    }

private:
    ZELVault *m_vault;
};

QString backupFailureReason(int result)
{
    switch (result)
    {
    case Backup::SourceMissing:
        return MainWindow::tr("the vault folder does not exist");
    case Backup::HeaderNotWritable:
        return MainWindow::tr("the backup folder could not be written");
    case Backup::CopyFailed:
        return MainWindow::tr("a file could not be copied (the backup disk may be full)");
    case Backup::NoRandomIV:
        return MainWindow::tr("no random data was available for the backup header");
    case Backup::TargetExists:
        return MainWindow::tr("the backup folder exists already");
    default:
        return MainWindow::tr("error %1").arg(result);
    }
}
} // namespace

// ---- backup ------------------------------------------------------------------------------------------

void MainWindow::on_actionBackupAllVault_triggered()
{
    startTimeOut();
    ZLOG_DEBUG << "Starting bakup....";
    backupCurrentVault();
}

void MainWindow::on_actionBackupVault_triggered()
{
    backupCurrentVault();
}

void MainWindow::backupCurrentVault()
{
    try
    {
        backupProgressValue = 0;
        auto *container = dynamic_cast<ZELItemContainer *>(getParentItem());
        ZEL_ASSERT(container);
        ZELVault *vault = vaultOf(container);
        if (!vault)
            return;
        if (vault->getVaultItemCount() < 1)
        {
            showMessage(QMessageBox::Information, appTitle(),
                        tr("There is nothing to backup as your vault does not contain any data."), QMessageBox::Ok,
                        QMessageBox::Ok);
            return;
        }
        const QString source = vault->getFullPhysicalVaultPath();
        if (!QFileInfo(source).isDir())
        {
            showMessage(QMessageBox::Information, appTitle(),
                        tr("Vault %1 does not exist.").arg(vault->GetDisplayName()), QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        // The copy must hold what the user sees, not the state of the last heartbeat. That save, and the hold on
        // saves for the copy, wait for other saves of the vault (an add's commit) with the window alive; a lock or a
        // pulled drive meanwhile ends the backup.
        const QPointer<ZELVault> guard(vault);
        const quint64 generation = lockGeneration();
        const bool loaded = vault->isLoaded();
        const auto gone = [&]() { return !guard || (loaded && !guard->isLoaded()) || lockCameSince(generation); };
        if (loaded && isContainerModified(vault) && (saveFromWindow(vault) != 0 || gone()))
        {
            if (!gone())
                showMessage(
                    QMessageBox::Warning, windowTitle(),
                    tr("The vault %1 could not be saved, so it was not backed up.").arg(vault->GetDisplayName()),
                    QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        bool held = false;
        // Once taken, the hold is kept: the box's poll may come again in a loop of another box opened meanwhile.
        waitInSaveBox(vault->GetDisplayName(), [&]() { return gone() || held || (held = guard->tryHoldSaves()); });
        if (held && gone())
        {
            if (guard)
                guard->releaseSaves();
            return;
        }
        if (!held)
            return;
        // Released on every way out below.
        SaveHold early(vault, true);

        const QString vaultBackups = MainWindow::backupPath + QLatin1Char('/') + vault->GetId().toString();
        if (!Cindral::FileUtils::makePath(vaultBackups))
        {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The backup of the vault %1 failed: %2.")
                            .arg(vault->GetDisplayName(), backupFailureReason(Backup::HeaderNotWritable)),
                        QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        // Two backups within one second get "_2", "_3" ...: the writer never writes into an existing folder.
        const QString target = Backup::newBackupFolder(vaultBackups, QDateTime::currentDateTime());

        auto *writer = new Backup(this);
        connect(writer, &Backup::progress, this, &MainWindow::backupVaultProgress);

        auto *dialog = new QProgressDialog(this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::FramelessWindowHint);
        dialog->setObjectName(QStringLiteral("backupProgressDialog"));
        dialog->setFixedSize(400, 110);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setWindowTitle(appTitle());
        dialog->setCancelButtonText(tr("Cancel"));
        dialog->setLabelText(tr("Backing up..."));
        dialog->setRange(0, 100);
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        dialog->setValue(0);
        dialog->show();
        backupProgressDialog = dialog;

        backupProgressTotal = Cindral::FileUtils::getDirSize(source);
        int result = Backup::CopyFailed;
        bool savedMeanwhile = false;
        {
            // No save may replace the vault's files while they are copied. The idle lock waits for the copy's
            // end: it would wait for an add's worker, which waits for the hold on saves on this very thread.
            const QScopedValueRollback<bool> paused(m_backupHoldsSaves, true);
            SaveHold hold(vault, true);
            early.handOver();
            result = writer->folderToFolder(source, target, vault->GetDisplayName(),
                                            quint64(std::max<qint64>(backupProgressTotal, 0)), vault->vaultKey(),
                                            MainWindow::key);
            savedMeanwhile = hold.release();
        }
        backupProgressDialog = nullptr;
        dialog->setValue(100);
        dialog->close();
        delete dialog;
        delete writer;

        if (result == Backup::Written && savedMeanwhile)
        {
            // A save during the copy (the lock) may have mixed old and new index files into it.
            ZLOG_ERROR << "the vault was saved while it was backed up; the backup" << target << "is removed";
            Cindral::FileUtils::remove(target, false);
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The backup of the vault %1 failed: %2.")
                            .arg(vault->GetDisplayName(), tr("the vault changed while it was copied")),
                        QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        if (result != Backup::Written)
        {
            // The writer has removed what it made; the earlier backups are as they were.
            showMessage(
                QMessageBox::Warning, windowTitle(),
                tr("The backup of the vault %1 failed: %2.").arg(vault->GetDisplayName(), backupFailureReason(result)),
                QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        // Old backups go only once the new one is complete, and never the new one itself.
        if (MainWindow::retentionBackup)
            Backup::removeBackup(vaultBackups, std::max(MainWindow::numberOfBackups, 1) + 1);
        showMessage(QMessageBox::Information, appTitle(), tr("Backup completed successfully."), QMessageBox::Ok,
                    QMessageBox::Ok);
    }
    catch (const std::exception &e)
    {
        backupProgressDialog = nullptr;
        showException(e);
    }
}

void MainWindow::backupVaultProgress(qint64 bytes)
{
    backupProgressValue += bytes;
    if (!backupProgressDialog)
        return;
    quint64 percent = 100;
    if (backupProgressTotal > 0)
        percent = quint64(std::max<qint64>(backupProgressValue, 0)) * 100u / quint64(backupProgressTotal);
    backupProgressDialog->setValue(int(std::min<quint64>(percent, 100)));
    // The copy runs on this thread: the dialog must still paint. It is application-modal, and a save that
    // a timer starts meanwhile (the lock) is caught by the hold on saves.
    QCoreApplication::processEvents();
}

// ---- restore -----------------------------------------------------------------------------------------

void MainWindow::on_actionRestore_Vault_triggered()
{
    try
    {
        const QStringList backups =
            QDir(MainWindow::backupPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        if (backups.isEmpty())
        {
            showMessage(QMessageBox::Information, appTitle(), tr("You don't have any backup file in backup location"),
                        QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        QPointer<RestoreWizard> wizard =
            new RestoreWizard(this, isRavelin, {MainWindow::key, MainWindow::backupPath, MainWindow::vaultCipher});
        wizard->addVaultToCombo();
        connect(wizard, &RestoreWizard::fileSystemChanged, this, &MainWindow::fileSystemChanged);
        connect(wizard, &RestoreWizard::updateRestore, this, &MainWindow::updateRestore);
        connect(wizard, &RestoreWizard::vaultLeaving, this, &MainWindow::stopWorkOnVault, Qt::DirectConnection);

        // The views' own setting comes back afterwards (the read-only device mode takes no drops at all).
        const bool treeDrops = ui->treeView->acceptDrops();
        const bool listDrops = ui->listView->acceptDrops();
        ui->treeView->setAcceptDrops(false);
        ui->listView->setAcceptDrops(false);
        const int result = wizard->exec();
        if (result == 0)
            ZLOG_DEBUG << "Finished restore wizard";
        ui->treeView->setAcceptDrops(treeDrops);
        ui->listView->setAcceptDrops(listDrops);
        delete wizard.data();
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
}

void MainWindow::updateRestore()
{
    try
    {
        ZELFileSystem *root = ZELFileSystem::getInstance();
        // The read-only device mode finds its vaults anew at every start and has no user key: a list
        // written under whatever key it holds could never be read, and would replace a readable one.
        if (!isRavelin && root->saveToFile(settingsPath + QStringLiteral("/filesystem.dat"), MainWindow::key) != 0)
            throw ZELException(tr("The list of vaults could not be saved."));
        const QList<ZELItem *> vaults = root->children();
        auto *first = vaults.isEmpty() ? nullptr : dynamic_cast<ZELVault *>(vaults.first());
        if (!first)
        {
            updateView(root);
            syncDirView();
            return;
        }
        addHistory(first);
        if (ui->actionDetails->isChecked())
        {
            ui->listView->setWordWrap(false);
            ui->zelViewStackedWidget->setCurrentIndex(VaultViewPage::Details);
            const QModelIndex current = ui->listView->currentIndex();
            if (current.isValid() && ZELView::itemFromIndex(current) != static_cast<ZELItem *>(shownContainer()))
                ui->treeView->setCurrentIndex(current);
        }
        updateView(first);
        syncDirView();
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
}

// ---- sync --------------------------------------------------------------------------------------------

void MainWindow::startSyncTask(const std::shared_ptr<ZELSync> &engine, ZELVault *vault, bool run)
{
    // Finished tasks let go of their engines here, on the GUI thread.
    m_syncTasks.erase(std::remove_if(m_syncTasks.begin(), m_syncTasks.end(),
                                     [](const SyncTask &task) { return ZELHandOff::finished(task.future); }),
                      m_syncTasks.end());
    ZELSync *raw = engine.get();
    // Through the hand-off gate, which the thread sanitizer sees, not QtConcurrent's task object.
    QFuture<void> future = run ? ZELHandOff::run([raw, vault] { raw->syncFolders(vault); })
                               : ZELHandOff::run([raw, vault] { raw->scanVault(vault); });
    m_syncTasks.append(SyncTask{engine, future});
}

void MainWindow::startSyncScan(ZELVault *vault)
{
    if (!vault)
        return;
    if (!sync)
        sync = std::make_shared<ZELSync>();
    startSyncTask(sync, vault, false);
}

bool MainWindow::syncTasksRunning(const ZELSync *engine) const
{
    for (const SyncTask &task : m_syncTasks)
        if ((!engine || task.engine.get() == engine) && !ZELHandOff::finished(task.future))
            return true;
    return false;
}

void MainWindow::waitForSyncTasks(bool withEvents)
{
    if (withEvents)
    {
        while (syncTasksRunning(nullptr))
            Utils::sleepWithEvents(10);
    }
    else
    {
        for (SyncTask &task : m_syncTasks)
            ZELHandOff::waitFor(task.future);
    }
    m_syncTasks.clear();
}

void MainWindow::stopSyncTasks()
{
    for (const SyncTask &task : qAsConst(m_syncTasks))
        task.engine->Cancel();
    // Its flag stays raised: the next scan gets a fresh engine.
    if (sync)
        sync->Cancel();
    sync.reset();
    waitForSyncTasks(false);
}

void MainWindow::syncVaults(QList<ZELVault *> &vaults)
{
    try
    {
        if (vaults.isEmpty())
            return;
        const quint64 generation = lockGeneration();
        const QList<QPointer<ZELVault>> listed(vaults.cbegin(), vaults.cend());
        auto engine = std::make_shared<ZELSync>();
        auto *dialog = new ZELSyncProgressDialog(this, vaults.size());
        connect(dialog, &ZELSyncProgressDialog::on_Cancel, this, &MainWindow::syncCancel);
        connect(this, &MainWindow::syncRemove, dialog, &ZELSyncProgressDialog::syncRemoveItem);
        connect(this, &MainWindow::syncProgress, dialog, &ZELSyncProgressDialog::updateProgress);
        connect(engine.get(), &ZELSync::syncProgress, this, &MainWindow::updateSyncProgress);
        connect(engine.get(), &ZELSync::syncItemRemove, this, &MainWindow::syncItemRemove);
        // One per run whatever its outcome: this, not the vault's syncDone, counts a vault as finished.
        connect(engine.get(), &ZELSync::syncFinished, dialog, &ZELSyncProgressDialog::runFinished);
        connect(this, &MainWindow::on_Cancel, engine.get(), &ZELSync::Cancel);
        connect(this, &MainWindow::appLocked, dialog, &ZELSyncProgressDialog::stopForLock);
        for (ZELVault *vault : qAsConst(vaults))
        {
            connect(vault, &ZELVault::itemSyncProgress, dialog, &ZELSyncProgressDialog::addSyncProgress);
            startSyncTask(engine, vault, false);
            vault->syncProgress(tr("Getting a list of files to sync..."));
            startSyncTask(engine, vault, true);
        }
        const int result = dialog->exec();
        // The lock may close the dialog with every other one before it tells the dialog itself (it lets events
        // through while it saves): a lock during a run that had not ended stopped it either way.
        const bool stoppedForLock = dialog->stoppedForLock() || (!dialog->completing() && lockCameSince(generation));
        // Nothing of the run may reach the dialog once it is closed.
        delete dialog;
        engine->Cancel();
        while (syncTasksRunning(engine.get()))
            Utils::sleepWithEvents(10);
        m_syncTasks.erase(std::remove_if(m_syncTasks.begin(), m_syncTasks.end(),
                                         [&engine](const SyncTask &task) { return task.engine == engine; }),
                          m_syncTasks.end());
        engine.reset();

        // A lock meanwhile has unloaded the vaults; the next login scans them again, and says that the run
        // was stopped.
        if (loginEndedSince(generation))
        {
            m_syncStoppedAtLock = m_syncStoppedAtLock || stoppedForLock;
            return;
        }
        if (result == 0)
            for (const QPointer<ZELVault> &vault : listed)
                if (vault)
                    startSyncScan(vault);
        for (const QPointer<ZELVault> &vault : listed)
            if (vault)
                vault->refresh(QStringLiteral("/"), true);
        if (auto *container = dynamic_cast<ZELItemContainer *>(getParentItem()))
        {
            onFileSystemChanged(container);
            updateView(container);
        }
        syncDirView();
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
}

void MainWindow::updateSyncProgress(int value)
{
    emit syncProgress(value);
}

void MainWindow::syncItemRemove(ZELVault *v, qlonglong totalSize, QStringList fromVault, QStringList fromDisk)
{
    emit syncRemove(v, totalSize, fromVault, fromDisk);
}

void MainWindow::syncCancel()
{
    emit on_Cancel();
}

// ---- options and properties --------------------------------------------------------------------------

void MainWindow::on_actionOptions_triggered()
{
    try
    {
        stopTimeOut();
        resetConfirmDelete = false;
        OptionsDialog dialog(this);
        dialog.setWindowTitle(appTitle() + tr(" - Options"));
        connect(&dialog, &OptionsDialog::saveReset, this, &MainWindow::SaveResetConfirmDelete);
        connect(this, &MainWindow::appLocked, &dialog, &QDialog::reject);
        connect(&dialog, &ZELDialog::userAction, this, &MainWindow::startTimeOut);

        ZELSettings *settings = ZELSettings::getInstance();
        encryptionMethod = ZELSettingKeys::encryptionMethod.value(settings);
        dialog.setPasswordExpire(expiredDate.getDaysValid());
        dialog.setTimeoutValue(ZELSettingKeys::MinuteOfTimeOut.value(settings));
        dialog.setDisableRestoreButton(ZELSettingKeys::DoNotAsk.value(settings));
        dialog.setSettingsFile(settingFilePath);
        dialog.setAES128Check(encryptionMethod == 1);
        dialog.setAES256Check(encryptionMethod == 2);
        dialog.setAES512Check(encryptionMethod == 3);
        dialog.setAES1024Check(encryptionMethod == 4);
        dialog.setBackupLocation(MainWindow::backupLocation);
        dialog.setRetentionBackup(MainWindow::retentionBackup);
        dialog.setNumberOfBackupDisable(MainWindow::retentionBackup);
        dialog.setNumberOfBackup(MainWindow::numberOfBackups);
        dialog.setMountType(MainWindow::mountType);

        startTimeOut();
        if (dialog.exec() == QDialog::Accepted)
        {
            minuteOfTimeOut = dialog.getTimeOutValue();
            if (idleTimer)
                idleTimer->setInterval(idleIntervalMs(minuteOfTimeOut));
            expiredDate.setDaysValid(dialog.getPasswordExpire());
            expiredDate.saveToSettings();
            encryptionMethod = dialog.getEncryptMethod();
            dialog.saveSetting(resetConfirmDelete,
                               {MainWindow::retentionBackup, MainWindow::numberOfBackups, MainWindow::backupLocation,
                                MainWindow::backupPath, MainWindow::mountType});
        }
        startTimeOut();
    }
    catch (const std::exception &e)
    {
        showException(e);
        startTimeOut();
    }
}

void MainWindow::SaveResetConfirmDelete()
{
    resetConfirmDelete = true;
}

void MainWindow::on_actionVaultProperty_triggered()
{
    try
    {
        stopTimeOut();
        const QList<ZELItem *> items = selectedItems();
        if (items.size() == 1 && items.first()->GetClassID() == ZELItem::ClassFolder)
        {
            ZelFolderProperty dialog(this);
            dialog.setWindowTitle(appTitle() + tr(" - Folder Property"));
            connect(this, &MainWindow::appLocked, &dialog, &QDialog::reject);
            connect(&dialog, &ZELDialog::userAction, this, &MainWindow::startTimeOut);
            startTimeOut();
            dialog.setFolder(static_cast<ZELFolder *>(items.first()));
            dialog.exec();
            return;
        }

        auto *container = dynamic_cast<ZELItemContainer *>(getParentItem());
        ZEL_ASSERT(container);
        ZELVault *vault = vaultOf(container);
        if (!vault)
            return;
        ZelVaultProperty dialog(this);
        dialog.setWindowTitle(appTitle() + tr(" - Vault Property"));
        dialog.setSettingsFile(settingFilePath);
        dialog.setDialogHost(m_dialogHost);
        connect(&dialog, &ZelVaultProperty::syncNow, this, &MainWindow::syncVaults);
        connect(this, &MainWindow::appLocked, &dialog, &QDialog::reject);
        connect(&dialog, &ZELDialog::userAction, this, &MainWindow::startTimeOut);
        // A repair rebuilds the vault's tree: the views must not keep showing the items it replaced.
        connect(&dialog, &ZelVaultProperty::repairFinished, this, [this](ZELVault *repaired, bool) {
            // A lock or a pulled drive during the repair took the vault out of the views already.
            if (!repaired || !repaired->isLoaded() || isLocked())
                return;
            ZELFileSystemTreeModel::getInstance(this)->setRootItem(ZELFileSystem::getInstance());
            updateView(repaired);
            rebuildSearchIndex();
        });
        startTimeOut();
        dialog.setVault(vault);
        dialog.exec();
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
}

// ---- previous versions and the file manager ----------------------------------------------------------

void MainWindow::on_actionRestoreItem_triggered()
{
    // The list of a file's earlier versions has no dialog in this program.
    startTimeOut();
}

void MainWindow::on_actionOpenInFinder_triggered()
{
    try
    {
        auto *container = dynamic_cast<ZELItemContainer *>(getParentItem());
        ZEL_ASSERT(container);
        ZELVault *vault = vaultOf(container);
        if (!vault)
            return;
        // The vault's own folder; xdg-open receives it as one argument.
        QDesktopServices::openUrl(QUrl::fromLocalFile(vault->getFullPhysicalVaultPath()));
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
}
