#include "core/zelcrypto.h"

#include "core/zelaes.h"
#include "core/zellogger.h"
#include "core/zelrandom.h"

#include <QFile>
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
const int kVersion = 1;
const int kNameUnits = 240;

// The name as the header stores it: over 240 UTF-16 units it becomes "." and its first 239 (one fewer
// when that would split a surrogate pair), and its UTF-8 form is cut at a character boundary to fit.
QByteArray headerNameBytes(const QString &name)
{
    QString shortened = name;
    if (name.size() > kNameUnits)
    {
        int keep = kNameUnits - 1;
        if (name.at(keep - 1).isHighSurrogate())
            --keep;
        shortened = QLatin1Char('.') + name.left(keep);
    }
    QByteArray utf8 = shortened.toUtf8();
    if (utf8.size() > ZELCrypto::MaxHeaderName)
    {
        int cut = ZELCrypto::MaxHeaderName;
        while (cut > 0 && (uchar(utf8.at(cut)) & 0xC0) == 0x80)
            --cut;
        utf8.truncate(cut);
    }
    return utf8;
}

quint32 storedTime(const QDateTime &time)
{
    if (!time.isValid())
        return 0xFFFFFFFFu;
    qint64 seconds = time.toSecsSinceEpoch();
    if (seconds < 0 || seconds > qint64(0xFFFFFFFFu))
        return 0xFFFFFFFFu;
    return quint32(seconds);
}

bool readHeaderBytes(QFile *file, unsigned char *header)
{
    return file->seek(0) &&
           file->read(reinterpret_cast<char *>(header), ZELCrypto::HeaderSize) == ZELCrypto::HeaderSize;
}

struct HeaderFields
{
    QDateTime created;
    QString name;
};

// Decodes time and name of a header whose version, cipher and name length have been checked.
bool decodeHeader(unsigned char *header, ZELCipher cipher, const ZELKey &key, HeaderFields &out)
{
    int length = qFromLittleEndian<quint16>(header + 14);
    if (cipher != ZELCipherNone)
    {
        if (ZELCrypto::decryptBlock(header + 10, 4, 10, header, cipher, key) != 0 ||
            ZELCrypto::decryptBlock(header + 16, length, 16, header, cipher, key) != 0)
            return false;
    }
    out.created = QDateTime::fromSecsSinceEpoch(qint64(qFromLittleEndian<quint32>(header + 10)));
    const char *name = reinterpret_cast<const char *>(header + 16);
    out.name = QString::fromUtf8(name, int(qstrnlen(name, uint(length))));
    return true;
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

int ZELCrypto::writeFileHeader(QFile *file, const unsigned char *iv, QDateTime created, QString name, ZELCipher cipher,
                               const ZELKey &key)
{
    const QByteArray nameBytes = headerNameBytes(name);
    unsigned char header[HeaderSize] = {};
    std::memcpy(header, iv, 8);
    header[8] = kVersion;
    header[9] = uchar(cipher);
    qToLittleEndian<quint32>(storedTime(created), header + 10);
    qToLittleEndian<quint16>(quint16(nameBytes.size()), header + 14);
    std::memcpy(header + 16, nameBytes.constData(), size_t(nameBytes.size()));
    if (cipher != ZELCipherNone && (encryptBlock(header + 10, 4, 10, iv, cipher, key) != 0 ||
                                    encryptBlock(header + 16, nameBytes.size(), 16, iv, cipher, key) != 0))
        return FileWriteError;
    if (!file || !file->seek(0) || file->write(reinterpret_cast<const char *>(header), HeaderSize) != HeaderSize ||
        !file->flush())
    {
        ZLOG_ERROR << "error writing file header" << (file ? file->errorString() : QString());
        return FileWriteError;
    }
    return 0;
}

int ZELCrypto::readFileHeader(QFile *file, unsigned char *iv, QDateTime *created, QString *name, ZELCipher expected,
                              const ZELKey &key)
{
    unsigned char header[HeaderSize];
    if (!file || file->size() < HeaderSize || !readHeaderBytes(file, header))
    {
        ZLOG_ERROR << "invalid file during readFileHeader";
        return 1;
    }
    if (header[8] != kVersion)
    {
        ZLOG_ERROR << "unknown version field during readFileHeader" << int(header[8]);
        return 3;
    }
    ZELCipher stored = ZELCipher(header[9]);
    if (stored != expected || (stored != ZELCipherNone && ZELCiphers::layers(stored) == 0))
    {
        ZLOG_ERROR << "invalid cipher during readFileHeader" << int(stored);
        return 2;
    }
    int length = qFromLittleEndian<quint16>(header + 14);
    HeaderFields fields;
    if (length > MaxHeaderName || !decodeHeader(header, stored, key, fields))
    {
        ZLOG_ERROR << "invalid file during readFileHeader"
                   << "name length" << length;
        return 1;
    }
    if (iv)
        std::memcpy(iv, header, 8);
    if (created)
        *created = fields.created;
    if (name)
        *name = fields.name;
    file->seek(HeaderSize);
    return 0;
}

int ZELCrypto::readFileHeader(QFile *file, unsigned char *iv)
{
    std::memset(iv, 0, 16);
    if (!file || file->size() < HeaderSize || !file->seek(0) || file->read(reinterpret_cast<char *>(iv), 8) != 8)
    {
        std::memset(iv, 0, 16);
        ZLOG_ERROR << "invalid file during readFileHeader";
        return 1;
    }
    file->seek(HeaderSize);
    return 0;
}

int ZELCrypto::readFileHeader(QString path, QDateTime *created, QString *name, ZELCipher *cipher, const ZELKey &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        ZLOG_ERROR << "error during readFileHeader" << file.errorString();
        return 3;
    }
    unsigned char header[HeaderSize];
    if (file.size() < HeaderSize || !readHeaderBytes(&file, header))
    {
        ZLOG_ERROR << "invalid file during readFileHeader" << file.size();
        return 1;
    }
    if (header[8] != kVersion)
    {
        ZLOG_ERROR << "unknown version field during readFileHeader" << int(header[8]);
        return 2;
    }
    ZELCipher stored = ZELCipher(header[9]);
    int length = qFromLittleEndian<quint16>(header + 14);
    HeaderFields fields;
    if ((stored != ZELCipherNone && ZELCiphers::layers(stored) == 0) || length > MaxHeaderName ||
        !decodeHeader(header, stored, key, fields))
    {
        ZLOG_ERROR << "invalid file during readFileHeader"
                   << "cipher" << int(stored) << "name length" << length;
        return 1;
    }
    ZLOG_DEBUG << "readFileHeader: stored cipher" << int(stored);
    if (created)
        *created = fields.created;
    if (name)
        *name = fields.name;
    if (cipher)
        *cipher = stored;
    return 0;
}
