// mainwindow_login.cpp: the login page: the password check, the unlock of the vaults, the lock-out pause.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/fileutils.h"
#include "core/zelcipher.h"
#include "core/zelcryptofile.h"
#include "core/zelexception.h"
#include "core/zelhandoff.h"
#include "core/zellogger.h"
#include "core/zelsettingkeys.h"
#include "core/zelsettings.h"
#include "core/zeltimeouts.h"
#include "dialogs/pwdchecker.h"
#include "platform/utils.h"
#include "vault/zelfilesystem.h"
#include "vault/zelstickmanager.h"
#include "vault/zeluserkeystore.h"
#include "vault/zelvault.h"
#include "views/zelfilesystemtreemodel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <atomic>
#include <climits>
#include <limits>
#include <memory>

namespace
{
const QString kVaultListName = QStringLiteral("/filesystem.dat");

// Loads the vault's tree on the pool while the window stays responsive; the release store of the result
// publishes it to this thread. -1 when the load threw.
int loadOnPool(ZELVault *vault)
{
    constexpr int kLoading = std::numeric_limits<int>::min();
    auto loaded = std::make_shared<std::atomic<int>>(kLoading);
    ZELHandOff::start([vault, loaded] {
        int result = -1;
        try
        {
            result = vault->load();
        }
        catch (const std::exception &e)
        {
            ZLOG_ERROR << "vault load:" << e.what();
        }
        loaded->store(result, std::memory_order_release);
    });
    while (loaded->load(std::memory_order_acquire) == kLoading)
        Utils::sleepWithEvents(10);
    return loaded->load(std::memory_order_acquire);
}

// While an unlock waits for its vaults, only message boxes take input: the window's own widgets are off.
class InputBlocker
{
public:
    explicit InputBlocker(const QList<QWidget *> &widgets) : m_widgets(widgets)
    {
        for (QWidget *w : m_widgets)
            if (w)
                w->setEnabled(false);
    }
    ~InputBlocker()
    {
        for (QWidget *w : m_widgets)
            if (w)
                w->setEnabled(true);
    }
    InputBlocker(const InputBlocker &) = delete;
    InputBlocker &operator=(const InputBlocker &) = delete;

private:
    QList<QWidget *> m_widgets;
};

// The lock-out pause runs its minute out: neither Escape nor a close request ends it early.
class LockOutPause : public QProgressDialog
{
public:
    explicit LockOutPause(QWidget *parent) : QProgressDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {}
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};
} // namespace

int MainWindow::checkPassword(const QString &path, const ZELKey &key)
{
    return ZELUserKeyStore::checkPassword(path, key);
}

int MainWindow::idleIntervalMs(int minutes)
{
    const qint64 ms = qint64(qMax(0, minutes)) * qint64(ZELTimeouts::idleMinuteMs());
    return int(qMin<qint64>(ms, INT_MAX));
}

void MainWindow::on_ledPassword_textChanged(const QString &text)
{
    ui->btnLogin->setEnabled(!text.isEmpty());
}

void MainWindow::on_btnLogin_clicked(bool)
{
    on_ledPassword_returnPressed();
}

