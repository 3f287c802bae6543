// mainwindow_add.cpp: adding files: the add batch, its workers, and the sources of a move.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/fileutils.h"
#include "core/zelexception.h"
#include "core/zelhandoff.h"
#include "core/zellogger.h"
#include "dialogs/zeldialoghost.h"
#include "dialogs/zelfiledialog.h"
#include "dialogs/zelprogressdialog.h"
#include "operations/mainwindow_batch.h"
#include "operations/zelcryptothread.h"
#include "platform/utils.h"
#include "vault/zelcontentbatch.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"
#include "views/zeldetacheditems.h"
#include "views/zelfilesystemmodel.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

namespace
{
// Where a job lands, as the user sees it inside the vault: "/files/a.txt" for a.txt added to its folder files.
QString inVaultPath(const QString &displayPath)
{
    return QLatin1Char('/') + displayPath.section(QLatin1Char('/'), 1, -1, QString::SectionSkipEmpty);
}

} // namespace

int MainWindow::runWorker(ZELCryptoThread &worker)
{
    // A batch lists its worker for its whole length already.
    const bool listed = m_runningWorkers.contains(&worker);
    if (!listed)
        m_runningWorkers.append(&worker);
    BatchScope *owner = m_batches.isEmpty() ? nullptr : m_batches.last();
    if (owner)
        owner->m_workers.append(&worker);
    QEventLoop loop;
    // Queued, so it reaches the loop below however soon the run ends.
    bool ended = false;
    connect(&worker, &ZELCryptoThread::runFinished, &loop, [&loop, &ended]() {
        ended = true;
        loop.quit();
    });
    worker.submit();
    loop.exec();
    // An application exit ends every nested loop at once: the worker is then stopped, not abandoned.
    if (!ended)
        worker.progress_canceled();
    worker.wait();
    if (!listed)
        m_runningWorkers.removeAll(&worker);
    if (owner && m_batches.contains(owner))
        owner->m_workers.removeAll(&worker);
    return worker.result;
}

bool MainWindow::endStoppedBatch(BatchScope &batch)
{
    if (batch.vaultGone() && !batch.m_told)
    {
        batch.m_told = true;
        showMessage(
            QMessageBox::Warning, windowTitle(),
            tr("The vault %1 is no longer available, so the batch was stopped before its end.").arg(batch.vaultName()),
            QStringList{tr("OK")});
    }
    return false;
}

void MainWindow::stopRunningWorkers()
{
    ++m_batchGeneration;
    for (ZELCryptoThread *worker : m_runningWorkers)
        worker->progress_canceled();
    for (ZELCryptoThread *worker : m_runningWorkers)
        worker->wait();
    // What went in before the stop is kept: listed now, before the vaults are saved and unloaded.
    for (ZELCryptoThread *worker : m_runningWorkers)
        if (worker->batch && worker->batch->pendingCount() > 0 && worker->batch->commit() != 0)
            ZLOG_ERROR << "the files added before the stop could not be kept";
}

void MainWindow::connectWorker(ZELCryptoThread &worker, ZELProgressDialog &dialog)
{
    connect(&worker, &ZELCryptoThread::progress, &dialog, &ZELProgressDialog::crypto_progress);
    connect(&worker, &ZELCryptoThread::ZELCryptToError, this, &MainWindow::crypto_Message);
    connect(&worker, &ZELCryptoThread::ZELCryptToError, &dialog, &ZELProgressDialog::crypto_Message);
    connect(&worker, &ZELCryptoThread::ZELFileAccessDeny, this, &MainWindow::crypto_AccessDeny_Message);
    connect(&worker, &ZELCryptoThread::ZELFileAccessDeny, &dialog, &ZELProgressDialog::crypto_AccessDeny_Message);
    connect(&dialog, &ZELProgressDialog::canceled, &worker, &ZELCryptoThread::progress_canceled, Qt::DirectConnection);
}

void MainWindow::crypto_Message(QString msg)
{
    showMessage(QMessageBox::Warning, windowTitle(), msg, QStringList{tr("OK")});
}

