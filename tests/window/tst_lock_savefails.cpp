// A vault whose save fails when the window locks or ends keeps its changes: at the lock it stays loaded
// behind the login page and is saved at login; at shutdown the user may try again or quit without them.

#include "editfixture.h"

#include "core/atomicfile.h"
#include "testfiles.h"

#include <QStackedWidget>
#include <QTest>

using namespace window_test;
using brelwick_test::ModalDriver;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");

void failIndexRename(bool fail)
{
    if (!fail)
    {
        Cindral::AtomicFile::setFailureInjector({});
        return;
    }
    Cindral::AtomicFile::setFailureInjector([](Cindral::AtomicFile::Step step, const QString &target) {
        // The root index, and the journal of a save that switches more files than it.
        const QString name = QFileInfo(target).fileName();
        return step == Cindral::AtomicFile::StepRename &&
               (name == QLatin1String("index.dat") || name == QLatin1String("journal.dat"));
    });
}
} // namespace

class TestLockSaveFails : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ZELKey key;

    ZELVault *vault() const { return ZELFileSystem::getInstance()->getVaultByName(QStringLiteral("USB Flash Drive")); }
    // What a new vault object reading the drive's vault folder finds.
    bool onDisk(const QString &name) const
    {
        ZELVault fresh(nullptr, QStringLiteral("fresh"), vaultFolder(), ZELCipherAES128, key);
        return fresh.load() == 0 && fresh.getItem(name) != nullptr;
    }

private slots:
    void initTestCase()
    {
        shortenTimers();
        buildDriveVault(kPassword, true);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        submitPassword(w, kPassword);
        QVERIFY(!w->isLocked());
        QVERIFY(vault() && vault()->isLoaded());
        key = vault()->vaultKey();
    }

    void cleanup() { failIndexRename(false); }

    void lockKeepsTheVaultUntilLogin()
    {
        // A change not saved yet (a new folder; an added file goes in with its own save).
        QVERIFY(vault()->addFolder(QStringLiteral("late")));
        failIndexRename(true);
        {
            ModalDriver driver;
            w->on_actionLock_triggered();
            BRELWICK_VERIFY_DRIVER(driver);
        }
        QVERIFY(w->isLocked());
        QVERIFY(vault()->isLoaded());
        QVERIFY(vault()->getItem(QStringLiteral("late")));
        QVERIFY(!onDisk(QStringLiteral("late")));

        // Still failing at login: said, and kept for the next save.
        {
            ModalDriver atLogin;
            atLogin.answerMessageBox(QMessageBox::Ok);
            submitPassword(w, kPassword);
            BRELWICK_VERIFY_DRIVER(atLogin);
            QCOMPARE(atLogin.seen().first().text, QStringLiteral("The vault USB Flash Drive could not be saved."));
        }
        QVERIFY(w->loggedIn());
        QVERIFY(!onDisk(QStringLiteral("late")));

        // The next lock, with the stick writing again, saves and unloads it; the login finds the file.
        failIndexRename(false);
        w->on_actionLock_triggered();
        QVERIFY(!vault()->isLoaded());
        QVERIFY(onDisk(QStringLiteral("late")));
        ModalDriver quiet;
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(quiet);
        QVERIFY(vault()->getItem(QStringLiteral("late")));
    }

    // The save at login itself succeeds once the stick writes again.
    void loginSavesWhatTheLockKept()
    {
        QVERIFY(vault()->addFolder(QStringLiteral("kept")));
        failIndexRename(true);
        w->on_actionLock_triggered();
        QVERIFY(vault()->isLoaded());
        failIndexRename(false);
        ModalDriver driver;
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(onDisk(QStringLiteral("kept")));
    }

    // A vault kept loaded keeps its own key behind the login page; a list that holds another key for it
    // (one forged under a password of its maker's) does not open it: it is saved a last time under its own
    // key and closed, and nothing of it is shown.
    void keptVaultStaysClosedUnderAForgedList()
    {
        const QByteArray goodList = brelwick_test::readWholeFile(vaultList());
        const QString otherPassword = QStringLiteral("Forged-list9");
        QVERIFY(vault()->addFolder(QStringLiteral("forged")));
        failIndexRename(true);
        w->on_actionLock_triggered();
        QVERIFY(vault()->isLoaded());
        failIndexRename(false);

        ZELFileSystemEntryList forged;
        ZELFileSystemEntry entry;
        entry.id = vault()->GetId();
        entry.name = vault()->GetName();
        entry.kind = ZELVaultLocalDisk;
        entry.path = vaultFolder();
        forged << entry;
        QCOMPARE(ZELFileSystem::getInstance()->saveToFile(vaultList(), forged, ZELKey(otherPassword)), 0);
        {
            ModalDriver driver;
            driver.answerMessageBox(QMessageBox::Ok);
            submitPassword(w, otherPassword);
            BRELWICK_VERIFY_DRIVER(driver);
            QVERIFY(!driver.seen().isEmpty());
            QVERIFY2(driver.seen().last().text.contains(QStringLiteral("USB Flash Drive")),
                     qPrintable(driver.seen().last().text));
        }
        QVERIFY(vault() && !vault()->isLoaded());
        QVERIFY(onDisk(QStringLiteral("forged")));

        // The right list and password open it again, with the file.
        w->on_actionLock_triggered();
        QVERIFY(brelwick_test::writeWholeFile(vaultList(), goodList));
        ModalDriver quiet;
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(quiet);
        QVERIFY(vault() && vault()->isLoaded());
        QVERIFY(vault()->getItem(QStringLiteral("forged")));
    }

    // At shutdown the user is asked: Try Again while the stick still refuses, then once it writes.
    void shutdownAsksToTryAgain()
    {
        QVERIFY(vault()->addFolder(QStringLiteral("last")));
        failIndexRename(true);
        ModalDriver driver;
        driver.expect(QStringLiteral("try again?"), ModalDriver::messageBox(), files_pressAt(0));
        driver.expect(QStringLiteral("try again, now writing"), ModalDriver::messageBox(), [](QWidget *box) {
            failIndexRename(false);
            return files_pressAt(0)(box);
        });
        delete w;
        w = nullptr;
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().text,
                 QStringLiteral("The vault USB Flash Drive could not be saved. Try again, or quit and lose its latest "
                                "changes?"));
        QVERIFY(onDisk(QStringLiteral("last")));
    }

    void cleanupTestCase() { delete w; }

private:
    static ModalDriver::Action files_pressAt(int index)
    {
        return [index](QWidget *w) -> QString {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || box->buttons().size() <= index)
                return QStringLiteral("no button %1").arg(index);
            box->buttons().at(index)->click();
            return QString();
        };
    }
};

BRELWICK_TEST_MAIN(TestLockSaveFails)
#include "tst_lock_savefails.moc"
