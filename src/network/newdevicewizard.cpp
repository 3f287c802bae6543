/*
 * Turns a USB flash drive into a drive that carries the program and a new vault. Once the user has
 * picked a drive and refusal() has accepted it, zelDownload asks for the package and the wizard
 * waits for copyAppToFlash() or downloadFail(), which both do nothing unless the Download page is
 * showing. copyAppToFlash() copies the programs and then has copyFileDone() make the folders, the
 * vault and the vault list. What the run creates is noted in members along the way, because a text
 * in m_failure leads to rollBack(), which undoes the run from those notes.
 */
#include "network/newdevicewizard.h"

#include "core/fileutils.h"
#include "core/zelcipher.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "core/zelprogramfile.h"
#include "network/programfolderinstall.h"
#include "network/zelupdatecheck.h"
#include "network/zelupdatedownload.h"
#include "platform/utils.h"
#include "ui_newdevicewizard.h"
#include "vault/zelfilesystem.h"
#include "vault/zelstickmanager.h"
#include "vault/zeluserkeystore.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QMovie>
#include <QPixmap>
#include <QTreeWidgetItem>

#include <algorithm>
#include <exception>

#include <unistd.h>

namespace
{
// refusal() looks for the same names that copyFileDone() later creates, so a drive made by this
// wizard is recognised and turned away the next time.
const QString kSettingsFolder = QStringLiteral("Brelwick Settings");
const QString kVaultFolder = QStringLiteral("Brelwick Vault");
const QString kWindowsProgram = QStringLiteral("Brelwick_win.exe");
const QString kMacBundle = QStringLiteral("Brelwick_mac.app");
// Copying goes block by block so that the window can handle events in between.
const qint64 kBlock = 65536;

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool isInside(const QString &path, const QString &folder)
{
    // The slash keeps a mere common beginning from matching: "/a/bc" is not inside "/a/b".
    return path == folder || path.startsWith(withSlash(folder));
}

QPixmap acceptMark()
{
    return QPixmap(QStringLiteral(":/res/accept.png")).scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
} // namespace

NewDeviceWizard::NewDeviceWizard(const ZELKey &userKey, QWidget *parent)
    : QDialog(parent), ui(new Ui::NewDeviceWizard), m_userKey(userKey)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentIndex(ChooseDrive);
    ui->treeWidget->setColumnWidth(0, 100);
    ui->treeWidget->setColumnWidth(1, 120);
    ui->treeWidget->header()->setStretchLastSection(true);
    addDeviceItems();

    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("%1 - New Flash Drive").arg(QCoreApplication::applicationName() + QChar(0x2122)));

    m_spinner = new QMovie(QStringLiteral(":/res/spinning.gif"), QByteArray(), this);
    ui->downloadSpin->setMovie(m_spinner);
}

NewDeviceWizard::~NewDeviceWizard() = default;

QUrl NewDeviceWizard::packageUrl()
{
    QUrl url = ZELUpdateCheck::serverAddress();
    const QString version = QStringLiteral(BRELWICK_VERSION);
    // The update server's address is kept and its path replaced. The version fills both places:
    // 1.2 gives /cindral/1.2/zelcindral_1.2.bin.
    url.setPath(QStringLiteral("/cindral/%1/zelcindral_%2.bin").arg(version, version));
    return url;
}

void NewDeviceWizard::addDeviceItems()
{
    const QHash<QString, USBStick> sticks = Utils::getUSBSticks();
    QStringList serials = sticks.keys();
    // The hash has no fixed order; sorting by serial number keeps the rows in the same order each
    // time the list is built.
    std::sort(serials.begin(), serials.end());
    QList<QTreeWidgetItem *> rows;
    for (const QString &serial : serials)
    {
        const USBStick &stick = sticks[serial];
        const QString mount = stick.getMountPoint();
        ZLOG_DEBUG << "found flashdrive" << mount << serial;
        const QFileInfo info(mount);
        if (!info.isDir() || !info.isReadable())
        {
            ZLOG_DEBUG << "not readable" << mount;
            continue;
        }
        quint64 total = 0;
        if (!Utils::getTotalDisk(mount, total))
        {
            ZLOG_ERROR << "Error detecting toal disk space, skipping";
            continue;
        }
        QString name = mount;
        // Shows the last part of the mount point: "/media/u/STICK/" loses its slash and becomes
        // "STICK", while a bare "/" is left as it is.
        if (name.size() > 1 && name.endsWith(QLatin1Char('/')))
            name.chop(1);
        name = name.size() > 1 ? name.section(QLatin1Char('/'), -1) : name;
        auto *row = new QTreeWidgetItem(QStringList{name, serial, Cindral::FileUtils::FileSizeToString(total)});
        // The first column shows a shortened name, so the full mount point is stored with the row
        // for the Next button.
        row->setData(0, Qt::UserRole, mount);
        rows << row;
    }
    ui->treeWidget->clear();
    ui->treeWidget->addTopLevelItems(rows);
    if (!rows.isEmpty())
        ui->treeWidget->setCurrentItem(rows.last());
}

