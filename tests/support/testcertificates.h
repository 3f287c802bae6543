#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace brelwick_test
{
// Certificates made once per test process with the openssl command line: a test CA, a server certificate
// it issued for 127.0.0.1 and localhost, one it issued for another host name, and a self-signed
// certificate for 127.0.0.1 that nobody trusts.
struct TestCertificates
{
    struct Identity
    {
        QSslCertificate certificate;
        QSslKey key;
    };

    QSslCertificate ca;
    QString caFile; // PEM file of the CA, for child processes
    Identity server;
    Identity wrongHost;
    Identity rogue;
    QString error; // why they could not be made; empty when valid

    bool isValid() const { return error.isEmpty(); }

    static const TestCertificates &get();
};
} // namespace brelwick_test
