/*
 * Encrypts byte arrays in two ways that share one AES-GCM core: under a key agreed between two
 * X25519 pairs, or under a hash of a key the caller supplies. Sealing makes a throwaway sender
 * pair, derives the key in sharedKey() and puts the sender's public half before what gcmSeal()
 * returns; opening splits that text again, derives the same key from the other side and passes the
 * rest to gcmOpen(). Wrapping skips the key agreement and leaves out the leading half. Failures
 * come back as an empty array or false, and derived keys are overwritten after the cipher has run.
 */
#include "core/zelseal.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

namespace
{
// The length of a public half, a private half and the X25519 shared secret alike, and also the
// offset of the nonce in a sealed text.
constexpr int kHalf = 32;
// 12 bytes is OpenSSL's default GCM nonce length, so neither direction sets one; another value
// here would also need EVP_CTRL_GCM_SET_IVLEN.
constexpr int kNonce = 12;
constexpr int kTag = 16;

// The deleters let early returns free OpenSSL objects. unique_ptr skips the deleter for null, so a
// failed allocation needs no special case.
struct PkeyFree
{
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
struct PkeyCtxFree
{
    void operator()(EVP_PKEY_CTX *c) const { EVP_PKEY_CTX_free(c); }
};
struct CipherCtxFree
{
    void operator()(EVP_CIPHER_CTX *c) const { EVP_CIPHER_CTX_free(c); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

const unsigned char *bytes(const QByteArray &a)
{
    return reinterpret_cast<const unsigned char *>(a.constData());
}

// The non-const data() detaches a shared array first, so writing through this pointer cannot alter
// another copy.
unsigned char *bytes(QByteArray &a)
{
    return reinterpret_cast<unsigned char *>(a.data());
}

Pkey newPair()
{
    PkeyCtx ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_X25519, nullptr));
    // Stays null unless key generation succeeds; the returned Pkey then owns it.
    EVP_PKEY *made = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &made) != 1)
        return Pkey();
    return Pkey(made);
}

QByteArray publicHalf(EVP_PKEY *key)
{
    QByteArray out(kHalf, '\0');
    // Goes in as the room available and comes back as the bytes written, hence the second check
    // against kHalf.
    size_t length = size_t(out.size());
    if (EVP_PKEY_get_raw_public_key(key, bytes(out), &length) != 1 || length != size_t(kHalf))
        return QByteArray();
    return out;
}

// SHA-256 of the shared secret of `own` and `peer`, then of both public halves (the sender's first).
bool sharedKey(EVP_PKEY *own, EVP_PKEY *peer, const QByteArray &senderHalf, const QByteArray &receiverHalf,
               unsigned char out[SHA256_DIGEST_LENGTH])
{
    // Either side can call this: X25519 gives the same secret for own private with peer public as
    // for the reverse. The two halves must be passed in the same roles on both sides, since
    // swapping them changes the digest and the tag check in gcmOpen() then fails.
    PkeyCtx ctx(EVP_PKEY_CTX_new(own, nullptr));
    unsigned char secret[kHalf];
    size_t length = sizeof secret;
    if (!ctx || EVP_PKEY_derive_init(ctx.get()) != 1 || EVP_PKEY_derive_set_peer(ctx.get(), peer) != 1 ||
        EVP_PKEY_derive(ctx.get(), secret, &length) != 1 || length != sizeof secret)
        return false;
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> sha(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned int digestLength = 0;
    const bool ok = sha && EVP_DigestInit_ex(sha.get(), EVP_sha256(), nullptr) == 1 &&
                    EVP_DigestUpdate(sha.get(), secret, sizeof secret) == 1 &&
                    EVP_DigestUpdate(sha.get(), bytes(senderHalf), size_t(senderHalf.size())) == 1 &&
                    EVP_DigestUpdate(sha.get(), bytes(receiverHalf), size_t(receiverHalf.size())) == 1 &&
                    EVP_DigestFinal_ex(sha.get(), out, &digestLength) == 1;
    // Reached whether or not hashing worked, so the raw secret does not stay on the stack after
    // either result.
    OPENSSL_cleanse(secret, sizeof secret);
    return ok;
}

// Nonce, cipher text and tag of `plain` under the 32-byte key.
QByteArray gcmSeal(const unsigned char *key, const QByteArray &plain)
{
    // Sized once for the three parts: 5 plain bytes give 12 + 5 + 16 = 33, with the nonce at 0,
    // the cipher text at 12 and the tag at 17.
    QByteArray out(kNonce + plain.size() + kTag, '\0');
    unsigned char *nonce = bytes(out);
    // Must be fresh per call: wrap() may use the same key many times, and GCM loses its protection
    // when a nonce repeats under one key.
    if (RAND_bytes(nonce, kNonce) != 1)
        return QByteArray();
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int written = 0, last = 0;
    // GCM adds no padding, so the cipher text is as long as the plain text. The tag can be fetched
    // only after the final call.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key, nonce) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nonce + kNonce, &written, bytes(plain), plain.size()) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), nonce + kNonce + written, &last) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTag, nonce + kNonce + plain.size()) != 1)
        return QByteArray();
    return out;
}

// Reverses gcmSeal(). *plain is assigned only after the tag has matched, so a failure leaves the
// caller's array as it was.
bool gcmOpen(const unsigned char *key, const unsigned char *sealed, int size, QByteArray *plain)
{
    // Keeps length from going negative; exactly 28 bytes passes and means an empty plain text.
    if (size < kNonce + kTag)
        return false;
    const int length = size - kNonce - kTag;
    QByteArray out(length, '\0');
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int written = 0, last = 0;
    QByteArray tag(reinterpret_cast<const char *>(sealed + kNonce + length), kTag);
    // The tag has to be set before the final call, which is where it is compared; until then the
    // bytes in out are unverified.
    const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key, sealed) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), bytes(out), &written, sealed + kNonce, length) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTag, tag.data()) == 1 &&
                    EVP_DecryptFinal_ex(ctx.get(), bytes(out) + written, &last) == 1;
    if (!ok)
    {
        ZELSeal::cleanse(out);
        return false;
    }
    *plain = out;
    return true;
}
} // namespace