// Returns the reason why the drive cannot be used, or an empty string when it can. The mount point
// must end in "/" because names are appended directly. The tests run before anything is downloaded
// or written.
QString NewDeviceWizard::refusal(const QString &mountPoint) const
{
    const QString settings = mountPoint + kSettingsFolder;
    if (QFileInfo::exists(settings + QStringLiteral("/config.dat")))
        return tr("This drive is already in use: it holds the settings of %1. Please choose another drive.")
            .arg(QCoreApplication::applicationName());
    // Writing a vault list there would replace the list of that drive's vaults.
    if (QFileInfo::exists(settings + QStringLiteral("/filesystem.dat")))
        return tr("This drive already holds a list of vaults. Please choose another drive.");
    const QFileInfo vault(mountPoint + kVaultFolder);
    // exists() follows links and is false for one without a target, so links are asked for
    // separately.
    if (vault.exists() || vault.isSymLink())
    {
        // An empty vault folder is acceptable. Hidden and system entries count as content, so a
        // folder that only looks empty is refused.
        const bool empty = vault.isDir() && !vault.isSymLink() &&
                           QDir(vault.filePath())
                               .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                               .isEmpty();
        if (!empty)
            return tr("This drive already holds a vault. Please choose another drive.");
    }
    // A folder of that name that is no program folder is the user's.
    if (ZELProgramFile::inProgramFolder())
    {
        const QFileInfo program(mountPoint + QFileInfo(ZELProgramFile::folder()).fileName());
        // A real folder that holds the launcher passes, since the copy may replace an earlier
        // program folder. A link, a plain file or a folder without the launcher is refused.
        if ((program.exists() || program.isSymLink()) &&
            (program.isSymLink() || !program.isDir() ||
             !QFileInfo(program.filePath() + QLatin1Char('/') + ZELProgramFile::launcherName()).isFile()))
            return tr("This drive already holds a folder %1 that is not the program's. Please choose another drive.")
                .arg(program.fileName());
    }
    if (!Cindral::FileUtils::isWritablePath(mountPoint))
        return tr("This drive cannot be written to. Please choose another drive.");
    return QString();
}

void NewDeviceWizard::on_btnUSBSelectionNext_clicked()
{
    QTreeWidgetItem *row = ui->treeWidget->currentItem();
    if (!row)
        return;
    m_serial = row->text(1);
    // Later paths are built by appending names to this one, so the closing slash is settled here.
    m_mountPoint = withSlash(row->data(0, Qt::UserRole).toString());
    m_settingsFolder = m_mountPoint + kSettingsFolder;
    m_vaultFolder = m_mountPoint + kVaultFolder;
    const QString refused = refusal(m_mountPoint);
    if (!refused.isEmpty())
    {
        ZLOG_INFO << "drive refused for a new device:" << m_mountPoint;
        showWarning(refused);
        return;
    }
    // Noted before the run writes anything. rollBack() empties a vault folder that was already
    // there but keeps the folder itself.
    m_vaultFolderExisted = QFileInfo(m_vaultFolder).isDir();
    // The page changes before the signal goes out, because an answer that came at once would be
    // ignored on any other page.
    ui->stackedWidget->setCurrentIndex(Download);
    emit zelDownload(packageUrl());
}

void NewDeviceWizard::on_btnUSBSelectionCancel_clicked()
{
    reject();
}

void NewDeviceWizard::on_btnCopyCancel_clicked()
{
    m_cancelled = true;
    emit copyFileCancel();
    reject();
}

void NewDeviceWizard::on_btnCompleteClose_clicked()
{
    accept();
    close();
}

void NewDeviceWizard::on_btnWarningClose_clicked()
{
    reject();
}

