#include "testmain.h"

#include "core/zellogger.h"
#include "localhttpsserver.h"
#include "network/httphelper.h"
#include "network/replyguard.h"
#include "network/tlssettings.h"
#include "testcertificates.h"
#include "testfiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <memory>
#include <new>

using brelwick_test::LocalHttpsServer;
using brelwick_test::startLocalServer;
using brelwick_test::TestCertificates;

class TestHttpHelper : public QObject
{
    Q_OBJECT

    std::unique_ptr<LocalHttpsServer> m_server;
    std::unique_ptr<LocalHttpsServer> m_rogue;
    std::unique_ptr<LocalHttpsServer> m_wrongHost;
    std::unique_ptr<LocalHttpsServer> m_plain;
    QString m_logFile;

    static bool waitDone(HttpHelper &h, int timeoutMs = 15000)
    {
        return brelwick_test::waitUntil([&h] { return !h.isRunning(); }, timeoutMs);
    }

    QStringList errorRecords() const
    {
        QFile f(m_logFile);
        QStringList out;
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
            if (line.section(QLatin1Char(' '), 1, 1) == QLatin1String("E"))
                out << line;
        return out;
    }

private slots:
    void initTestCase()
    {
        const TestCertificates &certs = TestCertificates::get();
        QVERIFY2(certs.isValid(), qPrintable(certs.error));
        TlsSettings::addTrustedCertificates({certs.ca});

        m_server = startLocalServer(certs.server);
        m_server->route("/ok", LocalHttpsServer::reply(200, "OK", "hello"));
        m_server->route("/nul", LocalHttpsServer::reply(200, "OK", QByteArray("abc\0def", 7)));
        m_server->route("/utf8", LocalHttpsServer::reply(200, "OK", "gr\xc3\xbc\xc3\x9f"));
        m_server->route("/error", LocalHttpsServer::reply(500, "Internal Server Error", "oops"));
        LocalHttpsServer::Response redirect = LocalHttpsServer::reply(302, "Found", "moved");
        redirect.headers.append(qMakePair(QByteArray("Location"), QByteArray("/ok")));
        m_server->route("/redirect", redirect);
        LocalHttpsServer::Response hang;
        hang.hang = true;
        m_server->route("/hang", hang);
        hang.hangCloseMs = 700;
        m_server->route("/hangshort", hang);
        LocalHttpsServer::Response slow = LocalHttpsServer::reply(200, "OK", "late");
        // Stretched with the limits that timeOutBelongsToItsRequest sets around it.
        slow.delayMs = brelwick_test::scaledMs(700);
        m_server->route("/slow", slow);
        // Just above the cap, with its size announced and without.
        LocalHttpsServer::Response large =
            LocalHttpsServer::reply(200, "OK", QByteArray(int(ReplyGuard::maxDocumentSize) + 4096, 'x'));
        m_server->route("/large", large);
        large.chunked = true;
        m_server->route("/largechunked", large);
        // Half a GiB without a size, as fast as the client takes it.
        LocalHttpsServer::Response flood;
        flood.floodBytes = 512LL * 1024 * 1024;
        m_server->route("/flood", flood);
        // Ten bytes every 50 ms: never silent, and done only after ten seconds.
        LocalHttpsServer::Response trickle = LocalHttpsServer::reply(200, "OK", QByteArray(2000, 't'));
        trickle.trickleBytes = 10;
        trickle.trickleMs = 50;
        m_server->route("/trickle", trickle);
        m_plain = std::make_unique<LocalHttpsServer>();
        QVERIFY(m_plain->start());
        m_plain->route("/ok", LocalHttpsServer::reply(200, "OK", "must not arrive"));

        m_rogue = startLocalServer(certs.rogue);
        m_rogue->route("/ok", LocalHttpsServer::reply(200, "OK", "must not arrive"));
        m_wrongHost = startLocalServer(certs.wrongHost);
        m_wrongHost->route("/ok", LocalHttpsServer::reply(200, "OK", "must not arrive"));

        m_logFile = brelwick_test::testRoot() + QStringLiteral("/httphelper.log");
        ZELLogger::setFileName(m_logFile);
        ZELLogger::setEnabled();
    }

