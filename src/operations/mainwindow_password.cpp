// mainwindow_password.cpp: changing the password: the user key and the key chains it wraps, or one vault's.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/atomicfile.h"
#include "core/zelcryptofile.h"
#include "core/zelkeychain.h"
#include "core/zellogger.h"
#include "core/zelrenamejournal.h"
#include "core/zelsettings.h"
#include "dialogs/changepassworddialog.h"
#include "dialogs/pwdchecker.h"
#include "dialogs/zeldialoghost.h"
#include "operations/zelfilewatcher.h"
#include "vault/zelfilesystem.h"
#include "vault/zeluserkeystore.h"
#include "vault/zelvault.h"

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStackedWidget>

#include <algorithm>

namespace
{
const QString kKeyChainName = QStringLiteral("keychain.dat");
const QString kIndexName = QStringLiteral("index.dat");
const QString kListName = QStringLiteral("filesystem.dat");
const QString kConfigName = QStringLiteral("config.dat");

QString passwordJournal(const QString &settingsFolder)
{
    return ZELUserKeyStore::passwordJournal(settingsFolder);
}
} // namespace

void MainWindow::on_actionChange_Password_triggered()
{
    stopTimeOut();
    try
    {
        ChangePasswordDialog dialog(this, isRavelin);
        dialog.setWindowTitle(windowTitle() + tr(" - Change password"));
        m_dialogHost->attach(&dialog);
        if (isRavelin)
            changeVaultPassword(dialog);
        else
            changeUserPassword(dialog);
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
    // The read-only device mode has no idle lock; startTimeOut knows.
    startTimeOut();
}

namespace
{
bool isPresent(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A staged key chain or settings file of a change that the new user key has proven on the list: it must open
// with that key (the chain's vault key then opens the vault's index), the settings must read whole.
bool stagedFileOpens(const QString &staged, const QString &target, const ZELKey &newKey)
{
    const QFileInfo info(staged);
    if (info.isSymLink() || !info.isFile())
        return false;
    const QString name = QFileInfo(target).fileName();
    if (name == kConfigName)
        return ZELSettings::readsWhole(staged);
    ZELKey vaultKey;
    return ZELKeyChain(staged).getKey(QString(), &vaultKey) == 0 && vaultKey.decrypt(newKey) == 0 &&
           MainWindow::checkPassword(QFileInfo(target).path() + QLatin1Char('/') + kIndexName, vaultKey) == 0;
}
} // namespace

bool MainWindow::finishPasswordChange(const QString &settingsFolder, const ZELKey &key)
{
    // Outside input: only the steps a change makes. The list and the settings in the settings folder; a key
    // chain in a vault folder (as the change names it: canonical, holding the index that proved its key);
    // each replaced by its own temporary.
    const auto isChanged = [&settingsFolder](const QString &file) {
        const QFileInfo to(file);
        const QString name = to.fileName();
        if (name == kListName || name == kConfigName)
            return ZELRenameJournal::isEntryOf(settingsFolder, file);
        if (name != kKeyChainName)
            return false;
        const QString folder = to.path();
        const QFileInfo index(folder + QLatin1Char('/') + kIndexName);
        // A vault that is not attached any more has nothing to rename: its step is passed over.
        return folder != QDir::cleanPath(settingsFolder) &&
               (!QFileInfo::exists(folder) ||
                (QFileInfo(folder).canonicalFilePath() == folder && !index.isSymLink() && index.isFile()));
    };
    const QString journal = passwordJournal(settingsFolder);
    QList<ZELRenameJournal::Step> steps;
    if (ZELRenameJournal::read(journal, ZELRenameJournal::operationForm(), &steps) != ZELRenameJournal::Read)
        return true;
    const QString list = QDir::cleanPath(settingsFolder + QLatin1Char('/') + kListName);
    const auto listStep = std::find_if(steps.cbegin(), steps.cend(),
                                       [&list](const ZELRenameJournal::Step &step) { return step.to == list; });
    if (listStep == steps.cend() || !ZELRenameJournal::replacesFiles(isChanged)(steps))
    {
        ZLOG_ERROR << "the password journal" << journal << "names steps a change never makes; it is left unused";
        return true;
    }

    // The new password proves the change: the list it staged opens with it (or, renamed already, the list).
    if (isPresent(listStep->from))
    {
        ZELFileSystemEntryList entries;
        const int read = ZELFileSystem::readEntriesFromFile(listStep->from, key, &entries);
        if (read == ZELCryptoFile::WrongKey)
            return false;
        // Not read at all (a read error of the drive, no access): that proves nothing about the file. Everything
        // stays for the next login.
        if (read == ZELCryptoFile::CannotOpen || read == ZELCryptoFile::NoReadAccess)
        {
            ZLOG_ERROR << "the vault list staged by the password change cannot be read now (" << read
                       << "); the change is finished at a later login";
            return true;
        }
        if (read != 0)
        {
            // No password opens it: the change can never be in force. Its list goes, the list in place stays.
            ZLOG_ERROR << "the vault list staged by the password change does not read (" << read
                       << "); it is removed and the vault list in place is kept";
            QFile::remove(listStep->from);
            QFile::remove(journal);
            Cindral::AtomicFile::syncFolder(settingsFolder);
            return true;
        }
    }
    else if (checkPassword(list, key) != 0)
    {
        return false;
    }

    ZLOG_WARNING << "finishing the interrupted password change recorded in" << journal;
    bool settingsReplaced = false;
    for (const ZELRenameJournal::Step &step : qAsConst(steps))
    {
        // Done before.
        if (!isPresent(step.from))
            continue;
        if (step.to != list && !stagedFileOpens(step.from, step.to, key))
        {
            ZLOG_ERROR << "the password change staged" << step.from
                       << "but it does not open with the new password; it is removed and" << step.to << "kept";
            QFile::remove(step.from);
            continue;
        }
        QString why;
        if (!Cindral::AtomicFile::renameOver(step.from, step.to, &why) ||
            !Cindral::AtomicFile::syncFolder(QFileInfo(step.to).path(), &why))
        {
            ZLOG_ERROR << "the password change could not replace" << step.to << ":" << why;
            return true;
        }
        settingsReplaced = settingsReplaced || QFileInfo(step.to).fileName() == kConfigName;
    }
    if (!QFile::remove(journal))
        ZLOG_ERROR << "cannot remove" << journal;
    Cindral::AtomicFile::syncFolder(settingsFolder);
    // The settings were read at start, before the change was finished.
    ZELSettings *settings = ZELSettings::getInstance();
    if (settingsReplaced &&
        QDir::cleanPath(settings->fileName()) == QDir::cleanPath(settingsFolder + '/' + kConfigName) &&
        settings->read() != 0)
        ZLOG_ERROR << "cannot read the settings the password change wrote";
    return true;
}

bool MainWindow::askCurrentUserPassword(ChangePasswordDialog &dialog, quint64 lockAtStart, ZELKey *oldKey)
{
    const QString vaultList = settingsPath + QLatin1Char('/') + kListName;
    for (;;)
    {
        startTimeOut();
        if (dialog.exec() != QDialog::Accepted || lockCameSince(lockAtStart))
            return false;
        stopTimeOut();
        // No password holds what the key derivation cannot tell apart.
        if (!PwdChecker::isDerivable(dialog.getCurrentPassword()))
        {
            showMessage(QMessageBox::Information, windowTitle(), PwdChecker::useEnglishCharactersText(),
                        QStringList{tr("OK")});
            if (lockCameSince(lockAtStart))
                return false;
            continue;
        }
        // Proven on the file only: reading it would replace the list in memory, changes not yet written
        // included.
        *oldKey = ZELKey(dialog.getCurrentPassword());
        // A change cut off after it was decided is finished first: the password it set is the current one.
        if (finishPasswordChange(settingsPath, *oldKey) && checkPassword(vaultList, *oldKey) == 0)
            return true;
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("The current password entered is invalid. Please try again."), QStringList{tr("OK")});
        if (lockCameSince(lockAtStart))
            return false;
    }
}

void MainWindow::changeUserPassword(ChangePasswordDialog &dialog)
{
    const quint64 lockAtStart = lockGeneration();
    // On the login page the list in memory holds the lock's stand-in keys (or nothing, before the first
    // login): everything the change writes then comes from the drive's own list.
    const bool onLoginPage = !isLoggedIn;
    ZELUserKeyStore::PasswordChange change;
    if (!askCurrentUserPassword(dialog, lockAtStart, &change.oldKey))
        return;
    change.settingsFolder = settingsPath;
    change.defaultVaultFolder = vaultPath;
    change.newKey = ZELKey(dialog.getNewPassword());
    change.fromDrive = onLoginPage;
    change.previousHint = passwordHintText;
    change.hint = dialog.getPasswordHint();

    const ZELUserKeyStore::ChangeOutcome outcome = ZELUserKeyStore::changePassword(change);
    if (outcome.result != ZELUserKeyStore::Changed)
    {
        QString why;
        switch (outcome.result)
        {
        case ZELUserKeyStore::ListNotRead:
            why = ZELFileSystem::vaultFileErrorText(outcome.listError);
            break;
        case ZELUserKeyStore::ListNotWritten:
            why = tr("the vault list could not be written.");
            break;
        case ZELUserKeyStore::HintNotStored:
            why = tr("the password hint could not be stored.");
            break;
        case ZELUserKeyStore::NotRecorded:
        case ZELUserKeyStore::Changed:
            why = tr("the change could not be recorded on the drive.");
            break;
        }
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The password could not be changed: %1 Your current password is still in force.").arg(why),
                    QStringList{tr("OK")});
        return;
    }
    // Decided: from here on every write of the list must use the new key, or it would bring the old password
    // back. On the login page no key is held: the next login derives it.
    if (!onLoginPage)
        setUserKey(change.newKey);
    // Saves made while locked open under the user key: the next login, with the new password, must find them.
    if (fileWatcher && !fileWatcher->rewrapSealed(change.oldKey.constData(), change.oldKey.size(),
                                                  change.newKey.constData(), change.newKey.size(), &m_lockSealWrapped))
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("Your password has been changed, but saves made while the window was locked could not be "
                       "written again for it; they open with your previous password only."),
                    QStringList{tr("OK")});
    passwordHintText = change.hint;
    if (onLoginPage)
        ui->passwordHint->setVisible(!passwordHintText.isEmpty());
    if (!outcome.notRewrapped.isEmpty())
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("Your password has been changed, but the key files of these vaults could not be written: %1. "
                       "Adding them on another computer still needs your previous password.")
                        .arg(outcome.notRewrapped.join(QStringLiteral(", "))),
                    QStringList{tr("OK")});

    expiredDate.setDateLastPasswordChange(QDateTime::currentDateTime());
    expiredDate.saveToSettings();
    if (ZELSettings::getInstance()->isDirty())
        ZLOG_WARNING << "the date of the password change could not be stored yet";
}

