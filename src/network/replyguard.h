#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class QNetworkReply;

// The bounds of one network reply: the time the whole request may take, and the bytes its body may bring.
// A reply that passes one is aborted at once; the guard then tells why, in place of the reply's own
// "operation cancelled". The guard is a child of its reply and ends with it. Bytes are counted from the
// reply's progress and from what it holds unread, and the reply's read buffer is bounded just above the
// limit, so a caller that reads the body only at its end never holds much more than the limit.
class ReplyGuard : public QObject
{
    Q_OBJECT

public:
    struct Limits
    {
        // The whole time of the request, headers and body; 0 for none.
        int timeMs = 0;
        // When set, the time grows by the time the bytes received so far need at this rate, so a large
        // download that keeps moving is not cut off while one that trickles is.
        qint64 minBytesPerSecond = 0;
        // The most the body may hold (an announced Content-Length above it fails at once); 0 for none.
        qint64 maxBytes = 0;
        // When set, the request must also end by a deadline however it keeps moving: timeMs plus the time the
        // body it announced (without a size: maxBytes) needs at this rate. A server that keeps just above
        // minBytesPerSecond then cannot hold the request for hours.
        qint64 wholeBytesPerSecond = 0;
        // The time the caller spent on the same download before this request (the redirects that led to it):
        // the deadline counts from the download's start.
        qint64 spentMs = 0;
    };

    // The most of an answer that is read into memory: the documents of the services are a few KiB.
    static constexpr qint64 maxDocumentSize = 4 * 1024 * 1024;

    // Starts watching the reply, which must not have finished yet.
    static ReplyGuard *watch(QNetworkReply *reply, const Limits &limits);
    // The guard of a reply, or null.
    static ReplyGuard *of(const QNetworkReply *reply);

    // True once the guard aborted the reply.
    bool tripped() const { return m_code != 0; }
    // QNetworkReply::TimeoutError for a request past its time, UnknownContentError for a body too large.
    int errorCode() const { return m_code; }
    QString errorText() const { return m_text; }

    // Why a finished reply failed: the guard's reason when it tripped (also when the reply had already
    // finished as it did), else the reply's own error; empty for a success.
    static QString failureOf(const QNetworkReply *reply);
    static QString tooLargeText(qint64 maxBytes);

private:
    ReplyGuard(QNetworkReply *reply, const Limits &limits);
    void checkTime();
    // The time the request may take by the deadline of wholeBytesPerSecond; -1 for none.
    qint64 deadlineMs() const;
    void checkSize(qint64 received, qint64 total);
    void trip(int code, const QString &text);

    QNetworkReply *m_reply;
    Limits m_limits;
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_received = 0;
    qint64 m_announced = -1;
    int m_code = 0;
    QString m_text;
};
