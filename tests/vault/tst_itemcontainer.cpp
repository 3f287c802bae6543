/*
 * Exercises the in-memory tree of a vault: naming, look-ups by name and path, removal, counts,
 * sizes, sorting, walking, and the job list built for extraction. A test builds a fresh loaded
 * vault, fills it through the helpers below and compares what the container reports with literal
 * values, or for sorting also with a reference sort. Items that leave the tree by delete, unload
 * or clear stay allocated on a detached list until freeDetachedItems, and several tests count that
 * list. Content and index files of deleted items are queued as pending removals, not erased at
 * once.
 */
#include "testmain.h"

#include "core/zelexception.h"
#include "vault/itemstopaths.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <memory>

namespace
{
// Adds a child through the unlocked calls and names it directly, so no free name is looked for and
// duplicates can be made on purpose. The current size is set 512 above the plain one, so 100 gives
// 612 and a test that mixes up the two sizes fails.
ZELFile *file(ZELItemContainer *c, const QString &name, quint64 size = 0, const QDateTime &modified = QDateTime())
{
    ZELFile *f = c->addFile_imp();
    f->SetName_imp(name);
    f->SetOriginalSize(size);
    f->SetCurrentSize(size + 512);
    if (modified.isValid())
        f->AssignModifiedDate(modified);
    return f;
}

// Keeps the order of the child list, so comparing the result checks positions as well as names.
QStringList names(ZELItemContainer *c)
{
    QStringList out;
    for (ZELItem *i : c->children_imp())
        out << i->GetName();
    return out;
}

// Turns a thrown ZELException into its code so that it can be compared; 0 means nothing was
// thrown. Other exception types pass through, and text is left untouched when the call succeeds.
int exceptionCode(const std::function<void()> &f, QString *text = nullptr)
{
    try
    {
        f();
    }
    catch (const ZELException &e)
    {
        if (text)
            *text = QString::fromUtf8(e.what());
        return e.getErrorCode();
    }
    return 0;
}
} // namespace

// Qt Test runs the private slots, and a slot with a matching _data slot runs once per row. The
// temporary directory is the one thing the tests share; vaults are local to a test, so the slots
// can run in any order.
class TestItemContainer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    std::unique_ptr<ZELVault> newVault(const QString &name = QStringLiteral("V"))
    {
        auto v = std::make_unique<ZELVault>(nullptr, name, m_dir.path(), ZELCipherAES128, ZELKey());
        // Marks the empty vault as loaded so that the tests work on the tree in memory. An
        // unloaded vault reports a count of 0, as rowsAndCounts shows.
        v->setLoaded(true);
        return v;
    }

