/*
 * Tests the 512-byte header that ZELCrypto writes in front of a file's content: the exact bytes,
 * the values read back, and the results for damaged input. Most slots write with writeHeader,
 * inspect the raw bytes through fileBytes and read them again with readChecking. Three forms of
 * readFileHeader are covered: one that is told which cipher to expect, one that takes a path and
 * reports the cipher, and one that fetches just the IV. Expected bytes come from a fixed hex
 * string or are rebuilt with keystream. Slots share one temporary directory but write their own
 * files first, so they don't depend on running in order.
 */
#include "testfiles.h"
#include "testmain.h"

#include "stdoutcapture.h"

#include "core/zelcrypto.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>

using brelwick_test::writeWholeFile;

namespace
{
// Byte i is i * mul + add, cut to eight bits. With mul 7 and add 3, byte 0 is 3, byte 1 is 10, and
// byte 37 is 262 & 255 = 6.
QByteArray pattern(int mul, int add)
{
    QByteArray b(128, 0);
    for (int i = 0; i < 128; ++i)
        b[i] = char((i * mul + add) & 0xff);
    return b;
}

// Gets chosen bytes into a key through its stream operator: they are written as a QByteArray and
// read back as a ZELKey. This depends on the key's operator accepting that serialized form.
ZELKey keyFromBytes(const QByteArray &bytes)
{
    QByteArray raw;
    {
        // The block ends the writing stream before raw is read below.
        QDataStream out(&raw, QIODevice::WriteOnly);
        // Both streams must use the same version, or the reader could expect another encoding than
        // the one written.
        out.setVersion(QDataStream::Qt_5_9);
        out << bytes;
    }
    ZELKey key;
    QDataStream in(raw);
    in.setVersion(QDataStream::Qt_5_9);
    in >> key;
    return key;
}

// data() detaches a shared array, so writes through this pointer can't reach other copies. The
// pointer is good until the array is resized or destroyed.
uchar *u(QByteArray &b)
{
    return reinterpret_cast<uchar *>(b.data());
}
const uchar *cu(const QByteArray &b)
{
    return reinterpret_cast<const uchar *>(b.constData());
}

// Eight bytes, because the header stores the first half of the 16-byte IV and nothing of the
// second half.
const QByteArray kIv = QByteArray::fromHex("a1b2c3d4e5f60718");
// Given in UTC so that the stored seconds, 1704164645, are the same in any time zone of the test
// machine.
const QDateTime kTime = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC);

// A file that can't be opened looks like an empty one here, so callers compare the size or the
// content.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the writer's own result, or a negative number for trouble seen by the helper: -1 if the
// file can't be opened, -2 if the writer doesn't stop at offset 512. The -2 replaces whatever the
// writer returned.
int writeHeader(const QString &path, const QDateTime &created, const QString &name, ZELCipher cipher, const ZELKey &key)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return -1;
    // The 0x55 filler marks the half that must not be stored: if it were written, it would show up
    // at offset 8, where the version belongs.
    QByteArray iv = kIv + QByteArray(8, '\x55');
    int result = ZELCrypto::writeFileHeader(&f, cu(iv), created, name, cipher, key);
    if (f.pos() != 512)
        return -2;
    return result;
}

// The content keystream itself, at offsets 0..511, taken from the engine (tested on its own).
QByteArray keystream(ZELCipher cipher, const ZELKey &key)
{
    // The cipher is applied by XOR, so encrypting zeros leaves the bare keystream. ks[i] then
    // hides or reveals the header byte at file offset i.
    QByteArray ks(512, 0);
    ZELCrypto::encryptBlock(u(ks), ks.size(), 0, cu(kIv), cipher, key);
    return ks;
}

// Reads with the checking reader; returns the result and the outputs as a text, or "untouched".
struct ReadBack
{
    // The reader's result, or -1 if the file can't be opened and -2 if a successful read doesn't
    // end at offset 512.
    int result;
    QByteArray iv;
    QDateTime created;
    QString name;
};

