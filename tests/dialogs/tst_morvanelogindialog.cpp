/*
 * Tests the cloud login dialog against a local HTTPS server that answers the reachability probe,
 * the token request and the secrets request. A test sets the server's replies, fills in the form
 * and presses Login, while a ModalDriver answers the message boxes; then it checks the texts, the
 * dialog's result and the requests that arrived. The server and its request log live as long as
 * the test object, so tests compare counts taken before and after. The login manager is a
 * singleton, so init() clears it and restores the settings and replies before each test.
 */
#include "testmain.h"

#include "localhttpsserver.h"
#include "modaldriver.h"
#include "network/cloudsettings.h"
#include "network/morvanelogindialog.h"
#include "network/morvaneloginmanager.h"
#include "network/tlssettings.h"
#include "testcertificates.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>

#include <functional>
#include <memory>

using brelwick_test::LocalHttpsServer;
using brelwick_test::ModalDriver;
using brelwick_test::startLocalServer;
using brelwick_test::TestCertificates;

namespace
{
// Body of a successful token reply, served by setTokensReply(200). The lifetime is in seconds, so
// 3600 is one hour.
const QByteArray kTokens = R"({"access_token":"AT","refresh_token":"RT","id_token":"IT","expires_in":3600})";

bool waitFor(const std::function<bool()> &done, int timeoutMs = 10000)
{
    return brelwick_test::waitUntil(done, timeoutMs);
}

// Goes through the dialog's own translation context, so the expected text matches what the dialog
// shows in whichever language is loaded.
QString wrongPassword()
{
    return MorvaneLoginDialog::tr("Your password or email is not correct. Please try again.");
}
} // namespace

class TestMorvaneLoginDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<LocalHttpsServer> m_server;
    // The baseline built in initTestCase(). A test that needs other values changes a copy, and
    // init() puts these back.
    CloudSettings::Values m_values;

    // Counts over the whole life of the server, so one call means little by itself; callers
    // subtract an earlier count. Probes and secrets requests are left out.
    int signInRequests() const
    {
        int n = 0;
        for (const LocalHttpsServer::Request &r : m_server->requests())
            if (r.path == "/v9/identity/tokens")
                ++n;
        return n;
    }

    static void fill(QDialog *d, const QString &user, const QString &password)
    {
        d->findChild<QLineEdit *>(QStringLiteral("lneUser"))->setText(user);
        d->findChild<QLineEdit *>(QStringLiteral("lnePassw"))->setText(password);
    }
    // Login is the standard Ok button of the box. click() runs its handler at once, but the
    // replies arrive later, so callers have to wait for the outcome.
    static void pressLogin(QDialog *d)
    {
        d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    }

    // One Login press that ends in a message box; returns its text.
    QString loginExpectingBox(MorvaneLoginDialog &d, const QString &password)
    {
        // The driver must be in place before the press, as a message box may come up and block
        // during it.
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        fill(&d, QStringLiteral("a@b.c"), password);
        pressLogin(&d);
        if (!waitFor([&] { return driver.allAnswered(); }))
            return QStringLiteral("<no box>");
        // A second box would follow at once: a short spell in which none may show.
        brelwick_test::settle(20);
        // The marker texts match no real message, so a missing, extra or unexpected box fails in
        // the caller's comparison.
        return driver.ok() && driver.seen().size() == 1 ? driver.seen().first().text : QStringLiteral("<wrong boxes>");
    }

    // Replaces the reply for the token requests that follow. Any status other than 200 yields the
    // 401 refusal.
    void setTokensReply(int status)
    {
        m_server->route("/v9/identity/tokens",
                        status == 200 ? LocalHttpsServer::reply(200, "OK", kTokens)
                                      : LocalHttpsServer::reply(401, "Unauthorized", R"({"error":"invalid_grant"})"));
    }

