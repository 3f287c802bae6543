/*
 * Tests the single ZELFileSystemTreeModel instance, which shows the vaults at the top level and
 * their folders below them, without files. A test builds vaults with ViewFixture and calls
 * setRootItem, which ignores its argument and reads the tree anew, so a change made afterwards
 * stays unseen until the next call. Icons are decided when they are asked for instead: a vault's
 * from its index file on disk, a folder's from the current row of the view given to setTreeView.
 */
#include "testmain.h"
#include "viewfixture.h"

#include "vault/zelitemtrylocker.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelfilesystemtreemodel.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QIcon>
#include <QThread>
#include <QTreeView>

#include <atomic>
#include <thread>

namespace
{
QStringList rowsOf(QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    QStringList out;
    for (int r = 0; r < model->rowCount(parent); ++r)
        out << model->index(r, 0, parent).data().toString();
    return out;
}

QImage imageOf(const QVariant &icon)
{
    return icon.value<QIcon>().pixmap(16, 16).toImage();
}
} // namespace

class TestFileSystemTreeModel : public QObject
{
    Q_OBJECT

    ZELFileSystemTreeModel *model() { return ZELFileSystemTreeModel::getInstance(); }

private slots:
    // The view is a local of the test that set it and is already gone if a failed check returned
    // early, so the model is detached from it first.
    void cleanup()
    {
        model()->setTreeView(nullptr);
        model()->setRootItem(nullptr);
    }

