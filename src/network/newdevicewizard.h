#pragma once

#include "core/zelfilesystementry.h"
#include "core/zelkey.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QMovie;
class ZELVault;

namespace Ui
{
class NewDeviceWizard;
}

// Prepares another USB drive to carry the program: the user picks a drive, the window downloads and checks
// the set-up package (zelDownload, then copyAppToFlash once it is unpacked), the wizard copies the program
// files to the drive, creates a new vault there under a fresh key wrapped with the user key, writes the
// drive's vault list and only then registers the vault with the running registry.
//
// It only adds files to a mounted drive. A drive that already carries settings, a vault list or a vault is
// refused, and a run that fails removes what it made and leaves the registry as it was.
//
// The window makes one per run with itself as parent, connects zelDownload and copyFileCancel to its
// download and the download's updateDownloadProgress, copyAppToFlash and downloadFail to the slots here,
// runs it modally and deletes it afterwards.
class NewDeviceWizard : public QDialog
{
    Q_OBJECT

public:
    enum Page
    {
        ChooseDrive = 0,
        Download = 1,
        Done = 2,
        Warning = 3
    };

    // userKey wraps the new vault's key and encrypts the drive's vault list (the window's MainWindow::key).
    explicit NewDeviceWizard(const ZELKey &userKey, QWidget *parent = nullptr);
    ~NewDeviceWizard() override;

    // The set-up package for this version on the download server.
    static QUrl packageUrl();

    // Results of copyFile.
    enum CopyResult
    {
        Copied = 0,
        SourceNotOpened = 1,
        DestinationNotOpened = 2,
        ReadFailed = 3,
        WriteFailed = 4
    };
    int copyFile(const QString &source, const QString &destination);

signals:
    void zelDownload(QUrl thelink);
    void copyFileCancel();

public slots:
    void updateDownLoadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFail(QString error);
    void copyAppToFlash();

private slots:
    void on_btnUSBSelectionNext_clicked();
    void on_btnUSBSelectionCancel_clicked();
    void on_btnCopyCancel_clicked();
    void on_btnCompleteClose_clicked();
    void on_btnWarningClose_clicked();

private:
    void addDeviceItems();
    // Why the drive at mountPoint must not be prepared; empty when it may.
    QString refusal(const QString &mountPoint) const;
    void showWarning(const QString &text);
    void copyBundleApp(const QString &source, const QString &destinationFolder, const QString &name);
    // The running program, as a temporary renamed into place, executable.
    int copyProgram(const QString &destination);
    // The running program's folder, whole, as a temporary folder renamed into place.
    int copyProgramFolder(const QString &source, const QString &destination);
    // Creates the vault and the lists; an empty result means done, otherwise the reason it failed.
    QString copyFileDone();
    // 0, or after the box has told the user the vault could not be written: KeyNotStored when its key could
    // not be wrapped into its key chain, 1 for any other file of the vault.
    enum
    {
        KeyNotStored = 2
    };
    int newFlashVault(const QString &name, const QString &folder, const ZELKey &key);
    // Takes back everything this run made: the half-made vault and the files and folders on the drive.
    void rollBack();
    bool makeFolder(const QString &path);
    static QString copyFailureText(int result, const QString &destination);

    std::unique_ptr<Ui::NewDeviceWizard> ui;
    ZELKey m_userKey;
    QMovie *m_spinner = nullptr;
    QString m_serial;
    QString m_mountPoint;
    QString m_settingsFolder;
    QString m_vaultFolder;
    QStringList m_sources;
    QStringList m_destinations;
    ZELFileSystemEntryList m_driveEntries;
    qint64 m_bytesCopied = 0;
    bool m_copying = false;
    QString m_failure; // why the copy stopped; empty while it goes on
    bool m_cancelled = false;
    // What this run made, for the roll-back: files, folders (outermost first), the vault object.
    QStringList m_madeFiles;
    QStringList m_madeFolders;
    bool m_vaultFolderExisted = false;
    QString m_madeProgramFolder; // a program folder this run put where there was none
    QString m_failedPath;        // the file of the program folder whose copy failed
    ZELVault *m_vault = nullptr;
};
