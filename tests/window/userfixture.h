#pragma once

// The scenarios a user runs by hand: a drive set up by an earlier run, the password typed and Login
// clicked, and then only the window's own widgets: rows clicked and double-clicked, keys pressed,
// entries chosen from the menu bar.

#include "editfixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace user_test
{
const QString kPassword = QStringLiteral("By-hand4");
const QString kVault = QStringLiteral("USB Flash Drive");

// A window over the drive's vault (kVault, holding "Kept folder"), logged in by typing the password
// and clicking Login.
inline MainWindow *loginByHand(window_test::NeighbourCalls *calls)
{
    window_test::shortenTimers();
    window_test::buildDriveVault(kPassword, true);
    window_test::writeConfig(window_test::configFile(), {});
    MainWindow *w = window_test::makeWindow(calls);
    if (w->init())
        return w;
    w->resize(900, 640);
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return w;
    brelwick_test::ModalDriver driver;
    driver.closeWindow(QStringLiteral("morvane_howto"));
    auto *field = w->findChild<QLineEdit *>(QStringLiteral("ledPassword"));
    field->setFocus();
    QTest::keyClicks(field, kPassword);
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnLogin")), Qt::LeftButton);
    [&driver] { BRELWICK_VERIFY_DRIVER(driver); }();
    return w;
}

inline ZELVault *driveVault()
{
    return ZELFileSystem::getInstance()->getVaultByName(kVault);
}

// A scenario's window logged in by hand, the drive's vault and the items at its top.
class ByHandWindow
{
protected:
    window_test::NeighbourCalls calls;
    MainWindow *w = nullptr;
    ZELVault *vault = nullptr;

    ZELItem *item(const QString &name) { return static_cast<ZELItemContainer *>(vault)->getItem(name); }

    // For initTestCase: logs in by hand and finds the drive's vault; false when either failed.
    bool logInByHand()
    {
        w = loginByHand(&calls);
        if (!w->loggedIn())
            return false;
        vault = driveVault();
        return vault != nullptr;
    }
};

inline QAbstractItemView *details(MainWindow *w)
{
    return w->findChild<QAbstractItemView *>(QStringLiteral("treeView"));
}

// The details view's row of an item in the container on show.
inline QPoint rowPoint(MainWindow *w, ZELItem *item)
{
    const QModelIndex index = edit_test::indexOf(item);
    details(w)->scrollTo(index);
    return details(w)->visualRect(index).center();
}

inline void clickRow(MainWindow *w, ZELItem *item)
{
    details(w)->setFocus();
    QTest::mouseClick(details(w)->viewport(), Qt::LeftButton, Qt::NoModifier, rowPoint(w, item));
}

// A double-click as the window system delivers it: a click, then the second press as a double-click.
inline void doubleClickRow(MainWindow *w, ZELItem *item)
{
    details(w)->setFocus();
    const QPoint at = rowPoint(w, item);
    QTest::mouseClick(details(w)->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(details(w)->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Opens a menu of the menu bar by its title and clicks one of its entries; false when the entry is
// not there or not enabled.
inline bool chooseFromMenu(MainWindow *w, const QString &menuName, const QString &actionName)
{
    auto *bar = w->findChild<QMenuBar *>(QStringLiteral("menuBar"));
    auto *menu = w->findChild<QMenu *>(menuName);
    auto *action = w->findChild<QAction *>(actionName);
    if (!bar || !menu || !action || !menu->actions().contains(action) || !action->isEnabled())
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(menu))
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    return true;
}
} // namespace user_test
