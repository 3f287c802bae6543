/*
 * Builds a small set of test certificates by running openssl in a directory under the test root,
 * then loads the results into Qt types. The CA comes first, because issue() signs the two leaf
 * certificates with its files; the rogue one signs itself. The first failure stops the work and
 * leaves its reason in the error field, which is what isValid() looks at. get() does all this on
 * its first call and hands out the same result afterwards.
 */
#include "testcertificates.h"
#include "testwaits.h"

#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

namespace brelwick_test
{
namespace
{
// Runs one openssl command to its end, with dir as working directory so the arguments can use bare
// file names. On failure *error gets the arguments and the merged output, which holds openssl's
// own message; on success it is left untouched.
bool runOpenssl(const QString &dir, const QStringList &args, QString *error)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForStarted(brelwick_test::scaledMs(10000)))
    {
        *error = QStringLiteral("cannot start openssl: ") + p.errorString();
        return false;
    }
    if (!p.waitForFinished(brelwick_test::scaledMs(60000)) || p.exitStatus() != QProcess::NormalExit ||
        p.exitCode() != 0)
    {
        *error = QStringLiteral("openssl %1 failed: %2")
                     .arg(args.join(QLatin1Char(' ')), QString::fromLocal8Bit(p.readAll()));
        return false;
    }
    return true;
}

// Arguments that make "openssl req" create a P-256 key along with the request or certificate.
// -nodes leaves the key file unencrypted, so neither the signing step nor QSslKey needs a
// passphrase.
QStringList newKey(const QString &keyFile)
{
    return {QStringLiteral("-newkey"),
            QStringLiteral("ec"),
            QStringLiteral("-pkeyopt"),
            QStringLiteral("ec_paramgen_curve:prime256v1"),
            QStringLiteral("-nodes"),
            QStringLiteral("-keyout"),
            keyFile};
}

// Reads <name>.crt and <name>.key. A missing file needs no check of its own: readWholeFile() then
// returns a text that is not PEM, so the list is empty or the key is null. The key type must stay
// in step with newKey().
bool loadIdentity(const QString &dir, const QString &name, TestCertificates::Identity *out, QString *error)
{
    QList<QSslCertificate> certs = QSslCertificate::fromData(readWholeFile(dir + QLatin1Char('/') + name + ".crt"));
    out->key = QSslKey(readWholeFile(dir + QLatin1Char('/') + name + ".key"), QSsl::Ec, QSsl::Pem);
    if (certs.isEmpty() || out->key.isNull())
    {
        *error = QStringLiteral("cannot load the %1 certificate or key").arg(name);
        return false;
    }
    out->certificate = certs.first();
    return true;
}

// A leaf certificate issued by the test CA.
bool issue(const QString &dir, const QString &name, const QString &cn, const QString &altNames, int serial,
           QString *error)
{
    // "openssl x509 -req" does not take extensions over from a request by default, so they are
    // passed in a file at signing. The alternative names matter most, as host name checks look
    // there.
    if (!writeWholeFile(dir + QLatin1Char('/') + name + ".ext",
                        "basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n"
                        "subjectAltName=" +
                            altNames.toLatin1() + "\n"))
    {
        *error = QStringLiteral("cannot write the extension file");
        return false;
    }
    QStringList req = {QStringLiteral("req")};
    req << newKey(name + ".key")
        << QStringList{QStringLiteral("-out"), name + ".csr", QStringLiteral("-subj"), QStringLiteral("/CN=") + cn};
    // The two leaves get different serial numbers (2 and 3), since an issuer must not use one
    // twice.
    QStringList sign = {QStringLiteral("x509"),        QStringLiteral("-req"),
                        QStringLiteral("-in"),         name + ".csr",
                        QStringLiteral("-CA"),         QStringLiteral("ca.crt"),
                        QStringLiteral("-CAkey"),      QStringLiteral("ca.key"),
                        QStringLiteral("-set_serial"), QString::number(serial),
                        QStringLiteral("-days"),       QStringLiteral("3"),
                        QStringLiteral("-extfile"),    name + ".ext",
                        QStringLiteral("-out"),        name + ".crt"};
    // The request has to succeed first: it writes the .csr that the signing step reads.
    return runOpenssl(dir, req, error) && runOpenssl(dir, sign, error);
}

TestCertificates make()
{
    TestCertificates t;
    QString dir = testRoot() + QStringLiteral("/certificates");
    if (!QDir().mkpath(dir))
    {
        t.error = QStringLiteral("cannot create ") + dir;
        return t;
    }
    QStringList ca = {QStringLiteral("req"), QStringLiteral("-x509")};
    ca << newKey(QStringLiteral("ca.key"))
       << QStringList{QStringLiteral("-out"),    QStringLiteral("ca.crt"),
                      QStringLiteral("-days"),   QStringLiteral("3"),
                      QStringLiteral("-subj"),   QStringLiteral("/CN=Brelwick Test CA"),
                      QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                      QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")};
    // Names the same host and address as the server certificate but is signed with its own key, so
    // a client trusting only the test CA should reject it for its issuer, not for its name.
    QStringList rogue = {QStringLiteral("req"), QStringLiteral("-x509")};
    rogue << newKey(QStringLiteral("rogue.key"))
          << QStringList{QStringLiteral("-out"),    QStringLiteral("rogue.crt"),
                         QStringLiteral("-days"),   QStringLiteral("3"),
                         QStringLiteral("-subj"),   QStringLiteral("/CN=127.0.0.1"),
                         QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")};
    // The order matters for the CA, whose ca.crt and ca.key both issue() calls need; || stops at
    // the first failure, so error describes that one.
    QString error;
    if (!runOpenssl(dir, ca, &error) ||
        !issue(dir, QStringLiteral("server"), QStringLiteral("127.0.0.1"), QStringLiteral("IP:127.0.0.1,DNS:localhost"),
               2, &error) ||
        !issue(dir, QStringLiteral("wronghost"), QStringLiteral("other.invalid"), QStringLiteral("DNS:other.invalid"),
               3, &error) ||
        !runOpenssl(dir, rogue, &error))
    {
        t.error = error;
        return t;
    }
    QList<QSslCertificate> caCerts = QSslCertificate::fromData(readWholeFile(dir + QStringLiteral("/ca.crt")));
    if (caCerts.isEmpty())
    {
        t.error = QStringLiteral("cannot load the CA certificate");
        return t;
    }
    t.ca = caCerts.first();
    t.caFile = dir + QStringLiteral("/ca.crt");
    if (!loadIdentity(dir, QStringLiteral("server"), &t.server, &error) ||
        !loadIdentity(dir, QStringLiteral("wronghost"), &t.wrongHost, &error) ||
        !loadIdentity(dir, QStringLiteral("rogue"), &t.rogue, &error))
        t.error = error;
    return t;
}
} // namespace

const TestCertificates &TestCertificates::get()
{
    // Initialised once, even with several threads calling. A failed attempt is kept as well, so
    // later callers see the same error without running openssl again.
    static const TestCertificates certificates = make();
    return certificates;
}
} // namespace brelwick_test