void MainWindow::crypto_AccessDeny_Message(QString msg)
{
    showMessage(QMessageBox::Warning, windowTitle(), msg, QStringList{tr("OK")});
}

QList<ZELItem *> MainWindow::selectedVaultItems()
{
    if (ui->dirView->hasFocus())
        return ui->dirView->getSelectedZELItems();
    if (ui->zelViewStackedWidget->currentIndex() == 1)
        return ui->listView->getSelectedZELItems();
    return ui->treeView->getSelectedZELItems();
}

ZELItem *MainWindow::addTargetItem()
{
    ZELItem *shown = ZELFileSystemModel::getInstance(this)->rootItem();
    if (ui->dirView->hasFocus())
        return shown;
    const QList<ZELItem *> selected = selectedVaultItems();
    if (selected.isEmpty())
        return shown;
    ZELItem *first = selected.first();
    if (selected.size() == 1 && first->GetClassID() != ZELItem::ClassFile)
        return first;
    return first->GetParent();
}

void MainWindow::on_actionAdd_Files_triggered()
{
    stopTimeOut();
    try
    {
        if (isRavelin)
        {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("This app is running on a Ravelin device and is in read-only mode."), QStringList{tr("OK")});
            startTimeOut();
            return;
        }
        auto *container = qobject_cast<ZELItemContainer *>(addTargetItem());
        if (!container)
        {
            ZLOG_ERROR << "no container receives the files";
            startTimeOut();
            return;
        }
        QString displayPath;
        bool acceptsFiles = false;
        bool hasVault = false;
        {
            ZELItemTryLocker locker(container, false, ZELTimeouts::lockTimeoutMs());
            acceptsFiles = container->canAddFile();
            ZELVault *vault = nullptr;
            hasVault = container->getVault(vault) == 0 && vault;
            if (hasVault)
                vaultCipher = int(vault->cipher());
            displayPath = container->GetFullDisplayPath();
        }
        if (!acceptsFiles)
        {
            showMessage(QMessageBox::Warning, windowTitle(), tr("Cannot add files here."), QStringList{tr("OK")});
            startTimeOut();
            return;
        }
        if (!hasVault)
        {
            ZLOG_ERROR << "getVault failed";
            startTimeOut();
            return;
        }
        const quint64 lockAtStart = m_lockGeneration;
        ZELFileDialog dialog(this, appTitle() + tr(" - Select Files to Encrypt"));
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setLabelText(QFileDialog::Accept, tr("Encrypt"));
        m_dialogHost->attach(&dialog);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        // A lock while the dialog or the batch ran unloaded the vault: the action ends quietly.
        if (lockAtStart != m_lockGeneration)
            return;
        startTimeOut();
        if (!accepted)
            return;
        QStringList paths = dialog.selectedFiles();
        if (paths.isEmpty())
            return;
        encryptItems(displayPath, paths);
        if (lockAtStart != m_lockGeneration)
        {
            onCrytoWorkerCompleted();
            return;
        }
        updateFSnView(displayPath);
        syncDirView();
        onCrytoWorkerCompleted();
    }
    catch (const std::exception &e)
    {
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QStringList{tr("OK")});
        startTimeOut();
    }
}

