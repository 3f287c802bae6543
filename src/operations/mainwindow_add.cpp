// mainwindow_add.cpp: adding files: the add batch, its workers, and the sources of a move.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/detachedwork.h"
#include "core/fileutils.h"
#include "core/zelexception.h"
#include "core/zelhandoff.h"
#include "core/zellocale.h"
#include "core/zellogger.h"
#include "dialogs/zeldialoghost.h"
#include "dialogs/zelfiledialog.h"
#include "dialogs/zelmessagebox.h"
#include "dialogs/zelprogressdialog.h"
#include "operations/mainwindow_batch.h"
#include "operations/zelcryptothread.h"
#include "platform/utils.h"
#include "vault/zelcontentbatch.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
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
#include <QPointer>
#include <QProgressDialog>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <mutex>

namespace
{
// Where a job lands, as the user sees it inside the vault: "/files/a.txt" for a.txt added to its folder files.
QString inVaultPath(const QString &displayPath)
{
    return QLatin1Char('/') + displayPath.section(QLatin1Char('/'), 1, -1, QString::SectionSkipEmpty);
}

// A pulled drive makes every write fail; its folder going is what tells that apart from a full or
// refusing drive, before the poll has noticed.
bool driveGoneFrom(const QString &vaultFolder)
{
    return !vaultFolder.isEmpty() && !QFileInfo(vaultFolder).isDir();
}

} // namespace

int MainWindow::runWorker(ZELCryptoThread &worker, const ZELCryptoRequest &request)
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
    worker.submit(request);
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
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The vault %1 is no longer available, so the batch was stopped before its end.")
                        .arg(ZELLocale::isolated(batch.vaultName())),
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
    // What went in before the stop is kept: listed now, before the vaults are saved and unloaded. Not into a vault that
    // went meanwhile (the lock came while its going waited for its batch).
    QSet<const ZELCryptoThread *> intoGone;
    for (const BatchScope *batch : qAsConst(m_batches))
        if (batch->vaultGone())
            for (const ZELCryptoThread *worker : batch->m_workers)
                intoGone.insert(worker);
    for (ZELCryptoThread *worker : m_runningWorkers)
        if (!intoGone.contains(worker) && worker->batch() && worker->batch()->pendingCount() > 0 &&
            worker->batch()->commit() != 0)
            ZLOG_ERROR << "the files added before the stop could not be kept";
}

void MainWindow::waitForWorkersWithEvents(const ZELVault *only)
{
    QList<QPointer<ZELCryptoThread>> writing;
    QString name;
    for (ZELCryptoThread *worker : qAsConst(m_runningWorkers))
    {
        if (only && !(worker->batch() && worker->batch()->writesTo(only)))
            continue;
        worker->progress_canceled();
        // Asked once: the batch's thread may bind or let go of its vault meanwhile.
        ZELVault *vault = worker->batch() ? worker->batch()->vault() : nullptr;
        if (vault && !worker->wait(0))
        {
            writing << worker;
            if (name.isEmpty())
                name = vault->GetDisplayName();
        }
    }
    if (writing.isEmpty())
        return;
    waitInSaveBox(
        name,
        [&writing]() {
            return std::all_of(writing.cbegin(), writing.cend(),
                               [](const QPointer<ZELCryptoThread> &worker) { return !worker || worker->wait(0); });
        },
        QEventLoop::ExcludeUserInputEvents);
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
    if (m_locking)
    {
        ZLOG_ERROR << "at the lock:" << msg;
        return;
    }
    showMessage(QMessageBox::Warning, windowTitle(), msg, QStringList{tr("OK")});
}

void MainWindow::crypto_AccessDeny_Message(QString msg)
{
    if (m_locking)
    {
        ZLOG_ERROR << "at the lock:" << msg;
        return;
    }
    showMessage(QMessageBox::Warning, windowTitle(), msg, QStringList{tr("OK")});
}

