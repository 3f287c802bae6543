// Synchronising a vault from its properties: a run that completes, and a progress dialog closed while
// the run is still at work, which must leave no task behind and the window's own scans working.

#include "editfixture.h"

#include "core/zelhandoff.h"
#include "platform/utils.h"
#include "sync/zelsync.h"
#include "sync/zelvaultproperty.h"

#include <QAction>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <thread>

using namespace window_test;
using namespace edit_test;

namespace
{
// The Sync Now button of the properties, pressed once the driver's step has returned.
brelwick_test::ModalDriver::Action pressSyncNow()
{
    return [](QWidget *dialog) -> QString {
        auto *button = dialog->findChild<QAbstractButton *>(QStringLiteral("btnSyncNow"));
        if (!button)
            return QStringLiteral("no Sync Now button");
        QTimer::singleShot(0, button, &QAbstractButton::click);
        return QString();
    };
}

brelwick_test::ModalDriver::Matcher vaultProperties()
{
    return [](QWidget *w) { return qobject_cast<ZelVaultProperty *>(w) != nullptr; };
}

// Waits until every pool task has ended, each having passed the hand-off gate on its way out: what they
// read may then go, in an order the thread sanitizer sees.
void waitForEveryTask()
{
    QThreadPool::globalInstance()->waitForDone();
    std::lock_guard<std::mutex> seen(ZELHandOff::gate());
}
} // namespace

class TestHandoffsSync : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ZELVault *home = nullptr;
    QString disk;

    QAction *action(const char *name) { return w->findChild<QAction *>(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        shortenTimers();
        installFakeTools();
        writeConfig(configFile(), {});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        w->enterFileViewForTest();
        home = makeVault(QStringLiteral("Home"), brelwick_test::testRoot() + QStringLiteral("/vaults/Home"));
        addFile(home, QStringLiteral("kept.txt"), "kept");
        QCOMPARE(home->save(), 0);
        disk = brelwick_test::testRoot() + QStringLiteral("/disk");
        brelwick_test::makeFile(disk + QStringLiteral("/from disk.txt"), "from the disk");
        QCOMPARE(ZELSync::addSyncPeer(home, Utils::getHostName(), disk, QStringLiteral("/")), 0);
        show(w, home);
    }

    // A run started from the properties copies the disk's file into the vault and says it is done.
    void runCompletes()
    {
        brelwick_test::ModalDriver driver;
        driver.ignore(brelwick_test::ModalDriver::named(QStringLiteral("ZELSyncProgressDialog")));
        driver.expect(QStringLiteral("properties"), vaultProperties(), pressSyncNow());
        driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("syncCompleteBox"));
        driver.closeWindow(QStringLiteral("ZelVaultProperty"));
        action("actionVaultProperty")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().at(1).icon, int(QMessageBox::Information));
        QVERIFY(home->getItem(QStringLiteral("from disk.txt")));
        QCOMPARE(freshRead(home->getFullPhysicalVaultPath(), home->vaultKey(), QStringLiteral("from disk.txt")),
                 QByteArray("from the disk"));
    }

    // Cancel while the run lists the disk: the window waits for its tasks before it lets go of the
    // engine, and the scan it starts afterwards runs on an engine whose flag is down.
    void dialogClosedAtOnce()
    {
        brelwick_test::makeFile(disk + QStringLiteral("/later.txt"), "later");
        std::atomic<bool> cancelled{false};
        std::atomic<int> listing{0};
        ZELSync::setListingFailureHook([&](const QString &) {
            ++listing;
            // The run stays at work until the dialog is gone (bounded, so a fault cannot hang the test).
            QElapsedTimer held;
            held.start();
            while (!cancelled && held.elapsed() < brelwick_test::scaledMs(5000))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            --listing;
            return false;
        });
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("properties"), vaultProperties(), pressSyncNow());
        driver.expect(QStringLiteral("sync progress"),
                      brelwick_test::ModalDriver::named(QStringLiteral("ZELSyncProgressDialog")),
                      [&](QWidget *dialog) -> QString {
                          auto *cancel = dialog->findChild<QAbstractButton *>(QStringLiteral("btnCancel"));
                          if (!cancel)
                              return QStringLiteral("no Cancel button");
                          cancel->click();
                          cancelled = true;
                          return QString();
                      });
        driver.closeWindow(QStringLiteral("ZelVaultProperty"));
        action("actionVaultProperty")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(listing.load(), 0);
        QVERIFY(!w->findChild<QDialog *>(QStringLiteral("ZELSyncProgressDialog")));

        // The cancelled run's scan may still be reading the hook: it goes once every task has ended.
        waitForEveryTask();
        ZELSync::setListingFailureHook(nullptr);

        // The cancel reached the window's own engine too; the scan of the next change still reports.
        QSignalSpy scans(home, &ZELVault::itemSyncScan);
        w->onFileSystemChanged(home);
        BRELWICK_TRY_VERIFY(scans.count() >= 1);
        // The scan reports on its own thread, straight into the spy: the spy goes only after every scan.
        waitForEveryTask();
    }

    void cleanupTestCase()
    {
        delete w;
        QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
    }
};

BRELWICK_TEST_MAIN(TestHandoffsSync)
#include "tst_handoffs_sync.moc"
