// Folders beside the drive's vault that carry the names a restore gives its copies, with no restore that
// left them: the login keeps every file in them and says once that they are there.

#include "windowfixture.h"

#include <QAction>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");

QString taxes()
{
    return vaultFolder() + QStringLiteral(".replaced/taxes/2025.txt");
}

QString notes()
{
    return vaultFolder() + QStringLiteral(".restoring_2/notes.txt");
}
} // namespace

class TestLoginRestoreLeftovers : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;

private slots:
    void initTestCase()
    {
        shortenTimers();
        buildDriveVault(kPassword, true);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        brelwick_test::makeFile(taxes(), "taxes 2025");
        brelwick_test::makeFile(notes(), "my notes");
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
    }
    void cleanupTestCase() { delete w; }

    void firstLoginTellsOfThem()
    {
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("kept folders"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
        const QString text = driver.seen().first().text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(vaultFolder() + QStringLiteral(".replaced"))),
                 qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(vaultFolder() + QStringLiteral(".restoring_2"))),
                 qPrintable(text));
        QCOMPARE(brelwick_test::readWholeFile(taxes()), QByteArray("taxes 2025"));
        QCOMPARE(brelwick_test::readWholeFile(notes()), QByteArray("my notes"));
    }

    // Told once: the next login (after a lock, or in a later run) says nothing of them, and keeps them.
    void laterLoginsDoNotTellAgain()
    {
        w->findChild<QAction *>(QStringLiteral("actionLock"))->trigger();
        QVERIFY(!w->loggedIn());
        brelwick_test::ModalDriver driver;
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
        QCOMPARE(driver.seen().size(), 0);
        QCOMPARE(brelwick_test::readWholeFile(taxes()), QByteArray("taxes 2025"));
        QCOMPARE(brelwick_test::readWholeFile(notes()), QByteArray("my notes"));
    }
};

BRELWICK_TEST_MAIN(TestLoginRestoreLeftovers)
#include "tst_login_restoreleftovers.moc"
