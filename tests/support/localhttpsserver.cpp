/*
 * Serves prepared HTTP or HTTPS answers over loopback from a worker object that lives on a thread
 * of its own. start() moves the worker there and makes it listen; an accepted socket collects
 * bytes until a whole request is in, records it with the owner, looks up the answer by path and
 * sends it at once, late, in timed pieces or as a paced flood. Routes, counters and recorded
 * requests are shared with the test's thread under one mutex, and the flood count is atomic. The
 * worker reads the identity without that mutex, so it has to be in place before start().
 */
#include "localhttpsserver.h"
#include "testwaits.h"

#include "core/zelhandoff.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace brelwick_test
{
namespace
{
// Runs work on the server's thread and waits for it, through standard types the thread sanitizer can
// follow (a blocking queued call waits on a futex it cannot see).
template <typename F> void runOn(QObject *target, F work)
{
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    ZELHandOff::post(target, [&] {
        work();
        // Flag and notification both happen under the mutex. The waiter cannot return, and so
        // destroy m and cv on its stack, before notify_all is done with them.
        std::lock_guard<std::mutex> guard(m);
        done = true;
        cv.notify_all();
    });
    std::unique_lock<std::mutex> guard(m);
    // The predicate covers work that finished before the wait began as well as spurious wake-ups.
    cv.wait(guard, [&] { return done; });
}
} // namespace

class LocalHttpsServerWorker : public QTcpServer
{
public:
    explicit LocalHttpsServerWorker(LocalHttpsServer *owner) : m_owner(owner) {}

protected:
    void incomingConnection(qintptr descriptor) override
    {
        m_owner->recordConnection();
        bool tls = !m_owner->m_certificate.isNull();
        QTcpSocket *socket = tls ? new QSslSocket(this) : new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor))
        {
            delete socket;
            return;
        }
        // Holds a request that arrives over several readyRead signals. It is tied to the socket's
        // destruction, so it is freed whichever way the connection ends.
        auto *buffer = new QByteArray;
        connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] { onReadyRead(socket, buffer); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (tls)
        {
            auto *ssl = static_cast<QSslSocket *>(socket);
            connect(ssl, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), ssl,
                    [this, ssl](const QList<QSslError> &) {
                        m_owner->recordHandshakeFailure();
                        ssl->abort();
                        ssl->deleteLater();
                    });
            connect(ssl, &QAbstractSocket::errorOccurred, ssl, [this, ssl](QAbstractSocket::SocketError) {
                // An error before encryption is up counts as a failed handshake; a later one, such
                // as the client closing the connection, does not.
                if (!ssl->isEncrypted())
                    m_owner->recordHandshakeFailure();
                // Several handlers may ask for deletion of the same socket; Qt carries it out
                // once.
                ssl->deleteLater();
            });
            ssl->setProtocol(QSsl::TlsV1_2OrLater);
            ssl->setPeerVerifyMode(QSslSocket::VerifyNone); // the server asks no client certificate
            ssl->setLocalCertificate(m_owner->m_certificate);
            ssl->setPrivateKey(m_owner->m_key);
            // The handshake uses the protocol, certificate and key set above, so it starts last.
            ssl->startServerEncryption();
        }
    }

