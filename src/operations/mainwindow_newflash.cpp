// mainwindow_newflash.cpp: New Flash Drive: another drive prepared to carry the program.

#include "window/mainwindow.h"

#include "network/newdevicewizard.h"
#include "network/zelupdatedownload.h"
#include "vault/zelfilesystem.h"
#include "window/mainwindow_shared.h"

// Prepares another drive to carry the program. The wizard asks for the drive; the download of the set-up
// package belongs to this run only, so that a second wizard never receives the first one's progress.
void MainWindow::on_actionNew_Flash_triggered()
{
    // The new drive's vault key is wrapped with the user key, which the read-only device mode lacks.
    if (isRavelin || !isLoggedIn)
        return;
    stopTimeOut();
    ZELUpdateDownload download(this);
    download.setMountPoint(MainWindow::mountPoint);
    bool accepted = false;
    {
        NewDeviceWizard wizard(MainWindow::key, this);
        connect(&wizard, &NewDeviceWizard::zelDownload, &download,
                qOverload<QUrl>(&ZELUpdateDownload::downloadAndInstallUpdate));
        connect(&wizard, &NewDeviceWizard::copyFileCancel, &download, &ZELUpdateDownload::cancelDownload);
        connect(&download, &ZELUpdateDownload::updateDownloadProgress, this, &MainWindow::updateDownloadProgress);
        connect(&download, &ZELUpdateDownload::copyAppToFlash, this, &MainWindow::copyAppToFlash);
        connect(&download, &ZELUpdateDownload::downloadFail, this, &MainWindow::downloadFail);
        connect(this, &MainWindow::updateDownloadProgress, &wizard, &NewDeviceWizard::updateDownLoadProgress);
        connect(this, &MainWindow::copyAppToFlash, &wizard, &NewDeviceWizard::copyAppToFlash);
        connect(this, &MainWindow::downloadFail, &wizard, &NewDeviceWizard::downloadFail);
        // The wizard holds a copy of the user key; the lock closes it.
        connect(this, &MainWindow::appLocked, &wizard, &QDialog::reject);
        accepted = wizard.exec() == QDialog::Accepted;
    }
    // A download still running when the wizard closed has nobody left to report to.
    if (download.isBusy())
        download.cancelDownload();
    if (accepted && isLoggedIn)
        updateView(ZELFileSystem::getInstance());
    if (isLoggedIn)
        startTimeOut();
}
