#pragma once

#include "dialogs/zeldialog.h"

#include <QString>

#include <memory>

namespace Ui
{
class OptionsDialog;
}

// The options: idle-lock time, password reminder period, delete confirmation, cipher for new vaults,
// backup folder and retention, mount location. The opener fills it through the setters, reads the getters
// after OK and then calls saveSetting(). "Restore to default" and the separate vault password box write
// the settings file at once.
class OptionsDialog : public ZELDialog
{
    Q_OBJECT
public:
    explicit OptionsDialog(QWidget *parent = nullptr);
    ~OptionsDialog() override;

    void setTimeoutValue(int minutes);
    void setPasswordExpire(int days);
    void setAES128Check(bool checked);
    void setAES256Check(bool checked);
    void setAES512Check(bool checked);
    void setAES1024Check(bool checked);
    void setBackupLocation(int index);
    void setMountType(int index);
    void setRetentionBackup(bool on);
    void setNumberOfBackup(int count);
    // Enables the count when true (the name is historical).
    void setNumberOfBackupDisable(bool enable);
    // Enables "Restore to default" when true (the name is historical).
    void setDisableRestoreButton(bool enable);
    void setSettingsFile(const QString &path);

    int getTimeOutValue() const;
    int getPasswordExpire() const;
    // The checked cipher; 1 (logged) when none is checked.
    int getEncryptMethod() const;

    // The backup and mount settings as the opener keeps them: saveSetting() compares the dialog's values
    // with them and updates them.
    struct KeptSettings
    {
        bool &retentionBackup;
        int &numberOfBackups;
        int &backupLocation;
        QString &backupPath;
        int &mountType;
    };

    // Stores the dialog's values (and DoNotAsk = false when asked to) and writes the settings file.
    // 0 written; 1 when the file could not be written, which the user is told.
    int saveSetting(bool resetConfirmDelete, const KeptSettings &kept);

    // Where backups go for a location index: the Documents folder for a non-zero index, otherwise the
    // application's data folder.
    static QString backupPathFor(int location);

signals:
    void saveReset();

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_btnResetConfirm_clicked();
    void chkRetention_Click();
    void on_cboBackupLocation_currentIndexChanged(int index);
    void on_cbPassword_stateChanged(int state);

private:
    void setLocationToolTip();
    // Writes the settings file; a failure is logged and shown.
    int writeSettings();

    std::unique_ptr<Ui::OptionsDialog> ui;
    QString m_settingsFile;
};
