#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/zellogger.h"

// The views' calls into the window. The file operations behind several of them are not part of this
// build: they do nothing and report no success, so no caller goes on as if files had been moved.

void MainWindow::onCrytoWorkerCompleted() {}

bool MainWindow::encryptItems(const QString &targetPath, QStringList &)
{
    ZLOG_WARNING << "adding files to" << targetPath << "is not available in this build";
    return false;
}

bool MainWindow::decryptItems(QList<ZELItem *> &, QString target)
{
    ZLOG_WARNING << "extracting files to" << target << "is not available in this build";
    return false;
}

QString MainWindow::hostWindowTitle() const
{
    return windowTitle();
}

void MainWindow::activateAndRaise()
{
    activateWindow();
    raise();
}
