// The drive the program runs from is pulled: one box says so, then the program ends through its normal
// shutdown exactly once, however many polls and volume events follow.

#include "upkeepfixture.h"

#include <QTest>

using namespace window_test;
using namespace upkeep_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");
}

class TestUpkeepOwnDrive : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    int quits = 0;

private slots:
    void initTestCase()
    {
        shortenTimers();
        installDriveTable();
        buildDriveVault(kPassword, true);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        w = makeWindow(&calls);
        w->setQuitHookForTest([this] { ++quits; });
        QVERIFY(!w->init());
        w->show();
        submitPassword(w, kPassword);
        QVERIFY(w->loggedIn());
    }

    void ownDriveGoneEndsTheProgramOnce()
    {
        int quitsWhileShown = -1;
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("the drive-removed box"), brelwick_test::ModalDriver::messageBox(),
                      [&](QWidget *box) -> QString {
                          quitsWhileShown = quits;
                          // More events while the box is up: no second box, no second exit.
                          isUnmount = true;
                          isMount = true;
                          // A few mount polls pass while the box is up; none may bring a second box or exit.
                          brelwick_test::settle(150);
                          static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
                          return QString();
                      });
        QVERIFY(QFile::remove(configFile()));
        isUnmount = true;
        BRELWICK_TRY_COMPARE(quits, 1);
        isUnmount = true;
        // Polls after the exit began may not end the program again: a short spell in which nothing happens.
        brelwick_test::settle(200);
        w->MountUnmountUSB();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(quitsWhileShown, 0);
        QCOMPARE(quits, 1);
        QCOMPARE(driver.seen().size(), 1);
        const QString name = QStringLiteral("Brelwick\u2122");
        QCOMPARE(driver.seen().first().title, name);
        QCOMPARE(driver.seen().first().text,
                 QStringLiteral("%1 cannot continue because the USB drive used has been removed. Click OK to exit %1")
                     .arg(name));
        QCOMPARE(driver.seen().first().icon, int(QMessageBox::Information));
    }

    void cleanupTestCase()
    {
        delete w;
        ZELStickManager::setEnumerator({});
    }
};

BRELWICK_TEST_MAIN(TestUpkeepOwnDrive)
#include "tst_upkeep_owndrive.moc"
