// mainwindow_statusbar.cpp: the status bar, and the vault signals that keep it and the views current.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/fileutils.h"
#include "core/zelassert.h"
#include "core/zelcipher.h"
#include "core/zelexception.h"
#include "core/zelhandoff.h"
#include "core/zellocale.h"
#include "core/zellogger.h"
#include "platform/utils.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelsavejournal.h"
#include "vault/zelstickmanager.h"
#include "vault/zelvault.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelfilesystemtreemodel.h"
#include "views/zelsearchindex.h"
#include "views/zelsearchmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <mutex>

namespace
{
// The GUI thread's look at a vault another thread holds lasts a moment; it is tried again this much later.
constexpr int kStatusLockWaitMs = 50;
constexpr int kStatusRetryMs = 500;

bool isRoot(const ZELItem *item)
{
    return item && item->GetClassID() == ZELItem::ClassFileSystem;
}

bool vaultFolderExists(ZELVault *vault)
{
    return QFileInfo(vault->getFullPhysicalVaultPath()).isDir();
}

struct VolumeFigures
{
    bool known = false;
    quint64 freeBytes = 0;
    quint64 totalBytes = 0;
};

VolumeFigures readFigures(const QString &folder)
{
    VolumeFigures figures;
    figures.known = Utils::getFreeDisk(folder, figures.freeBytes) && Utils::getTotalDisk(folder, figures.totalBytes);
    return figures;
}
} // namespace

QString MainWindow::vaultStatsText(const QString &name, int cipher, bool haveFigures, quint64 freeBytes,
                                   quint64 totalBytes, quint64 vaultSize)
{
    // A name in another script's direction stays where it is, before the protection.
    QString text =
        ZELLocale::isolated(name) + tr(", Vault Protection: %1").arg(ZELCipherProps(ZELCipher(cipher)).toString());
    text += QLatin1Char('\n');
    if (!haveFigures)
        return text;
    if (totalBytes == 0)
        return text + tr(" (%1% used)").arg(ZELLocale::number(0.0, 2));
    // A narrow status bar wraps the line between words, never between a number and its unit.
    const auto sizeText = [](quint64 bytes) {
        return Cindral::FileUtils::FileSizeToString(bytes).replace(QLatin1Char(' '), QChar::Nbsp);
    };
    text +=
        sizeText(freeBytes) + QLatin1Char(' ') + tr("free on disk out of") + QLatin1Char(' ') + sizeText(totalBytes);
    if (vaultSize == 0)
        return text + tr(" (%1% used)").arg(ZELLocale::number(0.0, 2));
    const float used = float(totalBytes - freeBytes) / float(totalBytes);
    return text + tr(" (%1% used)").arg(ZELLocale::number(double(used * 100.0f), used <= 0.001f ? 3 : 2));
}

void MainWindow::updateVaultStats(ZELItem *item)
{
    ZEL_ASSERT(dynamic_cast<ZELItemContainer *>(item));
    ZELVault *vault = nullptr;
    if (!item || item->getVault(vault) != 0 || !vault)
    {
        ZLOG_ERROR << "getVault failed";
        return;
    }
    if (!vault->isLoaded() || isLocked())
    {
        ui->lblStatusText->hide();
        ui->lblStatusIcon->hide();
        return;
    }
    // A vault that a worker or a sync run holds (a large file being written) is not waited for on the GUI
    // thread: the status bar keeps what it shows and asks again a moment later.
    quint64 size = 0;
    {
        const auto held = ZELItemTryLocker::tryLock(vault, false, kStatusLockWaitMs);
        if (!held)
        {
            retryVaultStats();
            return;
        }
        size = vault->GetCurrentSize_imp();
    }
    const QString name = vault->GetDisplayName();
    const int cipher = int(vault->cipher());
    const QString folder = vault->getFullPhysicalVaultPath();
    ui->lblStatusText->setText(vaultStatsText(name, cipher, false, 0, 0, size));
    ui->lblStatusText->show();
    ui->lblStatusIcon->show();

    if (!ZELStickManager::isNetworkDrive(folder))
    {
        const VolumeFigures figures = readFigures(folder);
        ui->lblStatusText->setText(
            vaultStatsText(name, cipher, figures.known, figures.freeBytes, figures.totalBytes, size));
        return;
    }
    // statvfs on a network mount can hang: the figures arrive from the pool when they can be read. They
    // pass through a lock of their own, which the future's end does not stand for.
    struct Delivery
    {
        std::mutex lock;
        VolumeFigures figures;
    };
    auto delivery = std::make_shared<Delivery>();
    auto *watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, delivery, name, cipher, size] {
        watcher->deleteLater();
        VolumeFigures figures;
        {
            std::lock_guard<std::mutex> guard(delivery->lock);
            figures = delivery->figures;
        }
        fillVaultFigures(name,
                         vaultStatsText(name, cipher, figures.known, figures.freeBytes, figures.totalBytes, size));
    });
    watcher->setFuture(ZELHandOff::run([delivery, folder] {
        const VolumeFigures figures = readFigures(folder);
        std::lock_guard<std::mutex> guard(delivery->lock);
        delivery->figures = figures;
    }));
}

