// A first run on a drive that already carries a vault: it is adopted once its own password is given,
// after wrong ones and one that no password can hold, and the vault list is then locked with that password.

#include "windowfixture.h"

#include "dialogs/pwdchecker.h"

#include <QStackedWidget>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");
}

class TestFirstRunAdopt : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;

private slots:
    void initTestCase()
    {
        shortenTimers();
        buildDriveVault(kPassword, false);
        QVERIFY(!QFileInfo::exists(settingsFolder()));
    }

    void adoptedAfterWrongPasswords()
    {
        w = makeWindow(&calls);
        brelwick_test::ModalDriver driver;
        passWelcomeAndAgreement(driver);
        const QString question = QStringLiteral("firstRunQuestion");
        driver.answerMessageBox(QMessageBox::Ok, question);
        driver.expect(QStringLiteral("wrong"), inputDialog(), typeText(QStringLiteral("wrong")));
        driver.answerMessageBox(QMessageBox::Ok, question);
        driver.expect(QStringLiteral("wrong again"), inputDialog(), typeText(QStringLiteral("Right-one8")));
        driver.answerMessageBox(QMessageBox::Ok, question);
        // Beyond Latin-1 the key derivation sees "?": no key is tried, the rules say why and ask again.
        driver.expect(QStringLiteral("beyond Latin-1"), inputDialog(), typeText(QStringLiteral("Right-oneж")));
        driver.answerMessageBox(QMessageBox::Ok);
        driver.expect(QStringLiteral("right"), inputDialog(), typeText(kPassword));
        driver.closeWindow(QStringLiteral("morvane_howto"));
        QVERIFY(!w->init());
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().at(2).text,
                 QStringLiteral("A vault already exists on the flash drive. Do you want to use that vault?"));
        QCOMPARE(driver.seen().at(4).text,
                 QStringLiteral("That is not the correct password for this vault. Do you want to try again?"));
        QCOMPARE(driver.seen().at(8).text, PwdChecker::useEnglishCharactersText());

        QVERIFY(!w->isLocked());
        QVERIFY(w->loggedIn());
        ZELVault *vault = ZELFileSystem::getInstance()->getVaultByName(QStringLiteral("USB Flash Drive"));
        QVERIFY(vault);
        QVERIFY(vault->isLoaded());
        QVERIFY(static_cast<ZELItemContainer *>(vault)->getItem(QStringLiteral("Kept folder")));

        int result = -1;
        const ZELFileSystemEntryList entries = readVaultList(kPassword, &result);
        QCOMPARE(result, 0);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(QDir::cleanPath(MainWindow::mountPoint + entries.first().path), vaultFolder());
        QCOMPARE(storedValue(configFile(), QStringLiteral("MinuteOfTimeOut")).toInt(), 0);
    }

    void cleanupTestCase() { delete w; }
};

BRELWICK_TEST_MAIN(TestFirstRunAdopt)
#include "tst_firstrun_adopt.moc"
