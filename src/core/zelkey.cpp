/*
 * Makes 128-byte keys at random or from a password, wraps one key under another and streams them.
 * The bytes sit in an implicitly shared QByteArray, so copying is cheap and clearing depends on
 * who still shares them: assignment, destruction and a successful stream read go through wipe()
 * before the old bytes are let go. Wrapping only XORs keystream over the key, which is why one
 * routine serves both directions.
 */
#include "core/zelkey.h"

#include "core/zelaes.h"
#include "core/zellogger.h"
#include "core/zelrandom.h"

#include <QtEndian>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <cstring>

namespace
{
// Part of the stored key format: changing it makes every existing password derive a different key.
const char kSalt[] = "8e2b5d07c9a14f63be0d72a5c18f94e6";
// Leaves out the literal's terminating zero; pbkdf2() puts the 4-byte block number right after
// these 32 bytes.
const int kSaltLength = 32;
const int kChainRounds = 999;

bool blocksDistinct(const unsigned char *bytes)
{
    for (int a = 0; a < ZELKey::Size / 16; ++a)
        for (int b = a + 1; b < ZELKey::Size / 16; ++b)
            if (std::memcmp(bytes + a * 16, bytes + b * 16, 16) == 0)
                return false;
    return true;
}

const EVP_MD *md5()
{
    // Fetched once and kept for the whole run; a null result ends the process in the Md5
    // constructor.
    static EVP_MD *md = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return md;
}

class Md5
{
public:
    Md5() : m_ctx(EVP_MD_CTX_new())
    {
        if (!m_ctx || !md5())
        {
            ZLOG_FATAL << "MD5 is not available";
            std::abort();
        }
    }
    ~Md5() { EVP_MD_CTX_free(m_ctx); }

    void digest(const void *data, size_t length, unsigned char *out)
    {
        unsigned int outLength = 0;
        if (EVP_DigestInit_ex2(m_ctx, md5(), nullptr) != 1 || EVP_DigestUpdate(m_ctx, data, length) != 1 ||
            EVP_DigestFinal_ex(m_ctx, out, &outLength) != 1 || outLength != 16)
        {
            ZLOG_FATAL << "MD5 failed";
            std::abort();
        }
    }

private:
    EVP_MD_CTX *m_ctx;
};
} // namespace

ZELKey::ZELKey() : m_bytes(Size, Qt::Uninitialized)
{
    unsigned char *bytes = reinterpret_cast<unsigned char *>(m_bytes.data());
    do
    {
        if (!ZELRandom::bytes(bytes, Size))
        {
            ZLOG_FATAL << "error generating random number, abort";
            std::exit(0);
        }
    } while (!blocksDistinct(bytes));
}

ZELKey::ZELKey(const QString &password, ZELDerivationMethods::ZELKeyDerivationMethod) : m_bytes(pbkdf2(password, Size))
{
}

ZELKey::ZELKey(ZELKey &&other) noexcept : m_bytes(std::move(other.m_bytes)) {}

ZELKey &ZELKey::operator=(const ZELKey &other)
{
    if (this != &other)
    {
        wipe();
        m_bytes = other.m_bytes;
    }
    return *this;
}

ZELKey &ZELKey::operator=(ZELKey &&other) noexcept
{
    if (this != &other)
    {
        wipe();
        m_bytes = std::move(other.m_bytes);
        // A move assignment may swap, so the source could still hold this key's old array; this
        // lets go of it.
        other.m_bytes = QByteArray();
    }
    return *this;
}

ZELKey::~ZELKey()
{
    wipe();
}

void ZELKey::wipe()
{
    // A copy that still shares the bytes keeps its value; only the last owner clears them.
    if (!m_bytes.isEmpty() && m_bytes.isDetached())
    {
        // Content and metadata streams key their pooled contexts with the first 16 bytes.
        if (m_bytes.size() >= 16)
            ZELAes::forgetKey(reinterpret_cast<const unsigned char *>(m_bytes.constData()));
        // With a single owner, data() gives the real buffer and not a fresh copy. This comes after
        // forgetKey(), which is handed the bytes still intact.
        OPENSSL_cleanse(m_bytes.data(), size_t(m_bytes.size()));
    }
}

