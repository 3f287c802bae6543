// A start on a drive that has been set up: the login page, the timers, the private working-copy folder,
// message boxes under the lock, and the shutdown that saves, unloads and wipes.

#include "viewfixture.h"
#include "windowfixture.h"

#include "core/fileutils.h"
#include "vault/zelstickmanager.h"

#include <QAction>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <sys/stat.h>

using namespace window_test;

// Plays one session of a drive that is already set up, from start to shutdown, against a single
// window shared by the slots. Qt Test runs the slots in the order they are declared, and they
// depend on it: initTestCase() plants the config and a stale working copy before init() runs, the
// middle slots inspect the window or drive it, and shutdown() destroys it and reads what is left
// on disk. A slot that changes shared state, such as the current page, has to put it back for the
// slots after it.
class TestStartupLogin : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ViewFixture *vaults = nullptr;
    // Planted by initTestCase() and looked up again in privateWorkingCopyFolder().
    QString leftover;

private slots:
    void initTestCase()
    {
        shortenTimers();
        // Has to be on disk before init(): loginPage() expects the hint button because of it, and
        // shutdown() expects the value to have survived.
        writeConfig(configFile(), {{QStringLiteral("passwordhint"), QStringLiteral("the usual")}});
        ZELStickManager::update();
        // A working copy left behind by a run that crashed.
        const QString serial = ZELStickManager::getSerialByPath(drive());
        // With an empty serial the path below would end in a bare "drive-" and belong to no
        // particular drive.
        QVERIFY(!serial.isEmpty());
        const QString oldTemp = Cindral::FileUtils::privateTempPath() + QStringLiteral("/drive-") + serial;
        QVERIFY(QDir().mkpath(oldTemp));
        ::chmod(QFile::encodeName(oldTemp).constData(), 0700);
        leftover = oldTemp + QStringLiteral("/left over.txt");
        brelwick_test::makeFile(leftover, "plain text");

        w = makeWindow(&calls);
        // init() returns true when the start is aborted, so false means the start went through.
        QVERIFY(!w->init());
        w->show();
    }

    void loginPage()
    {
        QVERIFY(w->isLocked());
        QVERIFY(!w->findChild<QAction *>(QStringLiteral("actionLock"))->isVisible());
        QVERIFY(!w->findChild<QPushButton *>(QStringLiteral("btnLogin"))->isEnabled());
        // isHidden() looks at the button's own state, not at whether its parents are on screen.
        QVERIFY(!w->findChild<QPushButton *>(QStringLiteral("passwordHint"))->isHidden());
        QVERIFY(!w->findChild<QAction *>(QStringLiteral("actionDetails"))->isEnabled());
        QVERIFY(!w->findChild<QLineEdit *>(QStringLiteral("qSearchLed"))->isEnabled());
        QCOMPARE(MainWindow::mountPoint, drive());
        QCOMPARE(w->settingsFile(), configFile());
        QCOMPARE(w->defaultVaultFolder(), drive() + QStringLiteral("Brelwick Vault"));
        QCOMPARE(calls.updateChecks, 1);
        QVERIFY(QFileInfo::exists(settingsFolder() + QStringLiteral("/lock")));
    }

    // On the login page the idle timer exists with five minutes but never runs.
    void idleTimerOnLoginPage()
    {
        QTimer *idle = w->idleTimerForTest();
        QVERIFY(idle);
        QCOMPARE(idle->interval(), 5 * ZELTimeouts::idleMinuteMs());
        w->startTimeOut();
        QVERIFY(!idle->isActive());
    }

    // lstat() does not follow links, so a symbolic link in place of the folder would fail the
    // directory check. The mask 0777 strips the file type bits, leaving 0700: access for the owner
    // alone.
    void privateWorkingCopyFolder()
    {
        QVERIFY(MainWindow::tempPath.startsWith(Cindral::FileUtils::privateTempPath() + QLatin1Char('/')));
        QCOMPARE(Cindral::FileUtils::getTempPath(), MainWindow::tempPath);
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(MainWindow::tempPath).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(int(st.st_mode & 0777), 0700);
        QVERIFY2(!QFileInfo::exists(leftover), "a crashed run's working copy survived the start");
    }

    // The box runs the idle timer while it waits on the file view; the lock closes it with no answer.
    void messageBoxClosedByTheLock()
    {
        auto *pages = w->findChild<QStackedWidget *>(QStringLiteral("centralStackedWidget"));
        pages->setCurrentIndex(1);
        QTimer *idle = w->idleTimerForTest();
        // A full minute, so that the timer does not run out by itself while the boxes are open and
        // the lock is what closes them.
        idle->setInterval(60000);
        bool runningWhileOpen = false;
        brelwick_test::ModalDriver driver;
        // Runs while the box is open, which is the only moment the timer can be sampled; the
        // signal then closes the box from outside.
        auto lockNow = [&](QWidget *) -> QString {
            runningWhileOpen = idle->isActive();
            emit w->appLocked();
            return QString();
        };
        driver.expect(QStringLiteral("standard box"), brelwick_test::ModalDriver::messageBox(), lockNow);
        driver.expect(QStringLiteral("box with texts"), brelwick_test::ModalDriver::messageBox(), lockNow);
        driver.answerMessageBox(QMessageBox::No);
        driver.expect(QStringLiteral("second button"), brelwick_test::ModalDriver::messageBox(), [](QWidget *box) {
            static_cast<QMessageBox *>(box)->buttons().at(1)->click();
            return QString();
        });
        // The four calls meet the four expectations in the order they were queued. With standard
        // buttons a box closed by the lock gives 0, which is neither Yes nor No.
        QCOMPARE(w->showMessage(QMessageBox::Question, w->windowTitle(), QStringLiteral("Go on?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
                 0);
        QVERIFY(runningWhileOpen);
        QVERIFY(!idle->isActive());
        // Cleared so that the value left by the first box cannot satisfy the check for the second.
        runningWhileOpen = false;
        // With custom texts the result is the index of the button, so 0 would mean "One"; no
        // answer is therefore -1, and clicking the second button below gives 1.
        QCOMPARE(w->showMessage(QMessageBox::Question, w->windowTitle(), QStringLiteral("Which?"),
                                QStringList{QStringLiteral("One"), QStringLiteral("Two")}),
                 -1);
        QVERIFY(runningWhileOpen);
        // The default is Yes here and the answer No, so the result cannot come from the default.
        QCOMPARE(w->showMessage(QMessageBox::Question, w->windowTitle(), QStringLiteral("Go on?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes),
                 int(QMessageBox::No));
        QCOMPARE(w->showMessage(QMessageBox::Question, w->windowTitle(), QStringLiteral("Which?"),
                                QStringList{QStringLiteral("One"), QStringLiteral("Two")}),
                 1);
        QVERIFY(!idle->isActive());
        BRELWICK_VERIFY_DRIVER(driver);
        pages->setCurrentIndex(0);
    }

    void volumeEventsReachThePoll()
    {
        isMount = false;
        isUnmount = false;
        w->MountUnmountUSB();
        QVERIFY(!isMount && !isUnmount);
        // Only the flag is set this time, with no direct call, so it can be cleared only by the
        // window's own timer.
        isUnmount = true;
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(!isUnmount, 2000); // the 50 ms poll consumed it
    }

    // Shutdown: settings written once, a changed vault saved, every loaded vault unloaded, the lock
    // released and the working copies gone.
    void shutdown()
    {
        // The vaults are queried after the window is deleted, so the fixture that holds them has
        // to outlive it.
        vaults = new ViewFixture;
        ZELVault *changed = vaults->vault(QStringLiteral("Changed"));
        ZELVault *untouched = vaults->vault(QStringLiteral("Untouched"));
        changed->addFolder(QStringLiteral("New folder"));
        QVERIFY(changed->isSaveNeeded());
        const QString changedIndex = vaults->folderOf(QStringLiteral("Changed")) + QStringLiteral("/index.dat");
        const QString untouchedIndex = vaults->folderOf(QStringLiteral("Untouched")) + QStringLiteral("/index.dat");
        // Both index files start empty, which makes size the evidence: above 0 afterwards means
        // saved, still 0 means left alone.
        QCOMPARE(QFileInfo(changedIndex).size(), 0);
        const QString copy = MainWindow::tempPath + QStringLiteral("/opened.txt");
        brelwick_test::makeFile(copy, "secret");
        // Copied because the path is still needed once the window is gone.
        const QString temp = MainWindow::tempPath;

        delete w;
        // Cleared before the checks, since a failing one returns at once and cleanupTestCase()
        // would delete the window a second time.
        w = nullptr;

        QVERIFY(QFileInfo(changedIndex).size() > 0);
        QCOMPARE(QFileInfo(untouchedIndex).size(), 0);
        QVERIFY(!changed->isLoaded());
        QVERIFY(!untouched->isLoaded());
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!QFileInfo::exists(temp));
        QVERIFY(!QFileInfo::exists(settingsFolder() + QStringLiteral("/lock")));
        QCOMPARE(storedValue(configFile(), QStringLiteral("CheckUpdate")).toInt(), 1);
        QCOMPARE(storedValue(configFile(), QStringLiteral("DateCheckUpdate")).toDate(), QDate::currentDate());
        QVERIFY(!storedValue(configFile(), QStringLiteral("treeHeader")).toByteArray().isEmpty());
        QCOMPARE(storedValue(configFile(), QStringLiteral("passwordhint")).toString(), QStringLiteral("the usual"));
    }

    void cleanupTestCase()
    {
        // Normally null by now; after an early failure the window still goes before the vaults.
        delete w;
        delete vaults;
    }
};

BRELWICK_TEST_MAIN(TestStartupLogin)
#include "tst_startup_login.moc"
