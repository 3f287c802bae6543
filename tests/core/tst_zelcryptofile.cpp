/*
 * Checks ZELCryptoFile from both sides: the bytes it puts on disk, the result of each kind of
 * open, and the survival of the earlier file when a write is dropped or fails. Streams are mostly
 * made by writeStream, and the round trip decrypts the raw bytes with a keystream built directly
 * on OpenSSL before it reads them back through the class. A stream is an optional 512-byte header,
 * a 20-byte plain block, an encrypted 4-byte check word and the encrypted payload. The slots share
 * one temporary directory, and several depend on the two files that initTestCase writes there.
 */
#include "testmain.h"

#include "stdoutcapture.h"
#include "testfiles.h"

#include "core/atomicfile.h"
#include "core/zelcheckword.h"
#include "core/zelcryptofile.h"
#include "core/zelrandom.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <openssl/evp.h>

#include <cstring>

using brelwick_test::readWholeFile;
using brelwick_test::StdoutCapture;
using brelwick_test::writeWholeFile;
using Cindral::AtomicFile;

namespace
{
// The metadata keystream worked out independently: the byte at file offset p is XORed with
// AES_K(C_k(p / 16))[p % 16] for every layer k, where C_k = (IV xor slice k of the key) followed by the
// block number as a big-endian 64-bit number, slice 1 being zero and slice k >= 2 key bytes (k-1)*16 .. +7.
QByteArray referenceMetadataXor(QByteArray data, qint64 offset, const QByteArray &iv8, int layers,
                                const QByteArray &key)
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    // The AES key is the first 16 key bytes for every layer. The rest of the key enters through
    // the counters.
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                       nullptr);
    // Each input is one full block and padding is off, so every update returns its 16 bytes and no
    // final call is needed.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    for (int i = 0; i < data.size(); ++i)
    {
        // Positions count from the start of the file. Offset 20 is byte 4 of block 1, and behind a
        // header offset 532 is byte 4 of block 33.
        quint64 p = quint64(offset) + quint64(i);
        unsigned char x = 0;
        // Every layer is computed again for every byte. That is slow, but it keeps no state
        // between bytes that could hide a position error.
        for (int k = 1; k <= layers; ++k)
        {
            unsigned char counter[16], out[16];
            for (int j = 0; j < 8; ++j)
                counter[j] = uchar(iv8[j]) ^ (k == 1 ? 0 : uchar(key[(k - 1) * 16 + j]));
            qToBigEndian<quint64>(p / 16, counter + 8);
            int len = 0;
            EVP_EncryptUpdate(ctx, out, &len, counter, 16);
            x ^= out[p % 16];
        }
        data[i] = char(uchar(data[i]) ^ x);
    }
    EVP_CIPHER_CTX_free(ctx);
    return data;
}

// Gets the key bytes back through their hex text, as the reference needs them as a plain array.
QByteArray rawKey(const ZELKey &key)
{
    return QByteArray::fromHex(key.toHex().toLatin1());
}

// Gives the four bytes low byte first on every host: 5 becomes 05 00 00 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

// 37 is odd, so the values run through all 256 bytes before they repeat. The length of 1000 is 62
// blocks and 8 bytes, so the data ends inside a block.
QByteArray payloadBytes()
{
    QByteArray b;
    for (int i = 0; i < 1000; ++i)
        b += char((i * 37 + 11) & 0xFF);
    return b;
}

// A stream holding a text, an odd-sized raw block and a number.
int writeStream(const QString &path, ZELCipher cipher, const ZELKey &key, unsigned int value,
                const QString &header = QString())
{
    // The return value tells where writing stopped: 100 plus the result for a failed open, 200 for
    // a failed data stream, otherwise the result of commit. The early returns destroy f without a
    // commit, so an earlier file stays in place.
    ZELCryptoFile f(path);
    int r = f.open(QIODevice::WriteOnly, cipher, key, value, header);
    if (r != 0)
        return 100 + r;
    QDataStream out(&f);
    out.setVersion(QDataStream::Qt_5_9);
    out << QStringLiteral("folder index") << payloadBytes() << quint64(0x0123456789ABCDEFull);
    if (out.status() != QDataStream::Ok)
        return 200;
    return f.commit();
}

