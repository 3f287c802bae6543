#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>

// The TLS settings every request of the network services uses. Peers are always verified; the trust
// anchors are the system's (ca-certificates), plus any added here (a private CA, or a test CA).
class TlsSettings
{
public:
    static QSslConfiguration configuration();

    // Trusts these certificates in addition to the system's for every later request.
    static void addTrustedCertificates(const QList<QSslCertificate> &certificates);
};