    void freshObjectIsIdle()
    {
        HttpHelper h;
        QVERIFY(!h.isRunning());
        QCOMPARE(h.errorCode, 0);
        QVERIFY(h.errorText.isEmpty());
        QVERIFY(h.replyText.isEmpty());
        h.abort(); // idle: nothing happens
        QVERIFY(!h.isRunning());
        QCOMPARE(h.errorCode, 0);
    }

    void results_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("ok") << "/ok" << 0 << "hello";
        QTest::newRow("body cut at NUL") << "/nul" << 0 << "abc";
        QTest::newRow("utf-8 body") << "/utf8" << 0 << QString::fromUtf8("gr\xc3\xbc\xc3\x9f");
        QTest::newRow("404") << "/notfound" << int(QNetworkReply::ContentNotFoundError) << "";
        QTest::newRow("500") << "/error" << int(QNetworkReply::InternalServerError) << "";
        QTest::newRow("redirect not followed") << "/redirect" << 0 << "moved";
    }
    void results()
    {
        QFETCH(QString, path);
        QFETCH(int, code);
        QFETCH(QString, text);
        int before = m_server->requests().size();
        HttpHelper h;
        h.doRequest(m_server->url(path));
        QVERIFY(h.isRunning());
        QVERIFY(waitDone(h));
        QCOMPARE(h.errorCode, code);
        QCOMPARE(h.replyText, text);
        QCOMPARE(h.errorText.isEmpty(), code == 0);
        // Exactly one GET, and a redirect is not followed.
        QList<LocalHttpsServer::Request> requests = m_server->requests().mid(before);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QByteArray("GET"));
        QCOMPARE(requests.first().path, path.toLatin1());
    }

    void newRequestClearsPreviousResult()
    {
        HttpHelper h;
        h.doRequest(m_server->url(QStringLiteral("/error")));
        QVERIFY(waitDone(h));
        QVERIFY(h.errorCode != 0);
        h.doRequest(m_server->url(QStringLiteral("/ok")));
        QCOMPARE(h.errorCode, 0);
        QVERIFY(h.errorText.isEmpty());
        QVERIFY(waitDone(h));
        QCOMPARE(h.replyText, QStringLiteral("hello"));
    }

    void timeOutGivesCode4()
    {
        HttpHelper h;
        h.setTimeOut(300);
        QElapsedTimer t;
        t.start();
        h.doRequest(m_server->url(QStringLiteral("/hang")));
        QVERIFY(waitDone(h, 4000));
        QVERIFY(t.elapsed() >= 290);
        QCOMPARE(h.errorCode, int(QNetworkReply::TimeoutError));
        QCOMPARE(h.errorText, QStringLiteral("The connection to the remote server is timed out"));
        QVERIFY(h.replyText.isEmpty());
    }

    // Whatever the server sends, the request ends with a clear error within its bounds: a body too large as
    // soon as it shows, a body that trickles in at the time limit, a plain http address before anything
    // goes out.
    void boundedRequests_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        const QString tooLarge = QStringLiteral("The answer of the server is larger than 4194304 bytes");
        QTest::newRow("too large, size announced") << "/large" << int(QNetworkReply::UnknownContentError) << tooLarge;
        QTest::newRow("too large, no size") << "/largechunked" << int(QNetworkReply::UnknownContentError) << tooLarge;
        QTest::newRow("trickles past the limit") << "/trickle" << int(QNetworkReply::TimeoutError)
                                                 << QStringLiteral("The connection to the remote server is timed out");
        QTest::newRow("plain http address") << "http" << int(QNetworkReply::ProtocolUnknownError)
                                            << QStringLiteral("Only https addresses are accepted: http://127.0.0.1:");
    }
    void boundedRequests()
    {
        QFETCH(QString, which);
        QFETCH(int, code);
        QFETCH(QString, text);
        const bool plain = which == QLatin1String("http");
        const bool trickle = which == QLatin1String("/trickle");
        HttpHelper h;
        h.setTimeOut(trickle ? 600 : 15000);
        QElapsedTimer t;
        t.start();
        h.doRequest(plain ? m_plain->url(QStringLiteral("/ok")) : m_server->url(which));
        QVERIFY(waitDone(h, 8000));
        QCOMPARE(h.errorCode, code);
        QVERIFY2(h.errorText.startsWith(text), qPrintable(h.errorText));
        QVERIFY(h.replyText.isEmpty());
        // The trickle alone would take ten seconds.
        if (trickle)
            QVERIFY2(t.elapsed() < qMin(brelwick_test::scaledMs(4000), 9000), qPrintable(QString::number(t.elapsed())));
        if (plain)
            QCOMPARE(m_plain->connectionCount(), 0);
    }

    // A fast server sending far past the cap: Qt's network thread takes in little more than the cap before
    // the request ends, so the program's memory stays near it (the peak is reported for the record).
    void floodStopsNearTheCap()
    {
        brelwick_test::PeakMemory memory;
        memory.start();
        const qint64 sentBefore = m_server->floodedBytes();
        // The GUI thread busy between its event rounds, as it is with a slow drive or a repaint: Qt's network
        // thread must not fill memory meanwhile.
        QTimer busy;
        busy.setInterval(0);
        QObject::connect(&busy, &QTimer::timeout, [] { QThread::msleep(100); });
        busy.start();
        HttpHelper h;
        h.setTimeOut(120000);
        h.doRequest(m_server->url(QStringLiteral("/flood")));
        QVERIFY(waitDone(h, 120000));
        QCOMPARE(h.errorCode, int(QNetworkReply::UnknownContentError));
        QVERIFY(h.replyText.isEmpty());
        const qint64 sent = m_server->floodedBytes() - sentBefore;
        qInfo("flood of 512 MiB, cap 4 MiB: %lld bytes sent, peak RSS %.1f MiB above the start",
              static_cast<long long>(sent), double(memory.peakGrowth()) / (1024.0 * 1024.0));
        // The cap, what the sockets and the kernel hold in flight, and the server's own lead.
        QVERIFY2(sent < ReplyGuard::maxDocumentSize + 24 * 1024 * 1024, qPrintable(QString::number(sent)));
    }

    void abortGivesCode5()
    {
        HttpHelper h;
        h.doRequest(m_server->url(QStringLiteral("/hang")));
        // The server never answers: the request must still run after this short spell.
        brelwick_test::settle(100);
        QVERIFY(h.isRunning());
        h.abort();
        QVERIFY(!h.isRunning());
        QCOMPARE(h.errorCode, int(QNetworkReply::OperationCanceledError));
        QVERIFY(!h.errorText.isEmpty());
        QVERIFY(h.replyText.isEmpty());
    }

    void lateTimeOutChangesNothing()
    {
        HttpHelper h;
        h.setTimeOut(200);
        h.doRequest(m_server->url(QStringLiteral("/ok")));
        QVERIFY(waitDone(h));
        // Past the 200 ms limit nothing may change the finished request.
        brelwick_test::settle(400);
        QCOMPARE(h.errorCode, 0);
        QCOMPARE(h.replyText, QStringLiteral("hello"));
    }

    // The limit of a finished request must not cut a later request on the same object short.
    void timeOutBelongsToItsRequest()
    {
        HttpHelper h;
        // The first limit would run out while the later request waits for its slow answer; all three times
        // stretch together, so a slow machine keeps that order.
        h.setTimeOut(brelwick_test::scaledMs(1200));
        h.doRequest(m_server->url(QStringLiteral("/ok")));
        QVERIFY(waitDone(h));
        QTest::qWait(brelwick_test::scaledMs(700));
        h.doRequest(m_server->url(QStringLiteral("/slow")));
        QVERIFY(waitDone(h));
        QCOMPARE(h.errorCode, 0);
        QCOMPARE(h.replyText, QStringLiteral("late"));
    }

    void withoutTimeOutOnlyTheNetworkEndsIt()
    {
        HttpHelper h;
        QElapsedTimer t;
        t.start();
        h.doRequest(m_server->url(QStringLiteral("/hangshort")));
        QVERIFY(waitDone(h));
        QVERIFY(t.elapsed() >= 650);
        QVERIFY(h.errorCode != 0);
        QVERIFY(h.errorCode != int(QNetworkReply::TimeoutError));
        QVERIFY(h.replyText.isEmpty());
    }

    void untrustedCertificateFails_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("self-signed") << 0;
        QTest::newRow("trusted issuer, other host name") << 1;
    }
    void untrustedCertificateFails()
    {
        QFETCH(int, which);
        LocalHttpsServer *server = which == 0 ? m_rogue.get() : m_wrongHost.get();
        int logged = errorRecords().size();
        HttpHelper h;
        h.doRequest(server->url(QStringLiteral("/ok")));
        QVERIFY(waitDone(h));
        QCOMPARE(h.errorCode, int(QNetworkReply::SslHandshakeFailedError));
        QVERIFY(!h.errorText.isEmpty());
        QVERIFY(h.replyText.isEmpty());
        QVERIFY(server->requests().isEmpty());
        QStringList records = errorRecords().mid(logged);
        QVERIFY2(!records.isEmpty(), "no Error record for the TLS failure");
        for (const QString &r : records)
            QVERIFY2(r.contains(QLatin1String("TLS error")), qPrintable(r));
    }

    void connectionRefused()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        quint16 port = probe.serverPort();
        probe.close();
        HttpHelper h;
        h.doRequest(QUrl(QStringLiteral("https://127.0.0.1:%1/ok").arg(port)));
        QVERIFY(waitDone(h));
        QCOMPARE(h.errorCode, int(QNetworkReply::ConnectionRefusedError));
        QVERIFY(!h.errorText.isEmpty());
    }

    // Dropping a helper while its request runs ends the request (the server sees its connection close)
    // and nothing of it, neither the reply nor the time limit, reaches the dead object afterwards: the
    // object's memory is filled with a pattern once it is destroyed, and any late slot would write into
    // it or follow one of its pointers.
    void destroyWhileRunning()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QByteArray received;
        bool closed = false;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *peer = server.nextPendingConnection();
            connect(peer, &QTcpSocket::readyRead, peer, [&received, peer] { received += peer->readAll(); });
            connect(peer, &QTcpSocket::disconnected, peer, [&closed] { closed = true; });
        });

        alignas(HttpHelper) unsigned char storage[sizeof(HttpHelper)];
        auto *h = new (storage) HttpHelper;
        // Destroyed exactly once, also when a check below fails early.
        struct Destroyer
        {
            HttpHelper *helper;
            ~Destroyer()
            {
                if (helper)
                    helper->~HttpHelper();
            }
        } destroyer{h};
        h->setTimeOut(150);
        // The peer never answers the TLS handshake: the request is under way once its first bytes arrived.
        h->doRequest(QUrl(QStringLiteral("https://127.0.0.1:%1/hang").arg(server.serverPort())));
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), 10000);
        QVERIFY(h->isRunning());
        QVERIFY(!closed);

        destroyer.helper = nullptr;
        h->~HttpHelper();
        std::memset(storage, 0xA5, sizeof storage);
        // The server never answers, so only the client can close the connection.
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(closed, 5000);
        brelwick_test::settle(400); // well past the time limit the dead object had set: nothing may touch it
        for (unsigned char b : storage)
            QCOMPARE(int(b), 0xA5);
    }
};

BRELWICK_TEST_MAIN(TestHttpHelper)
#include "tst_httphelper.moc"
