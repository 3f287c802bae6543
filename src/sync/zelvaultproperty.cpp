#include "sync/zelvaultproperty.h"

#include "core/fileutils.h"
#include "core/zelassert.h"
#include "core/zelcipher.h"
#include "core/zelcryptofile.h"
#include "core/zelexception.h"
#include "core/zelkeychain.h"
#include "core/zellocale.h"
#include "core/zellogger.h"
#include "core/zelsettings.h"
#include "dialogs/pwdchecker.h"
#include "dialogs/zeldialoghost.h"
#include "dialogs/zelfiledialog.h"
#include "dialogs/zelfolderproperty.h"
#include "dialogs/zelinputdialog.h"
#include "dialogs/zelmessagebox.h"
#include "dialogs/zelsyncprogressdialog.h"
#include "platform/utils.h"
#include "sync/zelsync.h"
#include "ui_zelvaultproperty.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidgetItem>

namespace
{
int s_repairsRunning = 0;

// Whether one folder is the other or lies inside it (both canonical where they exist).
bool nested(const QString &a, const QString &b)
{
    auto canonical = [](const QString &path) {
        const QString c = QFileInfo(path).canonicalFilePath();
        QString out = c.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : c;
        if (!out.endsWith(QLatin1Char('/')))
            out += QLatin1Char('/');
        return out;
    };
    const QString x = canonical(a), y = canonical(b);
    return x.startsWith(y) || y.startsWith(x);
}

// The loaded key must open the vault's root index before anything is wrapped with it: after a lock in the
// read-only device mode it is a random stand-in, and wrapping that would replace the only usable entry.
bool keyOpensIndex(ZELVault *vault)
{
    ZELCryptoFile file(vault->getVaultIdxFileName());
    ZELCipher cipher = vault->cipher();
    unsigned int value = 0;
    const int opened = file.open(QIODevice::ReadOnly, &cipher, vault->vaultKey(), &value);
    file.close();
    return opened == ZELCryptoFile::Opened;
}
} // namespace

ZelVaultProperty::ZelVaultProperty(QWidget *parent)
    : ZELDialog(parent), ui(new Ui::ZelVaultProperty), m_mainWindow(parent)
{
    ui->setupUi(this);
    fitPeerColumns();
    // The window's style sheet makes tool buttons see-through, which a dialog draws as a black square
    // behind the icons: these two take the theme's button colours, light or dark.
    for (QToolButton *b : {ui->btnadd, ui->btnRemove})
        b->setStyleSheet(QStringLiteral("QToolButton { background-color: palette(button); color: palette(button-text); "
                                        "border: 1px solid palette(mid); border-radius: 3px; padding: 2px; }"));
    for (QAbstractButton *b :
         {static_cast<QAbstractButton *>(ui->btnadd), static_cast<QAbstractButton *>(ui->btnClose),
          static_cast<QAbstractButton *>(ui->btnRemove), static_cast<QAbstractButton *>(ui->btnSyncNow)})
        connect(b, &QAbstractButton::released, this, &ZELDialog::On_UserAction);
    connect(ui->treeWidget, &QTreeWidget::itemClicked, this, &ZELDialog::On_UserAction);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &ZELDialog::On_UserAction);
    ui->tabWidget->setCurrentIndex(0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // This desktop's fonts may need more room than the designed size gives.
    resize(size().expandedTo(sizeHint()));
}

ZelVaultProperty::~ZelVaultProperty() = default;

bool ZelVaultProperty::isRepairRunning()
{
    return s_repairsRunning > 0;
}

void ZelVaultProperty::setSettingsFile(const QString &path)
{
    m_settingsFile = path;
}

void ZelVaultProperty::setDialogHost(ZELDialogHost *host)
{
    m_host = host;
}

void ZelVaultProperty::setVault(ZELVault *vault)
{
    m_vault = vault;
    if (!vault)
        return;
    const QString path = vault->getFullPhysicalVaultPath();
    ui->lbFullPhysicalPath->setText(addValue(tr("Full Physical Path:"), ZELLocale::isolated(path)));
    ui->lbFullPhysicalPath->setToolTip(path);
    if (QFileInfo(vault->getVaultIdxFileName()).isFile())
        ui->lbencryption->setText(
            addValue(tr("Type of encryption:"), ZELCipherProps(vault->GetVaultType()).toString()));
    else
        ui->lbencryption->setText(tr("Type of encryption:"));
    ui->lbNumItem->setText(addValue(tr("Total number of files:"), ZELLocale::number(vault->getVaultItemCount())));
    ui->lbTotalSpace->setText(
        addValue(tr("Total storage space:"), Cindral::FileUtils::FileSizeToString(vault->GetCurrentSize())));
    ui->lbVaultVersion->setText(addValue(tr("Vault version:"), ZELLocale::number(int(vault->formatVersion()))));
    ui->btnUpgrade->setVisible(vault->formatVersion() < 3);
    fillPeers();
}

