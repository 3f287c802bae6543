// Two programs on one vault folder change the same file: the window's save keeps both versions, and the window
// tells the user in a box that does not hold it, naming its own version and the copy that keeps the other one's.

#include "editfixture.h"

#include <QApplication>
#include <QMessageBox>

using namespace window_test;
using namespace edit_test;

namespace
{
const QString kPassword = QStringLiteral("Shared-changes6");
} // namespace

class TestVaultsSharedChanges : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;

private slots:
    void initTestCase()
    {
        shortenTimers();
        installFakeTools();
        buildDriveVault(kPassword, true);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        brelwick_test::ModalDriver driver;
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
    }

    void bothChangeOneFile()
    {
        ZELVault *mine = ZELFileSystem::getInstance()->getVaultByName(QStringLiteral("USB Flash Drive"));
        QVERIFY(mine && mine->isLoaded());
        ZELFile *file = addFile(mine, QStringLiteral("plan.txt"), "the plan");
        QCOMPARE(mine->save(), 0);
        show(w, mine);

        // The other program's object on the same folder gives the file new content and saves first.
        ZELVault other(nullptr, QStringLiteral("other"), vaultFolder(), ZELCipherAES128, mine->vaultKey());
        QCOMPARE(other.readVaultVersion(), 0);
        QCOMPARE(other.load(), 0);
        auto *theirs =
            item_cast<ZELFile *>(static_cast<ZELItemContainer *>(&other)->getItem(QStringLiteral("plan.txt")));
        QVERIFY(theirs);
        const QString source = brelwick_test::testRoot() + QStringLiteral("/theirs.txt");
        QVERIFY(writeWholeFile(source, "their plan"));
        theirs->encrypt(source);
        QCOMPARE(other.save(), 0);

        QVERIFY(writeWholeFile(source, "my plan"));
        file->encrypt(source);
        QCOMPARE(mine->save(), 0);

        QMessageBox *box = nullptr;
        BRELWICK_TRY_VERIFY((box = w->findChild<QMessageBox *>(QStringLiteral("othersChangesBox"))) &&
                            box->isVisible());
        // It waits for a look without holding the window.
        QVERIFY(!QApplication::activeModalWidget());
        const QString text = box->text();
        QVERIFY2(text.contains(QStringLiteral("This program's versions are kept:\nUSB Flash Drive/plan.txt")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("kept beside them:\nUSB Flash Drive/plan (conflict ")), qPrintable(text));
        QCOMPARE(freshRead(vaultFolder(), mine->vaultKey(), QStringLiteral("plan.txt")), QByteArray("my plan"));
        box->close();

        // The lock closes one still open.
        mine->renameItem(QStringLiteral("plan.txt"), QStringLiteral("mine.txt"));
        other.renameItem(QStringLiteral("plan.txt"), QStringLiteral("theirs.txt"));
        QCOMPARE(other.save(), 0);
        QCOMPARE(mine->save(), 0);
        BRELWICK_TRY_VERIFY((box = w->findChild<QMessageBox *>(QStringLiteral("othersChangesBox"))) &&
                            box->isVisible());
        QVERIFY(!box->text().contains(QStringLiteral("beside them")));
        w->on_actionLock_triggered();
        BRELWICK_TRY_VERIFY(!w->findChild<QMessageBox *>(QStringLiteral("othersChangesBox")));
    }

    void cleanupTestCase() { delete w; }
};

BRELWICK_TEST_MAIN(TestVaultsSharedChanges)
#include "tst_vaults_sharedchanges.moc"