void NewDeviceWizard::showWarning(const QString &text)
{
    m_spinner->stop();
    ui->lbWarning->setText(text);
    ui->stackedWidget->setCurrentIndex(Warning);
}

void NewDeviceWizard::updateDownLoadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (m_spinner->state() != QMovie::Running)
        m_spinner->start();
    // The bar takes int values. An unknown total of -1 becomes 0, and a maximum of 0 makes Qt show
    // a busy bar; totals above INT_MAX are capped.
    const auto clamp = [](qint64 v) { return int(std::min<qint64>(std::max<qint64>(v, 0), INT_MAX)); };
    ui->progressBar->setMaximum(clamp(bytesTotal));
    ui->progressBar->setValue(clamp(bytesReceived));
}

void NewDeviceWizard::downloadFail(QString error)
{
    // Once copying has begun, or another page is showing, a late download error no longer concerns
    // this run.
    if (ui->stackedWidget->currentIndex() != Download || m_copying)
        return;
    showWarning(tr("Failed: %1").arg(error));
}

QString NewDeviceWizard::copyFailureText(int result, const QString &destination)
{
    switch (result)
    {
    case DestinationNotOpened:
        return tr("%1 cannot be created on the drive.").arg(QDir::toNativeSeparators(destination));
    case ReadFailed:
        return tr("The setup files could not be read.");
    default:
        return tr("Writing %1 failed. The drive may be full.").arg(QDir::toNativeSeparators(destination));
    }
}

bool NewDeviceWizard::makeFolder(const QString &path)
{
    // Outermost first, so the roll-back can remove the innermost first.
    QStringList missing;
    QString at = QDir::cleanPath(path);
    // Walks up to the first ancestor that exists. For /mnt/a/b with only /mnt present, the list
    // becomes /mnt/a, /mnt/a/b. A link without a target also stops the walk.
    while (!at.isEmpty() && !QFileInfo(at).exists() && !QFileInfo(at).isSymLink())
    {
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        if (parent == at)
            break;
        at = parent;
    }
    for (const QString &folder : missing)
    {
        if (!QDir().mkdir(folder))
        {
            ZLOG_ERROR << "cannot create folder" << folder;
            return false;
        }
        // Only folders made here are noted, one by one, so a failure halfway still leaves the
        // right list and folders that were there before are not removed.
        m_madeFolders << folder;
    }
    // A file or a link that already bears the name does not count as the folder.
    return QFileInfo(path).isDir() && !QFileInfo(path).isSymLink();
}

// Runs the whole preparation once the package is unpacked: the programs from the package, then the
// running program, then the vault. Event handling during the copy could bring a second call, which
// m_copying turns away.
void NewDeviceWizard::copyAppToFlash()
{
    // Only the wizard that asked for the package, and only once.
    if (m_copying || m_mountPoint.isEmpty() || ui->stackedWidget->currentIndex() != Download)
        return;
    m_copying = true;
    m_failure.clear();
    // Fetched outside the try block because the clean-up needs it after an exception too.
    const QString updater = ZELUpdateDownload::updaterFolder();
    try
    {
        m_spinner->stop();
        ui->downloadSpin->setMovie(nullptr);
        ui->downloadSpin->setPixmap(acceptMark());

        m_sources.clear();
        m_destinations.clear();
        m_sources << updater + QLatin1Char('/') + kWindowsProgram;
        m_destinations << m_mountPoint + kWindowsProgram;
        const QString bundle = updater + QLatin1Char('/') + kMacBundle;
        if (QFileInfo(bundle).exists())
            copyBundleApp(bundle, m_mountPoint, kMacBundle);

        ui->copySpin->setMovie(m_spinner);
        m_spinner->start();

        // The loop also stops before its first file if copyBundleApp() has already set a failure.
        for (int i = 0; i < m_sources.size() && m_failure.isEmpty(); ++i)
        {
            // Asked before copyFile() replaces the target: a name already taken at this point is
            // not put on the roll-back list. A source that cannot be opened is passed over, while
            // other failures end the run.
            const bool existed = QFileInfo::exists(m_destinations.at(i));
            const int result = copyFile(m_sources.at(i), m_destinations.at(i));
            QCoreApplication::processEvents();
            if (result == Copied && !existed)
                m_madeFiles << m_destinations.at(i);
            else if (result != Copied && result != SourceNotOpened)
                m_failure = copyFailureText(result, m_destinations.at(i));
        }
        if (m_failure.isEmpty())
        {
            // The package carries the other systems' programs; a drive made here also starts here. A program
            // folder goes whole, since the program does not start without its libraries.
            const QString program = ZELProgramFile::inProgramFolder()
                                        ? m_mountPoint + QFileInfo(ZELProgramFile::folder()).fileName()
                                        : m_mountPoint + QFileInfo(ZELProgramFile::path()).fileName();
            const int result = ZELProgramFile::inProgramFolder() ? copyProgramFolder(ZELProgramFile::folder(), program)
                                                                 : copyProgram(program);
            if (result != Copied && result != SourceNotOpened)
                m_failure = copyFailureText(result, m_failedPath.isEmpty() ? program : m_failedPath);
        }

        ui->progressBar->setRange(0, 100);
        ui->progressBar->setValue(100);
        m_spinner->stop();
        // The vault is made only after the copying has succeeded. An empty text returned here
        // means the drive is complete.
        if (m_failure.isEmpty())
            m_failure = copyFileDone();
        ui->copySpin->setMovie(nullptr);
        ui->copySpin->setPixmap(acceptMark());
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "preparing the drive failed:" << e.what();
        m_failure = tr("The drive could not be prepared: %1").arg(QString::fromUtf8(e.what()));
    }
    // The unpacked package is removed after success and failure alike. The test keeps an empty
    // path away from the recursive removal.
    if (!updater.isEmpty())
        Cindral::FileUtils::removeDir(updater, false);

    if (!m_failure.isEmpty())
    {
        rollBack();
        showWarning(m_failure);
    }
    else
    {
        ui->stackedWidget->setCurrentIndex(Done);
    }
    // Cleared last. By now the page is no longer Download, so a repeated call is still turned away
    // by the page test.
    m_copying = false;
}

