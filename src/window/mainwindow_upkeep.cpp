// mainwindow_upkeep.cpp: the vault list kept in step with the drives; the vaults' refresh and damage signals.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/presencecheck.h"
#include "core/zelexception.h"
#include "core/zelhandoff.h"
#include "core/zellogger.h"
#include "core/zeltimeouts.h"
#include "dialogs/zelmessagebox.h"
#include "operations/mainwindow_batch.h"
#include "operations/zelfilewatcher.h"
#include "sync/zelvaultproperty.h"
#include "vault/zelfilesystem.h"
#include "vault/zelsavejournal.h"
#include "vault/zelstickmanager.h"
#include "vault/zelvault.h"
#include "views/zeldetacheditems.h"
#include "views/zelfilesystemmodel.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
ZELVault *vaultWithId(const QUuid &id)
{
    for (ZELItem *item : ZELFileSystem::getInstance()->children())
    {
        auto *vault = item_cast<ZELVault *>(item);
        if (vault && vault->GetId() == id)
            return vault;
    }
    return nullptr;
}

// How soon a damage question that waited for another box looks again.
constexpr int kDamageRetryMs = 300;

bool isFlashDriveKind(ZELVaultType kind)
{
    return kind == ZELVaultFlashDrive || kind == ZELVaultFlashDrive2;
}
} // namespace

void MainWindow::MountUnmountUSB()
{
    // The pass waits for background work with the event loop running, and its boxes are modal: the
    // next tick must not start a second pass inside the first.
    if (m_upkeepRunning || m_ownDriveGone)
        return;
    const UnpromptedScope unprompted(this);
    if (!isMount && !isUnmount)
    {
        if (!m_awayVaults.isEmpty() || !m_batchLeftovers.isEmpty())
            tendAwayVaults();
        return;
    }
    m_upkeepRunning = true;
    try
    {
        ZELFileSystem *root = ZELFileSystem::getInstance();
        // One event per poll, the mount first. A flag is cleared before the pass, so an event that comes
        // in during it is handled by the next poll.
        const bool mounted = isMount;
        if (mounted)
            isMount = false;
        else
            isUnmount = false;
        ZELStickManager::update();
        refresh_vaults();
        if (!m_ownDriveGone)
        {
            bool keepShown = isVaultOpen;
            if (!mounted && keepShown)
            {
                // The opened vault may lie on a share that stopped answering: asked away from this thread, whose
                // events run meanwhile.
                const QPointer<ZELVault> opened = currentVault;
                const bool there = opened && PresenceCheck::folderPresent(opened->getFullPhysicalVaultPath(),
                                                                          ZELTimeouts::presenceCheckMs());
                // The vault may have gone, or another been opened, while the look ran.
                keepShown = there && opened && opened == currentVault && isVaultOpen;
            }
            if (!keepShown)
                updateView(root);
            showWindowNormally();
        }
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "mount poll:" << e.what();
    }
    m_upkeepRunning = false;
}

void MainWindow::showWindowNormally()
{
    showNormal();
    raise();
    activateWindow();
}

