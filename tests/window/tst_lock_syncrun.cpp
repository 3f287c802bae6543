// The lock early in a sync run started from the vault's properties, after a real login: the run stops at its
// next file, its progress dialog closes at once and no completion box follows over the login page; the next
// login says that the run was stopped, and what it had copied is whole in the vault.

#include "editfixture.h"

#include "core/zelhandoff.h"
#include "platform/utils.h"
#include "sync/zelsync.h"
#include "sync/zelvaultproperty.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <thread>

using namespace window_test;
using namespace edit_test;

namespace
{
const QString kPassword = QStringLiteral("Sync-lock5");
const QString kVault = QStringLiteral("USB Flash Drive");
constexpr int kFiles = 40;

QString fileName(int i)
{
    return QStringLiteral("f%1.bin").arg(i, 5, 10, QLatin1Char('0'));
}

void waitForEveryTask()
{
    QThreadPool::globalInstance()->waitForDone();
    std::lock_guard<std::mutex> seen(ZELHandOff::gate());
}
} // namespace

class TestLockSyncRun : public QObject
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
        writeConfig(configFile(), {});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("how-to"), brelwick_test::ModalDriver::named(QStringLiteral("morvane_howto")),
                      [](QWidget *page) -> QString {
                          auto *box = page->findChild<QCheckBox *>(QStringLiteral("checkBox"));
                          auto *next = page->findChild<QPushButton *>(QStringLiteral("btnNext"));
                          if (!box || !next)
                              return QStringLiteral("no box or Next");
                          box->setChecked(true);
                          next->click();
                          return QString();
                      });
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
    }

    void lockStopsTheRun()
    {
        ZELVault *vault = ZELFileSystem::getInstance()->getVaultByName(kVault);
        QVERIFY(vault && vault->isLoaded());
        const ZELKey key = vault->vaultKey();
        const QString folder = vault->getFullPhysicalVaultPath();
        const QString disk = brelwick_test::testRoot() + QStringLiteral("/disk");
        for (int i = 0; i < kFiles; ++i)
            brelwick_test::makeFile(disk + QLatin1Char('/') + fileName(i), QByteArray(4096, char('a' + i % 26)));
        QCOMPARE(ZELSync::addSyncPeer(vault, Utils::getHostName(), disk, QStringLiteral("/")), 0);
        show(w, vault);

        // The run's listing of the disk waits until the lock has begun (and a while more, for the lock to raise
        // the runs' cancel flags), so that the lock comes before the run's first file.
        std::atomic<bool> lockAsked{false};
        ZELSync::setListingFailureHook([&](const QString &) {
            QElapsedTimer held;
            held.start();
            while (!lockAsked && held.elapsed() < brelwick_test::scaledMs(10000))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::this_thread::sleep_for(std::chrono::milliseconds(brelwick_test::scaledMs(1000)));
            return false;
        });
        auto *lock = w->findChild<QAction *>(QStringLiteral("actionLock"));
        brelwick_test::ModalDriver driver;
        driver.expect(
            QStringLiteral("properties"), [](QWidget *d) { return qobject_cast<ZelVaultProperty *>(d); },
            [](QWidget *dialog) -> QString {
                auto *button = dialog->findChild<QAbstractButton *>(QStringLiteral("btnSyncNow"));
                if (!button)
                    return QStringLiteral("no Sync Now button");
                QTimer::singleShot(0, button, &QAbstractButton::click);
                return QString();
            });
        driver.expect(QStringLiteral("sync progress"),
                      brelwick_test::ModalDriver::named(QStringLiteral("ZELSyncProgressDialog")),
                      [&](QWidget *) -> QString {
                          lockAsked = true;
                          lock->trigger();
                          return QString();
                      });
        w->findChild<QAction *>(QStringLiteral("actionVaultProperty"))->trigger();
        QVERIFY(w->isLocked());
        // Nothing of the run shows over the login page, now or once its last signals have come in.
        brelwick_test::settle(500);
        BRELWICK_VERIFY_DRIVER(driver);
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(!top->isVisible() || top == w, qPrintable(top->objectName()));
        waitForEveryTask();
        ZELSync::setListingFailureHook(nullptr);

        // The next login tells that the run stopped; what it copied is whole, and it stopped before the end.
        brelwick_test::ModalDriver told;
        told.answerMessageBox(QMessageBox::Ok);
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(told);
        QVERIFY(w->loggedIn());
        QCOMPARE(told.seen().size(), 1);
        QCOMPARE(told.seen().at(0).icon, int(QMessageBox::Information));
        int copied = 0;
        for (int i = 0; i < kFiles; ++i)
        {
            const QByteArray read = freshRead(folder, key, fileName(i));
            if (read == "<no item>")
                continue;
            QCOMPARE(read, QByteArray(4096, char('a' + i % 26)));
            ++copied;
        }
        QVERIFY2(copied < kFiles, qPrintable(QString::number(copied)));
        waitForEveryTask();
    }

    void cleanupTestCase()
    {
        delete w;
        QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
    }
};

BRELWICK_TEST_MAIN(TestLockSyncRun)
#include "tst_lock_syncrun.moc"