QList<ZELItem *> MainWindow::selectedVaultItems()
{
    if (ui->dirView->hasFocus())
        return ui->dirView->getSelectedZELItems();
    if (ui->zelViewStackedWidget->currentIndex() == VaultViewPage::Icons)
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
            refuseReadOnlyDevice();
            startTimeOut();
            return;
        }
        auto *container = item_cast<ZELItemContainer *>(addTargetItem());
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
        const quint64 lockAtStart = lockGeneration();
        ZELFileDialog dialog(this, appTitle() + tr(" - Select Files to Encrypt"));
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setLabelText(QFileDialog::Accept, tr("Encrypt"));
        m_dialogHost->attach(&dialog);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        // A lock while the dialog or the batch ran unloaded the vault: the action ends quietly.
        if (lockCameSince(lockAtStart))
            return;
        startTimeOut();
        if (!accepted)
            return;
        QStringList paths = dialog.selectedFiles();
        if (paths.isEmpty())
            return;
        encryptItems(displayPath, paths);
        if (lockCameSince(lockAtStart))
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

// One call of encryptItems: what its steps share, from the listing of the sources to the last commit.
class MainWindow::AddRun
{
public:
    AddRun(MainWindow *window, BatchScope &batch, ZELContentBatch &content, ZELCryptoThread &worker,
           ZELProgressDialog &dialog, const QString &targetPath, QStringList &paths, ZELItem *receiver,
           const QUuid &vaultId, const QString &vaultFolder)
        : m_window(window), m_batch(batch), m_content(content), m_worker(worker), m_dialog(dialog),
          m_targetPath(targetPath), m_paths(paths), m_receiver(receiver), m_vaultId(vaultId), m_vaultFolder(vaultFolder)
    {
    }

    // Lists the sources and adds their jobs, with the questions and messages on the way.
    void addAll() { m_ok = listAndAdd(); }
    // What went in so far is made durable and listed; false when the batch is to return at once.
    bool commitPending();
    // The files of a part that could not be listed are not in the vault: a move leaves their sources.
    void forgetUnlisted();
    void refreshStats();
    bool ok() const { return m_ok; }
    int hiddenLeftOut() const { return m_hiddenLeftOut; }
    // The vault folders this batch created, by their names below the vault and their ids.
    const QList<QPair<QStringList, QUuid>> &madeFolders() const { return m_madeFolders; }
    int linksLeftOut() const { return m_linksLeftOut; }
    // What was not taken, and why: what the listing met (special files, folders it could not list, names that are
    // not UTF-8) and files that changed while they were read.
    const QList<Utils::LeftOut> &leftOut() const { return m_leftOut; }
    // One box for them: the count, and each one with its reason in the details (there may be thousands).
    void tellLeftOut() const;
    static QString notTakenReason(Utils::NotTaken reason);

private:
    // How the batch goes on after a step.
    enum class Flow
    {
        Next,
        // The job at the index needs the answer for the result that a run left.
        Answer,
        // The batch ends with false.
        Stop
    };
    // What the batch does after a worker result for one file.
    enum class Answer
    {
        Next,
        Retry,
        Stop
    };

    // Whether every job went in.
    bool listAndAdd();
    // Lists the chosen paths into the jobs away from the window's thread, under the dialog; false when the batch
    // ends here (a Cancel, a lock, the program's end).
    bool listSources();
    bool driveGone() const { return driveGoneFrom(m_vaultFolder); }
    // The files from `index` to the next folder as one run of the worker; `index` becomes the last one done, or
    // the one whose result needs an answer.
    Flow runFiles(int &index);
    void addFolder(const QString &targetPath, const QString &folderPath);
    // One file on its own, asked about and retried as its results say.
    Flow addFile(int index, const QString &jobPath, const QString &folderPath);
    // The batch's answer to each worker result for one file, one step for each result it knows.
    Answer answerFor(int result, const strItemToEncrypt &job, const QString &jobPath, bool &yesThis);
    Answer answerAdded(const strItemToEncrypt &job, const QString &jobPath);
    Answer answerDiskFull();
    Answer answerBadName(const strItemToEncrypt &job);
    Answer answerExists(const strItemToEncrypt &job, const QString &jobPath, bool &yesThis);
    // The vault-side path of the item that a new file at `jobPath` meets, spelled as the vault spells it (names
    // compare without regard to case).
    QString existingPath(const QString &jobPath) const;
    Answer answerCannotEncrypt();
    Answer answerNotFound(const strItemToEncrypt &job);
    Answer answerChanged(const strItemToEncrypt &job);
    Answer answerUnhandled(int result);
    // Every chosen file that is not in the vault now, when the batch stopped at job `stoppedAt`; first those that
    // the failure kept out (written but not listed, or not reached), then those left out on the way.
    QStringList notAdded(int stoppedAt) const;
    // One box for a batch that its vault's drive or its failed save stopped: the cause, the first file not added
    // and how many were not.
    void tellNotAdded(int stoppedAt);
    void tellDriveGone(int stoppedAt);
    // Told for a file that did not go in and for a part of the batch that could not be listed alike.
    void tellDiskFull();
    void tellCannotEncrypt();
    bool stopped() const { return m_batch.stopped(m_window); }
    // A batch stopped because its vault went says so once; the batch ends.
    Flow endStopped()
    {
        m_window->endStoppedBatch(m_batch);
        return Flow::Stop;
    }

