#include "network/httphelper.h"

#include "core/zellogger.h"
#include "core/zeltimeouts.h"
#include "network/replyguard.h"
#include "network/tlssettings.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <limits>

HttpHelper::HttpHelper(QObject *parent)
    : QObject(parent), m_timeOut(static_cast<unsigned long long>(qMax(0, ZELTimeouts::httpRequestMs())))
{
    connect(&m_manager, &QNetworkAccessManager::finished, this, &HttpHelper::requestFinished);
    connect(&m_manager, &QNetworkAccessManager::sslErrors, this, &HttpHelper::onSslErrors);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HttpHelper::on_TimeOut);
}

HttpHelper::~HttpHelper()
{
    // Nothing of a dropped request may reach this half-destroyed object.
    m_timer.stop();
    m_manager.disconnect(this);
    if (m_reply)
    {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
        m_reply = nullptr;
    }
}

void HttpHelper::setTimeOut(unsigned long long ms)
{
    m_timeOut = ms;
}

void HttpHelper::doRequest(const QUrl &url)
{
    errorText.clear();
    replyText.clear();
    errorCode = 0;
    m_timer.stop();

    // Addresses may come from settings that nothing authenticates: nothing goes out unencrypted.
    if (url.scheme() != QLatin1String("https"))
    {
        errorCode = int(QNetworkReply::ProtocolUnknownError);
        errorText = tr("Only https addresses are accepted: %1").arg(url.toDisplayString(QUrl::RemoveQuery));
        ZLOG_ERROR << "request refused:" << errorText;
        return;
    }

    QNetworkRequest request(url);
    request.setSslConfiguration(TlsSettings::configuration());
    // A redirect is an answer of its own: its body is the result, nothing is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_reply = m_manager.get(request);
    ReplyGuard::Limits limits;
    limits.maxBytes = ReplyGuard::maxDocumentSize;
    ReplyGuard::watch(m_reply, limits);

    // The limit belongs to this request: a later request on the same object starts its own.
    if (m_timeOut != 0)
    {
        const unsigned long long maxMs = static_cast<unsigned long long>(std::numeric_limits<int>::max());
        m_timer.start(int(m_timeOut < maxMs ? m_timeOut : maxMs));
    }
}

bool HttpHelper::isRunning() const
{
    return m_reply && m_reply->isRunning();
}

void HttpHelper::abort()
{
    if (!isRunning())
        return;
    stopReply();
    emit finished();
}

void HttpHelper::stopReply()
{
    // The reply reports its end synchronously, so requestFinished has recorded the cancellation here; the
    // caller tells of the end once its own outcome is set.
    QNetworkReply *reply = m_reply;
    m_stopping = true;
    reply->abort();
    m_stopping = false;
    if (m_reply == reply)
    {
        errorCode = int(reply->error());
        errorText = reply->errorString();
        m_reply = nullptr;
        reply->deleteLater();
    }
    m_timer.stop();
}

void HttpHelper::requestFinished(QNetworkReply *reply)
{
    if (!m_reply || reply != m_reply)
    {
        reply->deleteLater();
        return;
    }
    errorCode = int(reply->error());
    const ReplyGuard *guard = ReplyGuard::of(reply);
    if (guard && guard->tripped())
    {
        errorCode = guard->errorCode();
        errorText = guard->errorText();
    }
    else if (errorCode != 0)
    {
        errorText = reply->errorString();
    }
    else
    {
        QByteArray body = reply->readAll();
        int nul = body.indexOf('\0');
        if (nul >= 0)
            body.truncate(nul);
        replyText = QString::fromUtf8(body);
    }
    reply->deleteLater();
    m_reply = nullptr;
    m_timer.stop();
    if (!m_stopping)
        emit finished();
}

void HttpHelper::onSslErrors(QNetworkReply *, const QList<QSslError> &errors)
{
    // None is ignored: the handshake fails and the request ends with the TLS error.
    for (const QSslError &e : errors)
        ZLOG_ERROR << "TLS error:" << e.errorString();
}

void HttpHelper::on_TimeOut()
{
    if (!isRunning())
        return;
    stopReply(); // leaves no reply behind
    errorCode = int(QNetworkReply::TimeoutError);
    errorText = tr("The connection to the remote server is timed out");
    emit finished();
}
