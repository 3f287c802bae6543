/*
 * Reports a failed consistency check and builds the web address for a problem report. The handler
 * writes to standard error first, then, on the GUI thread of a widget application, asks the user
 * and passes the problem to the installed sender. The report host and support address come from
 * the settings, with built-in defaults. The sender must be installed before a check fails, or the
 * user's consent leads only to a log warning.
 */
#include "core/zelassert.h"

#include "core/fileutils.h"
#include "core/zellogger.h"
#include "core/zelprogramfile.h"
#include "core/zelsettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>
#include <QThread>
#include <QUrlQuery>

#include <cstdio>

namespace ZELProblemReport
{
const char *const kReportHostKey = "ReportHost";
const char *const kSupportMailKey = "SupportMail";

namespace
{
// Set at start and read on the GUI thread only.
Sender g_sender;

// QUrlQuery expects values that are already percent-encoded. A "%" becomes "%25" here, so it is
// not later read as the start of an escape.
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

QUrl reportUrl(const Problem &problem, const QString &language)
{
    QString base = reportHost();
    // Removes all trailing slashes, since the path added below begins with one; a setting ending
    // in "//" still gives a single slash.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QUrl url(base + QStringLiteral("/software/reportproblem.php"));

    // Each value is encoded on its own, so "&", "=", "#", "+" or "%" inside one stay part of it.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("app"), encoded(Cindral::FileUtils::getFileName(ZELProgramFile::path())));
    // The "M" is joined to the version at compile time, so BRELWICK_VERSION must be a string
    // literal.
    query.addQueryItem(QStringLiteral("ver"), encoded(QStringLiteral(BRELWICK_VERSION "M")));
    query.addQueryItem(QStringLiteral("os"), QStringLiteral("win"));
    query.addQueryItem(QStringLiteral("lang"), encoded(language.isEmpty() ? QStringLiteral("default") : language));
    query.addQueryItem(QStringLiteral("condition"), encoded(QString::fromUtf8(problem.condition)));
    query.addQueryItem(QStringLiteral("sourceFile"), encoded(QString::fromUtf8(problem.file)));
    query.addQueryItem(QStringLiteral("line"), QString::number(problem.line));
    query.addQueryItem(QStringLiteral("function"), encoded(QString::fromUtf8(problem.function)));
    url.setQuery(query);
    return url;
}

// Replaces any earlier sender; passing an empty function removes it.
void setSender(Sender sender)
{
    g_sender = std::move(sender);
}
} // namespace ZELProblemReport

void __zelassert(const char *file, int line, QByteArray function, QByteArray condition)
{
    // A null file becomes an empty string, because both the %s below and the later QByteArray use
    // this pointer.
    const char *fileText = file ? file : "";
    std::fprintf(stderr, "Assertion failed at %s:%d inside %s Condition: %s", fileText, line, function.constData(),
                 condition.constData());
    // Flushed before the dialog opens, so the line is out even if the process ends while the box
    // is showing.
    std::fflush(stderr);

    // Message boxes need the widget application and its thread; anywhere else the line above is all.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    // The cast gives null both when no application object exists and when it is not a widget
    // application.
    if (!app || QThread::currentThread() != app->thread())
        return;

    // The numbers name argument positions, not reading order: %5, the support address, appears
    // before %1 to %4. Translations must keep the markers, and the argument list below must keep
    // its order.
    const QStringList lines = {
        QCoreApplication::translate("ZELProblemReport", "A problem occured during the execution of this application."),
        QCoreApplication::translate("ZELProblemReport", "Please click Ok to report this problem or Cancel to quit."),
        QString(),
        QCoreApplication::translate("ZELProblemReport", "If you have this same problem more often and can tell us"),
        QCoreApplication::translate("ZELProblemReport", "how to reproduce it, please contact %5"),
        QCoreApplication::translate("ZELProblemReport",
                                    "Please download the latest beta from our download page and verify"),
        QCoreApplication::translate("ZELProblemReport",
                                    "if the problem is still in the latest beta. The download link for"),
        QCoreApplication::translate("ZELProblemReport", "beta releases is at the bottom of the download page."),
        QString(),
        QCoreApplication::translate("ZELProblemReport", "Problem data:"),
        QCoreApplication::translate("ZELProblemReport", "Filename: %1 (%2)"),
        QCoreApplication::translate("ZELProblemReport", "Function: %3 condition %4"),
    };
    // One pass, so a "%2" inside the file, the function or the address is not filled in turn.
    const QString text = lines.join(QLatin1Char('\n'))
                             .arg(QString::fromUtf8(fileText), QString::number(line), QString::fromUtf8(function),
                                  QString::fromUtf8(condition), ZELProblemReport::supportMail());

    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ZELProblemReport", "A problem occured"), text,
                    QMessageBox::Ok | QMessageBox::Cancel, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setObjectName(QStringLiteral("problemReportBox"));
    // Conditions often contain "<" or "&"; as plain text they are shown literally instead of being
    // taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape or closing the window counts as Cancel, so nothing is sent unless Ok is chosen.
    box.setEscapeButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok)
        return;

    // Calling an empty std::function would throw, so a missing sender is caught here.
    if (!ZELProblemReport::g_sender)
    {
        ZLOG_WARNING << "no problem report sender installed; the report is not sent";
        return;
    }
    // Runs on the GUI thread, and the handler returns only when the sender does.
    ZELProblemReport::g_sender(ZELProblemReport::Problem{QByteArray(fileText), line, function, condition});
}
