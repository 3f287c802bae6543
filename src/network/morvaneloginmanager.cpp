/*
 * Sends the four cloud account requests and turns each reply into a success or error signal that
 * carries the action. A public action builds its JSON body, if it has one, and passes it to
 * send(), which wires the matching reply slot and puts a time and size limit on the reply. The
 * slot lets failed() deal with errors before it reads any content. The tokens from a sign-in are
 * kept in members and used by later requests, so secretAction() and signOutAction() depend on a
 * completed signInAction() with no clearLoginData() in between.
 */
#include "network/morvaneloginmanager.h"

#include "core/zellogger.h"
#include "core/zeltimeouts.h"
#include "network/cloudsettings.h"
#include "network/replyguard.h"
#include "network/tlssettings.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslError>
#include <QVariant>

#include <algorithm>

MorVaneLoginManager *MorVaneLoginManager::m_instance = nullptr;

#define CLOUD_LOG(level) ZELLogger::write(ZELLogger::level, __FILE__, __LINE__, Q_FUNC_INFO)

namespace
{
// Overwrites a secret's characters before it is emptied. Best effort: a copy still shared with another
// string is left to that string, because writing to it would only copy it first.
void wipe(QString &s)
{
    if (!s.isEmpty() && s.isDetached())
        std::fill(s.data(), s.data() + s.size(), QChar(u'\0'));
    s.clear();
}

void wipe(QByteArray &b)
{
    if (!b.isEmpty() && b.isDetached())
        std::fill(b.data(), b.data() + b.size(), '\0');
    b.clear();
}

QByteArray jsonBody(const QJsonObject &object)
{
    // Indented output: four spaces a level, keys sorted, one member a line, a final newline.
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

bool isHttpsUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}
} // namespace

MorVaneLoginManager *MorVaneLoginManager::instance()
{
    if (!m_instance)
        m_instance = new MorVaneLoginManager();
    return m_instance;
}

MorVaneLoginManager::MorVaneLoginManager() : QObject(nullptr)
{
    // Settings and command line are read once, when the client is made. The application object
    // must exist by then for its arguments to be seen, and test settings must already be in place;
    // later changes do not reach the members set here.
    const CloudSettings::Values settings = CloudSettings::values();
    client_id = settings.clientId;
    m_secretDomain = settings.secretDomain;
    m_serviceBaseUrl = resolveBaseUrl(QCoreApplication::arguments(), settings.serviceUrl, settings.stagingUrl);
    CLOUD_LOG(Info) << "Using" << m_serviceBaseUrl << "as credentials URL";
}

QString MorVaneLoginManager::resolveBaseUrl(const QStringList &arguments, const QString &production,
                                            const QString &staging)
{
    // This test comes first, so "-staging" wins over "-url" whatever their order.
    if (arguments.contains(QStringLiteral("-staging")))
        return staging;
    QString base = production;
    const int at = arguments.indexOf(QStringLiteral("-url"), 1);
    if (at > 0 && at + 1 < arguments.size())
    {
        const QString wanted = arguments.at(at + 1);
        if (isHttpsUrl(wanted))
            base = wanted;
        else
            CLOUD_LOG(Warning) << "-url ignored, the cloud service is reached over https only:" << wanted;
    }
    return base;
}

void MorVaneLoginManager::setEmail(const QString &value)
{
    email = value;
}

void MorVaneLoginManager::setUsername(const QString &value)
{
    username = value;
}

void MorVaneLoginManager::setPassword(const QString &value)
{
    password = value;
}

QString MorVaneLoginManager::getSecret() const
{
    // The returned string shares its characters with the member. While the caller holds it, wipe()
    // merely drops the member's reference and leaves the caller's text intact.
    return secret;
}

void MorVaneLoginManager::clearLoginData()
{
    wipe(password);
    wipe(email);
    wipe(username);
    wipe(refresh_token);
    wipe(access_token);
    wipe(id_token);
    wipe(secret);
    expires_in = 0;
}

