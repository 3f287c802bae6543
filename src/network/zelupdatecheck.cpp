#include "network/zelupdatecheck.h"

#include "core/zellogger.h"
#include "core/zelsettingkeys.h"
#include "core/zelsettings.h"
#include "core/zeltimeouts.h"
#include "network/httphelper.h"
#include "network/updateavailabledialog.h"
#include "network/updateconfigdialog.h"
#include "network/zelupdatedownload.h"

#include "core/zelhandoff.h"
#include "network/replyguard.h"

#include <QDebug>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <QUrlQuery>
#include <QWidget>
#include <QXmlStreamReader>

#include <memory>
#include <mutex>

#ifndef BRELWICK_UPDATE_SERVER
#define BRELWICK_UPDATE_SERVER "https://update.brelwick.example.com"
#endif

namespace
{
std::mutex serverMutex;
QUrl testServer;

QString productTitle()
{
    return QStringLiteral("Brelwick") + QChar(0x2122);
}
} // namespace

int ZELUpdateCheck::readReply(const QString &text, Offer &offer)
{
    if (text.size() > ReplyGuard::maxDocumentSize)
        return 2;
    const QString names[3] = {QStringLiteral("ReleaseNote"), QStringLiteral("version"), QStringLiteral("url")};
    Offer read;
    QString *fields[3] = {&read.releaseNote, &read.version, &read.link};
    // The depth at which each field's element opened, while its text is being gathered; -1 before it, -2 once
    // it has closed (only the first element of each name counts).
    int openedAt[3] = {-1, -1, -1};

    QXmlStreamReader xml(text);
    xml.setNamespaceProcessing(false);
    int depth = 0;
    while (!xml.atEnd())
    {
        switch (xml.readNext())
        {
        case QXmlStreamReader::DTD:
            // Declared entities are the one way a small reply expands into a huge text: a reply has no use
            // for them.
            if (!xml.entityDeclarations().isEmpty())
                return 2;
            break;
        case QXmlStreamReader::StartElement:
            if (++depth > maxReplyDepth)
                return 2;
            for (int i = 0; i < 3; ++i)
            {
                if (openedAt[i] == -1 && xml.qualifiedName() == names[i])
                    openedAt[i] = depth;
            }
            break;
        case QXmlStreamReader::EndElement:
            for (int i = 0; i < 3; ++i)
            {
                if (openedAt[i] == depth)
                    openedAt[i] = -2;
            }
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Text of nothing but white space between elements is not content.
            if (xml.isWhitespace() && !xml.isCDATA())
                break;
            for (int i = 0; i < 3; ++i)
            {
                if (openedAt[i] > 0)
                    fields[i]->append(xml.text());
            }
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        return 3;
    offer = read;
    return 0;
}

ZELUpdateCheck::ZELUpdateCheck(QWidget *window, const ZELUpdateValues &values)
    : QObject(window), m_window(window), m_values(values), m_download(new ZELUpdateDownload(window, this))
{
    m_download->setUpdateValues(&m_values);
}

ZELUpdateCheck::~ZELUpdateCheck() = default;

QUrl ZELUpdateCheck::serverAddress()
{
    {
        std::lock_guard<std::mutex> lock(serverMutex);
        if (testServer.isValid())
            return testServer;
    }
    return QUrl(QStringLiteral(BRELWICK_UPDATE_SERVER));
}

void ZELUpdateCheck::setServerAddressForTests(const QUrl &url)
{
    std::lock_guard<std::mutex> lock(serverMutex);
    testServer = url;
}

bool ZELUpdateCheck::updateDue(int interval, const QDate &last, const QDate &today)
{
    const qint64 days = last.isNull() ? 0 : last.daysTo(today);
    switch (interval)
    {
    case 1:
        return days >= 8;
    case 2:
        return days >= 15;
    case 3:
        return days >= 31;
    case 4:
        return false;
    default:
        return true;
    }
}

QUrl ZELUpdateCheck::checkUrl(const QString &language)
{
    QUrl url = serverAddress();
    url.setPath(QStringLiteral("/cfu_cindral.php"));
    // The version without its edition letter.
    const QString version = QStringLiteral(BRELWICK_VERSION);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ver"), version);
    query.addQueryItem(QStringLiteral("os"), QStringLiteral("linux"));
    // The language comes from the command line: '+' would read as a blank on the server.
    query.addQueryItem(QStringLiteral("lang"), QString(language)
                                                   .replace(QLatin1Char('%'), QStringLiteral("%25"))
                                                   .replace(QLatin1Char('+'), QStringLiteral("%2B")));
    query.addQueryItem(QStringLiteral("rel"), QStringLiteral("morvane"));
    url.setQuery(query);
    return url;
}

int ZELUpdateCheck::checkUpdate(const ZELUpdateValues &values, int limitMs)
{
    HttpHelper http;
    http.setTimeOut(static_cast<unsigned long long>(qMax(1, limitMs > 0 ? limitMs : ZELTimeouts::updateCheckMs())));
    http.doRequest(checkUrl(values.language));

    QProgressDialog box(nullptr, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    box.setObjectName(QStringLiteral("checkUpdateProgress"));
    box.setWindowModality(Qt::NonModal);
    box.setFixedSize(420, 80);
    box.setLabelText(tr("Checking for updates... please wait"));
    box.setCancelButton(nullptr);
    box.setAutoClose(false);
    box.setAutoReset(false);
    box.setRange(0, 100);
    box.setValue(0);
    box.show();

    // The loop wakes for the network's events and a slow tick that moves the bar.
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(50);
    int counter = 1;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (!http.isRunning())
            loop.quit();
        else
            box.setValue(counter++ % 100);
    });
    tick.start();
    if (http.isRunning())
        loop.exec();
    tick.stop();
    // The application may be quitting, which ends every loop: the request must not outlive this call.
    if (http.isRunning())
        http.abort();

    if (http.errorCode != 0)
    {
        box.close();
        return http.errorCode == 101 ? 1 : 2;
    }

    // The reply is read on the pool: a reply near the size limit keeps the reader busy for a while, and the
    // box stays up meanwhile. The work owns what it reads, so a quit that ends the loop early cannot leave
    // it reading freed data.
    struct Reading
    {
        QString text;
        Offer offer;
        int result = 3;
    };
    auto reading = std::make_shared<Reading>();
    reading->text = http.replyText;
    http.replyText.clear();
    const QFuture<void> done = ZELHandOff::run([reading] {
        reading->result = readReply(reading->text, reading->offer);
        reading->text.clear();
    });
    if (!ZELHandOff::finished(done))
    {
        QObject::disconnect(&tick, nullptr, &loop, nullptr);
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            if (ZELHandOff::finished(done))
                loop.quit();
        });
        tick.start();
        loop.exec();
        tick.stop();
    }
    // Bounded work: the loop may also have ended for a quit.
    ZELHandOff::waitFor(done);

    box.setValue(100);
    box.repaint();
    box.close();

    if (reading->result == 3)
    {
        qDebug() << "setContent returned"
                 << "false";
        return 3;
    }
    if (reading->result != 0)
    {
        ZLOG_WARNING << "update reply refused: too deep, too large or declaring entities";
        return 2;
    }
    values.releaseNote = reading->offer.releaseNote;
    values.version = reading->offer.version;
    values.link = reading->offer.link;
    return 0;
}

