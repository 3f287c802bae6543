/*
 * Checks how vault items are stored, read back, hashed, dated, named and guarded by pointers. The
 * helpers build record bytes by hand from the layout. The tests push those bytes through the item
 * factory and the writer, then compare the result with the same bytes or with what Qt's own stream
 * classes give. Tests of behaviour in memory build a small tree under a fresh vault and watch how
 * a change to one item reaches its ancestors. Most checks depend on order: a container must
 * outlive the items read into it, and an item is taken out of its container before it is deleted.
 */
#include "testmain.h"

#include "core/zelexception.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelitempointer.h"
#include "vault/zelrecordreader.h"
#include "vault/zelvault.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTimeZone>

#include <atomic>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include <time.h>

namespace
{
// Opens the cached hash to the tests, so that a value can be planted that has nothing to do with
// the item's fields. A record that shows the planted value proves that the stored hash was written
// and not a freshly computed one.
class TestFile : public ZELFile
{
public:
    using ZELFile::ZELFile;
    void setHash(quint32 h) { setCachedHash(h); }
};

// The text must end in Z to give a UTC time; without a zone mark Qt would read it as local time,
// and the pinned hashes would then depend on the machine. Text that does not parse gives an
// invalid date, not an error.
QDateTime utc(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

// Returns the item's record as the given format version lays it out. Version 3 ends with the
// four-byte hash and version 2 stops before it, so the two differ in length by 4.
QByteArray record(ZELItem *item, unsigned int version)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixes the encoding of Qt's own types, so the bytes do not change with the Qt release the
    // tests are built with.
    out.setVersion(QDataStream::Qt_5_9);
    item->serialize_imp(out, version);
    return bytes;
}

// Builds one record field by field from the layout, independent of the writer under test.
QByteArray handRecord(qint32 classId, const QString &parentPath, const QString &name, const QByteArray &rfcId,
                      quint64 original, quint64 current, const QByteArray &created, const QByteArray &modified,
                      const QByteArray &hash)
{
    // Shifts by 24, 16, 8 and 0 bits, so the most significant byte comes first: 517 (0x205)
    // becomes 00 00 02 05.
    auto be32 = [](quint32 v) {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i)
            b[i] = char(v >> (24 - 8 * i));
        return b;
    };
    auto be64 = [&](quint64 v) { return be32(quint32(v >> 32)) + be32(quint32(v)); };
    // Writes a string as QDataStream does: the length in bytes, not characters, then UTF-16 units
    // with the high byte first. "a.txt" gives the length 10 followed by ten bytes. An empty string
    // is written with length 0, not with the ffffffff that marks a null string in Qt's format.
    auto str = [&](const QString &s) {
        QByteArray b = be32(quint32(s.size() * 2));
        for (QChar c : s)
            b += char(c.unicode() >> 8), b += char(c.unicode() & 0xff);
        return b;
    };
    // The id, dates and hash go in as raw bytes, so a caller can pass date forms that no QDateTime
    // would produce.
    return be32(quint32(classId)) + str(parentPath) + str(name) + rfcId + be64(original) + be64(current) + created +
           modified + hash;
}

// Reads one record and reports the stream state through status. The caller owns a returned item
// and must let it go before the container. A null result has two meanings that only the status
// tells apart: Ok for a class the factory does not take, anything else for a damaged record.
ZELItem *readRecord(const QByteArray &bytes, unsigned int version, ZELItemContainer *into, QDataStream::Status *status)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_9);
    ZELItem *item = ZELItem::item_factory(in, version, into);
    *status = in.status();
    return item;
}

// Every record of `bytes` read as a folder index is read, through Qt's stream or from memory: the records
// written back, the status, and how many bytes were taken.
struct ReadBack
{
    QByteArray written;
    int items = 0;
    QDataStream::Status status = QDataStream::Ok;
    bool stopped = false; // a record of another class
};

// A template so that the same loop drives both QDataStream and ZELRecordReader; any difference in
// the results then comes from the reader, not from the loop.
template <class Source> ReadBack readAllRecords(Source &source, unsigned int version)
{
    ReadBack back;
    // Declared before the loop so it outlives each item read into it. Its name is the parent path
    // of the written records, so input must also say "into" if the output is to match it byte for
    // byte.
    ZELFolder into(nullptr, QStringLiteral("into"));
    QDataStream out(&back.written, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    while (!source.atEnd())
    {
        std::unique_ptr<ZELItem> item(ZELItem::item_factory(source, version, &into));
        // Leaving the loop here is needed, because after a refused record the source may still
        // hold bytes and would not report its end.
        if (!item)
        {
            back.stopped = source.status() == QDataStream::Ok;
            break;
        }
        ++back.items;
        // The qualified name calls the base writer directly, without virtual dispatch, so just the
        // item's own record is written whatever its class.
        item->ZELItem::serialize_imp(out, version);
    }
    back.status = source.status();
    return back;
}
// The low `bytes` bytes of v, most significant first, as QDataStream writes them.
QByteArray be(quint64 v, int bytes)
{
    QByteArray b(bytes, 0);
    for (int i = 0; i < bytes; ++i)
        b[i] = char(v >> (8 * (bytes - 1 - i)));
    return b;
}

// A stored QDateTime: its Julian day, milliseconds of the day and kind of time (local, UTC, offset).
QByteArray storedDate(qint64 julianDay, quint32 msecs, int timeSpec)
{
    return be(quint64(julianDay), 8) + be(msecs, 4) + be(quint64(timeSpec), 1);
}
} // namespace

