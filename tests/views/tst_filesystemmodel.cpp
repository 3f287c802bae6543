/*
 * Tests the single ZELFileSystemModel instance, which shows one container at a time as a flat
 * table of six columns. A test builds vaults with ViewFixture, hands a container to setRootItem
 * and reads the cells back through index and data. Rows are taken at that call, so a later change
 * to the container needs another setRootItem before it shows, whereas name wrapping and a vault's
 * kind take effect without one. The sort column and order stay in the model when the root changes,
 * so a test that alters them affects those after it.
 */
#include "itemlockholder.h"
#include "testmain.h"
#include "viewfixture.h"

#include "core/zeltimeouts.h"
#include "platform/iconprovider.h"
#include "vault/zelstickmanager.h"
#include "views/zelfilesystemmodel.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QIcon>
#include <QSignalSpy>
#include <QTreeView>

using brelwick_test::LockHolder;

namespace
{
QStringList column(QAbstractItemModel *model, int col)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, col).data().toString();
    return out;
}

void setRavelinMode(bool on)
{
    ZELStickManager::setArgumentSource([on] {
        return on ? QStringList{"brelwick", "-ravelin"} : QStringList{"brelwick"};
    });
    // The answer is dropped: the call is made for what it leaves behind while the made-up
    // arguments are in place, since the source is cleared right after and the icons are read
    // later.
    ZELStickManager::isRavelinFlashDrive(QStringLiteral("/nowhere"));
    ZELStickManager::setArgumentSource({});
}

// Renders at a fixed size so that icons can be compared by their pixels, as QIcon has no equality
// operator. A variant without an icon gives a null image.
QImage imageOf(const QVariant &icon)
{
    return icon.value<QIcon>().pixmap(64, 64).toImage();
}

} // namespace

class TestFileSystemModel : public QObject
{
    Q_OBJECT

    ZELFileSystemModel *model() { return ZELFileSystemModel::getInstance(); }

private slots:
    // Runs after each test, also when a failed check ended it early, so that the shared model lets
    // go of a finished fixture's container and a shortened lock timeout does not reach the next
    // test.
    void cleanup()
    {
        model()->setRootItem(nullptr);
        ZELTimeouts::reset();
    }