    MainWindow *m_window;
    BatchScope &m_batch;
    ZELContentBatch &m_content;
    ZELCryptoThread &m_worker;
    ZELProgressDialog &m_dialog;
    const QString m_targetPath;
    QStringList &m_paths;
    ZELItem *m_receiver;
    const QUuid m_vaultId;
    const QString m_vaultFolder;
    QList<strItemToEncrypt> m_jobs;
    int m_hiddenLeftOut = 0;
    int m_linksLeftOut = 0;
    QList<Utils::LeftOut> m_leftOut;
    bool m_firstIsFolder = false;
    bool m_ok = false;
    bool m_yesToAll = false;
    QElapsedTimer m_repaintClock;
    // The answer a run left for the file it stopped at, until that file is answered.
    int m_knownResult = -1;
    QList<QPair<QStringList, QUuid>> m_madeFolders;
    // The job the batch has come to: where it stopped, when it did not reach its end.
    int m_reached = 0;
};

void MainWindow::AddRun::refreshStats()
{
    // The figures grow as the batch's files are listed, not only at the end of the batch.
    if (m_receiver && !stopped() && dynamic_cast<ZELItemContainer *>(m_receiver))
        m_window->updateVaultStats(m_receiver);
}

QStringList MainWindow::AddRun::notAdded(int stoppedAt) const
{
    QStringList kept, left;
    ZELFileSystem *root = ZELFileSystem::getInstance();
    for (int at = 0; at < m_jobs.size(); ++at)
    {
        const strItemToEncrypt &job = m_jobs.at(at);
        if (job.isDir)
            continue;
        const auto written = m_window->m_lastBatchWritten.constFind(job.sourcePath);
        const bool wasWritten = written != m_window->m_lastBatchWritten.cend();
        if (wasWritten && item_cast<ZELFile *>(root->findItemByPath(*written)))
            continue;
        (wasWritten || at >= stoppedAt ? kept : left) << job.sourcePath;
    }
    return kept + left;
}

void MainWindow::AddRun::tellNotAdded(int stoppedAt)
{
    const QStringList files = notAdded(stoppedAt);
    const QString text =
        driveGone()
            ? MainWindow::tr("The drive of the vault %1 was removed, so [%2] was not added. Files not added: %3.")
            : MainWindow::tr("The vault %1 could not be saved, so [%2] was not added. Files not added: %3.");
    m_window->showMessage(
        QMessageBox::Warning, m_window->windowTitle(),
        text.arg(ZELLocale::isolated(m_batch.vaultName()), ZELLocale::isolated(files.value(0))).arg(files.size()),
        QStringList{MainWindow::tr("OK")});
}

void MainWindow::AddRun::tellDriveGone(int stoppedAt)
{
    m_batch.m_told = true;
    tellNotAdded(stoppedAt);
}

void MainWindow::AddRun::tellDiskFull()
{
    m_window->showMessage(QMessageBox::Information, m_window->windowTitle(),
                          MainWindow::tr("The application can not add more files because the vault's disk is full."),
                          QStringList{MainWindow::tr("OK")});
}

void MainWindow::AddRun::tellCannotEncrypt()
{
    QMessageBox::information(m_window, m_window->windowTitle(),
                             MainWindow::tr("It is not possible to encrypt the selected file. This may be due to "
                                            "a restriction of the USB flash drive file system or the drive is "
                                            "full."),
                             QMessageBox::Ok);
}

QString MainWindow::AddRun::notTakenReason(Utils::NotTaken reason)
{
    switch (reason)
    {
    case Utils::NotTaken::SpecialFile:
        return MainWindow::tr("a special file (a pipe, a socket or a device)");
    case Utils::NotTaken::UnreadableFolder:
        return MainWindow::tr("a folder that cannot be read");
    case Utils::NotTaken::UnstorableName:
        return MainWindow::tr("a name that cannot be stored");
    case Utils::NotTaken::Changed:
        return MainWindow::tr("changed while it was added");
    }
    return QString();
}