void ZelVaultProperty::fillPeers()
{
    ui->treeWidget->clear();
    QList<ZELSyncEntry> peers;
    if (ZELSync::readSyncList(&peers, m_vault))
    {
        ZLOG_ERROR << "readSyncList failed";
        return;
    }
    for (const ZELSyncEntry &peer : peers)
    {
        auto *row = new QTreeWidgetItem(ui->treeWidget, {peer.hostName, peer.diskFolder, peer.vaultFolder});
        row->setToolTip(1, peer.diskFolder);
    }
    fitPeerColumns();
}

void ZelVaultProperty::fitPeerColumns()
{
    // Each column as wide as its header and rows need (100 pixels at least); the dialog grows with the
    // list up to two thirds of the screen, and the list scrolls beyond that.
    QTreeWidget *list = ui->treeWidget;
    int columns = 0;
    for (int column = 0; column < list->columnCount(); ++column)
    {
        list->resizeColumnToContents(column);
        const int width = qMax(list->columnWidth(column), 100);
        list->setColumnWidth(column, width);
        columns += width;
    }
    int cap = QWIDGETSIZE_MAX;
    if (const QScreen *screen = this->screen())
        cap = screen->availableGeometry().width() * 2 / 3;
    list->setMinimumWidth(qMin(cap, columns + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width()));
    if (QLayout *outer = layout())
    {
        outer->activate();
        resize(size().expandedTo(outer->totalMinimumSize()));
    }
}

void ZelVaultProperty::warn(const QString &text)
{
    ZELMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    if (QAbstractButton *ok = box.button(QMessageBox::Ok))
        ok->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    box.exec();
}

int ZelVaultProperty::addPeerFolder(const QString &folder)
{
    ZELVault *aVault = m_vault;
    ZEL_ASSERT(aVault);
    if (nested(folder, m_vault->getFullPhysicalVaultPath()))
    {
        ZLOG_ERROR << "addSyncPeer refused: the folder holds the vault or lies inside it" << folder;
        warn(tr("The folder %1 cannot be synchronised with this vault: it holds the vault's own files or lies "
                "among them.")
                 .arg(folder));
        return 4;
    }
    const QString host = Utils::getHostName();
    const int result = ZELSync::addSyncPeer(m_vault, host, folder, QStringLiteral("/"));
    if (result != 0)
    {
        ZLOG_ERROR << "addSyncPeer failed" << result;
        return result;
    }
    auto *row = new QTreeWidgetItem(ui->treeWidget, {host, folder, QStringLiteral("/")});
    row->setToolTip(1, folder);
    fitPeerColumns();
    return 0;
}

void ZelVaultProperty::on_btnadd_clicked()
{
    ZELVault *aVault = m_vault;
    ZEL_ASSERT(aVault);
    ZELFileDialog dialog(this, tr("Please choose a folder to synchronise with:"), QString(), QString());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    try
    {
        addPeerFolder(dialog.selectedFiles().first());
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "addSyncPeer failed" << e.what();
    }
}

void ZelVaultProperty::on_btnRemove_clicked()
{
    ZELVault *aVault = m_vault;
    ZEL_ASSERT(aVault);
    QTreeWidgetItem *row = ui->treeWidget->currentItem();
    if (!row || row->parent())
        return;
    ui->treeWidget->takeTopLevelItem(ui->treeWidget->indexOfTopLevelItem(row));
    const QString host = row->text(0), disk = row->text(1), vaultFolder = row->text(2);
    delete row;
    try
    {
        if (ZELSync::delSyncPeer(m_vault, host, disk, vaultFolder) != 0)
            ZLOG_ERROR << "delSyncPeer failed";
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "delSyncPeer failed" << e.what();
    }
}

void ZelVaultProperty::on_btnSyncNow_clicked()
{
    ZLOG_DEBUG << "button sync now clicked!";
    QList<ZELVault *> vaults{m_vault};
    emit syncNow(vaults);
}

