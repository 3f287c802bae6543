// mainwindow_vaults.cpp: creating, adopting and disconnecting vaults.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/fileutils.h"
#include "core/mounttable.h"
#include "core/zelexception.h"
#include "core/zelkeychain.h"
#include "core/zellogger.h"
#include "dialogs/zeldialoghost.h"
#include "dialogs/zelfiledialog.h"
#include "dialogs/zelinputdialog.h"
#include "operations/zelfilewatcher.h"
#include "platform/utils.h"
#include "vault/zelfilesystem.h"
#include "vault/zeluserkeystore.h"
#include "vault/zelvault.h"
#include "vault/zelvaultopener.h"
#include "views/zeldetacheditems.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>

namespace
{
const QString kIndexName = QStringLiteral("index.dat");
const QString kVersionName = QStringLiteral("version.dat");
const QString kKeyChainName = QStringLiteral("keychain.dat");

QString inFolder(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name;
}

// An entry of that name of any kind, a dangling link included.
bool entryExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool hasAllVaultEntries(const QString &folder)
{
    for (const QString &name : {kIndexName, kVersionName, kKeyChainName})
        if (!entryExists(inFolder(folder, name)))
            return false;
    return true;
}

// Any one of the vault's own files is enough to refuse a folder for a new vault: writing there would
// replace the index, the version file or the key under the empty name of what is already there.
bool hasAnyVaultEntry(const QString &folder)
{
    for (const QString &name : {kIndexName, kVersionName, kKeyChainName})
        if (entryExists(inFolder(folder, name)))
            return true;
    return false;
}

// A vault name becomes a component of local paths (working copies, extraction, staging), and "|"
// separates the vault paths of the drag and clipboard formats.
bool isUsableVaultName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('|')) || !Cindral::FileUtils::isPortableFileName(name) ||
        name.toUtf8().size() > 255)
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

// Whether `path` is `folder` or lies below it; both resolved.
bool isAtOrBelow(const QString &path, const QString &folder)
{
    return !path.isEmpty() && !folder.isEmpty() && MountTable::holds(folder, path);
}

// A vault folder in `folder`'s first two levels below it, which a look at a folder's own entries and those
// of its sub-folders finds (as the search for vaults on a drive does); empty when none.
QString vaultFolderBelow(const QString &folder)
{
    const QDir::Filters folders = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    const QDir top(folder);
    for (const QString &name : top.entryList(folders, QDir::Name))
    {
        const QString path = top.filePath(name);
        if (hasAnyVaultEntry(path))
            return path;
        const QDir sub(path);
        for (const QString &inner : sub.entryList(folders, QDir::Name))
            if (hasAnyVaultEntry(sub.filePath(inner)))
                return sub.filePath(inner);
    }
    return QString();
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
}

