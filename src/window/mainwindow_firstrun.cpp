// mainwindow_firstrun.cpp: the first run on a drive: its vault made or adopted, the password, the list.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/fileutils.h"
#include "core/zelcipher.h"
#include "core/zelexception.h"
#include "core/zelkeychain.h"
#include "core/zellogger.h"
#include "core/zelsettingkeys.h"
#include "core/zelsettings.h"
#include "dialogs/dravocreatepassworddialog.h"
#include "dialogs/pwdchecker.h"
#include "dialogs/zeldialoghost.h"
#include "dialogs/zelinputdialog.h"
#include "platform/utils.h"
#include "vault/zelfilesystem.h"
#include "vault/zeluserkeystore.h"
#include "vault/zelvault.h"
#include "vault/zelvaultopener.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>

namespace
{
const QString kAppName = QStringLiteral("Brelwick");
const QString kVaultListName = QStringLiteral("/filesystem.dat");

// The first run's Yes/No question: OK relabelled " Yes " (default), Cancel relabelled " No " (Escape).
bool askFirstRunQuestion(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, MainWindow::appTitle(), text, QMessageBox::Ok | QMessageBox::Cancel);
    box.setObjectName(QStringLiteral("firstRunQuestion"));
    box.button(QMessageBox::Ok)->setText(MainWindow::tr(" Yes "));
    box.button(QMessageBox::Cancel)->setText(MainWindow::tr(" No "));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

// Asks for the vault's password; false when the user cancelled. The dialog never accepts an empty text.
bool askVaultPassword(MainWindow *window, const QString &label, QString *password)
{
    ZELInputDialog dialog(window, window->windowTitle(), label);
    dialog.setObjectName(QStringLiteral("vaultPasswordDialog"));
    dialog.setTextEchoMode(QLineEdit::Password);
    window->dialogHost()->attach(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.textValue().isEmpty())
        return false;
    *password = dialog.textValue();
    return true;
}
} // namespace

QString MainWindow::genAutoUniqueVaultName()
{
    const QString base = QCoreApplication::translate("MainWindowClass", "USB Flash Drive");
    ZELFileSystem *root = ZELFileSystem::getInstance();
    QString name = base;
    for (int n = 1; root->vaultNameIsExist(name); ++n)
        name = base + QString::number(n);
    return name;
}

bool MainWindow::firstRunVault()
{
    if (QFileInfo::exists(vaultPath))
        return !connectVault();

    if (!dravoCreatePassword())
    {
        removeFirstRunSettings();
        return true;
    }
    if (!registerStick(newPassword))
    {
        // Nothing of this first run is kept, so the next start offers it again instead of a login that
        // can never succeed.
        removeFirstRunSettings();
        if (m_createdVaultFolder && !Cindral::FileUtils::remove(vaultPath, false))
            ZLOG_ERROR << "cannot remove" << vaultPath;
        return true;
    }
    newPassword.clear();
    isLoggedIn = true;
    if (!writeFirstRunVaultList())
    {
        // The drive would hold a vault and settings that no login can open: they go, as above.
        undoFirstRunVault();
        if (m_createdVaultFolder && !Cindral::FileUtils::remove(vaultPath, false))
            ZLOG_ERROR << "cannot remove" << vaultPath;
        return true;
    }
    ui->centralStackedWidget->setCurrentIndex(CentralPage::FileView);
    loadVault();
    return false;
}

void MainWindow::undoFirstRunVault()
{
    isLoggedIn = false;
    ZELFileSystem *root = ZELFileSystem::getInstance();
    const QList<ZELItem *> children = root->children();
    for (ZELItem *item : children)
    {
        auto *vault = item_cast<ZELVault *>(item);
        if (!vault)
            continue;
        disconnectVaultSignals(vault);
        root->removeVaultItem(vault->GetName());
        root->removeItem(vault);
        delete vault;
    }
    removeFirstRunSettings();
}

