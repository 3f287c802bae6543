#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

// One GET at a time for callers that must wait for the answer. doRequest() returns at once; the caller
// waits for finished() (or polls isRunning()) while it keeps the event loop turning, then reads errorCode
// and errorText, or replyText when errorCode is 0. TLS peers are always verified, only https addresses are
// requested (any other ends at once with QNetworkReply::ProtocolUnknownError), and a reply larger than
// ReplyGuard::maxDocumentSize ends with QNetworkReply::UnknownContentError before more of it is read.
class HttpHelper : public QObject
{
    Q_OBJECT

public:
    explicit HttpHelper(QObject *parent = nullptr);
    ~HttpHelper() override;

    // Time limit in milliseconds for the requests started after the call; 0 means none. Until it is
    // called, the default limit of ZELTimeouts::httpRequestMs() applies, so no caller waits forever.
    void setTimeOut(unsigned long long ms);
    void doRequest(const QUrl &url);
    bool isRunning() const;
    // Ends a running request at once (code 5, operation cancelled); does nothing when idle.
    void abort();

    // Outcome of the last request, valid once isRunning() is false.
    QString replyText;
    // QNetworkReply::NetworkError of the reply; 0 on success.
    int errorCode = 0;
    QString errorText;

signals:
    // A request that doRequest() started has ended, in any way (isRunning() is false from here on).
    void finished();

private slots:
    void requestFinished(QNetworkReply *reply);
    void onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void on_TimeOut();

private:
    void stopReply();

    QNetworkAccessManager m_manager;
    QNetworkReply *m_reply = nullptr;
    unsigned long long m_timeOut;
    QTimer m_timer;
    bool m_stopping = false;
};