    void treeOfVaultsAndFoldersByName()
    {
        ViewFixture fx;
        ZELVault *a = fx.vault(QStringLiteral("Alpha"));
        ZELVault *b = fx.vault(QStringLiteral("Beta"));
        ViewFixture::folder(a, QStringLiteral("beta"));
        ZELFolder *upper = ViewFixture::folder(a, QStringLiteral("Alpha"));
        ViewFixture::folder(a, QStringLiteral("gamma"));
        ViewFixture::file(a, QStringLiteral("aaa-file"));
        ZELFolder *level2 = ViewFixture::folder(upper, QStringLiteral("Two"));
        ZELFolder *level3 = ViewFixture::folder(level2, QStringLiteral("Three"));
        ViewFixture::file(level3, QStringLiteral("only-files.txt"));
        ViewFixture::folder(b, QStringLiteral("x"));

        // Whatever order the content views sorted the vault's children into.
        a->sort(0, Qt::DescendingOrder);
        ZELFileSystemModel::getInstance()->setRootItem(a);

        model()->setRootItem(nullptr);
        QAbstractItemModelTester tester(model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(rowsOf(model()), (QStringList{"Alpha", "Beta"}));
        const QModelIndex va = model()->index(0, 0);
        // The folders were added as beta, Alpha, gamma and then sorted descending in the vault,
        // yet the tree lists them ascending by name. The file has no row.
        QCOMPARE(rowsOf(model(), va), (QStringList{"Alpha", "beta", "gamma"}));
        QVERIFY(!model()->parent(va).isValid());
        const QModelIndex top = model()->index(0, 0, va);
        QCOMPARE(model()->parent(top), va);
        const QModelIndex two = model()->index(0, 0, top);
        const QModelIndex three = model()->index(0, 0, two);
        QCOMPARE(three.data().toString(), QStringLiteral("Three"));
        QCOMPARE(model()->parent(three), two);
        QCOMPARE(model()->itemFromIndex(three), static_cast<ZELItem *>(level3));
        // A folder holding only files cannot be expanded.
        QCOMPARE(model()->rowCount(three), 0);
        // Must agree with the row count, because a view uses it to decide whether to draw an
        // expand arrow.
        QVERIFY(!model()->hasChildren(three));
        QVERIFY(model()->hasChildren(two));

        QCOMPARE(model()->columnCount(), 1);
        QVERIFY(!model()->index(0, 1).isValid());
        // The sibling at 0, 0 is the folder Alpha itself, whose one subfolder is Two.
        QCOMPARE(model()->rowCount(model()->index(0, 0, va).sibling(0, 0)), 1);
        QVERIFY(!model()->headerData(0, Qt::Horizontal).isValid());
        QCOMPARE(model()->getItemRow(level2), 0);
        QCOMPARE(model()->getItemRow(nullptr), 0);
        // The vault has three folders, so its rows are 0 to 2 and the file does not make a fourth.
        // Rows out of range and a null container give a null item.
        QVERIFY(!model()->getItemAtRow(a, 3));
        QVERIFY(!model()->getItemAtRow(a, -1));
        QVERIFY(!model()->getItemAtRow(nullptr, 0));

        // A change shows after the next reset.
        ViewFixture::folder(b, QStringLiteral("new"));
        QCOMPARE(rowsOf(model(), model()->index(1, 0)), QStringList{"x"});
        model()->setRootItem(a); // the argument is ignored
        QCOMPARE(rowsOf(model(), model()->index(1, 0)), (QStringList{"new", "x"}));
        // The cleanup of this class resets the tree model alone, so the list model has to let go
        // of the vault here, before the fixture ends.
        ZELFileSystemModel::getInstance()->setRootItem(nullptr);
    }

    void siblingsDifferingInCaseShareOneRow()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        ZELFolder *first = ViewFixture::folder(v, QStringLiteral("Docs"));
        // A foreign index may hold a second name that differs only in case.
        ZELFolder *second = ViewFixture::folder(v, QStringLiteral("other"));
        second->SetName_imp(QStringLiteral("docs"));
        ViewFixture::folder(second, QStringLiteral("inner"));
        ViewFixture::folder(v, QStringLiteral("Zed"));
        model()->setRootItem(nullptr);
        QAbstractItemModelTester tester(model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        const QModelIndex vi = model()->index(0, 0);
        // The first of the two keeps the row. The second is left out together with its subfolder,
        // and Zed follows at row 1.
        QCOMPARE(rowsOf(model(), vi), (QStringList{"Docs", "Zed"}));
        QCOMPARE(model()->getItemAtRow(v, 0), static_cast<ZELItem *>(first));
        QCOMPARE(model()->getItemRow(first), 0);
        // The folder without a row of its own is given the row of its namesake.
        QCOMPARE(model()->getItemRow(second), 0);
        QCOMPARE(model()->parent(model()->index(0, 0, vi)), vi);
    }

    void unloadedVaultHasNoRowsUntilLoaded()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"), ZELVaultLocalDisk, false);
        model()->setRootItem(nullptr);
        QAbstractItemModelTester tester(model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(model()->rowCount(model()->index(0, 0)), 0);
        v->setLoaded(true);
        ViewFixture::folder(v, QStringLiteral("Docs"));
        // Rows are taken at a reset, so one is needed after the vault was loaded and given a
        // folder.
        model()->setRootItem(nullptr);
        QCOMPARE(rowsOf(model(), model()->index(0, 0)), QStringList{"Docs"});
    }

    void vaultIconFollowsTheDisk()
    {
        ViewFixture fx;
        fx.vault(QStringLiteral("V"));
        model()->setRootItem(nullptr);
        const QModelIndex vi = model()->index(0, 0);
        const QImage ok = imageOf(QIcon(QStringLiteral(":/res/tulp_vault.png")));
        const QImage broken = imageOf(QIcon(QStringLiteral(":/res/vault_error.png")));
        QVERIFY(!broken.isNull());
        QCOMPARE(imageOf(vi.data(Qt::DecorationRole)), ok);
        const QString index = fx.folderOf(QStringLiteral("V")) + QStringLiteral("/index.dat");
        // The same index is read before and after both renames with no reset between, so the icon
        // has to follow the disk at the moment it is read.
        QVERIFY(QFile::rename(index, index + ".away"));
        QCOMPARE(imageOf(vi.data(Qt::DecorationRole)), broken);
        QVERIFY(QFile::rename(index + ".away", index));
        QCOMPARE(imageOf(vi.data(Qt::DecorationRole)), ok);
        QCOMPARE(vi.data(Qt::ToolTipRole).toString(), QStringLiteral("V"));
    }

    void openFolderIconFollowsTheCurrentRow()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        ViewFixture::folder(v, QStringLiteral("A"));
        ViewFixture::folder(v, QStringLiteral("FileSystem"));
        model()->setRootItem(nullptr);
        const QImage open = imageOf(QIcon(QStringLiteral(":/res/openfolder.png")));
        const QImage closed = imageOf(QIcon(QStringLiteral(":/res/closedfolder.png")));
        // If the two pictures were equal, the checks below could not tell an open folder from a
        // closed one.
        QVERIFY(open != closed);
        const QModelIndex vi = model()->index(0, 0);
        const QModelIndex a = model()->index(0, 0, vi), fs = model()->index(1, 0, vi);
        QCOMPARE(imageOf(a.data(Qt::DecorationRole)), closed);

        QTreeView view;
        view.setModel(model());
        model()->setTreeView(&view);
        // The model takes the current row from the view it was given, so moving that row swaps the
        // two icons without a reset.
        view.setCurrentIndex(fs);
        QCOMPARE(imageOf(a.data(Qt::DecorationRole)), closed);
        QCOMPARE(imageOf(fs.data(Qt::DecorationRole)), open);
        view.setCurrentIndex(a);
        QCOMPARE(imageOf(a.data(Qt::DecorationRole)), open);
        QCOMPARE(imageOf(fs.data(Qt::DecorationRole)), closed);
        QVERIFY(!fs.data(Qt::ToolTipRole).isValid());
        QCOMPARE(a.data(Qt::ToolTipRole).toString(), QStringLiteral("A"));
        // Detached while the view still exists, as it is destroyed when this function ends.
        model()->setTreeView(nullptr);
        view.setModel(nullptr);
    }

    void busyContainerHasNoRows()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        ViewFixture::folder(v, QStringLiteral("A"));
        ZELTimeouts::setLockTimeoutMs(50);
        std::atomic<bool> release{false}, taken{false};
        std::thread holder([&] {
            // The lock belongs to this second thread and is held until release is set and the
            // lambda returns.
            ZELItemTryLocker locker(v, true, -1);
            taken = true;
            while (!release)
                QThread::msleep(1);
        });
        // Without this wait the reset could run before the thread has the lock and would then find
        // the folder.
        while (!taken)
            QThread::msleep(1);
        model()->setRootItem(nullptr);
        QCOMPARE(model()->rowCount(model()->index(0, 0)), 0);
        release = true;
        // After the join the lock is surely free; a reset made earlier could come up empty again.
        holder.join();
        // Put back here because the cleanup of this class does not touch the timeout.
        ZELTimeouts::reset();
        model()->setRootItem(nullptr);
        QCOMPARE(model()->rowCount(model()->index(0, 0)), 1);
    }
};

BRELWICK_TEST_MAIN(TestFileSystemTreeModel)
#include "tst_filesystemtreemodel.moc"