    void passesTheModelTesterOverRootVaultAndFolder()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("Main"));
        ZELFolder *docs = ViewFixture::folder(v, QStringLiteral("Docs"));
        ViewFixture::file(docs, QStringLiteral("a.txt"), 10, 522);
        ViewFixture::folder(docs, QStringLiteral("Sub"));
        ViewFixture::file(v, QStringLiteral("top.pdf"), 3000, 3512);
        fx.vault(QStringLiteral("Second"), ZELVaultNetwork);

        QAbstractItemModelTester tester(model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        model()->setRootItem(fx.root());
        QCOMPARE(column(model(), 0), (QStringList{"Main", "Second"}));
        model()->setRootItem(v);
        QCOMPARE(column(model(), 0), (QStringList{"Docs", "top.pdf"}));
        model()->setRootItem(docs);
        // Folders come ahead of files: by name alone a.txt would stand before Sub. Descending
        // order turns this round too.
        QCOMPARE(column(model(), 0), (QStringList{"Sub", "a.txt"}));
        model()->sort(0, Qt::DescendingOrder);
        QCOMPARE(column(model(), 0), (QStringList{"a.txt", "Sub"}));
        // The shared model remembers the order, so it is put back for the checks below and for
        // later tests.
        model()->sort(0, Qt::AscendingOrder);

        // Rows are what the container held at the last reset.
        ViewFixture::file(docs, QStringLiteral("b.txt"));
        QCOMPARE(model()->rowCount(), 2);
        model()->setRootItem(docs);
        QCOMPARE(model()->rowCount(), 3);

        QCOMPARE(model()->rowCount(model()->index(0, 0)), 0);
        QVERIFY(!model()->parent(model()->index(0, 0)).isValid());
        QCOMPARE(model()->columnCount(model()->index(0, 0)), 6);
        QVERIFY(!model()->index(3, 0).isValid());
        QVERIFY(!model()->index(0, 6).isValid());
        QCOMPARE(model()->itemFromIndex(model()->index(2, 0))->GetName(), QStringLiteral("b.txt"));
        QVERIFY(!model()->itemFromIndex(QModelIndex()));
    }

    void headers()
    {
        const QStringList expected{"Name", "Type", "Date", "Date Created", "Size", ""};
        for (int s = 0; s < 6; ++s)
            QCOMPARE(model()->headerData(s, Qt::Horizontal).toString(), expected.at(s));
        // The sixth title is empty, and toString gives the same for an invalid variant, so the
        // section's existence needs its own check.
        QVERIFY(model()->headerData(5, Qt::Horizontal).isValid());
        QVERIFY(!model()->headerData(6, Qt::Horizontal).isValid());
        QVERIFY(!model()->headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }

    // Names with blanks break between words; only a word longer than a line is cut between characters.
    void wrappingAtWords_data()
    {
        // A line takes up to 16 UTF-16 units. The first three Arabic words with their blanks make
        // 14 and the fourth would make it 19, so the blank before it becomes the line feed.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("wrapped");
        QTest::newRow("Arabic words") << QString::fromUtf8("قرص فلاش محمول كبير")
                                      << QString::fromUtf8("قرص فلاش محمول\nكبير");
        QTest::newRow("blank at the 17th place")
            << QStringLiteral("Sixteen letters! and more") << QStringLiteral("Sixteen letters!\nand more");
        // The 26-letter word starts on a line of its own although 13 places were left after "My ",
        // and is then cut after 16 letters, leaving 10.
        QTest::newRow("short word, then a long one")
            << QStringLiteral("My abcdefghijklmnopqrstuvwxyz") << QStringLiteral("My\nabcdefghijklmnop\nqrstuvwxyz");
        // The emoji's two UTF-16 units would be the 16th and 17th. A cut after 16 would tear the
        // pair, so the first line ends at 15.
        QTest::newRow("pair not split") << QString(15, QLatin1Char('a')) + QString::fromUtf8("😀b")
                                        << QString(15, QLatin1Char('a')) + QString::fromUtf8("\n😀b");
    }
    void wrappingAtWords()
    {
        QFETCH(QString, name);
        QTEST(ZELFileSystemModel::wrapDisplayName(name), "wrapped");
    }

    void wrapping_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("wrapped");
        const QString a16(16, QLatin1Char('a'));
        QTest::newRow("empty") << 0 << QString();
        QTest::newRow("16") << 16 << a16;
        QTest::newRow("17") << 17 << a16 + "\na";
        // A full last line gets no trailing line feed: 32 letters make two lines with one break
        // between them.
        QTest::newRow("32") << 32 << a16 + "\n" + a16;
        QTest::newRow("33") << 33 << a16 + "\n" + a16 + "\na";
    }
    void wrapping()
    {
        QFETCH(int, length);
        QFETCH(QString, wrapped);
        const QString name(length, QLatin1Char('a'));
        QCOMPARE(ZELFileSystemModel::wrapDisplayName(name), wrapped);
        if (length == 0)
            return;
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        ViewFixture::file(v, name);
        model()->setRootItem(v);
        model()->setNameWrapped(true);
        QCOMPARE(model()->index(0, 0).data().toString(), wrapped);
        // Both switches act on the existing row without a reset. Switching off also restores the
        // shared model for later tests.
        model()->setNameWrapped(false);
        QCOMPARE(model()->index(0, 0).data().toString(), name);
    }

    void cellsByKind()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        ZELFolder *f = ViewFixture::folder(v, QStringLiteral("Folder"));
        ViewFixture::file(f, QStringLiteral("inside"), 4096, 4608);
        struct Case
        {
            const char *name;
            quint64 original, current;
            const char *size;
        };
        // The shown size is the original size divided by 1024, rounded down, plus 1, or 0 KB when
        // nothing is stored. So 1023 gives 0 + 1 = 1 KB, 1024 gives 1 + 1 = 2 KB and 1048576 gives
        // 1024 + 1 = 1025 KB. In the 1023 case the stored 1535 bytes would have given 2 KB, which
        // tells the two sizes apart.
        const Case cases[] = {{"empty stored", 5000, 0, "0 KB"},
                              {"one byte", 1, 513, "1 KB"},
                              {"1023", 1023, 1535, "1 KB"},
                              {"1024", 1024, 1536, "2 KB"},
                              {"1 MiB", 1048576, 1049088, "1025 KB"}};
        for (const Case &c : cases)
            ViewFixture::file(v, QString::fromLatin1(c.name), c.original, c.current);
        model()->setRootItem(v);
        QCOMPARE(model()->rowCount(), 6);
        for (int r = 0; r < model()->rowCount(); ++r)
        {
            const QString name = model()->index(r, 0).data().toString();
            const QString size = model()->index(r, 4).data().toString();
            if (name == QLatin1String("Folder"))
            {
                // Column 1 holds a number for the kind of item: 1 for a file, 2 for a folder, 3
                // for a vault.
                QCOMPARE(model()->index(r, 1).data().toInt(), 2);
                QCOMPARE(model()->index(r, 4).data(), QVariant(QString()));
                QVERIFY(!imageOf(model()->index(r, 0).data(Qt::DecorationRole)).isNull());
                continue;
            }
            QCOMPARE(model()->index(r, 1).data().toInt(), 1);
            bool found = false;
            for (const Case &c : cases)
                if (name == QLatin1String(c.name))
                {
                    QCOMPARE(size, QString::fromLatin1(c.size));
                    found = true;
                }
            // Without this, a row whose name matched no case would pass with its size unchecked.
            QVERIFY(found);
            QCOMPARE(model()->index(r, 4).data(Qt::TextAlignmentRole).toInt(), 130);
            QVERIFY(!model()->index(r, 1).data(Qt::TextAlignmentRole).isValid());
            QCOMPARE(model()->index(r, 5).data(), QVariant(QString()));
            QCOMPARE(model()->index(r, 2).data().toDateTime(),
                     model()->itemFromIndex(model()->index(r, 0))->GetModifiedDate());
            QVERIFY(!model()->index(r, 1).data(Qt::DecorationRole).isValid());
            QVERIFY(!model()->index(r, 0).data(Qt::EditRole + 100).isValid());
        }
        model()->setRootItem(fx.root());
        QCOMPARE(model()->index(0, 1).data().toInt(), 3);
        QCOMPARE(model()->index(0, 4).data(), QVariant(QString()));
    }

    void toolTips()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        ViewFixture::file(v, QStringLiteral("FileSystem"));
        ViewFixture::file(v, QStringLiteral("filesystem_"));
        model()->setRootItem(v);
        // The name FileSystem, spelled exactly so, gets no tool tip. The other name gets one in
        // the name column but not in the date column.
        QVERIFY(!model()->index(0, 0).data(Qt::ToolTipRole).isValid());
        QCOMPARE(model()->index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("filesystem_"));
        QVERIFY(!model()->index(1, 2).data(Qt::ToolTipRole).isValid());
    }

    void vaultIcons()
    {
        ViewFixture fx;
        struct Case
        {
            ZELVaultType type;
            bool loaded;
            bool ravelin;
            QString base, overlay; // empty overlay: the base image alone
        };
        const QString vault = QStringLiteral(":/res/vault.png"), tulp = QStringLiteral(":/res/tulp_vault.png");
        // A loaded vault is drawn by its kind. One that is not loaded shows the lock in ravelin
        // mode and the error sign otherwise, both over the tulp picture.
        const QList<Case> cases{{ZELVaultUndefined, true, false, vault, ":/res/help2.png"},
                                {ZELVaultFlashDrive, true, false, tulp, QString()},
                                {ZELVaultFlashDrive2, true, false, tulp, QString()},
                                {ZELVaultLocalDisk, true, false, vault, ":/res/harddrive_32.png"},
                                {ZELVaultNetwork, true, false, vault, ":/res/network_32.png"},
                                {ZELVaultLocalDisk, false, true, tulp, ":/res/lock.png"},
                                {ZELVaultNetwork, false, false, tulp, ":/res/error_32.png"}};
        // If the picture were missing, both sides of the comparison below could be null images and
        // would compare equal.
        QVERIFY(!QPixmap(vault).isNull());
        QList<ZELVault *> vaults;
        // The names v0 to v6 sort in the order of the cases, so row i belongs to case i, which the
        // loop checks first.
        for (int i = 0; i < cases.size(); ++i)
            vaults << fx.vault(QStringLiteral("v%1").arg(i), cases.at(i).type, cases.at(i).loaded);
        model()->setRootItem(fx.root());
        for (int i = 0; i < cases.size(); ++i)
        {
            const Case &c = cases.at(i);
            setRavelinMode(c.ravelin);
            const QModelIndex index = model()->index(i, 0);
            QCOMPARE(model()->itemFromIndex(index), static_cast<ZELItem *>(vaults.at(i)));
            const QIcon expected = c.overlay.isEmpty() ? QIcon(c.base) : IconProvider::makeIcon(c.base, c.overlay);
            QCOMPARE(imageOf(index.data(Qt::DecorationRole)), imageOf(expected));
        }
        setRavelinMode(false);
        // A loaded vault with an unknown kind has no icon.
        vaults.first()->setVaultType(ZELVaultType(9));
        // The kind was changed without a reset, so the icon must be decided when the cell is read.
        QVERIFY(!model()->index(0, 0).data(Qt::DecorationRole).isValid());
    }

    void sizeColumnSortsByStoredSize()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        // Shown size comes from the original size, order from the stored size.
        ViewFixture::file(v, QStringLiteral("big-shown"), 900000, 100);
        ViewFixture::file(v, QStringLiteral("small-shown"), 10, 5000);
        ViewFixture::file(v, QStringLiteral("middle"), 5000, 1000);
        model()->setRootItem(v);
        QSignalSpy sorted(model(), &ZELFileSystemModel::modelSorted);
        // By stored size the order is 100, 1000, 5000, the exact reverse of the shown sizes. For
        // big-shown, 900000 / 1024 is 878 rounded down, plus 1 makes 879 KB.
        model()->sort(4, Qt::AscendingOrder);
        QCOMPARE(sorted.count(), 1);
        QCOMPARE(column(model(), 0), (QStringList{"big-shown", "middle", "small-shown"}));
        QCOMPARE(column(model(), 4), (QStringList{"879 KB", "5 KB", "1 KB"}));
        QCOMPARE(model()->sortColumn(), 4);
    }

    void sortBeforeAnyRootOnlyRemembers()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        ViewFixture::file(v, QStringLiteral("a"));
        ViewFixture::file(v, QStringLiteral("b"));
        model()->setRootItem(nullptr);
        QCOMPARE(model()->rowCount(), 0);
        QSignalSpy sorted(model(), &ZELFileSystemModel::modelSorted);
        // Without a root nothing is sorted and modelSorted is not sent, but column and order are
        // kept and applied once v becomes the root, so b comes before a.
        model()->sort(0, Qt::DescendingOrder);
        QCOMPARE(sorted.count(), 0);
        model()->setRootItem(v);
        QCOMPARE(column(model(), 0), (QStringList{"b", "a"}));
        model()->sort(0, Qt::AscendingOrder);
    }

    void classSevenMeansTheRootOfAllVaults()
    {
        ViewFixture fx;
        fx.vault(QStringLiteral("Only"));
        model()->setRootItem(fx.root());
        // Whatever fx.root() hands in, rootItem must come back as the one ZELFileSystem instance,
        // whose rows are the vaults.
        QCOMPARE(model()->rootItem(), static_cast<ZELItemContainer *>(ZELFileSystem::getInstance()));
        QCOMPARE(column(model(), 0), QStringList{"Only"});
    }

    void busyContainerShowsNoRowsAndSurvivesAHeaderClick()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        ViewFixture::file(v, QStringLiteral("b"));
        ViewFixture::file(v, QStringLiteral("a"));
        // Keeps the wait short when the model asks for the lock held below; cleanup sets the
        // timeout back.
        ZELTimeouts::setLockTimeoutMs(50);
        QTreeView view;
        view.setSortingEnabled(true);
        view.setModel(model());
        {
            LockHolder busy(v);
            model()->setRootItem(v);
            QCOMPARE(model()->rowCount(), 0);
            // A header click while the container is locked: no crash, the order stays.
            QSignalSpy sorted(model(), &ZELFileSystemModel::modelSorted);
            view.header()->setSortIndicator(0, Qt::AscendingOrder);
            view.sortByColumn(0, Qt::DescendingOrder);
            // Unlike the case without a root, modelSorted is sent here although no row could be
            // sorted. The exact count is left open, since both calls above may start a sort.
            QVERIFY(sorted.count() >= 1);
            QCOMPARE(model()->rowCount(), 0);
        }
        QCOMPARE(v->children_imp().first()->GetName(), QStringLiteral("b"));
        // The holder is gone, so this reset fills the rows, in the descending order chosen while
        // the vault was busy.
        model()->setRootItem(v);
        QCOMPARE(column(model(), 0), (QStringList{"b", "a"}));
        view.setModel(nullptr);
    }
};

BRELWICK_TEST_MAIN(TestFileSystemModel)
#include "tst_filesystemmodel.moc"
