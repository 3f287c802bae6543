// A first run whose vault list cannot be written leaves the drive as it found it: no settings file, no
// vault, and an earlier list back in its place, so the next start offers the first run again.

#include "windowfixture.h"

#include "core/atomicfile.h"

using namespace window_test;

// Drives one first run up to the point where the vault list is renamed into place, and makes that
// rename fail. It seeds an earlier list, sets the failure, answers the dialogs and the error box,
// then compares the drive and the in-memory file system with the state before the run.
class TestFirstRunListFails : public QObject
{
    Q_OBJECT

private slots:
    void nothingOfTheRunStays()
    {
        shortenTimers();
        QVERIFY(QDir().mkpath(settingsFolder()));
        brelwick_test::makeFile(vaultList(), "the earlier list");
        // Only the rename onto filesystem.dat fails. Other steps and other targets go through, so
        // the run gets as far as the list and has something to undo.
        Cindral::AtomicFile::setFailureInjector([](Cindral::AtomicFile::Step step, const QString &target) {
            return step == Cindral::AtomicFile::StepRename &&
                   QFileInfo(target).fileName() == QLatin1String("filesystem.dat");
        });
        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls);
        brelwick_test::ModalDriver driver;
        passWelcomeAndAgreement(driver);
        driver.expect(QStringLiteral("create password"),
                      brelwick_test::ModalDriver::named(QStringLiteral("DravoCreatePasswordDialog")),
                      createPassword(QStringLiteral("Abcdef1!x"), QString()));
        driver.answerMessageBox(QMessageBox::Ok);
        w->init();
        BRELWICK_VERIFY_DRIVER(driver);
        // The injector is set through a static call and is not tied to the window, so it is
        // emptied by hand.
        Cindral::AtomicFile::setFailureInjector({});
        QCOMPARE(driver.seen().last().text,
                 QStringLiteral("Unable to write vault structure. This program cannot continue."));
        QVERIFY(!w->loggedIn());
        QCOMPARE(brelwick_test::readWholeFile(vaultList()), QByteArray("the earlier list"));
        const QStringList left = listTree(settingsFolder());
        QVERIFY2(!left.contains(QStringLiteral("config.dat")), qPrintable(left.join(',')));
        QVERIFY2(!left.contains(QStringLiteral("filesystem.dat.bak")), qPrintable(left.join(',')));
        QVERIFY2(!QFileInfo::exists(vaultFolder()), qPrintable(listTree(vaultFolder()).join(',')));
        // The singleton outlives the run too: a vault left among its children would remain known
        // although its folder is gone.
        QVERIFY(ZELFileSystem::getInstance()->children().isEmpty());
        delete w;
    }
};

BRELWICK_TEST_MAIN(TestFirstRunListFails)
#include "tst_firstrun_listfails.moc"