void MorVaneLoginManager::checkConnection()
{
    // Always the production host: -url and -staging move the account requests only.
    send(CheckConnection, QUrl(CloudSettings::values().checkUrl), nullptr);
}

void MorVaneLoginManager::signInAction()
{
    QJsonObject o;
    o.insert(QStringLiteral("client_id"), client_id);
    o.insert(QStringLiteral("grant_type"), QStringLiteral("password"));
    o.insert(QStringLiteral("password"), password);
    o.insert(QStringLiteral("tos_was_accepted"), QStringLiteral("true"));
    o.insert(QStringLiteral("username"), username);
    QByteArray body = jsonBody(o);
    // The object holds the password as well, so it is released as soon as the body has been built.
    o = QJsonObject();
    // Nothing reads the password after this; keep it in memory no longer than needed.
    wipe(password);
    // The path is appended as plain text, which is why the base address has to end in "/".
    send(SignIn, QUrl(m_serviceBaseUrl + QStringLiteral("identity/tokens")), &body);
    // The upload may still be pending here. wipe() does not overwrite a buffer that is shared with
    // the network layer, so the request still goes out whole.
    wipe(body);
}

void MorVaneLoginManager::secretAction()
{
    QJsonObject o;
    o.insert(QStringLiteral("domain"), m_secretDomain);
    const QByteArray body = jsonBody(o);
    // send() adds the access token to this request, so a sign-in must have succeeded first.
    send(Secrets, QUrl(m_serviceBaseUrl + QStringLiteral("secrets")), &body);
}

void MorVaneLoginManager::signOutAction()
{
    // The request is built from the tokens of now, before they are forgotten.
    QJsonObject o;
    o.insert(QStringLiteral("client_id"), client_id);
    o.insert(QStringLiteral("refresh_token"), refresh_token);
    QByteArray body = jsonBody(o);
    o = QJsonObject();
    send(SignOut, QUrl(m_serviceBaseUrl + QStringLiteral("identity/tokens/revoke")), &body);
    wipe(body);
    // The access token is already in the request's header and the refresh token in its body, so
    // clearing the members now does not disturb the revocation.
    clearLoginData();
}

void MorVaneLoginManager::send(ServerAction action, const QUrl &url, const QByteArray *body)
{
    QNetworkRequest request(url);
    request.setSslConfiguration(TlsSettings::configuration());
    // Redirects are handed back instead of followed. The connection check relies on this to see a
    // 301 or 302, and the bearer token is not carried on to another address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(ZELTimeouts::networkTransferMs());
    if (body)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // A sign-in is what obtains the token and the connection check needs none, so the header goes
    // with these two actions alone.
    if (action == SignOut || action == Secrets)
        request.setRawHeader("Authorization", QStringLiteral("Bearer %1").arg(access_token).toUtf8());

    // Each request gets a manager of its own, so its finished signal can be tied to the one slot
    // for that action even when requests overlap.
    auto *manager = new QNetworkAccessManager();
    switch (action)
    {
    case CheckConnection:
        connect(manager, &QNetworkAccessManager::finished, this, &MorVaneLoginManager::onCheckConnection);
        break;
    case SignIn:
        connect(manager, &QNetworkAccessManager::finished, this, &MorVaneLoginManager::onSignInAction);
        break;
    case SignOut:
        connect(manager, &QNetworkAccessManager::finished, this, &MorVaneLoginManager::onSignOutAction);
        break;
    case Secrets:
        connect(manager, &QNetworkAccessManager::finished, this, &MorVaneLoginManager::onSecretsAction);
        break;
    }
    // Connected after the reply slot and carried out by the event loop later, so the slot can
    // still use the reply when it runs.
    connect(manager, &QNetworkAccessManager::finished, manager, &QObject::deleteLater);
    // TLS problems are logged and never ignored, so the handshake fails and the reply ends in an error.
    connect(manager, &QNetworkAccessManager::sslErrors, manager, [](QNetworkReply *, const QList<QSslError> &errors) {
        for (const QSslError &e : errors)
            CLOUD_LOG(Error) << "TLS error:" << e.errorString();
    });

    QNetworkReply *reply = nullptr;
    if (body)
    {
        CLOUD_LOG(Debug) << "Post Operation: " << url.toString();
        reply = manager->post(request, *body);
    }
    else
    {
        CLOUD_LOG(Debug) << "Get Operation: " << url.toString();
        reply = manager->get(request);
    }
    // The transfer time-out above only notices silence: a server that trickles its answer is ended here.
    ReplyGuard::Limits limits;
    limits.timeMs = ZELTimeouts::cloudRequestMs();
    limits.maxBytes = ReplyGuard::maxDocumentSize;
    ReplyGuard::watch(reply, limits);
    // A network error is thus told twice: by its number through serverReplySystemError, and as a
    // failure of the action through serverReplyError once the reply has finished.
    connect(reply, &QNetworkReply::errorOccurred, this, &MorVaneLoginManager::onSlotError);
}