private slots:
    void initTestCase()
    {
        const TestCertificates &certs = TestCertificates::get();
        QVERIFY2(certs.isValid(), qPrintable(certs.error));
        // The test CA has to be known before the first request, or the TLS handshake with the
        // local server would fail verification.
        TlsSettings::addTrustedCertificates({certs.ca});
        m_server = startLocalServer(certs.server);
        m_server->route("/", LocalHttpsServer::reply(200, "OK", "up"));
        // The addresses can be filled in only now, because they are taken from the running server.
        m_values.serviceUrl = m_server->url(QStringLiteral("/v9/")).toString();
        // Staging points to the same server, so whichever address is picked, the requests stay
        // local.
        m_values.stagingUrl = m_values.serviceUrl;
        m_values.checkUrl = m_server->url(QStringLiteral("/")).toString();
        m_values.resetUrl = QStringLiteral("https://reset.example/page");
        m_values.clientId = QStringLiteral("1234");
        m_values.secretDomain = QStringLiteral("d");
        CloudSettings::setForTesting(m_values);
    }

    // Undoes what single tests change: the unreachable probe address, the 401 token reply, the
    // failing secrets reply and the login data in the singleton.
    void init()
    {
        CloudSettings::setForTesting(m_values);
        setTokensReply(200);
        m_server->route("/v9/secrets", LocalHttpsServer::reply(200, "OK", R"({"secret":"S"})"));
        MorVaneLoginManager::instance()->clearLoginData();
    }

    void form()
    {
        MorvaneLoginDialog d;
        QCOMPARE(d.objectName(), QStringLiteral("MorvaneLoginDialog"));
        QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("lnePassw"))->echoMode(), QLineEdit::Password);
        // The address comes from m_values, which shows that the label is built from the settings
        // and not from fixed text.
        QVERIFY(d.findChild<QLabel *>(QStringLiteral("lblPass_2"))
                    ->text()
                    .contains(QLatin1String("https://reset.example/page")));
        QVERIFY(!d.findChild<QLabel *>(QStringLiteral("lblIcon"))->pixmap(Qt::ReturnByValue).isNull());
    }

    // The caller's pattern: a reachable service runs the dialog inside testCloudConnection.
    void reachableSignInToSecret()
    {
        QWidget window;
        MorvaneLoginDialog d(&window);
        d.setWindowTitle(QStringLiteral("Brelwick - User Login"));
        int shown = 0;
        // Starts at -1, which is neither Accepted nor Rejected, so the check below also fails if
        // exec() never ran.
        int result = -1;
        connect(&d, &MorvaneLoginDialog::connectionStatus, &d, [&](bool connected) {
            if (connected)
            {
                ++shown;
                // The dialog runs inside the signal handler, so testCloudConnection() does not
                // return to the test before the sign-in is over if the signal comes during that
                // call.
                result = d.exec();
            }
        });
        ModalDriver driver;
        driver.expect(QStringLiteral("login dialog"), ModalDriver::named(QStringLiteral("MorvaneLoginDialog")),
                      [](QWidget *w) {
                          auto *dialog = qobject_cast<QDialog *>(w);
                          fill(dialog, QStringLiteral("a@b.c"), QStringLiteral("pw"));
                          pressLogin(dialog);
                          return QString();
                      });
        d.testCloudConnection();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(shown, 1);
        QCOMPARE(result, int(QDialog::Accepted));
        // The value comes from the secrets route set in init(), so both requests, tokens and then
        // secrets, must have succeeded.
        QCOMPARE(MorVaneLoginManager::instance()->getSecret(), QStringLiteral("S"));
    }

    void unreachableServiceWarnsOnce()
    {
        // Listening for a moment makes the system hand out a free port. Once closed, nothing
        // answers there and the probe is refused quickly instead of running into a timeout.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        CloudSettings::Values v = m_values;
        v.checkUrl = QStringLiteral("https://127.0.0.1:%1/").arg(port);
        CloudSettings::setForTesting(v);

        QWidget window;
        window.setObjectName(QStringLiteral("callerWindow"));
        MorvaneLoginDialog d(&window);
        QList<bool> statuses;
        connect(&d, &MorvaneLoginDialog::connectionStatus, &d, [&](bool connected) {
            statuses << connected;
            if (connected)
                d.exec();
        });
        QWidget *boxParent = nullptr;
        ModalDriver driver;
        driver.expect(QStringLiteral("unreachable warning"), ModalDriver::messageBox(), [&](QWidget *w) {
            // Read while the box is still open, since it may be gone after the click. The parent
            // must be the caller's window, as the login dialog itself is never shown here.
            boxParent = w->parentWidget();
            qobject_cast<QMessageBox *>(w)->button(QMessageBox::Ok)->click();
            return QString();
        });
        d.testCloudConnection();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(
            driver.seen().first().text,
            MorvaneLoginDialog::tr("The Cloud Login service is not reachable, please check you Internet connection."));
        QCOMPARE(boxParent, &window);
        // Exactly one status, and it is false: a repeated signal or a later true would make the
        // lists differ.
        QCOMPARE(statuses, QList<bool>{false});
        QVERIFY(!d.isVisible());
        QVERIFY(MorVaneLoginManager::instance()->getSecret().isEmpty());
    }

    void emptyFieldSendsNothing_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        // Each row leaves one field empty, so a check that looked at only one of the two fields
        // would fail on the other row.
        QTest::newRow("no e-mail") << QString() << QStringLiteral("pw");
        QTest::newRow("no password") << QStringLiteral("a@b.c") << QString();
    }
    void emptyFieldSendsNothing()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        MorvaneLoginDialog d;
        d.show();
        const int before = m_server->requests().size();
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        fill(&d, user, password);
        pressLogin(&d);
        QVERIFY(waitFor([&] { return driver.allAnswered(); }));
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().text,
                 MorvaneLoginDialog::tr("Your password or email is empty. Please try again."));
        // Nothing may be sent: a short spell in which no request may arrive.
        brelwick_test::settle(50);
        // Compares requests of every path, not just sign-ins, so a stray secrets request would be
        // noticed too.
        QCOMPARE(m_server->requests().size(), before);
        QVERIFY(d.isVisible());
    }

    // Nine wrong-password warnings, then the lock-out, during which nothing is sent; afterwards Login works.
    void tenthFailureLocksOut()
    {
        setTokensReply(401);
        const int before = signInRequests();
        // The second argument is the lock-out time in milliseconds, so the test need not sit out
        // the minute named in the message.
        MorvaneLoginDialog d(nullptr, brelwick_test::scaledMs(400));
        d.show();
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(loginExpectingBox(d, QStringLiteral("wrong")), wrongPassword());
        QCOMPARE(loginExpectingBox(d, QStringLiteral("wrong")),
                 MorvaneLoginDialog::tr("Maximum number of attempts exceeded. Please wait for 1 minute to try again."));
        QVERIFY(d.findChild<QLineEdit *>(QStringLiteral("lnePassw"))->text().isEmpty());

        const int sent = signInRequests();
        // Nine warnings plus the press that brings the lock-out make 10. The tenth attempt is thus
        // still sent, and its refusal starts the lock-out.
        QCOMPARE(sent - before, 10);
        // Differs from the wrongPassword() text, which is how the loop below tells a press refused
        // locally from one refused by the server.
        const QString refused = MorvaneLoginDialog::tr("Your password and email id is not correct, please try again.");
        QCOMPARE(loginExpectingBox(d, QStringLiteral("wrong")), refused);
        // Nothing may be sent: a short spell in which no request may arrive.
        brelwick_test::settle(50);
        QCOMPARE(signInRequests(), sent);

        // Presses during the lock-out are refused without a request; the first one after it is sent, and the
        // counter started again at 1 with the lock-out.
        QString answer;
        // Each poll is a complete press of Login with its box. The loop ends at the first other
        // answer, and a marker text from loginExpectingBox() would end it too but fail the
        // comparison below.
        QVERIFY(brelwick_test::waitUntil(
            [&] { return (answer = loginExpectingBox(d, QStringLiteral("wrong"))) != refused; }));
        QCOMPARE(answer, wrongPassword());
        QCOMPARE(signInRequests(), sent + 1);
    }

    // Nine failures bring the counter to the brink, then a sign-in succeeds. The following failure
    // must be counted as the first and not as the tenth.
    void successResetsTheCounter()
    {
        MorvaneLoginDialog d(nullptr, 400);
        d.show();
        setTokensReply(401);
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(loginExpectingBox(d, QStringLiteral("wrong")), wrongPassword());
        setTokensReply(200);
        // Sign-in succeeds, the secrets request fails: nothing shown, the dialog stays open.
        m_server->route("/v9/secrets", LocalHttpsServer::reply(500, "Internal Server Error", ""));
        {
            ModalDriver quiet;
            fill(&d, QStringLiteral("a@b.c"), QStringLiteral("right"));
            // Earlier tests asked for the secrets too: only a request of this sign-in counts.
            const int before = m_server->requests().size();
            pressLogin(&d);
            QVERIFY(waitFor([&] {
                const QList<LocalHttpsServer::Request> requests = m_server->requests();
                for (int i = before; i < requests.size(); ++i)
                    if (requests.at(i).path == "/v9/secrets")
                        return true;
                return false;
            }));
            // Nothing may be shown: a short spell in which no box may come up.
            brelwick_test::settle(100);
            BRELWICK_VERIFY_DRIVER(quiet);
            QVERIFY(quiet.seen().isEmpty());
            QVERIFY(d.isVisible());
            // Rejected is 0 as well, so the result alone would not show that the dialog is still
            // open; the visibility check above settles that.
            QCOMPARE(d.result(), 0);
        }

        setTokensReply(401);
        // Without the reset this would be the tenth failure and would bring the text about the
        // maximum number of attempts instead.
        QCOMPARE(loginExpectingBox(d, QStringLiteral("wrong")), wrongPassword());
    }

    // Signs in first, so that there is a secret to clear, and then cancels a second dialog. The
    // login data sits in the shared manager and not in the dialog, so the second one can drop what
    // the first obtained.
    void cancelClearsLoginData()
    {
        MorVaneLoginManager *m = MorVaneLoginManager::instance();
        MorvaneLoginDialog d;
        d.show();
        fill(&d, QStringLiteral("a@b.c"), QStringLiteral("pw"));
        pressLogin(&d);
        // The secret comes with the last reply, and the dialog closes in response to it, so both
        // are awaited before the result is read.
        QVERIFY(waitFor([&] { return !m->getSecret().isEmpty(); }));
        QVERIFY(waitFor([&] { return !d.isVisible(); }));
        QCOMPARE(d.result(), int(QDialog::Accepted));

        MorvaneLoginDialog again;
        again.show();
        // Cancel needs no server, so the result and the cleared secret are checked straight after
        // the click, without waiting.
        again.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(again.result(), int(QDialog::Rejected));
        QVERIFY(m->getSecret().isEmpty());
        // Signed out locally too: a secrets request now carries no token.
        // Other requests (the reachability probe) may arrive meanwhile: look for the secrets request itself.
        const int before = m_server->requests().size();
        m->secretAction();
        QByteArray authorization;
        QVERIFY(waitFor([&] {
            const QList<LocalHttpsServer::Request> requests = m_server->requests();
            for (int i = before; i < requests.size(); ++i)
                if (requests.at(i).path == "/v9/secrets")
                {
                    authorization = requests.at(i).header("Authorization");
                    return true;
                }
            return false;
        }));
        // The scheme name with nothing after it means an empty token; a token left from the first
        // sign-in would follow it.
        QCOMPARE(authorization, QByteArray("Bearer"));
    }
};

// The moc output included below is needed because the Q_OBJECT class is defined in this .cpp.
BRELWICK_TEST_MAIN(TestMorvaneLoginDialog)
#include "tst_morvanelogindialog.moc"