void MainWindow::retryVaultStats()
{
    if (m_statsRetryPending)
        return;
    m_statsRetryPending = true;
    QTimer::singleShot(kStatusRetryMs, this, [this] {
        m_statsRetryPending = false;
        if (isLocked())
            return;
        ZELItemContainer *shown = shownContainer();
        if (shown && !isRoot(shown))
            updateVaultStats(shown);
    });
}

void MainWindow::fillVaultFigures(const QString &vaultName, const QString &text)
{
    // Only while the status bar still shows that vault's first line.
    if (ui->lblStatusText->isVisible() &&
        ui->lblStatusText->text().startsWith(ZELLocale::isolated(vaultName) + QLatin1Char(',')))
        ui->lblStatusText->setText(text);
}

void MainWindow::updateSyncIcon()
{
    unsigned int count = 0;
    try
    {
        const QList<ZELItem *> items = ui->zelViewStackedWidget->currentIndex() == VaultViewPage::Icons
                                           ? ui->listView->getSelectedZELItems()
                                           : ui->treeView->getSelectedZELItems();
        if (!items.isEmpty())
        {
            for (ZELItem *item : items)
            {
                if (auto *vault = dynamic_cast<ZELVault *>(item))
                {
                    count += vault->getItemsToSync();
                    continue;
                }
                ZELVault *vault = nullptr;
                if (item->getVault(vault) == 0 && vault)
                    count += vault->getItemsToSync();
                break;
            }
        }
        else if (ZELItemContainer *shown = shownContainer())
        {
            if (isRoot(shown))
            {
                for (ZELItem *child : ZELFileSystem::getInstance()->children())
                    if (auto *vault = dynamic_cast<ZELVault *>(child))
                        count += vault->getItemsToSync();
            }
            else
            {
                ZELVault *vault = nullptr;
                if (shown->getVault(vault) == 0 && vault)
                    count = vault->getItemsToSync();
            }
        }
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "updateSyncIcon" << e.what();
    }
    Utils::setSynchronizeIcon(ui->actionSynchronize, count);
    ui->actionSynchronize->setEnabled(false);
}

void MainWindow::connect_vault_signals(ZELVault *vault)
{
    // One set of connections per vault, whoever makes it: a vault reloaded after its drive came back
    // must not report twice.
    if (!vault || m_vaultConnections.contains(vault))
        return;
    QList<QMetaObject::Connection> made;
    made << connect(vault, &ZELVault::vaultChanged, this, &MainWindow::vault_changed);
    made << connect(vault, &ZELVault::vaultRefresh, this, &MainWindow::vault_refresh);
    made << connect(vault, &ZELVault::vaultDamaged, this, &MainWindow::vault_damaged);
    made << connect(vault, &ZELVault::othersChangesMet, this, &MainWindow::othersChangesMet);
    made << connect(vault, &ZELVault::itemSyncScan, this, &MainWindow::updateSyncIcon);
    made << connect(vault, &QObject::destroyed, this, [this, vault] { m_vaultConnections.remove(vault); });
    m_vaultConnections.insert(vault, made);
}