QString ZELKey::toHex() const
{
    return QString::fromLatin1(m_bytes.toHex());
}

QByteArray ZELKey::deriveKey(int bits) const
{
    return m_bytes.left(bits / 8);
}

// wrapper is taken by value and keeps its own share: if a key wraps itself, data() detaches
// m_bytes and v stays unchanged.
int ZELKey::encrypt(ZELKey wrapper)
{
    if (m_bytes.size() != Size || wrapper.m_bytes.size() != Size)
    {
        ZLOG_ERROR << "key wrap needs two keys of" << Size << "bytes";
        return 1;
    }
    unsigned char *data = reinterpret_cast<unsigned char *>(m_bytes.data());
    const unsigned char *v = wrapper.constData();
    ZELAes::Lease aes(v, ZELAes::Private);
    // Eight passes, i = 112 down to 0, each over all 128 bytes. The counter block starts with the
    // 8 wrapper bytes at offset i, and is all zero for i = 0. Since XOR undoes itself in any
    // order, a second run with the same wrapper restores the key.
    for (int i = Size - 16; i >= 0; i -= 16)
    {
        unsigned char counter[16] = {};
        if (i != 0)
            std::memcpy(counter, v + i, 8);
        aes.ctrXor(counter, data, size_t(Size));
        OPENSSL_cleanse(counter, sizeof counter);
    }
    return 0;
}

int ZELKey::decrypt(ZELKey wrapper)
{
    return encrypt(std::move(wrapper));
}

QByteArray ZELKey::pbkdf2(const QString &password, int length)
{
    QByteArray out;
    if (length <= 0)
        return out;
    // Rounded up to whole 16-byte blocks and cut back at the end: length 20 gives 32 bytes, filled
    // by n = 1 and 2, then 20.
    out.resize((length + 15) / 16 * 16);
    QByteArray w = password.toLatin1();
    unsigned char block[kSaltLength + 4];
    std::memcpy(block, kSalt, kSaltLength);
    unsigned char u[16];
    unsigned char t[16];
    Md5 md;
    for (int n = 1; (n - 1) * 16 < length; ++n)
    {
        qToBigEndian<quint32>(quint32(n), block + kSaltLength);
        md.digest(w.constData(), size_t(w.size()), u);
        md.digest(block, sizeof block, t);
        for (int round = 0; round < kChainRounds; ++round)
        {
            md.digest(u, sizeof u, u);
            for (int i = 0; i < 16; ++i)
                t[i] ^= u[i];
        }
        std::memcpy(out.data() + (n - 1) * 16, t, 16);
    }
    OPENSSL_cleanse(u, sizeof u);
    OPENSSL_cleanse(t, sizeof t);
    OPENSSL_cleanse(block, sizeof block);
    if (!w.isEmpty())
        OPENSSL_cleanse(w.data(), size_t(w.size()));
    out.resize(length);
    return out;
}

QDataStream &operator<<(QDataStream &stream, const ZELKey &key)
{
    return stream << key.m_bytes;
}

QDataStream &operator>>(QDataStream &stream, ZELKey &key)
{
    QByteArray bytes;
    stream >> bytes;
    if (stream.status() == QDataStream::Ok && bytes.size() != ZELKey::Size)
        stream.setStatus(QDataStream::ReadCorruptData);
    if (stream.status() == QDataStream::Ok)
    {
        key.wipe();
        // The local array goes away on return, so the key becomes the sole owner and a later
        // wipe() can clear the bytes.
        key.m_bytes = bytes;
    }
    else if (!bytes.isEmpty())
    {
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    }
    return stream;
}
