// mainwindow_lock.cpp: the idle timer and the lock: work stopped, vaults saved and unloaded, keys dropped.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/zelaes.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "core/zelseal.h"
#include "operations/mainwindow_batch.h"
#include "operations/zelcryptothread.h"
#include "operations/zelfilewatcher.h"
#include "platform/desktopidle.h"
#include "vault/zelcontentbatch.h"
#include "vault/zelfilesystem.h"
#include "vault/zelvault.h"
#include "views/zeldetacheditems.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelfilesystemtreemodel.h"
#include "views/zelsearchindex.h"
#include "window/windowservices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

MainWindow::UnpromptedScope::UnpromptedScope(MainWindow *window)
    : m_window(window), m_outerInputs(window->m_unpromptedInputs)
{
    ++m_window->m_unprompted;
    m_window->m_unpromptedInputs = m_window->m_userInputs;
}

MainWindow::UnpromptedScope::~UnpromptedScope()
{
    m_window->m_unpromptedInputs = m_outerInputs;
    if (--m_window->m_unprompted == 0)
        m_window->resumeTimeOut();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type())
    {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        ++m_userInputs;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::followsUnpromptedEvent() const
{
    return m_unprompted > 0 && m_userInputs == m_unpromptedInputs;
}

void MainWindow::resumeTimeOut()
{
    // A batch the user started holds the timer until it ends; the login page never runs it.
    if (isRavelin || !idleTimer || idleTimer->isActive() || !m_batches.isEmpty() || isLocked())
        return;
    if (m_desktopIdleCheck && m_desktopIdleCheck->isActive())
        return;
    // A menu the user opened holds the timer until it closes (its caller starts it then).
    if (QApplication::activePopupWidget())
        return;
    idleTimer->start();
}

void MainWindow::stopTimeOut()
{
    if (followsUnpromptedEvent())
        return;
    if (idleTimer && idleTimer->isActive())
        idleTimer->stop();
    if (m_desktopIdleCheck)
        m_desktopIdleCheck->stop();
}

void MainWindow::startTimeOut()
{
    if (isRavelin || !idleTimer)
        return;
    // Mounts, vault changes and background work come on their own: the countdown since the user's last
    // action goes on.
    if (followsUnpromptedEvent())
    {
        resumeTimeOut();
        return;
    }
    if (idleTimer->isActive())
        idleTimer->stop();
    if (m_desktopIdleCheck)
        m_desktopIdleCheck->stop();
    if (!isLocked())
        idleTimer->start();
}

void MainWindow::timeout_timer()
{
    if (!idleTimer || idleTimer->interval() == 0)
        return;
    // A backup's copy holds a vault's saves on this thread: the lock would wait for a worker that waits for
    // that hold. It comes once the copy is over.
    if (m_backupHoldsSaves)
    {
        startTimeOut();
        return;
    }
    // A file opened from a vault is edited in another program, whose input this window never sees: while
    // such copies are open the user is idle only when the whole desktop is.
    if (fileWatcher && !fileWatcher->watchedPaths().isEmpty() && !isLocked())
    {
        const qint64 idle = DesktopIdle::idleMs();
        const qint64 left = qint64(idleTimer->interval()) - idle;
        if (idle >= 0 && left > 0)
        {
            if (!m_desktopIdleCheck)
            {
                m_desktopIdleCheck = new QTimer(this);
                m_desktopIdleCheck->setSingleShot(true);
                connect(m_desktopIdleCheck, &QTimer::timeout, this, &MainWindow::timeout_timer);
            }
            m_desktopIdleCheck->start(int(left));
            return;
        }
    }
    on_actionLock_triggered();
}

namespace
{
constexpr int kUnansweredShutdownQuestions = 3;
} // namespace

bool MainWindow::saveAndUnloadVault(ZELVault *vault, VaultLeaves occasion)
{
    const QPointer<ZELVault> guard(vault);
    const QString name = vault->GetDisplayName();
    // A box closed without an answer asks again, but not without end: a shutdown must not hang.
    int unanswered = 0;
    try
    {
        for (;;)
        {
            if (!isContainerModified(vault))
                break;
            // The lock's save waits for other saves of the vault (work of this program on another thread, another
            // program) in the wait box over the login page, with the window alive; the lock ends once it is saved.
            if (occasion == VaultLeaves::AtLock && !m_displayLost)
            {
                const int saved = saveFromWindow(vault);
                if (!guard)
                    return true;
                if (saved == 0 && !guard->isLoaded())
                    break;
                if (saved == 0 || !isContainerModified(vault))
                    break;
            }
            else if (vault->save() == 0)
                break;
            ZLOG_ERROR << "cannot save vault" << name << (occasion == VaultLeaves::AtLock ? "at lock" : "at shutdown");
            // Unloaded, its changes would be lost: at the lock it stays loaded behind the login page and is
            // saved again at the next save point; at shutdown the user decides.
            if (occasion == VaultLeaves::AtLock)
            {
                if (!m_keptAtLock.contains(vault->GetId()))
                    m_keptAtLock << vault->GetId();
                return false;
            }
            // Without a display nobody can answer: the working copies are wiped next, so the unload goes on.
            if (m_displayLost)
            {
                ZLOG_ERROR << "vault" << name << "unloaded without its latest changes: the display is gone";
                break;
            }
            const int answer = showMessage(QMessageBox::Warning, windowTitle(),
                                           tr("The vault %1 could not be saved. Try again, or quit and lose its "
                                              "latest changes?")
                                               .arg(name),
                                           QStringList{QCoreApplication::translate("MainWindowClass", "Try Again"),
                                                       tr("Quit and lose the changes")});
            if (answer == 1 || (answer < 0 && ++unanswered >= kUnansweredShutdownQuestions))
            {
                ZLOG_ERROR << "vault" << name << "unloaded at shutdown without its latest changes";
                break;
            }
        }
        m_keptAtLock.removeAll(vault->GetId());
        vault->unload();
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "unload of vault" << name << ":" << e.what();
        if (!m_displayLost)
            QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
    }
    disconnectVaultSignals(vault);
    return !vault->isLoaded();
}

void MainWindow::saveAndUnloadVaults(VaultLeaves occasion)
{
    // A save may wait with the event loop running: the vaults are taken as they are now, each checked again.
    QList<QPointer<ZELVault>> vaults;
    for (ZELItem *item : ZELFileSystem::getInstance()->children())
        if (auto *vault = item_cast<ZELVault *>(item))
            vaults << vault;
    for (const QPointer<ZELVault> &vault : qAsConst(vaults))
        if (vault && vault->isLoaded())
            saveAndUnloadVault(vault, occasion);
}

void MainWindow::saveVaultsKeptAtLock()
{
    const QList<QUuid> kept = m_keptAtLock;
    m_keptAtLock.clear();
    for (ZELItem *item : ZELFileSystem::getInstance()->children())
    {
        auto *vault = item_cast<ZELVault *>(item);
        if (!vault || !kept.contains(vault->GetId()) || !vault->isLoaded())
            continue;
        connect_vault_signals(vault);
        if (isContainerModified(vault) && vault->save() != 0)
        {
            // Still loaded with its changes: the next save point or lock tries again.
            m_keptAtLock << vault->GetId();
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The vault %1 could not be saved.").arg(vault->GetDisplayName()), QMessageBox::Ok,
                        QMessageBox::Ok);
        }
    }
}