bool MainWindow::dravoCreatePassword()
{
    DravoCreatePasswordDialog dialog(this);
    dialog.setWindowTitle(appTitle() + tr(" - Create Password"));
    // The window is not shown yet during the first run: placed by it, the dialog would open in the
    // screen's corner. It is centred like the other first-run pages.
    if (!isVisible())
    {
        dialog.adjustSize();
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen()->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    newPassword = dialog.getNewPassword();
    passwordHintText = dialog.getPasswordHint();
    ZELSettings *settings = ZELSettings::getInstance();
    ZELSettingKeys::passwordhint.setValue(passwordHintText, settings);
    if (settings->isDirty() && settings->write() != 0)
        ZLOG_ERROR << "cannot write the settings file" << settingFilePath;
    return true;
}

bool MainWindow::registerStick(const QString &password)
{
    ZELFileSystem *root = ZELFileSystem::getInstance();
    ZELVault *vault = nullptr;
    bool written = false;
    try
    {
        m_createdVaultFolder = !QFileInfo::exists(vaultPath);
        if (Cindral::FileUtils::makePath(vaultPath))
        {
            Utils::setVaultDirIcon(vaultPath);
            const ZELKey vaultKey;
            vault =
                root->addVault(genAutoUniqueVaultName(), vaultPath, ZELCiphers::platform_preferred_cipher(), vaultKey);
            connect_vault_signals(vault);
            vault->setLoaded(true);
            setUserKey(ZELKey(password));
            // Without its key chain the vault could never be adopted again: as fatal as a lost index.
            written = ZELUserKeyStore::storeWrappedKey(vault, MainWindow::key) && root->addNewVault(vault) == 0 &&
                      vault->save() == 0;
        }
        else
        {
            ZLOG_ERROR << "cannot create" << vaultPath;
        }
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "creating the vault:" << e.what();
        written = false;
    }
    if (!written)
    {
        if (vault)
        {
            disconnectVaultSignals(vault);
            root->removeVaultItem(vault->GetName());
            root->removeItem(vault);
            delete vault;
        }
        QMessageBox::information(this, windowTitle(),
                                 tr("Unable to write vault structure. This program cannot continue."), QMessageBox::Ok);
        return false;
    }
    storeFirstRunSettings();
    return true;
}

void MainWindow::storeFirstRunSettings()
{
    const QDateTime now = QDateTime::currentDateTime();
    // 0 never locks: a first run leaves the idle lock off until the user sets a time in the options. The default
    // of 10 minutes (core/zelsettingkeys.h) is only for a settings file that has no value at all.
    minuteOfTimeOut = 0;
    ZELSettings *settings = ZELSettings::getInstance();
    ZELSettingKeys::LastChangedPasswordDate.setValue(now, settings);
    ZELSettingKeys::DayOfChangePasswordRemind.setValue(0, settings);
    ZELSettingKeys::MinuteOfTimeOut.setValue(0, settings);
    // The first run ends in the file view as a login does, and keeps the language as a login does.
    ZELSettingKeys::Language.setValue(MainWindow::curLanguage, settings);
    if (settings->isDirty() && settings->write() != 0)
        ZLOG_ERROR << "cannot write the settings file" << settingFilePath;
    expiredDate.setDateLastPasswordChange(now);
    expiredDate.setDaysValid(0);
}

bool MainWindow::writeFirstRunVaultList()
{
    const QString list = settingsPath + kVaultListName;
    // A list kept from before this first run (after -r, say) is the only record of its vaults; so may be one
    // that an earlier first run kept: each keeps a name of its own.
    QString kept = list + QStringLiteral(".bak");
    for (int n = 1; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = list + QStringLiteral(".bak_%1").arg(n);
    bool keptAside = false;
    if (QFileInfo::exists(list))
    {
        keptAside = QFile::rename(list, kept);
        if (!keptAside)
            ZLOG_ERROR << "cannot keep the earlier vault list as" << kept;
    }
    if (ZELFileSystem::getInstance()->saveToFile(list, MainWindow::key) == 0)
        return true;
    ZLOG_ERROR << "error saving vault list";
    // The earlier list is put back where the next start looks for it.
    if (keptAside && !QFileInfo::exists(list) && !QFile::rename(kept, list))
        ZLOG_ERROR << "cannot put the earlier vault list back from" << kept;
    QMessageBox::information(this, windowTitle(), tr("Unable to write vault structure. This program cannot continue."),
                             QMessageBox::Ok);
    return false;
}

void MainWindow::refuseExistingVault()
{
    QMessageBox::information(
        this, appTitle(),
        tr("%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.")
            .arg(kAppName),
        QMessageBox::Ok);
    removeFirstRunSettings();
}

bool MainWindow::connectVault()
{
    if (!askFirstRunQuestion(tr("A vault already exists on the flash drive. Do you want to use that vault?")))
    {
        refuseExistingVault();
        return false;
    }

    const bool hasIndex = QFileInfo::exists(vaultPath + QStringLiteral("/index.dat"));
    const QString label = tr("Enter your password to unlock the vault:");
    ZELKey userKey;
    ZELKey vaultKey;
    for (;;)
    {
        QString password;
        if (!askVaultPassword(this, label, &password))
        {
            refuseExistingVault();
            return false;
        }
        // The key derivation would turn such characters into "?": no key is derived from them.
        if (!PwdChecker::isDerivable(password))
        {
            QMessageBox::warning(this, appTitle(), PwdChecker::useEnglishCharactersText(), QMessageBox::Ok);
            continue;
        }
        if (!hasIndex)
        {
            QMessageBox::information(this, appTitle(), tr("No index file was found for this vault. Please run repair!"),
                                     QMessageBox::Ok);
            // Nothing proves this password, so a typing error would lock the vault list under it.
            QString again;
            if (!askVaultPassword(this, tr("Enter the password again:"), &again))
            {
                refuseExistingVault();
                return false;
            }
            if (again == password)
            {
                userKey = ZELKey(password);
                ZELKeyChain chain(vaultPath + QStringLiteral("/keychain.dat"));
                if (chain.read() != 0 || chain.getKey(QString(), &vaultKey) != 0 || vaultKey.decrypt(userKey) != 0)
                {
                    ZLOG_ERROR << "unable to get key";
                    QMessageBox::warning(this, appTitle(), tr("The vault's key file cannot be read."), QMessageBox::Ok);
                    refuseExistingVault();
                    return false;
                }
                break;
            }
            if (!askFirstRunQuestion(tr("The passwords do not match. Do you want to try again?")))
            {
                refuseExistingVault();
                return false;
            }
            continue;
        }

        userKey = ZELKey(password);
        ZELVaultOpener::Proof proof;
        const ZELVaultOpenResult result = ZELVaultOpener::prove(vaultPath, userKey, &proof);
        ZLOG_INFO << "existing vault:" << ZELVaultOpener::name(result);
        if (result == ZELVaultOpenResult::Opened)
        {
            vaultKey = proof.vaultKey;
            break;
        }
        if (result == ZELVaultOpenResult::WrongPassword)
        {
            if (askFirstRunQuestion(tr("That is not the correct password for this vault. Do you want to try again?")))
                continue;
            refuseExistingVault();
            return false;
        }
        // Not a password problem: asking again would not help.
        QString why;
        if (result == ZELVaultOpenResult::NotEncrypted)
            why = tr("The vault on the flash drive is not encrypted, so it cannot be used.");
        else if (result == ZELVaultOpenResult::NoVault)
            why = tr("The folder on the flash drive is not a complete vault.");
        else
            why = tr("The vault on the flash drive is damaged and cannot be opened.");
        QMessageBox::warning(this, appTitle(), why, QMessageBox::Ok);
        refuseExistingVault();
        return false;
    }

    setUserKey(userKey);
    ZELFileSystem *root = ZELFileSystem::getInstance();
    try
    {
        ZELVault *vault =
            root->addVault(genAutoUniqueVaultName(), vaultPath, ZELCipher(MainWindow::vaultCipher), vaultKey);
        root->addVaultItem(vault);
        if (hasIndex)
        {
            const ZELVaultOpenResult opened = ZELVaultOpener::open(vault, userKey);
            if (opened != ZELVaultOpenResult::Opened)
                ZLOG_ERROR << "adopted vault not loaded:" << ZELVaultOpener::name(opened);
        }
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "adopting the vault:" << e.what();
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
    }
    storeFirstRunSettings();
    isLoggedIn = true;
    if (!writeFirstRunVaultList())
    {
        // The adopted vault's own folder stays as it was found.
        undoFirstRunVault();
        return false;
    }
    ui->centralStackedWidget->setCurrentIndex(CentralPage::FileView);
    return true;
}

void MainWindow::loadVault()
{
    for (ZELItem *item : ZELFileSystem::getInstance()->children())
    {
        auto *vault = item_cast<ZELVault *>(item);
        if (!vault)
            continue;
        try
        {
            ZLOG_INFO << "Index file read succesful";
            connect_vault_signals(vault);
            updateVaultStats(vault);
        }
        catch (const std::exception &e)
        {
            QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
        }
    }
}
