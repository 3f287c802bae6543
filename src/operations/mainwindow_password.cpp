// Changing the password: the user key that encrypts the vault list and wraps the drive vault's key, or in
// the read-only device mode the password that wraps one vault's key.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/atomicfile.h"
#include "core/zelkeychain.h"
#include "core/zellogger.h"
#include "core/zelrenamejournal.h"
#include "core/zelsettings.h"
#include "dialogs/changepassworddialog.h"
#include "dialogs/zeldialoghost.h"
#include "vault/zelfilesystem.h"
#include "vault/zelvault.h"

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStackedWidget>

namespace
{
const QString kKeyChainName = QStringLiteral("keychain.dat");
const QString kIndexName = QStringLiteral("index.dat");
const QString kListName = QStringLiteral("filesystem.dat");
const QString kConfigName = QStringLiteral("config.dat");

QString passwordJournal(const QString &settingsFolder)
{
    return settingsFolder + QStringLiteral("/passwordchange.dat");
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

MainWindow::RewrapResult MainWindow::stageRewrappedKey(const QString &keyChainFile, const QString &indexFile,
                                                       const ZELKey &oldKey, const ZELKey &newKey, QString *staged)
{
    if (!QFileInfo::exists(keyChainFile))
        return RewrapNoKey;
    ZELKeyChain chain(keyChainFile);
    ZELKey vaultKey;
    if (chain.getKey(QString(), &vaultKey) != 0)
        return RewrapNoKey;
    // Unwrapping with a wrong key silently gives a wrong key: only the index proves it.
    if (vaultKey.decrypt(oldKey) != 0 || checkPassword(indexFile, vaultKey) != 0)
        return RewrapNotProven;
    if (vaultKey.encrypt(newKey) != 0)
        return RewrapFailed;
    chain.putKey(QString(), vaultKey);
    return chain.stage(staged) == 0 ? RewrapDone : RewrapFailed;
}

void MainWindow::finishPasswordChange(const QString &settingsFolder)
{
    // Outside input, with no key to prove it: only the steps a change makes. The list and the settings in the
    // settings folder; a key chain in a vault folder (as the change names it: canonical, holding the index
    // that proved its key); each replaced by its own temporary.
    const auto check = [&settingsFolder](const QList<ZELRenameJournal::Step> &steps) {
        for (const ZELRenameJournal::Step &step : steps)
        {
            const QFileInfo to(step.to);
            const QString name = to.fileName();
            bool allowed = false;
            if (name == kListName || name == kConfigName)
            {
                allowed = ZELRenameJournal::isEntryOf(settingsFolder, step.to);
            }
            else if (name == kKeyChainName)
            {
                const QString folder = to.path();
                const QFileInfo index(folder + QLatin1Char('/') + kIndexName);
                // A vault that is not attached any more has nothing to rename: its step is passed over.
                allowed = folder != QDir::cleanPath(settingsFolder) &&
                          (!QFileInfo::exists(folder) ||
                           (QFileInfo(folder).canonicalFilePath() == folder && !index.isSymLink() && index.isFile()));
            }
            if (!allowed || !ZELRenameJournal::isTemporaryFor(step.from, step.to))
                return false;
        }
        return true;
    };
    if (!ZELRenameJournal::completePending(passwordJournal(settingsFolder), check))
    {
        ZLOG_ERROR << "the interrupted password change could not be finished yet";
        return;
    }
    // Replacements staged by a change that never reached its journal.
    for (const QString &name : {kListName, kConfigName})
    {
        const QString target = settingsFolder + QLatin1Char('/') + name;
        if (!QFileInfo(target).isFile())
            continue;
        for (const QString &temporary : Cindral::AtomicFile::temporariesOf(target))
            QFile::remove(temporary);
    }
}

void MainWindow::changeUserPassword(ChangePasswordDialog &dialog)
{
    const quint64 lockAtStart = m_lockGeneration;
    const QString vaultList = settingsPath + QLatin1Char('/') + kListName;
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

    // Everything the password protects changes in one step: the list, the hint and the key chain of every
    // vault wrapped under the old password are staged complete beside their files, then one journal decides
    // and the renames follow. A crash leaves all of them under the old password or all under the new one.
    ZELRenameJournal change(passwordJournal(settingsPath));
    QStringList staged;
    auto dropStaged = [&staged] {
        for (const QString &path : qAsConst(staged))
            QFile::remove(path);
    };
    auto refuse = [&](const QString &why) {
        dropStaged();
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The password could not be changed: %1 Your current password is still in force.").arg(why),
                    QStringList{tr("OK")});
    };

    QString path;
    if (ZELFileSystem::getInstance()->stageToFile(vaultList, newKey, &path) != 0)
    {
        ZLOG_ERROR << "the vault list could not be written under the new password";
        refuse(tr("the vault list could not be written."));
        return;
    }
    staged << path;
    change.rename(path, vaultList);

    ZELSettings *settings = ZELSettings::getInstance();
    const QString previousHint = passwordHintText;
    const QString hint = dialog.getPasswordHint();
    const bool hintChanged = hint != previousHint;
    if (hintChanged)
    {
        settings->setValue(QStringLiteral("passwordhint"), hint);
        const bool stagedHint = settings->stage(&path) == 0;
        if (!stagedHint)
        {
            // A hint stored for a password that is not in force would mislead at the next login.
            settings->setValue(QStringLiteral("passwordhint"), previousHint);
            refuse(tr("the password hint could not be stored."));
            return;
        }
        staged << path;
        change.rename(path, settings->fileName());
    }

    // The key chains: every vault of the list and the drive's own, each once.
    QList<QPair<QString, QString>> vaults; // folder, name
    for (ZELItem *item : ZELFileSystem::getInstance()->children())
        if (auto *vault = qobject_cast<ZELVault *>(item))
            vaults.append({vault->getFullPhysicalVaultPath(), vault->GetDisplayName()});
    vaults.append({vaultPath, QString()});
    QSet<QString> seen;
    QStringList notRewrapped;
    for (const auto &folderAndName : qAsConst(vaults))
    {
        const QString canonical = QFileInfo(folderAndName.first).canonicalFilePath();
        const QString &name = folderAndName.second;
        if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
        {
            // Not attached: whatever wraps its key cannot be known, so the user hears of it.
            if (!name.isEmpty())
                notRewrapped << name;
            continue;
        }
        if (seen.contains(canonical))
            continue;
        seen.insert(canonical);
        const QString chain = canonical + QLatin1Char('/') + kKeyChainName;
        switch (stageRewrappedKey(chain, canonical + QLatin1Char('/') + kIndexName, oldKey, newKey, &path))
        {
        case RewrapNoKey:
            ZLOG_DEBUG << "no vault key in" << chain;
            break;
        case RewrapNotProven:
            // Wrapped under another password (the vault's own, set in its properties): it stays as it is.
            ZLOG_DEBUG << "the key of" << chain << "is not wrapped with the current password; it is kept";
            break;
        case RewrapFailed:
            ZLOG_ERROR << "the key chain" << chain << "could not be written";
            notRewrapped << (name.isEmpty() ? QFileInfo(canonical).fileName() : name);
            break;
        case RewrapDone:
            staged << path;
            change.rename(path, chain);
            break;
        }
    }

    QString why;
    const ZELRenameJournal::Result result = change.commit(&why);
    if (result == ZELRenameJournal::NotMade)
    {
        if (hintChanged)
            settings->setValue(QStringLiteral("passwordhint"), previousHint);
        refuse(tr("the change could not be recorded on the drive."));
        return;
    }
    // Decided: from here on every write of the list must use the new key, or it would bring the old password
    // back. A step that failed is finished at the next start.
    MainWindow::key = newKey;
    passwordHintText = hint;
    if (result == ZELRenameJournal::Pending)
        ZLOG_ERROR << "the password change is finished at the next start:" << why;
    if (!notRewrapped.isEmpty())
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("Your password has been changed, but the key files of these vaults could not be written: %1. "
                       "Adding them on another computer still needs your previous password.")
                        .arg(notRewrapped.join(QStringLiteral(", "))),
                    QStringList{tr("OK")});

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
