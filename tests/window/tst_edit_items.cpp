// Editing vault items from the window: New Folder, Rename, Delete, Move to Folder and the delete
// confirmation of moving drops, each with its questions.

#include "editfixture.h"

#include "core/zelfilesystementry.h"
#include "core/zelsettings.h"
#include "dialogs/zelbrowsefolderdialog.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelsearchindex.h"

#include <QAction>
#include <QLabel>
#include <QProgressDialog>
#include <QThread>

#include <atomic>

using namespace window_test;
using namespace edit_test;

namespace
{
// Picks the row of that name in the folder picker and accepts it.
brelwick_test::ModalDriver::Action pickFolder(const QString &name)
{
    // The name is captured by value because the driver runs this step later, when pickFolder has
    // returned. A non-empty result is the text of a failure; the empty string at the end means the
    // step went through.
    return [name](QWidget *widget) -> QString {
        auto *tree = widget->findChild<QTreeWidget *>();
        if (!tree)
            return QStringLiteral("no folder tree");
        // MatchRecursive also finds folders below the top level. The first hit is taken, so a test
        // has to ask for a name that stands only once in the tree.
        const QList<QTreeWidgetItem *> rows = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        if (rows.isEmpty())
            return QStringLiteral("no row ") + name;
        tree->setCurrentItem(rows.first());
        // The cast is unchecked and relies on the matcher paired with this step, picker(), letting
        // through nothing but the folder dialog.
        static_cast<QDialog *>(widget)->accept();
        return QString();
    };
}

// Matches by type: qobject_cast gives null for a widget of another class, so a message box or name
// dialog is never taken for the picker.
brelwick_test::ModalDriver::Matcher picker()
{
    return [](QWidget *w) { return qobject_cast<ZELBrowseFolderDialog *>(w) != nullptr; };
}
} // namespace

// All tests share one window and one vault, and Qt Test runs the slots in the order they are
// declared. State carries over: renames() turns a.txt into A.doc, moveToFolder() needs that A.doc,
// and the last test leaves the vault unloaded. Moving or inserting a test means checking what its
// neighbours leave behind.
class TestEditItems : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ZELVault *home = nullptr;
    QString homeFolder;

    // Looks the action up by object name. Callers trigger the result at once, so the name must be
    // that of an action in the window; findChild gives null otherwise.
    QAction *action(const char *name) { return w->findChild<QAction *>(QString::fromLatin1(name)); }

    // Sorted, so that the joined list printed by a failing rename reads the same whatever order
    // the container keeps.
    QStringList childNames(ZELItemContainer *container)
    {
        QStringList names;
        for (ZELItem *item : container->children())
            names << item->GetDisplayName();
        names.sort();
        return names;
    }