// Pass an array that is the sole holder of its buffer: data() detaches a shared one, and then just
// the new copy is overwritten.
void ZELSeal::cleanse(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

bool ZELSeal::makePair(QByteArray *publicKey, QByteArray *privateKey)
{
    Pkey pair = newPair();
    if (!pair)
        return false;
    QByteArray priv(kHalf, '\0');
    size_t length = size_t(priv.size());
    if (EVP_PKEY_get_raw_private_key(pair.get(), bytes(priv), &length) != 1 || length != size_t(kHalf))
        return false;
    *publicKey = publicHalf(pair.get());
    *privateKey = priv;
    // publicHalf() returns an empty array on failure, which this size check turns into false;
    // *privateKey is already set by then.
    return publicKey->size() == kHalf;
}

QByteArray ZELSeal::seal(const QByteArray &publicKey, const QByteArray &plain)
{
    if (publicKey.size() != kHalf)
        return QByteArray();
    Pkey receiver(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, bytes(publicKey), kHalf));
    // Lives for this call alone, so sealing the same plain text twice gives different results, and
    // the sealer keeps nothing that could open them.
    Pkey sender = newPair();
    if (!receiver || !sender)
        return QByteArray();
    const QByteArray senderHalf = publicHalf(sender.get());
    unsigned char key[SHA256_DIGEST_LENGTH];
    if (senderHalf.isEmpty() || !sharedKey(sender.get(), receiver.get(), senderHalf, publicKey, key))
        return QByteArray();
    const QByteArray body = gcmSeal(key, plain);
    OPENSSL_cleanse(key, sizeof key);
    // A successful body has at least 28 bytes even for empty plain text, so empty can only mean
    // failure.
    return body.isEmpty() ? QByteArray() : senderHalf + body;
}

bool ZELSeal::open(const QByteArray &privateKey, const QByteArray &sealed, QByteArray *plain)
{
    // The shortest sealed text is 32 + 12 + 16 = 60 bytes, which also guarantees that left(kHalf)
    // below is a full half.
    if (privateKey.size() != kHalf || sealed.size() < kHalf + kNonce + kTag)
        return false;
    Pkey own(EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, bytes(privateKey), kHalf));
    const QByteArray senderHalf = sealed.left(kHalf);
    Pkey sender(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, bytes(senderHalf), kHalf));
    if (!own || !sender)
        return false;
    // Recomputed from the private half, so the caller need not store the public one; it stands in
    // for the publicKey that seal() hashed.
    const QByteArray ownHalf = publicHalf(own.get());
    unsigned char key[SHA256_DIGEST_LENGTH];
    if (ownHalf.isEmpty() || !sharedKey(own.get(), sender.get(), senderHalf, ownHalf, key))
        return false;
    const bool ok = gcmOpen(key, bytes(sealed) + kHalf, sealed.size() - kHalf, plain);
    OPENSSL_cleanse(key, sizeof key);
    return ok;
}

QByteArray ZELSeal::wrap(const QByteArray &secret, const unsigned char *key, int keySize)
{
    // Hashing brings a key of any length to the 32 bytes AES-256 needs. A 32-byte secret wraps to
    // 12 + 32 + 16 = 60 bytes.
    unsigned char digest[SHA256_DIGEST_LENGTH];
    if (EVP_Digest(key, size_t(keySize), digest, nullptr, EVP_sha256(), nullptr) != 1)
        return QByteArray();
    const QByteArray out = gcmSeal(digest, secret);
    OPENSSL_cleanse(digest, sizeof digest);
    return out;
}

bool ZELSeal::unwrap(const QByteArray &wrapped, const unsigned char *key, int keySize, QByteArray *secret)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    if (EVP_Digest(key, size_t(keySize), digest, nullptr, EVP_sha256(), nullptr) != 1)
        return false;
    // Nothing in the wrapped text names its key, so a wrong key shows up as a tag mismatch, just
    // like damage. Input under 28 bytes, including empty, is refused by the size check in
    // gcmOpen().
    const bool ok = gcmOpen(digest, bytes(wrapped), wrapped.size(), secret);
    OPENSSL_cleanse(digest, sizeof digest);
    return ok;
}
