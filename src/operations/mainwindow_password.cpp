// Changing the password: the user key that encrypts the vault list and wraps the drive vault's key, or in
// the read-only device mode the password that wraps one vault's key.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/zelkeychain.h"
#include "core/zellogger.h"
#include "core/zelsettings.h"
#include "dialogs/changepassworddialog.h"
#include "dialogs/zeldialoghost.h"
#include "vault/zelfilesystem.h"
#include "vault/zelvault.h"

#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QStackedWidget>

namespace
{
const QString kKeyChainName = QStringLiteral("keychain.dat");
const QString kIndexName = QStringLiteral("index.dat");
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

MainWindow::RewrapResult MainWindow::rewrapVaultKey(const QString &keyChainFile, const QString &indexFile,
                                                    const ZELKey &oldKey, const ZELKey &newKey)
{
    ZELKeyChain chain(keyChainFile);
    ZELKey vaultKey;
    if (chain.getKey(QString(), &vaultKey) != 0)
        return RewrapNoKey;
    // Unwrapping with a wrong key silently gives a wrong key: only the index proves it.
    if (vaultKey.decrypt(oldKey) != 0 || checkPassword(indexFile, vaultKey) != 0)
        return RewrapNotProven;
    if (vaultKey.encrypt(newKey) != 0 || chain.setKey(QString(), vaultKey) != 0)
        return RewrapFailed;
    return RewrapDone;
}

void MainWindow::changeUserPassword(ChangePasswordDialog &dialog)
{
    const quint64 lockAtStart = m_lockGeneration;
    const QString vaultList = settingsPath + QStringLiteral("/filesystem.dat");
    ZELKey oldKey;
    for (;;)
    {
        startTimeOut();
        if (dialog.exec() != QDialog::Accepted || m_lockGeneration != lockAtStart)
            return;
        stopTimeOut();
        // Proven on the file only: reading it would replace the list in memory, changes not yet written
        // included.
        oldKey = ZELKey(dialog.getCurrentPassword());
        if (checkPassword(vaultList, oldKey) == 0)
            break;
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("The current password entered is invalid. Please try again."), QStringList{tr("OK")});
        if (m_lockGeneration != lockAtStart)
            return;
    }
    const ZELKey newKey(dialog.getNewPassword());

    ZELSettings *settings = ZELSettings::getInstance();
    const QString previousHint = passwordHintText;
    const bool hintChanged = dialog.getPasswordHint() != passwordHintText;
    auto putHintBack = [&] {
        passwordHintText = previousHint;
        settings->setValue(QStringLiteral("passwordhint"), previousHint);
        if (settings->write() != 0)
            ZLOG_ERROR << "the previous password hint could not be stored again";
    };
    if (hintChanged)
    {
        passwordHintText = dialog.getPasswordHint();
        if (dialog.saveSetting() != 0)
        {
            // A hint stored for a password that is not in force would mislead at the next login.
            putHintBack();
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The password could not be changed: the password hint could not be stored. Your current "
                           "password is still in force."),
                        QStringList{tr("OK")});
            return;
        }
    }

    // The list is replaced as a whole or not at all, so exactly one of the two passwords opens it.
    if (ZELFileSystem::getInstance()->saveToFile(vaultList, newKey) != 0)
    {
        ZLOG_ERROR << "the vault list could not be written under the new password";
        if (hintChanged)
            putHintBack();
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The password could not be changed: the vault list could not be written. Your current "
                       "password is still in force."),
                    QStringList{tr("OK")});
        return;
    }
    // From here on every write of the list must use the new key, or it would bring the old password back.
    MainWindow::key = newKey;

    switch (rewrapVaultKey(vaultPath + QLatin1Char('/') + kKeyChainName, vaultPath + QLatin1Char('/') + kIndexName,
                           oldKey, newKey))
    {
    case RewrapNoKey:
        ZLOG_DEBUG << "unable to get key";
        break;
    case RewrapNotProven:
        // Wrapped under another password (the vault's own, set in its properties): it stays as it is.
        ZLOG_DEBUG << "the drive vault's key is not wrapped with the current password; its key file is kept";
        break;
    case RewrapFailed:
        ZLOG_DEBUG << "unable to set key";
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("Your password has been changed, but the key file of the vault on this drive could not be "
                       "written. Adding that vault on another computer still needs your previous password."),
                    QStringList{tr("OK")});
        break;
    case RewrapDone:
        break;
    }

    expiredDate.setDateLastPasswordChange(QDateTime::currentDateTime());
    expiredDate.saveToSettings();
    if (settings->isDirty())
        ZLOG_WARNING << "the date of the password change could not be stored yet";
}

void MainWindow::changeVaultPassword(ChangePasswordDialog &dialog)
{
    const quint64 lockAtStart = m_lockGeneration;
    for (;;)
    {
        if (dialog.exec() != QDialog::Accepted || m_lockGeneration != lockAtStart)
            return;
        stopTimeOut();
        const QList<ZELItem *> selected = ui->zelViewStackedWidget->currentIndex() == 1
                                              ? ui->listView->getSelectedZELItems()
                                              : ui->treeView->getSelectedZELItems();
        auto *vault = selected.isEmpty() ? nullptr : qobject_cast<ZELVault *>(selected.first());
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
        if (vaultKey.decrypt(ZELKey(dialog.getCurrentPassword())) != 0 ||
            checkPassword(folder + QLatin1Char('/') + kIndexName, vaultKey) != 0)
        {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("The current password entered is invalid. Please try again."), QStringList{tr("OK")});
            if (m_lockGeneration != lockAtStart)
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
