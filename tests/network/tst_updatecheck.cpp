/*
 * Exercises the update check against a local HTTPS server: when a check is due, what the query
 * holds, how replies are read, and what the dialogs show and store. A test sets the server's reply
 * first, then starts the check or a dialog, while a modal driver answers the windows that would
 * otherwise block. Results come back through strings of the test object that the update values
 * refer to, and through the settings, which are looked at both in memory and on disk. Settings,
 * strings and time limits are shared by the tests, so they are reset before each one.
 */
#include "modaldriver.h"
#include "testmain.h"

#include "core/zelsettings.h"
#include "core/zeltimeouts.h"
#include "localhttpsserver.h"
#include "network/httphelper.h"
#include "network/tlssettings.h"
#include "network/updateavailabledialog.h"
#include "network/updateconfigdialog.h"
#include "network/zelupdatecheck.h"
#include "network/zelupdatedownload.h"
#include "testcertificates.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>

#include <memory>

using brelwick_test::LocalHttpsServer;
using brelwick_test::ModalDriver;
using brelwick_test::startLocalServer;
using brelwick_test::TestCertificates;

namespace
{
// The second note and url, nested in a later element, are there to be ignored: the expected result
// holds the first of each.
const QByteArray offer = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<update>\n  <version>6.2.49</version>\n"
                         "  <ReleaseNote><![CDATA[<p><b>Fixes</b></p>]]></ReleaseNote>\n"
                         "  <url>https://127.0.0.1/updates/6.2.49/zelcindral_update.bin</url>\n"
                         "  <more><ReleaseNote>second</ReleaseNote><url>https://other</url></more>\n</update>\n";

// An offer whose url lies inside `levels` nested elements.
QByteArray nested(int levels)
{
    // The url lies at depth levels + 2, since the update element and the url itself count too:
    // nested(1) gives update, n, url, which is three deep.
    QByteArray body = "<update><version>7</version>";
    for (int i = 0; i < levels; ++i)
        body += "<n>";
    body += "<url>https://deep</url>";
    for (int i = 0; i < levels; ++i)
        body += "</n>";
    return body + "</update>";
}

QString settingsPath()
{
    return brelwick_test::testRoot() + QStringLiteral("/Brelwick Settings/config.dat");
}

QVariant storedValue(const QString &name)
{
    // A separate object reads the file again, so a value that only sits in the shared instance's
    // memory is not mistaken for a stored one. An unreadable file gives a valid text, which makes
    // the checks for "nothing stored" fail instead of passing by accident.
    ZELSettings fromDisk;
    fromDisk.setFileName(settingsPath());
    if (fromDisk.read() != 0)
        return QStringLiteral("<unreadable>");
    return fromDisk.value(name);
}

void clearSettings()
{
    // The order matters: the shared instance reads again after the file is gone, so that values an
    // earlier test left in memory do not survive.
    QFile::remove(settingsPath());
    ZELSettings::getInstance()->read();
}
} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

    std::unique_ptr<LocalHttpsServer> m_server;
    // The window's update values, as the window hands them to the update code.
    QString m_language;
    QString m_releaseNote;
    QString m_version;
    QString m_link;
    // Refers to the four strings above and does not copy them: checkUpdate(m_values) changes
    // m_releaseNote and m_link, and a test may change m_language between two checks. It is
    // declared after them because members are built in the order of declaration.
    const ZELUpdateValues m_values{m_language, m_releaseNote, m_version, m_link};

    void answerCheck(const LocalHttpsServer::Response &r) { m_server->route("/cfu_cindral.php", r); }
    // Every status but 200 goes out with the phrase "Not Found", so this overload suits 200 and
    // 404.
    void answerCheck(int status, const QByteArray &body, const QByteArray &type = "application/xml")
    {
        LocalHttpsServer::Response r = LocalHttpsServer::reply(status, status == 200 ? "OK" : "Not Found", body);
        r.headers.append(qMakePair(QByteArray("Content-Type"), type));
        answerCheck(r);
    }