private:
    void onReadyRead(QTcpSocket *socket, QByteArray *buffer)
    {
        // Once a request is complete, further bytes on this connection are drained and dropped, so
        // one connection yields at most one recorded request.
        if (socket->property("answered").toBool())
        {
            socket->readAll();
            return;
        }
        buffer->append(socket->readAll());
        int end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
        {
            // Ends a connection that has sent more than 1 MiB without the blank line that closes
            // the headers.
            if (buffer->size() > 1024 * 1024)
                socket->abort();
            return;
        }
        QList<QByteArray> lines = buffer->left(end).split('\n');
        LocalHttpsServer::Request request;
        // "GET /a?b=1 HTTP/1.1" gives target "/a?b=1", path "/a" and query "b=1". trimmed() takes
        // off the "\r" left by splitting at "\n", and value() and first.value() give empty strings
        // when a part is absent.
        QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        int q = request.target.indexOf('?');
        request.path = q >= 0 ? request.target.left(q) : request.target;
        request.query = q >= 0 ? request.target.mid(q + 1) : QByteArray();
        for (int i = 1; i < lines.size(); ++i)
        {
            QByteArray line = lines[i].trimmed();
            int colon = line.indexOf(':');
            // Lines without a colon, or with nothing before it, are left out.
            if (colon > 0)
                request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        // A request with a body is answered once all of it has arrived.
        const int length = request.header("Content-Length").toInt();
        // The body starts after the four bytes of the blank line. With end at 100 and a
        // Content-Length of 20 the answer waits for 124 bytes, and the headers are parsed anew at
        // the next readyRead. Without that header the length is 0 and the request is complete at
        // once.
        if (buffer->size() < end + 4 + length)
            return;
        request.body = buffer->mid(end + 4, length);
        // Set before answering, because the answer may be delayed and more bytes may come in
        // meanwhile.
        socket->setProperty("answered", true);
        m_owner->recordRequest(request);

        LocalHttpsServer::Response response = m_owner->responseFor(request.path);
        // The answer may go out from a timer; the guard turns null if the socket has been deleted
        // by then.
        QPointer<QTcpSocket> guard(socket);
        if (response.hang)
        {
            QTimer::singleShot(response.hangCloseMs, socket, [guard] {
                if (guard)
                    guard->abort();
            });
            return;
        }
        LocalHttpsServer *owner = m_owner;
        // Captures the response by value, since a delayed send runs after this method has
        // returned.
        auto send = [guard, response, owner] {
            if (!guard)
                return;
            QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + response.reason + "\r\n";
            // A flood comes before the other ways of sending: chunked, the trickle settings and
            // body have no effect with it.
            if (response.floodBytes > 0)
            {
                out += "Connection: close\r\n";
                for (const auto &h : response.headers)
                    out += h.first + ": " + h.second + "\r\n";
                out += "\r\n";
                guard->write(out);
                // A little ahead of what the socket has passed on, plain or encrypted, at any time.
                auto left = std::make_shared<qint64>(response.floodBytes);
                // Called once directly and then whenever the socket has passed bytes on, so the
                // pace follows the client. The remaining count sits behind a shared pointer
                // because each connection below holds its own copy of this lambda.
                auto pump = [guard, left, owner] {
                    static const QByteArray block(64 * 1024, 'f');
                    if (!guard || *left <= 0)
                        return;
                    auto *tls = qobject_cast<QSslSocket *>(guard.data());
                    // With TLS, data leaves the plain buffer once encrypted but may still wait in
                    // the encrypted one. Counting both keeps the 256 KiB limit true for either
                    // kind of socket.
                    const auto pending = [&] {
                        return guard->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
                    };
                    while (*left > 0 && pending() < 256 * 1024)
                    {
                        // The last piece is cut to what remains: a flood of 100000 bytes goes as
                        // 65536 and then 34464.
                        const qint64 n = qMin<qint64>(*left, block.size());
                        if (guard->write(block.constData(), n) != n)
                            return;
                        *left -= n;
                        owner->m_flooded += n;
                    }
                    // disconnectFromHost() lets pending data go out before it closes, so the tail
                    // is not lost.
                    if (*left <= 0)
                        guard->disconnectFromHost();
                };
                QObject::connect(guard.data(), &QIODevice::bytesWritten, guard.data(), pump);
                // Draining of the encrypted buffer has its own signal; the refill must listen to
                // it too, or it could stop while that buffer is what holds it back.
                if (auto *tls = qobject_cast<QSslSocket *>(guard.data()))
                    QObject::connect(tls, &QSslSocket::encryptedBytesWritten, tls, pump);
                pump();
                return;
            }
            if (response.chunked)
                out += "Transfer-Encoding: chunked\r\n";
            else
                out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
            out += "Connection: close\r\n";
            for (const auto &h : response.headers)
                out += h.first + ": " + h.second + "\r\n";
            out += "\r\n";
            if (response.trickleBytes > 0 && response.trickleMs > 0)
            {
                guard->write(out);
                // A child of the socket, so the ticking ends with the connection.
                auto *timer = new QTimer(guard.data());
                auto at = std::make_shared<int>(0);
                QObject::connect(timer, &QTimer::timeout, guard.data(), [guard, response, timer, at] {
                    if (!guard)
                        return;
                    const QByteArray part = response.body.mid(*at, response.trickleBytes);
                    *at += response.trickleBytes;
                    // The position moves on by the full step even for a short piece. A body of 10
                    // bytes with a step of 4 goes as 4, 4 and 2, and the position 12 then marks
                    // the end.
                    const bool last = *at >= response.body.size();
                    // A chunk starts with its size in hexadecimal, so 26 bytes are announced as
                    // 1a. The zero-sized chunk that ends the body goes out with the last piece.
                    if (response.chunked)
                        guard->write(QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n" +
                                     (last ? QByteArray("0\r\n\r\n") : QByteArray()));
                    else
                        guard->write(part);
                    if (last)
                    {
                        timer->stop();
                        guard->disconnectFromHost();
                    }
                });
                timer->start(response.trickleMs);
                return;
            }
            if (response.chunked)
            {
                // A body of 5000 bytes becomes chunks announced as 1000 and 388 (4096 and 904 in
                // hexadecimal). An empty body skips the loop and sends just the closing chunk.
                for (int at = 0; at < response.body.size(); at += 4096)
                {
                    const QByteArray part = response.body.mid(at, 4096);
                    out += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
                }
                out += "0\r\n\r\n";
            }
            else
            {
                out += response.body;
            }
            guard->write(out);
            guard->disconnectFromHost();
        };
        // The socket is the timer's context, so a delayed answer is dropped if the socket is
        // destroyed first.
        if (response.delayMs > 0)
            QTimer::singleShot(response.delayMs, socket, send);
        else
            send();
    }

    LocalHttpsServer *m_owner;
};

