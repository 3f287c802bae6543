// mainwindow_password.cpp: changing the password: the user key and the key chains it wraps, or one vault's.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/atomicfile.h"
#include "core/zelkeychain.h"
#include "core/zellogger.h"
#include "core/zelrenamejournal.h"
#include "core/zelsettings.h"
#include "dialogs/changepassworddialog.h"
#include "dialogs/pwdchecker.h"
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
// Settings: the ids of the vaults whose key chains follow the password but are still wrapped under an
// earlier one, because their drive had no room when it changed. Ids only: the keys are in the vault list.
const QString kKeyChainsBehind = QStringLiteral("KeyChainsBehind");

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
    ZELKey vaultKey;
    if (ZELKeyChain(keyChainFile).getKey(QString(), &vaultKey) != 0)
        return RewrapNoKey;
    // Unwrapping with a wrong key silently gives a wrong key: only the index proves it (stageWrappedKey).
    if (vaultKey.decrypt(oldKey) != 0)
        return RewrapNotProven;
    return stageWrappedKey(keyChainFile, indexFile, vaultKey, newKey, staged);
}

MainWindow::RewrapResult MainWindow::stageWrappedKey(const QString &keyChainFile, const QString &indexFile,
                                                     const ZELKey &vaultKey, const ZELKey &newKey, QString *staged)
{
    if (!QFileInfo::exists(keyChainFile))
        return RewrapNoKey;
    ZELKeyChain chain(keyChainFile);
    ZELKey held;
    if (chain.getKey(QString(), &held) != 0)
        return RewrapNoKey;
    if (checkPassword(indexFile, vaultKey) != 0)
        return RewrapNotProven;
    ZELKey wrapped = vaultKey;
    if (wrapped.encrypt(newKey) != 0)
        return RewrapFailed;
    chain.putKey(QString(), wrapped);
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
    // On the login page the list in memory holds the lock's stand-in keys (or nothing, before the first
    // login): everything the change writes then comes from the drive's own list.
    const bool onLoginPage = !isLoggedIn;
    const QString vaultList = settingsPath + QLatin1Char('/') + kListName;
    ZELKey oldKey;
    for (;;)
    {
        startTimeOut();
        if (dialog.exec() != QDialog::Accepted || m_lockGeneration != lockAtStart)
            return;
        stopTimeOut();
        // No password holds what the key derivation cannot tell apart.
        if (!PwdChecker::isDerivable(dialog.getCurrentPassword()))
        {
            showMessage(QMessageBox::Information, windowTitle(), PwdChecker::useEnglishCharactersText(),
                        QStringList{tr("OK")});
            if (m_lockGeneration != lockAtStart)
                return;
            continue;
        }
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

    ZELFileSystemEntryList onDrive;
    if (onLoginPage)
    {
        const int read = ZELFileSystem::readEntriesFromFile(vaultList, oldKey, &onDrive);
        if (read != 0)
        {
            refuse(ZELFileSystem::vaultFileErrorText(read));
            return;
        }
    }
    QString path;
    const int listStaged = onLoginPage ? ZELFileSystem::getInstance()->saveToFile(vaultList, onDrive, newKey, &path)
                                       : ZELFileSystem::getInstance()->stageToFile(vaultList, newKey, &path);
    if (listStaged != 0)
    {
        ZLOG_ERROR << "the vault list could not be written under the new password";
        refuse(tr("the vault list could not be written."));
        return;
    }
    staged << path;
    change.rename(path, vaultList);

    // The key chains: every vault of the list and the drive's own, each once. The vault key is the list's.
    struct Holder
    {
        QString folder, name;
        QUuid id;
        ZELKey key;
    };
    QList<Holder> vaults;
    if (onLoginPage)
    {
        for (const ZELFileSystemEntry &entry : qAsConst(onDrive))
            vaults.append({ZELFileSystem::folderOf(entry), entry.name, entry.id, entry.key});
    }
    else
    {
        for (ZELItem *item : ZELFileSystem::getInstance()->children())
            if (auto *vault = qobject_cast<ZELVault *>(item))
                vaults.append(
                    {vault->getFullPhysicalVaultPath(), vault->GetDisplayName(), vault->GetId(), vault->vaultKey()});
    }
    vaults.append({vaultPath, QString(), QUuid(), ZELKey()});

    ZELSettings *settings = ZELSettings::getInstance();
    // Key chains that follow the password but could not be re-wrapped by an earlier change.
    const QStringList behindBefore = settings->value(kKeyChainsBehind).toStringList();
    QStringList behind = behindBefore;
    QSet<QString> seen;
    QStringList notRewrapped;
    QList<QPair<QString, QString>> chainRenames;
    for (const Holder &holder : qAsConst(vaults))
    {
        const QString canonical = QFileInfo(holder.folder).canonicalFilePath();
        const QString &name = holder.name;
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
        const QString index = canonical + QLatin1Char('/') + kIndexName;
        const QString id = holder.id.isNull() ? QString() : holder.id.toString();
        const bool isBehind = !id.isEmpty() && behind.contains(id);
        RewrapResult result = stageRewrappedKey(chain, index, oldKey, newKey, &path);
        if (result == RewrapNotProven && isBehind)
            result = stageWrappedKey(chain, index, holder.key, newKey, &path);
        switch (result)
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
            // It follows the password: the next login or change with room re-wraps it.
            if (!id.isEmpty() && !behind.contains(id))
                behind << id;
            break;
        case RewrapDone:
            staged << path;
            chainRenames.append({path, chain});
            behind.removeAll(id);
            break;
        }
    }

    const QString previousHint = passwordHintText;
    const QString hint = dialog.getPasswordHint();
    const bool hintChanged = hint != previousHint;
    const bool behindChanged = behind != behindBefore;
    auto restoreSettings = [&] {
        if (hintChanged)
            settings->setValue(QStringLiteral("passwordhint"), previousHint);
        if (behindChanged)
            settings->setValue(kKeyChainsBehind, behindBefore);
    };
    if (hintChanged || behindChanged)
    {
        if (hintChanged)
            settings->setValue(QStringLiteral("passwordhint"), hint);
        if (behindChanged)
            settings->setValue(kKeyChainsBehind, behind);
        const bool stagedSettings = settings->stage(&path) == 0;
        if (!stagedSettings)
        {
            // A hint stored for a password that is not in force would mislead at the next login.
            restoreSettings();
            refuse(hintChanged ? tr("the password hint could not be stored.")
                               : tr("the change could not be recorded on the drive."));
            return;
        }
        staged << path;
        change.rename(path, settings->fileName());
    }
    for (const auto &rename : qAsConst(chainRenames))
        change.rename(rename.first, rename.second);

    QString why;
    const ZELRenameJournal::Result result = change.commit(&why);
    if (result == ZELRenameJournal::NotMade)
    {
        restoreSettings();
        refuse(tr("the change could not be recorded on the drive."));
        return;
    }
    // Decided: from here on every write of the list must use the new key, or it would bring the old password
    // back. A step that failed is finished at the next start. On the login page no key is held: the next
    // login derives it.
    if (!onLoginPage)
        MainWindow::key = newKey;
    passwordHintText = hint;
    if (onLoginPage)
        ui->passwordHint->setVisible(!passwordHintText.isEmpty());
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

void MainWindow::rewrapKeyChainsBehind()
{
    ZELSettings *settings = ZELSettings::getInstance();
    const QStringList behindBefore = settings->value(kKeyChainsBehind).toStringList();
    if (behindBefore.isEmpty())
        return;
    QStringList behind;
    QStringList failed;
    for (const QString &id : behindBefore)
    {
        ZELVault *vault = nullptr;
        for (ZELItem *item : ZELFileSystem::getInstance()->children())
            if (auto *candidate = qobject_cast<ZELVault *>(item); candidate && candidate->GetId().toString() == id)
                vault = candidate;
        // Gone from the list: nothing follows the password any more.
        if (!vault)
            continue;
        const QString folder = QFileInfo(vault->getFullPhysicalVaultPath()).canonicalFilePath();
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
        {
            behind << id;
            continue;
        }
        const QString chain = folder + QLatin1Char('/') + kKeyChainName;
        const QString index = folder + QLatin1Char('/') + kIndexName;
        {
            // Already under this password (a change finished at this start wrote it, say).
            ZELKeyChain current(chain);
            ZELKey wrapped;
            if (current.getKey(QString(), &wrapped) == 0 && wrapped.decrypt(MainWindow::key) == 0 &&
                checkPassword(index, wrapped) == 0)
                continue;
        }
        QString path;
        RewrapResult result = stageWrappedKey(chain, index, vault->vaultKey(), MainWindow::key, &path);
        if (result == RewrapDone &&
            (!Cindral::AtomicFile::renameOver(path, chain) || !Cindral::AtomicFile::syncFolder(folder)))
        {
            QFile::remove(path);
            result = RewrapFailed;
        }
        switch (result)
        {
        case RewrapDone:
            ZLOG_INFO << "the key chain" << chain << "is wrapped under the password again";
            break;
        case RewrapFailed:
            ZLOG_ERROR << "the key chain" << chain << "still could not be written";
            behind << id;
            failed << vault->GetDisplayName();
            break;
        case RewrapNoKey:
        case RewrapNotProven:
            // The list's key does not open this vault: there is nothing to wrap with certainty.
            ZLOG_ERROR << "the key chain" << chain << "cannot be re-wrapped: the vault list's key does not open it";
            behind << id;
            break;
        }
    }
    if (behind != behindBefore)
    {
        settings->setValue(kKeyChainsBehind, behind);
        if (settings->write() != 0)
            ZLOG_ERROR << "cannot write the settings file" << settings->fileName();
    }
    if (!failed.isEmpty())
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The key files of these vaults still could not be written: %1. Adding them on another "
                       "computer still needs an earlier password until there is room on their drive.")
                        .arg(failed.join(QStringLiteral(", "))),
                    QStringList{tr("OK")});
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
        if (!PwdChecker::isDerivable(dialog.getCurrentPassword()))
        {
            showMessage(QMessageBox::Information, windowTitle(), PwdChecker::useEnglishCharactersText(),
                        QStringList{tr("OK")});
            if (m_lockGeneration != lockAtStart)
                return;
            continue;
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
