/*
 * Builds a small folder tree in a temporary vault, saves it from the folder Docs down, and checks
 * the index files as raw bytes, as decrypted records, or through a second vault object opened on
 * the same directory. That second object starts without children, so what it shows comes from
 * disk. Around this round trip the tests make saves fail at a chosen step, damage or tamper with
 * indexes, change folders before and after their first look-up, upgrade from format 2 to 3, walk
 * unloaded trees and save from two threads.
 */
#include "testfiles.h"
#include "testmain.h"

#include "core/atomicfile.h"
#include "core/zelcryptofile.h"
#include "core/zelexception.h"
#include "vault/itemstopaths.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>

#include <QMap>
#include <QThread>

#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

using brelwick_test::makeFile;
using brelwick_test::readWholeFile;
using Cindral::AtomicFile;

namespace
{
// Adds a file record with made-up sizes and no content on disk, so a 5,000,000,000-byte file costs
// nothing and still tests sizes beyond 32 bits. The creation date is three days before the
// modified one: 1 June gives 29 May.
ZELFile *file(ZELItemContainer *c, const QString &name, quint64 size, const QDateTime &modified)
{
    ZELFile *f = c->addFile_imp();
    f->SetName_imp(name);
    f->SetOriginalSize(size);
    f->SetCurrentSize(size + 512);
    f->SetCreatedDate(modified.addDays(-3));
    f->AssignModifiedDate(modified);
    return f;
}

// Compares two subtrees record by record, loading the second one's folders from their indexes.
void compareTrees(ZELItemContainer *expected, ZELItemContainer *actual)
{
    // children_imp takes the expected side as it stands in memory, while getItemCount and
    // getItemAt read the other side's index when it is not loaded yet. Comparing the counts first
    // keeps getItemAt(i) within the list.
    const QList<ZELItem *> want = expected->children_imp();
    QCOMPARE(actual->getItemCount(), want.size());
    for (int i = 0; i < want.size(); ++i)
    {
        ZELItem *a = actual->getItemAt(i);
        ZELItem *e = want.at(i);
        QVERIFY2(*a == *e, qPrintable(e->GetName()));
        if (auto *ec = item_cast<ZELItemContainer *>(e))
        {
            auto *ac = item_cast<ZELItemContainer *>(a);
            QVERIFY(ac);
            QVERIFY(!ac->isLoaded()); // folders read from a record wait for their first use
            compareTrees(ec, ac);
            // A failed check in the nested call returns from that call only, so this level has to
            // ask before it goes on.
            if (QTest::currentTestFailed())
                return;
        }
        // Format 3 stores the hashes; format 2 computes them from the loaded children.
        QCOMPARE(a->GetHash(), e->GetHash());
    }
}

// The records a container's index holds, decrypted (and inflated from format 3 on).
QByteArray storedRecords(ZELItemContainer *c, const ZELKey &key, uint format)
{
    ZELCryptoFile index(c->getIndexFilePhysicalName(false));
    ZELCipher cipher = ZELCipherAES256;
    unsigned int version = 0;
    // An index that does not open gives an empty array, which the callers' comparison with the
    // streamed records then reports.
    if (index.open(QIODevice::ReadOnly, &cipher, key, &version, QStringLiteral("header")) != ZELCryptoFile::Opened)
        return QByteArray();
    QByteArray records = index.readAll();
    if (format < 3)
        return records;
    // From format 3 on the payload is a single QByteArray as QDataStream writes it, a 4-byte
    // length and then the data. It has to be streamed out first, because qUncompress expects the
    // compressed data without that length in front.
    QDataStream in(records);
    in.setVersion(QDataStream::Qt_5_9);
    QByteArray compressed;
    in >> compressed;
    return qUncompress(compressed);
}

// The records of a container's children as a data stream writes them.
QByteArray streamedRecords(ZELItemContainer *c, uint format)
{
    QByteArray expected;
    QDataStream out(&expected, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    // The children go out in list order with nothing between them, so comparing this with the
    // stored bytes also checks the order of the records.
    for (ZELItem *child : c->children_imp())
        child->serialize_imp(out, format);
    return expected;
}
} // namespace

class TestFolderIndex : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Made once and handed to each vault that must read the tree. A ZELKey made anew does not open
    // it, as wrongKeyIsResultTwelve shows.
    ZELKey m_key;
    std::unique_ptr<ZELVault> m_vault;
    // These three point into the tree of m_vault, so they hold only until the next buildTree
    // replaces that vault.
    ZELFolder *m_docs = nullptr;
    ZELFolder *m_sub = nullptr;
    ZELFolder *m_empty = nullptr;

