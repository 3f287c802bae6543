// The window's hand-offs to the restore wizard, the options and property dialogs and the file manager,
// and the relay slots between the sync engine and its progress dialog.

#include "editfixture.h"

#include "dialogs/optionsdialog.h"
#include "dialogs/zelfolderproperty.h"
#include "sync/restorewizard.h"
#include "sync/zelvaultproperty.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>

using namespace window_test;
using namespace edit_test;

// Receives what the window hands to the desktop's URL handler.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Collected in order of arrival, so a test can check how often the handler was called as well
    // as with what.
    QList<QUrl> urls;
public slots:
    // Has to stay a slot taking one QUrl: setUrlHandler() is given only the name "open" and finds
    // it through the meta-object.
    void open(const QUrl &url) { urls << url; }
};

// One window and one vault, built in initTestCase, serve all cases, and Qt Test runs the slots in
// the order they are declared. A case that ends on another container therefore shows home again
// for the next one. A modal dialog holds up trigger() until it is closed, so each ModalDriver gets
// its steps before the action is triggered.
class TestHandoffsDialogs : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    // Created in initTestCase and deleted in cleanupTestCase. The vault, folder and file below are
    // only pointed to and never deleted by the test.
    MainWindow *w = nullptr;
    ZELVault *home = nullptr;
    ZELFolder *docs = nullptr;
    ZELFile *file = nullptr;

    QAction *action(const char *name) { return w->findChild<QAction *>(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        // QSignalSpy and invokeMethod() look argument types up at run time; relaySlotsReemit sends
        // a ZELVault * through both.
        qRegisterMetaType<ZELVault *>("ZELVault*");
        shortenTimers();
        installFakeTools();
        // Written before the window exists. The 2 is what the options case later expects to find
        // shown as AES-256 and still stored after OK.
        writeConfig(configFile(), {{QStringLiteral("encryptionMethod"), 2}});
        w = makeWindow(&calls);
        // A failed check in initTestCase makes Qt Test skip all the cases, so none runs on a
        // half-built window.
        QVERIFY(!w->init());
        w->show();
        w->enterFileViewForTest();
        home = makeVault(QStringLiteral("Home"), brelwick_test::testRoot() + QStringLiteral("/vaults/Home"));
        docs = item_cast<ZELFolder *>(home->addFolder(QStringLiteral("Docs")));
        QVERIFY(docs);
        file = addFile(home, QStringLiteral("a.txt"), "a");
        QCOMPARE(home->save(), 0);
        show(w, home);
    }

    // With no backup at all the user is told so, and no wizard opens.
    void restoreWithoutBackup_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("empty backup folder") << true;
        QTest::newRow("no backup folder") << false;
    }
    void restoreWithoutBackup()
    {
        QFETCH(bool, folderExists);
        MainWindow::backupPath = brelwick_test::testRoot() + QStringLiteral("/nobackups");
        // Removed for both rows, so that nothing left from an earlier run counts as a backup. The
        // first row then makes the folder again, empty; the second leaves it missing.
        QDir(MainWindow::backupPath).removeRecursively();
        if (folderExists)
            QVERIFY(QDir().mkpath(MainWindow::backupPath));
        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        action("actionRestore_Vault")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().first().text, QStringLiteral("You don't have any backup file in backup location"));
        QVERIFY(!w->findChild<RestoreWizard *>());
        // Drops are refused while the wizard runs. The way out without a wizard must not leave the
        // view in that state.
        QVERIFY(w->findChild<QAbstractItemView *>(QStringLiteral("treeView"))->acceptDrops());
    }

    // The wizard runs with drops refused on both vault views; afterwards they take drops again.
    void restoreWizardRefusesDrops()
    {
        MainWindow::backupPath = brelwick_test::testRoot() + QStringLiteral("/somebackups");
        // A sub-folder named after the vault's id, with nothing in it, is enough to get the wizard
        // instead of the message box.
        QVERIFY(QDir().mkpath(MainWindow::backupPath + QLatin1Char('/') + home->GetId().toString()));
        auto *tree = w->findChild<QAbstractItemView *>(QStringLiteral("treeView"));
        auto *list = w->findChild<QAbstractItemView *>(QStringLiteral("listView"));
        bool refusedDuring = false;
        brelwick_test::ModalDriver driver;
        driver.expect(
            QStringLiteral("restore wizard"),
            [](QWidget *widget) { return qobject_cast<RestoreWizard *>(widget) != nullptr; },
            [&](QWidget *widget) -> QString {
                // Only readable here, while the wizard is open, so it is kept for the check after
                // trigger(). QVERIFY cannot stand in this callback: it expands to a bare return,
                // and the callback returns a QString.
                refusedDuring = !tree->acceptDrops() && !list->acceptDrops();
                static_cast<QDialog *>(widget)->done(0);
                return QString();
            });
        action("actionRestore_Vault")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(refusedDuring);
        QVERIFY(tree->acceptDrops() && list->acceptDrops());
    }

    // After a restore the vault list is written and the first vault is shown, after the root in the history.
    void updateRestoreShowsTheFirstVault()
    {
        // Starts at the root with the root in the history, so that the vault has to be appended
        // after it and the view has to move.
        show(w, ZELFileSystem::getInstance());
        w->addHistory(ZELFileSystem::getInstance());
        QVERIFY(QMetaObject::invokeMethod(w, "updateRestore"));
        // QCOMPARE wants the same type on both sides, hence the cast to the container type.
        QCOMPARE(w->shownContainer(), static_cast<ZELItemContainer *>(home));
        QCOMPARE(w->historyEntries().last(), home->GetFullDisplayPath());
        // The cursor stands one past the newest entry: with two entries the last index is 1 and
        // the cursor is 2.
        QCOMPARE(w->historyCursor(), w->historyEntries().size());
        // The vault list was written, under the user key.
        ZELFileSystem *root = ZELFileSystem::getInstance();
        // The file is read back into the same root object, so its entries are set aside first and
        // put back afterwards for the later cases.
        const ZELFileSystemEntryList kept = root->vaultEntries();
        QCOMPARE(root->readVaultFile(vaultList(), MainWindow::key), 0);
        root->setVaultEntries(kept);
        show(w, home);
    }

    // The slots between the engine on the pool and the dialog pass every argument on unchanged.
    void relaySlotsReemit()
    {
        // A spy records only what is emitted after it was made, so all three come before the first
        // call.
        QSignalSpy progress(w, &MainWindow::syncProgress);
        QSignalSpy remove(w, &MainWindow::syncRemove);
        QSignalSpy cancel(w, &MainWindow::on_Cancel);
        // The two lists differ, so a relay that swapped vault and disk would be caught.
        const QStringList fromVault{QStringLiteral("/Home/a.txt")}, fromDisk{QStringLiteral("/disk/b.txt")};
        // invokeMethod() returns false when no slot fits the name and argument types. The window
        // lives in this thread, so the call is direct and the spies are filled when it returns.
        QVERIFY(QMetaObject::invokeMethod(w, "updateSyncProgress", Q_ARG(int, 42)));
        QVERIFY(QMetaObject::invokeMethod(w, "syncItemRemove", Q_ARG(ZELVault *, home), Q_ARG(qlonglong, 1234),
                                          Q_ARG(QStringList, fromVault), Q_ARG(QStringList, fromDisk)));
        QVERIFY(QMetaObject::invokeMethod(w, "syncCancel"));
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.first().first().toInt(), 42);
        QCOMPARE(remove.size(), 1);
        QCOMPARE(remove.first().at(0).value<ZELVault *>(), home);
        QCOMPARE(remove.first().at(1).toLongLong(), 1234);
        QCOMPARE(remove.first().at(2).toStringList(), fromVault);
        QCOMPARE(remove.first().at(3).toStringList(), fromDisk);
        QCOMPARE(cancel.size(), 1);
    }

    // The options show the stored cipher; accepted with 0 minutes they switch the automatic lock off.
    void optionsWithZeroMinutesSwitchTheLockOff()
    {
        bool cipherShown = false;
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("options"), brelwick_test::ModalDriver::named(QStringLiteral("OptionsDialog")),
                      [&cipherShown](QWidget *dialog) -> QString {
                          auto *aes256 = dialog->findChild<QRadioButton *>(QStringLiteral("radAES256"));
                          auto *minutes = dialog->findChild<QSpinBox *>(QStringLiteral("spinBoxTimeout"));
                          auto *ok = dialog->findChild<QAbstractButton *>(QStringLiteral("btnOk"));
                          // A missing widget is reported as text instead of being used as a null
                          // pointer.
                          if (!aes256 || !minutes || !ok)
                              return QStringLiteral("not the options");
                          // Read before OK is clicked, while the dialog still shows what it loaded
                          // from the configuration.
                          cipherShown = aes256->isChecked();
                          minutes->setValue(0);
                          ok->click();
                          return QString();
                      });
        action("actionOptions")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(cipherShown);
        QCOMPARE(w->idleTimerForTest()->interval(), 0);
        QCOMPARE(storedValue(configFile(), QStringLiteral("MinuteOfTimeOut")).toInt(), 0);
        // Accepting the dialog must not disturb the cipher: it is still the 2 from initTestCase.
        QCOMPARE(storedValue(configFile(), QStringLiteral("encryptionMethod")).toInt(), 2);
    }

    // One folder selected: the folder's properties; otherwise those of the vault that holds the target.
    void propertiesPickTheirDialog_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("folderDialog");
        QTest::newRow("a folder") << QStringLiteral("folder") << true;
        QTest::newRow("a file") << QStringLiteral("file") << false;
        QTest::newRow("folder and file") << QStringLiteral("both") << false;
        QTest::newRow("nothing") << QString() << false;
    }
    void propertiesPickTheirDialog()
    {
        QFETCH(QString, selected);
        QFETCH(bool, folderDialog);
        show(w, home);
        QList<ZELItem *> items;
        // "both" matches this test and the next, giving two items, and so the vault's dialog
        // although a folder is among them. The empty string matches neither and leaves the
        // selection empty.
        if (selected == QLatin1String("folder") || selected == QLatin1String("both"))
            items << docs;
        if (selected == QLatin1String("file") || selected == QLatin1String("both"))
            items << file;
        select(w, items);
        QString shown;
        QString vaultPath;
        brelwick_test::ModalDriver driver;
        driver.expect(
            QStringLiteral("properties"),
            [](QWidget *widget) {
                // Accepts either dialog, so that a wrong choice is closed as well and then shows
                // up as a wrong class name below.
                return qobject_cast<ZelFolderProperty *>(widget) || qobject_cast<ZelVaultProperty *>(widget);
            },
            [&](QWidget *widget) -> QString {
                shown = QString::fromLatin1(widget->metaObject()->className());
                // The path stays empty if the dialog has no such label; it is compared only for
                // the vault's dialog.
                if (auto *label = widget->findChild<QLabel *>(QStringLiteral("lbFullPhysicalPath")))
                    vaultPath = label->toolTip();
                static_cast<QDialog *>(widget)->reject();
                return QString();
            });
        action("actionVaultProperty")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(shown, folderDialog ? QStringLiteral("ZelFolderProperty") : QStringLiteral("ZelVaultProperty"));
        if (!folderDialog)
            QCOMPARE(vaultPath, home->getFullPhysicalVaultPath());
    }

    // Reveal opens the vault's own folder, never the root of the disk.
    void revealOpensTheVaultFolder()
    {
        UrlCatcher catcher;
        // From here on, openUrl() calls for file URLs go to the catcher and no file manager
        // starts.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        // Shows a folder inside the vault with nothing selected: the path expected is still the
        // vault's, not one for the folder.
        show(w, docs);
        select(w, {});
        action("actionOpenInFinder")->trigger();
        // At the root of all vaults there is no vault to show.
        show(w, ZELFileSystem::getInstance());
        select(w, {});
        action("actionOpenInFinder")->trigger();
        // Must come before the comparison, which returns on failure: the catcher is a local and
        // the handler may not outlive it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // Two triggers but one URL: the first gives the vault's folder, the one at the root adds
        // nothing.
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(home->getFullPhysicalVaultPath())});
        show(w, home);
    }

    // Show previous versions has no dialog: it only keeps the idle timer running.
    void previousVersionsOnlyRestartTheTimer()
    {
        // The options case left the interval at 0. A minute is long enough not to run out during
        // the case, and after stop() only the action can have made the timer active again.
        w->idleTimerForTest()->setInterval(60000);
        w->idleTimerForTest()->stop();
        brelwick_test::ModalDriver driver;
        action("actionRestoreItem")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->idleTimerForTest()->isActive());
    }

    // The window goes before calls, which it was given a pointer to and which lives until the test
    // object is destroyed.
    void cleanupTestCase() { delete w; }
};

// The Q_OBJECT classes are defined in this .cpp, so the moc output has to be included after them.
BRELWICK_TEST_MAIN(TestHandoffsDialogs)
#include "tst_handoffs_dialogs.moc"