private slots:
    void initTestCase()
    {
        const TestCertificates &certs = TestCertificates::get();
        QVERIFY2(certs.isValid(), qPrintable(certs.error));
        // The test authority must be accepted before the first request, or the TLS handshake with
        // the local server fails and every check looks like a network error.
        TlsSettings::addTrustedCertificates({certs.ca});
        m_server = startLocalServer(certs.server);
        ZELUpdateCheck::setServerAddressForTests(m_server->baseUrl());
        QVERIFY(QDir().mkpath(QFileInfo(settingsPath()).path()));
        ZELSettings::getInstance()->setFileName(settingsPath());
        // QFAIL in the lambda records a failure but returns from the lambda alone; the running
        // test goes on after it.
        ZELUpdateDownload::setQuitHandler([] { QFAIL("nothing may quit"); });
    }

    void init()
    {
        // Runs before every test and every data row, so the short time limits, language and
        // settings of one row do not reach the next.
        clearSettings();
        m_releaseNote.clear();
        m_version.clear();
        m_link.clear();
        m_language = QStringLiteral("en");
        ZELTimeouts::reset();
    }

    void builtInServerIsHttps()
    {
        // An empty address brings back the built-in one. The local address is restored before the
        // first comparison, because a failing QCOMPARE leaves the function at once and the tests
        // after it would then address the real server.
        ZELUpdateCheck::setServerAddressForTests(QUrl());
        const QUrl builtIn = ZELUpdateCheck::checkUrl(m_language);
        ZELUpdateCheck::setServerAddressForTests(m_server->baseUrl());
        QCOMPARE(builtIn.scheme(), QStringLiteral("https"));
        QVERIFY(!builtIn.host().isEmpty());
    }

    void schedule_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("daysAgo"); // -1: never checked
        QTest::addColumn<bool>("due");
        // A check is due only when more days than the interval have passed. Counting back from 1
        // March 2026, 7 days give 22 February, which is not yet due, and 8 days give 21 February,
        // which is.
        QTest::newRow("weekly, 7 days") << 1 << 7 << false;
        QTest::newRow("weekly, 8 days") << 1 << 8 << true;
        QTest::newRow("two weeks, 14") << 2 << 14 << false;
        QTest::newRow("two weeks, 15") << 2 << 15 << true;
        QTest::newRow("monthly, 30") << 3 << 30 << false;
        QTest::newRow("monthly, 31") << 3 << 31 << true;
        // With an interval of two weeks a missing date does not make the check due, while with the
        // unset interval 0 it does.
        QTest::newRow("two weeks, never checked") << 2 << -1 << false;
        QTest::newRow("never, a year") << 4 << 365 << false;
        QTest::newRow("unset") << 0 << -1 << true;
        // Values outside 1 to 4 count as due whatever the date, even when the last check was
        // today.
        QTest::newRow("unknown value 7, today") << 7 << 0 << true;
        QTest::newRow("negative") << -1 << 0 << true;
    }
    void schedule()
    {
        QFETCH(int, interval);
        QFETCH(int, daysAgo);
        QFETCH(bool, due);
        // A fixed day keeps the rows independent of the clock; a negative daysAgo becomes a null
        // date.
        const QDate today(2026, 3, 1);
        QCOMPARE(ZELUpdateCheck::updateDue(interval, daysAgo < 0 ? QDate() : today.addDays(-daysAgo), today), due);
    }

    // The query carries each value encoded, whatever the language code holds.
    void query()
    {
        answerCheck(404, "none");
        // Each special character would do harm if sent as it is: "&rel=x" would add a second rel
        // value, "+" may be decoded as a space, and "%41" would arrive as "A".
        m_language = QStringLiteral("de&rel=x+y%41");
        const int before = m_server->requests().size();
        QCOMPARE(ZELUpdateCheck::checkUpdate(m_values), 2);
        const QList<LocalHttpsServer::Request> got = m_server->requests().mid(before);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().path, QByteArray("/cfu_cindral.php"));
        QCOMPARE(got.first().value(QStringLiteral("ver")), QStringLiteral("6.2.48"));
        QCOMPARE(got.first().value(QStringLiteral("os")), QStringLiteral("linux"));
        QCOMPARE(got.first().value(QStringLiteral("lang")), QStringLiteral("de&rel=x+y%41"));
        // Exactly one rel value shows that the one inside the language text stayed part of the
        // language.
        QCOMPARE(got.first().queryItems().allQueryItemValues(QStringLiteral("rel")), QStringList{"morvane"});
        QVERIFY(!got.first().query.contains('+'));

        // An ordinary language code pins the exact target, including the order of the four values.
        m_language = QStringLiteral("en");
        QCOMPARE(ZELUpdateCheck::checkUpdate(m_values), 2);
        QCOMPARE(m_server->requests().last().target,
                 QByteArray("/cfu_cindral.php?ver=6.2.48&os=linux&lang=en&rel=morvane"));
    }

    void results_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // The code is 0 when the reply was read, even if it holds no url; 2 when the request
        // failed or the reply was refused; 3 when the text is not complete XML. With 2 and 3 the
        // notes and the link keep their earlier values, while with 0 an element that is missing
        // leaves an empty text.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("link");
        QTest::newRow("offer, first elements win") << 200 << offer << 0 << "<p><b>Fixes</b></p>"
                                                   << "https://127.0.0.1/updates/6.2.49/zelcindral_update.bin";
        QTest::newRow("no url") << 200 << QByteArray("<update><version>7</version></update>") << 0 << ""
                                << "";
        QTest::newRow("404") << 404 << QByteArray("no") << 2 << "kept"
                             << "kept";
        QTest::newRow("not XML") << 200 << QByteArray("no update today") << 3 << "kept"
                                 << "kept";
        // Nested elements are read without recursion, and a reply deeper than any the server sends is refused.
        QTest::newRow("30,000 nested elements") << 200 << nested(30000) << 2 << "kept"
                                                << "kept";
        // Taking off 2 makes room for the outer element and the url, so the url lies exactly at
        // the allowed depth; the next row goes one deeper and is refused.
        QTest::newRow("deepest allowed") << 200 << nested(ZELUpdateCheck::maxReplyDepth - 2) << 0 << ""
                                         << "https://deep";
        QTest::newRow("one level deeper") << 200 << nested(ZELUpdateCheck::maxReplyDepth - 1) << 2 << "kept"
                                          << "kept";
        // Declared entities would expand a small reply into a huge text.
        QTest::newRow("entities") << 200
                                  << QByteArray("<!DOCTYPE u [<!ENTITY a \"aaaaaaaaaaaaaaaa\"><!ENTITY b "
                                                "\"&a;&a;&a;&a;&a;&a;&a;&a;\">]><u><ReleaseNote>&b;&b;&b;"
                                                "</ReleaseNote><url>x</url></u>")
                                  << 2 << "kept"
                                  << "kept";
        // A doctype alone does no harm, and the predefined entity and the character reference
        // still have to be decoded: &amp; gives "&" and &#x79; gives "y".
        QTest::newRow("a doctype without entities")
            << 200 << QByteArray("<!DOCTYPE u><u><url>x &amp; &#x79;</url></u>") << 0 << ""
            << "x & y";
        // The line breaks between the p elements are dropped, but the spaces within " two " and
        // the CDATA section are kept: "one" + " two " + " " gives "one two  " with two spaces at
        // the end.
        QTest::newRow("texts inside the element, white space between elements dropped")
            << 200 << QByteArray("<u><ReleaseNote>\n  <p>one</p>\n  <p> two </p><![CDATA[ ]]></ReleaseNote></u>") << 0
            << "one two  "
            << "";
        QTest::newRow("prefixed names are other names")
            << 200 << QByteArray("<u><a:url xmlns:a=\"urn:a\">no</a:url><url>yes</url></u>") << 0 << ""
            << "yes";
        QTest::newRow("empty reply") << 200 << QByteArray() << 3 << "kept"
                                     << "kept";
        QTest::newRow("cut short") << 200 << QByteArray("<u><url>x</url>") << 3 << "kept"
                                   << "kept";
        // The outer element is never closed, so a reply read to its end would give 3, as a cut one
        // does; code 2 shows that the size ended it.
        QTest::newRow("reply too large") << 200 << QByteArray("<update>") + QByteArray(5 * 1024 * 1024, ' ') << 2
                                         << "kept"
                                         << "kept";
    }
    void results()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QFETCH(QString, notes);
        QFETCH(QString, link);
        // Marker texts tell "left alone" apart from "set to empty", which an empty start value
        // could not.
        m_releaseNote = QStringLiteral("kept");
        m_link = QStringLiteral("kept");
        answerCheck(status, body);
        QCOMPARE(ZELUpdateCheck::checkUpdate(m_values), code);
        QCOMPARE(m_releaseNote, notes);
        QCOMPARE(m_link, link);
    }

    // A server that never answers: the check at start-up gives up within its own short limit, not the
    // longer one of a check by hand, and start-up goes on.
    void hangingServerLetsStartUpGoOn()
    {
        LocalHttpsServer::Response hang;
        hang.hang = true;
        // The server holds the connection for 20 s, longer than both client limits below, so the
        // client is the one that has to give up.
        hang.hangCloseMs = 20000;
        answerCheck(hang);
        ZELTimeouts::setUpdateCheckMs(15000);
        ZELTimeouts::setStartupUpdateCheckMs(300);
        QWidget window;
        ZELUpdateCheck updates(&window, m_values);
        ModalDriver driver; // nothing may be shown
        QElapsedTimer t;
        t.start();
        // The smaller of the two bounds counts: even if scaling for a slow machine raises 5 s a
        // lot, the limit stays at 14 s, below the 15 s it has to be told apart from.
        QVERIFY(!updates.autoCheckUpdate());
        // Well below the 15 s of the check by hand, however slow the machine.
        QVERIFY(t.elapsed() < qMin(brelwick_test::scaledMs(5000), 14000));
        BRELWICK_VERIFY_DRIVER(driver);
        // The date is stored although no answer came, so a dead server does not delay each start.
        QCOMPARE(ZELSettings::getInstance()->value(QStringLiteral("DateCheckUpdate")).toDate(), QDate::currentDate());
    }

    // Any awaited request has a limit even when its caller sets none.
    void httpHelperDefaultLimit()
    {
        LocalHttpsServer::Response hang;
        hang.hang = true;
        hang.hangCloseMs = 20000;
        m_server->route("/hang", hang);
        ZELTimeouts::setHttpRequestMs(300);
        HttpHelper h;
        h.doRequest(m_server->url(QStringLiteral("/hang")));
        // The request runs in the event loop, which this macro keeps turning while it waits.
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(!h.isRunning(), 5000);
        QCOMPARE(h.errorCode, int(QNetworkReply::TimeoutError));
    }

    // First start: the check runs, today is stored, the interval becomes weekly without a write.
    void firstStart()
    {
        answerCheck(404, "none");
        const int before = m_server->requests().size();
        QWidget window;
        ZELUpdateCheck updates(&window, m_values);
        QVERIFY(!updates.autoCheckUpdate());
        QCOMPARE(m_server->requests().size(), before + 1);
        ZELSettings *s = ZELSettings::getInstance();
        QCOMPARE(s->value(QStringLiteral("DateCheckUpdate")).toDate(), QDate::currentDate());
        QCOMPARE(s->value(QStringLiteral("CheckUpdate")).toInt(), 1);
        // The weekly interval is in the shared instance only: the instance is marked as changed,
        // and the file read afresh has no such value.
        QVERIFY(s->isDirty());
        QVERIFY(!storedValue(QStringLiteral("CheckUpdate")).isValid());

        // Not due a day later (the date is today): no request at all.
        s->write();
        // The interval is now 1 and the last check was today, so 0 days have passed and the
        // request count must stay where it was.
        QVERIFY(!updates.autoCheckUpdate());
        QCOMPARE(m_server->requests().size(), before + 1);
    }

    // The offer is shown; declining it lets start-up go on.
    void offerDeclined()
    {
        answerCheck(200, offer);
        // An interval of 7 is not a known choice and so is due on any day, which makes the check
        // run without a date being set up.
        ZELSettings::getInstance()->setValue(QStringLiteral("CheckUpdate"), 7);
        QWidget window;
        ZELUpdateCheck updates(&window, m_values);
        ModalDriver driver;
        // The reaction is registered before the check starts, because autoCheckUpdate blocks in
        // the modal dialog until it is closed. The handler returns an empty text for success and a
        // description for a failure.
        driver.expect(QStringLiteral("offer"), ModalDriver::named(QStringLiteral("UpdateAvailableDialog")),
                      [](QWidget *w) {
                          if (w->windowTitle() != QString::fromUtf8("Brelwick\u2122 - New Version Available"))
                              return QStringLiteral("title ") + w->windowTitle();
                          w->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
                          return QString();
                      });
        QVERIFY(!updates.autoCheckUpdate());
        BRELWICK_VERIFY_DRIVER(driver);
        // A setting that is not 0 is written at once, and stays as it was.
        QCOMPARE(storedValue(QStringLiteral("DateCheckUpdate")).toDate(), QDate::currentDate());
        QCOMPARE(storedValue(QStringLiteral("CheckUpdate")).toInt(), 7);
    }

    void configShowsStoredChoice_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("checked");
        // Nothing stored is shown as weekly, the same interval that a first start sets.
        QTest::newRow("absent") << QVariant() << "radOneWeek";
        QTest::newRow("1") << QVariant(1) << "radOneWeek";
        QTest::newRow("2") << QVariant(2) << "radEveryTwoWeek";
        QTest::newRow("3") << QVariant(3) << "radOneaMonth";
        QTest::newRow("4") << QVariant(4) << "radNeverNot";
        QTest::newRow("0") << QVariant(0) << "radNeverNot";
    }
    void configShowsStoredChoice()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, checked);
        if (stored.isValid())
            ZELSettings::getInstance()->setValue(QStringLiteral("CheckUpdate"), stored);
        UpdateConfigDialog d(m_values);
        QVERIFY(d.findChild<QRadioButton *>(checked)->isChecked());
        // The button named btnApply carries the label OK; the tests below use it to accept and
        // btnClose to cancel.
        QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("btnApply"))->text(), QStringLiteral("OK"));
    }

    // OK stores the choice (and a first date); Cancel stores nothing.
    void configOkAndCancel()
    {
        QWidget window;
        ZELUpdateCheck updates(&window, m_values);
        ModalDriver driver;
        driver.expect(QStringLiteral("config"), ModalDriver::named(QStringLiteral("UpdateConfigDialog")),
                      [](QWidget *w) {
                          // A choice differing from the preset one is made before cancelling, so a
                          // dialog that stored its state on closing would be noticed.
                          w->findChild<QRadioButton *>(QStringLiteral("radEveryTwoWeek"))->click();
                          w->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
                          return QString();
                      });
        updates.on_actionCheckUpdate_triggered();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(!storedValue(QStringLiteral("CheckUpdate")).isValid());

        driver.expect(QStringLiteral("config"), ModalDriver::named(QStringLiteral("UpdateConfigDialog")),
                      [](QWidget *w) {
                          if (w->windowTitle() != QString::fromUtf8("Brelwick\u2122 - Update Configuration"))
                              return QStringLiteral("title ") + w->windowTitle();
                          w->findChild<QRadioButton *>(QStringLiteral("radEveryTwoWeek"))->click();
                          w->findChild<QPushButton *>(QStringLiteral("btnApply"))->click();
                          return QString();
                      });
        updates.on_actionCheckUpdate_triggered();
        BRELWICK_VERIFY_DRIVER(driver);
        // 2 is the stored number for "every two weeks", the same one that configShowsStoredChoice
        // maps back to that button.
        QCOMPARE(storedValue(QStringLiteral("CheckUpdate")).toInt(), 2);
        QCOMPARE(storedValue(QStringLiteral("DateCheckUpdate")).toDate(), QDate::currentDate());
    }

    // "Check for updates now": the date is stored whatever the answer; then the box, the offer or nothing.
    void checkNow_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        QTest::newRow("404") << 404 << QByteArray("none") << "QMessageBox";
        QTest::newRow("not XML") << 200 << QByteArray("nothing") << "";
        QTest::newRow("offer") << 200 << offer << "UpdateAvailableDialog";
    }
    void checkNow()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        answerCheck(status, body);
        UpdateConfigDialog d(m_values);
        QSignalSpy confirmed(&d, &UpdateConfigDialog::confirmUpdate);
        ModalDriver driver;
        // The answers are prepared before the click, since the click itself runs the check and the
        // modal windows and returns only after they are closed.
        if (shown == QLatin1String("QMessageBox"))
            driver.answerMessageBox(QMessageBox::Close);
        else if (!shown.isEmpty())
            driver.pressButton(QStringLiteral("btnCancel"), shown);
        d.show();
        d.findChild<QPushButton *>(QStringLiteral("btnCheckUpdateNow"))->click();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(storedValue(QStringLiteral("DateCheckUpdate")).toDate(), QDate::currentDate());
        // Counts the windows seen, so a second box after the expected one fails too, and so does
        // any window after a reply that is not XML.
        QCOMPARE(driver.seen().size(), shown.isEmpty() ? 0 : 1);
        if (shown == QLatin1String("QMessageBox"))
            QCOMPARE(
                driver.seen().first().text,
                QString::fromUtf8("Thank you for using Brelwick\u2122\nYou are using Brelwick\u2122 6.2.48M. There "
                                  "are currently no updates available.\nPlease try again later."));
        QVERIFY(d.isVisible()); // the settings stay open
        // The offer was cancelled in the one row that shows it, so no row may report a confirmed
        // update.
        QCOMPARE(confirmed.size(), 0);
    }

    // Update is emitted once, after the dialog was hidden and accepted.
    void updateAcceptsFirst()
    {
        UpdateAvailableDialog d;
        int emitted = 0;
        bool hiddenAndAccepted = false;
        // The state is taken at the moment of the signal. After exec() has returned the dialog is
        // hidden and accepted anyway, so a check there could not show the order.
        connect(&d, &UpdateAvailableDialog::Update, this, [&] {
            ++emitted;
            hiddenAndAccepted = !d.isVisible() && d.result() == QDialog::Accepted;
        });
        // exec() blocks, so the click is queued first and runs as soon as the dialog's own event
        // loop starts.
        QTimer::singleShot(0, &d, [&] { d.findChild<QPushButton *>(QStringLiteral("btnUpdate"))->click(); });
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QCOMPARE(emitted, 1);
        QVERIFY(hiddenAndAccepted);
    }

    void releaseNotes_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("shownText");
        QTest::newRow("html") << "<p><b>Fixes</b> and more</p>"
                              << "Fixes and more";
        // A "<" followed by a space is no tag; shown as HTML, such a text could lose characters.
        QTest::newRow("plain") << "1 < 2 and a * b"
                               << "1 < 2 and a * b";
    }
    void releaseNotes()
    {
        QFETCH(QString, notes);
        QFETCH(QString, shownText);
        UpdateAvailableDialog d;
        d.SetReleaseNotes(notes);
        QCOMPARE(d.findChild<QTextEdit *>(QStringLiteral("txtReleaseNotes"))->toPlainText(), shownText);
    }

    // A language change sets the form texts again but keeps the caller's title.
    void retranslateKeepsTitle()
    {
        UpdateAvailableDialog a;
        UpdateConfigDialog c(m_values);
        // The list needs one element type, hence the casts of both dialogs to their common base.
        for (QDialog *d : {static_cast<QDialog *>(&a), static_cast<QDialog *>(&c)})
        {
            d->setWindowTitle(QStringLiteral("Brelwick - mine"));
            QEvent change(QEvent::LanguageChange);
            // sendEvent delivers the event before it returns, so the title can be compared on the
            // next line.
            QCoreApplication::sendEvent(d, &change);
            QCOMPARE(d->windowTitle(), QStringLiteral("Brelwick - mine"));
        }
        QCOMPARE(a.findChild<QPushButton *>(QStringLiteral("btnUpdate"))->text(), QStringLiteral("Update"));
    }
};

BRELWICK_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
