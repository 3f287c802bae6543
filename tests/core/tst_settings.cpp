/*
 * Exercises the settings store from the outside: values go in through setValue(), reach disk
 * through write(), and are read back by a second store or compared with bytes assembled by hand.
 * The small helpers before the test class build those bytes in Qt's data stream format, so a test
 * can state an exact layout or damage one chosen field. Failure tests steer AtomicFile through its
 * injector and capture standard output, because the return code alone does not tell what was
 * logged. The tests share one temporary folder and a file name in it, which init() empties before
 * each run so that nothing carries over.
 */
#include "stdoutcapture.h"
#include "testfiles.h"
#include "testmain.h"

#include "core/atomicfile.h"
#include "core/zelfilesystementry.h"
#include "core/zelsettingkeys.h"
#include "core/zelsettings.h"

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPen>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimeZone>
#include <QtEndian>

using brelwick_test::readWholeFile;
using brelwick_test::StdoutCapture;
using brelwick_test::writeWholeFile;
using Cindral::AtomicFile;

// A user value type with stream operators, standing in for the registry's entry list.
struct TestPoint
{
    qint32 x = 0;
    QString label;
    bool operator==(const TestPoint &o) const { return x == o.x && label == o.label; }
};
// QVariant::fromValue() needs this declaration to hold a TestPoint; streaming one inside a variant
// also needs the run-time registration in initTestCase().
Q_DECLARE_METATYPE(TestPoint)

QDataStream &operator<<(QDataStream &s, const TestPoint &p)
{
    return s << p.x << p.label;
}
// Must read the fields in the order operator<< writes them, since the stream carries no field
// names.
QDataStream &operator>>(QDataStream &s, TestPoint &p)
{
    return s >> p.x >> p.label;
}

namespace
{
// Returns the same fixed content on each call, so a test can store one entry and compare what
// comes back with a fresh one.
ZELFileSystemEntry vaultEntry()
{
    ZELFileSystemEntry e;
    e.id = QUuid(QStringLiteral("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}"));
    e.location = QStringLiteral("SIM-0000abcd");
    e.name = QStringLiteral("Work");
    e.path = QStringLiteral("/Vaults/Work");
    e.kind = ZELVaultFlashDrive;
    e.key = ZELKey(QStringLiteral("entry key"));
    return e;
}

// One entry (key, then Qt's variant form) as Qt's own writer stores it.
QByteArray qtEntry(const QString &key, const QVariant &value)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    // The layout of a variant depends on the stream version, so this has to match the version that
    // fileLayout() uses to read the store's file.
    s.setVersion(QDataStream::Qt_5_9);
    s << key << value;
    return out;
}

// Big-endian is QDataStream's default byte order, so be32(5) gives the bytes 00 00 00 05 just as a
// streamed qint32 would.
QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// A QString as a data stream holds it: byte length, then UTF-16 big-endian.
QByteArray streamString(const QString &s)
{
    // The length counts bytes, not characters: "Settings/A" has 10 characters, so the prefix is 20
    // and 20 bytes follow. A null QString comes out here with length 0, whereas Qt writes
    // 0xffffffff for one, so this helper suits non-null strings.
    QByteArray out = be32(quint32(s.size() * 2));
    for (QChar c : s)
        out.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    return out;
}

// Looks for a part of a line, so a test need not know the whole wording of a log message.
bool anyContains(const QStringList &lines, const QString &text)
{
    for (const QString &l : lines)
        if (l.contains(text))
            return true;
    return false;
}

// Qt's variant type ids under the pinned stream version.
const quint32 typeBool = 1, typeInt = 2, typeString = 10, typeStringList = 11;
} // namespace

