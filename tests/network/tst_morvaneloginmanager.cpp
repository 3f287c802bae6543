/*
 * Drives the login manager singleton against local HTTPS servers and checks both the signals it
 * sends and the exact requests that reach the server. initTestCase puts the cloud settings in
 * place before it fetches the singleton, and init puts back the good routes before each test.
 * Tests start an action through run, which condenses the signals into an Outcome, and then look at
 * the server's request list. The manager carries its tokens from one action to the next, so the
 * Authorization header of a later secrets request shows what an earlier action left behind.
 */
#include "testmain.h"

#include "core/zellogger.h"
#include "core/zelsettings.h"
#include "core/zeltimeouts.h"
#include "localhttpsserver.h"
#include "network/cloudsettings.h"
#include "network/morvaneloginmanager.h"
#include "network/tlssettings.h"
#include "stdoutcapture.h"
#include "testcertificates.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>

#include <memory>

using brelwick_test::LocalHttpsServer;
using brelwick_test::startLocalServer;
using brelwick_test::StdoutCapture;
using brelwick_test::TestCertificates;

namespace
{
const QByteArray kTokens =
    R"({"access_token":"AT-9f2c","refresh_token":"RT-77aa","id_token":"IT-0b1d","expires_in":3600})";
const QByteArray kSecret = R"({"secret":"S3cr3t-e41"})";

// The outcome of one action: the first success or error signal the client sent.
struct Outcome
{
    // Stays false when the wait runs out without a signal. A test that expects a failure checks
    // this too, since success is false in both cases.
    bool arrived = false;
    bool success = false;
    int action = -1;
    QString error;
    int systemErrors = 0;
};
} // namespace

class TestMorVaneLoginManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<LocalHttpsServer> m_server;
    std::unique_ptr<LocalHttpsServer> m_rogue;
    // Borrowed from instance() and shared by all tests; it is not deleted here.
    MorVaneLoginManager *m = nullptr;

    // The spies are connected before start runs, so a signal sent from within the call itself is
    // caught as well. A system error alone does not end the wait; it is only counted, up to the
    // moment a success or error arrives. If both of those are there, success wins.
    template <typename Start> Outcome run(Start start, int timeoutMs = 10000)
    {
        QSignalSpy ok(m, &MorVaneLoginManager::serverReplySuccess);
        QSignalSpy bad(m, &MorVaneLoginManager::serverReplyError);
        QSignalSpy sys(m, &MorVaneLoginManager::serverReplySystemError);
        start();
        brelwick_test::waitUntil([&] { return !ok.isEmpty() || !bad.isEmpty(); }, timeoutMs);
        Outcome o;
        o.systemErrors = sys.count();
        if (!ok.isEmpty())
        {
            o.arrived = o.success = true;
            o.action = ok.first().at(0).toInt();
        }
        else if (!bad.isEmpty())
        {
            o.arrived = true;
            o.action = bad.first().at(0).toInt();
            o.error = bad.first().at(1).toString();
        }
        return o;
    }

    // Replaces the check address alone and keeps the other settings. init does not put it back, so
    // a test that calls checkConnection sets its own address first.
    void setCheckUrl(const QString &url)
    {
        CloudSettings::Values v = CloudSettings::values();
        v.checkUrl = url;
        CloudSettings::setForTesting(v);
    }

    // The list must not be empty: call this only after a request has reached m_server.
    LocalHttpsServer::Request lastRequest() const { return m_server->requests().last(); }

    // A failed QVERIFY leaves only this helper, not the test that called it; the caller runs on,
    // though the test is already marked as failed.
    void signIn()
    {
        m->setEmail(QStringLiteral("a@b.c"));
        m->setUsername(QStringLiteral("a@b.c"));
        m->setPassword(QStringLiteral("pw-Qx81"));
        const Outcome o = run([this] { m->signInAction(); });
        QVERIFY(o.success);
    }

