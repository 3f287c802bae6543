/*
 * Checks how the search model presents a given list of items: order, columns, texts, tool tips and
 * icons, and what a size cell holds while its folder is locked. The tests build items in a local
 * ViewFixture, hand them to the shared model through setItemList() and read them back through
 * index() and data(). The item model is a shared instance too, so it is put into a state for
 * comparison and then put back. cleanup() empties the search list once the test function has
 * returned.
 */
#include "testmain.h"
#include "viewfixture.h"

#include "vault/zelitemtrylocker.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelsearchmodel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QIcon>
#include <QSemaphore>
#include <QStyle>
#include <QTreeView>
#include <QtConcurrent>

namespace
{
// QIcon has no equality operator, so icons are compared by the pixels they render at one common
// size.
QImage imageOf(const QVariant &icon)
{
    return icon.value<QIcon>().pixmap(32, 32).toImage();
}
} // namespace

class TestSearchModel : public QObject
{
    Q_OBJECT

    ZELSearchModel *model() { return ZELSearchModel::getInstance(); }

private slots:
    void cleanup() { model()->setItemList({}); }

    void showsTheListInItsOwnOrder()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("Vault"), ZELVaultLocalDisk, false);
        ZELVault *loaded = fx.vault(QStringLiteral("Loaded"));
        ZELFolder *f = ViewFixture::folder(loaded, QStringLiteral("Folder"));
        ViewFixture::file(f, QStringLiteral("in.txt"), 3000, 3512);
        ZELFile *longName = ViewFixture::file(loaded, QStringLiteral("a-name-much-longer-than-sixteen.txt"), 0, 0);
        ZELFile *fs = ViewFixture::file(loaded, QStringLiteral("FileSystem"), 1024, 1536);

        // Attached before the list is filled, so the change from no rows to four is checked too;
        // Fatal ends the run at the first breach of the model contract.
        QAbstractItemModelTester tester(model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(model()->rowCount(), 0);
        model()->setItemList({fs, f, v, longName});
        QCOMPARE(model()->rowCount(), 4);
        QCOMPARE(model()->columnCount(), 6);
        QVERIFY(!model()->index(4, 0).isValid());
        QVERIFY(!model()->index(0, 6).isValid());
        QVERIFY(!model()->headerData(6, Qt::Horizontal).isValid());
        QCOMPARE(model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Date Created"));

        // Header clicks keep the order.
        QTreeView view;
        view.setSortingEnabled(true);
        view.setModel(model());
        view.sortByColumn(0, Qt::AscendingOrder);
        view.sortByColumn(4, Qt::DescendingOrder);
        QCOMPARE(model()->itemFromIndex(model()->index(0, 0)), static_cast<ZELItem *>(fs));
        QCOMPARE(model()->itemFromIndex(model()->index(3, 0)), static_cast<ZELItem *>(longName));

        // No tool-tip exception and no wrapping here; the tool tip tells where the item lies.
        ZELFileSystemModel::getInstance()->setNameWrapped(true);
        QCOMPARE(model()->index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Loaded/FileSystem"));
        QCOMPARE(model()->index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Loaded/Folder"));
        // Wrapping was switched on in the item model only, so the long name must still come back
        // unbroken here.
        QCOMPARE(model()->index(3, 0).data().toString(), longName->GetName());
        ZELFileSystemModel::getInstance()->setNameWrapped(false);

        // A folder has a size text here, and none in the item model.
        QCOMPARE(model()->index(1, 4).data().toString(), QStringLiteral("3 KB"));
        ZELFileSystemModel::getInstance()->setRootItem(loaded);
        // The item model has the folder at row 0, the search list at row 1; the name check makes
        // sure that the empty size belongs to the folder.
        const int folderRow = 0;
        QCOMPARE(ZELFileSystemModel::getInstance()->index(folderRow, 0).data().toString(), QStringLiteral("Folder"));
        QCOMPARE(ZELFileSystemModel::getInstance()->index(folderRow, 4).data().toString(), QString());
        ZELFileSystemModel::getInstance()->setRootItem(nullptr);
        // 1024 would be exactly 1 KB, so the 2 KB comes from the second number, 1536, which is 1.5
        // KB rounded up.
        QCOMPARE(model()->index(0, 4).data().toString(), QStringLiteral("2 KB"));
        QCOMPARE(model()->index(3, 4).data().toString(), QStringLiteral("0 KB"));
        // 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128).
        QCOMPARE(model()->index(0, 4).data(Qt::TextAlignmentRole).toInt(), 130);
        QCOMPARE(model()->index(2, 1).data().toInt(), 3);

        // Style icons, and the plain vault image even for a vault that is not loaded.
        QStyle *style = QApplication::style();
        QCOMPARE(imageOf(model()->index(0, 0).data(Qt::DecorationRole)),
                 imageOf(style->standardIcon(QStyle::SP_FileIcon)));
        QCOMPARE(imageOf(model()->index(1, 0).data(Qt::DecorationRole)),
                 imageOf(style->standardIcon(QStyle::SP_DirClosedIcon)));
        QCOMPARE(imageOf(model()->index(2, 0).data(Qt::DecorationRole)),
                 imageOf(QIcon(QStringLiteral(":/res/tulp_vault.png"))));
        QVERIFY(!model()->index(0, 1).data(Qt::DecorationRole).isValid());
        view.setModel(nullptr);
    }

    void busyFolderSizeGivesAnEmptyCell()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        ZELFolder *f = ViewFixture::folder(v, QStringLiteral("Folder"));
        ViewFixture::file(f, QStringLiteral("x"), 10, 20);
        model()->setItemList({f});
        ZELTimeouts::setLockTimeoutMs(30);
        QSemaphore taken, release;
        // The worker keeps the folder locked until release is signalled; taken tells the main
        // thread that the lock is held, so the cell is read during that time.
        QFuture<void> holder = QtConcurrent::run([&] {
            ZELItemTryLocker locker(f, true, -1);
            taken.release();
            release.acquire();
        });
        taken.acquire();
        // Stored and checked later: a failing check returns at once, and before release.release()
        // that would leave the worker waiting on a semaphore that goes out of scope.
        const QVariant cell = model()->index(0, 4).data();
        release.release();
        holder.waitForFinished();
        ZELTimeouts::reset();
        QVERIFY(!cell.isValid());
        QCOMPARE(model()->index(0, 4).data().toString(), QStringLiteral("1 KB"));
    }
};

BRELWICK_TEST_MAIN(TestSearchModel)
#include "tst_searchmodel.moc"
