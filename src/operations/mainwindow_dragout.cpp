// mainwindow_dragout.cpp: waiting for the drags out and the clipboard staging on the thread pool.

#include "window/mainwindow.h"

#include "views/zelpromisedmimedata.h"

#include <QEventLoop>
#include <QTimer>

void MainWindow::waitForBackgroundExtractions()
{
    if (!ZELPromisedMimeData::isStaging())
        return;
    // Their progress reaches the GUI thread through queued calls, so the wait keeps the loop running.
    QEventLoop wait;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &wait, [&wait] {
        if (!ZELPromisedMimeData::isStaging())
            wait.quit();
    });
    poll.start(10);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}
