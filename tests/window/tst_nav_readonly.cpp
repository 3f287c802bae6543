// The read-only device mode: Lock only while a vault or folder is shown, Change Password only for one
// vault at the root, no drops anywhere, and the context menu's Delete only for a vault.

#include "navfixture.h"

using namespace nav_test;
using namespace window_test;

// Opens one window in read-only mode and checks which actions are enabled, shown or refused as the
// container and the selection change. The mode is set up in initTestCase before the window is
// made, through both the argument source of ZELStickManager and the window's own arguments. The
// tests share the window and the tree, and most of them use show() to reach their starting state.
// The argument source is static, so cleanupTestCase has to take it away again.
class TestNavReadOnly : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ViewFixture *fx = nullptr;
    Tree t;

    void show(ZELItemContainer *container, const QStringList &selection)
    {
        w->updateView(container);
        selectNames(w, selection);
        // Comes last, so the slot runs with the container and the selection already in place.
        // Called by name from the same thread, it has finished when this returns; the index is an
        // invalid one, so only the selection tells what is chosen.
        QMetaObject::invokeMethod(w, "on_treeView_clicked", Q_ARG(QModelIndex, QModelIndex()));
    }

private slots:
    void initTestCase()
    {
        shortenTimers();
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        const QStringList args{QStringLiteral("brelwick"), QStringLiteral("-ravelin")};
        // The lambda holds its own copy of the list, so it stays valid after this function
        // returns.
        ZELStickManager::setArgumentSource([args] { return args; });
        w = makeWindow(&calls, {QStringLiteral("-ravelin")});
        // In this mode init() is expected to return false, and the window is still shown and used
        // afterwards.
        QVERIFY(!w->init());
        QVERIFY(w->isReadOnlyDeviceMode());
        w->show();
        fx = new ViewFixture;
        t = buildTree(*fx);
        w->showAddFileScreen();
    }

    void cleanupTestCase()
    {
        delete w;
        delete fx;
        ZELStickManager::setArgumentSource({});
    }

    void lockOnlyInsideVaults()
    {
        w->enterContainer(t.docs);
        action(w, "actionMoveBack")->trigger(); // shows Home
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(t.home));
        QVERIFY(action(w, "actionLock")->isEnabled());
        // Home shows the root but leaves the history cursor on the entry Home, which is why
        // Forward then leads to Home/Docs.
        action(w, "actionMoveHome")->trigger();
        QVERIFY(!action(w, "actionLock")->isEnabled());
        action(w, "actionMoveForward")->trigger(); // shows Home/Docs again
        QVERIFY(action(w, "actionLock")->isEnabled());
        // A folder is shown at this point, and even so the idle timer must not run in this mode.
        QVERIFY(!w->idleTimerForTest()->isActive());
    }

    // Only the first row meets both conditions, the root and exactly one selected vault; the
    // others break one or both.
    void changePassword_data()
    {
        QTest::addColumn<bool>("atRoot");
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("one vault at the root") << true << QStringList{"Work"} << true;
        QTest::newRow("two vaults") << true << QStringList{"Home", "Work"} << false;
        QTest::newRow("nothing at the root") << true << QStringList{} << false;
        QTest::newRow("a file in a vault") << false << QStringList{"Report.txt"} << false;
    }
    void changePassword()
    {
        QFETCH(bool, atRoot);
        QFETCH(QStringList, selection);
        QFETCH(bool, enabled);
        // The cast gives both branches of the conditional one common type.
        show(atRoot ? static_cast<ZELItemContainer *>(ZELFileSystem::getInstance()) : t.home, selection);
        QCOMPARE(action(w, "actionChange_Password")->isEnabled(), enabled);
        QVERIFY(!child<QTreeView>(w, "treeView")->acceptDrops());
        QVERIFY(!child<QListView>(w, "listView")->acceptDrops());
        QVERIFY(!child<QTreeView>(w, "dirView")->acceptDrops());
    }

    // The context menu offers Delete for a vault only; the Edit menu loses it with a file selected.
    void contextMenuDelete()
    {
        show(ZELFileSystem::getInstance(), {QStringLiteral("Work")});
        w->vaultContextMenuActions();
        QVERIFY(action(w, "actionDeleteItem")->isVisible());
        QVERIFY(action(w, "actionDeleteItem")->isEnabled());
        // The same action was visible a moment ago for Work, so finding it hidden now proves that
        // the second call changed it.
        show(t.home, {QStringLiteral("Report.txt")});
        w->vaultContextMenuActions();
        QVERIFY(!action(w, "actionDeleteItem")->isVisible());
    }

    // Every action that would change a vault shows the same refusal, and the vault keeps its items.
    void changesRefused_data()
    {
        // The slots are called by name because a disabled QAction ignores trigger(), and the
        // refusal would then never be reached.
        QTest::addColumn<QByteArray>("slot");
        QTest::newRow("Add Files") << QByteArray("on_actionAdd_Files_triggered");
        QTest::newRow("New Folder") << QByteArray("on_actionNew_Folder_triggered");
        QTest::newRow("Rename") << QByteArray("on_actionRenameItem_triggered");
        QTest::newRow("Move") << QByteArray("on_actionMoveItem_triggered");
        QTest::newRow("Paste") << QByteArray("on_actionPasteItem_triggered");
    }
    void changesRefused()
    {
        QFETCH(QByteArray, slot);
        // With a file selected, Rename and Move have an item to work on, so the refusal cannot
        // come from an empty selection.
        show(t.home, {QStringLiteral("Report.txt")});
        const int before = t.home->getItemCount();
        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        QVERIFY(QMetaObject::invokeMethod(w, slot.constData()));
        BRELWICK_VERIFY_DRIVER(driver);
        // One box only: after the refusal the slot must not go on to a dialog of its own.
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().first().text,
                 QStringLiteral("This app is running on a Ravelin device and is in read-only mode."));
        QCOMPARE(driver.seen().first().icon, int(QMessageBox::Warning));
        QCOMPARE(t.home->getItemCount(), before);
        // The count alone would not notice a rename, so the name of the selected file is compared
        // as well.
        QCOMPARE(t.report->GetName(), QStringLiteral("Report.txt"));
    }
};

BRELWICK_TEST_MAIN(TestNavReadOnly)
#include "tst_nav_readonly.moc"