void ZelVaultProperty::on_btnCopyKey_clicked()
{
    try
    {
        setVaultPassword();
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "error during setKey" << e.what();
        warn(QString::fromUtf8(e.what()));
    }
}

void ZelVaultProperty::setVaultPassword()
{
    if (!m_vault)
        return;
    if (!keyOpensIndex(m_vault))
    {
        ZLOG_ERROR << "the loaded vault key does not open the vault index; key chain left unchanged";
        warn(tr("The vault's key could not be confirmed on its index file. The vault password was not set."));
        return;
    }
    ZELKey key = m_vault->vaultKey();
    ZELInputDialog input(this, windowTitle(), tr("Please enter a new password to encrypt the key:"),
                         QInputDialog::TextInput);
    input.setObjectName(QStringLiteral("vaultPasswordInput"));
    input.setTextEchoMode(QLineEdit::Password);
    QString password;
    if (input.exec() == QDialog::Accepted)
        password = input.textValue().trimmed();
    if (password.isEmpty())
    {
        warn(tr("Please try again and enter a password"));
        return;
    }
    // The key derivation would turn such characters into "?": no key is derived from them.
    if (!PwdChecker::isDerivable(password))
    {
        warn(PwdChecker::useEnglishCharactersText());
        return;
    }
    key.encrypt(ZELKey(password, ZELDerivationMethods::MD5Chain));
    ZELKeyChain chain(m_vault->getKeyFileName());
    if (chain.read() != 0)
    {
        // A chain read short would be written back without its other entries.
        ZLOG_ERROR << "error during setKey: the key chain cannot be read";
        warn(tr("The vault's key file could not be read. The vault password was not set."));
        return;
    }
    if (chain.setKey(QString(), key) != 0)
    {
        ZLOG_ERROR << "error during setKey";
        warn(tr("The vault's key file could not be written. The vault password was not set."));
        return;
    }
    // Under a password of its own now: a later login or password change must not wrap it under the
    // user's password, as it would for a key chain that a full drive left behind ("KeyChainsBehind").
    ZELSettings *settings = ZELSettings::getInstance();
    QStringList behind = settings->value(QStringLiteral("KeyChainsBehind")).toStringList();
    if (behind.removeAll(m_vault->GetId().toString()) > 0)
    {
        settings->setValue(QStringLiteral("KeyChainsBehind"), behind);
        if (settings->write() != 0)
            ZLOG_ERROR << "cannot write the settings file" << settings->fileName();
    }
}

