// A vault of the earlier layout ends the first run; a vault list kept from before (after -r) stays.

#include "windowfixture.h"

using namespace window_test;

// Runs a start with no settings file written, on a drive that already holds old.dat in the vault's
// system folder, and checks that init() gives up after two dialogs, creating no settings file and
// leaving both the kept list and old.dat on disk.
class TestOldVault : public QObject
{
    Q_OBJECT

private slots:
    void refusedWithItsMessage()
    {
        const QString vaultList = settingsFolder() + QStringLiteral("/filesystem.dat");
        brelwick_test::makeFile(vaultList, "kept");
        brelwick_test::makeFile(drive() + QStringLiteral("Brelwick Vault/System Files/old.dat"), "v2");

        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls);
        brelwick_test::ModalDriver driver;
        driver.pressButton(QStringLiteral("btnNext"));
        driver.answerMessageBox(QMessageBox::Ok);
        w->startAborted = w->init();
        QVERIFY(w->startAborted);
        BRELWICK_VERIFY_DRIVER(driver);
        // Entry 0 is the dialog left through btnNext, so the refusal is the second one seen.
        QCOMPARE(driver.seen().at(1).icon, int(QMessageBox::Critical));
        QVERIFY(driver.seen().at(1).text.contains(QStringLiteral("A vault from a previous version was detected.")));
        delete w;

        QCOMPARE(brelwick_test::readWholeFile(vaultList), QByteArray("kept"));
        QVERIFY(!QFileInfo::exists(configFile()));
        QVERIFY(QFileInfo::exists(drive() + QStringLiteral("Brelwick Vault/System Files/old.dat")));
    }
};

BRELWICK_TEST_MAIN(TestOldVault)
#include "tst_startup_oldvault.moc"