void MainWindow::cancelRunningWork()
{
    // Running add and extract batches are cancelled, as their Cancel buttons do, and their worker
    // threads awaited before anything they walk is unloaded; so are the sync scans and runs. A batch still
    // committing is waited for with the window alive.
    waitForWorkersWithEvents();
    stopRunningWorkers();
    stopSyncTasks();
    // The name index is dropped with the lock; a rebuild still walking the trees stops at its next item.
    ZELSearchIndex::getInstance()->Cancel();
    waitForIndexRebuilds();
}

void MainWindow::stopWorkOnVault(ZELVault *vault)
{
    // Only the batches of this vault stop (each says so when it ends); those of other vaults go on.
    QList<QPointer<ZELCryptoThread>> stopping;
    for (BatchScope *batch : m_batches)
    {
        if (!batch->concerns(vault->GetId()))
            continue;
        batch->m_vaultGone = true;
        for (ZELCryptoThread *worker : qAsConst(batch->m_workers))
            stopping << worker;
    }
    for (const QPointer<ZELCryptoThread> &worker : qAsConst(stopping))
        worker->progress_canceled();
    // A commit under way goes on to its end, and its sync may last as long as the write-back of a slow or lost volume:
    // it is waited for in the box that names the vault, with the window alive. A lock meanwhile has stopped every batch
    // and waited for it; the caller sees the lock.
    const auto ended = [&stopping]() {
        return std::all_of(stopping.cbegin(), stopping.cend(),
                           [](const QPointer<ZELCryptoThread> &worker) { return !worker || worker->wait(0); });
    };
    const QPointer<ZELVault> guard(vault);
    const quint64 generation = lockGeneration();
    waitInSaveBox(vault->GetDisplayName(), ended, QEventLoop::ExcludeUserInputEvents);
    if (!guard || lockCameSince(generation))
        return;
    // New files not yet listed in the vault that goes are dropped with their temporaries: nothing may commit
    // into it once it has gone, not even a later lock.
    for (ZELCryptoThread *worker : qAsConst(m_runningWorkers))
        if (worker->batch() && worker->batch()->writesTo(vault))
            worker->batch()->cancel();
    stopSyncTasks();
    waitForIndexRebuilds();
    // Neither do a drag's extraction and the clipboard's staging, which read the items on the pool.
    waitForBackgroundExtractions();
}

