// A working-copy folder that is not this user's own private folder (here a link planted in its place)
// ends the start with a message; nothing is written through the link. A link planted where the updater's
// left-over folder is removed at start-up is not followed either.

#include "windowfixture.h"

#include "core/fileutils.h"

#include <unistd.h>

using namespace window_test;

class TestTempFolder : public QObject
{
    Q_OBJECT

private slots:
    void plantedLinkRefused()
    {
        writeConfig(configFile(), {});
        ZELStickManager::update();
        const QString serial = ZELStickManager::getSerialByPath(drive());
        const QString place = Cindral::FileUtils::privateTempPath() + QStringLiteral("/drive-") + serial;
        const QString elsewhere = brelwick_test::testRoot() + QStringLiteral("/elsewhere");
        brelwick_test::makeFile(elsewhere + QStringLiteral("/keep.txt"), "keep");
        QVERIFY(QDir().mkpath(QFileInfo(place).absolutePath()));
        QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(place).constData()), 0);

        const QString updaterTarget = brelwick_test::testRoot() + QStringLiteral("/precious");
        brelwick_test::makeFile(updaterTarget + QStringLiteral("/data.txt"), "data");
        QCOMPARE(::symlink(QFile::encodeName(updaterTarget).constData(),
                           QFile::encodeName(MainWindow::updaterFolder()).constData()),
                 0);

        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls);
        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        w->startAborted = w->init();
        QVERIFY(w->startAborted);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().icon, int(QMessageBox::Critical));
        QVERIFY(MainWindow::tempPath.isEmpty());
        delete w;
        QCOMPARE(listTree(elsewhere), QStringList{QStringLiteral("keep.txt")});
        QVERIFY(QFileInfo(place).isSymLink());
        QCOMPARE(listTree(updaterTarget), QStringList{QStringLiteral("data.txt")});
    }
};

BRELWICK_TEST_MAIN(TestTempFolder)
#include "tst_startup_tempfolder.moc"
