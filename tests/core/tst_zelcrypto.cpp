/*
 * Checks the AES primitives and the two keystreams, content and metadata, that ZELCrypto XORs onto
 * data according to its position in a file. The helpers at the top build a second, slow form of
 * both keystreams one block at a time, and several slots compare the engine with it at chosen
 * offsets. Other slots rely on fixed answers, on the captured log or on the number of pooled AES
 * contexts. The random source and the context pool belong to the whole process, so the slot that
 * replaces the source puts it back before comparing, and the one that counts contexts clears the
 * pool first.
 */
#include "testmain.h"

#include "stdoutcapture.h"

#include "core/zelaes.h"
#include "core/zelcipher.h"
#include "core/zelcrypto.h"
#include "core/zelrandom.h"

#include <QDataStream>
#include <QRandomGenerator>
#include <QtEndian>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace
{
// Gives repeatable bytes, each taken modulo 256. With mul 7 and add 3 the array starts 3, 10, 17;
// byte 36 is 255 and byte 37 wraps from 262 to 6.
QByteArray pattern(int mul, int add, int size = 128)
{
    QByteArray b(size, 0);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * mul + add) & 0xff);
    return b;
}

// Builds a key with known bytes by going through the serialised form: the array is written with
// its 4-byte length in front (00000080 for 128 bytes) and read back as a ZELKey.
ZELKey keyFromBytes(const QByteArray &bytes)
{
    QByteArray raw;
    {
        // The inner scope ends the writing stream before raw is read.
        QDataStream out(&raw, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << bytes;
    }
    ZELKey key;
    QDataStream in(raw);
    in.setVersion(QDataStream::Qt_5_9);
    in >> key;
    // A fixture that failed to load would make every later comparison meaningless, so the whole
    // run is aborted.
    if (in.status() != QDataStream::Ok)
        qFatal("fixture key not accepted");
    return key;
}

// data() detaches a shared array first, so writing through this pointer leaves other copies of the
// array as they were. The pointer goes stale once the array is resized or reassigned.
uchar *u(QByteArray &b)
{
    return reinterpret_cast<uchar *>(b.data());
}
// constData() does not detach and copies nothing, so the array has to outlive the use of the
// pointer.
const uchar *cu(const QByteArray &b)
{
    return reinterpret_cast<const uchar *>(b.constData());
}

const QByteArray kIv = QByteArray::fromHex("a1b2c3d4e5f60718");

// Maps a cipher id to its number of 128-bit key layers: id 3 gives 4 layers, hence 512 bits. Ids
// outside 0 to 4 give 0 instead of reading past the table.
int layersOf(int cipher)
{
    static const int table[] = {0, 1, 2, 4, 8};
    return cipher >= 0 && cipher <= 4 ? table[cipher] : 0;
}

// Reference keystreams, one AES block at a time straight from their definitions.
QByteArray aesBlock(const uchar *key16, QByteArray block)
{
    ZELAes::Lease aes(key16, ZELAes::Private);
    // The second argument counts blocks, not bytes. The block came in by value, so the caller's
    // array keeps its contents.
    aes.ecbEncrypt(u(block), 1);
    return block;
}

// Computes AES(D) for D = the first 8 IV bytes followed by the block number, and from two layers
// up XORs in AES(D xor last key slice). Only the last slice is mixed in, so there are at most two
// AES calls. For cipher 4 that slice is key bytes 112 to 127, for cipher 3 bytes 48 to 63.
QByteArray contentBlock(const QByteArray &key, const QByteArray &iv, quint64 b, int cipher)
{
    int n = layersOf(cipher);
    // A block of zeros makes the later XOR change nothing, which is how a cipher without layers is
    // modelled.
    if (n == 0)
        return QByteArray(16, 0);
    QByteArray d = iv.left(8) + QByteArray(8, 0);
    // The block number fills bytes 8 to 15 with the high byte first: block 2 ends in ...0002.
    qToBigEndian<quint64>(b, u(d) + 8);
    QByteArray e = aesBlock(cu(key), d);
    if (n >= 2)
    {
        QByteArray mixed = d;
        // All 16 bytes are mixed, the block number included. metaBlock differs here, as it mixes
        // the IV half alone.
        for (int i = 0; i < 16; ++i)
            mixed[i] = char(mixed[i] ^ key[(n - 1) * 16 + i]);
        QByteArray second = aesBlock(cu(key), mixed);
        for (int i = 0; i < 16; ++i)
            e[i] = char(e[i] ^ second[i]);
    }
    return e;
}

// XORs together one AES block per layer, all under the first 16 key bytes but with different
// counters. Cipher 3 has four layers, with key slices starting at bytes 16, 32 and 48 for layers 2
// to 4. With a single layer this is the same AES(IV, block number) as in contentBlock, so the two
// keystreams coincide for cipher 1.
QByteArray metaBlock(const QByteArray &key, const QByteArray &iv, quint64 b, int cipher)
{
    QByteArray e(16, 0);
    for (int k = 1; k <= layersOf(cipher); ++k)
    {
        QByteArray c = iv.left(8) + QByteArray(8, 0);
        // Layer 1 takes the IV as it is. Later layers change bytes 0 to 7 only, so the block
        // number in the other half stays intact.
        if (k >= 2)
            for (int i = 0; i < 8; ++i)
                c[i] = char(c[i] ^ key[(k - 1) * 16 + i]);
        qToBigEndian<quint64>(b, u(c) + 8);
        QByteArray layer = aesBlock(cu(key), c);
        for (int i = 0; i < 16; ++i)
            e[i] = char(e[i] ^ layer[i]);
    }
    return e;
}

// XORs each byte with the keystream byte for its absolute position: offset 37 is byte 5 of block
// 2. The block is kept while the position stays inside it and worked out again when p / 16
// changes.
QByteArray referenceXor(QByteArray data, quint64 offset, bool meta, const QByteArray &key, const QByteArray &iv,
                        int cipher)
{
    QByteArray block;
    // No position divided by 16 can reach this value, so the first byte always has its block
    // computed.
    quint64 current = ~quint64(0);
    for (int i = 0; i < data.size(); ++i)
    {
        quint64 p = offset + quint64(i);
        if (p / 16 != current)
        {
            current = p / 16;
            block = meta ? metaBlock(key, iv, current, cipher) : contentBlock(key, iv, current, cipher);
        }
        data[i] = char(data[i] ^ block[int(p % 16)]);
    }
    return data;
}

// Runs the engine under test: the content keystream or the metadata keystream.
int engineXor(QByteArray &data, int from, int length, quint64 offset, bool meta, const ZELKey &key,
              const QByteArray &iv, int cipher)
{
    // The metadata call takes a layer count and a key share of exactly that many times 128 bits,
    // while the content call takes the cipher id and the whole key. The argument from moves the
    // pointer alone, so a caller that starts later in the buffer must raise offset by the same
    // amount.
    if (meta)
        return ZELCrypto::metaKeystreamXor(u(data) + from, length, offset, cu(iv), layersOf(cipher),
                                           key.deriveKey(layersOf(cipher) * 128));
    return ZELCrypto::encryptBlock(u(data) + from, length, offset, cu(iv), ZELCipher(cipher), key);
}

// The bytes differ from run to run, so the slots that use them compare with the reference or with
// another engine call, not with stored values.
QByteArray randomBytes(int n)
{
    QByteArray b(n, 0);
    for (int i = 0; i < n; ++i)
        b[i] = char(QRandomGenerator::global()->bounded(256));
    return b;
}

// Stands in for a random source that fails: it reports false and leaves the buffer alone.
bool failingSource(unsigned char *, int)
{
    return false;
}
} // namespace

