#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>
#include <memory>
#include <mutex>

#include "testcertificates.h"

class QThread;

namespace brelwick_test
{
class LocalHttpsServerWorker;

// An HTTP/1.1 server on 127.0.0.1 for network tests. It runs on its own thread, so it answers while the
// test's thread blocks or spins its own loops. With an identity it speaks TLS only (HTTPS); without one,
// plain HTTP. Every connection is closed after its one answer.
class LocalHttpsServer
{
public:
    struct Response
    {
        int status = 200;
        QByteArray reason = "OK";
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        int delayMs = 0;        // answer only after this long
        bool hang = false;      // read the request, never answer
        int hangCloseMs = 5000; // a hanging connection is closed after this long
        bool chunked = false;   // no Content-Length: the body goes as chunks
        // With both set, the body goes out trickleBytes at a time, one piece every trickleMs (a chunk each when
        // chunked).
        int trickleBytes = 0;
        int trickleMs = 0;
        // When set, the body is this many bytes made as the client takes them (the server holds little of
        // it), without a size: it ends with the connection. body is not sent.
        qint64 floodBytes = 0;
    };

    struct Request
    {
        QByteArray method;
        QByteArray target; // as sent: path and the encoded query
        QByteArray path;   // target up to "?"
        QByteArray query;  // encoded query, without "?"
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body; // as many bytes as Content-Length announced
        QByteArray header(const QByteArray &name) const
        {
            for (const auto &h : headers)
                if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                    return h.second;
            return QByteArray();
        }
        QUrlQuery queryItems() const { return QUrlQuery(QString::fromLatin1(query)); }
        // A value with every percent-escape decoded.
        QString value(const QString &key) const { return queryItems().queryItemValue(key, QUrl::FullyDecoded); }
    };

    static Response reply(int status, const QByteArray &reason, const QByteArray &body);

    LocalHttpsServer();
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer &) = delete;
    LocalHttpsServer &operator=(const LocalHttpsServer &) = delete;

    // Call before start(); a null certificate means plain HTTP.
    void setIdentity(const QSslCertificate &certificate, const QSslKey &key);
    // Answers for a path (without the query); other paths get the fallback, by default 404.
    void route(const QByteArray &path, const Response &response);
    void setFallback(const Response &response);

    // Listens on 127.0.0.1 on a free port. False (see errorString) when that fails.
    bool start();
    quint16 port() const { return m_port; }
    QUrl baseUrl() const; // scheme, host and port: https://127.0.0.1:N
    QUrl url(const QString &pathAndQuery) const;
    QString errorString() const;

    // What arrived so far. Connections count every accepted socket, including failed handshakes.
    QList<Request> requests() const;
    int connectionCount() const;
    int handshakeFailures() const;
    // The bytes of flood bodies handed to the sockets so far, over all connections.
    qint64 floodedBytes() const { return m_flooded.load(); }
    // Spins the calling thread's event loop until that many requests arrived or the (stretched) time ran out.
    bool waitForRequests(int count, int timeoutMs = 10000) const;

private:
    friend class LocalHttpsServerWorker;
    Response responseFor(const QByteArray &path) const;
    void recordRequest(const Request &r);
    void recordConnection();
    void recordHandshakeFailure();

    mutable std::mutex m_mutex; // standard, so the thread sanitizer follows it
    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QByteArray, Response> m_routes;
    Response m_fallback;
    QList<Request> m_requests;
    int m_connections = 0;
    int m_handshakeFailures = 0;
    std::atomic<qint64> m_flooded{0};
    QString m_error;
    quint16 m_port = 0;
    QThread *m_thread = nullptr;
    LocalHttpsServerWorker *m_worker = nullptr;
};
// A server with this identity, listening; a failure to listen ends the test program.
std::unique_ptr<LocalHttpsServer> startLocalServer(const TestCertificates::Identity &identity);
} // namespace brelwick_test
