/*
 * Checks how named keys are kept in a key chain file and what happens when that file is older,
 * damaged or cannot be replaced. The helpers build the expected file byte by byte: version, entry
 * count, then for each entry a name and a key, with numbers big-endian. setKey() writes the file
 * at once, and a chain built later on the same path gives the keys back without an explicit
 * read(). The tests share one temporary folder and so use file names of their own.
 */
#include "testmain.h"

#include "stdoutcapture.h"
#include "testfiles.h"

#include "core/atomicfile.h"
#include "core/zelkeychain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

using brelwick_test::readWholeFile;
using brelwick_test::StdoutCapture;
using brelwick_test::writeWholeFile;
using Cindral::AtomicFile;

namespace
{
// The Error records written while `action` runs, joined into one text.
template <typename F> QString errorsDuring(F action)
{
    // Captures nothing but the action, so records from building the chain beforehand do not count.
    // Error-level records alone are kept.
    StdoutCapture capture;
    capture.start();
    action();
    return StdoutCapture::records(capture.stop(), QLatin1Char('E')).join(QLatin1Char('\n'));
}

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian<quint32>(v, b.data());
    return b;
}

QByteArray rawKey(const ZELKey &key)
{
    return QByteArray::fromHex(key.toHex().toLatin1());
}

// A key as the file stores it: its length word, then the 128 bytes.
QByteArray keyField(const ZELKey &key)
{
    return be32(128) + rawKey(key);
}

// QDataStream stores a null string as length ffffffff and an empty one as length 0. The chain
// treats both as the unnamed entry but writes the null form.
const QByteArray nullName = be32(0xFFFFFFFFu);
const QByteArray emptyName = be32(0);

// The length counts bytes, not characters, and each UTF-16 unit goes high byte first: "vault" is
// 0000000a, then 00 76 for the v and so on, 14 bytes in all.
QByteArray utf16Name(const QString &name)
{
    QByteArray b = be32(quint32(name.size() * 2));
    for (QChar c : name)
        b += char(c.unicode() >> 8), b += char(c.unicode() & 0xFF);
    return b;
}

} // namespace

class TestZELKeyChain : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    const ZELKey keyA{QStringLiteral("first password")};
    const ZELKey keyB{QStringLiteral("second password")};

    QString path(const char *name = "keychain.dat") const { return dir.filePath(QString::fromLatin1(name)); }

