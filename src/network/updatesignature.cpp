/*
 * Checks a downloaded package against a detached signature, and an unpacked bundle for being a
 * real folder. verifyFile fetches the key, refuses any kind but the expected one, then hashes the
 * file in blocks and compares the signature at the end. Each of its failures goes through one
 * helper that logs the reason and returns false. The key comes from the program's resources unless
 * a test key is set, which a mutex guards.
 */
#include "network/updatesignature.h"

#include "core/zellogger.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

#include <mutex>
#include <sys/stat.h>

namespace
{
std::mutex keyMutex;
QByteArray testKey;

// The file is hashed in pieces of this size, so memory use does not grow with the package. A file
// of 150 KiB is read as 64, 64 and 22 KiB, then a read of 0 ends the loop.
constexpr qint64 blockSize = 64 * 1024;

struct PkeyFree
{
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); }
};
struct BioFree
{
    void operator()(BIO *b) const { BIO_free(b); }
};

// Always returns false, so a caller can report and leave in one statement; error may be null, and
// the text is logged either way.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    ZLOG_ERROR << "package signature:" << text;
    return false;
}
} // namespace

QByteArray UpdateSignature::trustedKeyPem()
{
    {
        // Held only while the test key is copied; the resource below is read without the lock.
        std::lock_guard<std::mutex> lock(keyMutex);
        if (!testKey.isEmpty())
            return testKey;
    }
    QFile f(QStringLiteral(":/update/release_public_key.pem"));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void UpdateSignature::setTrustedKeyForTests(const QByteArray &pem)
{
    std::lock_guard<std::mutex> lock(keyMutex);
    testKey = pem;
}

bool UpdateSignature::verifyFile(const QString &path, const QByteArray &derSignature, QString *error)
{
    const QByteArray pem = trustedKeyPem();
    if (pem.isEmpty())
        return fail(error, QStringLiteral("no trusted key"));
    // The BIO reads pem's bytes in place without copying them, so pem must outlive it, as the
    // order of declaration ensures.
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return fail(error, QStringLiteral("out of memory"));
    std::unique_ptr<EVP_PKEY, PkeyFree> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    // Only the key kind releases are signed with; anything else in its place is a broken build.
    if (!key || !EVP_PKEY_is_a(key.get(), "EC") || EVP_PKEY_get_bits(key.get()) != 256)
        return fail(error, QStringLiteral("the trusted key is not an ECDSA P-256 public key"));
    if (derSignature.isEmpty())
        return fail(error, QStringLiteral("no signature"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));

    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return fail(error, QStringLiteral("cannot start the verification"));
    QByteArray block(int(blockSize), Qt::Uninitialized);
    for (;;)
    {
        const qint64 n = file.read(block.data(), blockSize);
        if (n < 0)
            return fail(error, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        if (n == 0)
            break;
        if (EVP_DigestVerifyUpdate(ctx.get(), block.constData(), size_t(n)) != 1)
            return fail(error, QStringLiteral("verification failed"));
    }
    const int r = EVP_DigestVerifyFinal(ctx.get(), reinterpret_cast<const unsigned char *>(derSignature.constData()),
                                        size_t(derSignature.size()));
    // OpenSSL returns 1 for a match, 0 for a mismatch and other values for errors such as a
    // malformed signature, so testing for nonzero would accept some failures.
    if (r != 1)
        return fail(error, QStringLiteral("the signature does not match the trusted key"));
    return true;
}

int UpdateSignature::VerifyEmbeddedSignature(const QString &bundlePath)
{
    struct stat st;
    // lstat does not follow a final symbolic link, so a link to a folder is refused here, where
    // stat would let it pass.
    if (::lstat(QFile::encodeName(bundlePath).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
    {
        ZLOG_ERROR << "bundle missing:" << bundlePath;
        return 1;
    }
    return 0;
}
