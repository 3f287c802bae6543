/*
 * Carries the options between the opener, the form's widgets and the settings store. The setters
 * fill the widgets, OK merely closes the dialog, and saveSetting() then copies the widgets' values
 * into the store and writes the file. The reset button and the vault password box bypass that path
 * and write at once, so Cancel does not undo them. These three paths hand m_settingsFile to the
 * store first and end in writeSettings(), which reports a failure to the user.
 */
#include "dialogs/optionsdialog.h"

#include "core/zellogger.h"
#include "core/zelsettingkeys.h"
#include "core/zelsettings.h"
#include "dialogs/formfit.h"
#include "dialogs/zelmessagebox.h"
#include "ui_optionsdialog.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace
{
// The application name followed by the trademark sign (U+2122), used as the title of both message
// boxes here.
QString standardTitle()
{
    return QCoreApplication::applicationName() + QChar(0x2122);
}
} // namespace

OptionsDialog::OptionsDialog(QWidget *parent) : ZELDialog(parent), ui(new Ui::OptionsDialog)
{
    ui->setupUi(this);
    // Both texts are looked up in the main window's translation context, so they use its
    // translations.
    ui->btnOk->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    // CustomizeWindowHint switches off the default title bar hints, leaving those listed here.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);

    connect(ui->spinBoxTimeout, &QSpinBox::editingFinished, this, &ZELDialog::On_UserAction);
    connect(ui->spinBoxPasswordExpire, &QSpinBox::editingFinished, this, &ZELDialog::On_UserAction);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QAbstractButton *b :
         {static_cast<QAbstractButton *>(ui->radAES128), static_cast<QAbstractButton *>(ui->radAES256),
          static_cast<QAbstractButton *>(ui->radAES512), static_cast<QAbstractButton *>(ui->radAES1024),
          static_cast<QAbstractButton *>(ui->btnResetConfirm)})
        connect(b, &QAbstractButton::released, this, &ZELDialog::On_UserAction);
    // clicked comes from the user and not from setChecked(), so setRetentionBackup() leaves the
    // count field's enabled state alone. The opener sets that through setNumberOfBackupDisable().
    connect(ui->chkRetention, &QCheckBox::clicked, this, &OptionsDialog::chkRetention_Click);

    // Needed for the first tooltip: currentIndexChanged stays silent when a setter passes the
    // index that is already selected.
    setLocationToolTip();
    ui->tabWidget->setCurrentIndex(0);
    letTextsFit(this);
    // This desktop's fonts may need more room than the designed size gives.
    resize(size().expandedTo(sizeHint()));
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::setTimeoutValue(int minutes)
{
    ui->spinBoxTimeout->setValue(minutes);
}

void OptionsDialog::setPasswordExpire(int days)
{
    ui->spinBoxPasswordExpire->setValue(days);
}

void OptionsDialog::setAES128Check(bool checked)
{
    ui->radAES128->setChecked(checked);
}

void OptionsDialog::setAES256Check(bool checked)
{
    ui->radAES256->setChecked(checked);
}

void OptionsDialog::setAES512Check(bool checked)
{
    ui->radAES512->setChecked(checked);
}

void OptionsDialog::setAES1024Check(bool checked)
{
    ui->radAES1024->setChecked(checked);
}

void OptionsDialog::setBackupLocation(int index)
{
    ui->cboBackupLocation->setCurrentIndex(index);
}

void OptionsDialog::setMountType(int index)
{
    ui->cboMountType->setCurrentIndex(index);
}

void OptionsDialog::setRetentionBackup(bool on)
{
    ui->chkRetention->setChecked(on);
}

void OptionsDialog::setNumberOfBackup(int count)
{
    ui->spinBoxNumOfBackup->setValue(count);
}

void OptionsDialog::setNumberOfBackupDisable(bool enable)
{
    ui->spinBoxNumOfBackup->setEnabled(enable);
}

void OptionsDialog::setDisableRestoreButton(bool enable)
{
    ui->btnResetConfirm->setEnabled(enable);
}

// The path is only remembered here; it reaches the store just before values are saved. An empty
// path leaves the store's current file name in place.
void OptionsDialog::setSettingsFile(const QString &path)
{
    m_settingsFile = path;
}

int OptionsDialog::getTimeOutValue() const
{
    return ui->spinBoxTimeout->value();
}

int OptionsDialog::getPasswordExpire() const
{
    return ui->spinBoxPasswordExpire->value();
}

// The numbers 1 to 4 are the same ones saveSetting() stores. With no cipher checked the two
// differ: this returns 1, while saveSetting() leaves the stored method alone.
int OptionsDialog::getEncryptMethod() const
{
    if (ui->radAES128->isChecked())
        return 1;
    if (ui->radAES256->isChecked())
        return 2;
    if (ui->radAES512->isChecked())
        return 3;
    if (ui->radAES1024->isChecked())
        return 4;
    ZELLogger::write(ZELLogger::Error, "optionsdialog", __LINE__, "getEncryptMethod")
        << "No encryption method selected, defaulting to AES128";
    return 1;
}

// Only builds the path; no folder is created here.
QString OptionsDialog::backupPathFor(int location)
{
    if (location != 0)
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Brelwick/Backup");
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Backup");
}