bool MainWindow::isLocked() const
{
    return ui->centralStackedWidget->currentIndex() == CentralPage::Login;
}

void MainWindow::setUserKey(const ZELKey &key)
{
    MainWindow::key = key;
}

void MainWindow::dropKeyMaterial()
{
    // The user key of the last password is not needed while locked: the next login derives it again.
    setUserKey(ZELKey());
    // Nor is any vault key: the next login takes them from the list its password opens. Random keys stand
    // in everywhere one was held, and the last holder of each cleanses it.
    ZELFileSystem::getInstance()->forgetKeys();
    currentKey = ZELKey();
    clipboardKey = ZELKey();
    // Nor are the keyed cipher contexts of the vault and user keys: they are dropped and cleansed.
    ZELAes::clearPool();
}

void MainWindow::on_actionLock_triggered()
{
    // The lock's saves may wait with the event loop running: a lock asked for meanwhile (the idle timer, the
    // desktop's lock) is the one already under way.
    if (m_locking)
        return;
    const QScopedValueRollback<bool> locking(m_locking, true);
    try
    {
        const bool alreadyLocked = isLocked();
        ++m_lockGeneration;
        isLoggedIn = false;
        isVaultOpen = false;
        {
            // Emptying the field must not start a rebuild of the name index inside the lock.
            const QSignalBlocker quiet(ui->qSearchLed);
            ui->qSearchLed->clear();
        }
        if (isRavelin)
        {
            lockReadOnlyDevice();
            return;
        }

        cancelRunningWork();
        emit appLocked();
        for (QMessageBox *box : findChildren<QMessageBox *>())
            box->reject();
        ui->centralStackedWidget->setCurrentIndex(CentralPage::Login);
        ui->statusBar->clearMessage();
        ui->qSearchLed->setEnabled(false);
        lockWorkingCopies(alreadyLocked);
        ui->actionDetails->setEnabled(false);
        ui->actionList->setEnabled(false);
        ui->actionThumbnail->setEnabled(false);

        // Nothing of the vaults stays in view while their saves may still wait.
        ui->actionLock->setVisible(false);
        ui->lblStatusIcon->hide();
        ui->lblStatusText->clear();
        ui->lblStatusText->hide();
        ZELFileSystem *root = ZELFileSystem::getInstance();
        saveAndUnloadVaults(VaultLeaves::AtLock);
        updateView(root);
        ui->passwordHint->setVisible(!passwordHintText.isEmpty());
        ui->ledPassword->setFocus();

        // Empties the name index and frees what the unload took out of the trees.
        ZELDetachedItems::freeAll();
        for (ZELVault *vault : m_retiredVaults)
            delete vault;
        m_retiredVaults.clear();
        updateView(root);
        dropKeyMaterial();
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "lock:" << e.what();
    }
}

