#include "core/zelcrypto.h"

#include "core/fileutils.h"
#include "core/zelaes.h"
#include "core/zellogger.h"
#include "core/zelrandom.h"

#include <QFile>
#include <QtEndian>

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace
{
using Vec16 = unsigned char __attribute__((vector_size(16), aligned(1)));

// Data block i + j (i a multiple of 8, j < 8) takes keystream block (i xor permute) with its low three
// bits replaced by j xor (permute mod 8): within an aligned group of eight the order is fixed. These
// apply whole groups from block i while they fit below `stop` and return where they stopped.
quint64 xorGroupsPortable(unsigned char *data, const Vec16 *stream, quint64 i, quint64 stop, quint64 permute)
{
    Vec16 *d = reinterpret_cast<Vec16 *>(data);
    const quint64 high = permute & ~quint64(7);
    const unsigned low = unsigned(permute & 7);
    for (; i + 8 <= stop; i += 8, d += 8)
    {
        const Vec16 *g = stream + (i ^ high);
        d[0] ^= g[low];
        d[1] ^= g[low ^ 1];
        d[2] ^= g[low ^ 2];
        d[3] ^= g[low ^ 3];
        d[4] ^= g[low ^ 4];
        d[5] ^= g[low ^ 5];
        d[6] ^= g[low ^ 6];
        d[7] ^= g[low ^ 7];
    }
    return i;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Two blocks per operation: data blocks 2t and 2t + 1 take the 32 keystream bytes at block
// (2t xor (permute mod 8 with bit 0 cleared)), in swapped halves when bit 0 of permute is set.
__attribute__((target("avx2"))) quint64 xorGroupsAvx2(unsigned char *data, const Vec16 *stream, quint64 i, quint64 stop,
                                                      quint64 permute)
{
    const quint64 high = permute & ~quint64(7);
    const unsigned pair = unsigned(permute & 6);
    const bool swap = (permute & 1) != 0;
    const unsigned char *ks = reinterpret_cast<const unsigned char *>(stream);
    for (; i + 8 <= stop; i += 8, data += 128)
    {
        const unsigned char *g = ks + (i ^ high) * 16;
        __m256i k0 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(g + (pair ^ 0) * 16));
        __m256i k1 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(g + (pair ^ 2) * 16));
        __m256i k2 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(g + (pair ^ 4) * 16));
        __m256i k3 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(g + (pair ^ 6) * 16));
        if (swap)
        {
            k0 = _mm256_permute4x64_epi64(k0, 0x4E);
            k1 = _mm256_permute4x64_epi64(k1, 0x4E);
            k2 = _mm256_permute4x64_epi64(k2, 0x4E);
            k3 = _mm256_permute4x64_epi64(k3, 0x4E);
        }
        __m256i *d = reinterpret_cast<__m256i *>(data);
        _mm256_storeu_si256(d, _mm256_xor_si256(_mm256_loadu_si256(d), k0));
        _mm256_storeu_si256(d + 1, _mm256_xor_si256(_mm256_loadu_si256(d + 1), k1));
        _mm256_storeu_si256(d + 2, _mm256_xor_si256(_mm256_loadu_si256(d + 2), k2));
        _mm256_storeu_si256(d + 3, _mm256_xor_si256(_mm256_loadu_si256(d + 3), k3));
    }
    return i;
}

quint64 xorGroups(unsigned char *data, const Vec16 *stream, quint64 i, quint64 stop, quint64 permute)
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 ? xorGroupsAvx2(data, stream, i, stop, permute) : xorGroupsPortable(data, stream, i, stop, permute);
}
#else
quint64 xorGroups(unsigned char *data, const Vec16 *stream, quint64 i, quint64 stop, quint64 permute)
{
    return xorGroupsPortable(data, stream, i, stop, permute);
}
#endif