int MainWindow::saveNowOrSoon(ZELVault *vault)
{
    int result = 0;
    bool busy = false;
    if (!m_savesDue.contains(vault->GetId()))
    {
        ZELSaveJournal::NoLockWait noWait;
        result = vault->save();
        busy = noWait.busyMet();
        if (result == 0 || !busy)
            return result;
    }
    // Once per vault: a save left to the loop already takes this change too.
    if (m_savesDue.contains(vault->GetId()))
        return 0;
    const QUuid id = vault->GetId();
    m_savesDue.insert(id);
    const QPointer<ZELVault> guard(vault);
    const quint64 generation = lockGeneration();
    QTimer::singleShot(0, this, [this, guard, generation, id]() {
        const auto gone = [&]() { return !guard || !guard->isLoaded() || lockCameSince(generation); };
        const int saved = gone() || !isContainerModified(guard) ? 0 : saveFromWindow(guard);
        m_savesDue.remove(id);
        // A lock or a pulled drive meanwhile dealt with the vault as it found it.
        if (saved != 0 && !gone())
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The vault %1 could not be saved.").arg(guard->GetDisplayName()), QMessageBox::Ok,
                        QMessageBox::Ok);
    });
    return 0;
}

void MainWindow::onFileSystemChanged(ZELItemContainer *container)
{
    // The failed save of a vault that the user was just told of, by the batch that failed with it.
    bool toldAlready = false;
    try
    {
        if (!isRoot(container))
        {
            const bool iconMode = ui->actionThumbnail->isChecked() && ui->listView->viewMode() == QListView::IconMode;
            if (iconMode)
                ui->listView->setViewMode(QListView::ListMode);
            ZELItem *walk = container;
            while (walk && !walk->isVault())
                walk = walk->GetParent();
            auto *vault = dynamic_cast<ZELVault *>(walk);
            // An unloaded vault (a lock or a pulled drive during the action) has nothing to save, nor one that the
            // action saved already: saving again would take the vault folder's lock again, and wait for another
            // program's save on this thread.
            if (vault && vault->isLoaded() && vaultFolderExists(vault))
            {
                if (isContainerModified(vault) && saveNowOrSoon(vault) != 0)
                {
                    toldAlready = m_unsavedTold.contains(vault->GetId());
                    throw ZELException(tr("The vault %1 could not be saved.").arg(vault->GetDisplayName()));
                }
                startSyncScan(vault);
            }
            ZELFileSystemTreeModel::getInstance(this)->setRootItem(ZELFileSystem::getInstance());
            if (iconMode)
                ui->listView->setViewMode(QListView::IconMode);
            rebuildSearchIndex();
            return;
        }

        ZELFileSystem *root = ZELFileSystem::getInstance();
        // The read-only device mode finds its vaults anew at every start and has no user key: a list
        // written under whatever key it holds could never be read, and would replace a readable one.
        if (!isRavelin && root->saveToFile(settingsPath + QStringLiteral("/filesystem.dat"), MainWindow::key) != 0)
            throw ZELException(tr("The list of vaults could not be saved."));
        for (ZELItem *child : root->children())
        {
            auto *vault = dynamic_cast<ZELVault *>(child);
            if (!vault || !vaultFolderExists(vault))
                continue;
            if (vault->isLoaded() && isContainerModified(vault) && saveNowOrSoon(vault) != 0)
            {
                toldAlready = m_unsavedTold.contains(vault->GetId());
                throw ZELException(tr("The vault %1 could not be saved.").arg(vault->GetDisplayName()));
            }
            startSyncScan(vault);
        }
        ChangeDefaultView();
        ZELFileSystemTreeModel::getInstance(this)->setRootItem(root);
        searchIndexRequested = false;
    }
    catch (const std::exception &e)
    {
        if (toldAlready)
            ZLOG_ERROR << e.what();
        else
            showException(e);
    }
}

void MainWindow::fileSystemChanged(ZELItemContainer *container)
{
    const quint64 lockAtStart = lockGeneration();
    try
    {
        ui->treeView->reset();
        ui->listView->reset();
        ZELFileSystemModel::getInstance(this)->setRootItem(container);
        ZELSearchIndex *index = ZELSearchIndex::getInstance();
        index->clear();
        // The rebuild serves the window's events: a lock among them has unloaded the vaults and dropped the key
        // that the list of vaults is written with, and nothing of them is shown or saved after it.
        index->rebuildSearchIndex();
        if (lockCameSince(lockAtStart))
            return;
        ZELSearchModel *results = ZELSearchModel::getInstance(this);
        results->setItemList(index->searchItems(ui->qSearchLed->text()));
        ui->treeView->setModel(results);
        ui->listView->setModel(results);
    }
    catch (const std::exception &e)
    {
        showException(e);
        return;
    }
    onFileSystemChanged(container);
}
