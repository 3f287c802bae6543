// The keys a user of Linux file managers and password managers presses, through the real window: Ctrl+F to the
// search field, Alt+Left and Alt+Right through the history, Alt+Up and Backspace up one folder (in either pane),
// F5 lists again, F6 moves between the panes, Shift+F10 and the Menu key open the current item's menu, Tab
// reaches Log off, and Ctrl+L logs off.

#include "navfixture.h"

#include "views/localfilesystemmodel.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>

using namespace nav_test;
using namespace window_test;

// Sends key events to whatever widget has the focus and checks the result: the shown container,
// the focused widget, the computer's folder or an opened menu. The tests share one window and one
// tree of vaults, both made in initTestCase, and Qt Test runs them in the order they are declared.
// Tests that depend on a container or a focus therefore set it first. Focus needs an active
// window, so the tests that open a menu or a box activate the window again at their end.
class TestNavKeys : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ViewFixture *fx = nullptr;
    Tree t;

    // The focus is read at each call, so in a run of presses every key goes to the widget that the
    // key before it left focused. With no focused widget the window itself gets the key.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }

    // A failed QVERIFY marks the test as failed but returns only from this helper; the caller goes
    // on with its next line.
    void activate()
    {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

private slots:
    void initTestCase()
    {
        w = openWindow(&calls);
        fx = new ViewFixture;
        t = buildTree(*fx);
        // Has to come after buildTree: it shows the first vault, and with no vault it would show
        // the list of vaults instead.
        w->showAddFileScreen();
        activate();
    }

    void cleanupTestCase()
    {
        // The window goes first, while the items it shows still exist.
        delete w;
        delete fx;
    }

    void ctrlFGoesToTheSearchField()
    {
        frontView(w)->setFocus();
        press(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "qSearchLed"));
    }

    void upOneFolder_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+Up") << int(Qt::Key_Up) << int(Qt::AltModifier);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
    }
    // From 2019 the four presses must show Docs, Home, the root and the root again. Each row sets
    // its own start with updateView, so the second key does not depend on where the first one
    // stopped.
    void upOneFolder()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        w->updateView(t.y2019);
        frontView(w)->setFocus();
        press(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(t.docs));
        press(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(t.home));
        press(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(ZELFileSystem::getInstance()));
        // At the top it stays there.
        press(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(ZELFileSystem::getInstance()));

        // In the computer pane, the computer's folder above the listed one.
        const QString inner = brelwick_test::testRoot() + QStringLiteral("/local/inner");
        // mkpath also succeeds when the folder exists, as it does on the second row.
        QVERIFY(QDir().mkpath(inner));
        auto *model = qobject_cast<LocalFileSystemModel *>(child<QTreeView>(w, "fsTreeView")->model());
        QVERIFY(model);
        model->setRootPath(inner);
        child<QWidget>(w, "fsTreeView")->setFocus();
        press(key, Qt::KeyboardModifiers(modifiers));
        // Both sides go through absolutePath, so another spelling of the same folder, such as a
        // trailing slash, makes no difference.
        QCOMPARE(QDir(model->rootPath()).absolutePath(),
                 QDir(brelwick_test::testRoot() + QStringLiteral("/local")).absolutePath());
    }

    // Typing in the search field keeps its Backspace.
    void backspaceInAFieldEditsIt()
    {
        w->updateView(t.docs);
        auto *field = child<QLineEdit>(w, "qSearchLed");
        field->setFocus();
        // Holds until the end of the test, so setText, the key and clear() all change the text
        // without the field sending textChanged.
        const QSignalBlocker quiet(field);
        field->setText(QStringLiteral("ab"));
        press(Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("a"));
        // Had the key also worked as "up one folder", Home would be shown here.
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(t.docs));
        field->clear();
    }

    void altLeftAndRightStepTheHistory()
    {
        // Goes to the root, where the vault Home is an item that can be double-clicked. Entering
        // Home and then Docs makes them neighbours in the history, so Left must show Home and
        // Right must show Docs again.
        w->on_actionMoveHome_triggered();
        QVERIFY(doubleClick(w, QStringLiteral("Home")));
        BRELWICK_TRY_COMPARE(shown(), static_cast<ZELItemContainer *>(t.home));
        QVERIFY(doubleClick(w, QStringLiteral("Docs")));
        BRELWICK_TRY_COMPARE(shown(), static_cast<ZELItemContainer *>(t.docs));
        frontView(w)->setFocus();
        press(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(t.home));
        press(Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(t.docs));
    }

    // F5 lists the computer's folder again: a file made there since shows at once.
    void f5ListsAgain()
    {
        const QString folder = brelwick_test::testRoot() + QStringLiteral("/refresh");
        QVERIFY(QDir().mkpath(folder));
        brelwick_test::makeFile(folder + QStringLiteral("/first.txt"), "1");
        auto *list = child<QTreeView>(w, "fsTreeView");
        auto *model = qobject_cast<LocalFileSystemModel *>(list->model());
        model->setRootPath(folder);
        QCOMPARE(model->rowCount(), 1);
        brelwick_test::makeFile(folder + QStringLiteral("/second.txt"), "2");
        list->setFocus();
        press(Qt::Key_F5);
        // Compared without waiting: the second file must be listed by the time the key press
        // returns.
        QCOMPARE(model->rowCount(), 2);
    }

    void f6MovesBetweenThePanes()
    {
        frontView(w)->setFocus();
        press(Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "fsTreeView"));
        // This press goes to the computer pane, which now has the focus, so the key is tried from
        // both sides.
        press(Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(frontView(w)));
    }

    void menuKeysOpenTheItemsMenu_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }
    void menuKeysOpenTheItemsMenu()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        w->updateView(t.home);
        selectNames(w, {QStringLiteral("Report.txt")});
        frontView(w)->setFocus();
        QStringList entries;
        // Set up before the key is pressed, because a menu that runs its own event loop would keep
        // press() from returning. The timer then fires inside that loop, notes the object names of
        // the entries and closes the menu. If no menu is open, the list stays empty and the check
        // below fails.
        QTimer::singleShot(0, w, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            {
                for (QAction *a : menu->actions())
                    entries << a->objectName();
                menu->close();
            }
        });
        press(key, Qt::KeyboardModifiers(modifiers));
        QVERIFY2(entries.contains(QStringLiteral("actionCopyItem")), qPrintable(entries.join(QLatin1Char(' '))));
        activate();
    }

    void tabReachesLogOff()
    {
        // widgetForAction gives the button the tool bar made for the action, or null if the action
        // is not on that bar.
        QWidget *logOff = child<QToolBar>(w, "main_ToolBar")->widgetForAction(action(w, "actionLock"));
        QVERIFY(logOff);
        frontView(w)->setFocus();
        // The limit of 40 presses ends the loop when Tab never gets there, for example because a
        // widget keeps the key for itself; the comparison after it then fails.
        for (int i = 0; i < 40 && QApplication::focusWidget() != logOff; ++i)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), logOff);
    }

    // Help -> Keyboard Shortcuts lists these keys beside the form's.
    void helpListsTheKeys()
    {
        brelwick_test::ModalDriver driver;
        // The answer is prepared before trigger(), since a modal box would hold that call until
        // somebody closes it.
        driver.answerMessageBox(QMessageBox::Ok);
        action(w, "actionKeyboardShortcuts")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        const QString text = driver.seen().first().text;
        for (const char *key : {"Ctrl+F", "Alt+Left", "Alt+Right", "Alt+Up", "Backspace", "F5", "F6", "Shift+F10",
                                "Menu", "Ctrl+L", "Ctrl+D", "Del", "F2", "Ctrl+A", "Ctrl+Q"})
            QVERIFY2(text.contains(QLatin1String(key)), key);
        QVERIFY(text.contains(QStringLiteral("Up one folder")));
        activate();
    }

    // Last: it locks the window.
    void ctrlLLogsOff()
    {
        frontView(w)->setFocus();
        // Must exist before the key is pressed to count the signal. Exactly one is expected, so a
        // key that fired the action twice would fail too.
        QSignalSpy logOff(action(w, "actionLock"), &QAction::triggered);
        brelwick_test::ModalDriver driver;
        press(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(logOff.count(), 1);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it.
BRELWICK_TEST_MAIN(TestNavKeys)
#include "tst_nav_keys.moc"