private slots:
    void initTestCase()
    {
        const TestCertificates &certs = TestCertificates::get();
        QVERIFY2(certs.isValid(), qPrintable(certs.error));
        TlsSettings::addTrustedCertificates({certs.ca});
        m_server = startLocalServer(certs.server);
        m_rogue = startLocalServer(certs.rogue);
        // Answers any path, so a client that accepted the certificate would get a good reply and
        // leave a request in the list.
        m_rogue->setFallback(LocalHttpsServer::reply(200, "OK", "must not arrive"));

        CloudSettings::Values v;
        v.serviceUrl = m_server->url(QStringLiteral("/v9/")).toString();
        v.stagingUrl = m_server->url(QStringLiteral("/staging/v9/")).toString();
        v.checkUrl = m_server->url(QStringLiteral("/")).toString();
        v.resetUrl = m_server->url(QStringLiteral("/reset")).toString();
        v.clientId = QStringLiteral("1234");
        v.secretDomain = QStringLiteral("vault.example");
        CloudSettings::setForTesting(v);
        m = MorVaneLoginManager::instance();
        // Confirms that the instance took the service address and not the staging one; the routes
        // set in init lie below this address.
        QCOMPARE(m->serviceBaseUrl(), v.serviceUrl);
    }

    // Qt Test runs this before each test function and each data row, so a route or time-out that
    // one of them replaced does not reach the next.
    void init()
    {
        m_server->route("/v9/identity/tokens", LocalHttpsServer::reply(200, "OK", kTokens));
        m_server->route("/v9/secrets", LocalHttpsServer::reply(200, "OK", kSecret));
        m_server->route("/v9/identity/tokens/revoke", LocalHttpsServer::reply(200, "OK", "{}"));
        m->clearLoginData();
        ZELTimeouts::reset();
    }

    // Sign-in, secret and sign-out, with the exact bytes and headers the service receives.
    void fullSession()
    {
        signIn();
        LocalHttpsServer::Request r = lastRequest();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QByteArray("/v9/identity/tokens"));
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(r.header("Authorization").isEmpty());
        // Compared byte for byte: keys in alphabetical order, four spaces of indentation and a
        // final newline, the layout of Qt's indented JSON.
        QCOMPARE(r.body, QByteArray("{\n"
                                    "    \"client_id\": \"1234\",\n"
                                    "    \"grant_type\": \"password\",\n"
                                    "    \"password\": \"pw-Qx81\",\n"
                                    "    \"tos_was_accepted\": \"true\",\n"
                                    "    \"username\": \"a@b.c\"\n"
                                    "}\n"));
        // Signing in does not fetch the secret; that takes the separate action below.
        QVERIFY(m->getSecret().isEmpty());

        Outcome o = run([this] { m->secretAction(); });
        QVERIFY(o.success);
        QCOMPARE(o.action, int(MorVaneLoginManager::Secrets));
        QCOMPARE(m->getSecret(), QStringLiteral("S3cr3t-e41"));
        r = lastRequest();
        QCOMPARE(r.path, QByteArray("/v9/secrets"));
        QCOMPARE(r.header("Authorization"), QByteArray("Bearer AT-9f2c"));
        QCOMPARE(r.body, QByteArray("{\n    \"domain\": \"vault.example\"\n}\n"));

        // The secret is gone at once; the revocation carries the tokens of the moment of the call.
        o = run([this] {
            m->signOutAction();
            // Checked inside the start function, before run begins to wait, so it sees the state
            // right after the call and not the one after the server's reply.
            QVERIFY(m->getSecret().isEmpty());
        });
        QVERIFY(o.success);
        QCOMPARE(o.action, int(MorVaneLoginManager::SignOut));
        r = lastRequest();
        QCOMPARE(r.path, QByteArray("/v9/identity/tokens/revoke"));
        QCOMPARE(r.header("Authorization"), QByteArray("Bearer AT-9f2c"));
        QCOMPARE(r.body, QByteArray("{\n    \"client_id\": \"1234\",\n    \"refresh_token\": \"RT-77aa\"\n}\n"));

        // Signed out: the next secrets request carries no token any more.
        run([this] { m->secretAction(); });
        QCOMPARE(lastRequest().header("Authorization"), QByteArray("Bearer"));
    }

    void signInOutcomes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QByteArray>("bearerAfter");
        QTest::newRow("wrong password") << 401 << QByteArray(R"({"error":"invalid_grant"})") << false
                                        << QByteArray("Bearer");
        QTest::newRow("server error") << 500 << QByteArray() << false << QByteArray("Bearer");
        // A reply without error is a sign-in, tokens or not.
        QTest::newRow("empty body") << 200 << QByteArray() << true << QByteArray("Bearer");
        QTest::newRow("not json") << 200 << QByteArray("<html>") << true << QByteArray("Bearer");
        QTest::newRow("nested 100,000 deep")
            << 200 << QByteArray(100000, '[') + QByteArray(100000, ']') << true << QByteArray("Bearer");
        // The explicit length carries the NUL into the body. The object takes 21 bytes, so 25 adds
        // the NUL and three bytes behind it; a length taken from the C string would stop at 21 and
        // test nothing special. The token A1 must still be found.
        QTest::newRow("token after a NUL byte")
            << 200 << QByteArray("{\"access_token\":\"A1\"}\0junk", 25) << true << QByteArray("Bearer A1");
    }
    void signInOutcomes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, success);
        QFETCH(QByteArray, bearerAfter);
        // Takes the place of the good route from init for this row only.
        m_server->route("/v9/identity/tokens", LocalHttpsServer::reply(status, "Status", body));
        m->setUsername(QStringLiteral("a@b.c"));
        m->setPassword(QStringLiteral("wrong"));
        const Outcome o = run([this] { m->signInAction(); });
        QVERIFY(o.arrived);
        QCOMPARE(o.action, int(MorVaneLoginManager::SignIn));
        QCOMPARE(o.success, success);
        if (!success)
        {
            QVERIFY(!o.error.isEmpty());
            // A failed sign-in is reported twice: once as the error with its action and once as a
            // system error.
            QCOMPARE(o.systemErrors, 1);
        }
        // The stored token is not read directly; the header of a secrets request gives it away. A
        // failed sign-in must leave the bare word Bearer.
        run([this] { m->secretAction(); });
        QCOMPARE(lastRequest().header("Authorization"), bearerAfter);
    }

    void secretsRefused()
    {
        // Signed in first, so the refusal comes from the secrets route and not from a missing
        // token.
        signIn();
        m_server->route("/v9/secrets", LocalHttpsServer::reply(401, "Unauthorized", "{}"));
        const Outcome o = run([this] { m->secretAction(); });
        QVERIFY(!o.success);
        QCOMPARE(o.action, int(MorVaneLoginManager::Secrets));
        QVERIFY(m->getSecret().isEmpty());
    }

    void connectionCheck_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("error");
        QTest::newRow("200") << 200 << true << QString();
        QTest::newRow("301") << 301 << true << QString();
        QTest::newRow("302, not followed") << 302 << true << QString();
        // 204 and 307 are no errors to the network layer, so the manager itself turns them down
        // with its own text. For 404 the column stays empty, and the test then asks for some
        // other, non-empty text.
        QTest::newRow("204") << 204 << false << QStringLiteral("Wrong response code.");
        QTest::newRow("307") << 307 << false << QStringLiteral("Wrong response code.");
        QTest::newRow("404") << 404 << false << QString();
    }
    void connectionCheck()
    {
        QFETCH(int, status);
        QFETCH(bool, reachable);
        QFETCH(QString, error);
        // Each status gets its own path, such as /check204, so the rows do not share a route.
        const QByteArray path = "/check" + QByteArray::number(status);
        LocalHttpsServer::Response r = LocalHttpsServer::reply(status, "Status", QByteArray());
        // Sent with every status. A client that followed it would leave m_server for another
        // address, while the 301 and 302 rows must succeed on the first answer alone.
        r.headers.append(qMakePair(QByteArray("Location"), QByteArray("https://127.0.0.2/elsewhere")));
        m_server->route(path, r);
        setCheckUrl(m_server->url(QString::fromLatin1(path)).toString());
        // The request list grows over the whole run, so only the difference counts: exactly one
        // more, without a retry.
        const int before = m_server->requests().size();
        const Outcome o = run([this] { m->checkConnection(); });
        QCOMPARE(o.action, int(MorVaneLoginManager::CheckConnection));
        QCOMPARE(o.success, reachable);
        if (!error.isEmpty())
            QCOMPARE(o.error, error);
        else if (!reachable)
            QVERIFY(!o.error.isEmpty() && o.error != QLatin1String("Wrong response code."));
        QCOMPARE(m_server->requests().size(), before + 1);
        QCOMPARE(lastRequest().method, QByteArray("GET"));
    }

    void untrustedCertificateFails()
    {
        setCheckUrl(m_rogue->url(QStringLiteral("/")).toString());
        const Outcome o = run([this] { m->checkConnection(); });
        QVERIFY(o.arrived);
        QVERIFY(!o.success);
        // The handshake fails before any HTTP is sent, so the server must not have seen a request.
        QVERIFY(m_rogue->requests().isEmpty());
    }

    void hangingServerEndsInError()
    {
        LocalHttpsServer::Response hang;
        hang.hang = true;
        // The server holds the connection for 60 seconds, longer than the 20 that run waits, so
        // only the client's own limit of 300 ms can end the sign-in in time.
        hang.hangCloseMs = 60000;
        m_server->route("/v9/identity/tokens", hang);
        ZELTimeouts::setNetworkTransferMs(300);
        m->setPassword(QStringLiteral("pw"));
        const Outcome o = run([this] { m->signInAction(); }, 20000);
        QVERIFY(o.arrived);
        QVERIFY(!o.success);
        QCOMPARE(o.action, int(MorVaneLoginManager::SignIn));
    }

    // A server that never falls silent long enough for the transfer time-out, or that floods: the sign-in
    // still ends with a clear error within its limit.
    void boundedSignIn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("trickles") << 0 << QStringLiteral("The server did not complete its answer within 0.6 seconds");
        QTest::newRow("too large") << 1 << QStringLiteral("The answer of the server is larger than 4194304 bytes");
    }
    void boundedSignIn()
    {
        QFETCH(int, kind);
        QFETCH(QString, error);
        // 5 MiB is 5242880 bytes, above the limit of 4194304 that the expected error names.
        LocalHttpsServer::Response r = LocalHttpsServer::reply(200, "OK", QByteArray(5 * 1024 * 1024, ' '));
        if (kind == 0)
        {
            r.body = QByteArray(2000, ' ');
            // The gaps of 50 ms stay far below the 2000 ms transfer time-out, while 200 such steps
            // run well past the 600 ms request limit.
            r.trickleBytes = 10;
            r.trickleMs = 50;
        }
        m_server->route("/v9/identity/tokens", r);
        // The transfer time-out alone would let the trickle run on: it only notices silence.
        ZELTimeouts::setNetworkTransferMs(2000);
        // The 600 ms return as 0.6 seconds in the expected error. The large body gets 15 seconds,
        // so that its size ends the request and not the clock.
        ZELTimeouts::setCloudRequestMs(kind == 0 ? 600 : 15000);
        m->setPassword(QStringLiteral("pw"));
        QElapsedTimer t;
        t.start();
        const Outcome o = run([this] { m->signInAction(); }, 20000);
        QVERIFY(o.arrived);
        QVERIFY(!o.success);
        QCOMPARE(o.action, int(MorVaneLoginManager::SignIn));
        QCOMPARE(o.error, error);
        // The trickle alone would take ten seconds.
        QVERIFY2(t.elapsed() < qMin(brelwick_test::scaledMs(4000), 9000), qPrintable(QString::number(t.elapsed())));
    }

    void resolveBaseUrl_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        const QString p = QStringLiteral("https://prod/v9/");
        const QString s = QStringLiteral("https://staging/v9/");
        QTest::newRow("none") << QStringList{"prog"} << p;
        QTest::newRow("-url https") << QStringList{"prog", "-url", "https://x.example/v9/"}
                                    << QStringLiteral("https://x.example/v9/");
        // A flag without a value behind it changes nothing.
        QTest::newRow("-url last") << QStringList{"prog", "-url"} << p;
        // This row and the next two give addresses that are not https or lack a host; each falls
        // back to the production address.
        QTest::newRow("-url http refused") << QStringList{"prog", "-url", "http://x.example/v9/"} << p;
        QTest::newRow("-url file refused") << QStringList{"prog", "-url", "file:///etc/"} << p;
        QTest::newRow("-url no host") << QStringList{"prog", "-url", "https:///v9/"} << p;
        // The first argument is the program name and is not read as a flag.
        QTest::newRow("-url as program name") << QStringList{"-url", "https://x.example/v9/"} << p;
        QTest::newRow("-staging") << QStringList{"prog", "-staging"} << s;
        QTest::newRow("-staging wins") << QStringList{"prog", "-url", "https://x.example/v9/", "-staging"} << s;
        // A list without even a program name must work too.
        QTest::newRow("empty") << QStringList{} << p;
    }
    void resolveBaseUrl()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QCOMPARE(MorVaneLoginManager::resolveBaseUrl(args, QStringLiteral("https://prod/v9/"),
                                                     QStringLiteral("https://staging/v9/")),
                 expected);
    }

    // With every log level on and the settings file written, neither holds the password, a token or the secret.
    void noSecretInLogOrSettings()
    {
        const ZELLogger::LogLevel level = ZELLogger::logLevel();
        ZELLogger::setLogLevel(ZELLogger::Trace);
        // The revocation is refused with a body full of tokens, so an error path that logged the
        // server's reply would show up below.
        m_server->route("/v9/identity/tokens/revoke", LocalHttpsServer::reply(400, "Bad Request", kTokens));
        StdoutCapture capture;
        capture.start();
        m->setEmail(QStringLiteral("a@b.c"));
        m->setUsername(QStringLiteral("a@b.c"));
        m->setPassword(QStringLiteral("pw-Qx81"));
        const Outcome in = run([this] { m->signInAction(); });
        const Outcome secret = run([this] { m->secretAction(); });
        const Outcome out = run([this] { m->signOutAction(); });
        ZELSettings *settings = ZELSettings::getInstance();
        const QString file = brelwick_test::testRoot() + QStringLiteral("/config.dat");
        settings->setFileName(file);
        settings->setValue(QStringLiteral("Probe"), 1);
        const int written = settings->write();
        const QStringList lines = capture.stop();
        // The level is shared by the whole process. It is put back before the first check, because
        // a failing check returns from the test at once.
        ZELLogger::setLogLevel(level);

        QVERIFY(in.success && secret.success && !out.success);
        QCOMPARE(written, 0);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray stored = f.readAll();
        const QString log = lines.join(QLatin1Char('\n'));
        // Proves that the capture holds the traffic; with an empty log the searches below would
        // pass without meaning anything.
        QVERIFY(log.contains(QLatin1String("identity/tokens")));
        for (const char *s : {"pw-Qx81", "AT-9f2c", "RT-77aa", "IT-0b1d", "S3cr3t-e41"})
        {
            QVERIFY2(!log.contains(QLatin1String(s)), s);
            QVERIFY2(!stored.contains(s), s);
            // QDataStream writes a QString as big-endian UTF-16, so pw becomes the bytes 00 70 00
            // 77 and the plain search above would miss it.
            QByteArray utf16be; // how a data stream stores a string
            for (const char *c = s; *c; ++c)
                utf16be.append('\0').append(*c);
            QVERIFY2(!stored.contains(utf16be), s);
        }
    }
};

BRELWICK_TEST_MAIN(TestMorVaneLoginManager)
#include "tst_morvaneloginmanager.moc"