bool ZELUpdateCheck::autoCheckUpdate()
{
    ZELSettings *settings = ZELSettings::getInstance();
    const int interval = ZELSettingKeys::CheckUpdate.value(settings);
    const QDate last = ZELSettingKeys::DateCheckUpdate.value(settings);
    const QDate today = QDate::currentDate();
    const qint64 days = last.isNull() ? 0 : last.daysTo(today);
    ZLOG_INFO << "Update interval" << interval;
    ZLOG_INFO << "Last check for updates was on" << last.toString(Qt::TextDate);
    ZLOG_INFO << "Days since last check for updates" << days;
    if (!updateDue(interval, last, today))
        return false;

    ZELSettingKeys::DateCheckUpdate.setValue(today, settings);
    if (interval != 0)
        settings->write();
    else
        ZELSettingKeys::CheckUpdate.setValue(1, settings);
    // The window is not up yet and its user has no way to end the wait: a network that accepts and never
    // answers must not hold the start for long.
    return autoUpdate(ZELTimeouts::startupUpdateCheckMs());
}

bool ZELUpdateCheck::autoUpdate(int limitMs)
{
    ZLOG_INFO << "Checking for updates";
    if (checkUpdate(m_values, limitMs) != 0)
    {
        ZLOG_INFO << "No update available";
        return false;
    }
    ZLOG_INFO << "Yes there is an update available";
    UpdateAvailableDialog *dialog = new UpdateAvailableDialog(m_window);
    dialog->setWindowTitle(productTitle() + tr(" - New Version Available"));
    dialog->SetReleaseNotes(m_values.releaseNote);
    connect(dialog, &UpdateAvailableDialog::Update, m_download,
            qOverload<>(&ZELUpdateDownload::downloadAndInstallUpdate));
    const bool accepted = dialog->exec() == QDialog::Accepted;
    dialog->deleteLater();
    // Start-up ends only when there is an updater to take over.
    return accepted && m_download->updaterStarted();
}

void ZELUpdateCheck::on_actionCheckUpdate_triggered()
{
    UpdateConfigDialog *dialog = new UpdateConfigDialog(m_values, m_window);
    dialog->setWindowTitle(productTitle() + tr(" - Update Configuration"));
    connect(dialog, &UpdateConfigDialog::confirmUpdate, m_download,
            qOverload<>(&ZELUpdateDownload::downloadAndInstallUpdate));
    const int result = dialog->exec();
    const int interval = dialog->updateInterval;
    dialog->deleteLater();
    if (result != QDialog::Accepted)
        return;
    ZLOG_INFO << "Update setting set to" << interval;
    ZELSettings *settings = ZELSettings::getInstance();
    ZELSettingKeys::CheckUpdate.setValue(interval, settings);
    if (!ZELSettingKeys::DateCheckUpdate.isStored(settings))
        ZELSettingKeys::DateCheckUpdate.setValue(QDate::currentDate(), settings);
    if (settings->isDirty())
        settings->write();
}