// The wrong-password question of the adoption: its own box, tied to neither the lock nor the idle timer.
bool askTryAgain()
{
    QMessageBox box(QMessageBox::Warning, MainWindow::appTitle(),
                    MainWindow::tr("That is not the correct password for this vault. Do you want to try again?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("wrongVaultPassword"));
    box.button(QMessageBox::Yes)->setText(MainWindow::tr(" Yes "));
    box.button(QMessageBox::No)->setText(MainWindow::tr(" No "));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}
} // namespace

void MainWindow::on_actionNew_Vault_triggered()
{
    if (encryptionMethod >= ZELCipherAES128 && encryptionMethod <= ZELCipherAES1024)
        newVault(ZELCipher(encryptionMethod));
}

QString MainWindow::newVaultFolderRefusal(const QString &folder) const
{
    // By where the folder really is, and by the path as typed: a link to a vault's folder is that folder.
    const QString resolved = MountTable::resolvePath(folder);
    if (resolved.isEmpty())
        return QString();
    QStringList asked{QDir::cleanPath(folder)};
    if (!asked.contains(resolved))
        asked << resolved;
    // A vault's files beside the new ones would be replaced; the new vault's content folders would mix
    // with those of a vault above or below it, and a repair or a removal of one would take the other's files.
    if (hasAnyVaultEntry(resolved))
        return tr("The folder %1 already contains a vault. Please choose another folder.").arg(folder);
    // The folders of the known vaults as they are stored: looking at them could wait on a share that does not
    // answer.
    QStringList vaultFolders;
    for (ZELItem *item : ZELFileSystem::getInstance()->children())
        if (auto *vault = item_cast<ZELVault *>(item); vault && !vault->getFullPhysicalVaultPath().isEmpty())
            vaultFolders << QDir::cleanPath(vault->getFullPhysicalVaultPath());
    if (!vaultPath.isEmpty())
        vaultFolders << QDir::cleanPath(vaultPath);
    for (const QString &start : asked)
    {
        for (QString above = QFileInfo(start).path();;)
        {
            if (vaultFolders.contains(above) || hasAllVaultEntries(above))
                return tr("The folder %1 lies inside the vault folder %2. Please choose a folder outside every "
                          "vault.")
                    .arg(folder, above);
            const QString parent = QFileInfo(above).path();
            if (parent == above)
                break;
            above = parent;
        }
    }
    // The settings folder holds the program's lock, settings and vault list.
    const QString settings = QDir::cleanPath(settingsPath);
    for (const QString &start : asked)
    {
        if (settings == start)
            return tr("The folder %1 is the settings folder of %2. Please choose another folder.")
                .arg(folder, appTitle());
        if (isAtOrBelow(settings, start))
            return tr("The folder %1 holds the settings folder of %2. Please choose another folder.")
                .arg(folder, appTitle());
    }
    for (const QString &start : asked)
        for (const QString &vaultFolder : qAsConst(vaultFolders))
            if (vaultFolder != start && isAtOrBelow(vaultFolder, start))
                return tr("The folder %1 holds the vault folder %2. Please choose a folder that holds no vault.")
                    .arg(folder, vaultFolder);
    if (QFileInfo(resolved).isDir())
    {
        const QString below = vaultFolderBelow(resolved);
        if (!below.isEmpty())
            return tr("The folder %1 holds the vault folder %2. Please choose a folder that holds no vault.")
                .arg(folder, below);
    }
    return QString();
}

void MainWindow::newVault(ZELCipher cipher)
{
    stopTimeOut();
    ZELFileSystem *root = ZELFileSystem::getInstance();
    try
    {
        const QString caption = tr("Please select a location for the new vault:");
        ZELFileDialog dialog(this, caption, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                             QString());
        dialog.setObjectName(QStringLiteral("newVaultFolderDialog"));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOptions(dialog.options() | QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        // Save mode lets the user type the name of a folder that does not exist yet.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // In folder mode Qt greys the accept button for a name that does not exist, while Return accepts
        // it: a typed name keeps the button usable (the vault's folder is made with its parents).
        auto *nameEdit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (nameEdit && buttons)
        {
            auto enableTyped = [nameEdit, buttons] {
                if (QPushButton *accept = buttons->button(QDialogButtonBox::Save))
                    accept->setEnabled(accept->isEnabled() || !nameEdit->text().trimmed().isEmpty());
            };
            connect(nameEdit, &QLineEdit::textChanged, &dialog, enableTyped);
            connect(&dialog, &QFileDialog::currentChanged, &dialog, enableTyped);
        }
        m_dialogHost->attach(&dialog);
        startTimeOut();
        const bool accepted = dialog.exec() == QDialog::Accepted;
        const QString chosen = accepted ? dialog.selectedFiles().value(0) : QString();
        if (chosen.isEmpty())
        {
            if (!isRavelin)
                startTimeOut();
            return;
        }

        const QString folder = QDir::cleanPath(chosen);
        const QString name = QFileInfo(folder).fileName();
        const QString refusal = newVaultFolderRefusal(folder);
        if (!refusal.isEmpty())
        {
            showMessage(QMessageBox::Information, windowTitle(), refusal, QMessageBox::Ok, QMessageBox::Ok);
        }
        else if (name.isEmpty() || name.contains(QLatin1Char('|')))
        {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("The name \"%1\" cannot be used for a vault. A vault name must not be empty or contain "
                           "the character \"|\".")
                            .arg(name),
                        QMessageBox::Ok, QMessageBox::Ok);
        }
        else
        {
            // The folders this run makes, outermost first, so that a failure removes exactly those.
            QStringList made;
            for (QString p = folder; !entryExists(p);)
            {
                made.prepend(p);
                const QString parent = QFileInfo(p).path();
                if (parent == p)
                    break;
                p = parent;
            }
            if (!Cindral::FileUtils::makePath(folder))
            {
                showMessage(QMessageBox::Warning, windowTitle(), tr("The folder %1 cannot be created.").arg(folder),
                            QMessageBox::Ok, QMessageBox::Ok);
            }
            else if (root->vaultNameIsExist(name))
            {
                showMessage(QMessageBox::Information, windowTitle(),
                            tr("A Vault with the name you specified already exists. Specify a different vault name "
                               "and try again."),
                            QMessageBox::Ok, QMessageBox::Ok);
            }
            else if (hasAnyVaultEntry(folder))
            {
                showMessage(QMessageBox::Information, windowTitle(),
                            tr("The folder %1 already contains a vault. Please choose another folder.").arg(folder),
                            QMessageBox::Ok, QMessageBox::Ok);
            }
            else
            {
                const QStringList before = folderEntries(folder);
                ZELVault *vault = nullptr;
                bool saveFailed = false;
                bool writeFailed = false;
                bool thrown = false;
                QString error;
                try
                {
                    const ZELKey vaultKey;
                    vault = root->addVault(name, folder, cipher, vaultKey);
                    Utils::setVaultDirIcon(folder);
                    connect_vault_signals(vault);
                    vault->setLoaded(true);
                    root->addVaultItem(vault);
                    if (vault->save() > 0)
                        saveFailed = true;
                    else if (vault->saveVaultVersion() != 0)
                        writeFailed = true;
                    // Without its wrapped key the vault could never be adopted again.
                    else if (!ZELUserKeyStore::storeWrappedKey(vault, MainWindow::key))
                        writeFailed = true;
                }
                catch (const std::exception &e)
                {
                    thrown = true;
                    error = QString::fromUtf8(e.what());
                }

                if (vault && (saveFailed || writeFailed || thrown))
                {
                    // The vault is still empty: nothing of it is kept, so no broken entry reaches the vault list.
                    retireVault(vault);
                    for (const QString &entry : folderEntries(folder))
                        if (!before.contains(entry) && !Cindral::FileUtils::remove(inFolder(folder, entry), false))
                            ZLOG_ERROR << "cannot remove" << inFolder(folder, entry);
                    for (int i = made.size() - 1; i >= 0; --i)
                        QDir().rmdir(made.at(i));
                }
                if (saveFailed)
                {
                    showMessage(QMessageBox::Information, windowTitle(),
                                tr("Unable to write vault structure. This program cannot continue."), QMessageBox::Ok,
                                QMessageBox::Ok);
                    quitProgram();
                    return;
                }
                if (writeFailed)
                    showMessage(QMessageBox::Warning, windowTitle(),
                                tr("The new vault could not be written to %1, so it was not created.").arg(folder),
                                QMessageBox::Ok, QMessageBox::Ok);
                else if (thrown)
                    showMessage(QMessageBox::Warning, windowTitle(), error, QMessageBox::Ok, QMessageBox::Ok);
            }
        }
    }
    catch (const std::exception &e)
    {
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok, QMessageBox::Ok);
    }

    onFileSystemChanged(root);
    updateView(root);
    syncDirView();
    if (!isRavelin)
        startTimeOut();
}

