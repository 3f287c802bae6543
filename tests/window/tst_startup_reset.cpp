// -r removes the settings file only, before the lock is tried: also while another instance runs.

#include "windowfixture.h"

#include <QLockFile>

using namespace window_test;

// Holds the lock from the test itself, starts with -R, and checks that the settings file is gone
// although init() then refuses to go on, while the vault list and the foreign lock remain.
class TestReset : public QObject
{
    Q_OBJECT

private slots:
    void removesOnlyTheSettingsFile()
    {
        // Even an empty settings file will do: it only has to exist so that its removal can be
        // seen.
        writeConfig(configFile(), {});
        const QString vaultList = settingsFolder() + QStringLiteral("/filesystem.dat");
        brelwick_test::makeFile(vaultList, "the vault list");
        QLockFile other(settingsFolder() + QStringLiteral("/lock"));
        QVERIFY(other.tryLock(0));

        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls, {QStringLiteral("-R")});
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("already running"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
        w->startAborted = w->init();
        QVERIFY(w->startAborted);
        BRELWICK_VERIFY_DRIVER(driver);
        delete w;

        QVERIFY(!QFileInfo::exists(configFile()));
        QCOMPARE(brelwick_test::readWholeFile(vaultList), QByteArray("the vault list"));
        QVERIFY(QFileInfo::exists(settingsFolder() + QStringLiteral("/lock")));
        // The refused window has been deleted by now, and that must not release the holder's lock.
        QVERIFY(other.isLocked());
    }
};

BRELWICK_TEST_MAIN(TestReset)
#include "tst_startup_reset.moc"