private slots:
    void missingFileGivesEmptyChain()
    {
        ZELKeyChain chain(path("absent.dat"));
        // Preset with another key, so the check shows that a failed lookup, which returns 1,
        // leaves the caller's key alone.
        ZELKey out = keyB;
        QCOMPARE(chain.getKey(QString(), &out), 1);
        QCOMPARE(out.toHex(), keyB.toHex());
        QVERIFY(!QFile::exists(path("absent.dat")));
    }

    // The unnamed entry is stored as a null string, after version 1 and the count.
    void writesCurrentFormAndReadsItBack()
    {
        QString file = path("current.dat");
        {
            ZELKeyChain chain(file);
            QCOMPARE(chain.setKey(QStringLiteral(""), keyA), 0);
        }
        // Three words of 4 bytes, then 4 + 128 for the key, 144 bytes in all: the empty name given
        // to setKey() comes out as a null one.
        QCOMPARE(readWholeFile(file), be32(1) + be32(1) + nullName + keyField(keyA));

        ZELKeyChain again(file);
        QCOMPARE(again.version(), 1);
        ZELKey out = keyB;
        QCOMPARE(again.getKey(QString(), &out), 0);
        QCOMPARE(out.toHex(), keyA.toHex());
        QCOMPARE(again.getKey(QStringLiteral("other"), &out), 1);
    }

    void replacingKeepsOneEntry()
    {
        QString file = path("replace.dat");
        ZELKeyChain chain(file);
        QCOMPARE(chain.setKey(QString(), keyA), 0);
        // A null and an empty name mean the same entry, so the second call replaces the key and
        // the count stays 1.
        QCOMPARE(chain.setKey(QStringLiteral(""), keyB), 0);
        QCOMPARE(readWholeFile(file), be32(1) + be32(1) + nullName + keyField(keyB));
    }

    // Files of the older form have no version in front of the table; they are recovered, and the next write
    // puts version 0 in front of the same table.
    void olderFormRecoveredAndRewritten_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("name");
        // The leading 1 is the entry count here but would pass for version 1. Read that way, the
        // name's length word becomes the count: 0 with 132 bytes left over, ffffffff for the null
        // name, 10 for "vault". Such a misfit has to lead to the older reading.
        QTest::newRow("empty name") << be32(1) + emptyName + keyField(keyA) << QString();
        QTest::newRow("null name") << be32(1) + nullName + keyField(keyA) << QString();
        QTest::newRow("named") << be32(1) + utf16Name(QStringLiteral("vault")) + keyField(keyA)
                               << QStringLiteral("vault");
    }
    void olderFormRecoveredAndRewritten()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, name);
        QString file = path("older.dat");
        QVERIFY(writeWholeFile(file, stored));

        ZELKeyChain chain(file);
        QCOMPARE(chain.version(), 0);
        ZELKey out = keyB;
        QCOMPARE(chain.getKey(name, &out), 0);
        QCOMPARE(out.toHex(), keyA.toHex());

        QCOMPARE(chain.setKey(name, out), 0);
        QByteArray storedName = name.isEmpty() ? nullName : utf16Name(name);
        QCOMPARE(readWholeFile(file), be32(0) + be32(1) + storedName + keyField(keyA));

        ZELKeyChain rewritten(file);
        QCOMPARE(rewritten.version(), 0);
        QCOMPARE(rewritten.getKey(name, &out), 0);
        QCOMPARE(out.toHex(), keyA.toHex());
    }

    // The status reported is the one of the older-form attempt, the last one made.
    void damagedFileGivesEmptyChainAndError_data()
    {
        QByteArray good = be32(1) + be32(1) + nullName + keyField(keyA);
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("status");
        QTest::newRow("empty") << QByteArray() << int(QDataStream::ReadPastEnd);
        QTest::newRow("two bytes") << QByteArray(2, '\0') << int(QDataStream::ReadPastEnd);
        // The current form runs out of bytes, but the older reading takes the version for the
        // count and the real count, 1, for the byte length of a name. A UTF-16 string cannot have
        // an odd length, so the status is ReadCorruptData.
        QTest::newRow("cut inside the key") << good.left(good.size() - 10) << int(QDataStream::ReadCorruptData);
        QTest::newRow("huge count") << be32(1) + be32(0x7FFFFFFF) + nullName + keyField(keyA)
                                    << int(QDataStream::ReadCorruptData);
        QTest::newRow("short key") << be32(1) + be32(1) + nullName + be32(16) + QByteArray(16, 'k')
                                   << int(QDataStream::ReadCorruptData);
        QTest::newRow("huge name") << be32(1) + be32(1) + be32(0x7FFFFFF0) + keyField(keyA)
                                   << int(QDataStream::ReadCorruptData);
        QTest::newRow("trailing bytes") << good + "xy" << int(QDataStream::ReadCorruptData);
    }
    void damagedFileGivesEmptyChainAndError()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, status);
        QString file = path("damaged.dat");
        QVERIFY(writeWholeFile(file, stored));
        ZELKeyChain chain(file);
        int result = -1;
        QString errors = errorsDuring([&] { result = chain.read(); });
        QCOMPARE(result, status);
        QVERIFY2(errors.contains(QStringLiteral("ZELKeyChain::read failed. Status= %1").arg(status)),
                 qPrintable(errors));
        ZELKey out = keyB;
        QCOMPARE(chain.getKey(QString(), &out), 1);
        QCOMPARE(out.toHex(), keyB.toHex());
        QCOMPARE(readWholeFile(file), stored);
    }

    void unreadableFileIsReported()
    {
        QString folder = path("a folder");
        QVERIFY(QDir().mkpath(folder));
        ZELKeyChain chain(folder);
        int result = -1;
        QString errors = errorsDuring([&] { result = chain.read(); });
        // ReadPastEnd is also 1, so the record's text is what tells a path that cannot be read
        // from a file that ends too early.
        QCOMPARE(result, 1);
        QVERIFY2(errors.contains(QStringLiteral("error reading keychain")), qPrintable(errors));
    }

    // Each failing step of the replacement leaves the previous key chain exactly as it was.
    void failedWriteKeepsPreviousFile_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("create") << int(AtomicFile::StepCreate);
        QTest::newRow("write") << int(AtomicFile::StepWrite);
        QTest::newRow("sync") << int(AtomicFile::StepSync);
        QTest::newRow("rename") << int(AtomicFile::StepRename);
    }
    void failedWriteKeepsPreviousFile()
    {
        QFETCH(int, step);
        QString file = path("kept.dat");
        ZELKeyChain chain(file);
        QCOMPARE(chain.setKey(QString(), keyA), 0);
        QByteArray before = readWholeFile(file);

        // Makes the chosen step report failure. The injector is shared state, so it is removed
        // before the checks, any of which may return early and leave later writes failing.
        AtomicFile::setFailureInjector([step](AtomicFile::Step s, const QString &) { return int(s) == step; });
        int result = -1;
        QString errors = errorsDuring([&] { result = chain.setKey(QString(), keyB); });
        AtomicFile::setFailureInjector({});
        QCOMPARE(result, 1);
        QVERIFY2(errors.contains(QStringLiteral("error writing keychain")), qPrintable(errors));
        QCOMPARE(readWholeFile(file), before);
        // Hidden files are listed too, so a temporary file with a leading dot would not go
        // unnoticed.
        for (const QString &n : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(!AtomicFile::isTemporaryName(n), qPrintable(n));
        // The table in memory keeps the new key.
        ZELKey out = keyA;
        QCOMPARE(chain.getKey(QString(), &out), 0);
        QCOMPARE(out.toHex(), keyB.toHex());
    }

    void missingFolderIsReported()
    {
        // A chain can be built on a path whose folder is absent; setKey() then fails, since
        // writing does not create the folder.
        ZELKeyChain chain(path("no such folder/keychain.dat"));
        int result = -1;
        QString errors = errorsDuring([&] { result = chain.setKey(QString(), keyA); });
        QCOMPARE(result, 1);
        QVERIFY2(errors.contains(QStringLiteral("error writing keychain")), qPrintable(errors));
    }
};

BRELWICK_TEST_MAIN(TestZELKeyChain)
#include "tst_zelkeychain.moc"