    // Opens a new vault object on the same directory. The root is marked as loaded, so it counts
    // as read although it has no children; docsAgain then adds the one folder a test needs. Format
    // and target format start out equal, and the upgrade test raises the target alone.
    std::unique_ptr<ZELVault> openVault(uint format, const ZELKey &key)
    {
        auto v = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), m_dir->path(), ZELCipherAES256, key);
        v->setFormatVersion(format);
        v->setTargetFormatVersion(format);
        v->setLoaded(true);
        return v;
    }

    // A folder object that names the saved Docs folder, as a parent's index would give it.
    ZELFolder *docsAgain(ZELVault *v)
    {
        auto *f = new ZELFolder(v, QStringLiteral("Docs"));
        // The index file is named after the folder's ID, not its name, so the copied ID is what
        // leads load() to the saved file.
        f->SetId(m_docs->GetId());
        v->addItem_imp(f);
        return f;
    }

    // Makes Docs with a.txt, Sub and Empty in this order, and two files in Sub. Tests below pick
    // children by position (0, 1, 2) and count on these numbers, so a change here has to be
    // carried through to them. The names and dates are chosen to cover non-ASCII letters,
    // milliseconds and an empty file.
    void buildTree(uint format)
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_vault = openVault(format, m_key);
        const QDateTime t(QDate(2023, 6, 1), QTime(9, 30, 15, 250), Qt::LocalTime);
        m_docs = m_vault->addFolder_imp(QStringLiteral("Docs"));
        file(m_docs, QStringLiteral("a.txt"), 5, t);
        m_sub = m_docs->addFolder_imp(QStringLiteral("Sub"));
        file(m_sub, QStringLiteral("Über groß.bin"), 5000000000ull, t.addSecs(77));
        file(m_sub, QStringLiteral("two"), 0, t.addDays(-400));
        m_empty = m_docs->addFolder_imp(QStringLiteral("Empty"));
    }