void MainWindow::on_ledPassword_returnPressed()
{
    if (!isLocked())
        return;
    if (m_loginPaused)
    {
        ZLOG_INFO << "login refused during the lock-out pause";
        ui->ledPassword->clear();
        return;
    }
    const QString password = ui->ledPassword->text();
    ui->ledPassword->clear();
    // The key derivation would turn such characters into "?": no key is derived from them.
    if (!PwdChecker::isDerivable(password))
    {
        ZLOG_INFO << "login refused: the password holds characters that no password can hold";
        showMessage(QMessageBox::Warning, windowTitle(), PwdChecker::useEnglishCharactersText(),
                    QStringList{QCoreApplication::translate("MainWindowClass", "OK")});
        ui->ledPassword->setFocus();
        return;
    }
    setCursor(Qt::WaitCursor);
    try
    {
        const int result = doUnlock(password);
        if (result == UnlockEnding)
            return;
        if (result == WrongPassword)
        {
            ZLOG_INFO << "Incorrect password entered";
            showMessage(QMessageBox::Warning, windowTitle(), tr("Your password is not correct. Please try again."),
                        QStringList{QCoreApplication::translate("MainWindowClass", "OK")});
            if (failedLogins++ >= 9)
                loginPause();
            ui->ledPassword->setFocus();
        }
        else if (result == Unlocked)
        {
            if (!doNotShowHowTo)
                showMorvaneHowTo();
            enableUnlockedActions();
            ui->centralStackedWidget->setCurrentIndex(CentralPage::FileView);
            if (idleTimer)
                idleTimer->setInterval(idleIntervalMs(minuteOfTimeOut));
            on_actionThumbnail_triggered();
            ui->actionDetails->setChecked(true);
            ui->actionThumbnail->setChecked(false);
            setWindowTitle(appTitle());
            ZLOG_INFO << "Logon succesful.";
            ui->actionLock->setVisible(true);
            ui->actionLock->setEnabled(true);
            ZELFileSystemTreeModel::getInstance(this)->setRootItem(ZELFileSystem::getInstance());
            updateView(ZELFileSystem::getInstance());
            searchIndexRequested = false;
            rewrapKeyChainsBehind();
            connect(&expiredDate, &ZELExpiredDate::expired, this, &MainWindow::actionPasswordExpired_triggered,
                    Qt::UniqueConnection);
            const quint64 generation = lockGeneration();
            expiredDate.checkForExpiration();
            // The question may have waited long enough for the idle lock.
            if (!loginEndedSince(generation))
                takeBackAfterLock();
            if (!loginEndedSince(generation))
            {
                showAddFileScreen();
                // The file list, so that a paste after a file manager's Copy pastes the files; the search
                // field takes Ctrl+V once the user clicks it.
                focusFileList();
                startTimeOut();
            }
        }
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "login:" << e.what();
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
    }
    ui->ledPassword->clear();
    unsetCursor();
}

void MainWindow::loginPause()
{
    const QString text = tr("You have exceeded the maximum (10) login attempts. You must wait 1 minute before "
                            "trying to login again.");
    LockOutPause pause(this);
    pause.setObjectName(QStringLiteral("loginPause"));
    auto *label = new QLabel(text, &pause);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 60);
    pause.setLabel(label);
    pause.setCancelButton(nullptr);
    pause.setRange(0, 100);
    pause.setAutoClose(false);
    pause.setAutoReset(false);
    pause.setMinimumDuration(0);
    pause.setWindowModality(Qt::WindowModal);
    pause.setStyleSheet(QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, stop:0 rgba(239, 239, 239, "
        "255), stop:1 rgba(254, 254, 254, 255)); color:black; font: bold"));
    pause.adjustSize();
    pause.show();
    m_loginPaused = true;
    for (int step = 0; step < 100; ++step)
    {
        pause.setValue(step);
        Utils::sleepWithEvents(ZELTimeouts::loginPauseStepMs());
    }
    pause.setValue(100);
    m_loginPaused = false;
    failedLogins = 0;
}

