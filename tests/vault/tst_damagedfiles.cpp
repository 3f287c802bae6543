#include "filereaders.h"
#include "testmain.h"

#include "core/zelcryptofile.h"
#include "core/zellogger.h"
#include "vault/zelvault.h"

#include <QDataStream>
#include <QPen>
#include <QTemporaryDir>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace brelwick_test;

namespace
{
// Ends the process when one read does not return in time: a hung reader cannot be stopped from inside.
// The files are a few hundred bytes, read in milliseconds on average; the limit only tells a hang from a slow
// machine, and a busy disk holds a single read (its writes and flushes) for up to a second now and then.
// One watcher thread serves every read of the program.
class HangGuard
{
public:
    static HangGuard &instance()
    {
        static HangGuard *guard = new HangGuard;
        return *guard;
    }
    void begin(const QString &what, int limitMs)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_what = what.toUtf8();
        m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        m_limitMs = limitMs;
        m_running = true;
        m_cv.notify_all();
    }
    void end()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }

private:
    HangGuard()
    {
        std::thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            for (;;)
            {
                if (!m_running)
                {
                    m_cv.wait(lock);
                    continue;
                }
                const auto deadline = m_deadline;
                if (m_cv.wait_until(lock, deadline) == std::cv_status::timeout && m_running && m_deadline == deadline)
                {
                    std::fprintf(stderr, "FAIL: reading %s did not end within %d ms\n", m_what.constData(), m_limitMs);
                    std::fflush(stderr);
                    std::_Exit(3);
                }
            }
        }).detach();
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    QByteArray m_what;
    std::chrono::steady_clock::time_point m_deadline;
    int m_limitMs = 0;
    bool m_running = false;
};

// Cut lengths and changed offsets of a file: every one near the start, where the headers are, and a
// spread over the rest.
QList<int> positions(int size)
{
    QList<int> out;
    const int step = qMax(1, (size - 600) / 200);
    for (int i = 0; i < size; i += (i < 600 ? 1 : step))
        out.append(i);
    return out;
}

const int kLimitMs = 10000;

QByteArray be32(quint32 v)
{
    QByteArray b;
    QDataStream(&b, QIODevice::WriteOnly) << v;
    return b;
}

// The plain payload of a metadata stream without content header, and the same payload stored again.
QByteArray decryptStream(const QString &path, unsigned int *value)
{
    ZELCryptoFile f(path);
    ZELCipher cipher = ZELCipherAES256;
    if (f.open(QIODevice::ReadOnly, &cipher, readerKey(), value) != 0)
        return QByteArray();
    return f.readAll();
}

bool encryptStream(const QString &path, const QByteArray &payload, unsigned int value)
{
    ZELCryptoFile f(path);
    return f.open(QIODevice::WriteOnly, ZELCipherAES256, readerKey(), value) == 0 &&
           f.write(payload) == payload.size() && f.commit() == 0;
}

QByteArray utf16(const QString &s)
{
    QByteArray out;
    for (QChar c : s)
        out.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    return out;
}
} // namespace

class TestDamagedFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<ReaderSeed> m_seeds;

    QString work() const { return m_dir.filePath(QStringLiteral("work")); }

    ReaderSeed seed(const QString &name) const
    {
        for (const ReaderSeed &s : m_seeds)
            if (s.name == name)
                return s;
        return ReaderSeed{Reader::Settings, QString(), QByteArray()};
    }

    int guardedRun(Reader reader, const QByteArray &bytes, const QString &what)
    {
        HangGuard::instance().begin(what, scaledMs(kLimitMs));
        const int result = runReader(reader, bytes, work());
        HangGuard::instance().end();
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_seeds = makeReaderSeeds(m_dir.filePath(QStringLiteral("seeds")));
    }

    void cleanup()
    {
        ZELLogger::setLogLevel(ZELLogger::Debug);
        qInstallMessageHandler(nullptr);
    }

    // The table starts from good files: each reads back.
    void everyReaderReadsItsOwnFile()
    {
        QCOMPARE(m_seeds.size(), allReaders().size() + 1);
        for (const ReaderSeed &s : qAsConst(m_seeds))
        {
            QVERIFY2(!s.bytes.isEmpty(), qPrintable(s.name));
            QVERIFY2(guardedRun(s.reader, s.bytes, s.name) == 0, qPrintable(s.name));
        }
    }

    // Damage found by fuzzing, each kept as the file the program writes with the change that broke it.
    void minimizedInputsFailCleanly_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("expected");

        // The record version in the plain block of a folder index (byte 516) set to 1: the records would
        // name their folder by a path and look it up in the folder being loaded.
        for (const char *name : {"folder index, format 2", "folder index, format 3"})
        {
            ReaderSeed s = seed(QString::fromLatin1(name));
            QVERIFY(s.bytes.size() > 520);
            s.bytes[516] = 1;
            QTest::newRow(qPrintable(s.name + QStringLiteral(": record version 1"))) << int(s.reader) << s.bytes << 1;
        }

        // A format-1 root-index record under a folder the index does not hold.
        {
            const ReaderSeed s = seed(QStringLiteral("root index, format 1"));
            const QString path = m_dir.filePath(QStringLiteral("orphan.dat"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(s.bytes) == s.bytes.size());
            f.close();
            unsigned int value = 0;
            QByteArray plain = decryptStream(path, &value);
            QCOMPARE(value, 1u);
            const QByteArray from = utf16(QStringLiteral("/B/C")), to = utf16(QStringLiteral("/B/X"));
            QCOMPARE(plain.count(from), 1);
            plain.replace(from, to);
            QVERIFY(encryptStream(path, plain, value));
            QFile g(path);
            QVERIFY(g.open(QIODevice::ReadOnly));
            QTest::newRow("root index, format 1: record under a missing folder")
                << int(Reader::RootIndex) << g.readAll() << 1;
        }

        // Stored without encryption: its own result, not a wrong password.
        {
            ReaderSeed s = seed(QStringLiteral("root index, format 3"));
            s.bytes.replace(8, 4, QByteArray(4, '\0'));
            QTest::newRow("root index: cipher 0") << int(s.reader) << s.bytes << int(ZELVault::NotEncrypted);
        }

        // config.dat with a pen at its end (Qt's own reader crashes on damaged ones): dropped, read.
        {
            ReaderSeed s = seed(QStringLiteral("config.dat"));
            QByteArray pen;
            QDataStream out(&pen, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_9);
            out << QStringLiteral("Settings/0") << QVariant::fromValue(QPen(Qt::blue, 3));
            QDataStream in(s.bytes);
            quint32 count = 0;
            in >> count;
            s.bytes = be32(count + 1) + s.bytes.mid(4) + pen;
            QTest::newRow("config.dat: a pen") << int(s.reader) << s.bytes << 0;
            // A damaged count inside the stored vault list.
            ReaderSeed d = seed(QStringLiteral("config.dat"));
            const int at = d.bytes.indexOf(QByteArray("ZELFileSystemEntryList")) + 23;
            QVERIFY(at > 23);
            d.bytes.replace(at, 4, be32(0x06000000));
            QTest::newRow("config.dat: vault list count") << int(d.reader) << d.bytes << 0;
        }
    }
    void minimizedInputsFailCleanly()
    {
        QFETCH(int, reader);
        QFETCH(QByteArray, bytes);
        QFETCH(int, expected);
        QCOMPARE(guardedRun(Reader(reader), bytes, QString::fromLatin1(QTest::currentDataTag())), expected);
    }

    // Every reader, fed its own file cut short at every length and with every byte changed, returns in
    // time and without a stray exception; the readers whose format can tell refuse every cut file.
    void damagedFilesFailCleanly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refusesCuts");
        // Formats without a count or a trailer cannot tell a file cut between two records from a shorter
        // one; neither can settings, the archive or the mount table, which read what they can.
        const QStringList strict = {QStringLiteral("folder index, format 3"),
                                    QStringLiteral("root index, format 3"),
                                    QStringLiteral("content header"),
                                    QStringLiteral("metadata stream"),
                                    QStringLiteral("filesystem.dat"),
                                    QStringLiteral("rename journal"),
                                    QStringLiteral("save journal")};
        for (const ReaderSeed &s : qAsConst(m_seeds))
            QTest::newRow(qPrintable(s.name)) << s.name << strict.contains(s.name);
    }
    void damagedFilesFailCleanly()
    {
        QFETCH(QString, name);
        QFETCH(bool, refusesCuts);
        const ReaderSeed s = seed(name);
        QVERIFY(!s.bytes.isEmpty());
        // Thousands of damaged files: their log lines and Qt's own warnings would drown the result.
        ZELLogger::setLogLevel(ZELLogger::Fatal);
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtFatalMsg || type == QtCriticalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(text));
        });
        for (int length : positions(s.bytes.size()))
        {
            const QString what = QStringLiteral("%1 cut to %2 bytes").arg(name).arg(length);
            const int result = guardedRun(s.reader, s.bytes.left(length), what);
            QVERIFY2(result != ReaderThrewOther, qPrintable(what));
            if (refusesCuts)
                QVERIFY2(result != 0, qPrintable(what));
        }
        for (int at : positions(s.bytes.size()))
        {
            QByteArray bytes = s.bytes;
            // Alternately the low bit (a count or length one off) and the whole byte.
            bytes[at] = char(bytes[at] ^ (at % 2 ? 0x01 : 0xff));
            const QString what = QStringLiteral("%1 with byte %2 changed").arg(name).arg(at);
            QVERIFY2(guardedRun(s.reader, bytes, what) != ReaderThrewOther, qPrintable(what));
        }
    }
};

BRELWICK_TEST_MAIN(TestDamagedFiles)
#include "tst_damagedfiles.moc"