// The layered content keystream, AES_K(D) xor AES_K(D xor L) for the counter block D = iv || BE64(b).
// The first term is plain counter mode. In the second, the low half of the counter is b xor c, with
// c = L[8..15] as a big-endian number, which is not a counter sequence. But over blocks b0 .. b0 + 2^m - 1
// with b0 a multiple of 2^m, the values b xor c are exactly base .. base + 2^m - 1 (base = b0 xor c with
// the low m bits cleared), block b0 + i taking base + (i xor (c mod 2^m)). So the range is cut into such
// aligned pieces; each piece's keystream is one counter-mode run, applied to the data in that permuted
// block order, and the first term follows while the piece's data is still in the cache.
void xorBothTerms(ZELAes::Lease &aes, unsigned char *data, size_t length, unsigned long long offset,
                  const unsigned char *iv, const unsigned char *slice)
{
    unsigned char counter[16];
    for (int i = 0; i < 8; ++i)
        counter[i] = iv[i] ^ slice[i];
    const quint64 c = qFromBigEndian<quint64>(slice + 8);

    const Vec16 *stream = reinterpret_cast<const Vec16 *>(aes.scratch());
    const unsigned maxBits = 12;
    static_assert((1u << maxBits) <= 4096, "a piece must fit the scratch space");
    // A piece's keystream costs one call; computing a few unneeded blocks is cheaper than splitting the
    // start of an unaligned range into many small pieces.
    const quint64 maxWaste = 64;
    const quint64 endByte = offset + length;
    quint64 block = offset / 16;
    const quint64 end = (endByte + 15) / 16;
    while (block < end)
    {
        quint64 start = block & ~((quint64(1) << maxBits) - 1);
        unsigned bits = maxBits;
        quint64 groupEnd = start + (quint64(1) << maxBits);
        if ((block - start) + (groupEnd > end ? groupEnd - end : 0) > maxWaste)
        {
            start = block;
            bits = block == 0 ? maxBits : unsigned(__builtin_ctzll(block));
            if (bits > maxBits)
                bits = maxBits;
            while ((quint64(1) << bits) > end - block)
                --bits;
        }
        const quint64 count = quint64(1) << bits;
        const quint64 mask = count - 1;
        qToBigEndian<quint64>((start ^ c) & ~mask, counter + 8);
        aes.ctrKeystream(counter, aes.scratch(), size_t(count * 16));
        const quint64 permute = c & mask;

        // Blocks [first, stop) of this piece hold data; partial blocks at either end go byte by byte.
        const quint64 pieceEnd = start + count < end ? start + count : end;
        quint64 i = block - start;
        quint64 stop = pieceEnd - start;
        if (offset > block * 16)
        {
            const unsigned char *ks = reinterpret_cast<const unsigned char *>(stream + (i ^ permute));
            for (quint64 p = offset; p < endByte && p < (block + 1) * 16; ++p)
                data[p - offset] ^= ks[p % 16];
            ++i;
        }
        if (i < stop && endByte < pieceEnd * 16)
        {
            --stop;
            const unsigned char *ks = reinterpret_cast<const unsigned char *>(stream + (stop ^ permute));
            for (quint64 p = (start + stop) * 16; p < endByte; ++p)
                data[p - offset] ^= ks[p % 16];
        }
        Vec16 *d = reinterpret_cast<Vec16 *>(data + ((start + i) * 16 - offset));
        for (; i < stop && (i & 7) != 0; ++i, ++d)
            *d ^= stream[i ^ permute];
        const quint64 done = xorGroups(reinterpret_cast<unsigned char *>(d), stream, i, stop, permute);
        d += done - i;
        i = done;
        for (; i < stop; ++i, ++d)
            *d ^= stream[i ^ permute];
        // The first term while this piece's data is still in the cache.
        const quint64 pieceFrom = block * 16 > offset ? block * 16 : offset;
        const quint64 pieceTo = pieceEnd * 16 < endByte ? pieceEnd * 16 : endByte;
        aes.ctrXorAt(iv, pieceFrom, data + (pieceFrom - offset), size_t(pieceTo - pieceFrom));
        block = pieceEnd;
    }
}
} // namespace

