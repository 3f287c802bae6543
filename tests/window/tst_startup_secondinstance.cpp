// A second start while another instance holds the lock, even one that has run for a long time.

#include "windowfixture.h"

#include <QLockFile>

#include <utime.h>

using namespace window_test;

class TestSecondInstance : public QObject
{
    Q_OBJECT

private slots:
    void refused()
    {
        writeConfig(configFile(), {{QStringLiteral("Language"), QStringLiteral("en_US")}});
        const QByteArray before = brelwick_test::readWholeFile(configFile());
        QLockFile other(settingsFolder() + QStringLiteral("/lock"));
        QVERIFY(other.tryLock(0));
        // The first instance started an hour ago: its lock is old but its process is alive.
        const QByteArray lockName = QFile::encodeName(settingsFolder() + QStringLiteral("/lock"));
        struct utimbuf old = {::time(nullptr) - 3600, ::time(nullptr) - 3600};
        QCOMPARE(::utime(lockName.constData(), &old), 0);

        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls);
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("already running"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
        w->startAborted = w->init();
        QVERIFY(w->startAborted);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(driver.seen().first().text.contains(QStringLiteral("Brelwick is already running.")));
        QCOMPARE(driver.seen().first().icon, int(QMessageBox::Warning));
        QCOMPARE(calls.updateChecks, 0);
        delete w;

        QVERIFY(other.isLocked());
        QVERIFY(QFileInfo::exists(settingsFolder() + QStringLiteral("/lock")));
        QCOMPARE(brelwick_test::readWholeFile(configFile()), before);
    }
};

BRELWICK_TEST_MAIN(TestSecondInstance)
#include "tst_startup_secondinstance.moc"
