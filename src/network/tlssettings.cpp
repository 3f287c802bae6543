#include "network/tlssettings.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSsl>
#include <QSslSocket>

namespace
{
QMutex g_mutex;
QList<QSslCertificate> g_extra;
} // namespace

QSslConfiguration TlsSettings::configuration()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setProtocol(QSsl::SecureProtocols);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    QMutexLocker lock(&g_mutex);
    if (!g_extra.isEmpty())
    {
        // Setting the list switches off the on-demand loading of the system's roots, so they are listed too.
        QList<QSslCertificate> anchors = QSslConfiguration::systemCaCertificates();
        anchors += g_extra;
        config.setCaCertificates(anchors);
    }
    return config;
}

void TlsSettings::addTrustedCertificates(const QList<QSslCertificate> &certificates)
{
    QMutexLocker lock(&g_mutex);
    for (const QSslCertificate &c : certificates)
        if (!c.isNull() && !g_extra.contains(c))
            g_extra.append(c);
}
