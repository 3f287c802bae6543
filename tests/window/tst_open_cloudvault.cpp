// Opening a found vault in the read-only device mode: its key unwrapped with the cloud account's secret,
// the retry question after a wrong secret, and a sign-in given up.

#include "windowfixture.h"

#include "sync/restorecloudsignin.h"

using namespace window_test;

namespace
{
const QString kSecret = QStringLiteral("account-secret");

// Hands out the next of its secrets at each sign-in.
class FakeSignIn : public RestoreCloudSignIn
{
public:
    QStringList secrets;
    int asked = 0;
    QString secret(QWidget *) override
    {
        ++asked;
        return secrets.isEmpty() ? QString() : secrets.takeFirst();
    }
};
} // namespace

class TestOpenCloudVault : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ZELVault *vault = nullptr;
    ZELKey vaultKey;
    FakeSignIn signIn;

private slots:
    void initTestCase()
    {
        shortenTimers();
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        const QStringList args{QStringLiteral("brelwick"), QStringLiteral("-ravelin")};
        ZELStickManager::setArgumentSource([args] { return args; });
        w = makeWindow(&calls, {QStringLiteral("-ravelin")});
        QVERIFY(!w->init());
        w->show();
        // A vault found on the computer: its key wrapped under the account's secret, a placeholder key in
        // the list, as the scan leaves it.
        ZELFileSystem *root = ZELFileSystem::getInstance();
        const QString folder = brelwick_test::testRoot() + QStringLiteral("/found/Cloud vault");
        QVERIFY(QDir().mkpath(folder));
        vault = root->addVault(QStringLiteral("Cloud vault"), folder, ZELCipherAES128, vaultKey);
        vault->setLoaded(true);
        vault->addFolder(QStringLiteral("Inside"));
        ZELKey wrapped = vaultKey;
        QCOMPARE(wrapped.encrypt(ZELKey(kSecret)), 0);
        QCOMPARE(ZELKeyChain(vault->getKeyFileName()).setKey(QString(), wrapped), 0);
        QCOMPARE(root->addNewVault(vault), 0);
        QCOMPARE(vault->save(), 0);
        vault->unload();
        vault->setVaultKey(ZELKey());
        RestoreCloudSignIn::install(&signIn);
    }

    void cleanupTestCase()
    {
        RestoreCloudSignIn::install(nullptr);
        delete w;
        ZELStickManager::setArgumentSource({});
    }

    // The vault stays locked when the sign-in is given up, or when the secret is wrong and no retry is
    // wanted; a retry with the right secret opens it.
    void open_data()
    {
        QTest::addColumn<QStringList>("secrets");
        QTest::addColumn<QList<int>>("answers"); // to the retry question: 0 " Yes ", 1 " No "
        QTest::addColumn<bool>("opened");
        QTest::newRow("sign-in given up") << QStringList{} << QList<int>{} << false;
        QTest::newRow("wrong secret, no retry") << QStringList{"other"} << QList<int>{1} << false;
        QTest::newRow("wrong secret, then the right one") << QStringList{"other", kSecret} << QList<int>{0} << true;
    }
    void open()
    {
        QFETCH(QStringList, secrets);
        QFETCH(QList<int>, answers);
        QFETCH(bool, opened);
        signIn.secrets = secrets;
        signIn.asked = 0;
        brelwick_test::ModalDriver driver;
        for (int answer : answers)
            driver.expect(QStringLiteral("retry question"), brelwick_test::ModalDriver::messageBox(),
                          [answer](QWidget *box) -> QString {
                              const auto buttons = static_cast<QMessageBox *>(box)->buttons();
                              if (buttons.size() != 2)
                                  return QStringLiteral("not two buttons");
                              // The buttons stand in the order given.
                              buttons.at(answer)->click();
                              return QString();
                          });
        // A sign-in given up (no secret) is told to try again.
        if (secrets.isEmpty())
            driver.expect(QStringLiteral("try again"), brelwick_test::ModalDriver::messageBox(),
                          window_test::pressFirstButton());
        w->openItem(vault);
        BRELWICK_VERIFY_DRIVER(driver);
        for (const auto &seen : driver.seen())
            QCOMPARE(seen.text, secrets.isEmpty() ? MainWindow::tr("Please try again")
                                                  : MainWindow::tr("That is not the correct password for this "
                                                                   "vault. Do you want to try again?"));
        QCOMPARE(signIn.asked, qMax(1, secrets.size()));
        QCOMPARE(vault->isLoaded(), opened);
        if (opened)
        {
            QCOMPARE(vault->vaultKey().toHex(), vaultKey.toHex());
            QVERIFY(static_cast<ZELItemContainer *>(vault)->getItem(QStringLiteral("Inside")));
            QCOMPARE(MainWindow::key.toHex(), ZELKey(kSecret).toHex());
        }
        else
        {
            QVERIFY(vault->vaultKey().toHex() != vaultKey.toHex());
        }
    }
};

BRELWICK_TEST_MAIN(TestOpenCloudVault)
#include "tst_open_cloudvault.moc"