// Qt Test runs the private slots as tests, and calls a slot whose name ends in _data to fill the
// rows for the slot with the rest of that name.
class TestZELCrypto : public QObject
{
    Q_OBJECT

private slots:
    // The primitives everything else is built on reproduce the published vectors.
    void aesPrimitivesMatchPublishedVectors()
    {
        struct Single
        {
            const char *key, *plain, *cipher;
        };
        const Single singles[] = {
            // FIPS-197 appendix C.1 and appendix B
            {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
             "69c4e0d86a7b0430d8cdb78070b4c55a"},
            {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734",
             "3925841d02dc09fbdc118597196a0b32"},
        };
        for (const Single &v : singles)
        {
            QByteArray key = QByteArray::fromHex(v.key);
            QByteArray block = QByteArray::fromHex(v.plain);
            for (ZELAes::Kind kind : {ZELAes::Pooled, ZELAes::Private})
            {
                // ecbEncrypt works in place, so each kind of lease gets a fresh copy of the plain
                // block.
                QByteArray b = block;
                ZELAes::Lease aes(cu(key), kind);
                aes.ecbEncrypt(u(b), 1);
                QCOMPARE(b.toHex(), QByteArray(v.cipher));
            }
        }

        // SP 800-38A F.5.1, CTR-AES128.Encrypt; F.5.2 decrypts with the same operation.
        const QByteArray key = QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c");
        // The low bytes go from feff to ff00 after the first block, so the four blocks also
        // exercise a carry between counter bytes.
        const QByteArray counter = QByteArray::fromHex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
        const QByteArray plain =
            QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
        const QByteArray cipherText =
            QByteArray::fromHex("874d6191b620e3261bef6864990db6ce9806f66b7970fdff8617187bb9fffdff"
                                "5ae4df3edbd5d35e5b4f09020db03eab1e031dda2fbe03d1792170a0f3009cee");
        QByteArray data = plain;
        {
            ZELAes::Lease aes(cu(key));
            aes.ctrXor(cu(counter), u(data), size_t(data.size()));
        }
        QCOMPARE(data.toHex(), cipherText.toHex());
        {
            // The same XOR from the same counter takes the keystream off again, so data returns to
            // the plain text.
            ZELAes::Lease aes(cu(key));
            aes.ctrXor(cu(counter), u(data), size_t(data.size()));
        }
        QCOMPARE(data.toHex(), plain.toHex());
        // The offset form, in pieces that start and end inside blocks, against one counter-mode run from
        // the counter block f0..f7 || BE64(5), i.e. offset 80.
        QByteArray start = counter.left(8) + QByteArray::fromHex("0000000000000005");
        QByteArray whole = plain;
        {
            ZELAes::Lease aes(cu(key));
            aes.ctrXor(cu(start), u(whole), size_t(whole.size()));
        }
        // The plain text is 64 bytes, so 0 and 64 make one of the two calls empty, and 15, 16 and
        // 17 lie around a block boundary. With split 17 the second call starts at offset 97, which
        // is byte 1 of block 6.
        for (int split : {0, 1, 7, 15, 16, 17, 33, 63, 64})
        {
            QByteArray d = plain;
            ZELAes::Lease aes(cu(key));
            // The whole 16-byte counter is passed, but the expected run uses its first 8 bytes and
            // puts the block number in place of the rest.
            aes.ctrXorAt(cu(counter), 80, u(d), size_t(split));
            aes.ctrXorAt(cu(counter), 80 + quint64(split), u(d) + split, size_t(d.size() - split));
            QCOMPARE(d.toHex(), whole.toHex());
        }
    }