// Qt Test runs the private slots as tests, apart from initTestCase(), which runs once at the
// start, and init(), which runs before each test and each data row. A slot ending in _data fills
// the table for the test of the same name.
class TestSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The default name is the settings file most tests use; init() removes it, so a test that
    // needs one must create it.
    QString path(const QString &name = QStringLiteral("config.dat")) const { return m_dir.filePath(name); }

    // A store holding one of every kind of value the application keeps.
    static void fill(ZELSettings &s)
    {
        s.setValue(QStringLiteral("MinuteOfTimeOut"), 10);
        s.setValue(QStringLiteral("FirstRun"), false);
        s.setValue(QStringLiteral("Language"), QStringLiteral("de \u00fc\u4e2d"));
        // The explicit length of 12 is needed because the first byte is zero; without it the array
        // would be built as a C string and end up empty.
        s.setValue(QStringLiteral("Geometry"), QByteArray("\x00\x01\xff geometry", 12));
        s.setValue(QStringLiteral("LastCheck"), QDate(2026, 2, 28));
        s.setValue(QStringLiteral("PasswordDate"), QDateTime(QDate(2025, 7, 1), QTime(13, 14, 15, 678), Qt::UTC));
        // Local time, in contrast to the UTC value above, so that both kinds of time specification
        // go through the file.
        s.setValue(QStringLiteral("LocalTime"), QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)));
        s.setValue(QStringLiteral("Recent"), QStringList{QStringLiteral("/a"), QStringLiteral("/b c")});
        s.setValue(QStringLiteral("Vaults"), QVariant::fromValue(ZELFileSystemEntryList{vaultEntry()}));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qRegisterMetaType<TestPoint>("TestPoint");
        // A variant can stream a custom type only when its operators are registered at run time;
        // foreignValuesAreDroppedAlone_data() relies on this to build a well-formed TestPoint
        // entry.
        qRegisterMetaTypeStreamOperators<TestPoint>("TestPoint");
        // Without a registered comparator, Qt 5 compares custom types inside variants by address,
        // so two equal points would differ.
        QMetaType::registerEqualsComparator<TestPoint>();
    }

    void init()
    {
        // The injector is set through a static call and not per object, so one left over from an
        // earlier test would make unrelated writes fail.
        AtomicFile::setFailureInjector({});
        for (const QString &n :
             QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot))
        {
            QFileInfo fi(path(n));
            // Some tests create folders, one of them under the settings file's own name, and
            // QFile::remove() cannot delete a folder.
            fi.isDir() ? (void)QDir(fi.filePath()).removeRecursively() : (void)QFile::remove(fi.filePath());
        }
    }

    void singletonSizesThePool()
    {
        // Sets a count other than 50 first, so that the check below shows getInstance() raised it.
        QThreadPool::globalInstance()->setMaxThreadCount(3);
        ZELSettings *s = ZELSettings::getInstance();
        QVERIFY(s);
        QCOMPARE(ZELSettings::getInstance(), s);
        QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), 50);
        // The new-drive code's own store is a separate one.
        ZELSettings other;
        other.setValue(QStringLiteral("OnlyHere"), 1);
        // hasValue() takes the full stored key, so the prefix has to be written out here.
        QVERIFY(!s->hasValue(QStringLiteral("Settings/OnlyHere")));
    }

    void roundTripKeepsEveryValueAndType()
    {
        ZELSettings out;
        out.setFileName(path());
        fill(out);
        QVERIFY(out.isDirty());
        QCOMPARE(out.write(), 0);
        QVERIFY(!out.isDirty());

        ZELSettings in;
        in.setFileName(path());
        QCOMPARE(in.read(), 0);
        QVERIFY(!in.isDirty());
        // The reference store is filled in memory and never touches the file, so a loss in writing
        // or reading shows up as a difference.
        ZELSettings expected;
        fill(expected);
        for (const char *name : {"MinuteOfTimeOut", "FirstRun", "Language", "Geometry", "LastCheck", "PasswordDate",
                                 "LocalTime", "Recent", "Vaults"})
        {
            const QString n = QString::fromLatin1(name);
            QVariant got = in.value(n), want = expected.value(n);
            // The type is checked apart from the value because QVariant's == converts between
            // types: in Qt 5 an int 5 equals the string "5".
            QVERIFY2(got.userType() == want.userType(), name);
            // The vault list is left out because == on a custom type without a registered
            // comparator compares addresses; its id, path and key are checked below instead.
            if (n != QLatin1String("Vaults"))
                QVERIFY2(got == want, name);
            QVERIFY(in.hasValue(ZELSettings::fullKey(n)));
        }
        const ZELFileSystemEntryList vaults = in.value(QStringLiteral("Vaults")).value<ZELFileSystemEntryList>();
        QCOMPARE(vaults.size(), 1);
        QCOMPARE(vaults[0].id, vaultEntry().id);
        QCOMPARE(vaults[0].path, vaultEntry().path);
        QCOMPARE(vaults[0].key.toHex(), vaultEntry().key.toHex());
        // QDateTime's == compares moments in time, so a UTC value that came back as local time
        // could still pass the comparison in the loop.
        QCOMPARE(in.value(QStringLiteral("PasswordDate")).toDateTime().timeSpec(), Qt::UTC);

        // Reading replaces what was there.
        in.setValue(QStringLiteral("Extra"), 1);
        QCOMPARE(in.read(), 0);
        QVERIFY(!in.value(QStringLiteral("Extra")).isValid());
    }

    void fileLayout()
    {
        ZELSettings s;
        s.setFileName(path());
        s.setValue(QStringLiteral("A"), 5);
        s.setValue(QStringLiteral("B"), true);
        QCOMPARE(s.write(), 0);
        // Count, then the entries from the greatest key down: key, type id, null flag, value.
        QByteArray expected = be32(2);
        // A bool takes a single value byte, an int four. This entry is 4 + 20 + 4 + 1 + 1 = 30
        // bytes and the next 4 + 20 + 4 + 1 + 4 = 33, which with the count makes a file of 67
        // bytes.
        expected += streamString(QStringLiteral("Settings/B")) + be32(typeBool) + '\0' + '\x01';
        expected += streamString(QStringLiteral("Settings/A")) + be32(typeInt) + '\0' + be32(5);
        QCOMPARE(readWholeFile(path()), expected);

        // A bigger map: bytes 0-3 hold the count, and the keys run in descending order.
        ZELSettings big;
        big.setFileName(path());
        fill(big);
        QCOMPARE(big.write(), 0);
        QByteArray bytes = readWholeFile(path());
        // Nine is the number of keys fill() sets; adding a value there means changing this number
        // and the name list in roundTripKeepsEveryValueAndType().
        QCOMPARE(qFromBigEndian<quint32>(bytes.constData()), 9u);
        QVERIFY(bytes.contains("ZELFileSystemEntryList")); // a user type carries its registered name
        QDataStream in(bytes);
        // Has to be set before the first extraction, since it decides how the variants are
        // decoded.
        in.setVersion(QDataStream::Qt_5_9);
        quint32 count = 0;
        in >> count;
        QString previous;
        for (quint32 i = 0; i < count; ++i)
        {
            QString key;
            QVariant v;
            in >> key >> v;
            QVERIFY(key.startsWith(QLatin1String("Settings/")));
            // The first key has no predecessor. The strict comparison also catches a key stored
            // twice.
            if (i > 0)
                QVERIFY2(key < previous, qPrintable(key));
            previous = key;
        }
        QCOMPARE(in.status(), QDataStream::Ok);
        // With exactly the announced number of entries read, nothing may be left over after the
        // map.
        QVERIFY(in.atEnd());
    }

    // A missing file counts as success with an empty store: read() returns 0, clears earlier
    // values, logs the fact and does not create the file.
    void missingFileIsEmptySettings()
    {
        ZELSettings s;
        s.setFileName(path());
        s.setValue(QStringLiteral("Before"), 1);
        StdoutCapture cap;
        cap.start();
        // The result is kept and checked after the capture has stopped, because a failing QCOMPARE
        // returns from the function at once and would skip stop().
        int result = s.read();
        QStringList log = cap.stop();
        QCOMPARE(result, 0);
        QVERIFY(!s.value(QStringLiteral("Before")).isValid());
        QVERIFY(anyContains(log, QStringLiteral("no settings file found")));
        QVERIFY(!QFile::exists(path()));
    }

    void prefixAndLookups()
    {
        ZELSettings s;
        s.setValue(QStringLiteral("MinuteOfTimeOut"), 10);
        QCOMPARE(s.value(QStringLiteral("MinuteOfTimeOut")), QVariant(10));
        // setValue() and value() take the short name and put "Settings/" in front, while
        // hasValue() looks up the key as given.
        QVERIFY(!s.hasValue(QStringLiteral("MinuteOfTimeOut")));
        QVERIFY(s.hasValue(QStringLiteral("Settings/MinuteOfTimeOut")));
        QVERIFY(!s.value(QStringLiteral("Never")).isValid());
        QCOMPARE(s.value(QStringLiteral("Never"), 7), QVariant(7));
        // The fallback applies only to a missing key: the stored 10 wins over 7, whereas "Never"
        // above yields 7.
        QCOMPARE(s.value(QStringLiteral("MinuteOfTimeOut"), 7), QVariant(10));
    }

    // The window's keys: a missing key reads as its documented value, a stored one under "Settings/",
    // also when an older file stored it as another type.
    void windowKeys()
    {
        ZELSettings s;
        QCOMPARE(ZELSettingKeys::MinuteOfTimeOut.value(&s), 10);
        QCOMPARE(ZELSettingKeys::NumberOfBackups.value(&s), 5);
        QCOMPARE(ZELSettingKeys::encryptionMethod.value(&s), 1);
        QCOMPARE(ZELSettingKeys::CheckUpdate.value(&s), 0);
        QVERIFY(!ZELSettingKeys::DoNotAsk.value(&s));
        QVERIFY(!ZELSettingKeys::LastChangedPasswordDate.value(&s).isValid());
        QVERIFY(!ZELSettingKeys::Language.isStored(&s));

        // Zero is a stored value like any other: the key must now read as 0 and not fall back to
        // its default of 10.
        ZELSettingKeys::MinuteOfTimeOut.setValue(0, &s);
        ZELSettingKeys::Language.setValue(QStringLiteral("de_DE"), &s);
        QCOMPARE(s.value(QStringLiteral("MinuteOfTimeOut")), QVariant(0));
        QVERIFY(s.hasValue(QStringLiteral("Settings/Language")));
        QCOMPARE(ZELSettingKeys::MinuteOfTimeOut.value(&s), 0);
        QCOMPARE(ZELSettingKeys::Language.value(&s), QStringLiteral("de_DE"));

        // Values are stored here past the typed keys, in another type than the keys return. The
        // string "3" must read as the number 3, and the date with a time of 23:00 as the plain
        // date 2024-02-29.
        s.setValue(QStringLiteral("NumberOfBackups"), QStringLiteral("3"));
        s.setValue(QStringLiteral("DateCheckUpdate"), QDateTime(QDate(2024, 2, 29), QTime(23, 0)));
        QCOMPARE(ZELSettingKeys::NumberOfBackups.value(&s), 3);
        QCOMPARE(ZELSettingKeys::DateCheckUpdate.value(&s), QDate(2024, 2, 29));
    }

    void dirtyOnlyOnARealChange()
    {
        ZELSettings s;
        s.setFileName(path());
        s.setValue(QStringLiteral("Language"), QStringLiteral("en"));
        s.setValue(QStringLiteral("Count"), 5);
        QCOMPARE(s.write(), 0);
        // Setting an equal value of the same type must leave the flag clear, so a caller that
        // tests isDirty() has no reason to save again.
        s.setValue(QStringLiteral("Language"), QStringLiteral("en"));
        s.setValue(QStringLiteral("Count"), 5);
        QVERIFY(!s.isDirty());
        // QVariant's own == would call 5 and "5" equal, so the store has to compare the types as
        // well.
        s.setValue(QStringLiteral("Count"), QStringLiteral("5")); // another type is another value on disk
        QVERIFY(s.isDirty());
        QCOMPARE(s.write(), 0);
        s.setValue(QStringLiteral("Language"), QStringLiteral("fr"));
        QVERIFY(s.isDirty());
        QCOMPARE(s.read(), 0); // reading leaves the flag alone
        QVERIFY(s.isDirty());
    }

    // Each row makes write() fail in one way: through the target path, through an injected
    // AtomicFile step, or through a value that cannot be streamed.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("failStep"); // -1: no injected failure
        QTest::addColumn<bool>("unstorable");
        QTest::newRow("empty file name") << QString() << -1 << false;
        QTest::newRow("target is a folder") << QStringLiteral("folder") << -1 << false;
        QTest::newRow("folder missing") << QStringLiteral("gone/config.dat") << -1 << false;
        QTest::newRow("create fails") << QStringLiteral("config.dat") << int(AtomicFile::StepCreate) << false;
        QTest::newRow("write fails") << QStringLiteral("config.dat") << int(AtomicFile::StepWrite) << false;
        QTest::newRow("sync fails") << QStringLiteral("config.dat") << int(AtomicFile::StepSync) << false;
        QTest::newRow("rename fails") << QStringLiteral("config.dat") << int(AtomicFile::StepRename) << false;
        QTest::newRow("value without stream operators") << QStringLiteral("config.dat") << -1 << true;
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(QString, target);
        QFETCH(int, failStep);
        QFETCH(bool, unstorable);
        // Created for all rows although one uses it as its target; the check near the end then
        // shows that a failed write did not replace the folder with a file.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
        ZELSettings old;
        old.setFileName(path());
        old.setValue(QStringLiteral("Language"), QStringLiteral("en"));
        QCOMPARE(old.write(), 0);
        const QByteArray before = readWholeFile(path());

        ZELSettings s;
        // path() with an empty name would give the temporary folder itself, so the row for an
        // empty file name passes an empty string directly.
        s.setFileName(target.isEmpty() ? QString() : path(target));
        s.setValue(QStringLiteral("Language"), QStringLiteral("de"));
        // A raw pointer type has no stream operators, so the entry cannot be serialized even
        // though the target file is fine.
        if (unstorable)
            s.setValue(QStringLiteral("Pointer"), QVariant::fromValue(static_cast<void *>(this)));
        if (failStep >= 0)
            AtomicFile::setFailureInjector([failStep](AtomicFile::Step st, const QString &) { return st == failStep; });
        StdoutCapture cap;
        cap.start();
        int result = s.write();
        QStringList log = cap.stop();
        // Cleared before the first check, since a failing check leaves the function and would skip
        // it.
        AtomicFile::setFailureInjector({});

        QCOMPARE(result, 1);
        // A failed write must leave the flag set, otherwise the unsaved change would look stored.
        QVERIFY(s.isDirty());
        QVERIFY(anyContains(log, QStringLiteral("error writing settings")));
        // The earlier file has to be unchanged byte for byte, also in the rows that write to
        // another path.
        QCOMPARE(readWholeFile(path()), before);
        QVERIFY(AtomicFile::temporariesOf(path()).isEmpty());
        QVERIFY(QFileInfo(path(QStringLiteral("folder"))).isDir());
        // The store keeps its values; a later write that can succeed does.
        QCOMPARE(s.value(QStringLiteral("Language")), QVariant(QStringLiteral("de")));
    }

    // Each row is a whole file image. valuesKept tells whether "Settings/A" should survive; the
    // test only asks whether it is above zero.
    void damagedFileReadsAsWhatCouldBeRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("valuesKept");
        const QByteArray one = be32(1) + streamString(QStringLiteral("Settings/A")) + be32(typeInt) + '\0' + be32(5);
        // Drops two of the int's four bytes, so the key is complete but its value is not.
        QTest::newRow("cut inside the value") << one.left(one.size() - 2) << 0;
        QTest::newRow("only the count") << be32(3) << 0;
        // one.mid(4) removes the count of 1 and a count of 2 takes its place: the first entry is
        // whole and must be kept, the second is absent.
        QTest::newRow("count too large") << (be32(2) + one.mid(4)) << 1;
        // UTF-16 text takes two bytes per unit, so a length of 7 can never be valid, even though
        // seven bytes do follow.
        QTest::newRow("odd string length") << (be32(1) + be32(7) + QByteArray(7, 'x')) << 0;
        // An even length of almost 2 GB with 64 bytes behind it: the length has to be judged
        // against the data that is there.
        QTest::newRow("huge string length") << (be32(1) + be32(0x7ffffff0) + QByteArray(64, 'x')) << 0;
        // Qt writes a custom type's name after the null flag, as a byte array whose length
        // includes the closing zero: "Missing" gives 8.
        QTest::newRow("unknown user type") << (be32(1) + streamString(QStringLiteral("Settings/X")) + be32(1024) +
                                               '\0' + be32(8) + QByteArray("Missing\0", 8) + be32(0))
                                           << 0;
        QTest::newRow("impossible list count")
            << (be32(1) + streamString(QStringLiteral("Settings/L")) + be32(typeStringList) + '\0' + be32(0x7fffffff) +
                streamString(QStringLiteral("x")))
            << 0;
        QTest::newRow("random bytes") << QByteArray("\x13\x37 not a settings file at all", 28) << 0;
        // Surplus bytes are reported in the log but do not cost the value read before them.
        QTest::newRow("bytes after the map") << (one + QByteArray("tail")) << 1;
        QTest::newRow("string value cut") << (be32(1) + streamString(QStringLiteral("Settings/S")) + be32(typeString) +
                                              '\0' + be32(40) + QByteArray(6, 'a'))
                                          << 0;
    }
    void damagedFileReadsAsWhatCouldBeRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, valuesKept);
        QVERIFY(writeWholeFile(path(), bytes));
        ZELSettings s;
        s.setFileName(path());
        s.setValue(QStringLiteral("Before"), 1);
        StdoutCapture cap;
        cap.start();
        int result = s.read();
        QStringList log = cap.stop();
        // Damage is not reported as a failure: read() returns 0 and the log line is the sign of
        // it, so a caller that checks the result alone will not notice.
        QCOMPARE(result, 0);
        QVERIFY2(anyContains(log, QStringLiteral("damaged settings file")) ||
                     anyContains(log, QStringLiteral("settings value dropped")),
                 qPrintable(log.join('\n')));
        // Values held before the read are gone even when the file yields nothing to replace them.
        QVERIFY(!s.value(QStringLiteral("Before")).isValid());
        QCOMPARE(s.value(QStringLiteral("A")).isValid(), valuesKept > 0);
        QCOMPARE(readWholeFile(path()), bytes); // reading never rewrites the file
    }

    // The file is plain and unauthenticated: a value of a type the settings never hold, or one whose own
    // count is damaged, is dropped with a log line, and the values around it stay.
    void foreignValuesAreDroppedAlone_data()
    {
        QTest::addColumn<QByteArray>("middle");
        auto entry = [](const QVariant &v) { return qtEntry(QStringLiteral("Settings/M"), v); };
        // Qt itself could load this type, as its operators are registered, so the store must turn
        // it down by type and not wait for decoding to fail.
        QTest::newRow("registered user type") << entry(QVariant::fromValue(TestPoint{-7, QStringLiteral("spot")}));
        QTest::newRow("pen") << entry(QVariant::fromValue(QPen(Qt::red)));
        QTest::newRow("date in a time zone")
            << entry(QDateTime(QDate(2026, 1, 2), QTime(3, 4), QTimeZone(QByteArrayLiteral("UTC+05:00"))));
        QTest::newRow("date with an offset")
            << entry(QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::OffsetFromUTC, 3600));
        QByteArray zone = entry(QDateTime(QDate(2026, 1, 2), QTime(3, 4), QTimeZone(QByteArrayLiteral("UTC+05:00"))));
        zone.replace("U\0T\0C\0+\0", "N\0o\0/\0X\0");
        QTest::newRow("date in an unknown time zone") << zone;
        // Qt 5 streams a date as a 64-bit day number; this one is 0x7fffffff00000000, followed by
        // a zero time and a zero time specification.
        QTest::newRow("date beyond any calendar") << (streamString(QStringLiteral("Settings/M")) + be32(16) + '\0' +
                                                      QByteArray("\x7f\xff\xff\xff\0\0\0\0", 8) + be32(0) + '\0');
        // A polygon of twenty million points, only the first of them stored.
        QTest::newRow("huge polygon") << (streamString(QStringLiteral("Settings/M")) + be32(QMetaType::QPolygon) +
                                          '\0' + be32(20000000) + be32(1) + be32(2));
        QByteArray list = entry(QStringList{QStringLiteral("a"), QStringLiteral("b")});
        // The tail of the entry is the count (4 bytes), then "a" and "b" at 4 + 2 bytes each, 16
        // in all, so the count starts 16 bytes before the end.
        list.replace(list.size() - 16, 4, be32(0x7fffffff));
        QTest::newRow("string list with a damaged count") << list;
        QByteArray vaults = entry(QVariant::fromValue(ZELFileSystemEntryList{vaultEntry()}));
        // The type name has 22 characters and is stored with a closing zero, so the list's count
        // begins 23 bytes after the name starts. The next line confirms that by finding the count
        // of 1 before it is overwritten.
        const int at = vaults.indexOf(QByteArray("ZELFileSystemEntryList")) + 23;
        QCOMPARE(qFromBigEndian<quint32>(vaults.constData() + at), 1u);
        vaults.replace(at, 4, be32(0x07ffffff));
        QTest::newRow("vault entry list with a damaged count") << vaults;
    }
    void foreignValuesAreDroppedAlone()
    {
        QFETCH(QByteArray, middle);
        // The keys run Z, M, A as in a real file. Because A lies behind the damaged entry, it
        // survives only if the reader finds where the next entry starts without relying on a count
        // inside M.
        const QByteArray bytes = be32(3) + qtEntry(QStringLiteral("Settings/Z"), 7) + middle +
                                 qtEntry(QStringLiteral("Settings/A"), QStringLiteral("kept"));
        QVERIFY(writeWholeFile(path(), bytes));
        ZELSettings s;
        s.setFileName(path());
        StdoutCapture cap;
        cap.start();
        QCOMPARE(s.read(), 0);
        QStringList log = cap.stop();
        QVERIFY2(anyContains(log, QStringLiteral("settings value dropped: \"Settings/M\"")),
                 qPrintable(log.join('\n')));
        QCOMPARE(s.value(QStringLiteral("Z")), QVariant(7));
        QCOMPARE(s.value(QStringLiteral("A")), QVariant(QStringLiteral("kept")));
        // The key must be absent altogether, not present with an invalid value, or the following
        // write() would have to store it.
        QVERIFY(!s.hasValue(QStringLiteral("Settings/M")));
        // What is left writes and reads back whole.
        QCOMPARE(s.write(), 0);
        ZELSettings again;
        again.setFileName(path());
        QCOMPARE(again.read(), 0);
        QCOMPARE(again.value(QStringLiteral("A")), QVariant(QStringLiteral("kept")));
    }

    void unreadableFileFails()
    {
        // A folder under the file's name exists but cannot be read as a file. Unlike a missing
        // file, this makes read() return 1.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("config.dat")));
        ZELSettings s;
        s.setFileName(path());
        StdoutCapture cap;
        cap.start();
        int result = s.read();
        QStringList log = cap.stop();
        QCOMPARE(result, 1);
        QVERIFY(anyContains(log, QStringLiteral("error reading settings")));
    }

    // A write cut off after its temporary file was complete but before the rename (no journal on FAT).
    void interruptedWriteIsRecovered()
    {
        ZELSettings s;
        s.setFileName(path());
        s.setValue(QStringLiteral("Language"), QStringLiteral("de"));
        QCOMPARE(s.write(), 0);
        const QByteArray complete = readWholeFile(path());
        // begin() is called without completing the write, to obtain a temporary name of the form
        // AtomicFile uses; the test then fills that file itself.
        AtomicFile pending(path());
        QVERIFY(pending.begin());
        QVERIFY(writeWholeFile(pending.tempPath(), complete));
        // With the target gone, the temporary holds the sole copy of the settings, which is the
        // state recovery has to recognise.
        QVERIFY(QFile::remove(path()));

        ZELSettings again;
        again.setFileName(path());
        QCOMPARE(again.read(), 0);
        QCOMPARE(again.value(QStringLiteral("Language")), QVariant(QStringLiteral("de")));
        // read() must do more than load the values: the file is back under its own name with the
        // same bytes and the temporary is gone.
        QCOMPARE(readWholeFile(path()), complete);
        QVERIFY(AtomicFile::temporariesOf(path()).isEmpty());

        // A temporary beside an intact target is not read, and stays: its name does not prove it a failed
        // write's (a password change stages the settings beside them).
        AtomicFile broken(path());
        QVERIFY(broken.begin());
        // Seven bytes hold the 4-byte count and three bytes of the first key's length, so reading
        // this file by mistake would lose the language checked below.
        QVERIFY(writeWholeFile(broken.tempPath(), complete.left(7)));
        ZELSettings third;
        third.setFileName(path());
        QCOMPARE(third.read(), 0);
        QCOMPARE(third.value(QStringLiteral("Language")), QVariant(QStringLiteral("de")));
        QCOMPARE(AtomicFile::temporariesOf(path()), QStringList{broken.tempPath()});
        QCOMPARE(readWholeFile(path()), complete);
    }
};

// The Q_OBJECT class is defined in a source file and not in a header, so moc's output for it is
// included at the end, where the class is already known.
BRELWICK_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
