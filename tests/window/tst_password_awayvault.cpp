// The password is changed while the second vault's folder is away (renamed on the stick, say, or on a drive
// that is not plugged in): the change names that vault, and the first login after its folder is back wraps its
// key under the new password, so that the new password alone opens it from then on.

#include "passwordfixture.h"

using namespace password_test;

namespace
{
const QString kOld = QStringLiteral("Old!pass1");
const QString kNew = QStringLiteral("New!pass2");

QString awayFolder()
{
    return secondVaultFolder() + QStringLiteral(" (moved)");
}
} // namespace

class TestPasswordAwayVault : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;

private slots:
    void initTestCase()
    {
        shortenTimers();
        buildDrive(kOld);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        QVERIFY(QDir().rename(secondVaultFolder(), awayFolder()));
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
    }

    void cleanupTestCase() { delete w; }

    void changeWhileAwayFollowsOnceBack()
    {
        {
            brelwick_test::ModalDriver driver;
            // A vault of this drive is missing: it is not made again.
            driver.answerMessageBox(QMessageBox::No);
            submitPassword(w, kOld);
            BRELWICK_VERIFY_DRIVER(driver);
            QVERIFY(w->loggedIn());
        }
        {
            brelwick_test::ModalDriver driver;
            driver.expect(QStringLiteral("dialog"), changePasswordDialog(), fillAndAccept(kOld, kNew));
            driver.expect(QStringLiteral("the vault not re-wrapped"), brelwick_test::ModalDriver::messageBox(),
                          pressFirstButton());
            w->findChild<QAction *>(QStringLiteral("actionChange_Password"))->trigger();
            BRELWICK_VERIFY_DRIVER(driver);
            QVERIFY2(driver.seen().at(1).text.contains(QStringLiteral("could not be written: Second.")),
                     qPrintable(driver.seen().at(1).text));
        }
        QCOMPARE(proveVault(awayFolder(), kOld), ZELVaultOpenResult::Opened);

        w->findChild<QAction *>(QStringLiteral("actionLock"))->trigger();
        QVERIFY(!w->loggedIn());
        QVERIFY(QDir().rename(awayFolder(), secondVaultFolder()));
        {
            brelwick_test::ModalDriver driver; // nothing to ask: the vault is back
            submitPassword(w, kNew);
            BRELWICK_VERIFY_DRIVER(driver);
            QVERIFY(w->loggedIn());
        }
        QCOMPARE(proveVault(secondVaultFolder(), kNew), ZELVaultOpenResult::Opened);
        QVERIFY(proveVault(secondVaultFolder(), kOld) != ZELVaultOpenResult::Opened);
        ZELVault *second = ZELFileSystem::getInstance()->getVaultByName(QStringLiteral("Second"));
        QVERIFY(second && second->isLoaded());
        QVERIFY(static_cast<ZELItemContainer *>(second)->getItem(QStringLiteral("Kept folder")));
    }
};

BRELWICK_TEST_MAIN(TestPasswordAwayVault)
#include "tst_password_awayvault.moc"
