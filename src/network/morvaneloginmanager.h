#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;

// Client of the cloud identity service of the read-only device mode: connection check, sign-in with
// e-mail address and password, the per-account secret, sign-out. Every action returns at once; its
// outcome arrives later through serverReplySuccess or serverReplyError, carrying the action.
//
// The password, the tokens and the secret live in memory only: they are never logged or written anywhere.
class MorVaneLoginManager : public QObject
{
    Q_OBJECT

public:
    enum ServerAction
    {
        CheckConnection = 0,
        SignIn = 2,
        SignOut = 3,
        Secrets = 4
    };
    Q_ENUM(ServerAction)

    // The process-wide client, made on first use and never deleted.
    static MorVaneLoginManager *instance();

    // The base address the arguments ask for: the staging one when "-staging" is among them, otherwise the
    // https address following "-url" after the program name, otherwise the production one. Anything but an
    // https address after "-url" is ignored (and said in the log).
    static QString resolveBaseUrl(const QStringList &arguments, const QString &production, const QString &staging);

    void setEmail(const QString &email);
    void setUsername(const QString &username);
    void setPassword(const QString &password);
    // Empty when no secrets reply has arrived since the last clearing.
    QString getSecret() const;
    QString serviceBaseUrl() const { return m_serviceBaseUrl; }

    // Forgets the password, e-mail address, user name, tokens and secret.
    void clearLoginData();

    void checkConnection();
    void signInAction();
    void secretAction();
    // Sends the revocation with the tokens current now, then forgets the login data whatever the answer.
    void signOutAction();

signals:
    void serverReplySuccess(int serverAction);
    void serverReplyError(int serverAction, QString error);
    void serverReplySystemError(QString error);

private slots:
    void onCheckConnection(QNetworkReply *reply);
    void onSignInAction(QNetworkReply *reply);
    void onSignOutAction(QNetworkReply *reply);
    void onSecretsAction(QNetworkReply *reply);
    void onSlotError(QNetworkReply::NetworkError error);

private:
    MorVaneLoginManager();

    void send(ServerAction action, const QUrl &url, const QByteArray *body);
    // True (and serverReplyError emitted) when the reply ended with an error.
    bool failed(ServerAction action, QNetworkReply *reply);
    static QJsonObject parseReply(QNetworkReply *reply);

    static MorVaneLoginManager *m_instance;

    QString password;
    QString email;
    QString username;
    QString client_id;
    QString refresh_token;
    QString access_token;
    QString id_token;
    int expires_in = 0;
    QString secret;
    QString m_serviceBaseUrl;
    QString m_secretDomain;
};