bool MorVaneLoginManager::failed(ServerAction action, QNetworkReply *reply)
{
    // Deletion waits for the event loop, so after a false return the calling slot can still read
    // the reply.
    reply->deleteLater();
    const QString failure = ReplyGuard::failureOf(reply);
    if (failure.isEmpty())
        return false;
    emit serverReplyError(action, failure);
    return true;
}

// Reads the body up to its first NUL byte. Malformed JSON, or JSON that is not an object, gives an
// empty object, from which the callers read empty strings and 0.
QJsonObject MorVaneLoginManager::parseReply(QNetworkReply *reply)
{
    QByteArray bytes = reply->readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    // The raw text can hold tokens or the secret, so it is overwritten once parsed.
    wipe(bytes);
    return doc.isObject() ? doc.object() : QJsonObject();
}

void MorVaneLoginManager::onCheckConnection(QNetworkReply *reply)
{
    if (failed(CheckConnection, reply))
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    CLOUD_LOG(Debug) << "CheckConnection Response: " << status;
    // Redirects are not followed, so a 301 or 302 arrives here and shows as well as a 200 that the
    // host answers. Another status without a network error, such as 204, counts as a failure.
    if (status == 200 || status == 301 || status == 302)
        emit serverReplySuccess(CheckConnection);
    else
        emit serverReplyError(CheckConnection, tr("Wrong response code."));
}

void MorVaneLoginManager::onSignInAction(QNetworkReply *reply)
{
    if (failed(SignIn, reply))
        return;
    const QJsonObject o = parseReply(reply);
    // The tokens must be stored before the signal goes out: the login dialog answers it by calling
    // secretAction() at once, which puts access_token into its header.
    refresh_token = o.value(QStringLiteral("refresh_token")).toString();
    access_token = o.value(QStringLiteral("access_token")).toString();
    id_token = o.value(QStringLiteral("id_token")).toString();
    expires_in = o.value(QStringLiteral("expires_in")).toInt();
    emit serverReplySuccess(SignIn);
}

void MorVaneLoginManager::onSignOutAction(QNetworkReply *reply)
{
    if (failed(SignOut, reply))
        return;
    parseReply(reply);
    emit serverReplySuccess(SignOut);
}

void MorVaneLoginManager::onSecretsAction(QNetworkReply *reply)
{
    if (failed(Secrets, reply))
        return;
    // Stored before the signal, because the dialog closes on it and its caller then reads
    // getSecret().
    secret = parseReply(reply).value(QStringLiteral("secret")).toString();
    emit serverReplySuccess(Secrets);
}

void MorVaneLoginManager::onSlotError(QNetworkReply::NetworkError error)
{
    CLOUD_LOG(Debug) << "void MorVaneLoginManager::onSlotError(QNetworkReply::NetworkError)"
                     << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    emit serverReplySystemError(QStringLiteral("Network error: %1").arg(int(error)));
}