bool MainWindow::refresh_vaults()
{
    if (m_ownDriveGone)
        return false;
    const QString ownDrive = isRavelin ? settingsPath : settingFilePath;
    if (!ownDrive.isEmpty() && !QFileInfo::exists(ownDrive))
    {
        ZLOG_DEBUG << "close the app";
        // Set before the box: the polls that come while it is open must neither ask again nor quit twice.
        m_ownDriveGone = true;
        if (mountTimer)
            mountTimer->stop();
        const QString name = appTitle();
        showMessage(QMessageBox::Information, name,
                    tr("%1 cannot continue because the USB drive used has been removed. Click OK to exit %1").arg(name),
                    QMessageBox::Ok, QMessageBox::Ok);
        quitProgram();
        return false;
    }
    if (!isLoggedIn)
        return false;

    const quint64 generation = lockGeneration();
    ZELFileSystem *root = ZELFileSystem::getInstance();
    const ZELFileSystemEntryList entries = root->vaultEntries();
    // Every folder the pass asks about, at once and away from this thread: a network share whose server
    // stopped answering would hang a look for as long as the system call does. Not there in time is not there.
    QStringList asked;
    for (const ZELFileSystemEntry &entry : entries)
        if (ZELVault *vault = vaultWithId(entry.id); vault && entry.kind != ZELVaultLocalDisk)
            asked << vault->getFullPhysicalVaultPath();
    const QSet<QString> present = PresenceCheck::foldersPresent(asked, ZELTimeouts::presenceCheckMs());
    // The wait ran the event loop: a lock may have unloaded everything meanwhile.
    if (loginEndedSince(generation))
        return false;
    const auto isThere = [&present](ZELVault *vault) { return present.contains(vault->getFullPhysicalVaultPath()); };
    QStringList keptCopies;
    bool unloadedAny = false;
    bool endedEarly = false;
    for (const ZELFileSystemEntry &entry : entries)
    {
        ZLOG_DEBUG << "checking vault" << entry.name;
        // By id: two entries of one name are two vaults ("name" and "name_1" in the tree).
        ZELVault *vault = vaultWithId(entry.id);
        if (!vault)
        {
            ZLOG_ERROR << "vault not found in filesystem";
            endedEarly = true;
            break;
        }
        try
        {
            if (entry.kind == ZELVaultUndefined)
            {
                ZLOG_ERROR << "undefined type encountered" << int(entry.kind);
            }
            else if (isFlashDriveKind(entry.kind))
            {
                const bool attached = ZELStickManager::isFlashDriveAvailable(entry.location);
                const QString place =
                    attached ? ZELStickManager::getPathBySerialNo(entry.location) + entry.path : QString();
                // Pulled and put back between two polls at another mount point: the loaded tree belongs
                // to a folder that is gone, so it goes and is read again from the new place.
                const bool moved =
                    attached && vault->isLoaded() && !isThere(vault) && vault->getFullPhysicalVaultPath() != place;
                if (vault->isLoaded() && (!attached || moved))
                {
                    ZLOG_DEBUG << "unload the vault on this flash drive";
                    if (!unloadVanishedVault(vault, &keptCopies, isThere(vault)))
                        break;
                    unloadedAny = true;
                }
                if (!vault->isLoaded() && attached)
                {
                    ZLOG_DEBUG << "load the vault on this flash drive";
                    vault->setFullPhysicalVaultPath(place);
                    loadReturnedVault(vault);
                }
            }
            else if (entry.kind == ZELVaultNetwork)
            {
                if (!vault->isLoaded() && isThere(vault))
                {
                    ZLOG_DEBUG << "load the vault on this network drive";
                    loadReturnedVault(vault);
                }
                else if (vault->isLoaded() && !isThere(vault))
                {
                    ZLOG_DEBUG << "unload the vault on this network drive";
                    if (!unloadVanishedVault(vault, &keptCopies, false))
                        break;
                    unloadedAny = true;
                }
            }
            // Vaults on local disks stay as they are.
        }
        catch (const std::exception &e)
        {
            ZLOG_ERROR << "vault upkeep of" << entry.name << ":" << e.what();
        }
        if (loginEndedSince(generation))
            break;
    }

    if (unloadedAny && !lockCameSince(generation))
        refreshAfterTreeChange();
    tellKeptCopies(keptCopies);
    return endedEarly;
}

void MainWindow::tellKeptCopies(const QStringList &keptCopies)
{
    if (keptCopies.isEmpty())
        return;
    showMessage(QMessageBox::Warning, windowTitle(),
                tr("The drive of these opened files was removed, so changes to them can no longer be saved into "
                   "their vault. Their unencrypted copies are kept here:\n%1")
                    .arg(keptCopies.join(QLatin1Char('\n'))),
                QMessageBox::Ok, QMessageBox::Ok);
}

void MainWindow::vaultFolderWent(ZELVault *vault)
{
    if (!vault || !isLoggedIn)
        return;
    ZLOG_INFO << "the folder of vault" << vault->GetDisplayName() << "went: not available until it is back";
    m_awayVaults.insert(vault->GetId());
    QStringList keptCopies;
    try
    {
        // What the heartbeat saw missing went with the folder: nothing of it is damage to repair later.
        vault->clearMissingIndexList();
        if (vault->isLoaded() && !unloadVanishedVault(vault, &keptCopies, false))
            return;
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "unload of" << vault->GetDisplayName() << ":" << e.what();
    }
    // A batch still on the stack may point at what the unload took out: that goes when the last batch ends.
    if (m_runningBatches == 0)
    {
        refreshAfterTreeChange();
    }
    else
    {
        ZELItemContainer *shown = shownContainer();
        updateView(shown ? shown : ZELFileSystem::getInstance());
        syncDirView();
    }
    tellKeptCopies(keptCopies);
}