// Walks the bundle recursively. Folders are made on the drive at once, whereas files are only
// queued in m_sources and m_destinations for the copy loop in copyAppToFlash(). The name argument
// is the path within the bundle, used for the log.
void NewDeviceWizard::copyBundleApp(const QString &source, const QString &destinationFolder, const QString &name)
{
    const QFileInfo info(source);
    if (!info.exists())
        return;
    if (info.isSymLink())
    {
        // The package is signed; still, nothing outside it may end up on the drive through a link.
        const QString target = info.canonicalFilePath();
        const QString root = QFileInfo(ZELUpdateDownload::updaterFolder()).canonicalFilePath();
        // A link without a target has an empty canonical path and is skipped too. One that stays
        // inside the package is copied under its own name as the file or folder it leads to.
        if (target.isEmpty() || root.isEmpty() || !isInside(target, root))
        {
            ZLOG_WARNING << "link leading out of the package skipped:" << name;
            return;
        }
    }
    if (info.isFile())
    {
        const QString destination = withSlash(destinationFolder) + info.fileName();
        m_sources << source;
        m_destinations << destination;
        QCoreApplication::processEvents();
        if (QFileInfo(destination).isFile())
            QFile::remove(destination);
        return;
    }
    if (!info.isDir())
        return;
    const QString folder = withSlash(destinationFolder) + info.fileName();
    if (!QFileInfo(folder).isDir() && !makeFolder(folder))
    {
        // The first failure is kept, since later ones are often just its consequences.
        if (m_failure.isEmpty())
            m_failure = copyFailureText(DestinationNotOpened, folder);
        return;
    }
    QCoreApplication::processEvents();
    const QStringList entries = QDir(source).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &entry : entries)
        copyBundleApp(source + QLatin1Char('/') + entry, folder, name + QLatin1Char('/') + entry);
}

