/*
 * Pins down the bytes of a 128-byte key: derived from a password, drawn at random, wrapped under
 * another key, or passed through a QDataStream. Expected values come from fixed hex answers or
 * from pattern(), whose bytes keyFromBytes() loads into a key through the stream operator.
 * ZELRandom holds a source shared by the whole process, so the redraw test takes its scripted one
 * out again before other keys are drawn. A failing source ends the program, which is why that case
 * runs in a child process.
 */
#include "testmain.h"

#include "core/zelkey.h"
#include "core/zelrandom.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QProcess>
#include <QRegularExpression>

#include <cstring>
#include <type_traits>

namespace
{
// Answers false unless the specialization below fits. That one drops out silently when writing a
// const T & to a QDebug does not compile, so a missing operator gives false instead of a build
// error.
template <typename T, typename = void> struct HasDebugOperator : std::false_type
{
};
template <typename T>
struct HasDebugOperator<T, std::void_t<decltype(std::declval<QDebug &>() << std::declval<const T &>())>>
    : std::true_type
{
};
// Keys must never reach a log record.
static_assert(!HasDebugOperator<ZELKey>::value, "ZELKey must not be printable through QDebug");
static_assert(HasDebugOperator<QByteArray>::value, "the detector itself must work");

// QDataStream writes a byte array as a big-endian 32-bit length and then the bytes, so 128 bytes
// become 00000080 plus the data, 132 bytes in all. The fixed stream version keeps the form the
// same whatever Qt builds the test.
QByteArray streamed(const QByteArray &payload)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_5_9);
    s << payload;
    return out;
}

// Takes exactly 128 bytes, since the stream operator refuses other lengths. A refused fixture
// stops the run at once, as the key would otherwise keep its random start value and later checks
// would mislead.
ZELKey keyFromBytes(const QByteArray &bytes)
{
    ZELKey key;
    QByteArray raw = streamed(bytes);
    QDataStream s(raw);
    s.setVersion(QDataStream::Qt_5_9);
    s >> key;
    if (s.status() != QDataStream::Ok)
        qFatal("fixture key not accepted");
    return key;
}

// Masking keeps the low eight bits, so negative steps wrap round: pattern(-5, 255) starts ff, fa,
// f5, and byte 127 is -380 & 0xff = 84 hex.
QByteArray pattern(int mul, int add)
{
    QByteArray b(128, 0);
    for (int i = 0; i < 128; ++i)
        b[i] = char((i * mul + add) & 0xff);
    return b;
}

// Scripted random source: hands out the queued draws in order.
QList<QByteArray> g_draws;
int g_drawCount = 0;
// A wrong length or an empty queue counts as a failed draw, and a key that meets one ends the
// process. A test therefore has to queue a full 128-byte draw for each attempt it expects.
bool scriptedSource(unsigned char *out, int length)
{
    ++g_drawCount;
    if (g_draws.isEmpty())
        return false;
    QByteArray d = g_draws.takeFirst();
    if (d.size() != length)
        return false;
    std::memcpy(out, d.constData(), size_t(length));
    return true;
}
bool failingSource(unsigned char *, int)
{
    return false;
}
} // namespace