private slots:
    // The injector is static and would outlive its test: a check that fails returns before the
    // test's own reset is reached. Clearing it on both sides keeps it from failing the saves of
    // the next test.
    void init() { AtomicFile::setFailureInjector({}); }
    void cleanup() { AtomicFile::setFailureInjector({}); }

    void savedTreeLoadsBackIdentical_data()
    {
        QTest::addColumn<uint>("format");
        QTest::newRow("format 2") << 2u;
        QTest::newRow("format 3") << 3u;
    }
    void savedTreeLoadsBackIdentical()
    {
        QFETCH(uint, format);
        buildTree(format);
        // One save on Docs writes the whole subtree, which is why the mark on Sub has to be gone
        // as well.
        QCOMPARE(m_docs->save(), 0);
        QVERIFY(!m_docs->isSaveNeeded());
        QVERIFY(!m_sub->isSaveNeeded());

        for (ZELItemContainer *c : {static_cast<ZELItemContainer *>(m_docs), static_cast<ZELItemContainer *>(m_sub),
                                    static_cast<ZELItemContainer *>(m_empty)})
        {
            // The file name is the ID as 32 hex digits. Format 2 puts it in a folder named after
            // the first two digits, format 3 in idx: an ID starting with 3f0c gives 3f/3f0c... in
            // the one and idx/3f0c... in the other.
            const QString hex = c->GetId().toString(QUuid::Id128);
            const QString sub = format < 3 ? hex.left(2) : QStringLiteral("idx");
            QCOMPARE(c->getIndexFilePhysicalName(false), m_dir->path() + "/" + sub + "/" + hex);
            const QByteArray stored = readWholeFile(c->getIndexFilePhysicalName(false));
            QVERIFY(stored.size() >= 512 + 24);
            // QDataStream writes a QString as big-endian UTF-16, so a readable "Sub" would contain
            // the bytes 53 00 75 00 62. The length 5 is given because the array would otherwise
            // end at the first zero byte.
            QVERIFY(!stored.contains(QByteArray("S\0u\0b", 5))); // names are not readable on disk
            QCOMPARE(m_vault->watchedContainer(c->getIndexFilePhysicalName(false)), c);
        }

        auto again = openVault(format, m_key);
        ZELFolder *docs = docsAgain(again.get());
        QCOMPARE(docs->load(), 0);
        QVERIFY(docs->isLoaded());
        // Loading must not mark a folder as changed, or the next save would write it again for
        // nothing.
        QVERIFY(!docs->isSaveNeeded());
        compareTrees(m_docs, docs);
    }

    // A folder's index holds the very bytes a data stream of its children's records writes, whatever form their
    // dates take (local, UTC, an offset, a zone, none, a new file's "now") and with a hash to work out again.
    void indexHoldsTheStreamOfItsRecords_data()
    {
        QTest::addColumn<uint>("format");
        QTest::newRow("format 2") << 2u;
        QTest::newRow("format 3") << 3u;
    }
    void indexHoldsTheStreamOfItsRecords()
    {
        QFETCH(uint, format);
        buildTree(format);
        const QDate day(2023, 6, 1);
        // QDataStream stores the kind of time with each date, and adds the offset or the zone for
        // those two kinds, so these records differ in length and layout as well as in value.
        file(m_sub, QStringLiteral("utc"), 1, QDateTime(day, QTime(1, 2, 3), Qt::UTC));
        file(m_sub, QStringLiteral("offset"), 2, QDateTime(day, QTime(1, 2, 3), Qt::OffsetFromUTC, -7200));
        file(m_sub, QStringLiteral("zoned"), 3, QDateTime(day, QTime(1, 2, 3), QTimeZone("Asia/Tokyo")));
        ZELFile *none = file(m_sub, QStringLiteral("no date"), 4, QDateTime());
        none->SetCreatedDate(QDateTime());
        // The character lies outside the 16-bit range and takes two UTF-16 units, so the name is
        // one unit longer than it looks.
        m_sub->addFile_imp()->SetName_imp(QStringLiteral("new \U0001F600"));
        ZELFile *rehashed = file(m_sub, QStringLiteral("rehashed"), 6, QDateTime(day, QTime(5, 0), Qt::LocalTime));
        rehashed->SetOriginalSize(7); // drops the hash
        QCOMPARE(m_docs->save(), 0);

        for (ZELItemContainer *c : {static_cast<ZELItemContainer *>(m_docs), static_cast<ZELItemContainer *>(m_sub)})
        {
            QByteArray expected;
            {
                QDataStream out(&expected, QIODevice::WriteOnly);
                out.setVersion(QDataStream::Qt_5_9);
                for (ZELItem *child : c->children_imp())
                    child->serialize_imp(out, format);
                // A stream that had failed would leave the expected bytes short, and the
                // comparison below would then blame the index.
                QCOMPARE(out.status(), QDataStream::Ok);
            }
            ZELCryptoFile index(c->getIndexFilePhysicalName(false));
            ZELCipher cipher = ZELCipherAES256;
            unsigned int version = 0;
            QCOMPARE(int(index.open(QIODevice::ReadOnly, &cipher, m_key, &version, QStringLiteral("header"))),
                     int(ZELCryptoFile::Opened));
            QByteArray records = index.readAll();
            if (format >= 3)
            {
                QDataStream in(records);
                in.setVersion(QDataStream::Qt_5_9);
                QByteArray compressed;
                in >> compressed;
                records = qUncompress(compressed);
            }
            // Hex keeps the bytes printable when the comparison fails.
            QCOMPARE(records.toHex(), expected.toHex());
        }
    }

    // A save of many changed folders writes their indexes on several threads at once. Each holds the bytes one
    // thread would have written; one that cannot be written fails the whole save, which then changes no index, leaves
    // no temporary and keeps every folder marked, so that the next save writes them all.
    void manyChangedFoldersSwitchTogether_data()
    {
        QTest::addColumn<bool>("wholeVault");
        QTest::newRow("a folder's save") << false;
        QTest::newRow("the vault's save") << true;
    }
    void manyChangedFoldersSwitchTogether()
    {
        QFETCH(bool, wholeVault);
        buildTree(3);
        const QDateTime t(QDate(2024, 3, 9), QTime(8, 0), Qt::LocalTime);
        QList<ZELFolder *> folders;
        for (int i = 0; i < 24; ++i)
        {
            ZELFolder *f = m_docs->addFolder_imp(QStringLiteral("f%1").arg(i));
            for (int j = 0; j < 40; ++j)
                file(f, QStringLiteral("file %1 of %2").arg(j).arg(i), quint64(i * 1000 + j), t.addSecs(i * 60 + j));
            folders << f;
        }
        // Both rows run the same checks; they differ in whether the save starts at the vault's
        // root or at Docs.
        auto saveAll = [&]() { return wholeVault ? m_vault->save() : m_docs->save(); };
        QCOMPARE(saveAll(), 0);
        // Holds the index bytes of the 24 folders after the good save. It serves twice: the
        // injector uses its keys to tell these indexes from other files being written, and the
        // check after the failed save uses its values.
        QMap<QString, QByteArray> before;
        for (ZELFolder *f : qAsConst(folders))
        {
            before.insert(f->getIndexFilePhysicalName(false), readWholeFile(f->getIndexFilePhysicalName(false)));
            file(f, QStringLiteral("added"), 1, t);
        }
        const QString failing = folders.at(17)->getIndexFilePhysicalName(false);

        std::mutex mutex;
        std::set<std::thread::id> writers;
        // Runs on whichever thread is writing, so the set of thread IDs needs the mutex, while
        // before and failing are only read during the save. Returning true makes the step fail,
        // here the write of a single index out of the 24.
        AtomicFile::setFailureInjector([&](AtomicFile::Step step, const QString &target) {
            if (step == AtomicFile::StepCreate && before.contains(target))
            {
                {
                    // The lock covers the insert alone. Held during the sleep as well, it would
                    // make the writers wait for each other and spoil the overlap the sleep is
                    // there for.
                    std::lock_guard<std::mutex> guard(mutex);
                    writers.insert(std::this_thread::get_id());
                }
                // Long enough for the other writers to take their share.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return step == AtomicFile::StepWrite && target == failing;
        });
        QVERIFY(saveAll() != 0);
        AtomicFile::setFailureInjector({});
        // With one processor a single writer is acceptable, so the check applies only where
        // threads can run side by side.
        if (QThread::idealThreadCount() > 1)
            QVERIFY2(writers.size() > 1, "the indexes were written one after the other");
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(readWholeFile(it.key()) == it.value(), qPrintable(it.key()));
        for (ZELFolder *f : qAsConst(folders))
            QVERIFY(f->isSaveNeeded());
        // Docs is checked apart from the list, because its own index has to be written again too
        // once the folders below it have changed.
        QVERIFY(m_docs->isSaveNeeded());
        // Hidden files are listed too, so a temporary that starts with a dot would be found as
        // well.
        const QStringList left = QDir(m_dir->path() + "/idx").entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : left)
            QVERIFY2(!AtomicFile::isTemporaryName(name), qPrintable(name));

        // This second save gets no new changes. It can write the added files only because the
        // failed one left the marks in place.
        QCOMPARE(saveAll(), 0);
        for (ZELFolder *f : qAsConst(folders))
        {
            QVERIFY(!f->isSaveNeeded());
            QCOMPARE(storedRecords(f, m_key, 3).toHex(), streamedRecords(f, 3).toHex());
        }
        QCOMPARE(storedRecords(m_docs, m_key, 3).toHex(), streamedRecords(m_docs, 3).toHex());
        auto again = openVault(3, m_key);
        ZELFolder *docs = docsAgain(again.get());
        QCOMPARE(docs->load(), 0);
        compareTrees(m_docs, docs);
    }

    // A loaded folder makes its name table on the first look-up (an empty one makes none): changes made
    // before that, and after it, are all seen, as they were with the table made at once.
    void loadedFolderLookUpsFollowChangesMadeBeforeTheFirst()
    {
        buildTree(3);
        QCOMPARE(m_docs->save(), 0);
        auto again = openVault(3, m_key);
        ZELFolder *docs = docsAgain(again.get());
        QCOMPARE(docs->load(), 0);
        // Sub and Empty are taken by position, because finding them by name would be the first
        // look-up and would make the table too early.
        auto *sub = item_cast<ZELFolder *>(docs->children_imp().value(1));
        auto *empty = item_cast<ZELFolder *>(docs->children_imp().value(2));
        QVERIFY(sub && empty);
        QCOMPARE(sub->load(), 0);
        QCOMPARE(empty->load(), 0);

        // No look-up yet in Docs: a rename, a move out, a move in and an add.
        ZELItem *a = docs->children_imp().value(0);
        a->SetName_imp(QStringLiteral("Renamed.TXT"));
        ZELItem *two = sub->children_imp().value(1);
        // A move has two halves: the item leaves one folder's list before it joins the other's.
        // Both folders must then answer correctly, Sub by no longer finding the name and Docs by
        // finding it.
        sub->removeItem_imp(two);
        docs->addItem_imp(two);
        ZELItem *uber = sub->children_imp().value(0);
        ZELFile *added = docs->addFile_imp();
        added->SetName_imp(QStringLiteral("added"));
        // This is the first look-up in Docs, made after the rename, the move and the add. A table
        // filled from the names as loaded would still find a.txt here.
        QCOMPARE(docs->getItem_imp(QStringLiteral("a.txt")), nullptr);
        QCOMPARE(docs->getItem_imp(QStringLiteral("renamed.txt")), a);
        QCOMPARE(docs->getItem_imp(QStringLiteral("two")), two);
        QCOMPARE(sub->getItem_imp(QStringLiteral("two")), nullptr);
        QCOMPARE(sub->getItem_imp(QString::fromUtf8("ÜBER GROSS.bin")), nullptr); // no full case folding
        // Letters that map one to one match in either case, as Ü and ü do. The ß does not match
        // SS, which is two letters, so the look-up above finds nothing.
        QCOMPARE(sub->getItem_imp(QString::fromUtf8("über groß.BIN")), uber);
        QVERIFY(docs->exists_imp(QStringLiteral("ADDED")));
        // "Two" collides with the moved "two" because names are compared without regard to case;
        // the result keeps the spelling asked for. The number goes after the whole name, extension
        // included, as "über groß.bin_1" shows further down.
        QCOMPARE(docs->generateName(QStringLiteral("Two")), QStringLiteral("Two_1"));
        // And after the table exists: a delete and a rename.
        QVERIFY(docs->deleteItem_imp(QStringLiteral("two")));
        QCOMPARE(docs->getItem_imp(QStringLiteral("two")), nullptr);
        added->SetName_imp(QStringLiteral("later"));
        QCOMPARE(docs->getItem_imp(QStringLiteral("added")), nullptr);
        QCOMPARE(docs->getItem_imp(QStringLiteral("LATER")), added);

        // The empty folder answers before and after it has children.
        QCOMPARE(empty->getItem_imp(QStringLiteral("x")), nullptr);
        QVERIFY(!empty->exists_imp(QStringLiteral("x")));
        sub->removeItem_imp(uber);
        empty->addItem_imp(uber);
        QCOMPARE(empty->getItem_imp(QString::fromUtf8("Über Groß.bin")), uber);
        QCOMPARE(empty->generateName(QString::fromUtf8("über groß.bin")), QString::fromUtf8("über groß.bin_1"));
        again->freeDetachedItems();
    }

    void unchangedFoldersAreNotWrittenAgain()
    {
        buildTree(3);
        QCOMPARE(m_docs->save(), 0);
        const QString docsIdx = m_docs->getIndexFilePhysicalName(false);
        const QString subIdx = m_sub->getIndexFilePhysicalName(false);
        const QString emptyIdx = m_empty->getIndexFilePhysicalName(false);
        const QByteArray docs0 = readWholeFile(docsIdx), sub0 = readWholeFile(subIdx), empty0 = readWholeFile(emptyIdx);

        QCOMPARE(m_docs->save(), 0); // nothing needs a save: nothing is written (each write has a new IV)
        QCOMPARE(readWholeFile(docsIdx), docs0);
        QCOMPARE(readWholeFile(subIdx), sub0);

        // Only Sub gets a new child, yet the index of Docs has to change with it, since a change
        // below a folder reaches its parent. Empty is a sibling and keeps its bytes.
        m_sub->addFolder(QStringLiteral("New"));
        QCOMPARE(m_docs->save(), 0);
        QVERIFY(readWholeFile(subIdx) != sub0);
        QVERIFY(readWholeFile(docsIdx) != docs0);
        QCOMPARE(readWholeFile(emptyIdx), empty0);
    }

    void failedWriteKeepsPreviousIndexAndTheMark_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("write") << int(AtomicFile::StepWrite);
        QTest::newRow("sync") << int(AtomicFile::StepSync);
        QTest::newRow("killed before the rename") << int(AtomicFile::StepRename);
    }
    void failedWriteKeepsPreviousIndexAndTheMark()
    {
        QFETCH(int, step);
        buildTree(3);
        QCOMPARE(m_docs->save(), 0);
        const QString subIdx = m_sub->getIndexFilePhysicalName(false);
        const QString docsIdx = m_docs->getIndexFilePhysicalName(false);
        const QByteArray sub0 = readWholeFile(subIdx), docs0 = readWholeFile(docsIdx);

        m_sub->addFolder(QStringLiteral("Later"));
        // The indexes switch together through the save journal: its own rename is the point of no return.
        AtomicFile::setFailureInjector([step, subIdx](AtomicFile::Step s, const QString &target) {
            // Hits Sub's index or the journal, but not the index of Docs. That one has to stay as
            // it was because the save fails as a whole, not because its own write was stopped.
            return int(s) == step && (target == subIdx || target.endsWith(QLatin1String("/journal.dat")));
        });
        QVERIFY(m_docs->save() != 0);
        AtomicFile::setFailureInjector({});
        QCOMPARE(readWholeFile(subIdx), sub0);
        QCOMPARE(readWholeFile(docsIdx), docs0); // a folder above a failed one is not written either
        QVERIFY(m_sub->isSaveNeeded());
        QVERIFY(m_docs->isSaveNeeded());

        // The previous state still loads, and the next save catches up.
        auto again = openVault(3, m_key);
        ZELFolder *docs = docsAgain(again.get());
        QCOMPARE(docs->load(), 0);
        auto *sub = item_cast<ZELItemContainer *>(docs->getItem(QStringLiteral("Sub")));
        // The second vault reads Sub from disk at this point, between the failed save and the next
        // one, so it sees the two files without the folder Later.
        QCOMPARE(sub->getItemCount(), 2);
        QCOMPARE(m_docs->save(), 0);
        // Sub is loaded here already and would go on showing its two old children, so it has to be
        // read again explicitly to see the third.
        QCOMPARE(sub->load(), 0);
        QCOMPARE(sub->getItemCount(), 3);
        // One index each for Docs, Sub, Empty and Later; a fifth file would be something the
        // failed attempt left behind.
        QVERIFY(QDir(m_dir->path() + "/idx").entryList(QDir::Files | QDir::Hidden).size() == 4);
    }

    void damagedIndexFailsAndChangesNothing_data()
    {
        QTest::addColumn<uint>("format");
        QTest::addColumn<QString>("damage");
        for (uint f : {2u, 3u})
        {
            const QByteArray tag = "format " + QByteArray::number(f) + ": ";
            QTest::newRow(tag + "truncated") << f << "truncate";
            QTest::newRow(tag + "empty file") << f << "empty";
        }
        // Format 2 has no record count, so only format 3 can tell a bare envelope from an empty folder.
        QTest::newRow("format 3: envelope only") << 3u << "header";
        QTest::newRow("format 3: corrupt compressed payload") << 3u << "flip";
    }
    void damagedIndexFailsAndChangesNothing()
    {
        QFETCH(uint, format);
        QFETCH(QString, damage);
        buildTree(format);
        QCOMPARE(m_docs->save(), 0);
        auto again = openVault(format, m_key);
        ZELFolder *docs = docsAgain(again.get());
        // The folder is loaded from the good file first, so that there is a state for the failing
        // load to preserve.
        QCOMPARE(docs->load(), 0);
        const QList<ZELItem *> before = docs->children_imp();

        const QString idx = m_docs->getIndexFilePhysicalName(false);
        QByteArray bytes = readWholeFile(idx);
        if (damage == "truncate")
            bytes.chop(7);
        else if (damage == "empty")
            bytes.clear();
        else if (damage == "header")
            bytes = bytes.left(512 + 24);
        else
            bytes[bytes.size() - 10] = char(bytes[bytes.size() - 10] ^ 0x5a); // inside the zlib stream
        makeFile(idx, bytes);

        QCOMPARE(docs->load(), 1);
        // The lists hold pointers, so this asks for the very same child objects and not for equal
        // ones read again.
        QCOMPARE(docs->children_imp(), before);
        QVERIFY(docs->isLoaded());
        QCOMPARE(readWholeFile(idx), bytes);
        // Records read before the damage was noticed must not be left with the vault as detached
        // items.
        QCOMPARE(again->detachedItemCount(), 0);
    }

    void wrongKeyIsResultTwelve()
    {
        buildTree(3);
        QCOMPARE(m_docs->save(), 0);
        // A second key made without arguments serves as the wrong one, so the test relies on two
        // such keys being different.
        auto other = openVault(3, ZELKey());
        ZELFolder *docs = docsAgain(other.get());
        // A wrong key has its own result, 12, apart from the 1 that a damaged index gives, so a
        // caller can tell the two cases from each other.
        QCOMPARE(docs->load(), 12);
        QVERIFY(!docs->isLoaded());
        QCOMPARE(docs->getItemCount(), 0);
    }

    void hostileNamesAndUnknownClassesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("dot dot") << "..";
        QTest::newRow("slash") << "../../etc";
        // The zero character is added as a QChar, because a C string literal would end before it.
        QTest::newRow("nul") << QString("a") + QChar(0);
    }
    void hostileNamesAndUnknownClassesAreRefused()
    {
        QFETCH(QString, name);
        buildTree(3);
        m_sub->getItem(QStringLiteral("two"))->SetName_imp(name); // as a tampered index would carry it
        QCOMPARE(m_docs->save(), 0);
        auto again = openVault(3, m_key);
        ZELFolder *docs = docsAgain(again.get());
        // Docs still loads: the bad name is in Sub's own index, and Docs holds only the record of
        // Sub.
        QCOMPARE(docs->load(), 0);
        auto *sub = item_cast<ZELItemContainer *>(docs->getItem(QStringLiteral("Sub")));
        const QByteArray stored = readWholeFile(m_sub->getIndexFilePhysicalName(false));
        QCOMPARE(sub->load(), 1);
        // One refused name refuses the whole index. The good record for "Über groß.bin" is not
        // kept either, so the count is 0 and not 1.
        QCOMPARE(sub->getItemCount(), 0);
        QVERIFY(!sub->isLoaded());
        QCOMPARE(readWholeFile(m_sub->getIndexFilePhysicalName(false)), stored);
    }

    void unknownClassThrowsAndKeepsChildren()
    {
        buildTree(3);
        // A vault placed inside a folder gives the index a record whose class a folder's load does
        // not accept. Saving it works; the error comes when Empty is read again.
        auto *stray = new ZELVault(m_empty, QStringLiteral("stray"), m_dir->path(), ZELCipherAES128, m_key);
        m_empty->addItem_imp(stray);
        QCOMPARE(m_docs->save(), 0);
        auto again = openVault(3, m_key);
        ZELFolder *docs = docsAgain(again.get());
        QCOMPARE(docs->load(), 0);
        auto *empty = item_cast<ZELItemContainer *>(docs->getItem(QStringLiteral("Empty")));
        QString text;
        // Starts at 0 so that a load which returns without throwing fails the comparison below.
        int code = 0;
        try
        {
            empty->load();
        }
        catch (const ZELException &e)
        {
            code = e.getErrorCode();
            text = QString::fromUtf8(e.what());
        }
        QCOMPARE(code, int(ZELErrorCode::GeneralError));
        QCOMPARE(text, QStringLiteral("Invalid class name in archive."));
        QVERIFY(!empty->isLoaded());
    }

    void deletedFilesGoOnlyAfterTheSave()
    {
        buildTree(3);
        ZELFile *a = item_cast<ZELFile *>(m_docs->getItem(QStringLiteral("a.txt")));
        const QString content = a->getFullPhysicalFileName();
        QVERIFY(QDir().mkpath(QFileInfo(content).path()));
        makeFile(content, "content");
        QCOMPARE(m_docs->save(), 0);

        QVERIFY(m_docs->deleteItem(QStringLiteral("A.TXT")));
        QVERIFY(m_docs->deleteItem(QStringLiteral("Sub")));
        // Taking the list leaves it to the test when the files go: they must still exist here,
        // before the save, and are handed to removePendingFiles only after it succeeded.
        const QStringList pending = m_vault->takePendingRemovals();
        QVERIFY(pending.contains(content));
        QVERIFY(pending.contains(m_sub->getIndexFilePhysicalName(false)));
        QVERIFY(QFile::exists(content));
        QCOMPARE(m_docs->save(), 0);
        ZELVault::removePendingFiles(pending);
        // The files may still be there when removePendingFiles returns, so the test waits for up
        // to ten seconds instead of checking once.
        QVERIFY(
            brelwick_test::waitUntil([&] { return !QFile::exists(content) && !QFile::exists(pending.last()); }, 10000));
        m_vault->freeDetachedItems();
    }

    void upgradeWritesUnderIdxAndReadsBackAsFormatThree()
    {
        buildTree(2);
        QCOMPARE(m_docs->save(), 0);
        const QString oldSub = m_sub->getIndexFilePhysicalName(false);
        QVERIFY(QFile::exists(oldSub));

        m_vault->setTargetFormatVersion(3);
        QAtomicInt stop(0);
        // The walk passes children before their parent, so Sub and Empty are upgraded before Docs.
        // The QCOMPARE returns only from the lambda; the walk goes on, and the test is still
        // recorded as failed.
        QVERIFY(m_docs->walkThrough([](ZELItemContainer *c) { QCOMPARE(ZELItemContainer::upgrade(c), 0); }, stop));
        // With true the name follows the layout of the target format, here under idx. oldSub was
        // taken with false while the vault was still at format 2.
        const QString newSub = m_sub->getIndexFilePhysicalName(true);
        QVERIFY(newSub.contains(QLatin1String("/idx/")));
        QVERIFY(QFile::exists(newSub));
        // The old files go only with the other deferred removals, after the vault's own index is saved.
        QVERIFY(QFile::exists(oldSub));
        QVERIFY(m_vault->pendingRemovals().contains(oldSub));

        auto again = openVault(3, m_key);
        ZELFolder *docs = docsAgain(again.get());
        QCOMPARE(docs->load(), 0);
        compareTrees(m_docs, docs);
    }

    // A walk over folders not in memory reads their indexes ahead on several threads: every container is
    // still passed once, after all of its children and with its own children read, and the thread's timers
    // keep firing meanwhile.
    void walkReadsAheadAndStillVisitsEachContainerOnceAfterItsChildren()
    {
        buildTree(3);
        const QDateTime t(QDate(2023, 6, 1), QTime(9, 30), Qt::UTC);
        for (int i = 0; i < 40; ++i)
        {
            ZELFolder *f = m_docs->addFolder_imp(QStringLiteral("F%1").arg(i));
            file(f, QStringLiteral("x.txt"), 1, t);
            for (int j = 0; j < 5; ++j)
                file(f->addFolder_imp(QStringLiteral("G%1").arg(j)), QStringLiteral("y.txt"), 1, t);
        }
        QCOMPARE(m_docs->save(), 0);
        auto again = openVault(3, m_key);
        ZELFolder *docs = docsAgain(again.get());

        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        // An interval of 0 fires whenever the event loop runs, so a single tick is enough to show
        // that the walk kept processing events while it waited.
        ticker.start(0);
        QHash<ZELItemContainer *, int> passed;
        // Faults are collected here because a QVERIFY inside the lambda would end only that one
        // call, and the walk would carry on without naming the rest.
        QStringList faults;
        QAtomicInt stop(0);
        QVERIFY(docs->walkThrough(
            [&](ZELItemContainer *c) {
                if (!c->isLoaded())
                    faults << c->GetName() + QStringLiteral(" not read");
                for (ZELItem *child : c->children_imp())
                    if (child->GetClassID() == ZELItem::ClassFolder &&
                        !passed.contains(static_cast<ZELItemContainer *>(child)))
                        faults << child->GetName() + QStringLiteral(" after its parent");
                // Counted last, so a container is in the table only once its own checks are done.
                // The parent's look for its child folders in passed therefore proves the order.
                ++passed[c];
            },
            stop));
        QCOMPARE(faults, QStringList());
        // Docs, Sub and Empty, then 40 F folders, then 40 times 5 G folders: 243 containers. Files
        // are not passed to the callback.
        QCOMPARE(passed.size(), 3 + 40 + 200);
        for (int times : passed)
            QCOMPARE(times, 1);
        QVERIFY(ticks > 0);

        // A stop raised from inside ends the walk before the next container.
        auto third = openVault(3, m_key);
        ZELFolder *docs3 = docsAgain(third.get());
        int before = 0;
        QVERIFY(!docs3->walkThrough(
            [&](ZELItemContainer *) {
                // The flag goes up during the tenth call. The count staying at 10 shows that no
                // eleventh container was passed, though folders may already have been read ahead,
                // and walkThrough reports the early end by returning false.
                if (++before == 10)
                    stop.storeRelease(1);
            },
            stop));
        QCOMPARE(before, 10);
    }

    void walksAndJobsLoadFoldersUnderAReadLock()
    {
        buildTree(3);
        QCOMPARE(m_docs->save(), 0);
        auto again = openVault(3, m_key);
        ZELFolder *docs = docsAgain(again.get());
        ZELTimeouts::setLockTimeoutMs(200); // an attempt to take a write lock would show as a stall
        QElapsedTimer t;
        t.start();
        // The read lock stays held to the end of the test, so the walk has to load the folders
        // alongside it.
        ZELItemTryLocker held(docs, false, 100);
        QStringList visited;
        QAtomicInt stop(0);
        QVERIFY(docs->walkThrough([&](ZELItemContainer *c) { visited << c->GetName(); }, stop));
        QCOMPARE(visited, (QStringList{"Sub", "Empty", "Docs"}));

        auto third = openVault(3, m_key);
        ZELFolder *docs3 = docsAgain(third.get());
        ZELItemTryLocker held3(docs3, false, 100);
        QList<strItemToEncrypt> jobs;
        qint64 total = 0;
        QVERIFY(ItemsToPaths({docs3}, jobs, QStringLiteral("/out"), total));
        // Folders become jobs too: Docs, Sub and Empty plus three files make six. Only the files
        // count towards the total, 5 + 5,000,000,000 + 0 bytes.
        QCOMPARE(jobs.size(), 6);
        QCOMPARE(total, qint64(5 + 5000000000ll));
        QVERIFY(t.elapsed() < brelwick_test::scaledMs(2000));
        ZELTimeouts::reset();
    }

    void concurrentSavesDoNotCorrupt()
    {
        buildTree(3);
        std::atomic<int> failures{0};
        auto saver = [&] {
            for (int i = 0; i < 25; ++i)
            {
                try
                {
                    // The marks are set again in each round, since a save without them would write
                    // nothing. Two threads with 25 rounds each thus make up to 50 competing saves
                    // of the same indexes.
                    m_docs->setSaveNeeded();
                    m_sub->setSaveNeeded();
                    if (m_docs->save() != 0)
                        ++failures;
                }
                catch (const ZELException &)
                {
                    // An exception leaving a std::thread would end the whole program, so it is
                    // caught and counted as a failure, as is a non-zero result. The counter is
                    // atomic because both threads raise it.
                    ++failures;
                }
            }
        };
        std::thread one(saver), two(saver);
        one.join();
        two.join();
        QCOMPARE(failures.load(), 0);
        // Saves that all report success could still have mixed their output, so the tree is read
        // back and compared record by record.
        auto again = openVault(3, m_key);
        ZELFolder *docs = docsAgain(again.get());
        QCOMPARE(docs->load(), 0);
        compareTrees(m_docs, docs);
    }
};

BRELWICK_TEST_MAIN(TestFolderIndex)
#include "tst_folderindex.moc"
