// Refusing the vault found on the drive, or giving up its password, ends the start and leaves the drive
// as it was: no settings folder, the vault untouched, and never a list under an empty or earlier password.

#include "windowfixture.h"

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");
}

class TestFirstRunAdoptRefused : public QObject
{
    Q_OBJECT

    QStringList vaultFiles;

private slots:
    void initTestCase()
    {
        shortenTimers();
        buildDriveVault(kPassword, false);
        // Taken once, before any row runs, so each refusal is measured against the vault as it was
        // built.
        vaultFiles = listTree(vaultFolder());
    }

    void refused_data()
    {
        // "yes" and "no" answer the question, "cancel" gives up the password box, and any other
        // word is typed as the password.
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("No to the question") << QStringList{QStringLiteral("no")};
        QTest::newRow("password cancelled") << QStringList{QStringLiteral("yes"), QStringLiteral("cancel")};
        QTest::newRow("cancelled after a wrong one") << QStringList{QStringLiteral("yes"), QStringLiteral("wrong"),
                                                                    QStringLiteral("yes"), QStringLiteral("cancel")};
        QTest::newRow("No to trying again")
            << QStringList{QStringLiteral("yes"), QStringLiteral("wrong"), QStringLiteral("no")};
    }

    void refused()
    {
        QFETCH(QStringList, steps);
        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls);
        brelwick_test::ModalDriver driver;
        passWelcomeAndAgreement(driver);
        // Queues the whole conversation before init() runs. The third row, for example, queues
        // question, password, question and password box, followed by the refusal.
        for (const QString &step : steps)
        {
            if (step == QLatin1String("yes") || step == QLatin1String("no"))
                driver.answerMessageBox(step == QLatin1String("yes") ? QMessageBox::Ok : QMessageBox::Cancel,
                                        QStringLiteral("firstRunQuestion"));
            else if (step == QLatin1String("cancel"))
                driver.expect(step, inputDialog(), typeText(QString()));
            else
                driver.expect(step, inputDialog(), typeText(step));
        }
        driver.answerMessageBox(QMessageBox::Ok); // the refusal
        // The result is handed to the window before it is deleted, and must be true, meaning the
        // start was given up.
        w->startAborted = w->init();
        QVERIFY(w->startAborted);
        BRELWICK_VERIFY_DRIVER(driver);
        // The refusal is looked up as the last box because its position varies: index 3 after a
        // plain "no", index 6 in the third row.
        QCOMPARE(driver.seen().last().text,
                 QStringLiteral("Brelwick cannot continue as there is already a vault on the flash drive. Please "
                                "remove it and try again."));
        // Deleted before the drive is examined, so anything written while the window closes would
        // be noticed too.
        delete w;
        QVERIFY(!QFileInfo::exists(settingsFolder()));
        QCOMPARE(listTree(vaultFolder()), vaultFiles);
        // The file system object is shared by all rows in this process; a vault left in it would
        // reach the next start.
        QCOMPARE(ZELFileSystem::getInstance()->children().size(), 0);
    }
};

BRELWICK_TEST_MAIN(TestFirstRunAdoptRefused)
#include "tst_firstrun_adopt_refused.moc"