class TestZELKey : public QObject
{
    Q_OBJECT

private slots:
    void derivationKnownAnswers_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("hex");
        QTest::newRow("ascii") << QStringLiteral("password")
                               << "df6e889cfd6b539780c96eb878f6c833ee2d22b50d09cfe4d3211033a33350c28c99659cab889c8d"
                                  "253b58dc3c796f635f9fa381908308c29a8a46040e707bfe330d22ab834071ff9e3aec8b59273ada"
                                  "2062f4b11608113a512aaf15bbbbb082e74cbca203f1d2c95a19d616c1f8fd914c38fef5b3cdf1fe"
                                  "122623066c6c7fd9";
        QTest::newRow("empty") << QString()
                               << "81cd6f1c759eea0ef20163f06a480c3ab08ec53585fc767da1e91d7bb18d94cbd23a821c237d2514"
                                  "57f355942ec7ab6a013c44011876b15be8424b4c1ccebff76daec52b0bb5c866ecf2e1c34b99fed3"
                                  "7ec113319efda8a323e2a25da905748bb9ef5b228b046b5028d1db5ed3463998129b19753b384867"
                                  "60ee2e4e7ed2bbd0";
        // Latin-1 bytes, not UTF-8: U+00E9 is the single byte E9.
        QTest::newRow("latin1") << QStringLiteral("caf\u00e9 \u00fc\u00df")
                                << "314dc4b49f0664b52e06bb6a575f8244000e6e9d6f64f8c67deec5e18c9a1ab562ba29b4c9e5abaf"
                                   "8bf48d0e13d02514b1bcefa9f2ee3fe0344593d621d93189dd2e6e83e12d46dd30f53959768e70ad"
                                   "ce41b89974652618ffe57ac79412faf5096ff08a619ce5ebf4d603c4ee51b7e6a21bb2ddd1a0c6dc"
                                   "bce9f6d443c535ae";
    }
    void derivationKnownAnswers()
    {
        QFETCH(QString, password);
        QFETCH(QString, hex);
        ZELKey key(password);
        QCOMPARE(key.size(), 128);
        QCOMPARE(key.toHex(), hex);
        QCOMPARE(ZELKey(password, ZELDerivationMethods::MD5Chain).toHex(), hex);
        QCOMPARE(ZELKey::pbkdf2(password, 128).toHex(), hex.toLatin1());
    }

    void charactersAboveLatin1BecomeQuestionMarks_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("cjk") << QStringLiteral("\u65e5\u672c") << QStringLiteral("\u4e2d\u6587");
        QTest::newRow("cjk=??") << QStringLiteral("\u65e5\u672c") << QStringLiteral("??");
        // Outside the BMP: two UTF-16 units, so two question marks.
        QTest::newRow("emoji=??") << QString::fromUtf8("\xF0\x9F\x98\x80") << QStringLiteral("??");
        QTest::newRow("mixed") << QStringLiteral("a\u00e9\u0416z") << QStringLiteral("a\u00e9?z");
    }
    void charactersAboveLatin1BecomeQuestionMarks()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QCOMPARE(ZELKey(a).toHex(), ZELKey(b).toHex());
        // The equal keys above would also come from a derivation that ignored its input; one more
        // character in front must change the result.
        QVERIFY(ZELKey(a).toHex() != ZELKey(QStringLiteral("x") + a).toHex());
    }

    // Each block is MD5(salt || BE32(n)) xor a password term that is the same for every block, so the
    // xor of two blocks does not depend on the password.
    void blockDifferenceIsPasswordIndependent()
    {
        // The salt enters as its 32 ASCII characters, not as decoded hex, and the block number
        // follows as four bytes, high byte first: block 2 adds 00 00 00 02.
        auto saltBlock = [](quint32 n) {
            QByteArray b("8e2b5d07c9a14f63be0d72a5c18f94e6");
            b.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
            return QCryptographicHash::hash(b, QCryptographicHash::Md5);
        };
        for (const QString &pw : {QStringLiteral("password"), QString(), QStringLiteral("another one")})
        {
            QByteArray k = ZELKey::pbkdf2(pw, 128);
            for (int n = 2; n <= 8; ++n)
            {
                // With T as the password term, block 1 xor block n is (H1 ^ T) ^ (Hn ^ T) = H1 ^
                // Hn. Block n starts at byte (n - 1) * 16, so n = 8 covers bytes 112 to 127, the
                // last of the key.
                QByteArray expect = saltBlock(1);
                QByteArray other = saltBlock(quint32(n));
                for (int i = 0; i < 16; ++i)
                {
                    expect[i] = char(expect[i] ^ other[i]);
                    QCOMPARE(char(k[i] ^ k[(n - 1) * 16 + i]), expect[i]);
                }
            }
        }
    }

    void randomKeyRedrawsUntilBlocksDiffer()
    {
        // The first draw has two equal 16-byte blocks and must be thrown away. Both patterns
        // otherwise have distinct blocks: their starts move by 48 or 80 modulo 256, which does not
        // repeat within eight blocks, so the copied block is the sole cause of the redraw.
        QByteArray bad = pattern(3, 1);
        bad.replace(5 * 16, 16, bad.mid(2 * 16, 16)); // blocks 2 and 5 equal
        QByteArray good = pattern(5, 9);
        g_draws = {bad, good};
        g_drawCount = 0;
        ZELRandom::setSource(scriptedSource);
        ZELKey key;
        // Goes before the checks, because a failing QCOMPARE returns at once and would leave the
        // emptied script in place for the next key.
        ZELRandom::setSource(nullptr);
        QCOMPARE(g_drawCount, 2);
        QCOMPARE(key.toHex(), QString::fromLatin1(good.toHex()));
    }

    void randomKeysDiffer()
    {
        ZELKey a;
        ZELKey b;
        QCOMPARE(a.size(), 128);
        QVERIFY(a.toHex() != b.toHex());
    }

    void randomFailureEndsProcessWithFatalRecord()
    {
        // The test runs itself again: the child, told apart by this variable, takes this branch
        // and should end inside the ZELKey constructor. The marker line is printed only if the
        // constructor returns.
        if (qEnvironmentVariableIsSet("BRELWICK_RANDOM_FAIL_CHILD"))
        {
            ZELRandom::setSource(failingSource);
            ZELKey key;
            fprintf(stdout, "STILL-RUNNING %d\n", key.size());
            fflush(stdout);
            return;
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_RANDOM_FAIL_CHILD"), QStringLiteral("1"));
        // The child ends on purpose with everything still allocated: no leak report under the sanitizer.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("randomFailureEndsProcessWithFatalRecord")});
        QVERIFY(child.waitForFinished(brelwick_test::scaledMs(60000)));
        QString out = QString::fromUtf8(child.readAllStandardOutput());
        // The end is an orderly exit with code 0, not an abort signal, so the exit code alone does
        // not show the failure. The fatal record must be there and the marker must not.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(out.contains(QRegularExpression(QStringLiteral(" F \\S+ \\d+ error generating random number, abort"))),
                 qPrintable(out));
        QVERIFY(!out.contains(QStringLiteral("STILL-RUNNING")));
    }

    void wrapKnownAnswerAndInverse()
    {
        const QByteArray data = pattern(7, 3);
        const ZELKey wrapper = keyFromBytes(pattern(-5, 255));
        ZELKey key = keyFromBytes(data);
        QCOMPARE(key.encrypt(wrapper), 0);
        QCOMPARE(key.toHex(),
                 QStringLiteral("c7c71fea9fac74ea47e09c35e3277b46346dda68e8574f9caaf07f33bcce40ca5707a240044ad0c3ea3de3"
                                "bdb9697f24d04f60e4836885928fcd2cacd859b19038819089843237211f684b21c7de0492ebc5818af8"
                                "1fbf272cc354d9de87838de1bc3d5a9dd43985cdeeb938a4febf7e6fba08e1db2cc937d6c75b8839a90e"
                                "ad"));
        QCOMPARE(wrapper.toHex(), QString::fromLatin1(pattern(-5, 255).toHex()));
        QCOMPARE(key.decrypt(wrapper), 0);
        QCOMPARE(key.toHex(), QString::fromLatin1(data.toHex()));
        // Wrapping twice also restores: the passes are their own inverse.
        key.encrypt(wrapper);
        key.encrypt(wrapper);
        QCOMPARE(key.toHex(), QString::fromLatin1(data.toHex()));
    }

    void wrappingACopyLeavesTheOriginal()
    {
        ZELKey original(QStringLiteral("vault"));
        const QString before = original.toHex();
        ZELKey copy = original;
        // Wrapping works in place. If the copy still shared its bytes with the original, this call
        // would change both.
        copy.encrypt(ZELKey(QStringLiteral("user")));
        QCOMPARE(original.toHex(), before);
        QVERIFY(copy.toHex() != before);
        copy = original;
        QCOMPARE(copy.toHex(), before);
    }

    void hexAndShares()
    {
        ZELKey key = keyFromBytes(pattern(1, 0));
        QString hex = key.toHex();
        QCOMPARE(hex.size(), 256);
        QVERIFY(hex.startsWith(QStringLiteral("000102")));
        QVERIFY(hex.endsWith(QStringLiteral("7e7f")));
        // The argument counts bits, and the result is the front part of the key: 128 gives bytes 0
        // to 15, 1024 all 128 bytes.
        QCOMPARE(key.deriveKey(128), pattern(1, 0).left(16));
        QCOMPARE(key.deriveKey(256), pattern(1, 0).left(32));
        QCOMPARE(key.deriveKey(1024), pattern(1, 0));
    }

    void streamRoundTrip()
    {
        ZELKey key;
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_9);
            out << key;
        }
        QCOMPARE(bytes.size(), 4 + 128);
        QCOMPARE(bytes.left(4), QByteArray::fromHex("00000080"));
        QCOMPARE(QString::fromLatin1(bytes.mid(4).toHex()), key.toHex());
        ZELKey back(QStringLiteral("other"));
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_9);
        in >> back;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(back.toHex(), key.toHex());
    }

    void storedKeyOfWrongLengthIsRefused_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("status");
        QTest::newRow("empty") << streamed(QByteArray("")) << int(QDataStream::ReadCorruptData);
        QTest::newRow("null") << QByteArray::fromHex("ffffffff") << int(QDataStream::ReadCorruptData);
        QTest::newRow("16") << streamed(QByteArray(16, 'a')) << int(QDataStream::ReadCorruptData);
        QTest::newRow("127") << streamed(QByteArray(127, 'a')) << int(QDataStream::ReadCorruptData);
        QTest::newRow("129") << streamed(QByteArray(129, 'a')) << int(QDataStream::ReadCorruptData);
        // Sixty bytes are the 4-byte length and 56 of the 128 key bytes: the length is right but
        // the data runs out, hence ReadPastEnd instead of ReadCorruptData.
        QTest::newRow("truncated") << streamed(QByteArray(128, 'a')).left(60) << int(QDataStream::ReadPastEnd);
        QTest::newRow("no length") << QByteArray::fromHex("0000") << int(QDataStream::ReadPastEnd);
    }
    void storedKeyOfWrongLengthIsRefused()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, status);
        // A refused read must leave the old key whole, not half filled or cleared, so the key
        // starts with known contents.
        ZELKey key(QStringLiteral("keep me"));
        const QString before = key.toHex();
        QDataStream in(stored);
        in.setVersion(QDataStream::Qt_5_9);
        in >> key;
        QCOMPARE(int(in.status()), status);
        QCOMPARE(key.size(), 128);
        QCOMPARE(key.toHex(), before);
    }
};

BRELWICK_TEST_MAIN(TestZELKey)
#include "tst_zelkey.moc"
