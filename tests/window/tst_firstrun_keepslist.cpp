// A first run on a drive whose settings folder still holds a vault list (its settings file removed, say)
// keeps that list beside the new one instead of writing over the only record of its vaults, and keeps the
// list an earlier first run kept there too.

#include "windowfixture.h"

using namespace window_test;

class TestFirstRunKeepsList : public QObject
{
    Q_OBJECT

private slots:
    void earlierListKept()
    {
        shortenTimers();
        QVERIFY(QDir().mkpath(settingsFolder()));
        brelwick_test::makeFile(vaultList(), "the earlier list");
        brelwick_test::makeFile(vaultList() + QStringLiteral(".bak"), "kept by an earlier first run");
        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls);
        brelwick_test::ModalDriver driver;
        passWelcomeAndAgreement(driver);
        driver.expect(QStringLiteral("create password"),
                      brelwick_test::ModalDriver::named(QStringLiteral("DravoCreatePasswordDialog")),
                      createPassword(QStringLiteral("Abcdef1!x"), QString()));
        driver.closeWindow(QStringLiteral("morvane_howto"));
        QVERIFY(!w->init());
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(brelwick_test::readWholeFile(vaultList() + QStringLiteral(".bak")),
                 QByteArray("kept by an earlier first run"));
        QCOMPARE(brelwick_test::readWholeFile(vaultList() + QStringLiteral(".bak_1")), QByteArray("the earlier list"));
        int result = -1;
        QCOMPARE(readVaultList(QStringLiteral("Abcdef1!x"), &result).size(), 1);
        QCOMPARE(result, 0);
        delete w;
    }
};

BRELWICK_TEST_MAIN(TestFirstRunKeepsList)
#include "tst_firstrun_keepslist.moc"
