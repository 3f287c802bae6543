// The idle lock: after the (shortened) idle minutes on the file view the window locks, closing a
// message box left open; on the login page the timer never runs.

#include "windowfixture.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");

} // namespace

class TestLockIdle : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;

private slots:
    void initTestCase()
    {
        shortenTimers();
        ZELTimeouts::setIdleMinuteMs(60);
        buildDriveVault(kPassword, true);
        writeConfig(configFile(), {});
        {
            ZELSettings store;
            store.setFileName(configFile());
            store.read();
            store.setValue(QStringLiteral("MinuteOfTimeOut"), 1);
            QCOMPARE(store.write(), 0);
        }
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
    }

    void neverOnTheLoginPage()
    {
        QVERIFY(w->isLocked());
        w->startTimeOut();
        QVERIFY(!w->idleTimerForTest()->isActive());
    }

    // The stored idle time reaches the timer also when the user passes the how-to page (ticked, Next).
    void locksWhenIdle()
    {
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
        QVERIFY(!w->isLocked());
        ZELVault *vault = ZELFileSystem::getInstance()->getVaultByName(QStringLiteral("USB Flash Drive"));
        QVERIFY(vault && vault->isLoaded());
        QCOMPARE(w->idleTimerForTest()->interval(), 60);
        QSignalSpy locked(w, &MainWindow::appLocked);
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(w->isLocked(), 5000);
        QCOMPARE(locked.count(), 1);
        QVERIFY(!vault->isLoaded());
        QVERIFY(!w->loggedIn());
        // Back on the login page nothing restarts it.
        w->startTimeOut();
        QVERIFY(!w->idleTimerForTest()->isActive());
    }

    // A box left open runs the timer; the lock closes it with no answer.
    void openBoxClosedByTheLock()
    {
        submitPassword(w, kPassword);
        QVERIFY(!w->isLocked());
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("left open"), brelwick_test::ModalDriver::messageBox(),
                      [](QWidget *) { return QString(); });
        const int answer = w->showMessage(QMessageBox::Question, w->windowTitle(), QStringLiteral("Still there?"),
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(answer, 0);
        QVERIFY(w->isLocked());
        QVERIFY(!w->loggedIn());
    }

    void cleanupTestCase() { delete w; }
};

BRELWICK_TEST_MAIN(TestLockIdle)
#include "tst_lock_idle.moc"
