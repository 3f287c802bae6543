// A vault found on the drive without its root index proves no password: it is adopted only once the
// password has been typed twice alike, and the vault list is locked with that password.

#include "windowfixture.h"

#include <QStackedWidget>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");
}

class TestFirstRunAdoptNoIndex : public QObject
{
    Q_OBJECT

private slots:
    void adoptedAfterMatchingPasswords()
    {
        shortenTimers();
        buildDriveVault(kPassword, false);
        // Without the index there is nothing to check a password against, which is what leads to
        // the typing twice.
        QVERIFY(QFile::remove(vaultFolder() + QStringLiteral("/index.dat")));

        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls);
        brelwick_test::ModalDriver driver;
        passWelcomeAndAgreement(driver);
        const QString question = QStringLiteral("firstRunQuestion");
        driver.answerMessageBox(QMessageBox::Ok, question);
        driver.expect(QStringLiteral("first"), inputDialog(), typeText(kPassword));
        driver.answerMessageBox(QMessageBox::Ok); // run repair
        // One letter differs from the first entry. A mismatch starts the round again from the
        // question, and both entries have to be given anew.
        driver.expect(QStringLiteral("mistyped"), inputDialog(), typeText(QStringLiteral("Right-onr7")));
        driver.answerMessageBox(QMessageBox::Ok, question);
        driver.expect(QStringLiteral("again"), inputDialog(), typeText(kPassword));
        driver.answerMessageBox(QMessageBox::Ok);
        driver.expect(QStringLiteral("repeated"), inputDialog(), typeText(kPassword));
        driver.closeWindow(QStringLiteral("morvane_howto"));
        // init() returns true when the start is given up, so false is success here.
        QVERIFY(!w->init());
        BRELWICK_VERIFY_DRIVER(driver);
        // Counted from 0: welcome and agreement are 0 and 1, the question is 2, the first password
        // 3, and this box 4.
        QCOMPARE(driver.seen().at(4).text,
                 QStringLiteral("No index file was found for this vault. Please run repair!"));

        QVERIFY(!w->isLocked());
        int result = -1;
        const ZELFileSystemEntryList entries = readVaultList(kPassword, &result);
        QCOMPARE(result, 0);
        QCOMPARE(entries.size(), 1);
        // The mistyped password must not open the list; 4 is the result for a wrong password,
        // against 0 for the right one.
        readVaultList(QStringLiteral("Right-onr7"), &result);
        QCOMPARE(result, 4);
        delete w;
    }
};

BRELWICK_TEST_MAIN(TestFirstRunAdoptNoIndex)
#include "tst_firstrun_adopt_noindex.moc"
