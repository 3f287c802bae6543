/*
 * Checks the driver that answers modal windows while the test's own code is blocked in exec(). A
 * test queues its steps first, then opens the window; the driver acts from inside that window's
 * event loop, and the test goes on with exec()'s result, the windows seen and the failures
 * recorded. A driver destroyed with a step still waiting fails the running test, so tests that
 * provoke failures on purpose call reset() before their driver goes out of scope. The last test
 * runs this executable again as a child process to observe such a failure from outside.
 */
#include "testmain.h"

#include "modaldriver.h"

#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using brelwick_test::ModalDriver;

namespace
{
// Blocks until something ends the box, so the steps for it must be queued before the call. The
// object name is what the steps here match a box by; the result is the standard button as an int.
int askBox(const QString &name, const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Title"), text, buttons);
    box.setObjectName(name);
    return box.exec();
}

// Both buttons lead to accept(), so Accepted from exec() means that a click got through and
// Rejected that none did.
struct TwoButtonDialog : QDialog
{
    TwoButtonDialog()
    {
        setObjectName(QStringLiteral("twoButtons"));
        auto *layout = new QVBoxLayout(this);
        auto *accept = new QPushButton(QStringLiteral("&Accept"), this);
        accept->setObjectName(QStringLiteral("btnAccept"));
        auto *disabled = new QPushButton(QStringLiteral("&Disabled"), this);
        disabled->setObjectName(QStringLiteral("btnDisabled"));
        disabled->setEnabled(false);
        layout->addWidget(accept);
        layout->addWidget(disabled);
        connect(accept, &QPushButton::clicked, this, &QDialog::accept);
        // Connected although disabled: a press that wrongly got through would show as Accepted
        // instead of passing unnoticed.
        connect(disabled, &QPushButton::clicked, this, &QDialog::accept);
    }
};
} // namespace

