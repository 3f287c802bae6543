#pragma once

#include "core/zelfilesystementry.h"
#include "core/zelkey.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QUuid>

#include <memory>

class Backup;
class QTreeWidgetItem;
class QVBoxLayout;
class ZELItemContainer;
class ZELVault;
struct RestoreWizardForm;

// Restores a vault from one of its backups, page by page: the vault, the backup, the key (the vault's own,
// the current user key, a typed password or, in cloud mode, the cloud account's secret), a last question
// naming what will be replaced, the copy, and the end.
//
// The backup is copied into a new folder beside the target and must open with the key before anything of
// the current vault changes; only then are the folders switched. A restore that fails leaves the current
// vault as it was and says why. Created on the heap; deletes itself when it closes.
class RestoreWizard : public QDialog
{
    Q_OBJECT

public:
    // What the wizard reads of its opener's state, each value at the moment it needs it: the user key
    // (a lock replaces it), the folder of the backups and the cipher of the vault in view.
    struct Session
    {
        const ZELKey &userKey;
        const QString &backupPath;
        const int &vaultCipher;
    };

    RestoreWizard(QWidget *parent, bool cloudMode, const Session &session);
    ~RestoreWizard() override;

    void addVaultToCombo();
    void getListBackup(int &count, QString vaultId);
    void getListBackup();

public slots:
    void on_btnIntroNext_clicked();
    void cboListVaultChanged(int index);
    void on_btnIntroCancel_clicked();
    void on_btnRestoreSelectedItem_clicked();
    void restoreItemClicked(QTreeWidgetItem *item, int column);
    void on_btnRestore_clicked();
    void setProgress(qint64 bytes);
    void on_btnClose_clicked();
    void on_btnSelectVaultBack_clicked();
    void on_btnSelectVaultCancel_clicked();
    void on_btnPasswordBack_clicked();
    void on_btnIncorrectPassword_clicked();
    void on_btnRestoreBack_clicked();
    void on_btnRestoreCancel_clicked();
    void on_btnPasswordNext_clicked();
    void on_btnPasswordCancel_clicked();
    void on_btnIncorrectPasswordCancel_clicked();
    void on_btnRestoreErrorCancel_clicked();
    void on_btnRestoreErrorBack_clicked();
    void on_ledPassword_textEdited(QString text);

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

signals:
    void fileSystemChanged(ZELItemContainer *root);
    // The vault is about to be unloaded and replaced: everything still working on it must stop first.
    void vaultLeaving(ZELVault *vault);
    void updateRestore();

private:
    void closeWizard();
    void keyCheck();
    void passwordStep();
    void showConfirmPage();
    // The steps of the constructor: the frame, then the pages in their order.
    void addFrame();
    QVBoxLayout *newPage(const char *name);
    void addChoicePages();
    void addPasswordPages();
    void addRestorePages();
    // Widens the list's columns and the wizard to what the combo's and the list's texts need.
    void fitToContents();
    // The registered vault of the chosen record, found by id; null when it is gone.
    ZELVault *chosenVault() const;
    // The vault an unlisted restore outside cloud mode replaces; null when none is registered.
    ZELVault *firstVault() const;
    QString askCloudTarget();
    // The steps of the restore; each returns an empty text or the reason shown to the user.
    QString restoreOver(ZELVault *vault);
    QString restoreIntoNewFolder(const QString &folder);
    QString copyAndProve(const QString &folder, QUuid *id);
    void fail(const QString &reason);

    qint64 totalBytes = 0;
    qint64 copiedBytes = 0;
    ZELKey vaultKey;
    bool unlisted = false;
    QString targetPath;
    QString vaultName;
    QString backupFolder;
    std::unique_ptr<RestoreWizardForm> ui;
    Backup *backup = nullptr;
    ZELKey restoreKey;
    ZELFileSystemEntryList vaultEntries;
    bool cloudMode = false;
    const Session session;
    QUuid vaultId; // the chosen record's id
    bool restoring = false;
    // The restore stopped on the progress page after telling why (the restored vault could not be saved).
    bool stayOnProgress = false;
};