private slots:
    // The number goes after the whole name, extension included, starts at 1 and takes the first
    // free value. Names are compared without regard to case, but the wanted spelling is kept: with
    // A.TXT and a.txt_1 present, a.txt is taken, a.txt_1 is taken, so a.txt_2 is given.
    void uniqueNames_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("given");
        QTest::newRow("free") << QStringList{"a.txt"} << "b.txt"
                              << "b.txt";
        QTest::newRow("case and series") << QStringList{"A.TXT", "a.txt_1"} << "a.txt"
                                         << "a.txt_2";
        QTest::newRow("extension kept whole") << QStringList{"report.pdf"} << "Report.PDF"
                                              << "Report.PDF_1";
        QTest::newRow("gap reused") << QStringList{"x", "x_2"} << "x"
                                    << "x_1";
    }
    void uniqueNames()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, wanted);
        QFETCH(QString, given);
        auto vault = newVault();
        for (const QString &n : existing)
            file(vault.get(), n);
        // Asking for a name reserves nothing, so the folder added next gets the same answer. The
        // other way round, the folder would hold the name and generateName would move on to the
        // next number.
        QCOMPARE(vault->generateName(wanted), given);
        // A new folder under a taken name gets the same series.
        QCOMPARE(vault->addFolder(wanted)->GetName(), given);
    }

    void addedFileTakesNextFreeNameAndItsContentFolder()
    {
        auto vault = newVault();
        file(vault.get(), QStringLiteral("report.TXT"));
        // Just the last part of the path becomes the name, and its clash with report.TXT is found
        // despite the different case. The path need not exist on disk for the item to be added.
        ZELFile *f = vault->addFile(QStringLiteral("/somewhere/Report.txt"));
        QCOMPARE(f->GetName(), QStringLiteral("Report.txt_1"));
        QCOMPARE(vault->GetName(), QStringLiteral("V"));
        const QString content = f->getFullPhysicalFileName();
        const QString hex = f->GetId().toString(QUuid::Id128);
        // The content file lies in a subfolder named after the first two hex digits of the item's
        // id, so it does not depend on the item's name. The next check shows that addFile has
        // created that subfolder.
        QCOMPARE(content, m_dir.path() + "/" + hex.left(2) + "/" + hex);
        QVERIFY(QFileInfo(content).dir().exists());
        // A colon in the name is refused with code 3. The count of 2 below shows that the refused
        // file left no half-added child behind.
        QCOMPARE(exceptionCode([&] { vault->addFile(QStringLiteral("/somewhere/a:b.txt")); }), 3);
        QCOMPARE(vault->getItemCount(), 2);
    }

    void renameRules()
    {
        auto vault = newVault();
        vault->addFolder(QStringLiteral("Docs"));
        vault->addFolder(QStringLiteral("Music"));
        // The item is found despite the case, but a new name that differs in case alone changes
        // nothing and raises no error: the list still says Docs.
        vault->renameItem(QStringLiteral("docs"), QStringLiteral("DOCS"));
        QCOMPARE(names(vault.get()), (QStringList{"Docs", "Music"}));
        QString text;
        // The clash test ignores case too, so mUSIC collides with Music and the rename fails with
        // code 1.
        QCOMPARE(exceptionCode([&] { vault->renameItem(QStringLiteral("Docs"), QStringLiteral("mUSIC")); }, &text), 1);
        QCOMPARE(text, QStringLiteral("Duplicate item name."));
        QCOMPARE(exceptionCode([&] { vault->renameItem(QStringLiteral("Docs"), QStringLiteral("..")); }), 3);
        vault->renameItem(QStringLiteral("missing"), QStringLiteral("x")); // only logged
        vault->renameItem(QStringLiteral("Docs"), QStringLiteral("Papers"));
        // A rename keeps the item's place in the list: Papers stands where Docs stood.
        QCOMPARE(names(vault.get()), (QStringList{"Papers", "Music"}));
    }

    // Look-ups by name answer from the folder's name table: it follows every way a child's name or place
    // changes, case-insensitively as the names compare.
    void nameLookupsFollowEveryChange()
    {
        auto vault = newVault();
        ZELFolder *docs = vault->addFolder_imp(QStringLiteral("Docs"));
        ZELFolder *other = vault->addFolder_imp(QStringLiteral("Other"));
        // The sharp s separates two ways of ignoring case. Full upper-casing turns it into SS,
        // which would make straSSE.txt match; the look-up must not do that, while it must still
        // match the other letters in either case.
        ZELFile *a = file(docs, QStringLiteral("Straße.TXT"));
        ZELFile *b = file(docs, QStringLiteral("b"));
        auto found = [&](ZELItemContainer *c, const char *name) { return c->getItem_imp(QString::fromUtf8(name)); };
        QCOMPARE(found(docs, "straSSE.txt"), nullptr);
        QCOMPARE(found(docs, "STRAßE.txt"), a);
        QCOMPARE(found(docs, "file"), nullptr); // the name the helper's item had before it was named
        QCOMPARE(found(vault.get(), "docs"), docs);

        // From here the name changes by two routes, through the folder and then on the item
        // itself. The second has to reach the parent's table as well, or the old name would still
        // answer and the new one would not.
        docs->renameItem_imp(QStringLiteral("straße.txt"), QStringLiteral("Renamed"));
        QCOMPARE(found(docs, "straße.txt"), nullptr);
        QCOMPARE(found(docs, "RENAMED"), a);
        b->SetName_imp(QStringLiteral("Named Directly"));
        QCOMPARE(found(docs, "b"), nullptr);
        QCOMPARE(found(docs, "named directly"), b);
        QVERIFY(docs->exists_imp(QStringLiteral("Named directly")));
        // The name generator has to see the renamed item as well, otherwise it would hand out a
        // name that is already taken.
        QCOMPARE(docs->generateName(QStringLiteral("renamed")), QStringLiteral("renamed_1"));

        // A move: out of one folder, into another.
        docs->removeItem_imp(b);
        // removeItem_imp takes the item out without destroying it, so the same object can go into
        // the other folder.
        other->addItem_imp(b);
        QCOMPARE(found(docs, "named directly"), nullptr);
        QCOMPARE(found(other, "named directly"), b);

        QVERIFY(docs->deleteItem_imp(QStringLiteral("renamed")));
        QCOMPARE(found(docs, "renamed"), nullptr);
        QCOMPARE(docs->getItemCount_imp(), 0);

        // Two children of one name (an old index): the first in the list answers, and after it goes, the other.
        ZELFile *first = file(other, QStringLiteral("twin"));
        ZELFile *second = file(other, QStringLiteral("TWIN"));
        QCOMPARE(found(other, "Twin"), first);
        other->sort_imp(0, Qt::DescendingOrder);
        // The twins have equal names, so the expected answer is read from the list after the sort
        // instead of being assumed. What matters is that the table agrees with the list on which
        // twin comes first.
        QCOMPARE(found(other, "Twin"),
                 other->children_imp().indexOf(first) < other->children_imp().indexOf(second) ? first : second);
        other->removeItem_imp(first);
        QCOMPARE(found(other, "twin"), second);
        // An item taken out with removeItem_imp belongs to the caller, unlike deleted ones, which
        // wait on the vault's detached list.
        delete first;

        other->removeAll_imp();
        QCOMPARE(found(other, "twin"), nullptr);
        QCOMPARE(found(other, "named directly"), nullptr);
        vault->freeDetachedItems();
    }

    void deletingQueuesFilesUntilTheNextSave()
    {
        auto vault = newVault();
        ZELFolder *docs = vault->addFolder_imp(QStringLiteral("Docs"));
        ZELFolder *sub = docs->addFolder_imp(QStringLiteral("Sub"));
        ZELFile *inner = file(sub, QStringLiteral("inner.txt"));
        ZELFile *top = file(vault.get(), QStringLiteral("top.txt"));
        // Paths are taken while the items are still in the tree. This one also gets a real file,
        // so that the test can tell a queued removal from one already carried out.
        const QString topContent = top->getFullPhysicalFileName();
        QVERIFY(QDir().mkpath(QFileInfo(topContent).path()));
        QVERIFY(QFile(topContent).open(QIODevice::WriteOnly));
        // Deleting a folder has to queue everything below it: the content of inner.txt plus the
        // index files of Sub and Docs. With the content of top.txt that makes four paths.
        const QStringList expected{topContent, inner->getFullPhysicalFileName(), sub->getIndexFilePhysicalName(false),
                                   docs->getIndexFilePhysicalName(false)};

        QVERIFY(vault->deleteItem(QStringLiteral("TOP.txt")));
        QVERIFY(vault->deleteItem(QStringLiteral("docs")));
        QVERIFY(!vault->deleteItem(QStringLiteral("nothing")));
        QVERIFY(vault->getItemCount() == 0);
        QStringList pending = vault->pendingRemovals();
        // Both lists are sorted before the comparison, so the order in which removals are queued
        // is left open.
        pending.sort();
        QStringList want = expected;
        want.sort();
        QCOMPARE(pending, want);
        QVERIFY(QFile::exists(topContent)); // nothing removed before an index without it is saved
        // The objects stay alive for views that may still point at them.
        QCOMPARE(vault->detachedItemCount(), 4);
        // Deleted items keep their parent links, so a full path can still be built through two
        // deleted folders until the detached items are freed.
        QCOMPARE(inner->GetFullPath(), QStringLiteral("V/Docs/Sub/inner.txt"));
        vault->freeDetachedItems();
        QCOMPARE(vault->detachedItemCount(), 0);
    }

    void deleteOfMissingNameStillMarks()
    {
        auto vault = newVault(); // a vault starts without a save pending
        QVERIFY(!vault->isSaveNeeded());
        // Nothing is found and false comes back, yet the vault now counts as changed. The check
        // before this call shows that the mark comes from the delete and not from building the
        // vault.
        QVERIFY(!vault->deleteItem(QStringLiteral("nothing")));
        QVERIFY(vault->isSaveNeeded());
    }

    void unloadAndRemoveAllTouchNoFile()
    {
        auto vault = newVault();
        ZELFolder *docs = vault->addFolder_imp(QStringLiteral("Docs"));
        file(docs, QStringLiteral("a"));
        file(vault.get(), QStringLiteral("b"));
        vault->unloadRecursively(QStringLiteral("docs")); // exact name: nothing happens
        QCOMPARE(vault->getItemCount(), 2);
        // Unloading drops the folder and its child from the tree but, unlike deleting, queues no
        // removal, so their data stays on disk.
        vault->unloadRecursively(QStringLiteral("Docs"));
        QCOMPARE(names(vault.get()), QStringList{"b"});
        vault->removeAll();
        QCOMPARE(vault->getItemCount(), 0);
        QVERIFY(vault->pendingRemovals().isEmpty());
        // The three are Docs and its child a from the unload, and b from removeAll. They too stay
        // allocated until they are freed.
        QCOMPARE(vault->detachedItemCount(), 3);
    }

    // Paths are relative to the vault and ignore case. The two look-ups part ways in three places:
    // an empty path and a trailing slash give a container but no item, and a file gives an item
    // but no container.
    void pathLookups_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("item");      // full path of findItem's result, "-" for null
        QTest::addColumn<QString>("container"); // full path of findItemContainer's result, "-" for null
        QTest::newRow("slash") << "/"
                               << "V"
                               << "V";
        QTest::newRow("empty") << ""
                               << "-"
                               << "V";
        // The vault's own name is not a path component, so this looks for a child called v and
        // finds none.
        QTest::newRow("own name") << "v"
                                  << "-"
                                  << "-";
        QTest::newRow("folder") << "Docs"
                                << "V/Docs"
                                << "V/Docs";
        QTest::newRow("leading slash and case") << "/docs/SUB"
                                                << "V/Docs/Sub"
                                                << "V/Docs/Sub";
        QTest::newRow("trailing slash") << "Docs/"
                                        << "-"
                                        << "V/Docs";
        QTest::newRow("file") << "Docs/report.TXT"
                              << "V/Docs/report.txt"
                              << "-";
        QTest::newRow("through a file") << "Docs/report.txt/x"
                                        << "-"
                                        << "-";
        QTest::newRow("missing") << "Docs/nope"
                                 << "-"
                                 << "-";
    }
    void pathLookups()
    {
        QFETCH(QString, path);
        QFETCH(QString, item);
        QFETCH(QString, container);
        auto vault = newVault();
        ZELFolder *docs = vault->addFolder_imp(QStringLiteral("Docs"));
        docs->addFolder_imp(QStringLiteral("Sub"));
        file(docs, QStringLiteral("report.txt"));
        // Full paths begin with the vault's name, which is why the expected values start with V
        // although the searched paths do not.
        auto describe = [](ZELItem *i) { return i ? i->GetFullPath() : QStringLiteral("-"); };
        QCOMPARE(describe(vault->findItem(path)), item);
        QCOMPARE(describe(vault->findItemContainer(path)), container);
    }

    void rowsAndCounts()
    {
        auto vault = newVault();
        vault->addFolder_imp(QStringLiteral("Docs"));
        file(vault.get(), QStringLiteral("a"));
        QCOMPARE(vault->getItemAt(0)->GetName(), QStringLiteral("Docs"));
        // Rows outside the list, below 0 or equal to the count, give null.
        QVERIFY(!vault->getItemAt(-1));
        QVERIFY(!vault->getItemAt(2));
        // One folder and one file make 2 here, while the two narrower counts below give 1 apiece.
        QCOMPARE(vault->getItemCount(), 2);
        QCOMPARE(vault->getContainerItemCount(), 1);
        QCOMPARE(vault->getVaultItemCount(), 1);

        // A vault that is not loaded counts nothing and is not loaded by the count.
        ZELVault unloaded(nullptr, QStringLiteral("U"), m_dir.filePath("absent"), ZELCipherAES128, ZELKey());
        QCOMPARE(unloaded.getContainerItemCount(), 0);
        QVERIFY(!unloaded.isLoaded());
    }

    void sizes()
    {
        auto vault = newVault();
        ZELFolder *docs = vault->addFolder_imp(QStringLiteral("Docs"));
        file(docs, QStringLiteral("a"), 100);
        file(docs, QStringLiteral("b"), 50);
        // The files were put in behind the cache's back, so the folder has to be told that its
        // sizes changed before the sum of 100 and 50 can be expected.
        docs->SetSizeHasChanged_imp();
        QCOMPARE(docs->GetOriginalSize(), quint64(150));
        QCOMPARE(vault->GetOriginalSize(), quint64(150));
        QCOMPARE(docs->GetCurrentSize(), quint64(150 + 2 * 512));
        // The cached plain size stands until something marks the sizes as changed.
        file(docs, QStringLiteral("c"), 7);
        QCOMPARE(docs->GetOriginalSize(), quint64(150));
        // Sums the children again: 100 + 50 + 7 = 157, while the cached figure above still says
        // 150.
        QCOMPARE(docs->CalculateOriginalSize(), quint64(157));
        QCOMPARE(docs->GetCurrentSize(), quint64(157 + 3 * 512)); // always computed afresh
    }

    void sortByColumns_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");
        // Folders come before files and each group is ordered by name without regard to case,
        // hence beta before Zeta. Descending turns the whole order round, so files then come
        // first.
        QTest::newRow("name asc") << 0 << int(Qt::AscendingOrder)
                                  << QStringList{"beta", "Zeta", "alpha.txt", "big.bin", "Small.doc"};
        QTest::newRow("name desc") << 0 << int(Qt::DescendingOrder)
                                   << QStringList{"Small.doc", "big.bin", "alpha.txt", "Zeta", "beta"};
        QTest::newRow("modified asc: newest first")
            << 2 << int(Qt::AscendingOrder) << QStringList{"big.bin", "Small.doc", "alpha.txt", "Zeta", "beta"};
        // Both folders have size 0 here, and equal keys keep the order in which they were added:
        // Zeta, then beta.
        QTest::newRow("plain size asc") << 5 << int(Qt::AscendingOrder)
                                        << QStringList{"Zeta", "beta", "alpha.txt", "Small.doc", "big.bin"};
        // Folders first, then files by extension: bin, doc, txt. Names decide within the folders.
        QTest::newRow("type asc") << 1 << int(Qt::AscendingOrder)
                                  << QStringList{"beta", "Zeta", "big.bin", "Small.doc", "alpha.txt"};
        QTest::newRow("column 7 keeps order")
            << 7 << int(Qt::AscendingOrder) << QStringList{"Zeta", "alpha.txt", "beta", "Small.doc", "big.bin"};
    }
    void sortByColumns()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, expected);
        // The items are added as Zeta, alpha.txt, beta, Small.doc, big.bin. No expected order but
        // that of column 7 equals this one, so a sort that does nothing fails the other rows.
        auto vault = newVault();
        const QDateTime t(QDate(2022, 3, 1), QTime(12, 0), Qt::UTC);
        vault->addFolder_imp(QStringLiteral("Zeta"))->AssignModifiedDate(t.addDays(-10));
        file(vault.get(), QStringLiteral("alpha.txt"), 10, t.addDays(-1));
        vault->addFolder_imp(QStringLiteral("beta"))->AssignModifiedDate(t.addDays(-20));
        file(vault.get(), QStringLiteral("Small.doc"), 1ull << 30, t.addSecs(-3600));
        file(vault.get(), QStringLiteral("big.bin"), 5ull << 30, t);
        vault->sort(column, Qt::SortOrder(order));
        QCOMPARE(names(vault.get()), expected);
    }

    // The sort against a plain exchange sort with the column comparisons written out, over names and
    // dates that are easy to get wrong: case twins, names that change length when upper-cased, non-ASCII
    // and surrogate pairs, equal dates, dates within one second, offsets, dates before 1970, huge sizes.
    void sortMatchesReferenceOrder_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        // Eight columns in two directions give 16 rows. Columns 6 and 7 have no comparison in the
        // reference, so there the sort has to leave the list as it was.
        for (int column = 0; column <= 7; ++column)
            for (int order : {int(Qt::AscendingOrder), int(Qt::DescendingOrder)})
                QTest::addRow("column %d %s", column, order == Qt::AscendingOrder ? "asc" : "desc") << column << order;
    }
    void sortMatchesReferenceOrder()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        auto vault = newVault();
        const QDateTime t(QDate(2022, 3, 27), QTime(1, 30), Qt::UTC);
        struct Row
        {
            const char *name;
            bool folder;
            // Offset from t in milliseconds. It needs 64 bits: the two largest negative offsets
            // reach back more than 52 years, to 1969.
            qint64 msecsFromT;
            quint64 size;
        };
        // Dates are a second or more apart, or within one whole second: closer dates would make the
        // reference's comparison disagree with itself.
        const Row rows[] = {
            {"abc", false, 0, 10},
            {"ABC", false, 0, 10},
            {"Abc.TXT", false, 400, 1ull << 30},
            {"abc.txt", false, 999, 5ull << 30},
            {"straße", false, -1000, 7},
            {"STRASSE", false, -1000, 7},
            {"ß", false, -86400000, 0},
            {"SS", false, 86400000, 0},
            {"Äpfel.pdf", false, 5000, 1},
            {"apfel.PDF", false, 5000, 2},
            {"émile", false, 3000, ~0ull},
            {"Émile", false, 3999, (1ull << 63) + 1},
            {"e\xCC\x81mile", false, -3600000, 3},
            {"日本語.tar.gz", false, -1656000000000LL - 500, 4},
            {"\xF0\x9F\x98\x80.gz", false, -1656000000000LL - 200, 4},
            {"\xEF\xBF\xBD", false, 1, 4},
            {"noext", false, 2000, 9},
            {".hidden", false, 2000, 9},
            {"Docs", true, 0, 0},
            {"docs", true, 60000, 0},
            {"Zeta", true, -60000, 0},
            {"ärger", true, 60000, 0},
        };
        for (const Row &r : rows)
        {
            ZELItem *item = r.folder ? static_cast<ZELItem *>(vault->addFolder_imp(QStringLiteral("new")))
                                     : static_cast<ZELItem *>(vault->addFile_imp());
            // Naming the item directly skips the search for a free name, so twins such as abc and
            // ABC can stand side by side.
            item->SetName_imp(QString::fromUtf8(r.name));
            item->AssignModifiedDate(t.addMSecs(r.msecsFromT));
            // The creation dates run the other way (keeping each group within one second), in other offsets.
            item->SetCreatedDate(t.addMSecs(999 - r.msecsFromT).toOffsetFromUtc(r.folder ? 3600 : -7200));
            if (!r.folder)
            {
                item->SetOriginalSize(r.size);
                // Halving rounds down, which makes ties that the plain sizes do not have: 2 and 3
                // both become 1. Columns 4 and 5 therefore have to give different orders.
                item->SetCurrentSize(r.size / 2);
            }
        }

        // Positive means that a belongs after b in ascending order, zero that the two count as
        // equal for this column.
        auto compare = [column](ZELItem *a, ZELItem *b) -> int {
            // Compares instead of subtracting, because a 64-bit difference does not fit the int
            // result: 5<<30 minus 1<<30 is 2^32, which cut to 32 bits is 0 and would call the two
            // sizes equal.
            auto sign = [](quint64 x, quint64 y) { return x > y ? 1 : (x < y ? -1 : 0); };
            switch (column)
            {
            case 0:
                // This is the container's own name comparison, so here the test checks the sorting
                // around it. The name rules themselves are pinned by the literal lists in
                // sortByColumns.
                return ZELItemContainer::compareItemName(a, b);
            case 1: {
                const bool af = a->GetClassID() == ZELItem::ClassFile, bf = b->GetClassID() == ZELItem::ClassFile;
                if (af != bf)
                    return af ? 1 : -1;
                // The complete suffix is all that follows the first dot, so .tar.gz counts as
                // TAR.GZ and .hidden as HIDDEN, while noext has none. Equal suffixes fall back to
                // the name.
                const int c = QFileInfo(a->GetName())
                                  .completeSuffix()
                                  .toUpper()
                                  .compare(QFileInfo(b->GetName()).completeSuffix().toUpper());
                return c ? c : ZELItemContainer::compareItemName(a, b);
            }
            case 2:
                // Positive when b is the later one, so ascending puts the newest first. Whole
                // seconds are compared: 0 and 999 ms tie, 999 and 2000 give 1. The widest gap in
                // the rows, 1656086400 seconds, still fits an int.
                return int(a->GetModifiedDate().msecsTo(b->GetModifiedDate()) / 1000);
            case 3:
                return int(a->GetCreatedDate().msecsTo(b->GetCreatedDate()) / 1000);
            case 4:
                return sign(a->GetCurrentSize(), b->GetCurrentSize());
            case 5:
                return sign(a->GetOriginalSize(), b->GetOriginalSize());
            default:
                return 0;
            }
        };
        // Copied before the sort, since both the reference and the check on equal keys need the
        // original order.
        const QList<ZELItem *> before = vault->children_imp();
        QList<ZELItem *> reference = before;
        for (int i = 0; i < reference.size() - 1; ++i)
            for (int j = i + 1; j < reference.size(); ++j)
            {
                const int v = compare(reference[i], reference[j]);
                // Equal neighbours are not exchanged, but a swap over a distance can still turn
                // equals round: keys 2a, 2b, 1 become 1, 2b, 2a. The reference is thus good for
                // the key at each place, not for the order among equals.
                if ((order == Qt::AscendingOrder && v > 0) || (order == Qt::DescendingOrder && v < 0))
                    std::swap(reference[i], reference[j]);
            }

        vault->sort(column, Qt::SortOrder(order));
        const QList<ZELItem *> sorted = vault->children_imp();
        QCOMPARE(sorted.size(), before.size());
        const int direction = order == Qt::AscendingOrder ? 1 : -1;
        for (int i = 0; i < sorted.size(); ++i)
        {
            // The same key at every place; among equal keys the order they had before.
            QVERIFY2(compare(sorted[i], reference[i]) == 0,
                     qPrintable(sorted[i]->GetName() + QStringLiteral(" where the reference has ") +
                                reference[i]->GetName()));
            if (i + 1 < sorted.size())
            {
                const int v = compare(sorted[i], sorted[i + 1]) * direction;
                // Equal keys have to keep their earlier order in both directions, so a descending
                // sort is not simply the ascending list reversed. For columns 6 and 7 every pair
                // is equal and the whole list must stay unchanged.
                QVERIFY2(v < 0 || (v == 0 && before.indexOf(sorted[i]) < before.indexOf(sorted[i + 1])),
                         qPrintable(sorted[i]->GetName() + QStringLiteral(" before ") + sorted[i + 1]->GetName()));
            }
        }
    }

    void walkVisitsChildrenBeforeParentsAndStops()
    {
        auto vault = newVault();
        ZELFolder *a = vault->addFolder_imp(QStringLiteral("a"));
        a->addFolder_imp(QStringLiteral("a1"));
        vault->addFolder_imp(QStringLiteral("b"));
        file(vault.get(), QStringLiteral("f"));
        QStringList visited;
        QAtomicInt stop(0);
        QVERIFY(vault->walkThrough([&](ZELItemContainer *c) { visited << c->GetName(); }, stop));
        // Children come before their parent, and the vault itself is last. The file f does not
        // appear because the walk passes on containers alone.
        QCOMPARE(visited, (QStringList{"a1", "a", "b", "V"}));

        visited.clear();
        stop.storeRelease(1);
        // A stop flag set before the start ends the walk with false before any folder is passed
        // on, the vault included.
        QVERIFY(!vault->walkThrough([&](ZELItemContainer *c) { visited << c->GetName(); }, stop));
        QVERIFY(visited.isEmpty());
        // A container without children is still passed to the function.
        auto empty = newVault(QStringLiteral("E"));
        // The flag is still 1 from above. With no children to go through, the walk passes the
        // container on and returns true all the same.
        QVERIFY(empty->walkThrough([&](ZELItemContainer *c) { visited << c->GetName(); }, stop));
        QCOMPARE(visited, QStringList{"E"});
    }

    void walkOnTheWindowThreadOutlivesAFreeDuringItsEvents()
    {
        // A walk on the window's thread serves events between folders: one of them deletes a folder the walk
        // has listed but not reached and frees what left the tree. The walk still holds that folder and its
        // child, so they must outlive it; the next free after the walk takes them.
        auto vault = newVault();
        vault->addFolder_imp(QStringLiteral("a"));
        vault->addFolder_imp(QStringLiteral("b"))->addFolder_imp(QStringLiteral("b1"));
        bool freed = false;
        QStringList visited;
        QAtomicInt stop(0);
        QVERIFY(vault->walkThrough(
            [&](ZELItemContainer *c) {
                visited << c->GetName();
                if (c->GetName() != QLatin1String("a"))
                    return;
                // A zero timer fires when events are next served, which here happens inside the
                // walk. The lambda uses locals by reference, so it has to run before the test
                // returns; the check on freed confirms that it did.
                QTimer::singleShot(0, [&] {
                    // A failing QVERIFY leaves just this lambda, not the test slot. freed then
                    // stays false, and the check after the walk stops the test.
                    QVERIFY(vault->deleteItem(QStringLiteral("b")));
                    vault->freeDetachedItems();
                    freed = true;
                });
                // Long enough that the walk serves the events before its next folder.
                QThread::msleep(30);
            },
            stop));
        QVERIFY(freed);
        // The deleted folder is still walked (its own list as the delete left it), then its vault.
        QCOMPARE(visited.first(), QStringLiteral("a"));
        QCOMPARE(visited.mid(visited.size() - 2), (QStringList{"b", "V"}));
        // The two are b and b1: the free made during the walk had to pass over them, and the one
        // below takes them.
        QCOMPARE(vault->detachedItemCount(), 2);
        vault->freeDetachedItems();
        QCOMPARE(vault->detachedItemCount(), 0);
    }

    void sleepWithEventsRunsEvents()
    {
        bool fired = false;
        QTimer::singleShot(0, [&] { fired = true; });
        QElapsedTimer t;
        t.start();
        // An ordinary sleep would not run the timer, as nothing else serves events between
        // starting it and the check. The wait also has to last at least the time asked for.
        ZELItemContainer::sleepWithEvents(1);
        QVERIFY(fired);
        QVERIFY(t.elapsed() >= 1);
    }

    void extractionJobs()
    {
        auto vault = newVault();
        ZELFolder *folder = vault->addFolder_imp(QStringLiteral("Folder"));
        ZELFolder *sub = folder->addFolder_imp(QStringLiteral("Sub"));
        file(sub, QStringLiteral("f"), 1234);
        ZELFolder *empty = vault->addFolder_imp(QStringLiteral("Empty"));

        QList<strItemToEncrypt> jobs;
        qint64 total = 0;
        // An empty selection succeeds, adds no job and leaves the total at 0.
        QVERIFY(ItemsToPaths({}, jobs, QStringLiteral("/out"), total));
        QVERIFY(jobs.isEmpty());
        QCOMPARE(total, 0);

        // For extraction the sourcePath of a job is the place on disk and targetPath the item's
        // path in the vault. A folder's record comes before those of its contents, and the empty
        // folder gets a record too.
        QVERIFY(ItemsToPaths({folder, empty}, jobs, QStringLiteral("/home/me/Out"), total));
        QCOMPARE(jobs.size(), 4);
        const QStringList sources{"/home/me/Out/Folder", "/home/me/Out/Folder/Sub", "/home/me/Out/Folder/Sub/f",
                                  "/home/me/Out/Empty"};
        const QStringList targets{"V/Folder", "V/Folder/Sub", "V/Folder/Sub/f", "V/Empty"};
        for (int i = 0; i < 4; ++i)
        {
            QCOMPARE(jobs[i].sourcePath, sources[i]);
            QCOMPARE(jobs[i].targetPath, targets[i]);
            QCOMPARE(jobs[i].isDir, i != 2);
            QCOMPARE(jobs[i].size, i == 2 ? 1234 : 0);
        }
        // Folders add nothing, so the total is the size of the single file.
        QCOMPARE(total, 1234);

        jobs.clear();
        QVERIFY(ItemsToPaths({empty}, jobs, QString(), total));
        // An empty destination still gets the separator, so the path starts at the root.
        QCOMPARE(jobs.first().sourcePath, QStringLiteral("/Empty"));

        // A name that would climb out of the destination is refused; earlier records stay.
        jobs.clear();
        ZELFile *bad = file(vault.get(), QStringLiteral("ok"));
        // The direct setter accepts a name that renameItem refuses with code 3, so ItemsToPaths
        // has to make its own check. The record of the empty folder, listed first, is the one that
        // stays.
        bad->SetName_imp(QStringLiteral(".."));
        QVERIFY(!ItemsToPaths({empty, bad}, jobs, QStringLiteral("/out"), total));
        QCOMPARE(jobs.size(), 1);
    }
};

// The moc include after this is needed because the class with Q_OBJECT is declared in a source
// file, not in a header.
BRELWICK_TEST_MAIN(TestItemContainer)
#include "tst_itemcontainer.moc"