int NewDeviceWizard::copyFile(const QString &source, const QString &destination)
{
    // The target is opened with NewOnly, which fails on an existing file, so an old one has to go
    // first. The link test catches links without a target, which exists() does not report.
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink())
        QFile::remove(destination);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
    {
        ZLOG_ERROR << "error opening" << source << in.errorString();
        return SourceNotOpened;
    }
    QFile out(destination);
    // NewOnly: a link planted after the removal above is refused, not written through.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    {
        ZLOG_ERROR << "error opening" << destination << out.errorString();
        in.close();
        return DestinationNotOpened;
    }
    int result = Copied;
    while (!in.atEnd())
    {
        const QByteArray block = in.read(kBlock);
        // m_bytesCopied is not set back between files, so the bar moves on through the run instead
        // of starting again with each file.
        ui->progressBar->setValue(int(std::min<qint64>(m_bytesCopied, INT_MAX)));
        QCoreApplication::processEvents();
        // An empty block alone is not a failure; only together with an error state does it end the
        // copy.
        if (block.isEmpty() && in.error() != QFileDevice::NoError)
        {
            ZLOG_ERROR << "error reading" << source << in.errorString();
            result = ReadFailed;
            break;
        }
        if (out.write(block) != block.size())
        {
            ZLOG_ERROR << "error writing" << destination << out.errorString();
            result = WriteFailed;
            break;
        }
        m_bytesCopied += block.size();
    }
    // A full drive often shows only when the buffered data is written out.
    if (result == Copied && (!out.flush() || ::fsync(out.handle()) != 0))
    {
        ZLOG_ERROR << "error writing" << destination << out.errorString();
        result = WriteFailed;
    }
    in.close();
    out.close();
    // Closing can still write buffered data, so the error state is looked at once more.
    if (result == Copied && out.error() != QFileDevice::NoError)
        result = WriteFailed;
    // Callers note only completed copies for the roll-back, so a partial file has to be removed
    // here.
    if (result != Copied)
        QFile::remove(destination);
    return result;
}

// Copies the running program under a temporary name and renames it when complete, so its final
// name does not stand for a half-written file. If the copy fails, copyFile() has already removed
// the temporary file.
int NewDeviceWizard::copyProgram(const QString &destination)
{
    const QString temporary = destination + QStringLiteral(".part");
    const int result = copyFile(ZELProgramFile::path(), temporary);
    if (result != Copied)
        return result;
    // File systems without permission bits (FAT) ignore this.
    QFile::setPermissions(temporary, QFile::permissions(temporary) | QFile::ExeOwner | QFile::ExeUser |
                                         QFile::ExeGroup | QFile::ExeOther);
    const bool existed = QFileInfo::exists(destination);
    // QFile::rename() does not overwrite, so an existing program is removed first.
    if ((existed && !QFile::remove(destination)) || !QFile::rename(temporary, destination))
    {
        ZLOG_ERROR << "error writing" << destination;
        QFile::remove(temporary);
        return WriteFailed;
    }
    // A program that replaced an older one is not noted, so a later roll-back leaves it on the
    // drive.
    if (!existed)
        m_madeFiles << destination;
    return Copied;
}

int NewDeviceWizard::copyProgramFolder(const QString &source, const QString &destination)
{
    // The folder's files go through copyFile() as well, with the same flushing and progress as the
    // package's files.
    const ProgramFolderInstall::Result r = ProgramFolderInstall::install(
        source, destination, [this](const QString &from, const QString &to) { return copyFile(from, to); });
    m_failedPath = r.failedPath;
    // A folder that was there before is not noted, so rollBack() does not delete it.
    if (r.code == ProgramFolderInstall::Installed && !r.replaced)
        m_madeProgramFolder = destination;
    // The code goes back unconverted and the caller compares it with Copied and SourceNotOpened,
    // so the two sets of codes have to stay in step.
    return r.code;
}

// Makes the folders, the vault and the vault list in that order, because the list is written from
// the entry that newFlashVault() leaves in m_driveEntries. Returns the failure text, or an empty
// string when all is done.
QString NewDeviceWizard::copyFileDone()
{
    if (!makeFolder(m_settingsFolder))
        return tr("The folder %1 cannot be created on the drive.").arg(QDir::toNativeSeparators(m_settingsFolder));
    if (!makeFolder(m_vaultFolder))
        return tr("The folder %1 cannot be created on the drive.").arg(QDir::toNativeSeparators(m_vaultFolder));
    Utils::setVaultDirIcon(m_vaultFolder);

    ZELFileSystem *fs = ZELFileSystem::getInstance();
    const QString name = fs->generateVaultName(QCoreApplication::translate("MainWindowClass", "USB Flash Drive"));
    const ZELKey key;
    const int made = newFlashVault(name, m_vaultFolder, key);
    if (made == KeyNotStored)
        return tr("The key file of the new vault could not be written to the drive.");
    if (made != 0)
        return tr("Unable to write vault structure.");

    const QString list = m_settingsFolder + QStringLiteral("/filesystem.dat");
    if (fs->saveToFile(list, m_driveEntries, m_userKey) != 0)
    {
        ZLOG_ERROR << "error saving vault list";
        return tr("The list of vaults could not be written to the drive.");
    }
    m_madeFiles << list;

    // Only a complete drive joins the running registry. The drive table may predate the drive's mount.
    ZELStickManager::update();
    fs->addVaultItem(m_vault);
    // The vault now belongs to the registry. rollBack() would remove and delete whatever m_vault
    // still points to.
    m_vault = nullptr;
    return QString();
}

