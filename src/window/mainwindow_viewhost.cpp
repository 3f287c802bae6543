#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/zellogger.h"

// The views' calls into the window. The file operations behind several of them are not part of this
// build: they do nothing and report no success, so no caller goes on as if files had been moved.

bool MainWindow::copyDir(const QStringList &, QString target, bool)
{
    ZLOG_WARNING << "copying files to" << target << "is not available in this build";
    return false;
}

bool MainWindow::confirmFileDelete()
{
    // Never lets a drop delete its sources while the copy itself cannot be made.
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