int MainWindow::doUnlock(const QString &password)
{
    const InputBlocker blocked({centralWidget(), menuBar(), ui->main_ToolBar, statusBar()});
    setUserKey(ZELKey(password));
    const QString list = settingsPath + kVaultListName;
    // A password change cut off by a crash is finished with the password it set, before the list is read.
    if (!finishPasswordChange(settingsPath, MainWindow::key))
        return WrongPassword;
    passwordHintText = ZELSettingKeys::passwordhint.value();
    const int check = checkPassword(list, MainWindow::key);
    if (check == ZELCryptoFile::WrongKey)
        return WrongPassword;
    if (check != 0)
    {
        ZLOG_ERROR << "Failure reading the filesystems file during password check. Error=" << check;
        QMessageBox::warning(this, windowTitle(), tr("Failure reading the filesystems file (err=%1)").arg(check),
                             QMessageBox::Ok);
        return UnlockFailed;
    }

    QStringList closed;
    m_foldersKeptBeside.clear();
    const int read = readVaultListAtUnlock(list, &closed);
    if (read != Unlocked)
        return read;

    const quint64 generation = lockGeneration();
    for (ZELItem *item : ZELFileSystem::getInstance()->children())
    {
        auto *vault = item_cast<ZELVault *>(item);
        if (!vault)
            continue;
        const int opened = openVaultAtUnlock(vault, generation, &closed);
        if (opened != Unlocked)
            return opened;
    }
    // One box for every entry of the list that this login did not open.
    QStringList told;
    if (!closed.isEmpty())
        told << tr("The list of vaults on this drive does not open these vaults, so they stay closed:\n%1")
                    .arg(closed.join(QLatin1Char('\n')));
    QStringList refused;
    for (const ZELFileSystem::RefusedEntry &entry : ZELFileSystem::getInstance()->refusedEntries())
        refused << ZELFileSystem::refusedEntryText(entry);
    if (!refused.isEmpty())
        told << tr("These entries of the list of vaults were not opened, and nothing was written for them:\n%1")
                    .arg(refused.join(QLatin1Char('\n')));
    if (!told.isEmpty())
    {
        showMessage(QMessageBox::Warning, windowTitle(), told.join(QStringLiteral("\n\n")), QMessageBox::Ok,
                    QMessageBox::Ok);
        // The idle lock may have come while the box was open.
        if (loginEndedSince(generation))
            return UnlockFailed;
    }
    tellFoldersKeptBeside(m_foldersKeptBeside);
    if (loginEndedSince(generation))
        return UnlockFailed;
    saveVaultsKeptAtLock();
    return Unlocked;
}

void MainWindow::tellFoldersKeptBeside(const QStringList &kept)
{
    // Told once: the settings remember what was told, as long as it is there.
    ZELSettings *settings = ZELSettings::getInstance();
    const QStringList told = ZELSettingKeys::RestoreFoldersTold.value(settings);
    QStringList fresh;
    for (const QString &folder : kept)
        if (!told.contains(folder))
            fresh << QDir::toNativeSeparators(folder);
    if (told != kept)
    {
        ZELSettingKeys::RestoreFoldersTold.setValue(kept, settings);
        if (settings->isDirty() && settings->write() != 0)
            ZLOG_ERROR << "cannot write the settings file" << settingFilePath;
    }
    if (fresh.isEmpty())
        return;
    showMessage(QMessageBox::Information, windowTitle(),
                tr("These folders beside your vaults have the names a restore gives its copies, but nothing "
                   "proves that a restore left them, so they were kept:\n%1\nLook through them and remove them "
                   "yourself when you no longer need them.")
                    .arg(fresh.join(QLatin1Char('\n'))),
                QMessageBox::Ok, QMessageBox::Ok);
}

int MainWindow::readVaultListAtUnlock(const QString &list, QStringList *closed)
{
    ZELFileSystem *root = ZELFileSystem::getInstance();
    // The vaults kept from an earlier login hold only the lock's random keys: each takes its key from the
    // list this password just opened. One the list does not name leaves the tree, as the list has it.
    QList<ZELVault *> unnamed;
    try
    {
        const int read = root->children().isEmpty() ? root->appendFromFile(list, MainWindow::key)
                                                    : root->rekeyFromFile(list, MainWindow::key, &unnamed);
        if (read != 0)
        {
            ZLOG_ERROR << "Failure reading the filesystems file during loading. Error=" << read;
            QMessageBox::warning(this, windowTitle(), tr("Failure reading the filesystems file (err=%1)").arg(read),
                                 QMessageBox::Ok);
            return UnlockFailed;
        }
        closeVaultsTheListWithholds(unnamed, closed);
        isLoggedIn = true;

        ZELSettings *settings = ZELSettings::getInstance();
        if (ZELSettingKeys::Language.value(settings) != MainWindow::curLanguage)
        {
            ZLOG_DEBUG << "writing new language selection to settings file";
            ZELSettingKeys::Language.setValue(MainWindow::curLanguage, settings);
            if (settings->isDirty() && settings->write() != 0)
                ZLOG_ERROR << "cannot write the settings file" << settingFilePath;
        }
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "unlock:" << e.what();
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
        return UnlockFailed;
    }
    return Unlocked;
}

