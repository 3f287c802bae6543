/*
 * Follows a failed check from the problem box to the report on the wire and the box that tells the
 * result. Most tests call __zelassert directly, because it returns once its boxes are answered,
 * while ZEL_ASSERT ends the process and is therefore tried in a child. The boxes block the call,
 * so a ModalDriver must be given its answers before the check fails. One local server is shared by
 * the tests, which is why they compare counts from before and after. init restores the sender,
 * report host, language and time limit before each test, since single tests change them.
 */
#include "testmain.h"

#include "core/zelassert.h"
#include "core/zelsettings.h"
#include "core/zeltimeouts.h"
#include "localhttpsserver.h"
#include "modaldriver.h"
#include "network/tlssettings.h"
#include "testcertificates.h"
#include "window/mainwindow_shared.h"
#include "window/problemreportsender.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QLabel>
#include <QNetworkReply>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTcpServer>
#include <QTimer>

#include <memory>

using brelwick_test::LocalHttpsServer;
using brelwick_test::ModalDriver;
using brelwick_test::startLocalServer;
using brelwick_test::TestCertificates;

namespace
{
// The tests put only the base address of a server into the settings, so this path has to be added
// by the sender itself.
const char kReportPath[] = "/software/reportproblem.php";

// The values are joined with plus signs and not with arg(), so "%N" inside one of them stays as it
// is. boxTextKeepsPercentSequences depends on that.
QString expectedBoxText(const QString &mail, const QString &file, int line, const QString &function,
                        const QString &condition)
{
    return QStringLiteral("A problem occured during the execution of this application.\n"
                          "Please click Ok to report this problem or Cancel to quit.\n"
                          "\n"
                          "If you have this same problem more often and can tell us\n"
                          "how to reproduce it, please contact ") +
           mail +
           QStringLiteral("\n"
                          "Please download the latest beta from our download page and verify\n"
                          "if the problem is still in the latest beta. The download link for\n"
                          "beta releases is at the bottom of the download page.\n"
                          "\n"
                          "Problem data:\n"
                          "Filename: ") +
           file + QStringLiteral(" (") + QString::number(line) + QStringLiteral(")\nFunction: ") + function +
           QStringLiteral(" condition ") + condition;
}

// The address goes through the settings, where the sender finds it. It stays there until the next
// call, and init points it back to the shared server.
void setReportHost(const QUrl &base)
{
    ZELSettings::getInstance()->setValue(QLatin1String(ZELProblemReport::kReportHostKey), base.toString());
}
} // namespace

class TestZelAssert : public QObject
{
    Q_OBJECT

    std::unique_ptr<LocalHttpsServer> m_server;

    // The child side of checkSiteEndsProcess: a failed check, answered as the parent asks.
    void runChild(const QByteArray &answer)
    {
        // The child is a process of its own and does not know the certificate authority behind the
        // parent's server, so it has to trust it before it sends.
        QList<QSslCertificate> ca = QSslCertificate::fromPath(qEnvironmentVariable("BRELWICK_TEST_CA"));
        TlsSettings::addTrustedCertificates(ca);
        // The child has run initTestCase and init as well, and those chose its own server. This
        // call must come later, so that the report reaches the parent, which counts it.
        setReportHost(QUrl(qEnvironmentVariable("BRELWICK_TEST_REPORT_HOST")));
        ProblemReportSender::install();
        ModalDriver driver;
        // Agreeing to the report leads to two boxes, the question and the result. Cancel ends with
        // the first, so a second answer would wait for a box that never comes.
        if (answer == "ok")
            driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("problemReportBox"))
                .answerMessageBox(QMessageBox::Ok, QStringLiteral("problemReportResultBox"));
        else
            driver.answerMessageBox(QMessageBox::Cancel, QStringLiteral("problemReportBox"));
        // With 2 the condition becomes 3 == 4 and fails.
        int value = 2;
        // The parent looks for this condition text and for the name of this function in the
        // child's error output, so changing either one means changing the checks in
        // checkSiteEndsProcess too.
        ZEL_ASSERT(value + 1 == 4);
        // Reached only if the check lets the program go on. The parent searches the output for the
        // beginning of this line.
        std::fputs("execution continued past the check\n", stdout);
    }