// Creates the vault, stores its wrapped key, writes its structure and reads it back. Returns 0 on
// success, KeyNotStored when the key file fails and 1 for other failures.
int NewDeviceWizard::newFlashVault(const QString &name, const QString &folder, const ZELKey &key)
{
    ZELFileSystem *fs = ZELFileSystem::getInstance();
    const auto cannotContinue = [this] {
        QMessageBox::information(this, windowTitle(),
                                 tr("Unable to write vault structure. This program cannot continue."));
        return 1;
    };
    // Kept in the member from the start, so that rollBack() can find the vault whichever later
    // step fails.
    m_vault = fs->addVault(name, folder, ZELCiphers::platform_preferred_cipher(), key);
    m_vault->setVaultType(ZELVaultFlashDrive);
    m_vault->setLoaded(true);

    const QString keyFile = m_vault->getKeyFileName();
    // Asked before the key is stored, so that a key file which was already there is not deleted by
    // the roll-back.
    const bool keyFileExisted = QFileInfo::exists(keyFile);
    // Without its key chain the vault could never be opened, and a key that was not wrapped must not be
    // written at all.
    if (!ZELUserKeyStore::storeWrappedKey(m_vault, m_userKey))
    {
        cannotContinue();
        return KeyNotStored;
    }
    if (!keyFileExisted)
        m_madeFiles << keyFile;

    ZELFileSystemEntry entry;
    entry.id = m_vault->GetId();
    // The entry holds the drive's serial number and a path relative to the mount point, so it does
    // not depend on where the drive is mounted.
    entry.location = m_serial;
    entry.name = m_vault->GetName();
    // The mount point ends in "/", so cutting its length leaves a relative path:
    // "/media/u/STICK/Brelwick Vault/" loses 15 characters, then its closing slash, and becomes
    // "Brelwick Vault".
    entry.path = m_vault->getFullPhysicalVaultPath().mid(m_mountPoint.size());
    while (entry.path.endsWith(QLatin1Char('/')))
        entry.path.chop(1);
    entry.kind = m_vault->vaultType();
    entry.cipher = m_vault->cipher();
    entry.key = m_vault->vaultKey();

    if (m_vault->saveVaultVersion() != 0 || m_vault->save() != 0)
    {
        ZLOG_ERROR << "unable to write vault structure";
        return cannotContinue();
    }
    // Loading the vault straight away shows that what was written can be read, before the drive is
    // declared ready.
    if (m_vault->load() > 0)
    {
        ZLOG_ERROR << "the new vault cannot be read back";
        return cannotContinue();
    }
    m_driveEntries = ZELFileSystemEntryList{entry};
    return 0;
}

// Undoes the run from the notes: the vault object, the files, the program folder, then the
// folders. Each list is cleared after use, so a second call does not remove the noted items again.
void NewDeviceWizard::rollBack()
{
    if (m_vault)
    {
        // Taken out of the registry before it is deleted, so that the registry does not keep a
        // pointer to a dead object.
        ZELFileSystem::getInstance()->removeItem(m_vault);
        m_vault->deleteLater();
        m_vault = nullptr;
    }
    m_driveEntries.clear();
    for (int i = m_madeFiles.size() - 1; i >= 0; --i)
        QFile::remove(m_madeFiles.at(i));
    m_madeFiles.clear();
    if (!m_madeProgramFolder.isEmpty())
        Cindral::FileUtils::removeDir(m_madeProgramFolder, false);
    m_madeProgramFolder.clear();
    // The vault folder was empty when the run began: whatever is in it now is this run's.
    if (m_vaultFolderExisted)
    {
        const QDir dir(m_vaultFolder);
        for (const QFileInfo &e :
             dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            Cindral::FileUtils::remove(e.filePath(), false);
    }
    // The folders were noted outermost first; going backwards removes the inner ones before those
    // that contain them.
    for (int i = m_madeFolders.size() - 1; i >= 0; --i)
        Cindral::FileUtils::removeDir(m_madeFolders.at(i), false);
    m_madeFolders.clear();
}