class TestModalDriver : public QObject
{
    Q_OBJECT

private slots:
    void answersInOrderAndRecords()
    {
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Yes, QStringLiteral("first"))
            .answerMessageBox(QMessageBox::No, QStringLiteral("second"));
        QCOMPARE(askBox(QStringLiteral("first"), QStringLiteral("one?"), QMessageBox::Yes | QMessageBox::No),
                 int(QMessageBox::Yes));
        QCOMPARE(askBox(QStringLiteral("second"), QStringLiteral("two?"), QMessageBox::Yes | QMessageBox::No),
                 int(QMessageBox::No));
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().size(), 2);
        QCOMPARE(driver.seen().at(0).text, QStringLiteral("one?"));
        QCOMPARE(driver.seen().at(1).objectName, QStringLiteral("second"));
        QCOMPARE(driver.seen().at(1).icon, int(QMessageBox::Question));
    }

    void unexpectedWindowIsClosedNotHung_data()
    {
        QTest::addColumn<bool>("withStep");
        QTest::newRow("no step at all") << false;
        QTest::newRow("a step for another box") << true;
    }
    // In both rows exec() returns only because the driver ends a box it has no step for; were it
    // left open, the test would hang here.
    void unexpectedWindowIsClosedNotHung()
    {
        QFETCH(bool, withStep);
        ModalDriver driver;
        if (withStep)
            driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("other"));
        int result =
            askBox(QStringLiteral("surprise"), QStringLiteral("unexpected?"), QMessageBox::Ok | QMessageBox::Cancel);
        QVERIFY(result != int(QMessageBox::Ok));
        QVERIFY(!driver.ok());
        QVERIFY2(driver.failures().first().contains(QLatin1String("unexpected?")), qPrintable(driver.report()));
        // A failure and a leftover step are separate things: without a step nothing is left to
        // answer, while the step for "other" is still waiting after "surprise" was closed.
        QCOMPARE(driver.allAnswered(), !withStep);
        driver.reset();
    }

    void buttonsByObjectName()
    {
        ModalDriver driver;
        // This step names its dialog as well as the button; the two further down name the button
        // alone.
        driver.pressButton(QStringLiteral("btnAccept"), QStringLiteral("twoButtons"));
        TwoButtonDialog ok;
        QCOMPARE(ok.exec(), int(QDialog::Accepted));
        BRELWICK_VERIFY_DRIVER(driver);

        // A missing or disabled button is a failure, and the dialog is rejected rather than left open.
        driver.pressButton(QStringLiteral("btnMissing")).pressButton(QStringLiteral("btnDisabled"));
        // The queued steps are used in turn: the first dialog meets the missing button, the second
        // the disabled one, which makes the two failures counted below.
        TwoButtonDialog missing;
        QCOMPARE(missing.exec(), int(QDialog::Rejected));
        TwoButtonDialog disabled;
        QCOMPARE(disabled.exec(), int(QDialog::Rejected));
        QCOMPARE(driver.failures().size(), 2);
        driver.reset();
    }

    void closeWithoutButton()
    {
        ModalDriver driver;
        driver.closeWindow();
        QMessageBox box(QMessageBox::Warning, QStringLiteral("T"), QStringLiteral("close me"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        // A message box closed without a button returns its escape button, which is why Cancel is
        // the result expected below.
        box.setEscapeButton(QMessageBox::Cancel);
        QCOMPARE(box.exec(), int(QMessageBox::Cancel));
        BRELWICK_VERIFY_DRIVER(driver);
    }

    void ignoredWindowsAreLeftAlone()
    {
        ModalDriver driver;
        driver.ignore(ModalDriver::named(QStringLiteral("busy")));
        QDialog busy;
        busy.setObjectName(QStringLiteral("busy"));
        // Nothing else may end this dialog. The 300 ms give a driver that wrongly acts on it time
        // to do so, and exec() would then not return Accepted.
        QTimer::singleShot(300, &busy, &QDialog::accept);
        QCOMPARE(busy.exec(), int(QDialog::Accepted));
        BRELWICK_VERIFY_DRIVER(driver);
    }

    // Two drivers alive at once (an earlier one still checking that nothing else comes up): a window goes to the
    // one that expects it or leaves it alone, however often the other one polls; one that neither expects is
    // still a failure.
    void windowGoesToTheDriverThatWantsIt_data()
    {
        QTest::addColumn<bool>("claimerFirst");
        QTest::addColumn<QString>("claim");
        QTest::newRow("later one expects it") << false << QStringLiteral("expects");
        QTest::newRow("earlier one expects it") << true << QStringLiteral("expects");
        QTest::newRow("later one ignores it") << false << QStringLiteral("ignores");
        QTest::newRow("neither expects it") << false << QStringLiteral("expects another");
    }
    void windowGoesToTheDriverThatWantsIt()
    {
        QFETCH(bool, claimerFirst);
        QFETCH(QString, claim);
        // The one that does not want the window polls far more often: it sees the window first.
        std::unique_ptr<ModalDriver> quiet;
        // Just one of the two conditions creates the quiet driver, before or after the claimer, so
        // that both creation orders are tried with the same polling intervals.
        if (!claimerFirst)
            quiet = std::make_unique<ModalDriver>(5);
        ModalDriver claimer(100);
        if (!quiet)
            quiet = std::make_unique<ModalDriver>(5);
        if (claim == QLatin1String("expects"))
            claimer.answerMessageBox(QMessageBox::Ok, QStringLiteral("box"));
        else if (claim == QLatin1String("ignores"))
            claimer.ignore(ModalDriver::named(QStringLiteral("box")));
        else
            claimer.answerMessageBox(QMessageBox::Ok, QStringLiteral("other"));
        QMessageBox box(QMessageBox::Question, QStringLiteral("Title"), QStringLiteral("whose?"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        box.setObjectName(QStringLiteral("box"));
        // No driver ends an ignored box, so the timer does, with Ok, and this row can share the
        // result check with the rows that expect the box.
        if (claim == QLatin1String("ignores"))
            QTimer::singleShot(300, &box, [&box] { box.done(QMessageBox::Ok); });
        const int result = box.exec();
        if (claim == QLatin1String("expects another"))
        {
            QVERIFY(result != int(QMessageBox::Ok));
            // Which of the two reports the unwanted window is left open; one of them must.
            QVERIFY2(!quiet->ok() || !claimer.ok(), qPrintable(quiet->report() + claimer.report()));
            quiet->reset();
            claimer.reset();
            return;
        }
        QCOMPARE(result, int(QMessageBox::Ok));
        // The quiet driver has no step and ignores nothing, so it must not have counted the other
        // one's window as a failure.
        BRELWICK_VERIFY_DRIVER(*quiet);
        BRELWICK_VERIFY_DRIVER(claimer);
        // An ignored window does not enter the record: one entry when the box was answered, none
        // when it was left alone.
        QCOMPARE(claimer.seen().size(), claim == QLatin1String("expects") ? 1 : 0);
    }

    // Forgetting to check the driver still fails the test.
    void destructionFailsTheTest()
    {
        // The same function serves parent and child. The variable marks the child, which leaves
        // its step unanswered and returns, so that the driver's destructor runs with it; without
        // this branch each child would start another.
        if (qEnvironmentVariableIsSet("BRELWICK_DRIVER_CHILD"))
        {
            ModalDriver driver;
            driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("never shown"));
            return;
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_DRIVER_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        // Naming the function makes the child run this test alone, so no other test's failure can
        // add to the exit code.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("destructionFailsTheTest")});
        QVERIFY(child.waitForFinished(brelwick_test::scaledMs(60000)));
        QByteArray out = child.readAllStandardOutput();
        // Qt Test's exit code counts failures: one here. The output check below ties it to the
        // step that was never used, not to some other failure.
        QCOMPARE(child.exitCode(), 1);
        QVERIFY2(
            out.contains("FAIL!  : TestModalDriver::destructionFailsTheTest() never came: message box never shown"),
            out.constData());
    }
};

// The test class is declared in a source file, so the moc output included below is needed for its
// Q_OBJECT code to be built.
BRELWICK_TEST_MAIN(TestModalDriver)
#include "tst_modaldriver.moc"