private slots:
    void initTestCase()
    {
        const TestCertificates &certs = TestCertificates::get();
        QVERIFY2(certs.isValid(), qPrintable(certs.error));
        // Without this the client would refuse the shared server's certificate, and each report
        // would end like the "untrusted certificate" row.
        TlsSettings::addTrustedCertificates({certs.ca});
        m_server = startLocalServer(certs.server);
        m_server->route(kReportPath, LocalHttpsServer::reply(200, "OK", "thanks"));
        // This address is part of the box text, so the tests that compare the whole text rely on
        // it.
        ZELSettings::getInstance()->setValue(QLatin1String(ZELProblemReport::kSupportMailKey),
                                             QStringLiteral("help@example.invalid"));
    }

    // Undoes what earlier tests leave behind: a removed sender, the address of a server that is
    // gone, a chosen language and the limit of 400 ms.
    void init()
    {
        ProblemReportSender::install();
        setReportHost(m_server->baseUrl());
        MainWindowShared::curLanguage.clear();
        ZELTimeouts::setProblemReportMs(60000);
    }

    void cancelSendsNothing()
    {
        // Connections are counted and not requests, so even one that is opened and dropped without
        // a request would be noticed.
        int before = m_server->connectionCount();
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Cancel, QStringLiteral("problemReportBox"));
        // Does not return before the box is answered, so the driver has to know its answer by now.
        __zelassert("../shared/mainwindow_shared", 117, "updateView", "container");
        BRELWICK_VERIFY_DRIVER(driver);
        const ModalDriver::Seen &box = driver.seen().first();
        QCOMPARE(box.title, QStringLiteral("A problem occured"));
        QCOMPARE(box.icon, int(QMessageBox::Critical));
        QCOMPARE(box.text,
                 expectedBoxText(QStringLiteral("help@example.invalid"), QStringLiteral("../shared/mainwindow_shared"),
                                 117, QStringLiteral("updateView"), QStringLiteral("container")));
        // Nothing may be sent: a short spell in which no connection may come.
        brelwick_test::settle(300);
        QCOMPARE(m_server->connectionCount(), before);
    }

    // Until the program installs its sender, agreeing to the report sends nothing and shows nothing more.
    void withoutSenderOkSendsNothing()
    {
        // Takes away what init has just installed. The next init installs it again, so later tests
        // are not affected.
        ZELProblemReport::setSender(nullptr);
        int before = m_server->connectionCount();
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("problemReportBox"));
        __zelassert("file.cpp", 1, "f", "false");
        BRELWICK_VERIFY_DRIVER(driver);
        // Only the question was shown; a result box would make this two.
        QCOMPARE(driver.seen().size(), 1);
        // Nothing may be sent: a short spell in which no connection may come.
        brelwick_test::settle(300);
        QCOMPARE(m_server->connectionCount(), before);
    }

    // Box text is filled in one pass: "%N" inside a value stays as it is.
    void boxTextKeepsPercentSequences()
    {
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Cancel);
        // If the values were filled in one after the other, the "%2" brought in by the file name
        // could be taken for a place to fill with a later value.
        __zelassert("dir%4/file%2.cpp", 5, "f%1", "x%2==0");
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().text,
                 expectedBoxText(QStringLiteral("help@example.invalid"), QStringLiteral("dir%4/file%2.cpp"), 5,
                                 QStringLiteral("f%1"), QStringLiteral("x%2==0")));
    }

    void okSendsOneEncodedGet_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expectedLang");
        // An empty language must be sent as the word "default" and not as an empty value.
        QTest::newRow("no language chosen") << QString() << "default";
        QTest::newRow("german") << "de"
                                << "de";
    }
    void okSendsOneEncodedGet()
    {
        QFETCH(QString, language);
        QFETCH(QString, expectedLang);
        MainWindowShared::curLanguage = language;
        // Values that break a query built by plain text substitution.
        const QByteArray file = "../shared/dir %2/file#1.cpp";
        // Left as they are, "&" and "=" would end this value and add an item "Go" with the value
        // 1. The comparison of the key list below would catch that.
        const QByteArray function = "on_action&Go=1";
        // "%41%2F" must arrive as these six characters. If the percent signs were sent unencoded,
        // the server would read "A/". The last two bytes are one letter in UTF-8.
        const QByteArray condition = "a && b == c#d + x%2==0 && s == \"%41%2F\" \xc3\xa9";
        int before = m_server->requests().size();

        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("problemReportBox"))
            .answerMessageBox(QMessageBox::Ok, QStringLiteral("problemReportResultBox"));
        __zelassert(file.constData(), 4711, function, condition);
        BRELWICK_VERIFY_DRIVER(driver);

        // The shared server keeps the requests of earlier rows, so only those after the old count
        // belong to this one.
        QList<LocalHttpsServer::Request> requests = m_server->requests().mid(before);
        QCOMPARE(requests.size(), 1);
        const LocalHttpsServer::Request &r = requests.first();
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.path, QByteArray(kReportPath));
        // Raw blanks, "#" or "+" (a blank to form decoders) must not reach the wire.
        QVERIFY2(!r.query.contains(' ') && !r.query.contains('#') && !r.query.contains('+'), r.query.constData());
        QStringList keys;
        for (const auto &item : r.queryItems().queryItems())
            keys << item.first;
        // The comparison covers the order of the keys too, and a value that broke apart would show
        // up as an extra key.
        QCOMPARE(keys, QStringList({"app", "ver", "os", "lang", "condition", "sourceFile", "line", "function"}));
        QCOMPARE(r.value("app"), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QCOMPARE(r.value("ver"), QStringLiteral("6.2.48M"));
        // The expected value is fixed and does not follow the platform the test runs on.
        QCOMPARE(r.value("os"), QStringLiteral("win"));
        QCOMPARE(r.value("lang"), expectedLang);
        QCOMPARE(r.value("condition"), QString::fromUtf8(condition));
        QCOMPARE(r.value("sourceFile"), QString::fromUtf8(file));
        QCOMPARE(r.value("line"), QStringLiteral("4711"));
        QCOMPARE(r.value("function"), QString::fromUtf8(function));

        const ModalDriver::Seen &result = driver.seen().at(1);
        QCOMPARE(result.title, QStringLiteral("Send Report"));
        QCOMPARE(result.icon, int(QMessageBox::Information));
        QCOMPARE(result.text, QStringLiteral("Report was sent successful!"));
    }

    // "kind" picks the way the sending fails, and "code" is the error number that the result box
    // must show in brackets at its end.
    void failureShowsCodeAndText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::newRow("server error") << 0 << int(QNetworkReply::InternalServerError);
        QTest::newRow("nothing listening") << 1 << int(QNetworkReply::ConnectionRefusedError);
        QTest::newRow("untrusted certificate") << 2 << int(QNetworkReply::SslHandshakeFailedError);
        QTest::newRow("no answer in time") << 3 << int(QNetworkReply::TimeoutError);
        QTest::newRow("plain http report address") << 4 << int(QNetworkReply::ProtocolUnknownError);
        QTest::newRow("answer too large") << 5 << int(QNetworkReply::UnknownContentError);
    }
    void failureShowsCodeAndText()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        // Declared outside the branches because the server has to live until the report has been
        // tried further down.
        std::unique_ptr<LocalHttpsServer> server;
        if (kind == 0)
        {
            server = startLocalServer(TestCertificates::get().server);
            server->route(kReportPath, LocalHttpsServer::reply(500, "Internal Server Error", "down"));
            setReportHost(server->baseUrl());
        }
        else if (kind == 1)
        {
            QTcpServer probe;
            // Port 0 lets the system pick a free port. Closing the socket again leaves a port
            // number on which nothing listens, so the connection is refused at once.
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            // Starting from the shared server's address keeps its scheme and host, so the port is
            // the only difference.
            QUrl base = m_server->baseUrl();
            base.setPort(probe.serverPort());
            probe.close();
            setReportHost(base);
        }
        else if (kind == 2)
        {
            // This server shows a certificate that the client has no reason to trust, so the
            // handshake fails and no route is needed.
            server = startLocalServer(TestCertificates::get().rogue);
            setReportHost(server->baseUrl());
        }
        else if (kind == 4)
        {
            // "config.dat" is not authenticated: whoever writes it must not get the report in the clear.
            server = std::make_unique<LocalHttpsServer>();
            // Started without a certificate, the server has a plain http address.
            QVERIFY(server->start());
            setReportHost(server->baseUrl());
        }
        else if (kind == 5)
        {
            server = startLocalServer(TestCertificates::get().server);
            // 6 * 1024 * 1024 is 6291456 bytes, above the limit of 4194304 named in the expected
            // text, although the status is 200.
            server->route(kReportPath, LocalHttpsServer::reply(200, "OK", QByteArray(6 * 1024 * 1024, 'x')));
            setReportHost(server->baseUrl());
        }
        else
        {
            server = startLocalServer(TestCertificates::get().server);
            LocalHttpsServer::Response hang;
            // The server takes the request but never answers, so only the time limit can end the
            // wait.
            hang.hang = true;
            server->route(kReportPath, hang);
            setReportHost(server->baseUrl());
            // Short enough to keep the test quick; init sets the limit back to 60000 ms.
            ZELTimeouts::setProblemReportMs(400);
        }

        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("problemReportBox"))
            .answerMessageBox(QMessageBox::Ok, QStringLiteral("problemReportResultBox"));
        __zelassert("file.cpp", 1, "f", "false");
        BRELWICK_VERIFY_DRIVER(driver);
        QString text = driver.seen().at(1).text;
        QVERIFY2(text.startsWith(QLatin1String("Error sending report!\n")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral(" (%1)").arg(code)), qPrintable(text));
        // The first line with its line feed has 22 characters. What lies between it and the code
        // is the error text: for a timeout the end is " (4)", so four characters are cut off
        // there.
        QString errorText = text.mid(22, text.size() - 22 - QStringLiteral(" (%1)").arg(code).size());
        QVERIFY2(!errorText.trimmed().isEmpty(), qPrintable(text));
        // The texts for kinds 3, 4 and 5 are compared with known wording. For the others it is
        // enough that the text is not blank.
        if (kind == 3)
            QCOMPARE(errorText, QStringLiteral("The connection to the remote server is timed out"));
        if (kind == 4)
        {
            QVERIFY2(errorText.startsWith(QLatin1String("Only https addresses are accepted: http://")),
                     qPrintable(errorText));
            // The address must be refused before connecting; a connection that is opened and then
            // dropped would already count.
            QCOMPARE(server->connectionCount(), 0);
        }
        if (kind == 5)
            QCOMPARE(errorText, QStringLiteral("The answer of the server is larger than 4194304 bytes"));
    }

    void slowAnswerShowsProgress()
    {
        std::unique_ptr<LocalHttpsServer> server = startLocalServer(TestCertificates::get().server);
        LocalHttpsServer::Response slow = LocalHttpsServer::reply(200, "OK", "thanks");
        // Holds the answer back long enough for the progress dialog to appear and move.
        slow.delayMs = 1200;
        server->route(kReportPath, slow);
        setReportHost(server->baseUrl());

        // The start values are ones that fail the checks below, so the test cannot pass if the
        // sampler never sees the dialog.
        int highest = -1;
        QSize size;
        QString label;
        bool modal = true;
        QTimer sampler;
        // Runs inside the __zelassert call, because events are still handled while the report is
        // under way. The dialog exists only during that time, so its state is copied here for the
        // checks that follow.
        connect(&sampler, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *p = qobject_cast<QProgressDialog *>(w))
                    if (p->objectName() == QLatin1String("problemReportProgress") && p->isVisible())
                    {
                        highest = qMax(highest, p->value());
                        size = p->size();
                        label = p->labelText();
                        modal = p->isModal();
                    }
        });
        sampler.start(20);
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("problemReportBox"))
            .answerMessageBox(QMessageBox::Ok, QStringLiteral("problemReportResultBox"));
        __zelassert("file.cpp", 1, "f", "false");
        sampler.stop();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().at(1).text, QStringLiteral("Report was sent successful!"));
        // A lower bound is enough, as the exact value depends on the timing of the machine.
        QVERIFY2(highest >= 5, qPrintable(QString::number(highest)));
        QCOMPARE(size, QSize(300, 80));
        QCOMPARE(label, QStringLiteral("Sending Report. . ."));
        QVERIFY(!modal);
        // The dialog must be gone, or at least hidden, once the result has been shown.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!(qobject_cast<QProgressDialog *>(w) && w->isVisible()));
    }

    void checkSiteEndsProcess_data()
    {
        // The row names differ from the answers: the row "send" carries "ok". The parent has to
        // translate when it names the row for the child.
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("cancel") << QByteArray("cancel");
        QTest::newRow("send") << QByteArray("ok");
    }
    void checkSiteEndsProcess()
    {
        QFETCH(QByteArray, answer);
        // In the child this same function runs the failing check instead of starting a process.
        // The comparison with the row's answer keeps it from acting in the wrong row.
        if (qEnvironmentVariableIsSet("BRELWICK_ASSERT_CHILD"))
        {
            if (qgetenv("BRELWICK_ASSERT_CHILD") == answer)
                runChild(answer);
            // Reached in the child only if the check did not end it or the row is another one. Qt
            // Test would then print a PASS line, which the parent treats as a failure.
            return;
        }
        int before = m_server->requests().size();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_ASSERT_CHILD"), QString::fromLatin1(answer));
        // The child ends on purpose with everything still allocated: no leak report under the sanitizer.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        env.insert(QStringLiteral("BRELWICK_TEST_CA"), TestCertificates::get().caFile);
        env.insert(QStringLiteral("BRELWICK_TEST_REPORT_HOST"), m_server->baseUrl().toString());
        child.setProcessEnvironment(env);
        // Qt Test takes "function:row" as an argument and runs just that row, so the child does
        // not repeat the other tests.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("checkSiteEndsProcess:") +
                                                              QString::fromLatin1(answer == "ok" ? "send" : "cancel")});
        QVERIFY(child.waitForFinished(brelwick_test::scaledMs(60000)));
        QByteArray out = child.readAllStandardOutput();
        QByteArray err = child.readAllStandardError();
        // The process has to end in an orderly way with code 0, not by a crash or an abort.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // An exit code of 0 would also come from a child that ran to its end. The missing line and
        // the missing PASS show that it stopped at the check.
        QVERIFY2(!out.contains("execution continued"), out.constData());
        QVERIFY2(!out.contains("PASS   : TestZelAssert::checkSiteEndsProcess"), out.constData());
        QVERIFY2(err.contains("Assertion failed at " __FILE__ ":"), err.constData());
        QVERIFY2(err.contains(" inside runChild Condition: value + 1 == 4"), err.constData());
        // The child reports to the parent's server, so the count rises by one for "ok" and stays
        // the same for "cancel".
        QCOMPARE(m_server->requests().size() - before, answer == "ok" ? 1 : 0);
        if (answer == "ok")
            QCOMPARE(m_server->requests().last().value(QStringLiteral("condition")), QStringLiteral("value + 1 == 4"));
    }

    // Off the GUI thread there is no box to show: the handler only writes its line and returns.
    void offGuiThreadOnlyWrites()
    {
        // The driver gets no answers, so it expects no box at all.
        ModalDriver driver;
        QThread *t = QThread::create([] { __zelassert("file.cpp", 1, "worker", "false"); });
        t->start();
        // The thread must have ended before it is deleted, since Qt does not allow a running
        // QThread to be destroyed.
        QVERIFY(t->wait(brelwick_test::scaledMs(10000)));
        delete t;
        // No box may show: a short spell for the driver to see one.
        brelwick_test::settle(100);
        BRELWICK_VERIFY_DRIVER(driver);
    }
};

BRELWICK_TEST_MAIN(TestZelAssert)
#include "tst_zelassert.moc"