void MainWindow::closeVaultsTheListWithholds(QList<ZELVault *> &unnamed, QStringList *closed)
{
    // Only a vault the lock could not save is still loaded, under its own key. The list this password
    // opened does not hold that key, so this login does not open it: it is saved a last time under its
    // own key and unloaded, then takes what the list holds for it, if anything.
    bool withheld = false;
    for (ZELVault *vault : qAsConst(unnamed))
    {
        if (!vault->isLoaded())
            continue;
        withheld = true;
        ZLOG_WARNING << "the vault list does not hold the key of" << vault->GetDisplayName()
                     << ", which stayed loaded at the lock: it is closed";
        m_keptAtLock.removeAll(vault->GetId());
        if (isContainerModified(vault) && vault->save() != 0)
            ZLOG_ERROR << "vault" << vault->GetDisplayName() << "closed without its latest changes";
        vault->unload();
        disconnectVaultSignals(vault);
    }
    if (withheld)
        ZELFileSystem::getInstance()->rekeyFromEntries(&unnamed);
    for (ZELVault *vault : qAsConst(unnamed))
    {
        ZLOG_WARNING << "the vault list does not name" << vault->GetDisplayName() << "any more: it stays closed";
        *closed << vault->GetDisplayName();
        retireVault(vault);
    }
}

int MainWindow::openVaultAtUnlock(ZELVault *vault, quint64 generation, QStringList *closed)
{
    try
    {
        const QString folder = vault->getFullPhysicalVaultPath();
        // A restore cut off by a crash leaves the folder holding the old vault or the restored one: the one
        // that opens with the key the list holds is kept in place.
        for (const QString &kept : ZELVault::finishInterruptedRestore(folder, vault->vaultKey()))
            if (!m_foldersKeptBeside.contains(kept))
                m_foldersKeptBeside << kept;
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
        {
            Utils::setVaultDirIcon(folder);
            if (vault->readVaultVersion() != 0)
                ZLOG_ERROR << "cannot read the version file of" << vault->GetDisplayName();
            if (!vault->isLoaded())
            {
                const int result = loadOnPool(vault);
                if (result != 0)
                    ZLOG_ERROR << "vault" << vault->GetDisplayName() << "did not load";
                // The key the list gave does not open the vault's index: nothing of it is shown.
                if (result == ZELErrorCode::WrongKey || result == ZELVault::NotEncrypted)
                {
                    if (loginEndedSince(generation))
                        return UnlockFailed;
                    ZLOG_WARNING << "the key in the vault list does not open" << vault->GetDisplayName()
                                 << ": it stays closed";
                    *closed << vault->GetDisplayName();
                    return Unlocked;
                }
            }
            // A lock during the wait has unloaded what this login opened; it must not go on.
            if (loginEndedSince(generation))
                return UnlockFailed;
            vault->startHeartbeat();
            ZLOG_INFO << "Index file read succesful";
            connect_vault_signals(vault);
            startSyncScan(vault);
        }
        else if ((vault->vaultType() == ZELVaultFlashDrive || vault->vaultType() == ZELVaultFlashDrive2) &&
                 isOnThisDrive(vault))
        {
            return recreateMissingVault(vault);
        }
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "opening vault:" << e.what();
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
    }
    return Unlocked;
}

bool MainWindow::isOnThisDrive(ZELVault *vault) const
{
    const QString serial = ZELStickManager::getSerialByPath(MainWindow::mountPoint);
    if (serial.isEmpty() || !ZELStickManager::isFlashDriveAvailable(serial))
        return false;
    for (const ZELFileSystemEntry &entry : ZELFileSystem::getInstance()->vaultEntries())
        if (entry.name == vault->GetName())
            return entry.location == serial;
    return false;
}