void MainWindow::tendAwayVaults()
{
    if (!isLoggedIn)
        return;
    const quint64 generation = lockGeneration();
    QList<QPointer<ZELVault>> asked;
    QStringList folders;
    for (ZELItem *item : ZELFileSystem::getInstance()->children())
    {
        auto *vault = item_cast<ZELVault *>(item);
        if (vault && (m_awayVaults.contains(vault->GetId()) || m_batchLeftovers.contains(vault->GetId())))
        {
            asked << vault;
            folders << vault->getFullPhysicalVaultPath();
        }
    }
    // The vault list changed meanwhile: what no vault names any more is forgotten.
    if (asked.isEmpty())
    {
        m_awayVaults.clear();
        m_batchLeftovers.clear();
        return;
    }
    m_upkeepRunning = true;
    const QSet<QString> present = PresenceCheck::foldersPresent(folders, ZELTimeouts::presenceCheckMs());
    m_upkeepRunning = false;
    // The wait ran the event loop: a lock may have unloaded everything meanwhile.
    if (loginEndedSince(generation))
        return;
    bool loadedAny = false;
    for (const QPointer<ZELVault> &vault : qAsConst(asked))
    {
        if (!vault || !present.contains(vault->getFullPhysicalVaultPath()))
            continue;
        if (m_awayVaults.remove(vault->GetId()) && !vault->isLoaded())
        {
            ZLOG_INFO << "the folder of vault" << vault->GetDisplayName() << "is back";
            loadReturnedVault(vault);
            loadedAny = true;
        }
        if (vault && vault->isLoaded())
        {
            // A save that the folder's going cut off (not only a batch's) left its temporaries there.
            recordBatchLeftovers(vault->GetId(), ZELSaveJournal::takeUnremoved(vault->getFullPhysicalVaultPath()), {},
                                 {});
            removeBatchLeftovers(vault);
        }
    }
    if (loadedAny && !lockCameSince(generation))
        refreshAfterTreeChange();
}

void MainWindow::recordBatchLeftovers(const QUuid &vault, const QStringList &temporaries, const QStringList &buckets,
                                      const QList<QPair<QStringList, QUuid>> &folders)
{
    if (temporaries.isEmpty() && folders.isEmpty())
        return;
    BatchLeftovers &left = m_batchLeftovers[vault];
    for (const QString &relative : temporaries)
        left.temporaries.insert(relative);
    for (const QString &relative : buckets)
        left.buckets.insert(relative);
    left.folders << folders;
}

void MainWindow::removeBatchLeftovers(ZELVault *vault)
{
    const QUuid id = vault->GetId();
    if (!m_batchLeftovers.contains(id) || !vault->isLoaded())
        return;
    // Not while another batch or a sync may be writing into the vault: the next poll comes back to it.
    for (BatchScope *batch : qAsConst(m_batches))
        if (batch->concerns(id))
            return;
    if (!m_syncTasks.isEmpty())
        return;
    const BatchLeftovers left = m_batchLeftovers.take(id);
    const QString folder = vault->getFullPhysicalVaultPath();

    // The folders the batch made and nothing filled, deepest first, so that a made folder that only held
    // made folders goes too.
    QList<QPair<QStringList, QUuid>> made = left.folders;
    std::sort(made.begin(), made.end(), [](const QPair<QStringList, QUuid> &a, const QPair<QStringList, QUuid> &b) {
        return a.first.size() > b.first.size();
    });
    bool removedAny = false;
    try
    {
        for (const auto &entry : qAsConst(made))
        {
            ZELItemContainer *parent = vault;
            for (int i = 0; parent && i + 1 < entry.first.size(); ++i)
            {
                parent->ensureLoaded();
                parent = item_cast<ZELItemContainer *>(parent->getItem(entry.first.at(i)));
            }
            if (!parent || entry.first.isEmpty())
                continue;
            parent->ensureLoaded();
            auto *madeFolder = item_cast<ZELItemContainer *>(parent->getItem(entry.first.last()));
            // Only that very folder (a folder of the same name made since is another), and only when empty.
            if (!madeFolder || madeFolder->GetClassID() != ZELItem::ClassFolder || madeFolder->GetId() != entry.second)
                continue;
            madeFolder->ensureLoaded();
            if (!madeFolder->isLoaded() || madeFolder->getItemCount() != 0)
                continue;
            if (parent->deleteItem(entry.first.last()))
                removedAny = true;
        }
        if (removedAny && isContainerModified(vault) && vault->save() != 0)
            ZLOG_ERROR << "cannot save vault" << vault->GetDisplayName() << "after removing what a batch left";
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "removing what a batch left in" << vault->GetDisplayName() << ":" << e.what();
    }
    if (removedAny)
    {
        if (m_runningBatches == 0)
            refreshAfterTreeChange();
        else
            updateView(shownContainer() ? shownContainer() : ZELFileSystem::getInstance());
    }

    // The temporaries carry the ids of items that never went in; away from this thread, as there may be many on
    // a slow drive. A content folder the batch made goes only when nothing else is in it.
    const QStringList temporaries(left.temporaries.cbegin(), left.temporaries.cend());
    const QStringList buckets(left.buckets.cbegin(), left.buckets.cend());
    ZELHandOff::start([folder, temporaries, buckets] {
        for (const QString &relative : temporaries)
        {
            const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + relative);
            struct stat st;
            if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.constData()) != 0)
                ZLOG_WARNING << "cannot remove the batch's temporary" << path;
        }
        for (const QString &relative : buckets)
            ::rmdir(QFile::encodeName(folder + QLatin1Char('/') + relative).constData());
    });
}

