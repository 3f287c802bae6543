#include "core/zelcrypto.h"

#include "core/zelaes.h"
#include "core/zellogger.h"
#include "core/zelrandom.h"

#include <QtEndian>

#include <openssl/crypto.h>

#include <cstring>

namespace
{
void xorBytes(unsigned char *__restrict dst, const unsigned char *__restrict src, size_t n)
{
    size_t i = 0;
    for (; i + 8 <= n; i += 8)
    {
        quint64 a;
        quint64 b;
        std::memcpy(&a, dst + i, 8);
        std::memcpy(&b, src + i, 8);
        a ^= b;
        std::memcpy(dst + i, &a, 8);
    }
    for (; i < n; ++i)
        dst[i] ^= src[i];
}

// The second term of the layered content keystream, AES_K(D xor L) for the counter block
// D = iv || BE64(block). XOR with L breaks the counter sequence, so these blocks are built in the
// lease's scratch space and encrypted block by block.
void xorMixedTerm(ZELAes::Lease &aes, unsigned char *data, size_t length, unsigned long long offset,
                  const unsigned char *iv, const unsigned char *slice)
{
    unsigned char high[8];
    for (int i = 0; i < 8; ++i)
        high[i] = iv[i] ^ slice[i];
    quint64 low;
    std::memcpy(&low, slice + 8, 8);

    unsigned char *stream = aes.scratch();
    const size_t capacity = ZELAes::Lease::scratchBlocks();
    unsigned long long block = offset / 16;
    size_t within = size_t(offset % 16);
    size_t done = 0;
    size_t used = 0;
    while (done < length)
    {
        size_t needed = (within + (length - done) + 15) / 16;
        size_t blocks = needed < capacity ? needed : capacity;
        for (size_t i = 0; i < blocks; ++i)
        {
            quint64 counter = qToBigEndian<quint64>(block + i) ^ low;
            std::memcpy(stream + i * 16, high, 8);
            std::memcpy(stream + i * 16 + 8, &counter, 8);
        }
        aes.ecbEncrypt(stream, blocks);
        size_t take = blocks * 16 - within;
        if (take > length - done)
            take = length - done;
        xorBytes(data + done, stream + within, take);
        done += take;
        block += blocks;
        within = 0;
        if (blocks * 16 > used)
            used = blocks * 16;
    }
    OPENSSL_cleanse(stream, used);
    OPENSSL_cleanse(high, sizeof high);
    OPENSSL_cleanse(&low, sizeof low);
}
} // namespace

int ZELCrypto::generateIV(QByteArray &iv)
{
    unsigned char bytes[16] = {};
    if (!ZELRandom::bytes(bytes, 8))
    {
        ZLOG_ERROR << "Could not create random bytes.";
        return 1;
    }
    iv = QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes);
    return 0;
}

int ZELCrypto::encryptBlock(unsigned char *data, int length, unsigned long long offset, const unsigned char *iv,
                            ZELCipher cipher, const ZELKey &key)
{
    if (cipher == ZELCipherNone || length <= 0)
        return 0;
    int layers = ZELCiphers::layers(cipher);
    if (layers == 0)
    {
        ZLOG_ERROR << "unknown cipher" << int(cipher) << "- data not encrypted";
        return 1;
    }
    if (key.size() != ZELKey::Size)
    {
        ZLOG_ERROR << "a key of" << key.size() << "bytes cannot encrypt - data not encrypted";
        return 1;
    }
    const unsigned char *k = key.constData();
    ZELAes::Lease aes(k);
    aes.ctrXorAt(iv, offset, data, size_t(length));
    if (layers >= 2)
        xorMixedTerm(aes, data, size_t(length), offset, iv, k + (layers - 1) * 16);
    return 0;
}

int ZELCrypto::decryptBlock(unsigned char *data, int length, unsigned long long offset, const unsigned char *iv,
                            ZELCipher cipher, const ZELKey &key)
{
    return encryptBlock(data, length, offset, iv, cipher, key);
}

int ZELCrypto::metaKeystreamXor(unsigned char *data, qint64 length, quint64 offset, const unsigned char *iv8,
                                int layers, const QByteArray &share)
{
    if (layers <= 0 || length <= 0)
        return 0;
    if (layers > 8 || share.size() < layers * 16)
    {
        ZLOG_ERROR << "metadata keystream:" << layers << "layers need" << layers * 16 << "key bytes, got"
                   << share.size();
        return 1;
    }
    const unsigned char *s = reinterpret_cast<const unsigned char *>(share.constData());
    ZELAes::Lease aes(s);
    unsigned char high[8];
    for (int k = 0; k < layers; ++k)
    {
        for (int i = 0; i < 8; ++i)
            high[i] = iv8[i] ^ (k == 0 ? 0 : s[k * 16 + i]);
        aes.ctrXorAt(high, offset, data, size_t(length));
    }
    OPENSSL_cleanse(high, sizeof high);
    return 0;
}
