/*
 * Sends one problem report and does not return until the user has closed the message with the
 * outcome. install() hands send() to ZELProblemReport as its callback. send() starts the request,
 * runs a local event loop beside a timer-driven progress window until the request finishes, then
 * turns the error code into the result text.
 */
#include "window/problemreportsender.h"

#include "core/zeltimeouts.h"
#include "network/httphelper.h"
#include "window/mainwindow_shared.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>

void ProblemReportSender::install()
{
    ZELProblemReport::setSender(&ProblemReportSender::send);
}

void ProblemReportSender::send(const ZELProblemReport::Problem &problem)
{
    HttpHelper http(nullptr);
    http.setTimeOut(ZELTimeouts::problemReportMs());
    http.doRequest(ZELProblemReport::reportUrl(problem, MainWindowShared::curLanguage));

    QProgressDialog progress(nullptr, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    progress.setObjectName(QStringLiteral("problemReportProgress"));
    progress.setFixedSize(300, 80);
    progress.setLabelText(tr("Sending Report. . ."));
    progress.setCancelButton(nullptr);
    // The bar stays full once the steps pass its end instead of resetting and hiding itself.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setRange(0, 100);
    progress.setValue(0);
    progress.show();

    // The bar moves a step every 100 ms while the request runs; the loop ends with the request.
    int step = 0;
    QTimer ticks;
    ticks.setInterval(100);
    QObject::connect(&ticks, &QTimer::timeout, &progress, [&progress, &step] { progress.setValue(++step); });
    QEventLoop wait;
    QObject::connect(&http, &HttpHelper::finished, &wait, &QEventLoop::quit);
    // A request that has already ended will not emit finished again, and exec() would then never
    // return.
    if (http.isRunning())
    {
        ticks.start();
        wait.exec();
        ticks.stop();
    }
    progress.setValue(100);
    progress.repaint();
    progress.close();

    // Code 0 is success. Both arguments are filled in one pass, so a "%1" inside the error text
    // stays as it is.
    QString result = http.errorCode != 0
                         ? tr("Error sending report!\n%2 (%1)").arg(QString::number(http.errorCode), http.errorText)
                         : tr("Report was sent successful!");
    QMessageBox done(QMessageBox::Information, tr("Send Report"), result, QMessageBox::Ok, nullptr);
    done.setObjectName(QStringLiteral("problemReportResultBox"));
    // Markup in the error text shows as typed.
    done.setTextFormat(Qt::PlainText);
    done.exec();
}