int MainWindow::recreateMissingVault(ZELVault *old)
{
    if (showMessage(QMessageBox::Question, windowTitle(),
                    tr("The vault on your Flash Drive is missing, do you want to create a new one?"),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return Unlocked;

    ZELFileSystem *root = ZELFileSystem::getInstance();
    QString folder = old->getFullPhysicalVaultPath();
    if (folder.isEmpty())
        for (const ZELFileSystemEntry &entry : root->vaultEntries())
            if (entry.name == old->GetName())
                folder = MainWindow::mountPoint + entry.path;
    folder = QDir::cleanPath(folder);
    // The place comes from the vault list: it must stay on this drive.
    if (!folder.startsWith(MainWindow::mountPoint) || !Cindral::FileUtils::makePath(folder))
    {
        ZLOG_ERROR << "cannot recreate the vault folder" << folder;
        QMessageBox::warning(this, windowTitle(), tr("The vault folder %1 cannot be created.").arg(folder),
                             QMessageBox::Ok);
        return Unlocked;
    }
    Utils::setVaultDirIcon(folder);

    disconnectVaultSignals(old);
    root->removeItem(old);
    root->removeVaultItem(old->GetName());
    m_retiredVaults.append(old);

    const ZELKey vaultKey;
    ZELVault *vault =
        root->addVault(genAutoUniqueVaultName(), folder, ZELCiphers::platform_preferred_cipher(), vaultKey);
    connect_vault_signals(vault);
    vault->setLoaded(true);
    if (!ZELUserKeyStore::storeWrappedKey(vault, MainWindow::key))
    {
        QMessageBox::information(this, windowTitle(),
                                 tr("Unable to write vault structure. This program cannot continue."), QMessageBox::Ok);
        quitProgram();
        return UnlockEnding;
    }
    root->addVaultItem(vault);
    if (root->saveToFile(settingsPath + kVaultListName, MainWindow::key) != 0)
    {
        ZLOG_ERROR << "error saving vault list";
        return UnlockFailed;
    }
    if (vault->saveVaultVersion() != 0 || vault->save() != 0)
    {
        QMessageBox::information(this, windowTitle(),
                                 tr("Unable to write vault structure. This program cannot continue."), QMessageBox::Ok);
        quitProgram();
        return UnlockEnding;
    }
    return Unlocked;
}

void MainWindow::actionPasswordExpired_triggered()
{
    stopTimeOut();
    if (showMessage(QMessageBox::Question, windowTitle(), ZELExpiredDate::reminderQuestion(),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes)
        runChangePassword();
    startTimeOut();
}

void MainWindow::runChangePassword()
{
    on_actionChange_Password_triggered();
}

void MainWindow::disconnectVaultSignals(ZELVault *vault)
{
    const QList<QMetaObject::Connection> made = m_vaultConnections.take(vault);
    for (const QMetaObject::Connection &connection : made)
        disconnect(connection);
}

void MainWindow::enableUnlockedActions()
{
    ui->actionDetails->setEnabled(true);
    ui->actionList->setEnabled(true);
    ui->actionThumbnail->setEnabled(true);
    ui->qSearchLed->setEnabled(true);
    // Synchronize stands apart from the vault tools. The read-only device mode has no user key to change.
    ui->menuTool->setSeparatorsCollapsible(true);
    ui->menuTool->addSeparator();
    if (!isRavelin)
        ui->menuTool->addAction(ui->actionChange_Password);
    ui->menuTool->addAction(ui->actionBackupAllVault);
    ui->menuTool->addAction(ui->actionRestore_Vault);
    ui->menuTool->addSeparator();
    ui->menuTool->addAction(ui->actionOptions);
    offerVaultListActions();
}

void MainWindow::offerVaultListActions()
{
    // The form places the vault-list actions nowhere; once unlocked, the File menu offers them. They
    // wrap keys with the user key, which the read-only device mode does not have.
    if (isRavelin || ui->menuFile->actions().contains(ui->actionRemove_Vault))
        return;
    ui->menuNew->addAction(ui->actionNew_Vault);
    ui->menuNew->addAction(ui->actionNew_Flash);
    ui->menuFile->insertAction(ui->actionLock, ui->actionAdd_Existing_Vault);
    ui->menuFile->insertAction(ui->actionLock, ui->actionRemove_Vault);
    ui->menuFile->insertSeparator(ui->actionLock);
}
