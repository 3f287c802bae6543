// A first start on an empty drive whose welcome page is closed unanswered leaves the drive as it was.

#include "windowfixture.h"

using namespace window_test;

class TestFirstRunDeclined : public QObject
{
    Q_OBJECT

private slots:
    void declinedWelcomeLeavesNothing()
    {
        QDir().mkpath(drive());
        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls);
        brelwick_test::ModalDriver driver;
        driver.closeWindow();
        w->startAborted = w->init();
        QVERIFY(w->startAborted);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().className, QStringLiteral("MorvaneRegisterDialog"));
        delete w;
        QCOMPARE(listTree(drive()), QStringList());
        QVERIFY(MainWindow::tempPath.isEmpty());
    }
};

BRELWICK_TEST_MAIN(TestFirstRunDeclined)
#include "tst_startup_firstrun.moc"