    void cipherTable_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bits");
        // Id 0 expects the same as the ids just outside the table, 5 and -1: no name, 0 bits and
        // an error record.
        QTest::newRow("0") << 0 << QString() << 0;
        QTest::newRow("1") << 1 << QStringLiteral("AES128") << 128;
        QTest::newRow("2") << 2 << QStringLiteral("AES256") << 256;
        QTest::newRow("3") << 3 << QStringLiteral("AES512") << 512;
        QTest::newRow("4") << 4 << QStringLiteral("AES1024") << 1024;
        QTest::newRow("5") << 5 << QString() << 0;
        QTest::newRow("-1") << -1 << QString() << 0;
    }
    void cipherTable()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QFETCH(int, bits);
        brelwick_test::StdoutCapture log;
        log.start();
        // The capture ends before toString is called, so the record has to come from constructing
        // the properties.
        ZELCipherProps props{ZELCipher(id)};
        QString text = log.stop().join(QLatin1Char('\n'));
        QCOMPARE(props.toString(), name);
        QCOMPARE(props.lengthInBits(), bits);
        if (bits == 0)
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral(" E \\S+ \\d+ unknown cipher %1").arg(id))),
                     qPrintable(text));
        else
            QVERIFY2(text.isEmpty(), qPrintable(text));
        QCOMPARE(ZELCiphers::platform_preferred_cipher(), ZELCipherAES128);
    }

    void cipherIsStreamedAsQint32()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_9);
            out << ZELCipherAES512 << ZELCipher(-2);
        }
        // QDataStream writes the high byte first by default, so 3 becomes 00000003 and -2 becomes
        // fffffffe.
        QCOMPARE(bytes.toHex(), QByteArray("00000003fffffffe"));
        // Both start at a value that is not expected back, so a read that did nothing would be
        // noticed.
        ZELCipher a = ZELCipherNone;
        ZELCipher b = ZELCipherNone;
        QDataStream in(bytes);
        in >> a >> b;
        QCOMPARE(a, ZELCipherAES512);
        QCOMPARE(int(b), -2);
    }

    // Fixtures computed independently from the keystream definitions (key byte i = 7i + 3,
    // IV a1b2c3d4e5f60718, offset 37, 40 bytes).
    void keystreamKnownAnswers_data()
    {
        QTest::addColumn<int>("cipher");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("meta");
        // Offset 37 is byte 5 of block 2, so the 40 bytes take 11 from block 2, 16 from block 3
        // and 13 from block 4. Both columns are equal in this row because one layer makes the two
        // definitions the same.
        QTest::newRow("1")
            << 1 << QByteArray("1654248e78c58d51688fda06120197bc0befb882b10ddcf7220752fb8684bc075f5b38fe020f20d1")
            << QByteArray("1654248e78c58d51688fda06120197bc0befb882b10ddcf7220752fb8684bc075f5b38fe020f20d1");
        QTest::newRow("2")
            << 2 << QByteArray("8943aea13fd31493e314f1f972c621d1dd6c6916e937f6476a559f21ec1519a1fa9d5becefa53a46")
            << QByteArray("48a6218a8c970d5c8517244389131a121952efcb9f8506c294e9f394cd49269d52225c26273549b5");
        QTest::newRow("3")
            << 3 << QByteArray("95328617f72c0e874220d76b4ff6f7b8c5a8c0455c7d2216daf3f19ab50570b99d2f024869b826f6")
            << QByteArray("beb62c3ff2884ce165dbcb8df6c447829ff439b2d851f6f2ebb5379910fa0026333ace88f8a63db4");
        QTest::newRow("4")
            << 4 << QByteArray("466f28e9a4f473803f5433f38f63871bcc5f96e9b21443b85491e081eeb8f566660a2718e7c14b96")
            << QByteArray("1a34db34bdc297247a714eb0684ed19e6f27c1f164a804bd055abe1bdf647611b8810a5cb6e92e3e");
    }
    void keystreamKnownAnswers()
    {
        QFETCH(int, cipher);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, meta);
        const ZELKey key = keyFromBytes(pattern(7, 3));
        QByteArray iv = kIv + QByteArray::fromHex("0011223344556677"); // bytes 8..15 are not used
        // XORing onto zeros leaves the bare keystream in the buffer, which can then be compared
        // with the fixture directly.
        QByteArray c(40, 0);
        QCOMPARE(ZELCrypto::encryptBlock(u(c), c.size(), 37, cu(iv), ZELCipher(cipher), key), 0);
        QCOMPARE(c.toHex(), content);
        // Decrypting at the same offset applies the same keystream, so the zeros have to come
        // back.
        QCOMPARE(ZELCrypto::decryptBlock(u(c), c.size(), 37, cu(iv), ZELCipher(cipher), key), 0);
        QCOMPARE(c, QByteArray(40, 0));
        QByteArray m(40, 0);
        QCOMPARE(ZELCrypto::metaKeystreamXor(u(m), m.size(), 37, cu(iv), layersOf(cipher),
                                             key.deriveKey(layersOf(cipher) * 128)),
                 0);
        QCOMPARE(m.toHex(), meta);
    }

    // One call equals two calls split anywhere, also inside a 16-byte block and from an odd offset.
    void splitAnywhereGivesSameBytes_data()
    {
        QTest::addColumn<int>("cipher");
        QTest::addColumn<bool>("meta");
        // Cipher 0 is included to show that both calls then succeed and leave the data alone.
        for (int c = 0; c <= 4; ++c)
        {
            QTest::addRow("content %d", c) << c << false;
            QTest::addRow("meta %d", c) << c << true;
        }
    }
    void splitAnywhereGivesSameBytes()
    {
        QFETCH(int, cipher);
        QFETCH(bool, meta);
        const ZELKey key;
        // The array holds just 8 bytes, so the engine must not read further into the IV than that.
        const QByteArray iv = randomBytes(8);
        const QByteArray plain = randomBytes(70);
        // 87 is byte 7 of block 5, while 0 and 512 are block boundaries. The last offset is byte
        // 15 of block 0x123456789abcde, which would go wrong if the block number were cut to 32
        // bits.
        for (quint64 offset : {quint64(87), quint64(0), quint64(512), quint64(0x123456789abcdefULL)})
        {
            QByteArray whole = plain;
            QCOMPARE(engineXor(whole, 0, whole.size(), offset, meta, key, iv, cipher), 0);
            // The single call is checked against the reference first, so the splits below are
            // compared with a result already confirmed. The reference takes 1024 key bits because
            // eight layers reach up to byte 127.
            QCOMPARE(whole, referenceXor(plain, offset, meta, key.deriveKey(1024), iv, cipher));
            for (int split = 0; split <= plain.size(); ++split)
            {
                QByteArray parts = plain;
                engineXor(parts, 0, split, offset, meta, key, iv, cipher);
                // The second part moves the buffer position and the file offset together. At split
                // 0 and split 70 one of the parts is empty.
                engineXor(parts, split, parts.size() - split, offset + quint64(split), meta, key, iv, cipher);
                QVERIFY2(parts == whole, qPrintable(QStringLiteral("split at %1, offset %2").arg(split).arg(offset)));
            }
            if (cipher == 0)
                QCOMPARE(whole, plain);
        }
    }

    // Buffers larger than the engine's internal work area, at a block-unaligned offset.
    void largeBuffersMatchReference_data()
    {
        QTest::addColumn<int>("cipher");
        for (int c = 1; c <= 4; ++c)
            QTest::addRow("%d", c) << c;
    }
    void largeBuffersMatchReference()
    {
        QFETCH(int, cipher);
        const QByteArray iv = randomBytes(8);
        // 81941 bytes are 5121 blocks and 5 bytes, so the length is not a whole number of blocks
        // either.
        const QByteArray plain = randomBytes(80 * 1024 + 21);
        // Slices ending in an even and an odd byte, and a random key.
        const std::vector<ZELKey> keys = {keyFromBytes(pattern(7, 3)), keyFromBytes(pattern(7, 4)), ZELKey()};
        for (const ZELKey &key : keys)
        {
            // Starts at file offset 0, just past the start of a large aligned group of blocks (as content
            // bodies do), and well inside one.
            for (quint64 offset : {quint64(0), quint64(512 + 3), quint64(512 + 16 * 1000 + 3), quint64(16 * 1100 + 5)})
            {
                // The offsets 515, 16515 and 17605 are byte 3 of block 32, byte 3 of block 1032
                // and byte 5 of block 1100.
                QByteArray content = plain;
                ZELCrypto::encryptBlock(u(content), content.size(), offset, cu(iv), ZELCipher(cipher), key);
                QVERIFY(content == referenceXor(plain, offset, false, key.deriveKey(1024), iv, cipher));
                QByteArray meta = plain;
                engineXor(meta, 0, meta.size(), offset, true, key, iv, cipher);
                QVERIFY(meta == referenceXor(plain, offset, true, key.deriveKey(1024), iv, cipher));
                // The two keystreams agree exactly for cipher 1.
                QCOMPARE(content == meta, cipher == 1);
            }
        }
    }

    void onlyFirstEightIvBytesMatter()
    {
        const ZELKey key;
        QByteArray a = QByteArray::fromHex("0102030405060708") + QByteArray(8, 0);
        QByteArray b = QByteArray::fromHex("0102030405060708") + randomBytes(8);
        // Differs from a in the last bit of byte 7, the last IV byte that counts, while b differs
        // from a only in bytes 8 to 15.
        QByteArray c = QByteArray::fromHex("0102030405060709") + QByteArray(8, 0);
        for (int cipher = 1; cipher <= 4; ++cipher)
        {
            QByteArray x(100, 0), y(100, 0), z(100, 0);
            ZELCrypto::encryptBlock(u(x), 100, 5, cu(a), ZELCipher(cipher), key);
            ZELCrypto::encryptBlock(u(y), 100, 5, cu(b), ZELCipher(cipher), key);
            ZELCrypto::encryptBlock(u(z), 100, 5, cu(c), ZELCipher(cipher), key);
            QCOMPARE(x, y);
            QVERIFY(x != z);
        }
    }

    void unknownIdsAndShortSharesLeaveDataAndSayWhy()
    {
        const ZELKey key;
        const QByteArray iv = randomBytes(8);
        const QByteArray plain = randomBytes(48);
        QByteArray data = plain;
        brelwick_test::StdoutCapture log;
        log.start();
        QCOMPARE(ZELCrypto::encryptBlock(u(data), data.size(), 0, cu(iv), ZELCipher(5), key), 1);
        QCOMPARE(ZELCrypto::encryptBlock(u(data), data.size(), 0, cu(iv), ZELCipher(-1), key), 1);
        // Two layers need 256 bits, and the share has 128.
        QCOMPARE(ZELCrypto::metaKeystreamXor(u(data), data.size(), 0, cu(iv), 2, key.deriveKey(128)), 1);
        // The share asked for is larger than the 1152 bits nine layers would take, so it is the
        // layer count that has to be refused.
        QCOMPARE(ZELCrypto::metaKeystreamXor(u(data), data.size(), 0, cu(iv), 9, key.deriveKey(2048)), 1);
        // Zero layers is a valid request that does nothing: it succeeds with an empty share and
        // adds no error record, which leaves four records for five calls.
        QCOMPARE(ZELCrypto::metaKeystreamXor(u(data), data.size(), 0, cu(iv), 0, QByteArray()), 0);
        QString text = log.stop().join(QLatin1Char('\n'));
        // The five calls worked on the same buffer, so one comparison shows that none of them
        // touched it.
        QCOMPARE(data, plain);
        QCOMPARE(text.count(QStringLiteral(" E ")), 4);
    }

    void generateIV()
    {
        QByteArray a, b;
        QCOMPARE(ZELCrypto::generateIV(a), 0);
        QCOMPARE(ZELCrypto::generateIV(b), 0);
        QCOMPARE(a.size(), 16);
        // The random part is 8 bytes long, and the half where the block number goes is zero.
        QCOMPARE(a.mid(8), QByteArray(8, 0));
        QVERIFY(a.left(8) != b.left(8));

        QByteArray kept("unchanged");
        ZELRandom::setSource(failingSource);
        brelwick_test::StdoutCapture log;
        log.start();
        // The result is kept and compared after the source is restored. A failing QCOMPARE returns
        // from the slot at once and would leave the failing source in place for the slots that
        // follow.
        int result = ZELCrypto::generateIV(kept);
        QString text = log.stop().join(QLatin1Char('\n'));
        ZELRandom::setSource(nullptr);
        QCOMPARE(result, 1);
        QCOMPARE(kept, QByteArray("unchanged"));
        QVERIFY2(text.contains(QStringLiteral(" E ")) &&
                     text.contains(QStringLiteral("Could not create random bytes.")),
                 qPrintable(text));
    }

    // Threads sharing one key, and threads alternating between keys, all get the bytes of a lone run.
    void concurrentUseGivesSameBytes()
    {
        const std::vector<ZELKey> keys = {ZELKey(), ZELKey(), ZELKey()};
        const QByteArray iv = randomBytes(8);
        const QByteArray plain = randomBytes(65536 + 7);
        QList<QByteArray> expected;
        // Filled key by key, so the entry for key k and a cipher is at k * 4 + cipher - 1: key 2
        // with cipher 3 is entry 10.
        for (int k = 0; k < 3; ++k)
            for (int cipher = 1; cipher <= 4; ++cipher)
            {
                QByteArray e = plain;
                ZELCrypto::encryptBlock(u(e), e.size(), 3, cu(iv), ZELCipher(cipher), keys[size_t(k)]);
                expected << e;
            }
        std::vector<std::thread> threads;
        std::atomic<int> failures{0};
        for (int t = 0; t < 8; ++t)
        {
            // The index t is captured by value because the loop goes on changing it. The rest is
            // captured by reference and stays valid because the threads are joined before the slot
            // ends.
            threads.emplace_back([&, t] {
                for (int round = 0; round < 40; ++round)
                {
                    int k = t < 4 ? 0 : (round + t) % 3; // half share key 0, half alternate
                    // Thread 5 in round 1 gets key 6 % 3 = 0 and cipher 1 + 6 % 4 = 3, which is
                    // entry 2. Mismatches are counted here and compared on the main thread after
                    // the join.
                    int cipher = 1 + (round + t) % 4;
                    QByteArray e = plain;
                    ZELCrypto::encryptBlock(u(e), e.size(), 3, cu(iv), ZELCipher(cipher), keys[size_t(k)]);
                    if (e != expected[k * 4 + cipher - 1])
                        ++failures;
                }
            });
        }
        for (std::thread &th : threads)
            th.join();
        QCOMPARE(failures.load(), 0);
    }

    // No keyed context outlives its key, and the lock's one call leaves none at all, even one in use then.
    void pooledContextsGoWithTheirKeys()
    {
        const QByteArray iv = randomBytes(8);
        QByteArray data = randomBytes(4096);
        // Earlier slots may have left contexts in the pool, and the counts below need to start
        // from zero.
        ZELAes::clearPool();
        QCOMPARE(ZELAes::pooledContextCount(), size_t(0));

        ZELKey kept;
        // Contexts are looked up by the first 16 key bytes. They are copied out here so that the
        // lookup does not depend on the key object.
        const QByteArray keptBytes = QByteArray(reinterpret_cast<const char *>(kept.constData()), 16);
        ZELCrypto::encryptBlock(u(data), data.size(), 0, cu(iv), ZELCipherAES128, kept);
        QByteArray oldBytes, newBytes;
        {
            ZELKey vaultKey;
            oldBytes = QByteArray(reinterpret_cast<const char *>(vaultKey.constData()), 16);
            ZELKey copy = vaultKey; // shares the bytes: its end forgets nothing
            {
                // Two leases at once: two contexts, one for each key.
                ZELAes::Lease first(cu(keptBytes));
                ZELCrypto::encryptBlock(u(data), data.size(), 0, cu(iv), ZELCipherAES128, copy);
            }
            QCOMPARE(ZELAes::pooledContextCount(cu(oldBytes)), size_t(1));
            {
                // A third owner of the same bytes comes and goes, and the context must stay while
                // vaultKey and copy still hold them.
                ZELKey dropped = copy;
            }
            QCOMPARE(ZELAes::pooledContextCount(cu(oldBytes)), size_t(1));
            vaultKey = ZELKey(); // replaced, but its old bytes still have an owner in copy
            QCOMPARE(ZELAes::pooledContextCount(cu(oldBytes)), size_t(1));
            copy = ZELKey(); // the last owner of the old bytes
            QCOMPARE(ZELAes::pooledContextCount(cu(oldBytes)), size_t(0));
            QCOMPARE(ZELAes::pooledContextCount(cu(keptBytes)), size_t(1));
            newBytes = QByteArray(reinterpret_cast<const char *>(vaultKey.constData()), 16);
            // This call gets a derived share and not the key object, yet its context is found
            // under the key's first 16 bytes and must go when vaultKey does.
            ZELCrypto::metaKeystreamXor(u(data), data.size(), 0, cu(iv), 2, vaultKey.deriveKey(256));
            QCOMPARE(ZELAes::pooledContextCount(cu(newBytes)), size_t(1));
        }
        QCOMPARE(ZELAes::pooledContextCount(cu(newBytes)), size_t(0));

        // A context in use when the pool is cleared goes when its lease ends, and still works until then.
        const QByteArray rawKey = pattern(7, 1, 16);
        QByteArray block(16, '\0');
        {
            ZELAes::Lease lease(cu(rawKey));
            ZELAes::clearPool();
            // The one left is the leased context; the one for kept has gone from the pool although
            // its key is still alive.
            QCOMPARE(ZELAes::pooledContextCount(), size_t(1));
            lease.ecbEncrypt(u(block), 1);
        }
        QCOMPARE(ZELAes::pooledContextCount(), size_t(0));
        // The same block under a separate Private lease shows that the cleared context still had
        // its key when it was used.
        QByteArray reference(16, '\0');
        ZELAes::Lease privateLease(cu(rawKey), ZELAes::Private);
        privateLease.ecbEncrypt(u(reference), 1);
        QCOMPARE(block, reference);
    }
};

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included here,
// after the class.
BRELWICK_TEST_MAIN(TestZELCrypto)
#include "tst_zelcrypto.moc"