namespace
{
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

// Decodes time and name of a header whose version, cipher and name length have been checked; only those
// the caller asks for are built (a local time costs a look at the time zone).
bool decodeHeader(unsigned char *header, ZELCipher cipher, const ZELKey &key, HeaderFields &out, bool wantTime = true,
                  bool wantName = true)
{
    int length = qFromLittleEndian<quint16>(header + 14);
    // Neither field wanted (a reader that only needs the IV): nothing to decrypt.
    if (!wantTime && !wantName)
        return true;
    if (cipher != ZELCipherNone)
    {
        if (ZELCrypto::decryptBlock(header + 10, 4, 10, header, cipher, key) != 0 ||
            (wantName && ZELCrypto::decryptBlock(header + 16, length, 16, header, cipher, key) != 0))
            return false;
    }
    if (wantTime)
    {
        // All ones is "no time" (what a folder index's header stores), not a moment in 2106.
        const quint32 seconds = qFromLittleEndian<quint32>(header + 10);
        out.created = seconds == 0xFFFFFFFFu ? QDateTime() : QDateTime::fromSecsSinceEpoch(qint64(seconds));
    }
    if (wantName)
    {
        const char *name = reinterpret_cast<const char *>(header + 16);
        out.name = QString::fromUtf8(name, int(qstrnlen(name, uint(length))));
    }
    return true;
}
} // namespace

int ZELCrypto::generateIV(QByteArray &iv)
{
    unsigned char bytes[16] = {};
    if (!ZELRandom::nonce(bytes, 8))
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
    const Piece piece{data, length, offset};
    return encryptPieces(&piece, 1, iv, cipher, key);
}

int ZELCrypto::encryptPieces(const Piece *pieces, int count, const unsigned char *iv, ZELCipher cipher,
                             const ZELKey &key)
{
    if (cipher == ZELCipherNone || std::none_of(pieces, pieces + count, [](const Piece &p) { return p.length > 0; }))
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
    for (const Piece *p = pieces; p != pieces + count; ++p)
    {
        if (p->length <= 0)
            continue;
        if (layers == 1)
            aes.ctrXorAt(iv, p->offset, p->data, size_t(p->length));
        else
            xorBothTerms(aes, p->data, size_t(p->length), p->offset, iv, k + (layers - 1) * 16);
    }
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

void ZELCrypto::makePlainFileHeader(unsigned char *header, const unsigned char *iv, const QDateTime &created,
                                    const QString &name, ZELCipher cipher, Piece fields[2])
{
    const QByteArray nameBytes = headerNameBytes(name);
    std::memset(header, 0, HeaderSize);
    std::memcpy(header, iv, 8);
    header[8] = kVersion;
    header[9] = uchar(cipher);
    qToLittleEndian<quint32>(storedTime(created), header + 10);
    qToLittleEndian<quint16>(quint16(nameBytes.size()), header + 14);
    std::memcpy(header + 16, nameBytes.constData(), size_t(nameBytes.size()));
    fields[0] = Piece{header + 10, 4, 10};
    fields[1] = Piece{header + 16, int(nameBytes.size()), 16};
}

int ZELCrypto::makeFileHeader(unsigned char *header, const unsigned char *iv, const QDateTime &created,
                              const QString &name, ZELCipher cipher, const ZELKey &key)
{
    Piece fields[2];
    makePlainFileHeader(header, iv, created, name, cipher, fields);
    if (cipher != ZELCipherNone && encryptPieces(fields, 2, iv, cipher, key) != 0)
        return FileWriteError;
    return 0;
}

int ZELCrypto::writeFileHeader(QFile *file, const unsigned char *iv, QDateTime created, QString name, ZELCipher cipher,
                               const ZELKey &key)
{
    unsigned char header[HeaderSize];
    if (makeFileHeader(header, iv, created, name, cipher, key) != 0)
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
    const int checked = checkFileHeader(header, iv, created, name, expected, key);
    if (checked == 0)
        file->seek(HeaderSize);
    return checked;
}

int ZELCrypto::checkFileHeader(const unsigned char *bytes, unsigned char *iv, QDateTime *created, QString *name,
                               ZELCipher expected, const ZELKey &key)
{
    unsigned char header[HeaderSize];
    std::memcpy(header, bytes, HeaderSize);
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
    if (length > MaxHeaderName || !decodeHeader(header, stored, key, fields, created != nullptr, name != nullptr))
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
    if (!Cindral::FileUtils::openRegularForRead(file))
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
