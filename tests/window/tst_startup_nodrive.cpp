// Started from no USB drive (and no simulated one): a message, and nothing created anywhere.

#include "windowfixture.h"

using namespace window_test;

// Starts the window with no drive to be found and checks that init() reports an abort after one
// critical message, leaving both the current folder and the simulated drive's path without new
// files.
class TestNoDrive : public QObject
{
    Q_OBJECT

private slots:
    void refusedWithoutCreatingAnything()
    {
        qunsetenv("BRELWICK_DRIVE");
        // An empty list stands in for the real drives, so a stick plugged into the test machine
        // cannot change the result.
        ZELStickManager::setEnumerator([] { return QHash<QString, USBStick>(); });
        ZELStickManager::update();
        const QString work = brelwick_test::testRoot() + QStringLiteral("/work");
        QVERIFY(QDir().mkpath(work));
        // Anything created through a relative path would land here and show up in listTree().
        QVERIFY(QDir::setCurrent(work));

        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls);
        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        w->startAborted = w->init();
        QVERIFY(w->startAborted);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().icon, int(QMessageBox::Critical));
        QVERIFY(driver.seen().first().text.contains(QStringLiteral("must be started from its USB flash drive")));
        QVERIFY(w->settingsFolder().isEmpty());
        delete w;
        QCOMPARE(listTree(work), QStringList());
        QVERIFY(!QFileInfo::exists(brelwick_test::simulatedDrive()));
        ZELStickManager::setEnumerator({});
    }
};

BRELWICK_TEST_MAIN(TestNoDrive)
#include "tst_startup_nodrive.moc"