bool MainWindow::unloadVanishedVault(ZELVault *vault, QStringList *keptCopies, bool reachable)
{
    const quint64 generation = lockGeneration();
    stopWorkOnVault(vault);
    // The waits ran the event loop: a lock may have unloaded everything meanwhile.
    if (loginEndedSince(generation))
        return false;
    if (!vault->isLoaded())
        return true;

    ZELFileSystem *root = ZELFileSystem::getInstance();
    ZELItemContainer *shown = shownContainer();
    ZELVault *shownVault = nullptr;
    if (shown && shown != root && shown->getVault(shownVault) == 0 && shownVault == vault)
        updateView(root);
    if (fileWatcher)
        *keptCopies << fileWatcher->releaseVault(vault->GetId());
    try
    {
        // Still reachable (a drive table that lost the drive a moment early): what changed is kept. A folder
        // that did not answer is not written to: the save would hang as the look did.
        if (reachable && isContainerModified(vault) && vault->save() != 0)
            ZLOG_ERROR << "cannot save vault" << vault->GetDisplayName() << "before unloading it";
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "save before unload of" << vault->GetDisplayName() << ":" << e.what();
    }
    vault->unload();
    return true;
}

void MainWindow::loadReturnedVault(ZELVault *vault)
{
    const int result = vault->load();
    if (result != 0)
        ZLOG_ERROR << "vault" << vault->GetDisplayName() << "did not load, result" << result;
    connect_vault_signals(vault);
}

void MainWindow::refreshAfterTreeChange()
{
    ZELFileSystem *root = ZELFileSystem::getInstance();
    // Frees what left the trees; the shown container gives way to its nearest ancestor still there.
    ZELDetachedItems::freeAll();
    ZELItemContainer *shown = shownContainer();
    updateView(shown ? shown : root);
    syncDirView();
    rebuildSearchIndex();
}

void MainWindow::vault_refresh(QString folderPath)
{
    const UnpromptedScope unprompted(this);
    try
    {
        ZELFileSystem *root = ZELFileSystem::getInstance();
        ZELItem *item = root->findItemByPath(folderPath);
        if (!item)
            item = root->getVaultByName(folderPath.section(QLatin1Char('/'), 0, 0, QString::SectionSkipEmpty));
        if (!item)
        {
            ZLOG_DEBUG << "vault_refresh path not found" << folderPath;
            return;
        }
        ZELItemContainer *shown = shownContainer();
        if (!shown)
            return;
        if (folderPath.startsWith(shown->GetFullDisplayPath()))
            updateView(shown);
        ZELVault *shownVault = nullptr;
        ZELVault *itemVault = nullptr;
        if (shown->getVault(shownVault) == 0 && shownVault && item->getVault(itemVault) == 0 && itemVault &&
            shownVault->GetId() == itemVault->GetId())
            updateVaultStats(shown);
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << e.what();
    }
}