void MainWindow::rewrapKeyChainsBehind()
{
    const QStringList failed = ZELUserKeyStore::rewrapKeyChainsBehind(MainWindow::key);
    if (!failed.isEmpty())
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The key files of these vaults still could not be written: %1. Adding them on another "
                       "computer still needs an earlier password until there is room on their drive.")
                        .arg(failed.join(QStringLiteral(", "))),
                    QStringList{tr("OK")});
}

void MainWindow::changeVaultPassword(ChangePasswordDialog &dialog)
{
    const quint64 lockAtStart = lockGeneration();
    for (;;)
    {
        if (dialog.exec() != QDialog::Accepted || lockCameSince(lockAtStart))
            return;
        stopTimeOut();
        const QList<ZELItem *> selected = ui->zelViewStackedWidget->currentIndex() == VaultViewPage::Icons
                                              ? ui->listView->getSelectedZELItems()
                                              : ui->treeView->getSelectedZELItems();
        auto *vault = selected.isEmpty() ? nullptr : item_cast<ZELVault *>(selected.first());
        if (!vault)
            return;
        const QString folder = vault->getFullPhysicalVaultPath();
        ZELKeyChain chain(folder + QLatin1Char('/') + kKeyChainName);
        ZELKey vaultKey;
        if (folder.isEmpty() || !QFileInfo(folder).isDir() || chain.getKey(QString(), &vaultKey) != 0)
        {
            ZLOG_ERROR << "unable to get key";
            return;
        }
        if (!PwdChecker::isDerivable(dialog.getCurrentPassword()))
        {
            showMessage(QMessageBox::Information, windowTitle(), PwdChecker::useEnglishCharactersText(),
                        QStringList{tr("OK")});
            if (lockCameSince(lockAtStart))
                return;
            continue;
        }
        if (vaultKey.decrypt(ZELKey(dialog.getCurrentPassword())) != 0 ||
            checkPassword(folder + QLatin1Char('/') + kIndexName, vaultKey) != 0)
        {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("The current password entered is invalid. Please try again."), QStringList{tr("OK")});
            if (lockCameSince(lockAtStart))
                return;
            continue;
        }
        // The key chain is this vault's only wrapped key here: it is replaced as a whole or kept.
        if (vaultKey.encrypt(ZELKey(dialog.getNewPassword())) != 0 || chain.setKey(QString(), vaultKey) != 0)
        {
            ZLOG_DEBUG << "unable to set key";
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The password of the vault %1 could not be changed: its key file could not be written. "
                           "Its current password is still in force.")
                            .arg(vault->GetDisplayName()),
                        QStringList{tr("OK")});
        }
        return;
    }
}
