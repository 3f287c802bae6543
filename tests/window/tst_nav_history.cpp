// Moving around the vault pane: entering vaults and folders, Back, Forward and Home with the history,
// the three view modes, the title, the vault tree click that loads a vault, and the item rules.

#include "navfixture.h"

#include "vault/zelfolder.h"

using namespace nav_test;
using namespace window_test;
using brelwick_test::ModalDriver;

class TestNavHistory : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ViewFixture *fx = nullptr;
    Tree t;

    // The title as read: the marks that keep the path's direction are not drawn.
    QString title() const
    {
        return child<QLabel>(w, "lblVaultTitle")->text().remove(QChar(0x2066)).remove(QChar(0x2069));
    }
    int page() const { return child<QStackedWidget>(w, "zelViewStackedWidget")->currentIndex(); }
    QListView::ViewMode listMode() const { return child<QListView>(w, "listView")->viewMode(); }

private slots:
    void initTestCase()
    {
        w = openWindow(&calls);
        fx = new ViewFixture;
        t = buildTree(*fx);
        w->showAddFileScreen();
    }

    void cleanupTestCase()
    {
        delete w;
        delete fx;
    }

    // The first vault after unlock: one history entry, details shown, Back enabled.
    void firstVault()
    {
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(t.home));
        QCOMPARE(w->historyEntries(), QStringList{QStringLiteral("Home")});
        QCOMPARE(w->historyCursor(), 1);
        QCOMPARE(page(), 0);
        QCOMPARE(title(), QStringLiteral("My Protected Files"));
        QVERIFY(action(w, "actionMoveBack")->isEnabled());
        QVERIFY(!action(w, "actionMoveForward")->isEnabled());
        QVERIFY(action(w, "actionMoveHome")->isEnabled());
    }

    // Enter Docs and 2019 by double-click, then walk the history back and forth.
    void historyWalk()
    {
        QVERIFY(doubleClick(w, QStringLiteral("Docs")));
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(t.docs));
        // The same folder entered again adds nothing.
        w->enterContainer(t.docs);
        QVERIFY(doubleClick(w, QStringLiteral("2019")));
        QCOMPARE(title(), QStringLiteral("My Protected Files - /Docs/2019"));
        // A window too narrow for the title and the pane's buttons cuts the title in the middle, whole in its
        // tooltip, and shows it whole again once there is room.
        auto *label = child<QLabel>(w, "lblVaultTitle");
        const QSize wide = w->size();
        w->setMinimumSize(0, 0);
        w->resize(420, wide.height());
        BRELWICK_TRY_VERIFY2(title().contains(QChar(0x2026)), qPrintable(title()));
        QCOMPARE(label->toolTip().remove(QChar(0x2066)).remove(QChar(0x2069)),
                 QStringLiteral("My Protected Files - /Docs/2019"));
        QVERIFY(label->geometry().right() <= child<QWidget>(w, "btnMoveBack")->geometry().left());
        // Cut to the label's own width: no letter clipped at its end.
        BRELWICK_TRY_VERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                             qPrintable(QStringLiteral("%1 > %2")
                                            .arg(label->fontMetrics().horizontalAdvance(label->text()))
                                            .arg(label->contentsRect().width())));
        // The path keeps its own direction, whatever the direction of the window and of its names: it is
        // isolated, also where it is cut.
        const auto isolated = [label] {
            return label->text().contains(QChar(0x2066)) && label->text().endsWith(QChar(0x2069));
        };
        if (label->text().contains(QLatin1Char('/')))
            QVERIFY(isolated());
        w->resize(wide);
        BRELWICK_TRY_COMPARE(title(), QStringLiteral("My Protected Files - /Docs/2019"));
        QVERIFY(isolated());
        QCOMPARE(w->historyEntries(),
                 (QStringList{QStringLiteral("Home"), QStringLiteral("Home/Docs"), QStringLiteral("Home/Docs/2019")}));

        struct Step
        {
            const char *action;
            ZELItemContainer *container;
            int cursor;
            bool back, forward;
        };
        ZELItemContainer *root = ZELFileSystem::getInstance();
        const QList<Step> steps = {
            {"actionMoveBack", t.docs, 2, true, true},    {"actionMoveBack", t.home, 1, true, true},
            {"actionMoveBack", root, 0, false, true},     {"actionMoveForward", t.home, 1, true, true},
            {"actionMoveForward", t.docs, 2, true, true}, {"actionMoveForward", t.y2019, 3, true, false},
        };
        for (const Step &s : steps)
        {
            action(w, s.action)->trigger();
            QVERIFY2(shown() == s.container, s.action);
            QCOMPARE(w->historyCursor(), s.cursor);
            QCOMPARE(action(w, "actionMoveBack")->isEnabled(), s.back);
            QCOMPARE(action(w, "actionMoveForward")->isEnabled(), s.forward);
        }
    }

    // Back to the root shows the vaults as icons with an empty status bar; Details stays chosen.
    void backToRootIsIcons()
    {
        action(w, "actionMoveBack")->trigger();
        action(w, "actionMoveBack")->trigger();
        action(w, "actionMoveBack")->trigger();
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(ZELFileSystem::getInstance()));
        QCOMPARE(page(), 1);
        QCOMPARE(listMode(), QListView::IconMode);
        QVERIFY(action(w, "actionDetails")->isChecked());
        QVERIFY(child<QLabel>(w, "lblStatusText")->text().isEmpty());
        QCOMPARE(title(), QStringLiteral("My Vault"));
        QVERIFY(!action(w, "actionMoveHome")->isEnabled());
    }

    // (checked mode x shown container) gives the page and the list view's mode.
    void viewModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("atRoot");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("listMode");
        QTest::newRow("details at root") << "actionDetails" << true << 1 << int(QListView::IconMode);
        QTest::newRow("list at root") << "actionList" << true << 1 << int(QListView::IconMode);
        QTest::newRow("icons at root") << "actionThumbnail" << true << 1 << int(QListView::IconMode);
        QTest::newRow("details in vault") << "actionDetails" << false << 0 << -1;
        QTest::newRow("list in vault") << "actionList" << false << 1 << int(QListView::ListMode);
        QTest::newRow("icons in vault") << "actionThumbnail" << false << 1 << int(QListView::IconMode);
    }
    void viewModes()
    {
        QFETCH(QString, mode);
        QFETCH(bool, atRoot);
        QFETCH(int, page);
        QFETCH(int, listMode);
        w->updateView(atRoot ? static_cast<ZELItemContainer *>(ZELFileSystem::getInstance()) : t.home);
        action(w, mode.toLatin1().constData())->trigger();
        QCOMPARE(this->page(), page);
        if (listMode >= 0)
            QCOMPARE(int(this->listMode()), listMode);
        // The user's choice stays checked, alone.
        QVERIFY(action(w, mode.toLatin1().constData())->isChecked());
        int checked = 0;
        for (const char *name : {"actionDetails", "actionList", "actionThumbnail"})
            checked += action(w, name)->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
        // Names are wrapped wherever icons are shown.
        QCOMPARE(ZELFileSystemModel::getInstance()->isNameWrapped(),
                 atRoot || mode == QLatin1String("actionThumbnail"));
    }

    // With List chosen, Back into a vault shows the list again.
    void backAppliesCheckedMode()
    {
        action(w, "actionList")->trigger();
        w->enterContainer(t.docs);
        QCOMPARE(listMode(), QListView::ListMode);
        action(w, "actionMoveHome")->trigger();
        QCOMPARE(listMode(), QListView::IconMode);
        QVERIFY(action(w, "actionList")->isChecked());
        action(w, "actionMoveBack")->trigger(); // the entry Home/Docs: shows Home
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(t.home));
        QCOMPARE(page(), 1);
        QCOMPARE(listMode(), QListView::ListMode);
        action(w, "actionDetails")->trigger();
        QCOMPARE(page(), 0);
    }

    // An entry whose folder is gone is passed over by Back without a box; Forward does not move.
    void goneEntrySkipped()
    {
        ZELFolder *gone = ViewFixture::folder(t.work, QStringLiteral("Gone"));
        w->enterContainer(t.work);
        w->enterContainer(gone);
        const int cursor = w->historyCursor();
        // Removed from its vault (a delete or a move); the view is refreshed as those do.
        t.work->removeItem_imp(gone);
        w->updateView(t.work);
        ModalDriver driver;
        action(w, "actionMoveBack")->trigger();
        QCOMPARE(w->historyCursor(), cursor - 1);
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(t.work));
        action(w, "actionMoveForward")->trigger();
        QCOMPARE(w->historyCursor(), cursor - 1);
        BRELWICK_VERIFY_DRIVER(driver);
    }

    // A click in the vault tree on a vault that is not loaded loads it without a password; the history
    // stays as it was.
    void dirViewClickLoads()
    {
        QVERIFY(!t.cold->isLoaded());
        w->updateView(ZELFileSystem::getInstance());
        QMetaObject::invokeMethod(w, "onModelSorted"); // the tree of vaults rebuilt, as after a sort
        QTreeView *tree = child<QTreeView>(w, "dirView");
        QModelIndex coldIndex;
        for (int row = 0; row < tree->model()->rowCount(); ++row)
            if (tree->model()->index(row, 0).data().toString() == QLatin1String("Cold"))
                coldIndex = tree->model()->index(row, 0);
        QVERIFY(coldIndex.isValid());
        const QStringList before = w->historyEntries();
        ModalDriver driver;
        QMetaObject::invokeMethod(w, "on_dirView_clicked", Q_ARG(QModelIndex, coldIndex));
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(t.cold->isLoaded());
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(t.cold));
        QCOMPARE(ZELFileSystemModel::getInstance()->rowCount(), 2);
        QCOMPARE(w->historyEntries(), before);
    }

    // Which item an action works on and which container receives new items.
    void itemRules_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("parent");
        QTest::newRow("none") << QStringList{} << "Home"
                              << "Home";
        QTest::newRow("a file") << QStringList{"Report.txt"} << "Home/Report.txt"
                                << "Home";
        QTest::newRow("a folder") << QStringList{"Docs"} << "Home/Docs"
                                  << "Home/Docs";
        QTest::newRow("several") << QStringList{"Docs", "Report.txt"} << "Home"
                                 << "Home";
    }
    void itemRules()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, current);
        QFETCH(QString, parent);
        action(w, "actionDetails")->trigger();
        w->updateView(t.home);
        selectNames(w, selection);
        QCOMPARE(w->getCurrentItem()->GetFullDisplayPath(), current);
        QCOMPARE(w->getParentItem()->GetFullDisplayPath(), parent);
    }

    void itemRulesAtRoot()
    {
        w->updateView(ZELFileSystem::getInstance());
        selectNames(w, {QStringLiteral("Work")});
        QCOMPARE(w->getCurrentItem(), static_cast<ZELItem *>(t.work));
        QCOMPARE(w->getParentItem(), static_cast<ZELItem *>(t.work));
    }

    // Hiding a column and showing it again.
    void columnToggles()
    {
        w->updateView(t.home);
        QTreeView *tree = child<QTreeView>(w, "treeView");
        QAction *size = action(w, "actionShowOriginalSize");
        QVERIFY(size->isChecked());
        size->trigger();
        QVERIFY(tree->isColumnHidden(4));
        size->trigger();
        QVERIFY(!tree->isColumnHidden(4));
        QVERIFY(tree->columnWidth(4) > 0);
    }

    // With every vault disconnected the first vault after unlock is the list of vaults, not an end.
    void noVaultAfterUnlock()
    {
        QList<ZELItem *> vaults = ZELFileSystem::getInstance()->children();
        for (ZELItem *v : vaults)
            ZELFileSystem::getInstance()->removeItem_imp(v);
        w->showAddFileScreen();
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(ZELFileSystem::getInstance()));
        for (ZELItem *v : vaults)
            ZELFileSystem::getInstance()->addItem_imp(v);
        w->updateView(ZELFileSystem::getInstance());
    }
};

BRELWICK_TEST_MAIN(TestNavHistory)
#include "tst_nav_history.moc"