// Qt Test runs the private slots one by one. A slot ending in _data fills the table for the slot
// of the same name, which then runs once per row and picks its values up with QFETCH. A helper
// must stay outside the slots section, or it would be run as a test.
class TestItems : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Gives each test its own vault named "V", the name that shows up as the parent path in
    // expected records. The temporary directory is shared and lives as long as the test object.
    std::unique_ptr<ZELVault> newVault()
    {
        auto v = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), m_dir.path(), ZELCipherAES128, ZELKey());
        v->setLoaded(true);
        return v;
    }

private slots:
    void recordMatchesLayoutByteForByte()
    {
        auto vault = newVault();
        auto *file = new TestFile(vault.get());
        vault->addItem_imp(file);
        file->SetName_imp(QStringLiteral("a.txt"));
        file->SetId(QUuid(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}")));
        file->SetOriginalSize(5);
        file->SetCurrentSize(517);
        // Local midnight makes the expected bytes the same in any time zone, because a local time
        // is stored as its day and its milliseconds of the day: day 2458850 (0x2584e2), 0
        // milliseconds, kind 0.
        const QDateTime newYear(QDate(2020, 1, 1), QTime(0, 0), Qt::LocalTime);
        file->SetCreatedDate(newYear);
        file->AssignModifiedDate(newYear);
        // Set after the fields that feed the hash, since changing one of those may make a cached
        // hash stale.
        file->setHash(0x12345678);

        const QByteArray id = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        const QByteArray date = QByteArray::fromHex("00000000002584e2"
                                                    "00000000"
                                                    "00");
        const QByteArray v3 = handRecord(1, QStringLiteral("V"), QStringLiteral("a.txt"), id, 5, 517, date, date,
                                         QByteArray::fromHex("12345678"));
        // 4 for the class, 6 for "V", 14 for "a.txt", 16 for the id, 16 for the sizes, 26 for the
        // two dates and 4 for the hash make 86. This guards the hand-built record itself before
        // the writer is measured against it.
        QCOMPARE(v3.size(), 86);
        QCOMPARE(record(file, 3).toHex(), v3.toHex());
        // Cutting the last four bytes, the hash, must leave exactly the version 2 record.
        QCOMPARE(record(file, 2).toHex(), v3.left(82).toHex());

        // And the reader takes every field back, the stored hash included.
        QDataStream::Status status;
        // Declared before the item read into it, so it is destroyed after it.
        std::unique_ptr<ZELFolder> other(new ZELFolder(nullptr, QStringLiteral("other")));
        std::unique_ptr<ZELItem> back(readRecord(v3, 3, other.get(), &status));
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(back);
        QCOMPARE(back->GetClassID(), 1);
        QVERIFY(*back == *file);
        // Checked apart from the comparison above, and against a planted value, so a hash computed
        // anew while reading would fail here.
        QCOMPARE(back->cachedHash(), 0x12345678u);
    }

    void invalidDateKeepsItsStreamForm()
    {
        std::unique_ptr<ZELFolder> f(new ZELFolder(nullptr, QStringLiteral("f")));
        f->SetCreatedDate(QDateTime());
        // The item has no parent and a one-letter name, so the created date starts at byte 46. An
        // invalid date must be the lowest 64-bit day, ffffffff milliseconds and kind 0, as Qt
        // streams it.
        const QByteArray bytes = record(f.get(), 2);
        // class, parent "", name "f", id, two sizes, then created
        QCOMPARE(bytes.mid(4 + 4 + 6 + 16 + 16, 13).toHex(), QByteArray("8000000000000000ffffffff00"));
    }

    // Dates are kept in their stored form: whatever a record holds is written back unchanged, and reads
    // give what Qt's own reader gives for those bytes.
    void storedDatesComeBackByteForByte_data()
    {
        // Day 2459381 with 49530123 milliseconds is 2021-06-15 13:45:30.123.
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("local") << storedDate(2458850, 0, 0);
        QTest::newRow("local with milliseconds") << storedDate(2459381, 49530123, 0);
        QTest::newRow("UTC") << storedDate(2459381, 49530123, 1);
        // Day 2440587 is 1969-12-31, and 86399500 is half a second before its end, so the time
        // since the epoch is -500. It catches rounding or sign errors below zero.
        QTest::newRow("UTC before 1970") << storedDate(2440587, 86399500, 1);
        QTest::newRow("offset +02:00") << storedDate(2459381, 49530123, 2) + be(7200, 4);
        QTest::newRow("offset -05:30") << storedDate(2459381, 1000, 2) + be(quint64(-19800), 4);
        // Qt itself would rewrite these two in another form.
        QTest::newRow("offset 0") << storedDate(2459381, 49530123, 2) + be(0, 4);
        // 90000000 milliseconds is 25 hours, one hour more than a day holds.
        QTest::newRow("time past midnight") << storedDate(2459381, 90000000, 1);
        QTest::newRow("null") << storedDate(std::numeric_limits<qint64>::min(), 0xFFFFFFFFu, 0);
        // The day 2^40 does not fit into 32 bits, so a day number cut short while being kept would
        // not come back.
        QTest::newRow("far day") << storedDate(qint64(1) << 40, 1000, 1);
        // The row is added only where the system knows the zone; otherwise there would be no valid
        // zone to stream.
        const QTimeZone berlin("Europe/Berlin");
        if (berlin.isValid())
        {
            QByteArray zone;
            QDataStream out(&zone, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_9);
            out << berlin;
            QTest::newRow("time zone") << storedDate(2459381, 49530123, 3) + zone;
        }
    }
    void storedDatesComeBackByteForByte()
    {
        QFETCH(QByteArray, stored);
        const QByteArray id = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        // The parent path must be the name of the container below, because the writer puts out the
        // item's path there, while the reader steps over the stored one.
        const QByteArray bytes = handRecord(1, QStringLiteral("into"), QStringLiteral("a.txt"), id, 5, 517, stored,
                                            stored, QByteArray::fromHex("12345678"));
        QDataStream::Status status;
        std::unique_ptr<ZELFolder> into(new ZELFolder(nullptr, QStringLiteral("into")));
        std::unique_ptr<ZELItem> item(readRecord(bytes, 3, into.get(), &status));
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(item);
        QCOMPARE(record(item.get(), 3).toHex(), bytes.toHex());

        // Qt's own reading of the same 13 or more bytes is the reference for the getters. The
        // bytes coming back unchanged would not prove that the date is also understood correctly.
        QDateTime qt;
        QDataStream in(stored);
        in.setVersion(QDataStream::Qt_5_9);
        in >> qt;
        QCOMPARE(in.status(), QDataStream::Ok);
        const QDateTime created = item->GetCreatedDate();
        QCOMPARE(created.isValid(), qt.isValid());
        QCOMPARE(created, qt);
        // Needed beside the comparison above, since two QDateTime values are equal when they name
        // the same moment, even if one is local and the other UTC.
        QCOMPARE(created.timeSpec(), qt.timeSpec());
        QCOMPARE(item->GetModifiedDate(), qt);
        QCOMPARE(item->modifiedTime().toMSecsSinceEpoch(), qt.toMSecsSinceEpoch());
        // The hash must come from the date as Qt understands it, so a stored form kept aside must
        // not change the result.
        QCOMPARE(item->CalculateHash_imp(), ZELItem::itemHash(5, qt, QStringLiteral("a.txt")));
    }

    // Forms no real date has (offsets Qt would not take, an unknown time kind) are kept whole beside the record
    // and written back as they were read, in copies of the item's date too.
    void unusualStoredDatesComeBackByteForByte()
    {
        const QByteArray id = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        // The offset 8640000 is 100 days in seconds, far past what a real zone uses. The kinds 7
        // and -3 are outside the known ones; -3 also has the top bit of its byte set, so it shows
        // whether the sign is kept.
        for (const QByteArray &stored :
             {storedDate(2459381, 1000, 2) + be(8640000, 4), storedDate(2459381, 1000, 2) + be(quint64(-8640000), 4),
              storedDate(2459381, 1000, 7), storedDate(2459381, 1000, -3)})
        {
            const QByteArray bytes = handRecord(1, QStringLiteral("into"), QStringLiteral("a.txt"), id, 5, 517, stored,
                                                stored, QByteArray::fromHex("12345678"));
            QDataStream::Status status;
            std::unique_ptr<ZELFolder> into(new ZELFolder(nullptr, QStringLiteral("into")));
            std::unique_ptr<ZELItem> item(readRecord(bytes, 3, into.get(), &status));
            QCOMPARE(status, QDataStream::Ok);
            QVERIFY(item);
            QCOMPARE(record(item.get(), 3).toHex(), bytes.toHex());
            // Adopting the fields must carry the unusual form along, not just the plain part of
            // the record.
            std::unique_ptr<ZELFile> copy(new ZELFile(into.get(), ZELItem::FromRecord()));
            copy->adoptStoredFields(*item);
            // Goes through both construction from another time and assignment over a default one,
            // as each has to bring along what is kept beside the record.
            ZELItemTime moved = item->createdTime();
            ZELItemTime assigned;
            assigned = moved;
            QVERIFY(assigned == item->createdTime());
            QVERIFY(copy->createdTime() == item->createdTime());
        }
    }

    // Many local times converted at once (as the sort by date does) give what QDateTime gives, also on
    // days where the zone changes its offset, in the hour that does not exist and in the hour that
    // comes twice.
    void manyLocalTimesConvertAsQDateTime()
    {
        if (!QTimeZone("Europe/Berlin").isValid())
            QSKIP("no time-zone data");
        // Switches the process to Berlin time and puts the old zone back in the destructor, which
        // also runs when a failed check returns early. Without that, the tests that follow would
        // run in the wrong zone.
        struct ZoneScope
        {
            // Read by the member initialiser, which runs before the constructor body overwrites
            // the variable.
            QByteArray old = qgetenv("TZ");
            ZoneScope()
            {
                qputenv("TZ", "Europe/Berlin");
                // The C library takes up a changed TZ only after this call.
                tzset();
            }
            ~ZoneScope()
            {
                // A null array means that the variable was not set at all, which is not the same
                // as set but empty, so it is removed again instead of being set to nothing.
                if (old.isNull())
                    qunsetenv("TZ");
                else
                    qputenv("TZ", old);
                tzset();
            }
        } zone;
        // On 2021-03-28 the clock jumps from 02:00 to 03:00, and on 2021-10-31 the hour from 02:00
        // comes twice. 1980-04-06 is a change day too. The others are ordinary days, in winter, in
        // summer and before 1970.
        const QDate days[] = {QDate(2021, 3, 27), QDate(2021, 3, 28), QDate(2021, 10, 31),
                              QDate(2021, 7, 1),  QDate(1965, 1, 15), QDate(1980, 4, 6)};
        // The minutes 120 to 179 are the hour that is skipped or repeated. With 59999 milliseconds
        // added, 179 gives the last millisecond before 03:00 and 1439 the last one of the day.
        const int minutes[] = {0, 90, 120, 150, 179, 180, 600, 1439};
        // One converter serves both rounds, with the days out of date order. If it keeps anything
        // from one conversion to the next, the second round meets each day again after the others,
        // and a value kept for the wrong day would show.
        ZELItemTime::EpochConverter converter;
        for (int round = 0; round < 2; ++round)
            for (const QDate &day : days)
                for (int minute : minutes)
                    for (quint32 extra : {0u, 59999u})
                    {
                        QByteArray bytes;
                        {
                            QDataStream out(&bytes, QIODevice::WriteOnly);
                            out.setVersion(QDataStream::Qt_5_9);
                            // The same 13 bytes that a stored local date has, so both readers
                            // below start from identical input.
                            out << qint64(day.toJulianDay()) << quint32(minute * 60000 + extra) << qint8(0);
                        }
                        QDataStream in(bytes);
                        in.setVersion(QDataStream::Qt_5_9);
                        ZELItemTime time;
                        in >> time;
                        QDataStream qtIn(bytes);
                        qtIn.setVersion(QDataStream::Qt_5_9);
                        QDateTime qt;
                        qtIn >> qt;
                        QVERIFY2(converter.toMSecsSinceEpoch(time) == qt.toMSecsSinceEpoch(),
                                 qPrintable(qt.toString(Qt::ISODateWithMs)));
                        // The single conversion has to agree as well, not just the shared
                        // converter.
                        QCOMPARE(time.toMSecsSinceEpoch(), qt.toMSecsSinceEpoch());
                    }
    }

    void newItemIsDatedNowInLocalTime()
    {
        // Taken on both sides of the construction, so the item's date can be bounded without
        // knowing the exact moment.
        const QDateTime before = QDateTime::currentDateTime();
        std::unique_ptr<ZELFolder> f(new ZELFolder(nullptr, QStringLiteral("f")));
        const QDateTime after = QDateTime::currentDateTime();
        const QDateTime created = f->GetCreatedDate();
        QCOMPARE(created.timeSpec(), Qt::LocalTime);
        QVERIFY(created >= before && created <= after);
        QCOMPARE(f->GetModifiedDate(), created);
        // Written as QDateTime writes the same local time.
        QByteArray expected;
        QDataStream out(&expected, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << created;
        QCOMPARE(record(f.get(), 2).mid(4 + 4 + 6 + 16 + 16, expected.size()).toHex(), expected.toHex());
    }

    void hashWorkedExamples()
    {
        QCOMPARE(ZELItem::itemHash(1000, utc("2020-01-01T00:00:00Z"), QStringLiteral("Report.TXT")), 417506412u);
        // With size and date both zero just the name counts: 97 * 31 * 31 + 98 * 31 + 99 = 96354
        // for "abc".
        QCOMPARE(ZELItem::itemHash(0, utc("1970-01-01T00:00:00Z"), QStringLiteral("abc")), 96354u);
        QCOMPARE(ZELItem::itemHash(0, utc("1970-01-01T00:00:00Z"), QString()), 0u);
        // A name hashes as its lower-case form, whatever its characters.
        for (const QString &name : {QStringLiteral("@[`{AZaz09"), QStringLiteral("\u00DCbung/\u00C4RGER.txt"),
                                    QStringLiteral("\u212Aelvin"), QStringLiteral("MiXeD \u0130stanbul")})
        {
            // The expected value multiplies by 31 and adds the next unit, wrapping at 32 bits.
            // From the seed 7, "ab" gives 7 * 31 + 97 = 314 and then 314 * 31 + 98 = 9832. The
            // names probe the edges of lower-casing: @, [, ` and { lie right beside the letter
            // ranges, and the Kelvin sign U+212A lowers to a plain k.
            quint32 lowered = 7;
            for (const QChar c : name.toLower())
                lowered = 31u * lowered + c.unicode();
            QCOMPARE(ZELItem::hashName(7, name), lowered);
        }

        // The same file built as an item in a tree must give the hash computed above from bare
        // values, and the folder's own hash is pinned with it.
        auto vault = newVault();
        ZELFolder *docs = vault->addFolder_imp(QStringLiteral("Docs"));
        ZELFile *report = docs->addFile_imp();
        report->SetName_imp(QStringLiteral("Report.TXT"));
        report->SetOriginalSize(1000);
        report->AssignModifiedDate(utc("2020-01-01T00:00:00Z"));
        QCOMPARE(report->GetHash(), 417506412u);
        QCOMPARE(docs->GetHash(), 3843141799u);
        // The same 32 bits read as signed: 3843141799 - 4294967296 = -451825497.
        QCOMPARE(qint32(docs->GetHash()), -451825497);

        // Letter case does not count; a millisecond does.
        report->SetName_imp(QStringLiteral("report.txt"));
        QCOMPARE(report->GetHash(), 417506412u);
        report->AssignModifiedDate(utc("2020-01-01T00:00:00.001Z"));
        QVERIFY(report->GetHash() != 417506412u);
    }

    void changedFileChangesAncestorHashes()
    {
        auto vault = newVault();
        ZELFolder *outer = vault->addFolder_imp(QStringLiteral("outer"));
        ZELFolder *inner = outer->addFolder_imp(QStringLiteral("inner"));
        ZELFile *file = inner->addFile_imp();
        // Asking for both hashes before the change matters: a hash cached by these calls must be
        // dropped up the whole chain, not just in the direct parent.
        const quint32 innerBefore = inner->GetHash();
        const quint32 outerBefore = outer->GetHash();
        file->SetOriginalSize(4242);
        QVERIFY(inner->GetHash() != innerBefore);
        QVERIFY(outer->GetHash() != outerBefore);
    }

    void modifiedDateOnlyMovesForward()
    {
        auto vault = newVault();
        ZELFolder *docs = vault->addFolder_imp(QStringLiteral("Docs"));
        ZELFile *file = docs->addFile_imp();
        const QDateTime t0 = utc("2021-05-01T10:00:00Z");
        // New items are dated now, so the earlier dates wanted here have to be assigned;
        // SetModifiedDate would ignore them. The vault is put ten days ahead, to be the ancestor
        // at which the update stops.
        vault->AssignModifiedDate(t0.addDays(10));
        docs->AssignModifiedDate(t0);
        file->AssignModifiedDate(t0);

        // An earlier date must change neither the file nor its folder.
        file->SetModifiedDate(t0.addSecs(-60));
        QCOMPARE(file->GetModifiedDate(), t0);
        QCOMPARE(docs->GetModifiedDate(), t0);

        file->SetModifiedDate(t0.addDays(1));
        QCOMPARE(file->GetModifiedDate(), t0.addDays(1));
        QCOMPARE(docs->GetModifiedDate(), t0.addDays(1));
        QCOMPARE(vault->GetModifiedDate(), t0.addDays(10)); // stops at the first ancestor not earlier
    }

    void pathsAndVault()
    {
        auto vault = newVault();
        ZELFolder *docs = vault->addFolder_imp(QStringLiteral("Docs"));
        ZELFolder *sub = docs->addFolder_imp(QStringLiteral("Sub"));
        ZELFile *file = sub->addFile_imp();
        file->SetName_imp(QStringLiteral("report.txt"));
        QCOMPARE(vault->GetFullPath(), QStringLiteral("V"));
        // The vault is the top of the tree, so its parent path is empty, and the internal path of
        // an item below it leaves out the vault's name but keeps the leading slash.
        QCOMPARE(vault->GetParentPath(), QString(""));
        QCOMPARE(docs->GetInternalPath(), QStringLiteral("/Docs"));
        QCOMPARE(file->GetFullPath(), QStringLiteral("V/Docs/Sub/report.txt"));
        QCOMPARE(file->GetFullDisplayPath(), QStringLiteral("V/Docs/Sub/report.txt"));
        QCOMPARE(file->GetInternalPath(), QStringLiteral("/Docs/Sub/report.txt"));
        QCOMPARE(file->GetParentPath(), QStringLiteral("V/Docs/Sub"));
        ZELVault *found = nullptr;
        QCOMPARE(file->getVault(found), 0);
        QCOMPARE(found, vault.get());
        std::unique_ptr<ZELFolder> loose(new ZELFolder(nullptr, QStringLiteral("loose")));
        // The pointer still holds the vault from the successful call, so the check after this one
        // proves that a failed search, which returns 1, also clears it.
        QCOMPARE(loose->getVault(found), 1);
        QVERIFY(!found);
    }

    // Records are told apart by their class (a vault lies at another address than its item part), and a guarded
    // pointer turns null with its item, in every copy, while pointers at other items stay.
    void castsAndGuardedPointers()
    {
        auto vault = newVault();
        ZELFolder *docs = vault->addFolder_imp(QStringLiteral("Docs"));
        ZELFile *file = docs->addFile_imp();
        // The conversion to the item part may change the address, so the casts below have to lead
        // back to the right object and not merely reuse the pointer value.
        ZELItem *asItem = vault.get();
        QCOMPARE(item_cast<ZELVault *>(asItem), vault.get());
        QCOMPARE(item_cast<ZELItemContainer *>(asItem), static_cast<ZELItemContainer *>(vault.get()));
        QVERIFY(!item_cast<ZELFolder *>(asItem));
        QCOMPARE(item_cast<ZELItemContainer *>(static_cast<ZELItem *>(docs)), static_cast<ZELItemContainer *>(docs));
        QVERIFY(!item_cast<ZELVault *>(static_cast<ZELItem *>(docs)));
        QVERIFY(!item_cast<ZELItemContainer *>(static_cast<ZELItem *>(file)));
        QCOMPARE(item_cast<const ZELFile *>(static_cast<const ZELItem *>(file)), file);
        QVERIFY(!item_cast<ZELFile *>(static_cast<ZELItem *>(nullptr)));

        ZELItemPointer<ZELFile> first(file);
        ZELItemPointer<ZELFile> copy(first);
        ZELItemPointer<ZELFile> assigned;
        assigned = copy;
        ZELItemPointer<ZELItemContainer> folder(docs);
        ZELItemPointer<ZELVault> own(vault.get());
        QCOMPARE(assigned.data(), file);
        // Taking the file out leaves it alive and owned by the caller; deleting it while it was
        // still in the folder would leave the folder with a pointer at freed memory.
        docs->removeItem_imp(file);
        delete file;
        QVERIFY(first.isNull() && copy.isNull() && assigned.isNull());
        QCOMPARE(folder.data(), static_cast<ZELItemContainer *>(docs));
        QCOMPARE(own.data(), vault.get());
        {
            // The pointer is moved from one live item to another and then destroyed. Neither step
            // may disturb the other pointers at those items, which is why own is checked again at
            // the end.
            ZELItemPointer<ZELItemContainer> moved(docs);
            moved = vault.get();
        }
        // Cleared while its item still lives, so the deletion of docs must no longer find it,
        // while later, set just before, has to be found.
        folder = nullptr;
        ZELItemPointer<ZELItemContainer> later(docs);
        vault->removeItem_imp(docs);
        delete docs;
        QVERIFY(later.isNull());
        vault.reset();
        QVERIFY(own.isNull());
    }

    // Many pointers at one item (a batch holds one for each new file's folder), let go in any order: those still set
    // turn null when the item goes, and those at another item keep it.
    void manyGuardedPointersAtOneItem()
    {
        auto vault = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), QString(), ZELCipherAES128, ZELKey());
        ZELFolder *docs = vault->addFolder_imp(QStringLiteral("Docs"));
        ZELFolder *other = vault->addFolder_imp(QStringLiteral("Other"));
        std::vector<std::unique_ptr<ZELItemPointer<ZELItemContainer>>> pointers;
        // Each fourth pointer goes to other, which makes 30 at docs and 10 at other.
        for (int i = 0; i < 40; ++i)
            pointers.push_back(std::make_unique<ZELItemPointer<ZELItemContainer>>(i % 4 == 3 ? other : docs));
        // The last set, the first set, and some between.
        for (int i : {38, 0, 17, 1, 20, 37, 36})
            pointers[size_t(i)].reset();
        // A copy joins the pointers at docs after several have left, and number 6 changes over to
        // other. When docs is deleted, 22 of the remaining pointers and this copy must turn null,
        // and 11 must still hold other.
        ZELItemPointer<ZELItemContainer> copy(*pointers[5]);
        *pointers[6] = other;
        vault->removeItem_imp(docs);
        delete docs;
        for (size_t i = 0; i < pointers.size(); ++i)
            if (pointers[i])
                QCOMPARE(pointers[i]->data(), i % 4 == 3 || i == 6 ? static_cast<ZELItemContainer *>(other) : nullptr);
        QVERIFY(copy.isNull());
        // These are destroyed after docs is gone, so letting go of a null pointer must not reach
        // for its former item.
        pointers.clear();
        ZELItemPointer<ZELItemContainer> again(other);
        // The folder other is still in the vault and is freed with it, so a pointer must also turn
        // null when its item goes through its container.
        vault.reset();
        QVERIFY(again.isNull());
    }

    // A pointer copied on one thread while another frees its item (a batch copies its list of new files while the
    // window frees the items it let go): the copy is the live item or null, never a pointer at freed memory.
    void guardedPointerCopiedWhileItsItemIsFreed()
    {
        const int rounds = 200000;
        // The three counters hand each round back and forth: started opens the copying, freed
        // tells the copier that the deletion is over, and checked lets the main thread set the
        // next item. The shared pointer is therefore assigned only while the copier is not reading
        // it, and the one overlap is between copying and deleting.
        std::atomic<int> started{0};
        std::atomic<int> freed{0};
        std::atomic<int> checked{0};
        std::atomic<int> dangling{0};
        ZELItemPointer<ZELItem> shared;
        std::thread copier([&] {
            for (int round = 1; round <= rounds; ++round)
            {
                while (started.load() < round)
                    std::this_thread::yield();
                // Both ways of taking a copy run while the other thread may be inside the
                // deletion.
                ZELItemPointer<ZELItem> copy(shared);
                ZELItemPointer<ZELItem> assigned;
                assigned = shared;
                while (freed.load() < round)
                    std::this_thread::yield();
                // The deletion is over at this point, so a copy that is not null would point at
                // freed memory, no matter whether it was taken before or during the deletion.
                if (copy || assigned)
                    ++dangling;
                checked.store(round);
            }
        });
        for (int round = 1; round <= rounds; ++round)
        {
            auto *item = new ZELFolder(nullptr, QStringLiteral("f"));
            shared = item;
            // Stored after the shared pointer is set and just before the deletion, so that the two
            // threads meet as closely as possible.
            started.store(round);
            delete item;
            freed.store(round);
            while (checked.load() < round)
                std::this_thread::yield();
        }
        // Joined before the check, because a failing QCOMPARE returns at once, and destroying a
        // thread that is still joinable ends the program. Failures are counted in the thread and
        // judged here for a similar reason: a check inside the lambda would return from the lambda
        // alone.
        copier.join();
        QCOMPARE(dangling.load(), 0);
    }

    void factoryRefusesOtherClassesAndDamagedRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("damaged");
        const QByteArray id = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        const QByteArray date = QByteArray::fromHex("00000000002584e2"
                                                    "00000000"
                                                    "00");
        const QByteArray hash = QByteArray::fromHex("00000000");
        // Each record is complete and well formed apart from the class or name under test, so a
        // refusal can come from nothing else.
        auto rec = [&](qint32 cls, const QString &name) {
            return handRecord(cls, QStringLiteral("V"), name, id, 1, 513, date, date, hash);
        };
        // A class that is not a file or folder is not damage: the factory gives null but leaves
        // the status Ok, so a caller can tell the two apart.
        QTest::newRow("vault class") << rec(3, QStringLiteral("x")) << false;
        QTest::newRow("root class") << rec(7, QStringLiteral("x")) << false;
        QTest::newRow("dot dot") << rec(1, QStringLiteral("..")) << true;
        QTest::newRow("dot") << rec(2, QStringLiteral(".")) << true;
        QTest::newRow("slash") << rec(1, QStringLiteral("a/b")) << true;
        QTest::newRow("empty") << rec(2, QString()) << true;
        QTest::newRow("nul") << rec(1, QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << true;
        // The id takes up bytes 26 to 41 of this record, so a cut after 40 leaves it two bytes
        // short.
        QTest::newRow("truncated") << rec(1, QStringLiteral("ok.txt")).left(40) << true;
        // The parent path is stepped over from version 2 on; a damaged length still ends the read.
        const QByteArray fileClass = QByteArray::fromHex("00000001");
        // Drops the class (4 bytes) and the parent path "V" (4 + 2 bytes), so what follows a false
        // length is the genuine remainder, starting with the name.
        const QByteArray rest = rec(1, QStringLiteral("ok.txt")).mid(4 + 4 + 2);
        // A length of 3 bytes cannot hold whole UTF-16 units. The next two lengths are even and so
        // get past that test: 7ffffffe still fits a signed 32-bit number, and fffffff0 would turn
        // negative in one.
        QTest::newRow("odd parent path length") << fileClass + QByteArray::fromHex("00000003") + rest << true;
        QTest::newRow("parent path past the end") << fileClass + QByteArray::fromHex("7ffffffe") + rest << true;
        QTest::newRow("parent path length above 2 GiB") << fileClass + QByteArray::fromHex("fffffff0") + rest << true;
        // The length promises two characters, but just one, "V", follows.
        QTest::newRow("cut in the parent path") << fileClass + QByteArray::fromHex("000000040056") << true;
    }
    void factoryRefusesOtherClassesAndDamagedRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, damaged);
        auto vault = newVault();
        QDataStream::Status status;
        ZELItem *item = readRecord(bytes, 3, vault.get(), &status);
        QVERIFY(!item);
        QCOMPARE(status != QDataStream::Ok, damaged);
        // A refused record must not leave a half-read item in the container.
        QCOMPARE(vault->getItemCount_imp(), 0);
    }

    // The reader of in-memory indexes gives what Qt's stream gives for the same bytes, cut at every length:
    // the same items, the same damage, the same point where it stops.
    void memoryReaderReadsAsTheStream()
    {
        const QByteArray id = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        const QByteArray hash = QByteArray::fromHex("12345678");
        const QByteArray local = storedDate(2459381, 49530123, 0);
        const QByteArray offset = storedDate(2459381, 1000, 2) + be(quint64(-19800), 4);
        const QByteArray null = storedDate(std::numeric_limits<qint64>::min(), 0xFFFFFFFFu, 0);
        // Falls back to a plain UTC date where the zone is unknown, so the test still runs, merely
        // without the longer form.
        QByteArray zoned = storedDate(2459381, 49530123, 1);
        const QTimeZone berlin("Europe/Berlin");
        if (berlin.isValid())
        {
            QByteArray zone;
            QDataStream out(&zone, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_9);
            out << berlin;
            zoned = storedDate(2459381, 49530123, 3) + zone;
        }
        // Mixes accented letters that fit in one byte with a character that takes two UTF-16
        // units.
        const QString accents = QStringLiteral("R\u00e9sum\u00e9 \u00c5ngstr\u00f6m \U0001F600.txt");
        QByteArray records =
            handRecord(1, QStringLiteral("into"), QStringLiteral("a.txt"), id, 5, 517, local, offset, hash) +
            handRecord(2, QStringLiteral("into"), accents, id, 0, 0, null, zoned, hash) +
            handRecord(1, QStringLiteral("into"), QString(300, QChar(0x4e2d)), id, 1, 2, zoned, local, hash);
        // Placed between good records further down, to show that both readers stop at it and do
        // not go on to the records after it.
        const QByteArray otherClass = handRecord(3, QString(), QStringLiteral("v"), id, 1, 2, local, local, hash);
        const QByteArray badName = handRecord(1, QString(), QStringLiteral(".."), id, 1, 2, local, local, hash);

        struct Case
        {
            const char *what;
            QByteArray bytes;
            unsigned int version;
        };
        QVector<Case> cases;
        // Cuts at 0 and at the end of a record are valid input with fewer items, while the other
        // cuts end inside a record.
        for (int cut = 0; cut <= records.size(); ++cut)
            cases.append({"cut", records.left(cut), 3});
        // Version 2 has no hash, so the four bytes of the first one are taken as the start of the
        // next record. The outcome matters less than both readers agreeing on it.
        cases.append({"whole, version 2", records, 2});
        cases.append({"another class", records + otherClass + records, 3});
        cases.append({"unusable name", records + badName, 3});
        // The class and an empty parent path come first, so that the bad length is the name's and
        // not the path's.
        cases.append({"odd name length", records + QByteArray::fromHex("000000010000000000000003") + records, 3});
        cases.append({"name past the end", records + QByteArray::fromHex("00000001000000007ffffffe"), 3});
        cases.append({"name of 4 GiB", records + QByteArray::fromHex("0000000100000000fffffff0") + records, 3});
        for (const Case &c : qAsConst(cases))
        {
            QDataStream stream(c.bytes);
            stream.setVersion(QDataStream::Qt_5_9);
            ZELRecordReader memory(c.bytes);
            const ReadBack expected = readAllRecords(stream, c.version);
            const ReadBack got = readAllRecords(memory, c.version);
            const QByteArray what = QByteArray(c.what) + " at " + QByteArray::number(c.bytes.size());
            QVERIFY2(got.items == expected.items, what);
            QVERIFY2(got.status == expected.status, what);
            QVERIFY2(got.stopped == expected.stopped, what);
            QVERIFY2(got.written == expected.written, what);
            // Agreement alone would also hold if both readers failed in the same way, so for the
            // whole input the result is pinned: three items, no error and the same bytes written
            // back.
            if (c.bytes.size() == records.size() && c.version == 3)
            {
                QCOMPARE(got.items, 3);
                QCOMPARE(got.status, QDataStream::Ok);
                QCOMPARE(got.written.toHex(), records.toHex());
            }
        }
    }

    // Names of one-byte characters are kept apart from the others: set or read from a record, every kind of name
    // comes back as it was, writes the same record, prints alike and is found by a look-up in another case.
    void namesOfEveryKindActAlike_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lookUp");
        QTest::newRow("ASCII") << QStringLiteral("Report 2020.pdf") << QStringLiteral("REPORT 2020.PDF");
        QTest::newRow("accents") << QStringLiteral("R\u00e9sum\u00e9 \u00c5ngstr\u00f6m")
                                 << QStringLiteral("R\u00c9SUM\u00c9 \u00e5NGSTR\u00d6M");
        // y with diaeresis is one byte; its capital is not.
        QTest::newRow("y diaeresis") << QStringLiteral("\u00ff.txt") << QStringLiteral("\u0178.TXT");
        // U+0100 is the lowest value that no longer fits in one byte, so a name starting with it
        // must not be kept in the narrow form.
        QTest::newRow("first unit past one byte") << QStringLiteral("\u0100bc") << QStringLiteral("\u0101BC");
        QTest::newRow("wide") << QStringLiteral("\u4e2d\u6587 \U0001F600") << QStringLiteral("\u4e2d\u6587 \U0001F600");
        // Long names in both forms, where a buffer of a small fixed size would cut them off.
        QTest::newRow("long, one byte") << QString(600, QChar(0xe9)) << QString(600, QChar(0xc9));
        QTest::newRow("long, wide") << QString(600, QChar(0x4e2d)) << QString(600, QChar(0x4e2d));
    }
    void namesOfEveryKindActAlike()
    {
        QFETCH(QString, name);
        QFETCH(QString, lookUp);
        auto vault = newVault();
        auto *file = new TestFile(vault.get());
        vault->addItem_imp(file);
        file->SetName_imp(name);
        QCOMPARE(file->GetName(), name);
        QCOMPARE(file->GetItemName().toString(), name);
        QVERIFY(file->GetItemName() == name);
        QCOMPARE(vault->getItem_imp(lookUp), file);
        // One character more must not be found, so the look-up compares whole names.
        QCOMPARE(vault->getItem_imp(lookUp + QLatin1Char('x')), nullptr);
        // Names that match when case is ignored must share this hash, or a look-up that relies on
        // it would miss them.
        QCOMPARE(ZELItemContainer::foldedNameHash(file->GetItemName()), ZELItemContainer::foldedNameHash(lookUp));

        const QByteArray id = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        const QByteArray date = storedDate(2459381, 49530123, 1);
        file->SetId(QUuid::fromRfc4122(id));
        file->SetOriginalSize(5);
        file->SetCurrentSize(517);
        // The file's dates differ from those in the record, so the two are not equal. An equal
        // record could hand back the object that is already in the vault, and the last check needs
        // two separate ones.
        file->SetCreatedDate(QDateTime());
        file->AssignModifiedDate(QDateTime());
        const QByteArray stored = handRecord(1, QStringLiteral("V"), name, id, 5, 517, date, date, be(7, 4));
        QDataStream::Status status;
        std::unique_ptr<ZELItem> back(readRecord(stored, 3, vault.get(), &status));
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(back);
        QCOMPARE(back->GetName(), name);
        QVERIFY(back->GetItemName() == file->GetItemName());
        // The print must depend on the name alone, not on whether it was set or read.
        QCOMPARE(back->namePrint(), file->namePrint());
        QCOMPARE(record(back.get(), 3).toHex(), stored.toHex());
        // The name is replaced by one of another length and, for the y with diaeresis, one that no
        // longer fits in one-byte form.
        const QString renamed = lookUp + QStringLiteral("~");
        back->SetName_imp(renamed);
        QCOMPARE(back->GetName(), renamed);
        QVERIFY(back->namePrint() != file->namePrint());
    }

    void rereadingEqualRecordsKeepsObjectsAndMarksChain()
    {
        auto vault = newVault();
        ZELFolder *docs = vault->addFolder_imp(QStringLiteral("Docs"));
        ZELFile *file = docs->addFile_imp();
        const QByteArray bytes = record(file, 3);

        QDataStream::Status status;
        // An equal record gives back the existing object, so pointers held elsewhere stay valid.
        ZELItem *again = readRecord(bytes, 3, docs, &status);
        QCOMPARE(again, static_cast<ZELItem *>(file));
        // Version 2 and up: taken out for the caller to put back.
        QCOMPARE(docs->getItemCount_imp(), 0);
        QVERIFY(docs->isSaveNeeded());
        QVERIFY(vault->isSaveNeeded());
        // Needed both to restore the tree and to hand ownership back to the folder; it must also
        // happen before the next record is written, since that takes its parent path from the
        // folder.
        docs->addItem_imp(again);

        // Version 1 places the record by its parent path, below the given container.
        const QByteArray v1 = record(file, 1);
        // The vault is passed in, not docs, so finding the file proves that the stored path was
        // followed. Unlike above, the item stays in its folder, where it must appear exactly once.
        ZELItem *placed = readRecord(v1, 1, vault.get(), &status);
        QCOMPARE(placed, static_cast<ZELItem *>(file));
        QCOMPARE(docs->children_imp(), QList<ZELItem *>{file});
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included after it.
BRELWICK_TEST_MAIN(TestItems)
#include "tst_items.moc"