void MainWindow::AddRun::tellLeftOut() const
{
    const QList<Utils::LeftOut> &leftOut = m_leftOut;
    QStringList lines;
    lines.reserve(leftOut.size());
    for (const Utils::LeftOut &one : leftOut)
        lines << ZELLocale::isolated(one.path) + QStringLiteral(" (") + notTakenReason(one.reason) + QLatin1Char(')');
    ZELMessageBox box(
        QMessageBox::Warning, m_window->windowTitle(),
        MainWindow::tr("%1 of the chosen items were not added. The details name each one and why.").arg(leftOut.size()),
        QMessageBox::Ok, m_window);
    box.setDetailedText(lines.join(QLatin1Char('\n')));
    box.setObjectName(QStringLiteral("notTakenBox"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    ZELDialogHost *host = m_window->m_dialogHost;
    host->attach(&box);
    host->startTimeOut();
    box.exec();
    host->stopTimeOut();
}

bool MainWindow::AddRun::listAndAdd()
{
    m_ok = false;
    try
    {
        m_dialog.reset();
        m_dialog.show();
        if (!listSources())
            return false;
        // The jobs' sizes are the total: the listing saw the same files the sizes would walk again.
        qint64 total = 0;
        for (const strItemToEncrypt &job : qAsConst(m_jobs))
            if (!job.isDir)
                total += qMax<qint64>(job.size, 0);
        m_dialog.setTotalSize(quint64(total));
        m_dialog.setRemainSize(quint64(total));
        m_dialog.setMainProgressVisible(!(m_jobs.size() == 1 && !m_firstIsFolder));
        std::stable_sort(m_jobs.begin(), m_jobs.end());
        for (int index = 0; index < m_jobs.size(); m_reached = ++index)
        {
            m_reached = index;
            m_window->ui->actionLock->setEnabled(false);
            QCoreApplication::processEvents();
            if (stopped())
                return m_window->endStoppedBatch(m_batch);
            if (m_dialog.writeErrorSeen || m_dialog.readErrorSeen)
                break;
            if (m_dialog.cancelRequested)
                return false;
            if (!m_jobs.at(index).isDir)
            {
                const Flow flow = runFiles(index);
                m_reached = index;
                if (flow == Flow::Stop)
                    return false;
                if (flow == Flow::Next)
                    continue;
            }
            const strItemToEncrypt &job = m_jobs.at(index);
            m_dialog.setTaskInformation(MainWindow::tr("Encrypting..."), job.targetPath);
            const QString jobPath = m_targetPath + job.targetPath;
            const QString folderPath = jobPath.left(jobPath.lastIndexOf(QLatin1Char('/')));
            if (job.isDir)
            {
                addFolder(job.targetPath, folderPath);
                continue;
            }
            if (addFile(index, jobPath, folderPath) == Flow::Stop)
                return false;
        }
    }
    catch (const std::exception &e)
    {
        QMessageBox::warning(m_window, m_window->windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
        m_ok = false;
    }
    return m_ok;
}

bool MainWindow::AddRun::listSources()
{
    // What the walk fills, shared with its thread: a walk stuck in a folder of a mount that stopped answering is
    // left behind, and it must not write into this batch once the batch has gone.
    struct Listing
    {
        std::mutex lock;
        QString folder;
        QList<strItemToEncrypt> jobs;
        Utils::ExpandState state;
        bool ok = false;
        bool firstIsFolder = false;
    };
    auto listing = std::make_shared<Listing>();
    const QStringList paths = m_paths;
    m_dialog.setTaskInformation(MainWindow::tr("Encrypting..."), paths.value(0));
    const std::shared_ptr<DetachedWork> walk = DetachedWork::start([listing, paths](const DetachedWork &self) {
        Utils::ExpandState state;
        state.stop = &self.stopFlag();
        state.listing = [&listing](const QString &folder) {
            std::lock_guard<std::mutex> hold(listing->lock);
            listing->folder = folder;
        };
        QList<strItemToEncrypt> jobs;
        const bool ok = Utils::expandDirTree(paths, jobs, QString(), QString(), &state);
        const bool firstIsFolder = QFileInfo(paths.value(0)).isDir();
        state.stop = nullptr;
        state.listing = nullptr;
        std::lock_guard<std::mutex> hold(listing->lock);
        listing->jobs = std::move(jobs);
        listing->state = state;
        listing->ok = ok;
        listing->firstIsFolder = firstIsFolder;
    });
    QString shown;
    QElapsedTimer shownClock;
    shownClock.start();
    const bool done = walk->waitWithEvents(-1, [&] {
        if (m_dialog.cancelRequested || stopped())
            return true;
        // The folder being listed, a few times a second: a long listing shows where it is.
        if (shownClock.elapsed() >= 100)
        {
            shownClock.restart();
            QString folder;
            {
                std::lock_guard<std::mutex> hold(listing->lock);
                folder = listing->folder;
            }
            if (!folder.isEmpty() && folder != shown)
            {
                shown = folder;
                m_dialog.setTaskInformation(MainWindow::tr("Encrypting..."), folder);
            }
        }
        return false;
    });
    if (!done)
    {
        // Nothing was added yet: the batch just ends, the walk stops at its next entry.
        walk->requestStop();
        if (stopped())
            m_window->endStoppedBatch(m_batch);
        return false;
    }
    std::lock_guard<std::mutex> hold(listing->lock);
    m_jobs = std::move(listing->jobs);
    m_hiddenLeftOut = listing->state.hidden;
    m_linksLeftOut = listing->state.folderLinks;
    m_leftOut = listing->state.leftOut;
    m_ok = listing->ok;
    m_firstIsFolder = listing->firstIsFolder;
    return true;
}

MainWindow::AddRun::Flow MainWindow::AddRun::runFiles(int &index)
{
    // The files from here to the next folder go to the worker as one run; the one that does
    // not succeed (a question, an error) comes back for the answer.
    int end = index;
    while (end < m_jobs.size() && !m_jobs.at(end).isDir)
        ++end;
    ZELCryptoRequest run;
    run.mode = ZELCryptoMode::EncryptRun;
    run.runJobs = m_jobs.mid(index, end - index);
    for (const strItemToEncrypt &file : qAsConst(run.runJobs))
    {
        const QString path = m_targetPath + file.targetPath;
        run.runFolders << path.left(path.lastIndexOf(QLatin1Char('/')));
    }
    run.overwrite = m_yesToAll;
    int accounted = 0;
    auto account = [&](int upTo) {
        for (; accounted < upTo; ++accounted)
            m_dialog.setRemainSize(
                m_dialog.getRemainSize() -
                qMin(m_dialog.getRemainSize(), quint64(qMax<qint64>(run.runJobs.at(accounted).size, 0))));
    };
    const QMetaObject::Connection shown =
        QObject::connect(&m_worker, &ZELCryptoThread::runJobStarted, &m_dialog, [&, base = index](int at) {
            account(at);
            const strItemToEncrypt &file = m_jobs.at(base + at);
            m_dialog.setTaskInformation(MainWindow::tr("Encrypting..."), file.sourcePath);
            m_dialog.setCurItemSize(quint64(qMax<qint64>(file.size, 0)));
            if (!m_repaintClock.isValid() || m_repaintClock.elapsed() > 100)
            {
                m_window->repaint();
                m_repaintClock.start();
            }
        });
    int result = 0;
    try
    {
        result = m_window->runWorker(m_worker, run);
    }
    catch (const std::exception &e)
    {
        QObject::disconnect(shown);
        m_window->showMessage(QMessageBox::Warning, m_window->windowTitle(), QString::fromUtf8(e.what()),
                              QStringList{MainWindow::tr("OK")});
        m_dialog.cancel();
        return Flow::Stop;
    }
    QObject::disconnect(shown);
    for (int done = 0; done < m_worker.runDone; ++done)
        m_window->m_lastBatchWritten.insert(run.runJobs.at(done).sourcePath,
                                            m_targetPath + run.runJobs.at(done).targetPath);
    if (stopped())
        return endStopped();
    refreshStats();
    account(m_worker.runDone);
    index += m_worker.runDone;
    if (index >= end)
    {
        index = end - 1;
        return Flow::Next;
    }
    m_knownResult = result;
    return Flow::Answer;
}

void MainWindow::AddRun::addFolder(const QString &targetPath, const QString &folderPath)
{
    auto *folder = item_cast<ZELItemContainer *>(ZELFileSystem::getInstance()->findItemByPath(folderPath));
    if (!folder)
        return;
    const QString name = Cindral::FileUtils::getFileName(targetPath);
    ZELItemTryLocker locker(folder, true, ZELTimeouts::lockTimeoutMs());
    if (folder->getItem_imp(name))
        return;
    if (ZELFolder *made = folder->addFolder_imp(name))
        m_madeFolders.append({(folderPath + QLatin1Char('/') + name).split(QLatin1Char('/')).mid(1), made->GetId()});
}

MainWindow::AddRun::Flow MainWindow::AddRun::addFile(int index, const QString &jobPath, const QString &folderPath)
{
    const strItemToEncrypt &job = m_jobs.at(index);
    bool yesThis = false;
    for (;;)
    {
        if (m_dialog.cancelRequested)
            return Flow::Stop;
        m_dialog.setTaskInformation(MainWindow::tr("Encrypting..."), job.sourcePath);
        m_dialog.setCurItemSize(quint64(qMax<qint64>(job.size, 0)));
        QCoreApplication::processEvents();
        if (stopped())
            return endStopped();
        ZELCryptoRequest single;
        single.overwrite = m_yesToAll || yesThis;
        single.job = job;
        single.targetFolderPath = folderPath;
        int result = 0;
        try
        {
            // The run's answer for this file, the first time round.
            if (m_knownResult >= 0)
                result = m_knownResult;
            else
                result = m_window->runWorker(m_worker, single);
            m_knownResult = -1;
        }
        catch (const std::exception &e)
        {
            m_window->showMessage(QMessageBox::Warning, m_window->windowTitle(), QString::fromUtf8(e.what()),
                                  QStringList{MainWindow::tr("OK")});
            m_dialog.cancel();
            return Flow::Stop;
        }
        if (stopped())
            return endStopped();
        if (result != ZELErrorCode::NoError && result != ZELErrorCode::FileExists &&
            result != ZELErrorCode::FileNotFound && result != ZELErrorCode::ActionCancelled && driveGone())
        {
            tellDriveGone(index);
            m_dialog.cancel();
            return Flow::Stop;
        }
        const Answer answer = answerFor(result, job, jobPath, yesThis);
        if (answer == Answer::Stop)
            return Flow::Stop;
        const bool retry = answer == Answer::Retry;
        // A box answered after a lock or close: the vaults it was about are gone.
        if (stopped())
            return endStopped();
        if (!retry)
            m_dialog.setRemainSize(m_dialog.getRemainSize() - qMin(m_dialog.getRemainSize(), quint64(job.size)));
        if (m_worker.isCanceled())
            m_ok = false;
        if (!retry)
            return Flow::Next;
    }
}

MainWindow::AddRun::Answer MainWindow::AddRun::answerFor(int result, const strItemToEncrypt &job,
                                                         const QString &jobPath, bool &yesThis)
{
    switch (result)
    {
    case ZELErrorCode::NoError:
        return answerAdded(job, jobPath);
    case ZELErrorCode::DiskFull:
        return answerDiskFull();
    case ZELErrorCode::InvalidFileName:
        return answerBadName(job);
    case ZELErrorCode::FileExists:
        return answerExists(job, jobPath, yesThis);
    case ZELErrorCode::CannotEncrypt:
        return answerCannotEncrypt();
    case ZELErrorCode::FileNotFound:
        return answerNotFound(job);
    case ZELErrorCode::SourceChanged:
        return answerChanged(job);
    default:
        return answerUnhandled(result);
    }
}

MainWindow::AddRun::Answer MainWindow::AddRun::answerAdded(const strItemToEncrypt &job, const QString &jobPath)
{
    m_window->m_lastBatchWritten.insert(job.sourcePath, jobPath);
    // A repaint per file would cost more than a small file's encryption.
    if (!m_repaintClock.isValid() || m_repaintClock.elapsed() > 100)
    {
        refreshStats();
        m_window->repaint();
        m_repaintClock.start();
    }
    return Answer::Next;
}

MainWindow::AddRun::Answer MainWindow::AddRun::answerDiskFull()
{
    tellDiskFull();
    m_dialog.cancel();
    return Answer::Stop;
}

MainWindow::AddRun::Answer MainWindow::AddRun::answerBadName(const strItemToEncrypt &job)
{
    QMessageBox::information(
        m_window, m_window->windowTitle(),
        MainWindow::tr("The filename %1 contains characters that are not allowed on all platforms.")
            .arg(ZELLocale::isolated(job.targetPath)),
        QMessageBox::Ok);
    m_ok = false;
    return Answer::Next;
}

QString MainWindow::AddRun::existingPath(const QString &jobPath) const
{
    const int slash = jobPath.lastIndexOf(QLatin1Char('/'));
    auto *folder = item_cast<ZELItemContainer *>(ZELFileSystem::getInstance()->findItemByPath(jobPath.left(slash)));
    if (!folder)
        return jobPath;
    ZELItemTryLocker locker(folder, false, ZELTimeouts::lockTimeoutMs());
    ZELItem *existing = folder->getItem_imp(jobPath.mid(slash + 1));
    return existing ? jobPath.left(slash + 1) + existing->GetName() : jobPath;
}

MainWindow::AddRun::Answer MainWindow::AddRun::answerExists(const strItemToEncrypt &job, const QString &jobPath,
                                                            bool &yesThis)
{
    const int answer = m_window->showMessage(
        QMessageBox::Question, m_window->windowTitle(),
        MainWindow::tr("%1 already contains a file name '").arg(m_window->appTitle()) +
            ZELLocale::isolated(inVaultPath(existingPath(jobPath))) +
            MainWindow::tr("'. Would you like to replace the existing file?") + QLatin1Char('\n') +
            MainWindow::tr("The file being added: %1").arg(ZELLocale::isolated(job.sourcePath)),
        QStringList{MainWindow::tr(" Yes "), MainWindow::tr("Yes to All"), MainWindow::tr(" No ")});
    if (answer == 0)
        yesThis = true;
    else if (answer == 1)
        m_yesToAll = true;
    if (answer == 2)
    {
        m_ok = false;
        return Answer::Next;
    }
    return Answer::Retry;
}

MainWindow::AddRun::Answer MainWindow::AddRun::answerCannotEncrypt()
{
    tellCannotEncrypt();
    m_ok = false;
    return Answer::Next;
}

MainWindow::AddRun::Answer MainWindow::AddRun::answerNotFound(const strItemToEncrypt &job)
{
    const int answer = m_window->showMessage(
        QMessageBox::Information, m_window->windowTitle(),
        QCoreApplication::translate("ZELFile", "File %1 does not exist").arg(ZELLocale::isolated(job.sourcePath)),
        QStringList{MainWindow::tr("Try Again"), MainWindow::tr("Ignore"), MainWindow::tr("Cancel")});
    if (answer == 2)
    {
        m_dialog.cancel();
        return Answer::Stop;
    }
    return answer == 0 ? Answer::Retry : Answer::Next;
}

MainWindow::AddRun::Answer MainWindow::AddRun::answerChanged(const strItemToEncrypt &job)
{
    // Read twice and changed both times: what went in would match neither version. Told with the others at the end.
    m_leftOut.append(Utils::LeftOut{job.sourcePath, Utils::NotTaken::Changed});
    m_ok = false;
    return Answer::Next;
}

MainWindow::AddRun::Answer MainWindow::AddRun::answerUnhandled(int result)
{
    ZLOG_DEBUG << "Unhandled error while encrypting items " << result;
    m_dialog.cancel();
    return Answer::Stop;
}

bool MainWindow::AddRun::commitPending()
{
    // A batch that the window stopped (a lock, a close) or whose drive went leaves the vault alone.
    if (stopped() || m_batch.m_told || m_content.pendingCount() == 0)
        return true;
    m_dialog.setTaskInformation(MainWindow::tr("Encrypting..."), QString());
    ZELCryptoRequest commit;
    commit.mode = ZELCryptoMode::Commit;
    const int committed = m_window->runWorker(m_worker, commit);
    if (stopped())
        return m_window->endStoppedBatch(m_batch);
    if (committed != ZELErrorCode::NoError)
    {
        // The vault's save failed with the commit: the refresh after the batch leaves that told.
        if (!m_vaultId.isNull())
            m_window->m_unsavedTold.append(m_vaultId);
        if (committed == ZELErrorCode::DiskFull && !driveGone())
            tellDiskFull();
        else
            tellNotAdded(m_reached);
        m_ok = false;
    }
    return true;
}

void MainWindow::AddRun::forgetUnlisted()
{
    // The failure was told once already.
    ZELFileSystem *root = ZELFileSystem::getInstance();
    auto &written = m_window->m_lastBatchWritten;
    for (auto it = written.begin(); it != written.end();)
        it = item_cast<ZELFile *>(root->findItemByPath(it.value())) ? std::next(it) : written.erase(it);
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
    // The Lock action is off while files go in; every way out gives it back.
    struct LockActionBack
    {
        QAction *action;
        ~LockActionBack() { action->setEnabled(true); }
    } lockBack{ui->actionLock};
    // Declared before the worker, which ends first: what the batch holds uncommitted is dropped then.
    ZELContentBatch content;
    // What it could not take away itself (its vault's folder went) is removed once the folder is back.
    if (!vaultId.isNull())
        content.setLeftoverSink([this, vaultId](const ZELContentBatch::Leftovers &left) {
            recordBatchLeftovers(vaultId, left.temporaries, left.buckets, {});
        });
    ZELCryptoThread worker;
    worker.setBatch(&content);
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
    connect(&worker, &ZELCryptoThread::ZELCryptToError, this, [this, vaultFolder](const QString &msg) {
        if (!driveGoneFrom(vaultFolder))
            crypto_Message(msg);
    });
    AddRun run(this, batch, content, worker, dialog, targetPath, paths, receiver, vaultId, vaultFolder);
    run.addAll();
    if ((run.hiddenLeftOut() > 0 || run.linksLeftOut() > 0 || !run.leftOut().isEmpty()) && !isLocked())
    {
        QStringList said;
        if (run.hiddenLeftOut() > 0)
            said << tr("Hidden items in the chosen folders were not added: %1.").arg(run.hiddenLeftOut());
        if (run.linksLeftOut() > 0)
            said << tr("Links to folders were not followed: %1.").arg(run.linksLeftOut());
        if (!run.leftOut().isEmpty())
            said << tr("Items not added: %1.").arg(run.leftOut().size());
        ui->statusBar->showMessage(said.join(QLatin1Char(' ')), 15000);
    }
    // What went in so far is made durable and listed, also after a cancel or an error.
    if (!run.commitPending())
        return false;
    if (!run.ok())
        run.forgetUnlisted();
    run.refreshStats();
    dialog.setMainValue(100);
    if (!run.leftOut().isEmpty() && !isLocked())
        run.tellLeftOut();
    // The vault's folder went (a pulled drive): the vault is not available until it is back, and the folders this
    // batch made and left empty go then.
    if (!vaultId.isNull() && driveGoneFrom(vaultFolder))
    {
        recordBatchLeftovers(vaultId, {}, {}, run.madeFolders());
        for (ZELItem *item : ZELFileSystem::getInstance()->children())
            if (auto *vault = item_cast<ZELVault *>(item); vault && vault->GetId() == vaultId)
                vaultFolderWent(vault);
    }
    return run.ok();
}

bool MainWindow::removeMovedSources(const QString &targetPath, const QStringList &sources)
{
    if (targetPath != m_lastBatchTarget || m_lastBatchWritten.isEmpty())
        return false;
    ZELFileSystem *root = ZELFileSystem::getInstance();
    ZELVault *vault = nullptr;
    try
    {
        auto *container = item_cast<ZELItemContainer *>(root->findItemByPath(targetPath));
        if (!container || container->getVault(vault) != 0 || !vault || !vault->isLoaded())
            return false;
        // The save waits for other saves of the vault (another batch's commit) with the window alive; a lock or a
        // pulled drive meanwhile leaves every source where it is.
        const QPointer<ZELVault> guard(vault);
        const quint64 generation = lockGeneration();
        const int saved = saveFromWindow(vault);
        if (!guard || !guard->isLoaded() || lockCameSince(generation))
            return false;
        if (saved != 0)
        {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The vault %1 could not be saved, so the moved files stay where they were.")
                            .arg(ZELLocale::isolated(vault->GetDisplayName())),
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
        if (asked && item_cast<ZELFile *>(root->findItemByPath(it.value())))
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
        if (isLocked())
        {
            // Locked while a batch ran: what the batch left loaded goes now.
            saveAndUnloadVaults(VaultLeaves::AtLock);
            // The vault list itself stays: it is what the next login opens.
            updateView(ZELFileSystem::getInstance());
        }
        if (m_runningBatches == 0)
            ZELDetachedItems::freeAll();
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "after a file batch:" << e.what();
    }
}