private slots:
    // The timers, the fake tools and the config are in place before the window is built. The vault
    // follows with Docs and a.txt, the two items the later tests clash with, rename and move.
    void initTestCase()
    {
        shortenTimers();
        installFakeTools();
        writeConfig(configFile(), {});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        homeFolder = brelwick_test::testRoot() + QStringLiteral("/vaults/Home");
        home = makeVault(QStringLiteral("Home"), homeFolder);
        home->addFolder(QStringLiteral("Docs"));
        addFile(home, QStringLiteral("a.txt"), "a");
        // Zero means success here. Saving puts the items on disk, where freshRead() later looks
        // for them.
        QCOMPARE(home->save(), 0);
        show(w, home);
    }

    // Three outcomes are told apart: a folder is made, the name is dropped without a word, or a
    // message box refuses it. Three spaces trim to nothing and so close quietly, while "..." gets
    // a box.
    void newFolderNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("made");
        QTest::addColumn<int>("boxes"); // message boxes that follow the name dialog
        QTest::newRow("plain") << "Letters" << true << 0;
        QTest::newRow("only spaces") << "   " << false << 0;
        QTest::newRow("slash") << "a/b" << false << 1;
        QTest::newRow("dots") << "..." << false << 1;
        // Docs was made in initTestCase(), so this row holds only if names are compared without
        // regard to case.
        QTest::newRow("taken in other case") << "docs" << false << 1;
    }
    void newFolderNames()
    {
        QFETCH(QString, typed);
        QFETCH(bool, made);
        QFETCH(int, boxes);
        show(w, home);
        select(w, {});
        // Taken anew for each row, because the rows work on the same vault and Letters from the
        // first row is still there in the others.
        const QStringList before = childNames(home);
        brelwick_test::ModalDriver driver;
        // The steps are queued before the trigger: the dialogs open and close inside trigger(), so
        // an answer added after it would come too late.
        driver.expect(QStringLiteral("name dialog"), nameDialog(), typeName(typed));
        for (int i = 0; i < boxes; ++i)
            driver.answerMessageBox(QMessageBox::Ok);
        action("actionNew_Folder")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(childNames(home).size(), before.size() + (made ? 1 : 0));
        // The typed text is trimmed for the comparison, since the folder is expected without
        // surrounding spaces.
        if (made)
            QVERIFY(childNames(home).contains(typed.trimmed()));
    }

    // The folder is made in the container the dialog was asked for, found again after it.
    void newFolderSurvivesTheDialogOnly()
    {
        show(w, home);
        select(w, {});
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("name dialog"), nameDialog(), [](QWidget *dialog) -> QString {
            // The container goes while the dialog is open, as a lock or another action would do it.
            ZELFileSystem::getInstance()->findItemByPath(QStringLiteral("Home/Letters"));
            // typeName() only builds the step; the second pair of parentheses runs it on this
            // dialog, and its result becomes the result of the whole step.
            return typeName(QStringLiteral("Later"))(dialog);
        });
        action("actionNew_Folder")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(childNames(home).contains(QStringLiteral("Later")));
    }

    // The rows form a chain, each starting from the name the one before it left: a.txt becomes
    // A.txt, then A.doc, and the last three are refused and leave A.doc. They have to stay in this
    // order.
    void renames_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("answer"); // "" none, "yes", "no" for the extension question, "ok" for a box
        QTest::addColumn<QString>("result");
        // The new name differs from the old one only in case, so the item must not be counted as
        // its own namesake. The extension stays the same too, hence no question.
        QTest::newRow("case only") << "a.txt"
                                   << "A.txt"
                                   << ""
                                   << "A.txt";
        QTest::newRow("extension, yes") << "A.txt"
                                        << "A.doc"
                                        << "yes"
                                        << "A.doc";
        QTest::newRow("extension, no") << "A.doc"
                                       << "A.txt"
                                       << "no"
                                       << "A.doc";
        // Two boxes in a row: "docs" drops the .doc extension, which asks first and gets Yes, and
        // only then does the clash with the folder Docs show its message.
        QTest::newRow("taken") << "A.doc"
                               << "docs"
                               << "yes, ok"
                               << "A.doc";
        // The .doc ending is kept, so the extension question does not come and the only box is the
        // one about the colon.
        QTest::newRow("not portable") << "A.doc"
                                      << "x:y.doc"
                                      << "ok"
                                      << "A.doc";
    }
    void renames()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, answer);
        QFETCH(QString, result);
        show(w, home);
        ZELItem *item = home->getItem(from);
        QVERIFY(item);
        select(w, {item});
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("name dialog"), nameDialog(), typeName(to));
        // The answers are queued in the order the boxes appear. An empty answer queues nothing, as
        // only the name dialog is expected then.
        if (answer == QLatin1String("yes"))
            driver.answerMessageBox(QMessageBox::Yes);
        else if (answer == QLatin1String("no"))
            driver.answerMessageBox(QMessageBox::No);
        else if (answer == QLatin1String("ok"))
            driver.answerMessageBox(QMessageBox::Ok);
        else if (answer == QLatin1String("yes, ok"))
            driver.answerMessageBox(QMessageBox::Yes).answerMessageBox(QMessageBox::Ok);
        action("actionRenameItem")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        // The vault is the container in view; its unchanged name shows that the action took the
        // selected item and not the vault.
        QCOMPARE(home->GetDisplayName(), QStringLiteral("Home"));
        // Finding the item is not enough for the case-only row: if getItem() ignored case, a.txt
        // would be found as well. Comparing the display name settles the spelling.
        QVERIFY2(home->getItem(result) && home->getItem(result)->GetDisplayName() == result,
                 qPrintable(childNames(home).join(QLatin1Char(','))));
        // What the vault holds on disk says the same.
        QCOMPARE(freshRead(homeFolder, home->vaultKey(), result), QByteArray("a"));
    }

    // Both the file and the folder Docs are selected, and Docs is also the target, so one run
    // covers an ordinary move, a folder moved onto itself and a name clash.
    void moveToFolder()
    {
        show(w, home);
        ZELItem *file = home->getItem(QStringLiteral("A.doc"));
        auto *docs = item_cast<ZELItemContainer *>(home->getItem(QStringLiteral("Docs")));
        QVERIFY(file && docs);
        // The two files share a name but not their content, which lets the last check tell which
        // of them survived.
        addFile(docs, QStringLiteral("A.doc"), "older copy");
        QCOMPARE(home->save(), 0);
        show(w, home);
        select(w, {file, docs});
        brelwick_test::ModalDriver driver;
        // Whether a progress dialog shows up depends on how long the move takes, so it is neither
        // required nor an error. The parameter w hides the member w here.
        driver.ignore([](QWidget *w) { return qobject_cast<QProgressDialog *>(w) != nullptr; });
        driver.expect(QStringLiteral("picker"), picker(), pickFolder(QStringLiteral("Docs")));
        // The folder itself is skipped silently; the file meets its namesake.
        driver.answerMessageBox(QMessageBox::Yes);
        action("actionMoveItem")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(!home->getItem(QStringLiteral("A.doc")));
        QVERIFY(home->getItem(QStringLiteral("Docs")));
        // "a" instead of "older copy" shows that Yes replaced the namesake in Docs, and that the
        // result reached the disk.
        QCOMPARE(freshRead(homeFolder, home->vaultKey(), QStringLiteral("Docs/A.doc")), QByteArray("a"));
    }

    // The first selected item asks once; No deletes nothing.
    void deleteAsksOnce()
    {
        show(w, home);
        addFile(home, QStringLiteral("b.txt"), "b");
        addFile(home, QStringLiteral("c.txt"), "c");
        QCOMPARE(home->save(), 0);
        show(w, home);
        // The pointers serve both selections because the No in between leaves the items alone.
        // After the Yes the checks go by name and do not touch them again.
        const QList<ZELItem *> both = {home->getItem(QStringLiteral("b.txt")), home->getItem(QStringLiteral("c.txt"))};
        select(w, both);
        {
            // Each driver lives in its own block, so the first is gone before the second is set
            // up. One answer is queued for two selected items: a second question would find none.
            brelwick_test::ModalDriver driver;
            driver.answerMessageBox(QMessageBox::No);
            action("actionDeleteItem")->trigger();
            BRELWICK_VERIFY_DRIVER(driver);
        }
        QVERIFY(home->getItem(QStringLiteral("b.txt")) && home->getItem(QStringLiteral("c.txt")));
        select(w, both);
        {
            brelwick_test::ModalDriver driver;
            driver.answerMessageBox(QMessageBox::Yes);
            action("actionDeleteItem")->trigger();
            BRELWICK_VERIFY_DRIVER(driver);
        }
        QVERIFY(!home->getItem(QStringLiteral("b.txt")) && !home->getItem(QStringLiteral("c.txt")));
        // freshRead() reports a missing item with this text, so the deletion is checked on disk
        // and not just in memory.
        QCOMPARE(freshRead(homeFolder, home->vaultKey(), QStringLiteral("b.txt")), QByteArray("<no item>"));
    }

    // A vault made in a folder that holds other files takes only its own files with it; its registry
    // entry goes by id, and a vault answered No stays.
    void deleteVaultKeepsForeignFiles()
    {
        const QString shared = brelwick_test::testRoot() + QStringLiteral("/Documents");
        // The foreign files are there before the vault is made, one beside it and one in a
        // subfolder, so that both levels are covered.
        QVERIFY(writeWholeFile(shared + QStringLiteral("/taxes.pdf"), "user's own"));
        QVERIFY(writeWholeFile(shared + QStringLiteral("/photos/cat.jpg"), "user's own"));
        ZELVault *inShared = makeVault(QStringLiteral("Twin"), shared);
        addFile(inShared, QStringLiteral("secret.txt"), "s");
        QCOMPARE(inShared->save(), 0);
        ZELVault *kept = makeVault(QStringLiteral("Twin_1"), brelwick_test::testRoot() + QStringLiteral("/vaults/T1"));
        ZELFileSystem *root = ZELFileSystem::getInstance();
        ZELFileSystemEntryList entries;
        // Both registry entries get the name Twin, although the second vault is called Twin_1.
        // Only the id tells them apart, so a removal that went by name could drop the wrong entry
        // or both.
        for (ZELVault *v : {inShared, kept})
        {
            ZELFileSystemEntry entry;
            entry.id = v->GetId();
            entry.name = QStringLiteral("Twin");
            entries << entry;
        }
        root->setVaultEntries(entries);
        const QUuid keptId = kept->GetId();

        show(w, root);
        select(w, {inShared, kept});
        brelwick_test::ModalDriver driver;
        // Unlike items inside a vault, each vault asks for itself. The answers follow the
        // selection: Yes for the one in the shared folder, No for the other.
        driver.answerMessageBox(QMessageBox::Yes);
        driver.answerMessageBox(QMessageBox::No);
        action("actionDeleteItem")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);

        // The whole tree is compared, so a leftover vault file fails the test just as a lost photo
        // would.
        QCOMPARE(listTree(shared), (QStringList{"photos", "photos/cat.jpg", "taxes.pdf"}));
        QVERIFY(!root->getVaultByName(QStringLiteral("Twin")));
        QVERIFY(root->getVaultByName(QStringLiteral("Twin_1")));
        QCOMPARE(root->vaultEntries().size(), 1);
        // The name would prove nothing, as both entries carried the same one; the id shows that
        // the right entry stayed.
        QCOMPARE(root->vaultEntries().first().id, keptId);
    }

    void confirmFileDelete()
    {
        // The question says what the dropped source is.
        for (const bool folder : {false, true})
        {
            QString question;
            brelwick_test::ModalDriver driver;
            driver.expect(QStringLiteral("the delete question"), brelwick_test::ModalDriver::named(QString()),
                          [&question](QWidget *dialog) -> QString {
                              auto *label = dialog->findChild<QLabel *>(QStringLiteral("lblQuestion"));
                              if (!label)
                                  return QStringLiteral("no question");
                              // The text is copied before the dialog is rejected, because the
                              // label belongs to the dialog and may go with it.
                              question = label->text();
                              // Called by name because the step only holds a QWidget; reject() is
                              // a slot of QDialog. The rejection is what makes confirmFileDelete()
                              // return false below.
                              QMetaObject::invokeMethod(dialog, "reject");
                              return QString();
                          });
            QVERIFY(!w->confirmFileDelete(folder));
            BRELWICK_VERIFY_DRIVER(driver);
            QCOMPARE(question, folder ? QStringLiteral("Are you sure you want to delete the folder?")
                                      : QStringLiteral("Are you sure you want to delete the file?"));
        }
        // With this set the answer is yes without a dialog, so no driver is needed. The settings
        // object is shared, so the value is put back for the tests that follow.
        ZELSettings::getInstance()->setValue(QStringLiteral("DoNotAsk"), true);
        QVERIFY(w->confirmFileDelete());
        ZELSettings::getInstance()->setValue(QStringLiteral("DoNotAsk"), false);
    }

    // Remove Folder rebuilds the name index with the window's events served, and a lock comes among them: it
    // unloads the vault and frees the folder in view. The removal ends there; the view keeps the root the lock
    // showed, never the freed folder. (Runs last: the lock unloads the vault.)
    void lockDuringTheRemovalsRebuildEndsIt()
    {
        ZELFolder *outer = home->addFolder(QStringLiteral("Outer"));
        QVERIFY(outer);
        // Inner is the folder to remove and Outer the one in view. Both pointers are dead once the
        // lock has unloaded the vault, so the checks at the end use neither.
        ZELFolder *inner = outer->addFolder(QStringLiteral("Inner"));
        QVERIFY(inner);
        QCOMPARE(home->save(), 0);
        show(w, outer);
        select(w, {inner});
        // Shared between the index walk and the window's thread, hence atomic. exchange() returns
        // the previous value: the first call gets false and posts the lock, later ones get true
        // and leave, so one lock is posted.
        std::atomic<bool> posted{false};
        ZELSearchIndex::setWalkHook([&](ZELItemContainer *) {
            if (posted.exchange(true))
                return;
            // The queued call with w as its context runs the lock in the window's thread from its
            // event loop, not inside the walk, where widgets must not be touched.
            QMetaObject::invokeMethod(
                w, [this] { action("actionLock")->trigger(); }, Qt::QueuedConnection);
            // Long enough that the window serves the lock before the walk's next folder.
            QThread::msleep(30);
        });
        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Yes);
        action("actionRemove_Folder")->trigger();
        // The hook holds a reference to a local variable, so it has to be cleared before this
        // function ends; a later walk would otherwise use a dead one.
        ZELSearchIndex::setWalkHook({});
        BRELWICK_VERIFY_DRIVER(driver);
        // Shows that the walk reached the hook at all; without it the removal could have finished
        // with no lock in between.
        QVERIFY(posted);
        QVERIFY(w->isLocked());
        QVERIFY(!home->isLoaded());
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(ZELFileSystemModel::getInstance()->rootItem(),
                 static_cast<ZELItemContainer *>(ZELFileSystem::getInstance()));
    }

    // The window was given a pointer to calls, so it is deleted here, while that member still
    // exists.
    void cleanupTestCase() { delete w; }
};

BRELWICK_TEST_MAIN(TestEditItems)
#include "tst_edit_items.moc"