bool MainWindow::encryptItems(const QString &targetPath, QStringList &paths)
{
    BatchScope batch(this);
    m_lastBatchTarget = targetPath;
    m_lastBatchWritten.clear();
    m_unsavedTold.clear();
    ZELItem *receiver = nullptr;
    QUuid vaultId;
    QString vaultFolder;
    {
        ZELVault *vault = nullptr;
        ZELItem *target = ZELFileSystem::getInstance()->findItemByPath(targetPath);
        if (target && target->getVault(vault) == 0 && vault)
        {
            batch.setVault(vault->GetId(), vault->GetDisplayName());
            receiver = target;
            vaultId = vault->GetId();
            vaultFolder = vault->getFullPhysicalVaultPath();
        }
    }
    // A pulled drive makes every write fail; its folder going is what tells that apart from a full or
    // refusing drive, before the poll has noticed.
    auto driveGone = [vaultFolder]() { return !vaultFolder.isEmpty() && !QFileInfo(vaultFolder).isDir(); };
    // The figures grow as the batch's files are listed, not only at the end of the batch.
    auto refreshStats = [&]() {
        if (receiver && !batch.stopped(this) && dynamic_cast<ZELItemContainer *>(receiver))
            updateVaultStats(receiver);
    };
    // The Lock action is off while files go in; every way out gives it back.
    struct LockActionBack
    {
        QAction *action;
        ~LockActionBack() { action->setEnabled(true); }
    } lockBack{ui->actionLock};
    // Declared before the worker, which ends first: what the batch holds uncommitted is dropped then.
    ZELContentBatch content;
    ZELCryptoThread worker;
    worker.batch = &content;
    // Listed for the whole batch, also while a question is open, so that a lock keeps what went in so far.
    m_runningWorkers.append(&worker);
    struct Unlist
    {
        QList<ZELCryptoThread *> &workers;
        ZELCryptoThread *worker;
        ~Unlist() { workers.removeAll(worker); }
    } unlist{m_runningWorkers, &worker};
    ZELProgressDialog dialog(this, progressDialogs);
    connectWorker(worker, dialog);
    // A write that failed because the drive went is told by the batch, once, with that cause.
    disconnect(&worker, &ZELCryptoThread::ZELCryptToError, this, &MainWindow::crypto_Message);
    connect(&worker, &ZELCryptoThread::ZELCryptToError, this, [this, driveGone](const QString &msg) {
        if (!driveGone())
            crypto_Message(msg);
    });
    QList<strItemToEncrypt> jobs;
    int hiddenLeftOut = 0;
    // The files a failure kept out of the vault, when the batch stopped at job `stoppedAt`: those written but not
    // yet listed (they go with the part that failed) and every file from there on.
    auto notAdded = [&](int stoppedAt) {
        QStringList files;
        ZELFileSystem *root = ZELFileSystem::getInstance();
        for (int at = 0; at < jobs.size(); ++at)
        {
            const strItemToEncrypt &job = jobs.at(at);
            if (job.isDir)
                continue;
            const auto written = m_lastBatchWritten.constFind(job.sourcePath);
            if (at >= stoppedAt ||
                (written != m_lastBatchWritten.cend() && !qobject_cast<ZELFile *>(root->findItemByPath(*written))))
                files << job.sourcePath;
        }
        return files;
    };
    // One box for a batch that its vault's drive or its failed save stopped: the cause, the first file not added
    // and how many were not.
    auto tellNotAdded = [&](int stoppedAt) {
        const QStringList files = notAdded(stoppedAt);
        const QString text =
            driveGone() ? tr("The drive of the vault %1 was removed, so [%2] was not added. Files not added: %3.")
                        : tr("The vault %1 could not be saved, so [%2] was not added. Files not added: %3.");
        showMessage(QMessageBox::Warning, windowTitle(), text.arg(batch.vaultName(), files.value(0)).arg(files.size()),
                    QStringList{tr("OK")});
    };
    auto tellDriveGone = [&](int stoppedAt) {
        batch.m_told = true;
        tellNotAdded(stoppedAt);
    };
    // Told for a file that did not go in and for a part of the batch that could not be listed alike.
    auto tellDiskFull = [this]() {
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("The application can not add more files because the vault's disk is full."),
                    QStringList{tr("OK")});
    };
    auto tellCannotEncrypt = [this]() {
        QMessageBox::information(this, windowTitle(),
                                 tr("It is not possible to encrypt the selected file. This may be due to "
                                    "a restriction of the USB flash drive file system or the drive is "
                                    "full."),
                                 QMessageBox::Ok);
    };
    auto addAll = [&]() -> bool {
        bool ok = false;
        try
        {
            const qint64 total = Cindral::FileUtils::getListFileSize(paths);
            dialog.reset();
            dialog.show();
            dialog.setTotalSize(quint64(qMax<qint64>(total, 0)));
            dialog.setRemainSize(quint64(qMax<qint64>(total, 0)));
            ok = Utils::expandDirTree(paths, jobs, QString(), QString(), &hiddenLeftOut);
            dialog.setMainProgressVisible(!(jobs.size() == 1 && !QFileInfo(paths.value(0)).isDir()));
            std::stable_sort(jobs.begin(), jobs.end());
            bool yesToAll = false;
            QElapsedTimer repaintClock;
            int knownResult = -1;
            for (int index = 0; index < jobs.size(); ++index)
            {
                ui->actionLock->setEnabled(false);
                QCoreApplication::processEvents();
                if (batch.stopped(this))
                    return endStoppedBatch(batch);
                if (dialog.writeErrorSeen || dialog.readErrorSeen)
                    break;
                if (dialog.cancelRequested)
                    return false;
                if (!jobs.at(index).isDir)
                {
                    // The files from here to the next folder go to the worker as one run; the one that does
                    // not succeed (a question, an error) comes back for the answer below.
                    int end = index;
                    while (end < jobs.size() && !jobs.at(end).isDir)
                        ++end;
                    worker.runJobs = jobs.mid(index, end - index);
                    worker.runFolders.clear();
                    for (const strItemToEncrypt &file : qAsConst(worker.runJobs))
                    {
                        const QString path = targetPath + file.targetPath;
                        worker.runFolders << path.left(path.lastIndexOf(QLatin1Char('/')));
                    }
                    worker.overwrite = yesToAll;
                    worker.mode = 3;
                    int accounted = 0;
                    auto account = [&](int upTo) {
                        for (; accounted < upTo; ++accounted)
                            dialog.setRemainSize(dialog.getRemainSize() -
                                                 qMin(dialog.getRemainSize(),
                                                      quint64(qMax<qint64>(worker.runJobs.at(accounted).size, 0))));
                    };
                    const QMetaObject::Connection shown =
                        connect(&worker, &ZELCryptoThread::runJobStarted, &dialog, [&, base = index](int at) {
                            account(at);
                            const strItemToEncrypt &file = jobs.at(base + at);
                            dialog.setTaskInformation(tr("Encrypting..."), file.sourcePath);
                            dialog.setCurItemSize(quint64(qMax<qint64>(file.size, 0)));
                            if (!repaintClock.isValid() || repaintClock.elapsed() > 100)
                            {
                                repaint();
                                repaintClock.start();
                            }
                        });
                    int result = 0;
                    try
                    {
                        result = runWorker(worker);
                    }
                    catch (const std::exception &e)
                    {
                        disconnect(shown);
                        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()),
                                    QStringList{tr("OK")});
                        dialog.cancel();
                        return false;
                    }
                    disconnect(shown);
                    for (int done = 0; done < worker.runDone; ++done)
                        m_lastBatchWritten.insert(worker.runJobs.at(done).sourcePath,
                                                  targetPath + worker.runJobs.at(done).targetPath);
                    if (batch.stopped(this))
                        return endStoppedBatch(batch);
                    refreshStats();
                    account(worker.runDone);
                    index += worker.runDone;
                    if (index >= end)
                    {
                        index = end - 1;
                        continue;
                    }
                    knownResult = result;
                }
                const strItemToEncrypt &job = jobs.at(index);
                dialog.setTaskInformation(tr("Encrypting..."), job.targetPath);
                const QString jobPath = targetPath + job.targetPath;
                const QString folderPath = jobPath.left(jobPath.lastIndexOf(QLatin1Char('/')));
                if (job.isDir)
                {
                    auto *folder =
                        qobject_cast<ZELItemContainer *>(ZELFileSystem::getInstance()->findItemByPath(folderPath));
                    if (!folder)
                        continue;
                    const QString name = Cindral::FileUtils::getFileName(job.targetPath);
                    ZELItemTryLocker locker(folder, true, ZELTimeouts::lockTimeoutMs());
                    if (!folder->getItem_imp(name))
                        folder->addFolder_imp(name);
                    continue;
                }
                bool yesThis = false;
                for (;;)
                {
                    if (dialog.cancelRequested)
                        return false;
                    dialog.setTaskInformation(tr("Encrypting..."), job.sourcePath);
                    dialog.setCurItemSize(quint64(qMax<qint64>(job.size, 0)));
                    QCoreApplication::processEvents();
                    if (batch.stopped(this))
                        return endStoppedBatch(batch);
                    worker.overwrite = yesToAll || yesThis;
                    worker.job = job;
                    worker.targetFolderPath = folderPath;
                    worker.mode = 0;
                    int result = 0;
                    try
                    {
                        // The run's answer for this file, the first time round.
                        if (knownResult >= 0)
                            result = knownResult;
                        else
                            result = runWorker(worker);
                        knownResult = -1;
                    }
                    catch (const std::exception &e)
                    {
                        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()),
                                    QStringList{tr("OK")});
                        dialog.cancel();
                        return false;
                    }
                    if (batch.stopped(this))
                        return endStoppedBatch(batch);
                    if (result != ZELErrorCode::NoError && result != ZELErrorCode::FileExists &&
                        result != ZELErrorCode::FileNotFound && result != ZELErrorCode::ActionCancelled && driveGone())
                    {
                        tellDriveGone(index);
                        dialog.cancel();
                        return false;
                    }
                    bool retry = false;
                    switch (result)
                    {
                    case ZELErrorCode::NoError:
                        m_lastBatchWritten.insert(job.sourcePath, jobPath);
                        // A repaint per file would cost more than a small file's encryption.
                        if (!repaintClock.isValid() || repaintClock.elapsed() > 100)
                        {
                            refreshStats();
                            repaint();
                            repaintClock.start();
                        }
                        break;
                    case ZELErrorCode::DiskFull:
                        tellDiskFull();
                        dialog.cancel();
                        return false;
                    case ZELErrorCode::InvalidFileName:
                        QMessageBox::information(
                            this, windowTitle(),
                            tr("The filename %1 contains characters that are not allowed on all platforms.")
                                .arg(job.targetPath),
                            QMessageBox::Ok);
                        ok = false;
                        break;
                    case ZELErrorCode::FileExists: {
                        const int answer =
                            showMessage(QMessageBox::Question, windowTitle(),
                                        tr("%1 already contains a file name '").arg(appTitle()) + inVaultPath(jobPath) +
                                            tr("'. Would you like to replace the existing file?"),
                                        QStringList{tr(" Yes "), tr("Yes to All"), tr(" No ")});
                        if (answer == 0)
                            yesThis = true;
                        else if (answer == 1)
                            yesToAll = true;
                        if (answer == 2)
                            ok = false;
                        else
                            retry = true;
                        break;
                    }
                    case ZELErrorCode::CannotEncrypt:
                        tellCannotEncrypt();
                        ok = false;
                        break;
                    case ZELErrorCode::FileNotFound: {
                        const int answer = showMessage(
                            QMessageBox::Information, windowTitle(),
                            QCoreApplication::translate("ZELFile", "File %1 does not exist").arg(job.sourcePath),
                            QStringList{tr("Try Again"), tr("Ignore"), tr("Cancel")});
                        if (answer == 2)
                        {
                            dialog.cancel();
                            return false;
                        }
                        retry = answer == 0;
                        break;
                    }
                    default:
                        ZLOG_DEBUG << "Unhandled error while encrypting items " << result;
                        dialog.cancel();
                        return false;
                    }
                    // A box answered after a lock or close: the vaults it was about are gone.
                    if (batch.stopped(this))
                        return endStoppedBatch(batch);
                    if (!retry)
                        dialog.setRemainSize(dialog.getRemainSize() - qMin(dialog.getRemainSize(), quint64(job.size)));
                    if (worker.isCanceled())
                        ok = false;
                    if (!retry)
                        break;
                }
            }
        }
        catch (const std::exception &e)
        {
            QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
            ok = false;
        }
        return ok;
    };
    bool ok = addAll();
    if (hiddenLeftOut > 0 && ui->centralStackedWidget->currentIndex() != 0)
        ui->statusBar->showMessage(tr("Hidden items in the chosen folders were not added: %1.").arg(hiddenLeftOut),
                                   15000);
    // What went in so far is made durable and listed, also after a cancel or an error; a batch that the
    // window stopped (a lock, a close) or whose drive went leaves the vault alone.
    if (!batch.stopped(this) && !batch.m_told && content.pendingCount() > 0)
    {
        dialog.setTaskInformation(tr("Encrypting..."), QString());
        worker.mode = 2;
        const int committed = runWorker(worker);
        if (batch.stopped(this))
            return endStoppedBatch(batch);
        if (committed != ZELErrorCode::NoError)
        {
            // The vault's save failed with the commit: the refresh after the batch leaves that told.
            if (!vaultId.isNull())
                m_unsavedTold.append(vaultId);
            if (committed == ZELErrorCode::DiskFull && !driveGone())
                tellDiskFull();
            else
                tellNotAdded(int(jobs.size()));
            ok = false;
        }
    }
    if (!ok)
    {
        // The files of a part that could not be listed are not in the vault: a move leaves their sources, and
        // the failure was told once already.
        ZELFileSystem *root = ZELFileSystem::getInstance();
        for (auto it = m_lastBatchWritten.begin(); it != m_lastBatchWritten.end();)
            it = qobject_cast<ZELFile *>(root->findItemByPath(it.value())) ? std::next(it)
                                                                           : m_lastBatchWritten.erase(it);
    }
    refreshStats();
    dialog.setMainValue(100);
    return ok;
}

