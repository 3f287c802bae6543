// mainwindow_help.cpp: the Help menu: About, the support centre and the update check.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "dialogs/aboutdialog.h"
#include "dialogs/zelweblinks.h"
#include "network/zelupdatecheck.h"
#include "network/zelupdatedownload.h"

void MainWindow::on_actionAbout_triggered()
{
    stopTimeOut();
    // No parent and nothing connected: the box neither reports activity nor closes at the lock, so the
    // idle timer stays stopped while it is open.
    AboutDialog about;
    about.setWindowTitle(windowTitle() + tr(" - About"));
    about.exec();
    startTimeOut();
}

void MainWindow::on_actionSupport_Center_triggered()
{
    stopTimeOut();
    ZELWebLinks::openSupportCenter(this);
    startTimeOut();
}

void MainWindow::on_actionCheckUpdate_triggered()
{
    stopTimeOut();
    updateCheck()->on_actionCheckUpdate_triggered();
    startTimeOut();
}

ZELUpdateCheck *MainWindow::updateCheck()
{
    // One check for the schedule and the menu, owned by the window with its download.
    if (!m_updateCheck)
    {
        m_updateCheck = new ZELUpdateCheck(this, {MainWindow::curLanguage, MainWindow::updateReleaseNote,
                                                  MainWindow::updateVer, MainWindow::updateLink});
        m_updateCheck->downloader()->setMountPoint(MainWindow::mountPoint);
    }
    return m_updateCheck;
}