void MainWindow::vault_changed(ZELVault *vault)
{
    if (!vault)
        return;
    // The scope's end starts a timer that stands still.
    const UnpromptedScope unprompted(this);
    updateView(vault);
}

void MainWindow::othersChangesMet(const QStringList &paths, const QStringList &otherVersions)
{
    // Nothing of a vault shows while locked (the vault's log has it).
    if (isLocked() || paths.isEmpty())
        return;
    QString text = tr("Another program changed the same files in this vault at the same time. This program's "
                      "versions are kept:\n%1")
                       .arg(paths.join(QLatin1Char('\n')));
    if (!otherVersions.isEmpty())
        text += QStringLiteral("\n\n") +
                tr("The other program's versions are kept beside them:\n%1").arg(otherVersions.join(QLatin1Char('\n')));
    // Saves come on their own, in the middle of the user's work or of a batch: the box waits for a look without
    // stopping either, and the lock closes it.
    auto *box = new ZELMessageBox(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("othersChangesBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void MainWindow::vault_damaged(ZELVault *vault)
{
    // One prompt at a time; a report that comes while it is open (its event loop runs, possibly further
    // up this very stack) is dropped. Reports arrive on the GUI thread only (queued from the vault's).
    static bool prompting = false;
    if (prompting || !vault)
        return;
    const QScopedValueRollback<bool> open(prompting, true);
    const UnpromptedScope unprompted(this);
    QPointer<ZELVault> guard(vault);
    const quint64 generation = lockGeneration();
    // One box at a time: a question under another box could be answered by neither mouse nor keyboard. It comes
    // once the other is closed.
    if (QApplication::activeModalWidget())
    {
        QTimer::singleShot(kDamageRetryMs, this, [this, guard, generation] {
            if (guard && !lockCameSince(generation) && guard->isLoaded())
                vault_damaged(guard);
        });
        return;
    }
    // A vault whose folder went (a pulled drive) is not available, not damaged: there is nothing to repair.
    const bool folderThere =
        PresenceCheck::folderPresent(vault->getFullPhysicalVaultPath(), ZELTimeouts::presenceCheckMs());
    if (!guard || lockCameSince(generation) || !guard->isLoaded())
        return;
    if (!folderThere)
    {
        vaultFolderWent(guard);
        return;
    }
    try
    {
        QMessageBox box(QMessageBox::Warning, appTitle() + QStringLiteral(" - ") + tr("Vault Damaged!"),
                        vault->GetDisplayName() + QLatin1Char(' ') +
                            tr("vault damage detected. Do you want to try repairing the vault now?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Discard, this);
        box.setObjectName(QStringLiteral("vaultDamaged"));
        box.button(QMessageBox::Yes)->setText(QStringLiteral(" %1 ").arg(tr("Recover now")));
        box.button(QMessageBox::No)->setText(QStringLiteral(" %1 ").arg(tr("Recover later")));
        box.button(QMessageBox::Discard)->setText(QStringLiteral(" %1 ").arg(tr("Remove orphaned files")));
        box.setEscapeButton(QMessageBox::No);
        const int answer = box.exec();
        // A lock closes the box and unloads the vault: nothing is left to act on.
        if (!guard || lockCameSince(generation) || !guard->isLoaded())
            return;
        if (answer == QMessageBox::Yes)
        {
            vault->clearMissingIndexList();
            runIndexRepair(vault);
            return;
        }
        if (answer == QMessageBox::Discard)
            vault->removeOrphanedFiles();
        else
            vault->unloadMissingFolders();
        refreshAfterTreeChange();
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "vault damage of" << (guard ? guard->GetDisplayName() : QString()) << ":" << e.what();
        showException(e);
    }
}

void MainWindow::runIndexRepair(ZELVault *vault)
{
    if (!vault)
    {
        ZLOG_ERROR << "getVault failed";
        return;
    }
    ZelVaultProperty repair;
    repair.setDialogHost(m_dialogHost);
    repair.setSettingsFile(settingFilePath);
    // Whatever the outcome, the views may show items the repair dropped.
    connect(&repair, &ZelVaultProperty::repairFinished, this, [this] { refreshAfterTreeChange(); });
    try
    {
        repair.setVault(vault);
    }
    catch (const std::exception &e)
    {
        // The repair reads the folders itself; the figures of the dialog are not needed.
        ZLOG_WARNING << "vault figures for the repair:" << e.what();
    }
    repair.on_btnRepair_clicked();
}
