#include "network/replyguard.h"

#include "core/zellogger.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariant>

#include <limits>

ReplyGuard *ReplyGuard::watch(QNetworkReply *reply, const Limits &limits)
{
    return new ReplyGuard(reply, limits);
}

ReplyGuard *ReplyGuard::of(const QNetworkReply *reply)
{
    return reply ? reply->findChild<ReplyGuard *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QString ReplyGuard::failureOf(const QNetworkReply *reply)
{
    const ReplyGuard *guard = of(reply);
    if (guard && guard->tripped())
        return guard->errorText();
    return reply->error() == QNetworkReply::NoError ? QString() : reply->errorString();
}

QString ReplyGuard::tooLargeText(qint64 maxBytes)
{
    return tr("The answer of the server is larger than %1 bytes").arg(maxBytes);
}

ReplyGuard::ReplyGuard(QNetworkReply *reply, const Limits &limits) : QObject(reply), m_reply(reply), m_limits(limits)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ReplyGuard::checkTime);
    if (m_limits.timeMs > 0)
    {
        // A redirect chain may have used up the deadline already: then the first check trips at once.
        const qint64 deadline = deadlineMs();
        const qint64 first = deadline >= 0 ? qMin<qint64>(deadline, m_limits.timeMs) : m_limits.timeMs;
        m_timer.start(int(qBound<qint64>(0, first, std::numeric_limits<int>::max())));
    }
    if (m_limits.maxBytes > 0 || m_limits.wholeBytesPerSecond > 0)
    {
        // Without a bound Qt's network thread takes in whatever a fast server sends before the checks
        // below see any of it. One byte more than the limit fits, so a body past it is noticed, and a caller
        // that reads the body only at its end still gets all of an allowed one. A smaller buffer that a
        // streaming reader chose stays.
        const qint64 bound = m_limits.maxBytes + 1;
        if (m_limits.maxBytes > 0 && (reply->readBufferSize() <= 0 || reply->readBufferSize() > bound))
            reply->setReadBufferSize(bound);
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
            bool known = false;
            const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            if (!known)
                return;
            checkSize(0, announced);
            // The deadline follows the size now known.
            m_announced = qMax<qint64>(announced, 0);
            if (!tripped() && m_timer.isActive())
                checkTime();
        });
    }
    // Progress reports come at most every 100 ms; what waits unread is known at every arrival.
    connect(reply, &QNetworkReply::downloadProgress, this, &ReplyGuard::checkSize);
    connect(reply, &QNetworkReply::readyRead, this, [this] { checkSize(m_reply->bytesAvailable(), -1); });
    connect(reply, &QNetworkReply::finished, &m_timer, &QTimer::stop);
}

qint64 ReplyGuard::deadlineMs() const
{
    if (m_limits.wholeBytesPerSecond <= 0)
        return -1;
    const qint64 expected = m_announced >= 0 ? m_announced : m_limits.maxBytes;
    if (expected <= 0 && m_announced < 0)
        return -1;
    return m_limits.timeMs + expected * 1000 / m_limits.wholeBytesPerSecond - m_limits.spentMs;
}

void ReplyGuard::checkTime()
{
    if (tripped() || !m_reply->isRunning())
        return;
    qint64 allowed = m_limits.timeMs;
    if (m_limits.minBytesPerSecond > 0)
        allowed += m_received * 1000 / m_limits.minBytesPerSecond;
    const qint64 deadline = deadlineMs();
    if (deadline >= 0)
        allowed = qMin(allowed, deadline);
    const qint64 elapsed = m_clock.elapsed();
    if (elapsed < allowed)
    {
        m_timer.start(int(qMin<qint64>(allowed - elapsed, std::numeric_limits<int>::max())));
        return;
    }
    const auto seconds = [](qint64 ms) { return QString::number(double(ms) / 1000.0, 'f', 1); };
    if (m_limits.minBytesPerSecond > 0 || deadline >= 0)
        trip(int(QNetworkReply::TimeoutError),
             tr("The transfer is too slow: it was ended after %1 seconds").arg(seconds(elapsed)));
    else
        trip(int(QNetworkReply::TimeoutError),
             tr("The server did not complete its answer within %1 seconds").arg(seconds(m_limits.timeMs)));
}

void ReplyGuard::checkSize(qint64 received, qint64 total)
{
    m_received = qMax(m_received, received);
    if (tripped() || m_limits.maxBytes <= 0)
        return;
    if (received > m_limits.maxBytes || total > m_limits.maxBytes)
        trip(int(QNetworkReply::UnknownContentError), tooLargeText(m_limits.maxBytes));
}

void ReplyGuard::trip(int code, const QString &text)
{
    m_code = code;
    m_text = text;
    m_timer.stop();
    ZLOG_ERROR << "request" << m_reply->url().toString(QUrl::RemoveQuery) << "ended:" << text;
    // Reports the end synchronously, through the reply's own finished signal; a reply that has just
    // finished only closes, and its caller learns of the failure through failureOf().
    m_reply->abort();
}
