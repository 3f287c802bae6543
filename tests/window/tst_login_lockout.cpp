// Every tenth wrong password since the start or the last pause costs a pause (shortened here); a good
// login and a lock keep the count.

#include "windowfixture.h"

#include <QAction>
#include <QProgressDialog>
#include <QStackedWidget>
#include <QTimer>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");
}

// The slots run in the order they are declared and share one window, so each starts with the
// failed-login count the one before it left; every slot that counts ends its tenth miss at 0.
class TestLoginLockout : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    int pausesSeen = 0;
    // Turns null when the dialog is destroyed, so a later pause counts as new even if it gets the
    // same address.
    QPointer<QWidget> lastPause;

    // n wrong passwords, each answered; returns how many pauses came with them.
    int wrong(int n)
    {
        const int before = pausesSeen;
        brelwick_test::ModalDriver driver;
        // The filter may meet the same dialog repeatedly, so a pause is counted only when the
        // widget differs from the last one. Returning true has the driver ignore it.
        driver.ignore([this](QWidget *widget) {
            if (widget->objectName() != QLatin1String("loginPause"))
                return false;
            if (lastPause != widget)
            {
                lastPause = widget;
                ++pausesSeen;
            }
            return true;
        });
        // All n answers are queued before the first password goes in, because a message box can
        // open while submitPassword is still running.
        for (int i = 0; i < n; ++i)
            driver.expect(QStringLiteral("not correct"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
        for (int i = 0; i < n; ++i)
            submitPassword(w, QStringLiteral("wrong") + QString::number(i));
        if (!driver.ok() || !driver.allAnswered())
            qWarning("%s", qPrintable(driver.report()));
        // A missing or unexpected box gives -1, which equals no expected count and so fails the
        // caller's QCOMPARE.
        return (driver.ok() && driver.allAnswered()) ? pausesSeen - before : -1;
    }

private slots:
    void initTestCase()
    {
        shortenTimers();
        ZELTimeouts::setLoginPauseStepMs(5);
        buildDriveVault(kPassword, true);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
    }

    void tenthAndTwentieth()
    {
        QCOMPARE(wrong(9), 0);
        QCOMPARE(w->failedLoginCount(), 9);
        QCOMPARE(wrong(1), 1);
        QCOMPARE(w->failedLoginCount(), 0);
        QCOMPARE(wrong(9), 0);
        QCOMPARE(wrong(1), 1);
        QCOMPARE(w->failedLoginCount(), 0);
    }

    void countSurvivesLoginAndLock()
    {
        QCOMPARE(wrong(9), 0);
        submitPassword(w, kPassword);
        QVERIFY(w->loggedIn());
        QCOMPARE(w->failedLoginCount(), 9);
        w->findChild<QAction *>(QStringLiteral("actionLock"))->trigger();
        QVERIFY(w->isLocked());
        // The nine misses before the login and this one make ten; had the login or the lock
        // cleared the count, it would be 1 and no pause would come.
        QCOMPARE(wrong(1), 1);
        QCOMPARE(w->failedLoginCount(), 0);
    }

    // The pause runs its whole time: Escape and a close request leave it open, and the right password
    // typed meanwhile does not log in.
    void pauseHoldsItsMinute()
    {
        // Longer steps give the 10 ms poke timer time to fire while the pause is open.
        ZELTimeouts::setLoginPauseStepMs(20);
        QCOMPARE(w->failedLoginCount(), 0);
        QCOMPARE(wrong(9), 0);
        bool tried = false;
        bool stayedOpen = false;
        // Starts at the failing value, so only a real check during the pause can clear it.
        bool loggedInDuringPause = true;
        QTimer poke;
        connect(&poke, &QTimer::timeout, this, [&] {
            auto *pause = w->findChild<QProgressDialog *>(QStringLiteral("loginPause"));
            if (tried || !pause || !pause->isVisible())
                return;
            // Set before the actions, so a tick that arrives while they run does not repeat them.
            tried = true;
            QTest::keyClick(pause, Qt::Key_Escape);
            pause->close();
            stayedOpen = pause->isVisible();
            submitPassword(w, kPassword);
            loggedInDuringPause = w->loggedIn();
        });
        poke.start(10);
        QCOMPARE(wrong(1), 1);
        poke.stop();
        QVERIFY(tried);
        QVERIFY(stayedOpen);
        QVERIFY(!loggedInDuringPause);
        QVERIFY(!w->loggedIn());
        QVERIFY(!w->findChild<QProgressDialog *>(QStringLiteral("loginPause")));
        submitPassword(w, kPassword);
        QVERIFY(w->loggedIn());
        ZELTimeouts::setLoginPauseStepMs(5);
    }

    void cleanupTestCase() { delete w; }
};

BRELWICK_TEST_MAIN(TestLoginLockout)
#include "tst_login_lockout.moc"