// The members of kept are references, so assigning to them changes the opener's own variables even
// though kept is const. The values go into the store first, and one write at the end puts them in
// the file.
int OptionsDialog::saveSetting(bool resetConfirmDelete, const KeptSettings &kept)
{
    ZELSettings *settings = ZELSettings::getInstance();
    // An empty name would leave the store without a file for the rest of the run.
    if (!m_settingsFile.isEmpty())
        settings->setFileName(m_settingsFile);

    int method = 0;
    if (ui->radAES128->isChecked())
        method = 1;
    else if (ui->radAES256->isChecked())
        method = 2;
    else if (ui->radAES512->isChecked())
        method = 3;
    else if (ui->radAES1024->isChecked())
        method = 4;
    // 0 means that no cipher is checked, and the stored method then stays as it was.
    if (method != 0)
        ZELSettingKeys::encryptionMethod.setValue(method, settings);
    if (resetConfirmDelete)
        ZELSettingKeys::DoNotAsk.setValue(false, settings);
    ZELSettingKeys::DayOfChangePasswordRemind.setValue(ui->spinBoxPasswordExpire->value(), settings);
    ZELSettingKeys::MinuteOfTimeOut.setValue(ui->spinBoxTimeout->value(), settings);

    const bool retention = ui->chkRetention->isChecked();
    ZELSettingKeys::RetentionBackup.setValue(retention, settings);
    kept.retentionBackup = retention;

    const int count = ui->spinBoxNumOfBackup->value();
    // A new count is taken only while retention is on. With 5 kept, 8 in the field and retention
    // off, nothing is stored and the kept value stays 5.
    if (count != kept.numberOfBackups && retention)
    {
        ZELSettingKeys::NumberOfBackups.setValue(count, settings);
        kept.numberOfBackups = count;
    }

    const int location = ui->cboBackupLocation->currentIndex();
    if (location != kept.backupLocation)
    {
        ZELSettingKeys::BackupLocation.setValue(location, settings);
        kept.backupLocation = location;
        // The path is derived from the location, so both are updated together to stay in
        // agreement.
        kept.backupPath = backupPathFor(location);
    }

    const int mount = ui->cboMountType->currentIndex();
    // The restart notice appears only when the mount location differs from the kept one. It is
    // modal, so the settings file is written after the user closes it.
    if (mount != kept.mountType)
    {
        ZELSettingKeys::MountType.setValue(mount, settings);
        kept.mountType = mount;
        ZELMessageBox box(QMessageBox::Information, standardTitle(),
                          tr("You will need to restart the application for these changes to take effect"),
                          QMessageBox::Ok, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        box.setObjectName(QStringLiteral("restartNotice"));
        box.exec();
    }
    return writeSettings();
}

int OptionsDialog::writeSettings()
{
    ZELSettings *settings = ZELSettings::getInstance();
    // A result of 0 from write() means success; any other value is logged, shown to the user and
    // returned as 1.
    if (settings->write() == 0)
        return 0;
    ZLOG_ERROR << "the options could not be written to" << settings->fileName();
    ZELMessageBox box(QMessageBox::Warning, standardTitle(),
                      tr("The settings could not be saved. They apply until the application ends."), QMessageBox::Ok,
                      nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setObjectName(QStringLiteral("settingsNotSaved"));
    box.exec();
    return 1;
}

// Closes the dialog without saving; the values are stored when the opener calls saveSetting().
void OptionsDialog::on_btnOk_clicked()
{
    accept();
}

void OptionsDialog::on_btnCancel_clicked()
{
    reject();
}

void OptionsDialog::on_btnResetConfirm_clicked()
{
    // Disabled before the write, so the reset cannot be triggered again until
    // setDisableRestoreButton(true) enables the button.
    ui->btnResetConfirm->setEnabled(false);
    ZELSettings *settings = ZELSettings::getInstance();
    if (!m_settingsFile.isEmpty())
        settings->setFileName(m_settingsFile);
    ZELSettingKeys::DoNotAsk.setValue(false, settings);
    writeSettings();
    // Emitted whatever writeSettings() returned, since the flag has been set in the store by then.
    emit saveReset();
}

// The count can be edited only while retention is ticked, the same condition under which
// saveSetting() stores it.
void OptionsDialog::chkRetention_Click()
{
    ui->spinBoxNumOfBackup->setEnabled(ui->chkRetention->isChecked());
}

void OptionsDialog::on_cboBackupLocation_currentIndexChanged(int)
{
    setLocationToolTip();
}

void OptionsDialog::on_cbPassword_stateChanged(int state)
{
    ZELSettings *settings = ZELSettings::getInstance();
    if (!m_settingsFile.isEmpty())
        settings->setFileName(m_settingsFile);
    // Any non-zero state counts as ticked, a partially checked one included.
    settings->setValue(QStringLiteral("vaultpassword"), state != 0);
    writeSettings();
}

void OptionsDialog::setLocationToolTip()
{
    const int index = ui->cboBackupLocation->currentIndex();
    // The test keeps the tooltip empty for -1, a box without a selection; backupPathFor() would
    // treat that as non-zero and name the Documents folder.
    ui->BackupOptoins->setToolTip(index == 0 || index == 1 ? backupPathFor(index) : QString());
}