void ZelVaultProperty::on_btnUpgrade_clicked()
{
    ZLOG_DEBUG << "button Upgrade clicked!";
    if (!m_vault)
        return;
    const QString question = tr("Do you want to upgrade the vault to the most recent version?");
    QMessageBox::StandardButton answer;
    if (m_host)
    {
        answer = m_host->showMessage(QMessageBox::Question, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No);
    }
    else
    {
        ZELMessageBox box(QMessageBox::Question, windowTitle(), question, QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.exec();
        answer = box.clickedButton() ? box.standardButton(box.clickedButton()) : QMessageBox::NoButton;
    }
    if (answer != QMessageBox::Yes)
        return;
    int result = 1;
    QString problem;
    try
    {
        result = m_vault->Upgrade();
    }
    catch (const ZELException &e)
    {
        problem = e.message();
    }
    catch (const std::exception &e)
    {
        problem = QString::fromUtf8(e.what());
    }
    if (result != 0)
    {
        ZLOG_ERROR << "vault upgrade failed" << problem;
        warn(problem.isEmpty() ? tr("The vault could not be upgraded; it keeps its format.") : problem);
    }
    reject();
}

void ZelVaultProperty::on_btnClose_clicked()
{
    reject();
}

void ZelVaultProperty::cancel_repair()
{
    m_cancel = true;
}

void ZelVaultProperty::reject()
{
    if (m_repairing)
    {
        m_rejectPending = true;
        return;
    }
    ZELDialog::reject();
}

void ZelVaultProperty::getVaultFolderInfo(QHash<QString, ZELFileEntry> *table, ZELItemContainer *container)
{
    VaultIndexRepair::getVaultFolderInfo(table, container);
}

void ZelVaultProperty::on_btnRepair_clicked()
{
    if (!m_vault || m_repairing)
        return;
    m_cancel = false;
    m_repairing = true;
    ++s_repairsRunning;
    if (m_host)
        m_host->stopTimeOut();

    QPointer<ZELSyncProgressDialog> dialog = new ZELSyncProgressDialog(this, 1);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setObjectName(QStringLiteral("repairProgress"));
    connect(this, &ZelVaultProperty::repairProgress, dialog.data(), &ZELSyncProgressDialog::addSyncProgress);
    connect(this, &ZelVaultProperty::repairDone, dialog.data(), &ZELSyncProgressDialog::progressComplete);
    connect(dialog.data(), &ZELSyncProgressDialog::cancelRepair, this, &ZelVaultProperty::cancel_repair);
    dialog->setProgressName(tr("Repair Progress"));
    // Nothing else may touch the vault while the repair holds its items.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    QCoreApplication::processEvents();

    // Lines are handed over in batches, so that a large vault's log does not repaint once per file.
    QStringList pending;
    QElapsedTimer sinceFlush;
    sinceFlush.start();
    auto flush = [&]() {
        if (!pending.isEmpty())
            emit repairProgress(pending.join(QLatin1Char('\n')));
        pending.clear();
        QCoreApplication::processEvents();
        sinceFlush.restart();
    };

    // The events that run meanwhile (the progress, the waits for other work on the vault) may bring a lock or a pulled
    // drive, which unload the vault and free its items: the repair stops then and touches nothing of it any more.
    const QPointer<ZELVault> guard(m_vault);
    bool seenLoaded = m_vault->isLoaded();
    const auto vaultWent = [&guard, &seenLoaded]() {
        if (!guard)
            return true;
        if (guard->isLoaded())
            seenLoaded = true;
        return seenLoaded && !guard->isLoaded();
    };
    bool locked = false;
    QMetaObject::Connection lockWatch;
    if (m_host)
        lockWatch = connect(m_host, &ZELDialogHost::appLocked, this, [&locked]() { locked = true; });
    const QString vaultName = m_vault->GetDisplayName();

    VaultIndexRepair repair(m_vault);
    repair.setProgress([&](const QString &line) {
        pending << line;
        if (sinceFlush.elapsed() >= 100)
            flush();
    });
    repair.setCancelCheck([this, &vaultWent]() { return m_cancel || vaultWent(); });
    // Other work saving the vault is waited for in the window's box that names it, with the window alive.
    if (m_host)
        repair.setBusyWait([&](bool otherProgram, const std::function<bool()> &free, int ms) {
            QElapsedTimer waited;
            waited.start();
            m_host->waitForVault(dialog ? static_cast<QWidget *>(dialog.data()) : this, vaultName, otherProgram,
                                 [&]() { return vaultWent() || waited.elapsed() >= ms || free(); });
            return !vaultWent();
        });
    VaultIndexRepair::Result result;
    try
    {
        result = repair.run();
    }
    catch (const ZELException &e)
    {
        result.outcome = VaultIndexRepair::Refused;
        result.message = e.message();
    }
    catch (const std::exception &e)
    {
        result.outcome = VaultIndexRepair::Refused;
        result.message = QString::fromUtf8(e.what());
    }
    flush();
    if (lockWatch)
        disconnect(lockWatch);
    // Stopped by the cancel check because the vault went: said as the repair says it.
    if (result.outcome == VaultIndexRepair::Cancelled && !m_cancel && vaultWent())
    {
        result.outcome = VaultIndexRepair::Stopped;
        result.message = VaultIndexRepair::folderUnreadable(repair.folder());
    }

    if (result.outcome == VaultIndexRepair::Repaired && dialog)
    {
        // The progress window shows the completion box, with how many items came back from where, and closes.
        dialog->setCompletionDetails(result.details);
        emit repairDone();
        QCoreApplication::processEvents();
    }
    else if (locked && (result.outcome == VaultIndexRepair::Stopped || vaultWent()))
    {
        // The lock unloaded the vault and shows the login page: no box over it.
        ZLOG_ERROR << "vault repair, at the lock:" << result.message;
    }
    else
    {
        if (dialog)
            dialog->hide();
        ZLOG_ERROR << "vault repair:" << result.message;
        ZELMessageBox box(result.outcome == VaultIndexRepair::Cancelled ? QMessageBox::Information
                                                                        : QMessageBox::Warning,
                          ZELSyncProgressDialog::standardTitle(), result.message, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("repairOutcome"));
        box.exec();
    }
    delete dialog.data();

    --s_repairsRunning;
    m_repairing = false;
    if (m_host)
        m_host->startTimeOut();
    emit repairFinished(guard.data(), result.outcome == VaultIndexRepair::Repaired);
    if (m_rejectPending)
    {
        m_rejectPending = false;
        ZELDialog::reject();
    }
}
