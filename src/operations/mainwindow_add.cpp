#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/fileutils.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "dialogs/zeldialoghost.h"
#include "dialogs/zelfiledialog.h"
#include "dialogs/zelprogressdialog.h"
#include "operations/mainwindow_batch.h"
#include "operations/zelcryptothread.h"
#include "platform/utils.h"
#include "vault/zelcontentbatch.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"
#include "views/zeldetacheditems.h"
#include "views/zelfilesystemmodel.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

namespace
{
QString mainText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}
} // namespace

int MainWindow::runWorker(ZELCryptoThread &worker)
{
    // A batch lists its worker for its whole length already.
    const bool listed = m_runningWorkers.contains(&worker);
    if (!listed)
        m_runningWorkers.append(&worker);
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
    return worker.result;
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
    showMessage(QMessageBox::Warning, windowTitle(), msg, QStringList{mainText("OK")});
}

void MainWindow::crypto_AccessDeny_Message(QString msg)
{
    showMessage(QMessageBox::Warning, windowTitle(), msg, QStringList{mainText("OK")});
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
                        tr("This app is running on a Ravelin device and is in read-only mode."),
                        QStringList{mainText("OK")});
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
            showMessage(QMessageBox::Warning, windowTitle(), tr("Cannot add files here."), QStringList{mainText("OK")});
            startTimeOut();
            return;
        }
        if (!hasVault)
        {
            ZLOG_ERROR << "getVault failed";
            startTimeOut();
            return;
        }
        ZELFileDialog dialog(this, tr(" - Select Files to Encrypt"));
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setLabelText(QFileDialog::Accept, tr("Encrypt"));
        m_dialogHost->attach(&dialog);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        startTimeOut();
        if (!accepted)
            return;
        QStringList paths = dialog.selectedFiles();
        if (paths.isEmpty())
            return;
        encryptItems(displayPath, paths);
        updateFSnView(displayPath);
        syncDirView();
        onCrytoWorkerCompleted();
    }
    catch (const std::exception &e)
    {
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QStringList{mainText("OK")});
        startTimeOut();
    }
}

bool MainWindow::encryptItems(const QString &targetPath, QStringList &paths)
{
    BatchScope batch(this);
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
    auto addAll = [&]() -> bool {
        bool ok = false;
        try
        {
            const qint64 total = Cindral::FileUtils::getListFileSize(paths);
            dialog.reset();
            dialog.show();
            dialog.setTotalSize(quint64(qMax<qint64>(total, 0)));
            dialog.setRemainSize(quint64(qMax<qint64>(total, 0)));
            QList<strItemToEncrypt> jobs;
            ok = Utils::expandDirTree(paths, jobs, QString(), QString());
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
                    return false;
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
                            dialog.setTaskInformation(mainText("Encrypting..."), file.sourcePath);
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
                                    QStringList{mainText("OK")});
                        dialog.cancel();
                        return false;
                    }
                    disconnect(shown);
                    if (batch.stopped(this))
                        return false;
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
                dialog.setTaskInformation(mainText("Encrypting..."), job.targetPath);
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
                    dialog.setTaskInformation(mainText("Encrypting..."), job.sourcePath);
                    dialog.setCurItemSize(quint64(qMax<qint64>(job.size, 0)));
                    QCoreApplication::processEvents();
                    if (batch.stopped(this))
                        return false;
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
                                    QStringList{mainText("OK")});
                        dialog.cancel();
                        return false;
                    }
                    if (batch.stopped(this))
                        return false;
                    bool retry = false;
                    switch (result)
                    {
                    case ZELErrorCode::NoError:
                        // A repaint per file would cost more than a small file's encryption.
                        if (!repaintClock.isValid() || repaintClock.elapsed() > 100)
                        {
                            repaint();
                            repaintClock.start();
                        }
                        break;
                    case ZELErrorCode::DiskFull:
                        showMessage(
                            QMessageBox::Information, windowTitle(),
                            mainText("The application can not add more files because the vault's disk is full."),
                            QStringList{mainText("OK")});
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
                                        tr("%1 already contains a file name '").arg(appTitle()) + job.targetPath +
                                            tr("'. Would you like to replace the existing file?"),
                                        QStringList{mainText(" Yes "), mainText("Yes to All"), mainText(" No ")});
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
                        QMessageBox::information(
                            this, windowTitle(),
                            tr("It is not possible to encrypt the selected file. This may be due to "
                               "a restriction of the USB flash drive file system or the drive is "
                               "full."),
                            QMessageBox::Ok);
                        ok = false;
                        break;
                    case ZELErrorCode::FileNotFound: {
                        const int answer = showMessage(
                            QMessageBox::Information, windowTitle(),
                            QCoreApplication::translate("ZELFile", "File %1 does not exist").arg(job.sourcePath),
                            QStringList{mainText("Try Again"), mainText("Ignore"), mainText("Cancel")});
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
                        return false;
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
    // What went in so far is made durable and listed, also after a cancel or an error; a batch that the
    // window stopped (a lock, a close) leaves the vault alone.
    if (!batch.stopped(this) && content.pendingCount() > 0)
    {
        dialog.setTaskInformation(mainText("Encrypting..."), QString());
        worker.mode = 2;
        const int committed = runWorker(worker);
        if (batch.stopped(this))
            return false;
        if (committed == ZELErrorCode::DiskFull)
            showMessage(QMessageBox::Information, windowTitle(),
                        mainText("The application can not add more files because the vault's disk is full."),
                        QStringList{mainText("OK")});
        else if (committed != ZELErrorCode::NoError)
            QMessageBox::information(this, windowTitle(),
                                     tr("It is not possible to encrypt the selected file. This may be due to "
                                        "a restriction of the USB flash drive file system or the drive is "
                                        "full."),
                                     QMessageBox::Ok);
        if (committed != ZELErrorCode::NoError)
            ok = false;
    }
    dialog.setMainValue(100);
    return ok;
}

void MainWindow::onCrytoWorkerCompleted()
{
    try
    {
        if (ui->centralStackedWidget->currentIndex() == 0)
        {
            // Locked while a batch ran: what the batch left loaded goes now.
            ZELFileSystem *root = ZELFileSystem::getInstance();
            for (ZELItem *item : root->children())
            {
                auto *vault = qobject_cast<ZELVault *>(item);
                if (!vault || !vault->isLoaded())
                    continue;
                try
                {
                    vault->unload();
                }
                catch (const std::exception &e)
                {
                    QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
                }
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