bool MainWindow::checkAdoptedVault(const QString &path, bool foundOnDrive, QString *name, ZELCipher *cipher)
{
    QUuid id;
    QString stored;
    if (ZELFileSystem::getVaultInfo(inFolder(path, kVersionName), id, stored, *cipher) != 0 || id.isNull())
    {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The vault in %1 is damaged: its version file cannot be read.").arg(path), QMessageBox::Ok,
                    QMessageBox::Ok);
        return false;
    }
    const QString clash =
        stored + tr(" - A Vault with the name you specified already exists. Specify a different vault name and try "
                    "again.");

    ZELFileSystem *root = ZELFileSystem::getInstance();
    for (const ZELFileSystemEntry &entry : root->vaultEntries())
    {
        if (entry.id != id)
            continue;
        // The drive's own vault, registered already, is simply found again.
        if (foundOnDrive && QDir(path) == QDir(vaultPath))
            return false;
        showMessage(QMessageBox::Information, windowTitle(), clash, QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }

    *name = stored;
    const bool taken = root->vaultNameIsExist(stored);
    if (!taken && isUsableVaultName(stored))
        return true;

    // A name from elsewhere that cannot be a path component here is renamed as a taken one is.
    const QString first = taken ? tr(" - A vault with the same name already exists.")
                                : tr(" - This vault name cannot be used on this computer.");
    ZELInputDialog prompt(this, windowTitle(), stored + first + QLatin1Char('\n') + tr("Please enter a new name"));
    prompt.setObjectName(QStringLiteral("vaultNameDialog"));
    if (prompt.exec() != QDialog::Accepted)
        return false;
    const QString entered = prompt.textValue();
    if (!isUsableVaultName(entered))
    {
        showMessage(QMessageBox::Warning, windowTitle(), tr("The name \"%1\" cannot be used for a vault.").arg(entered),
                    QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    if (root->vaultNameIsExist(entered))
    {
        showMessage(QMessageBox::Information, windowTitle(), clash, QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    *name = entered;
    return true;
}

bool MainWindow::askAdoptedVaultPassword(const QString &path, ZELKey *userKey, ZELKey *vaultKey)
{
    for (;;)
    {
        QString typed;
        {
            // Tied to neither the lock nor the idle timer, like the rest of the adoption's questions.
            ZELInputDialog prompt(this, windowTitle(), tr("Enter your password to unlock the vault:"));
            prompt.setObjectName(QStringLiteral("vaultPasswordDialog"));
            prompt.setTextEchoMode(QLineEdit::Password);
            if (prompt.exec() != QDialog::Accepted)
                return false;
            typed = prompt.textValue();
        }
        const QString trimmed = typed.trimmed();
        if (trimmed.isEmpty())
        {
            showMessage(QMessageBox::Warning, windowTitle(), tr("Please try again and enter a password"),
                        QStringList{tr("OK")});
            continue;
        }

        {
            ZELKeyChain chain(inFolder(path, kKeyChainName));
            ZELKey stored;
            if (chain.read() != 0 || chain.getKey(QString(), &stored) != 0)
            {
                ZLOG_ERROR << "unable to get key";
                showMessage(QMessageBox::Warning, windowTitle(),
                            tr("The key file of this vault cannot be read, so the vault cannot be added."),
                            QMessageBox::Ok, QMessageBox::Ok);
                return false;
            }
        }

        // As typed first, as login and the password change take it; then trimmed, for keys wrapped
        // through a prompt that trims.
        ZELVaultOpener::Proof proof;
        ZELKey key(typed);
        ZELVaultOpenResult result = ZELVaultOpener::prove(path, key, &proof);
        if (result == ZELVaultOpenResult::WrongPassword && trimmed != typed)
        {
            key = ZELKey(trimmed);
            result = ZELVaultOpener::prove(path, key, &proof);
        }
        ZLOG_INFO << "adopting" << path << ":" << ZELVaultOpener::name(result);
        switch (result)
        {
        case ZELVaultOpenResult::Opened:
            *userKey = key;
            *vaultKey = proof.vaultKey;
            return true;
        case ZELVaultOpenResult::WrongPassword:
            if (askTryAgain())
                continue;
            return false;
        case ZELVaultOpenResult::NotEncrypted:
            // No password proves such a vault; asking again would never end.
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The vault in this folder is not encrypted, so it cannot be added."), QMessageBox::Ok,
                        QMessageBox::Ok);
            return false;
        case ZELVaultOpenResult::NoVault:
            showMessage(QMessageBox::Warning, windowTitle(), tr("The selected folder does not contain a vault."),
                        QMessageBox::Ok, QMessageBox::Ok);
            return false;
        case ZELVaultOpenResult::Damaged:
            continue;
        }
    }
}

void MainWindow::on_actionAdd_Existing_Vault_triggered()
{
    stopTimeOut();
    ZELFileSystem *root = ZELFileSystem::getInstance();
    QString path;
    {
        const QString caption = tr("Please choose the folder of your existing vault(s):");
        ZELFileDialog dialog(this, caption, QStringLiteral("/"), QString());
        dialog.setObjectName(QStringLiteral("addVaultFolderDialog"));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOptions(dialog.options() | QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        m_dialogHost->attach(&dialog);
        if (dialog.exec() == QDialog::Accepted)
            path = dialog.selectedFiles().value(0);
    }
    if (!path.isEmpty())
        path = QDir::cleanPath(path);

    try
    {
        QString name;
        ZELCipher cipher = ZELCipherNone;
        ZELKey userKey;
        ZELKey vaultKey;
        if (!path.isEmpty() && !hasAllVaultEntries(path))
        {
            showMessage(QMessageBox::Warning, windowTitle(), tr("The selected folder does not contain a vault."),
                        QMessageBox::Ok, QMessageBox::Ok);
        }
        else if (!path.isEmpty() && checkAdoptedVault(path, false, &name, &cipher) &&
                 QFileInfo::exists(inFolder(path, kIndexName)) && askAdoptedVaultPassword(path, &userKey, &vaultKey))
        {
            ZELVault *vault = nullptr;
            bool adopted = false;
            try
            {
                vault = root->addVault(name, path, cipher, vaultKey);
                if (!QFileInfo::exists(inFolder(path, QStringLiteral("vault.icns"))))
                    Utils::setVaultDirIcon(path);
                // Reads the version file into the vault, proves the key again and loads the tree.
                const ZELVaultOpenResult opened = ZELVaultOpener::open(vault, userKey);
                if (opened != ZELVaultOpenResult::Opened)
                {
                    ZLOG_ERROR << "adopted vault not loaded:" << ZELVaultOpener::name(opened);
                    retireVault(vault);
                    vault = nullptr;
                    showMessage(QMessageBox::Warning, windowTitle(),
                                tr("The vault in %1 could not be loaded, so it was not added.").arg(path),
                                QMessageBox::Ok, QMessageBox::Ok);
                }
                else
                {
                    vault->SetName(name);
                    root->addVaultItem(vault);
                    // A name given at the prompt is stored with the vault, with its next save (under the lock that
                    // keeps the saves of programs that share the vault folder apart).
                    if (vault->isLoaded())
                        vault->saveVersionWithNextSave();
                    else if (vault->saveVaultVersion() != 0)
                        ZLOG_ERROR << "cannot write the version file of" << path;
                    connect_vault_signals(vault);
                    adopted = true;
                    if (vault->isLoaded() && vault->save() > 0)
                    {
                        showMessage(QMessageBox::Information, windowTitle(),
                                    tr("Unable to write vault structure. This program cannot continue."),
                                    QMessageBox::Ok, QMessageBox::Ok);
                        quitProgram();
                        return;
                    }
                }
            }
            catch (const std::exception &e)
            {
                const QString text = QString::fromUtf8(e.what());
                // Nothing half-adopted stays in the list.
                if (vault && !adopted)
                    retireVault(vault);
                showMessage(QMessageBox::Warning, windowTitle(),
                            tr("Unable to add this Vault. The error is: %1").arg(text), QMessageBox::Ok,
                            QMessageBox::Ok);
            }
            onFileSystemChanged(root);
            updateView(root);
            syncDirView();
        }
    }
    catch (const std::exception &e)
    {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("Unable to add this Vault. The error is: %1").arg(QString::fromUtf8(e.what())), QMessageBox::Ok,
                    QMessageBox::Ok);
    }
    if (!isRavelin)
        startTimeOut();
}

void MainWindow::addFoundVault(const QString &path)
{
    if (!hasAllVaultEntries(path))
        return;
    ZELFileSystem *root = ZELFileSystem::getInstance();
    ZELVault *vault = nullptr;
    try
    {
        QString name;
        ZELCipher cipher = ZELCipherNone;
        if (!checkAdoptedVault(path, true, &name, &cipher) || !QFileInfo::exists(inFolder(path, kIndexName)))
            return;
        // The real key is unwrapped when the vault is opened; until then a random one stands in.
        vault = root->addVault(name, path, cipher, ZELKey());
        if (!QFileInfo::exists(inFolder(path, QStringLiteral("vault.icns"))))
            Utils::setVaultDirIcon(path);
        if (vault->readVaultVersion() != 0)
            throw ZELException(tr("The version file of the vault in %1 cannot be read.").arg(path));
        vault->SetName(name);
        root->addVaultItem(vault);
    }
    catch (const std::exception &e)
    {
        const QString text = QString::fromUtf8(e.what());
        if (vault)
            retireVault(vault);
        showMessage(QMessageBox::Warning, windowTitle(), tr("Unable to add this Vault. The error is: %1").arg(text),
                    QMessageBox::Ok, QMessageBox::Ok);
    }
    onFileSystemChanged(root);
    updateView(root);
    syncDirView();
}

void MainWindow::on_actionRemove_Vault_triggered()
{
    stopTimeOut();
    // Disconnecting only takes the vault off the list: the user must not fear for its files.
    if (showMessage(QMessageBox::Question, windowTitle(),
                    tr("Do you really want to remove the selected vault?") + QLatin1Char(' ') +
                        tr("Its files stay on the drive; Add Existing Vault brings it back."),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
    {
        try
        {
            ZELItem *item = getCurrentItem();
            ZELVault *vault = item && item->GetClassID() == ZELItem::ClassVault ? item_cast<ZELVault *>(item) : nullptr;
            if (vault)
            {
                // Nothing may still write into the vault while it is saved and taken out. A batch still committing
                // into it, and a save of it by other work, are waited for with the window alive; a lock meanwhile
                // has unloaded the vault and dropped the keys that the list of vaults is written with.
                const QPointer<ZELVault> guard(vault);
                const quint64 generation = lockGeneration();
                waitForWorkersWithEvents(vault);
                if (!guard || lockCameSince(generation))
                    return;
                stopWorkOnVault(vault);
                QStringList notPutBack;
                if (fileWatcher && vault->isLoaded())
                {
                    const QStringList failed = fileWatcher->flushPending();
                    for (const QString &path : fileWatcher->pathsOfVault(vault->GetId()))
                        if (failed.contains(path))
                            notPutBack << path;
                }
                if (!notPutBack.isEmpty())
                {
                    // An edit that only its working copy holds would have nowhere to go.
                    showMessage(QMessageBox::Warning, windowTitle(),
                                tr("Changes to these files could not be saved into the vault %1, so it stays in "
                                   "the list:\n%2")
                                    .arg(vault->GetDisplayName(), notPutBack.join(QLatin1Char('\n'))),
                                QMessageBox::Ok, QMessageBox::Ok);
                }
                else if (vault->isLoaded() && isContainerModified(vault) &&
                         (saveFromWindow(vault) != 0 || !guard || lockCameSince(generation)))
                {
                    if (!guard || lockCameSince(generation))
                        return;
                    // Its changes exist only in memory: the vault stays until they are saved.
                    ZLOG_ERROR << "cannot save vault" << vault->GetDisplayName() << "before removing it";
                    showMessage(QMessageBox::Warning, windowTitle(),
                                tr("The vault %1 could not be saved, so it stays in the list with its changes.")
                                    .arg(vault->GetDisplayName()),
                                QMessageBox::Ok, QMessageBox::Ok);
                }
                else
                {
                    // Its items go with it; the copies are wiped with the next lock or exit.
                    if (fileWatcher)
                        fileWatcher->forgetVault(vault->GetId());
                    vault->unload();
                    retireVault(vault);
                    ZELFileSystem *root = ZELFileSystem::getInstance();
                    onFileSystemChanged(root);
                    updateView(root);
                }
            }
            else if (item)
            {
                showMessage(QMessageBox::Warning, windowTitle(), tr("The selected item is not a vault."),
                            QMessageBox::Ok, QMessageBox::Ok);
            }
        }
        catch (const std::exception &e)
        {
            QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
        }
    }
    if (!isRavelin)
        startTimeOut();
}

void MainWindow::retireVault(ZELVault *vault)
{
    ZELFileSystem *root = ZELFileSystem::getInstance();
    // Two entries may carry one name; the id names exactly this vault.
    root->removeVaultItem(vault->GetId());
    disconnectVaultSignals(vault);
    disconnect(vault, nullptr, this, nullptr);
    if (currentVault == vault)
        currentVault = nullptr;
    try
    {
        root->removeItem(vault);
    }
    catch (const std::exception &e)
    {
        // Still in the tree, so it cannot be freed; it goes with the next start.
        ZLOG_ERROR << "vault" << vault->GetDisplayName() << "stays in the tree:" << e.what();
        return;
    }
    // The views, the name index and the search results let go of it before it is freed.
    m_retiredVaults.append(vault);
    try
    {
        ZELDetachedItems::freeAll();
    }
    catch (const std::exception &e)
    {
        // Freed at the lock or the shutdown instead.
        ZLOG_ERROR << "freeing the removed vault:" << e.what();
        return;
    }
    for (ZELVault *retired : m_retiredVaults)
        delete retired;
    m_retiredVaults.clear();
}