LocalHttpsServer::Response LocalHttpsServer::reply(int status, const QByteArray &reason, const QByteArray &body)
{
    Response r;
    r.status = status;
    r.reason = reason;
    r.body = body;
    return r;
}

LocalHttpsServer::LocalHttpsServer()
{
    m_fallback = reply(404, "Not Found", "not found");
}

LocalHttpsServer::~LocalHttpsServer()
{
    // The worker and its child sockets belong to the server's thread, so they are deleted there
    // while its event loop still runs. Only then is the loop told to quit and the thread joined. A
    // server that never got a thread has nothing to undo.
    if (m_thread)
    {
        LocalHttpsServerWorker *worker = m_worker;
        runOn(worker, [worker] { delete worker; });
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }
}

void LocalHttpsServer::setIdentity(const QSslCertificate &certificate, const QSslKey &key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_certificate = certificate;
    m_key = key;
}

void LocalHttpsServer::route(const QByteArray &path, const Response &response)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces an earlier answer for the same path, also while the server runs; requests already
    // being answered keep their copy.
    m_routes.insert(path, response);
}

void LocalHttpsServer::setFallback(const Response &response)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fallback = response;
}

bool LocalHttpsServer::start()
{
    // A repeated call starts nothing new and gives the first outcome again, including a failed
    // listen.
    if (m_thread)
        return m_port != 0;
    if (!m_certificate.isNull() && !QSslSocket::supportsSsl())
    {
        m_error = QStringLiteral("TLS is not available to Qt");
        return false;
    }
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("LocalHttpsServer"));
    m_worker = new LocalHttpsServerWorker(this);
    m_worker->moveToThread(m_thread);
    m_thread->start();
    bool ok = false;
    QString error;
    LocalHttpsServerWorker *worker = m_worker;
    // Listening must happen on the worker's own thread, where its socket events are delivered. The
    // references to ok and error stay valid because runOn waits.
    runOn(worker, [worker, &ok, &error] {
        ok = worker->listen(QHostAddress::LocalHost, 0);
        if (!ok)
            error = worker->errorString();
    });
    m_error = error;
    m_port = ok ? m_worker->serverPort() : 0;
    return ok;
}

QUrl LocalHttpsServer::baseUrl() const
{
    QUrl u;
    u.setScheme(m_certificate.isNull() ? QStringLiteral("http") : QStringLiteral("https"));
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(m_port);
    return u;
}

QUrl LocalHttpsServer::url(const QString &pathAndQuery) const
{
    // The base ends with the port, so the argument has to bring its leading slash.
    return QUrl(baseUrl().toString() + pathAndQuery);
}

QString LocalHttpsServer::errorString() const
{
    return m_error;
}

QList<LocalHttpsServer::Request> LocalHttpsServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

int LocalHttpsServer::connectionCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

int LocalHttpsServer::handshakeFailures() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_handshakeFailures;
}

bool LocalHttpsServer::waitForRequests(int count, int timeoutMs) const
{
    // Each check takes and frees the mutex inside requests(), which leaves the server's thread
    // free to record between checks.
    return brelwick_test::waitUntil([this, count] { return requests().size() >= count; }, timeoutMs);
}

LocalHttpsServer::Response LocalHttpsServer::responseFor(const QByteArray &path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy, so the worker can go on using it after the lock is gone.
    return m_routes.value(path, m_fallback);
}

void LocalHttpsServer::recordRequest(const Request &r)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.append(r);
}

void LocalHttpsServer::recordConnection()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_connections;
}

void LocalHttpsServer::recordHandshakeFailure()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_handshakeFailures;
}

std::unique_ptr<LocalHttpsServer> startLocalServer(const TestCertificates::Identity &identity)
{
    auto s = std::make_unique<LocalHttpsServer>();
    s->setIdentity(identity.certificate, identity.key);
    if (!s->start())
        qFatal("cannot start the local server: %s", qPrintable(s->errorString()));
    return s;
}
} // namespace brelwick_test
