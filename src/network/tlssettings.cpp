/*
 * Builds a new TLS configuration on each call from Qt's default, adding the certificates callers
 * have registered. Both methods share one list under one mutex, so they may run on different
 * threads. A configuration already returned keeps its anchors when more are added later.
 */
#include "network/tlssettings.h"

#include <QSsl>
#include <QSslSocket>

#include <mutex>

namespace
{
std::mutex g_mutex;
QList<QSslCertificate> g_extra;
} // namespace

QSslConfiguration TlsSettings::configuration()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setProtocol(QSsl::SecureProtocols);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    std::lock_guard<std::mutex> lock(g_mutex);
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
    std::lock_guard<std::mutex> lock(g_mutex);
    // Starting from an empty list, passing A, A and a null certificate leaves one entry, A.
    for (const QSslCertificate &c : certificates)
        if (!c.isNull() && !g_extra.contains(c))
            g_extra.append(c);
}
