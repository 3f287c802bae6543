#include "core/zelassert.h"

#include "core/fileutils.h"
#include "core/zelsettings.h"
#include "network/httphelper.h"
#include "window/mainwindow_shared.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStringList>
#include <QThread>
#include <QUrlQuery>

#include <atomic>
#include <cstdio>

namespace ZELProblemReport
{
const char *const kReportHostKey = "ReportHost";
const char *const kSupportMailKey = "SupportMail";

namespace
{
std::atomic<unsigned long long> g_timeOut{60000};

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

QString reportHost()
{
    return ZELSettings::getInstance()
        ->value(QLatin1String(kReportHostKey), QStringLiteral("https://reports.example.invalid"))
        .toString();
}

QString supportMail()
{
    return ZELSettings::getInstance()
        ->value(QLatin1String(kSupportMailKey), QStringLiteral("support@example.invalid"))
        .toString();
}

QUrl reportUrl(const char *file, int line, const QByteArray &function, const QByteArray &condition)
{
    QString base = reportHost();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QUrl url(base + QStringLiteral("/software/reportproblem.php"));

    QString language =
        MainWindowShared::curLanguage.isEmpty() ? QStringLiteral("default") : MainWindowShared::curLanguage;
    // Each value is encoded on its own, so "&", "=", "#", "+" or "%" inside one stay part of it.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("app"),
                       encoded(Cindral::FileUtils::getFileName(QCoreApplication::applicationFilePath())));
    query.addQueryItem(QStringLiteral("ver"), encoded(QStringLiteral(BRELWICK_VERSION "M")));
    query.addQueryItem(QStringLiteral("os"), QStringLiteral("win"));
    query.addQueryItem(QStringLiteral("lang"), encoded(language));
    query.addQueryItem(QStringLiteral("condition"), encoded(QString::fromUtf8(condition)));
    query.addQueryItem(QStringLiteral("sourceFile"), encoded(QString::fromUtf8(file ? file : "")));
    query.addQueryItem(QStringLiteral("line"), QString::number(line));
    query.addQueryItem(QStringLiteral("function"), encoded(QString::fromUtf8(function)));
    url.setQuery(query);
    return url;
}

unsigned long long timeOut()
{
    return g_timeOut.load();
}

void setTimeOut(unsigned long long ms)
{
    g_timeOut = ms;
}
} // namespace ZELProblemReport

void __zelassert(const char *file, int line, QByteArray function, QByteArray condition)
{
    const char *fileText = file ? file : "";
    std::fprintf(stderr, "Assertion failed at %s:%d inside %s Condition: %s", fileText, line, function.constData(),
                 condition.constData());
    std::fflush(stderr);

    // Message boxes need the widget application and its thread; anywhere else the line above is all.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return;

    const QStringList lines = {
        QStringLiteral("A problem occured during the execution of this application."),
        QStringLiteral("Please click Ok to report this problem or Cancel to quit."),
        QString(),
        QStringLiteral("If you have this same problem more often and can tell us"),
        QStringLiteral("how to reproduce it, please contact ") + ZELProblemReport::supportMail(),
        QStringLiteral("Please download the latest beta from our download page and verify"),
        QStringLiteral("if the problem is still in the latest beta. The download link for"),
        QStringLiteral("beta releases is at the bottom of the download page."),
        QString(),
        QStringLiteral("Problem data:"),
        QStringLiteral("Filename: %1 (%2)"),
        QStringLiteral("Function: %3 condition %4"),
    };
    // One pass, so a "%2" inside the file or the function is not filled in turn.
    const QString text = lines.join(QLatin1Char('\n'))
                             .arg(QString::fromUtf8(fileText), QString::number(line), QString::fromUtf8(function),
                                  QString::fromUtf8(condition));

    QMessageBox box(QMessageBox::Critical, QStringLiteral("A problem occured"), text,
                    QMessageBox::Ok | QMessageBox::Cancel, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setObjectName(QStringLiteral("problemReportBox"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok)
        return;

    HttpHelper http(nullptr);
    http.setTimeOut(ZELProblemReport::timeOut());
    http.doRequest(ZELProblemReport::reportUrl(fileText, line, function, condition));

    QProgressDialog progress(nullptr, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    progress.setObjectName(QStringLiteral("problemReportProgress"));
    progress.setFixedSize(300, 80);
    progress.setLabelText(QStringLiteral("Sending Report. . ."));
    progress.setCancelButton(nullptr);
    // The bar stays full once the steps pass its end instead of resetting and hiding itself.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setRange(0, 100);
    progress.setValue(0);
    progress.show();

    int step = 0;
    while (http.isRunning())
    {
        progress.setValue(++step);
        QCoreApplication::processEvents();
        QThread::msleep(100);
    }
    progress.setValue(100);
    progress.repaint();
    QThread::msleep(100);
    progress.close();

    QString result =
        http.errorCode != 0
            ? QStringLiteral("Error sending report!\n%2 (%1)").arg(QString::number(http.errorCode), http.errorText)
            : QStringLiteral("Report was sent successful!");
    QMessageBox done(QMessageBox::Information, QStringLiteral("Send Report"), result, QMessageBox::Ok, nullptr);
    done.setObjectName(QStringLiteral("problemReportResultBox"));
    done.setTextFormat(Qt::PlainText);
    done.exec();
}