bool MainWindow::removeMovedSources(const QString &targetPath, const QStringList &sources)
{
    if (targetPath != m_lastBatchTarget || m_lastBatchWritten.isEmpty())
        return false;
    ZELFileSystem *root = ZELFileSystem::getInstance();
    ZELVault *vault = nullptr;
    try
    {
        auto *container = qobject_cast<ZELItemContainer *>(root->findItemByPath(targetPath));
        if (!container || container->getVault(vault) != 0 || !vault || !vault->isLoaded())
            return false;
        if (vault->save() != 0)
        {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The vault %1 could not be saved, so the moved files stay where they were.")
                            .arg(vault->GetDisplayName()),
                        QStringList{tr("OK")});
            return false;
        }
    }
    catch (const std::exception &e)
    {
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QStringList{tr("OK")});
        return false;
    }
    auto below = [](const QString &path, const QString &folder) {
        return path == folder || path.startsWith(folder + QLatin1Char('/'));
    };
    QStringList files;
    for (auto it = m_lastBatchWritten.cbegin(); it != m_lastBatchWritten.cend(); ++it)
    {
        const bool asked = std::any_of(sources.cbegin(), sources.cend(),
                                       [&](const QString &source) { return below(it.key(), source); });
        // Held by the saved vault still: a file the user deleted from it meanwhile keeps its source.
        if (asked && qobject_cast<ZELFile *>(root->findItemByPath(it.value())))
            files << it.key();
    }
    // The moved folders go as far as they emptied, deepest first; what was not added stays.
    QStringList folders;
    for (const QString &source : sources)
    {
        const QFileInfo info(source);
        if (!info.isDir() || info.isSymLink())
            continue;
        folders << source;
        QDirIterator it(source, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            const QString folder = it.next();
            if (!QFileInfo(folder).isSymLink())
                folders << folder;
        }
    }
    std::sort(folders.begin(), folders.end(),
              [](const QString &a, const QString &b) { return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/')); });
    m_lastBatchWritten.clear();
    ZELHandOff::start([files, folders] {
        Cindral::FileUtils::removeList(files, false);
        for (const QString &folder : folders)
            QDir().rmdir(folder);
    });
    return true;
}

void MainWindow::onCrytoWorkerCompleted()
{
    m_unsavedTold.clear();
    try
    {
        if (ui->centralStackedWidget->currentIndex() == 0)
        {
            // Locked while a batch ran: what the batch left loaded goes now.
            ZELFileSystem *root = ZELFileSystem::getInstance();
            for (ZELItem *item : root->children())
            {
                auto *vault = qobject_cast<ZELVault *>(item);
                if (vault && vault->isLoaded())
                    saveAndUnloadVault(vault, VaultLeaves::AtLock);
            }
            // The vault list itself stays: it is what the next login opens.
            updateView(root);
        }
        if (m_runningBatches == 0)
            ZELDetachedItems::freeAll();
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "after a file batch:" << e.what();
    }
}