void MainWindow::lockWorkingCopies(bool alreadyLocked)
{
    if (!fileWatcher)
        return;
    // A lock on the login page has no user key: the pair of the first lock stays, with what it sealed.
    if (!alreadyLocked && !fileWatcher->hasSealedSaves())
    {
        m_lockSealPublic.clear();
        m_lockSealWrapped.clear();
        QByteArray privateKey;
        if (ZELSeal::makePair(&m_lockSealPublic, &privateKey))
            m_lockSealWrapped = ZELSeal::wrap(privateKey, MainWindow::key.constData(), MainWindow::key.size());
        ZELSeal::cleanse(privateKey);
        if (m_lockSealWrapped.isEmpty())
        {
            ZLOG_ERROR << "no pair for saves made while locked: they stay as they are saved";
            m_lockSealPublic.clear();
        }
    }
    for (const QString &path : fileWatcher->lockCopies(m_lockSealPublic, m_lockSealWrapped))
        if (!m_openAtLock.contains(path))
            m_openAtLock << path;
    if (m_openAtLock.isEmpty())
        return;
    // Named after the login only: nothing of a vault shows while locked.
    if (!m_leftOpenNotice)
    {
        auto *notice = new QLabel(ui->loginScreenFrame);
        notice->setObjectName(QStringLiteral("lblLeftOpenNotice"));
        notice->setWordWrap(true);
        notice->setAlignment(Qt::AlignHCenter);
        notice->setMaximumWidth(420);
        ui->loginColumn->addWidget(notice, 0, Qt::AlignHCenter);
        m_leftOpenNotice = notice;
    }
    static_cast<QLabel *>(m_leftOpenNotice)
        ->setText(tr("Files opened from your vaults were still open in other programs at the lock. What they saved "
                     "before is in the vault; what they save now is kept encrypted until you log in."));
    m_leftOpenNotice->show();
}

void MainWindow::takeBackAfterLock()
{
    if (m_leftOpenNotice)
        m_leftOpenNotice->hide();
    if (m_syncStoppedAtLock)
    {
        m_syncStoppedAtLock = false;
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("The lock stopped a synchronization before it ended; what it had copied is kept. Start it "
                       "again to finish it."),
                    QMessageBox::Ok, QMessageBox::Ok);
    }
    if (!fileWatcher || (m_openAtLock.isEmpty() && !fileWatcher->hasStoredSaves()))
        return;
    // Only the user who locked hears of those files and gets their saves: the pair's private half opens under
    // that user's key alone. So do the saves an earlier run kept on the drive, each under its own pair.
    ZELFileWatcher::TakenSaves taken;
    QByteArray privateKey;
    if (!m_openAtLock.isEmpty() && !m_lockSealWrapped.isEmpty() &&
        ZELSeal::unwrap(m_lockSealWrapped, MainWindow::key.constData(), MainWindow::key.size(), &privateKey))
    {
        taken = fileWatcher->takeSealedSaves(privateKey);
        ZELSeal::cleanse(privateKey);
        taken.open = m_openAtLock;
        m_openAtLock.clear();
    }
    const ZELFileWatcher::TakenSaves stored =
        fileWatcher->takeStoredSaves(MainWindow::key.constData(), MainWindow::key.size());
    for (const QString &path : stored.open)
        if (!taken.open.contains(path))
            taken.open << path;
    taken.inVault << stored.inVault;
    taken.failed << stored.failed;
    if (taken.open.isEmpty())
        return;
    // Told once the saves ran: only what is in the vault now is said to be.
    QString text =
        tr("These files were open in other programs at the lock:\n%1").arg(taken.open.join(QLatin1Char('\n')));
    if (!taken.inVault.isEmpty())
        text +=
            QStringLiteral("\n\n") +
            tr("What they saved after the lock is now in the vault:\n%1").arg(taken.inVault.join(QLatin1Char('\n')));
    if (!taken.failed.isEmpty())
        text += QStringLiteral("\n\n") +
                tr("What they saved after the lock could not be put into the vault; it is kept and tried again with "
                   "the next save and at the next login:\n%1")
                    .arg(taken.failed.join(QLatin1Char('\n')));
    showMessage(taken.failed.isEmpty() ? QMessageBox::Information : QMessageBox::Warning, windowTitle(), text,
                QMessageBox::Ok, QMessageBox::Ok);
}

void MainWindow::lockReadOnlyDevice()
{
    m_services->signOutCloud();
    ZELFileSystem *root = ZELFileSystem::getInstance();
    ZELItemContainer *shown = ZELFileSystemModel::getInstance(this)->rootItem();
    ZELVault *vault = nullptr;
    if (shown && shown != root && shown->getVault(vault) == 0 && vault && vault->isLoaded())
    {
        updateView(root);
        // The key unwrapped with the cloud secret must not outlive the sign-out; a vault that stayed
        // loaded with unsaved changes still needs it for its next save.
        if (saveAndUnloadVault(vault, VaultLeaves::AtLock))
            vault->setVaultKey(ZELKey());
    }
    ZELFileSystemTreeModel::getInstance(this)->setRootItem(root);
    updateView(root);
    ui->actionLock->setEnabled(false);
    ui->actionMoveForward->setEnabled(false);
    ui->actionMoveBack->setEnabled(false);
    historyIndex = 0;
    if (history)
        history->clear();
}