bool noLeftovers(const QString &dir)
{
    // Hidden files are listed too, so a temporary whose name starts with a dot is not missed.
    for (const QString &n : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        if (AtomicFile::isTemporaryName(n))
            return false;
    return true;
}

bool failingSource(unsigned char *, int)
{
    return false;
}
} // namespace

// One object serves the whole run, so the directory and the keys are common to the slots. A new
// slot must not overwrite good.dat or goodh.dat, which later slots and rows still read.
class TestZELCryptoFile : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    const ZELKey key{QStringLiteral("the user's password")};
    // Serves the wrong-key rows of openResults; no file is written with it.
    const ZELKey otherKey{QStringLiteral("not the password")};

    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<int>("cipher");
        QTest::addColumn<QString>("header");
        for (int id = 1; id <= 4; ++id)
        {
            QTest::addRow("cipher %d", id) << id << QString();
            QTest::addRow("cipher %d with header", id) << id << QStringLiteral("/Vault/Folder/");
        }
    }
    // What is written reads back, whether read through a data stream, byte by byte or in one call; and the
    // bytes on disk are the plain block followed by the metadata keystream of the stored IV and cipher.
    void roundTrip()
    {
        QFETCH(int, cipher);
        QFETCH(QString, header);
        QString file = path(QStringLiteral("stream%1%2.dat").arg(cipher).arg(header.isEmpty() ? "" : "h"));
        // The top bit is set, so a value narrowed or sign-extended on its way through the file
        // would show. On disk it is f0 ff ff ff.
        const unsigned int value = 0xFFFFFFF0u;
        QCOMPARE(writeStream(file, ZELCipher(cipher), key, value, header), 0);
        QVERIFY(noLeftovers(dir.path()));

        // With a header the plain block starts at byte 512, and the positions below shift with it.
        const int base = header.isEmpty() ? 0 : 512;
        QByteArray disk = readWholeFile(file);
        QVERIFY(disk.size() > base + 24);
        // The plain block is the check word, the value and the cipher as 32-bit little-endian
        // numbers, then 8 IV bytes, 20 bytes in all.
        QCOMPARE(disk.mid(base, 4), le32(ZELCheckWord));
        QCOMPARE(disk.mid(base + 4, 4), le32(value));
        QCOMPARE(disk.mid(base + 8, 4), le32(quint32(cipher)));
        QByteArray iv = disk.mid(base + 12, 8);
        if (!header.isEmpty())
        {
            // The header starts with the same IV as the plain block, and its byte 9 repeats the
            // cipher.
            QCOMPARE(disk.left(8), iv);
            QCOMPARE(int(uchar(disk[8])), 1);
            QCOMPARE(int(uchar(disk[9])), cipher);
        }

        // Decrypting everything after the plain block gives the check word and the serialised payload.
        QByteArray expected;
        {
            QDataStream out(&expected, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_9);
            out << QStringLiteral("folder index") << payloadBytes() << quint64(0x0123456789ABCDEFull);
        }
        // The shift turns ids 1 to 4 into 1, 2, 4 and 8 layers. The offset is the absolute
        // position, header included, so the keystream does not start again at the plain block.
        QByteArray plain = referenceMetadataXor(disk.mid(base + 20), base + 20, iv, 1 << (cipher - 1), rawKey(key));
        QCOMPARE(plain.left(4), le32(ZELCheckWord));
        QCOMPARE(plain.mid(4), expected);
        // Makes sure the payload did not reach the disk in the clear.
        QVERIFY(disk.mid(base + 24) != expected);

        ZELCryptoFile in(file);
        ZELCipher storedCipher = ZELCipher(cipher);
        unsigned int storedValue = 0;
        // A non-empty last argument tells the reading open that a header comes first; an empty one
        // makes it expect the plain block at byte 0.
        QCOMPARE(in.open(QIODevice::ReadOnly, &storedCipher, key, &storedValue,
                         header.isEmpty() ? QString() : "Load header"),
                 0);
        QCOMPARE(int(storedCipher), cipher);
        QCOMPARE(storedValue, value);
        QDataStream s(&in);
        s.setVersion(QDataStream::Qt_5_9);
        QString text;
        QByteArray bytes;
        quint64 number = 0;
        s >> text >> bytes >> number;
        QCOMPARE(s.status(), QDataStream::Ok);
        QCOMPARE(text, QStringLiteral("folder index"));
        QCOMPARE(bytes, payloadBytes());
        QCOMPARE(number, quint64(0x0123456789ABCDEFull));
        // Nothing follows the payload: no padding and no trailer.
        QVERIFY(in.atEnd());

        // seek takes absolute file positions, header included, so the first payload byte is at
        // base + 24. The keystream depends on the position alone, so reading can start again
        // anywhere.
        QVERIFY(in.seek(base + 24));
        QByteArray byByte;
        char c;
        while (in.getChar(&c))
            byByte += c;
        QCOMPARE(byByte, expected);
        QVERIFY(in.seek(base + 24));
        QCOMPARE(in.readAll(), expected);
        // On a stream open for reading, commit reports success and closes it.
        QCOMPARE(in.commit(), 0);
        QVERIFY(!in.isOpen());

        if (!header.isEmpty())
        {
            QDateTime created;
            QString name;
            // Starts at 0, so the cipher compared below must have come from the header.
            ZELCipher headerCipher = ZELCipher(0);
            QCOMPARE(ZELCrypto::readFileHeader(file, &created, &name, &headerCipher, key), 0);
            QCOMPARE(name, header);
            QCOMPARE(int(headerCipher), cipher);
        }
    }

    void sameContentDiffersOnDisk()
    {
        QString a = path(QStringLiteral("a.dat")), b = path(QStringLiteral("b.dat"));
        QCOMPARE(writeStream(a, ZELCipher(1), key, 3), 0);
        QCOMPARE(writeStream(b, ZELCipher(1), key, 3), 0);
        QByteArray da = readWholeFile(a), db = readWholeFile(b);
        QCOMPARE(da.size(), db.size());
        // Bytes 12 to 19 hold the IV, which is drawn anew for each file. It is the reason why
        // equal content under an equal key gives different payload bytes.
        QVERIFY(da.mid(12, 8) != db.mid(12, 8));
        QVERIFY(da.mid(24) != db.mid(24));
    }

    // Every result of the reading open, and the state the file is left in.
    void openResults_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("keyIsRight");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("result");

        // Both files come from initTestCase, which Qt Test runs before it asks for these rows.
        QByteArray good = readWholeFile(path(QStringLiteral("good.dat")));
        QByteArray withHeader = readWholeFile(path(QStringLiteral("goodh.dat")));
        const int ro = int(QIODevice::ReadOnly);
        const QString h = QStringLiteral("Load header");

        QTest::newRow("right key") << good << true << ro << QString() << 0;
        QTest::newRow("right key, header") << withHeader << true << ro << h << 0;
        QTest::newRow("missing file") << QByteArray("<absent>") << true << ro << QString() << 1;
        QTest::newRow("empty file") << QByteArray() << true << ro << QString() << 2;
        QTest::newRow("ten bytes") << good.left(10) << true << ro << QString() << 2;
        // A stream needs at least 24 bytes, the plain block and the encrypted check word. The cuts
        // at 10, 20 and 22 all fall short of that and give 2.
        QTest::newRow("plain block only") << good.left(20) << true << ro << QString() << 2;
        QTest::newRow("check word cut") << good.left(22) << true << ro << QString() << 2;
        QTest::newRow("not a stream") << QByteArray(64, 'x') << true << ro << QString() << 3;
        // The open looks for the check word at byte 0 but finds the header's IV there, so this
        // counts as not being a stream.
        QTest::newRow("header not named") << withHeader << true << ro << QString() << 3;
        QTest::newRow("wrong key") << good << false << ro << QString() << 4;
        QTest::newRow("wrong key, header") << withHeader << false << ro << h << 4;
        QByteArray flipped = good;
        // Byte 21 lies in the encrypted check word at bytes 20 to 23. Flipping a stored bit flips
        // the same bit after decryption, which cannot be told from a wrong key.
        flipped[21] = char(flipped[21] ^ 0x40);
        QTest::newRow("check word damaged") << flipped << true << ro << QString() << 4;
        QTest::newRow("header named, none stored") << good << true << ro << h << 4;
        // 100 bytes cannot hold the 512-byte header. With a header named this gives 4, not the 2
        // of the short files above.
        QTest::newRow("header named, short file") << good.left(100) << true << ro << h << 4;
        QTest::newRow("no read access") << good << true << int(QIODevice::NotOpen) << QString() << 5;
    }
    void openResults()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, keyIsRight);
        QFETCH(int, mode);
        QFETCH(QString, header);
        QFETCH(int, result);
        QString file = path(QStringLiteral("case.dat"));
        // The rows share one file name, so the file of the previous row has to go first. The
        // absent marker then leaves no file at all, while an empty array writes an empty one.
        QFile::remove(file);
        if (stored != "<absent>")
            QVERIFY(writeWholeFile(file, stored));

        ZELCryptoFile in(file);
        // 3 and 77 are markers: a failed open must leave both arguments as they were, and a
        // successful one must replace 77 with the stored 5.
        ZELCipher cipher = ZELCipher(3);
        unsigned int value = 77;
        QCOMPARE(in.open(QIODevice::OpenMode(mode), &cipher, keyIsRight ? key : otherKey, &value, header), result);
        QCOMPARE(in.isOpen(), result == 0);
        if (result == 0)
        {
            QCOMPARE(value, 5u);
            QDataStream s(&in);
            s.setVersion(QDataStream::Qt_5_9);
            QString text;
            s >> text;
            QCOMPARE(text, QStringLiteral("folder index"));
        }
        else
        {
            QCOMPARE(value, 77u);
            QCOMPARE(int(cipher), 3);
        }
        // Opening for reading must not alter the file, whatever the result.
        if (stored != "<absent>")
            QCOMPARE(readWholeFile(file), stored);
    }

    // A plain block naming a cipher without layers has an unencrypted check word, which must not pass
    // for a proof of the key.
    void cipherWithoutLayersProvesNothing_data()
    {
        QTest::addColumn<quint32>("cipher");
        QTest::newRow("none") << 0u;
        QTest::newRow("five") << 5u;
        // Has the top bit set, so it becomes negative once it is taken as a signed id.
        QTest::newRow("huge") << 0x80000001u;
    }
    void cipherWithoutLayersProvesNothing()
    {
        QFETCH(quint32, cipher);
        QString file = path(QStringLiteral("forged.dat"));
        // The second check word is in the clear. With zero layers the keystream changes nothing,
        // so comparing it without looking at the cipher first would accept any key.
        QByteArray forged = le32(ZELCheckWord) + le32(1) + le32(cipher) + QByteArray(8, 'i') + le32(ZELCheckWord);
        // The 40 extra bytes bring the file to 64, so it cannot be refused merely for being short.
        QVERIFY(writeWholeFile(file, forged + QByteArray(40, '\0')));
        ZELCryptoFile in(file);
        ZELCipher c = ZELCipher(1);
        unsigned int value = 0;
        // Without encryption no key is wrong: its own result, so that nobody is asked to retype a password.
        QCOMPARE(in.open(QIODevice::ReadOnly, &c, key, &value),
                 cipher == 0 ? ZELCryptoFile::Unencrypted : ZELCryptoFile::WrongKey);
        QVERIFY(!in.isOpen());

        // Nor is such a stream ever written.
        ZELCryptoFile out(path(QStringLiteral("never.dat")));
        // Writing reports WrongKey for all three ids, also for 0, where reading has a result of
        // its own. The refusal comes before a file is created.
        QCOMPARE(out.open(QIODevice::WriteOnly, ZELCipher(int(cipher)), key, 1u), ZELCryptoFile::WrongKey);
        QVERIFY(!out.isOpen());
        QVERIFY(!QFile::exists(path(QStringLiteral("never.dat"))));
    }

    void demandedCipherIsEnforced()
    {
        QString file = path(QStringLiteral("good.dat"));
        ZELCipher c = ZELCipher(1);
        unsigned int value = 0;
        {
            ZELCryptoFile in(file);
            // good.dat is stored with cipher 3, so demanding 2 fails although the key is right.
            // The demand has to be made before open.
            in.requireCipher(ZELCipher(2));
            QCOMPARE(in.open(QIODevice::ReadOnly, &c, key, &value), ZELCryptoFile::WrongKey);
            QVERIFY(!in.isOpen());
        }
        ZELCryptoFile in(file);
        in.requireCipher(ZELCipher(3));
        QCOMPARE(in.open(QIODevice::ReadOnly, &c, key, &value), ZELCryptoFile::Opened);
        QCOMPARE(int(c), 3);
    }

    void noRandomBytesOpensNothing()
    {
        QString file = path(QStringLiteral("good.dat"));
        QByteArray before = readWholeFile(file);
        // The source is replaced for the whole process and put back before the first comparison,
        // because a failing comparison would leave the slot early.
        ZELRandom::setSource(failingSource);
        ZELCryptoFile out(file);
        StdoutCapture capture;
        capture.start();
        int result = out.open(QIODevice::WriteOnly, ZELCipher(1), key, 1u);
        QStringList errors = StdoutCapture::records(capture.stop(), QLatin1Char('E'));
        ZELRandom::setSource(nullptr);
        QCOMPARE(result, ZELCryptoFile::NoRandomBytes);
        QVERIFY(!out.isOpen());
        QVERIFY2(errors.join(QLatin1Char('\n')).contains(QStringLiteral("Could not create random bytes.")),
                 qPrintable(errors.join(QLatin1Char('\n'))));
        // The open named an existing file, which must come through the failure unchanged.
        QCOMPARE(readWholeFile(file), before);
    }

    // Only an explicit commit replaces the file: a stream dropped half-written (an exception between open
    // and commit) leaves the previous file and no temporary.
    void destructionWithoutCommitKeepsTheFile_data()
    {
        QTest::addColumn<bool>("existed");
        QTest::newRow("replacing a file") << true;
        QTest::newRow("new file") << false;
    }
    void destructionWithoutCommitKeepsTheFile()
    {
        QFETCH(bool, existed);
        QString file = path(QStringLiteral("dropped.dat"));
        // Both rows use this name, so the second would otherwise find the file left by the first.
        QFile::remove(file);
        if (existed)
            QCOMPARE(writeStream(file, ZELCipher(1), key, 4), 0);
        const QByteArray before = existed ? readWholeFile(file) : QByteArray();
        {
            ZELCryptoFile out(file);
            // Cipher and value differ from those of the stored file, so even a rewritten plain
            // block would show in the comparison below.
            QCOMPARE(out.open(QIODevice::WriteOnly, ZELCipher(2), key, 9u), ZELCryptoFile::Opened);
            // The write succeeds, and the stream is then destroyed at the closing brace without a
            // commit.
            QCOMPARE(out.write("payload", 7), qint64(7));
        }
        QVERIFY(noLeftovers(dir.path()));
        QCOMPARE(QFileInfo::exists(file), existed);
        if (existed)
            QCOMPARE(readWholeFile(file), before);
    }

    // Writing with read access as well starts a fresh stream; no tail of the earlier, longer file survives.
    void readWriteModeLeavesNoStaleTail()
    {
        QString file = path(QStringLiteral("rw.dat"));
        QCOMPARE(writeStream(file, ZELCipher(1), key, 1), 0);
        ZELCryptoFile out(file);
        QCOMPARE(out.open(QIODevice::ReadWrite, ZELCipher(1), key, 2u), ZELCryptoFile::Opened);
        QCOMPARE(out.write("abc", 3), qint64(3));
        QCOMPARE(out.commit(), 0);
        // 20 bytes of plain block, 4 of check word and 3 of payload. The earlier stream had more
        // than 1000 bytes, so a file that was not started afresh would be longer.
        QCOMPARE(QFileInfo(file).size(), qint64(27));

        ZELCryptoFile in(file);
        ZELCipher c = ZELCipher(0);
        unsigned int value = 0;
        QCOMPARE(in.open(QIODevice::ReadOnly, &c, key, &value), ZELCryptoFile::Opened);
        QCOMPARE(value, 2u);
        QCOMPARE(in.readAll(), QByteArray("abc"));
    }

    // The in-place writer takes a buffer that starts at the block boundary below the position.
    void writeDataEncryptsInPlace()
    {
        QString file = path(QStringLiteral("inplace.dat"));
        QByteArray payload = payloadBytes();
        {
            ZELCryptoFile out(file);
            QCOMPARE(out.open(QIODevice::WriteOnly, ZELCipher(4), key, 3u), ZELCryptoFile::Opened);
            QCOMPARE(out.write("12345", 5), qint64(5)); // position 29, 13 bytes past a boundary
            // The payload starts at byte 24, so 5 bytes bring the position to 29, and 29 % 16 is
            // 13.
            unsigned int skip = unsigned(out.pos() % 16);
            QCOMPARE(skip, 13u);
            // The 13 bytes of room put each payload byte at the same place within a 16-byte block
            // as it will have in the file.
            QByteArray buffer = QByteArray(int(skip), '\0') + payload;
            // Length and result count the payload without the room in front of it.
            QCOMPARE(out.writeDataE(buffer.data(), payload.size(), skip), qint64(payload.size()));
            // The buffer holds encrypted bytes afterwards, so a caller cannot go on using it as
            // plain text.
            QVERIFY(buffer.mid(int(skip)) != payload);
            // An ordinary write straight after shows that the position moved on by the payload
            // alone, from 29 to 1029.
            QCOMPARE(out.write("z", 1), qint64(1));
            QCOMPARE(out.commit(), 0);
        }
        ZELCryptoFile in(file);
        ZELCipher c = ZELCipher(0);
        unsigned int value = 0;
        QCOMPARE(in.open(QIODevice::ReadOnly, &c, key, &value), ZELCryptoFile::Opened);
        QCOMPARE(in.readAll(), QByteArray("12345") + payload + "z");

        // A buffer whose room does not match the position is refused rather than written wrongly.
        ZELCryptoFile bad(path(QStringLiteral("badroom.dat")));
        QCOMPARE(bad.open(QIODevice::WriteOnly, ZELCipher(1), key, 3u), ZELCryptoFile::Opened);
        QByteArray room(20, 'x');
        // Right after open the position is 24, which needs 24 % 16 = 8 bytes of room, and the call
        // claims 3.
        QCOMPARE(bad.writeDataE(room.data(), 10, 3), qint64(-1));
        // The refused write also makes the commit fail, so a stream with a gap in it never becomes
        // a file.
        QCOMPARE(bad.commit(), 1);
        QVERIFY(!QFile::exists(path(QStringLiteral("badroom.dat"))));
    }

    // A failure at any step of the replacement leaves the earlier stream readable.
    void failedWriteKeepsPreviousFile_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("atOpen");
        // Creating the temporary belongs to open, so this failure shows there. The other steps are
        // reported by commit.
        QTest::newRow("create") << int(AtomicFile::StepCreate) << true;
        QTest::newRow("write") << int(AtomicFile::StepWrite) << false;
        QTest::newRow("sync") << int(AtomicFile::StepSync) << false;
        QTest::newRow("rename") << int(AtomicFile::StepRename) << false;
    }
    void failedWriteKeepsPreviousFile()
    {
        QFETCH(int, step);
        QFETCH(bool, atOpen);
        QString file = path(QStringLiteral("index.dat"));
        QCOMPARE(writeStream(file, ZELCipher(2), key, 7), 0);
        QByteArray before = readWholeFile(file);

        // The injector is asked at each step and fails the one under test. It is set for the whole
        // process, so it is removed before the comparisons can leave the slot.
        AtomicFile::setFailureInjector([step](AtomicFile::Step s, const QString &) { return int(s) == step; });
        int result = writeStream(file, ZELCipher(2), key, 8);
        AtomicFile::setFailureInjector({});
        // 101 is a failed open with result 1. A plain 1 means that open and the data stream saw no
        // error and commit returned the failure.
        QCOMPARE(result, atOpen ? 101 : 1);
        QCOMPARE(readWholeFile(file), before);
        QVERIFY(noLeftovers(dir.path()));
    }

    // A real full disk: a small tmpfs in a private mount namespace. Skipped where mounting is refused.
    void fullDiskKeepsPreviousFile()
    {
        // The slot runs twice: the outer run starts this same slot again on a small volume, and
        // the variable, which holds the mount path, sends that second run into this branch.
        if (qEnvironmentVariableIsSet("BRELWICK_FULLDISK_CHILD"))
        {
            QString mnt = qEnvironmentVariable("BRELWICK_FULLDISK_CHILD");
            QString file = mnt + QStringLiteral("/filesystem.dat");
            QCOMPARE(writeStream(file, ZELCipher(1), key, 1), 0);
            QByteArray before = readWholeFile(file);

            // The payload does not fit: the data stream sees the failure and the old stream stays.
            {
                ZELCryptoFile out(file);
                QCOMPARE(out.open(QIODevice::WriteOnly, ZELCipher(1), key, 2u), ZELCryptoFile::Opened);
                QDataStream s(&out);
                s.setVersion(QDataStream::Qt_5_9);
                // 200 KiB are more than the volume holds, so the write fails while the stream is
                // still being filled.
                s << QByteArray(200 * 1024, 'p');
                QCOMPARE(s.status(), QDataStream::WriteFailed);
                // The commit has to fail as well, or a truncated stream would replace the good
                // one.
                QCOMPARE(out.commit(), 1);
            }
            QCOMPARE(readWholeFile(file), before);
            QVERIFY(noLeftovers(mnt));

            // Fill the disk: not even the plain block (or a header) can be written now.
            QFile filler(mnt + QStringLiteral("/filler"));
            // Without a buffer each write reaches the volume at once, so its result shows whether
            // the space was really there.
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            QByteArray chunk(4096, 'f');
            // Stops at the first write that is short or fails.
            while (filler.write(chunk) == chunk.size())
                ;
            filler.close();
            {
                ZELCryptoFile out(file);
                QCOMPARE(out.open(QIODevice::WriteOnly, ZELCipher(1), key, 3u), ZELCryptoFile::CannotOpen);
                QVERIFY(!out.isOpen());
            }
            {
                ZELCryptoFile out(file);
                // With a header the same full disk is reported as WrongKey, not as CannotOpen.
                QCOMPARE(out.open(QIODevice::WriteOnly, ZELCipher(1), key, 3u, QStringLiteral("/Vault/")),
                         ZELCryptoFile::WrongKey);
                QVERIFY(!out.isOpen());
            }
            QCOMPARE(readWholeFile(file), before);
            QVERIFY(noLeftovers(mnt));

            ZELCryptoFile in(file);
            ZELCipher c = ZELCipher(0);
            unsigned int value = 0;
            QCOMPARE(in.open(QIODevice::ReadOnly, &c, key, &value), ZELCryptoFile::Opened);
            QCOMPARE(value, 1u);
            // Ends the inner run here, so that it does not start another one.
            return;
        }
        QTemporaryDir mountDir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variable is added to a copy of the environment, so the outer process does not see it
        // itself.
        env.insert(QStringLiteral("BRELWICK_FULLDISK_CHILD"), mountDir.path());
        const brelwick_test::SmallVolumeRun run =
            brelwick_test::runOnSmallVolume(mountDir.path(), 64, QStringLiteral("fullDiskKeepsPreviousFile"), env);
        // Where the volume cannot be set up the slot is skipped with the given reason, not failed.
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        // The output of the inner run serves as the message, since its failed comparisons are not
        // visible otherwise.
        QVERIFY2(run.finished, run.output.constData());
        QVERIFY2(run.exitCode == 0, run.output.constData());
    }

    // Qt Test calls this slot before the others, although it is declared last. Cipher 3 and value
    // 5 are relied on by openResults and demandedCipherIsEnforced, so they have to change
    // together.
    void initTestCase()
    {
        QCOMPARE(writeStream(path(QStringLiteral("good.dat")), ZELCipher(3), key, 5), 0);
        QCOMPARE(writeStream(path(QStringLiteral("goodh.dat")), ZELCipher(3), key, 5, QStringLiteral("/V/")), 0);
    }
};

BRELWICK_TEST_MAIN(TestZELCryptoFile)
#include "tst_zelcryptofile.moc"