ReadBack readChecking(const QString &path, ZELCipher expected, const ZELKey &key)
{
    ReadBack r;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {-1, {}, {}, {}};
    // The outputs start with recognizable values, so callers can see whether a failing reader
    // touched them and which IV bytes a successful one filled.
    r.iv = QByteArray(16, '\xaa');
    r.created = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    r.name = QStringLiteral("untouched");
    r.result = ZELCrypto::readFileHeader(&f, u(r.iv), &r.created, &r.name, expected, key);
    // The position is checked after success alone, so that a failing reader's own code is kept.
    if (r.result == 0 && f.pos() != 512)
        r.result = -2;
    return r;
}
} // namespace

class TestZELFileHeader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The same name gives the same file again, so the rows of a table-driven slot overwrite one
    // another's file.
    QString path(const char *name) { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    // A header worked out independently from the layout: key byte i = 7i + 3, cipher 2, 2024-01-02 03:04:05
    // UTC, name "/Docs/report.txt".
    void knownAnswerHeader()
    {
        const ZELKey key = keyFromBytes(pattern(7, 3));
        const QString file = path("known");
        QCOMPARE(writeHeader(file, kTime, QStringLiteral("/Docs/report.txt"), ZELCipherAES256, key), 0);
        QByteArray bytes = fileBytes(file);
        QCOMPARE(bytes.size(), 512);
        // In order: 8 IV bytes, version 01, cipher 02, 4 encrypted time bytes, the length 1000,
        // which is 16 in little-endian order, and 16 encrypted name bytes.
        QCOMPARE(bytes.left(32).toHex(),
                 QByteArray("a1b2c3d4e5f607180102734354c81000ffa40d21ff0eabd636d3688c437761d4"));
        // The space after the name is plain zeros, not keystream.
        QCOMPARE(bytes.mid(32), QByteArray(480, 0));

        ReadBack r = readChecking(file, ZELCipherAES256, key);
        QCOMPARE(r.result, 0);
        // The reader fills the first eight bytes and leaves the rest to the caller, so the 0xaa
        // marks remain.
        QCOMPARE(r.iv, kIv + QByteArray(8, '\xaa'));
        QCOMPARE(r.created, kTime);
        // QDateTime compares instants, so the comparison above passes for any time spec. Local
        // time has to be checked separately.
        QCOMPARE(r.created.timeSpec(), Qt::LocalTime);
        QCOMPARE(r.name, QStringLiteral("/Docs/report.txt"));

        QDateTime created;
        QString name;
        // Starts as a different cipher, so the check below proves that the reader took the value
        // from the header.
        ZELCipher cipher = ZELCipherNone;
        QCOMPARE(ZELCrypto::readFileHeader(file, &created, &name, &cipher, key), 0);
        QCOMPARE(cipher, ZELCipherAES256);
        QCOMPARE(created, kTime);
        QCOMPARE(name, QStringLiteral("/Docs/report.txt"));
    }

    // Every field at its offset, plain or under the content keystream at its own offset, per cipher.
    void fieldsAtTheirOffsets_data()
    {
        QTest::addColumn<int>("cipher");
        for (int c = 0; c <= 4; ++c)
            QTest::addRow("%d", c) << c;
    }
    void fieldsAtTheirOffsets()
    {
        QFETCH(int, cipher);
        const ZELKey key;
        // The name has 14 UTF-16 units but 19 UTF-8 bytes, so a length counted in characters would
        // fail.
        const QString name = QStringLiteral("/F\u00f6lder/\u65e5\u672c.txt");
        const QString file = path("fields");
        QCOMPARE(writeHeader(file, kTime, name, ZELCipher(cipher), key), 0);

        const QByteArray utf8 = name.toUtf8();
        // Cipher 0 means no encryption: XOR with zeros leaves the expected bytes plain.
        const QByteArray ks = cipher ? keystream(ZELCipher(cipher), key) : QByteArray(512, 0);
        QByteArray expected(512, 0);
        expected.replace(0, 8, kIv);
        expected[8] = 1;
        expected[9] = char(cipher);
        qToLittleEndian<quint32>(quint32(kTime.toSecsSinceEpoch()), u(expected) + 10);
        qToLittleEndian<quint16>(quint16(utf8.size()), u(expected) + 14);
        expected.replace(16, utf8.size(), utf8);
        // Only time and name are encrypted. The keystream runs with the file offset and isn't
        // restarted per field: the name begins with ks[16], and ks[14] and ks[15] are skipped
        // because the length stays plain.
        for (int i = 10; i < 14; ++i)
            expected[i] = char(expected[i] ^ ks[i]);
        for (int i = 16; i < 16 + utf8.size(); ++i)
            expected[i] = char(expected[i] ^ ks[i]);
        QCOMPARE(fileBytes(file).toHex(), expected.toHex());

        ReadBack r = readChecking(file, ZELCipher(cipher), key);
        QCOMPARE(r.result, 0);
        QCOMPARE(r.name, name);
        QCOMPARE(r.created, kTime);
    }

    void nameRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        const QString a240(240, QLatin1Char('a'));
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("240 kept") << a240 << a240;
        // 241 units are one too many, so the stored name is a dot and the first 239 units, 240 in
        // all.
        QTest::newRow("241 shortened") << a240 + QStringLiteral("b") << QStringLiteral(".") + a240.left(239);
        // Unit 239 is the first half of a pair: the pair is not split.
        const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
        // 238 + 2 + 4 = 244 units, so the name is shortened. Keeping the pair whole leaves 238
        // units after the dot.
        const QString straddle = QString(238, QLatin1Char('c')) + pair + QStringLiteral("tail");
        QTest::newRow("pair at the cut") << straddle << QStringLiteral(".") + QString(238, QLatin1Char('c'));
        // 240 three-byte characters: 720 UTF-8 bytes, cut at a character boundary to 495.
        const QString euros(240, QChar(0x20AC));
        // There is no leading dot because 240 units are within the unit limit. The byte limit
        // alone cuts here: 165 * 3 = 495 fits into 496, while one more character would need 498.
        QTest::newRow("utf8 over 496") << euros << euros.left(165);
    }
    void nameRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        const ZELKey key;
        const QString file = path("names");
        QCOMPARE(writeHeader(file, kTime, name, ZELCipherAES128, key), 0);
        QByteArray bytes = fileBytes(file);
        QCOMPARE(bytes.size(), 512);
        const int length = qFromLittleEndian<quint16>(cu(bytes) + 14);
        QCOMPARE(length, stored.toUtf8().size());
        // 496 is what remains of the 512 bytes after the 16 bytes of fixed fields.
        QVERIFY(length <= 496);
        QCOMPARE(bytes.mid(16 + length), QByteArray(496 - length, 0));
        ReadBack r = readChecking(file, ZELCipherAES128, key);
        QCOMPARE(r.result, 0);
        QCOMPARE(r.name, stored);
    }

    void timeRules_data()
    {
        QTest::addColumn<QDateTime>("created");
        QTest::addColumn<quint32>("stored");
        // Zero is a real time and must not be confused with "no time".
        QTest::newRow("epoch") << QDateTime::fromSecsSinceEpoch(0, Qt::UTC) << quint32(0);
        // This is -1 second from the epoch. Like a null time, it is stored as all ones.
        QTest::newRow("1969") << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC) << 0xFFFFFFFFu;
        QTest::newRow("null") << QDateTime() << 0xFFFFFFFFu;
        QTest::newRow("last second") << QDateTime::fromSecsSinceEpoch(0xFFFFFFFEu, Qt::UTC) << 0xFFFFFFFEu;
        // This is second 4294967296, or 2^32. Plain truncation would store 0 and read back as
        // 1970, so all ones is expected instead.
        QTest::newRow("beyond 32 bits") << QDateTime(QDate(2106, 2, 7), QTime(6, 28, 16), Qt::UTC) << 0xFFFFFFFFu;
    }
    void timeRules()
    {
        QFETCH(QDateTime, created);
        QFETCH(quint32, stored);
        const ZELKey key;
        const QString file = path("time");
        QCOMPARE(writeHeader(file, created, QStringLiteral("t"), ZELCipherAES512, key), 0);
        QByteArray bytes = fileBytes(file);
        const QByteArray ks = keystream(ZELCipherAES512, key);
        // A second XOR with the same keystream bytes uncovers the stored seconds.
        for (int i = 10; i < 14; ++i)
            bytes[i] = char(bytes[i] ^ ks[i]);
        QCOMPARE(qFromLittleEndian<quint32>(cu(bytes) + 10), stored);
        ReadBack r = readChecking(file, ZELCipherAES512, key);
        QCOMPARE(r.result, 0);
        // All ones is "no time" and reads back as none (a folder index's header stores it), never as 2106.
        if (stored == 0xFFFFFFFFu)
            QVERIFY2(!r.created.isValid(), qPrintable(r.created.toString(Qt::ISODate)));
        else
            QCOMPARE(r.created.toSecsSinceEpoch(), qint64(stored));
    }

    // A header with nothing after it is a valid file: the read must succeed and end exactly at the
    // end of the file.
    void exactly512BytesHasEmptyBody()
    {
        const ZELKey key;
        const QString file = path("exact");
        QCOMPARE(writeHeader(file, kTime, QStringLiteral("x"), ZELCipherAES128, key), 0);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray iv(16, 0);
        QDateTime created;
        QString name;
        QCOMPARE(ZELCrypto::readFileHeader(&f, u(iv), &created, &name, ZELCipherAES128, key), 0);
        QVERIFY(f.atEnd());
    }

    // Damaged or foreign headers: each reader's result, its Error record, and outputs left alone.
    void damagedHeaders_data()
    {
        // The three int columns are the results of the reader with an expected cipher, the reader
        // by path and the IV reader. The last column is text that the first Error record must
        // contain.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("checking");
        QTest::addColumn<int>("byPath");
        QTest::addColumn<int>("ivOnly");
        QTest::addColumn<QString>("record");

        const ZELKey key = keyFromBytes(pattern(7, 3));
        const QString file = path("base");
        writeHeader(file, kTime, QStringLiteral("/a/b"), ZELCipherAES128, key);
        const QByteArray good = fileBytes(file);

        QTest::newRow("511 bytes") << good.left(511) << 1 << 1 << 1 << "invalid file during readFileHeader";
        QTest::newRow("empty") << QByteArray() << 1 << 1 << 1 << "invalid file during readFileHeader";
        QByteArray v2 = good;
        v2[8] = 2;
        // The result codes differ between readers: the same version byte gives 3 from the checking
        // reader and 2 from the path reader, while the IV reader accepts it.
        QTest::newRow("version 2") << v2 << 3 << 2 << 0 << "unknown version field during readFileHeader 2";
        QByteArray c3 = good;
        c3[9] = 3;
        // The path reader has no cipher to compare with, so it accepts 3 and reports it. The
        // checking reader expects AES128 and refuses.
        QTest::newRow("other cipher") << c3 << 2 << 0 << 0 << "invalid cipher during readFileHeader 3";
        QByteArray c9 = good;
        c9[9] = 9;
        QTest::newRow("unknown cipher") << c9 << 2 << 1 << 0 << "readFileHeader";
        // The extra 600 bytes make the file long enough for the claimed name, so the refusal must
        // come from the 496-byte limit and not from a short file.
        QByteArray long600 = good + QByteArray(600, 'z');
        qToLittleEndian<quint16>(600, u(long600) + 14);
        QTest::newRow("name length 600") << long600 << 1 << 1 << 0 << "invalid file during readFileHeader";
        QByteArray long497 = good;
        // One above the limit. The length field isn't encrypted, so it can be overwritten
        // directly.
        qToLittleEndian<quint16>(497, u(long497) + 14);
        QTest::newRow("name length 497") << long497 << 1 << 1 << 0 << "invalid file during readFileHeader";
    }
    void damagedHeaders()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, checking);
        QFETCH(int, byPath);
        QFETCH(int, ivOnly);
        QFETCH(QString, record);
        const ZELKey key = keyFromBytes(pattern(7, 3));
        const QString file = path("damaged");
        QVERIFY(writeWholeFile(file, bytes));

        // All three readers run inside one capture and the checks wait until it has stopped,
        // because a failing QCOMPARE leaves the slot at once.
        brelwick_test::StdoutCapture log;
        log.start();
        ReadBack r = readChecking(file, ZELCipherAES128, key);
        QDateTime created = kTime;
        QString name = QStringLiteral("untouched");
        ZELCipher cipher = ZELCipherAES1024;
        int pathResult = ZELCrypto::readFileHeader(file, &created, &name, &cipher, key);
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        QByteArray iv(16, '\xaa');
        int ivResult = ZELCrypto::readFileHeader(&f, u(iv));
        QStringList errors = brelwick_test::StdoutCapture::records(log.stop(), QLatin1Char('E'));

        QCOMPARE(r.result, checking);
        QCOMPARE(pathResult, byPath);
        QCOMPARE(ivResult, ivOnly);
        if (checking != 0)
        {
            QCOMPARE(r.iv, QByteArray(16, '\xaa'));
            QCOMPARE(r.name, QStringLiteral("untouched"));
            QCOMPARE(r.created, QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
            // The checking reader ran first, so its record is at index 0. value() gives an empty
            // string when there is none, which fails the check instead of asserting.
            QVERIFY2(errors.value(0).contains(record), qPrintable(errors.join(QLatin1Char('\n'))));
        }
        if (byPath != 0)
        {
            QCOMPARE(name, QStringLiteral("untouched"));
            QCOMPARE(created, kTime);
            QCOMPARE(cipher, ZELCipherAES1024);
        }
        else
        {
            // An accepted header must hand back its cipher byte unchanged, such as 3 in the "other
            // cipher" row.
            QCOMPARE(int(cipher), int(uchar(bytes[9])));
        }
        // Unlike the checking reader, the IV reader sets all 16 bytes: on success the second half
        // becomes zero, on failure the whole array does.
        if (ivOnly == 0)
            QCOMPARE(iv, kIv + QByteArray(8, 0));
        else
            QCOMPARE(iv, QByteArray(16, 0));
        // A failing reader logs exactly one Error record and a successful one none: "version 2"
        // gives 1 + 1 + 0 = 2.
        QCOMPARE(errors.size(), int(checking != 0) + int(byPath != 0) + int(ivOnly != 0));
    }

    void ivOnlyReaderLeavesFileAtBody()
    {
        const ZELKey key;
        const QString file = path("ivonly");
        QCOMPARE(writeHeader(file, kTime, QStringLiteral("n"), ZELCipherAES1024, key), 0);
        {
            // Leaving this block closes the file, which flushes the four bytes before it is opened
            // again for reading.
            QFile f(file);
            QVERIFY(f.open(QIODevice::Append));
            QVERIFY(f.write("body") == 4);
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray iv(16, '\xaa');
        QCOMPARE(ZELCrypto::readFileHeader(&f, u(iv)), 0);
        QCOMPARE(iv, kIv + QByteArray(8, 0));
        // The reader must move past the whole header although it returns just the IV, so the
        // caller can go straight on with the body.
        QCOMPARE(f.pos(), qint64(512));
        QCOMPARE(f.readAll(), QByteArray("body"));
    }

    void pathReaderCannotOpen()
    {
        const ZELKey key;
        QDateTime created = kTime;
        QString name = QStringLiteral("untouched");
        ZELCipher cipher = ZELCipherAES256;
        brelwick_test::StdoutCapture log;
        log.start();
        int result = ZELCrypto::readFileHeader(path("missing"), &created, &name, &cipher, key);
        QStringList errors = brelwick_test::StdoutCapture::records(log.stop(), QLatin1Char('E'));
        // From the path reader, 3 means that the file couldn't be opened. The checking reader uses
        // the same number for an unknown version.
        QCOMPARE(result, 3);
        QCOMPARE(name, QStringLiteral("untouched"));
        QCOMPARE(cipher, ZELCipherAES256);
        QVERIFY2(errors.value(0).contains(QStringLiteral("error during readFileHeader")),
                 qPrintable(errors.join('\n')));
    }

    void failedWriteIsReported()
    {
        const ZELKey key;
        const QString file = path("readonly");
        QVERIFY(writeWholeFile(file, "old"));
        QFile f(file);
        // A read-only handle makes the write fail on any platform without needing a full disk.
        QVERIFY(f.open(QIODevice::ReadOnly));
        brelwick_test::StdoutCapture log;
        log.start();
        int result = ZELCrypto::writeFileHeader(&f, cu(kIv), kTime, QStringLiteral("n"), ZELCipherAES128, key);
        log.stop();
        // 14 is the number of ZELErrorCode::WriteError.
        QCOMPARE(result, 14);
        f.close();
        // The failed call must leave the previous content as it was.
        QCOMPARE(fileBytes(file), QByteArray("old"));
    }
};

BRELWICK_TEST_MAIN(TestZELFileHeader)
#include "tst_zelfileheader.moc"
