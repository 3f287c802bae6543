// mainwindow_viewhost.cpp: what the views ask of the window that no other file answers.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/zellogger.h"

// The views' calls into the window that belong to no operation of their own.

QString MainWindow::hostWindowTitle() const
{
    return windowTitle();
}

void MainWindow::activateAndRaise()
{
    activateWindow();
    raise();
}
