#pragma once

// A window in its file view over a small vault tree, and the moves a user makes in it. Used by the
// navigation scenarios (one window per process).
//
//   Home (loaded)   Docs/ (folder)  Docs/2019/ (folder)  Report.txt  REPLY  my report.txt
//   Work (loaded)   notes.txt
//   Cold (not loaded, saved with a folder Old and a file cold.txt)

#include "viewfixture.h"
#include "windowfixture.h"

#include "vault/zelfilesystem.h"
#include "views/zelfilesystemmodel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QStackedWidget>
#include <QTreeView>

namespace nav_test
{
struct Tree
{
    ZELVault *home = nullptr;
    ZELFolder *docs = nullptr;
    ZELFolder *y2019 = nullptr;
    ZELFile *report = nullptr;
    ZELFile *reply = nullptr;
    ZELFile *myReport = nullptr;
    ZELVault *work = nullptr;
    ZELFile *notes = nullptr;
    ZELVault *cold = nullptr;
};

inline Tree buildTree(ViewFixture &fx)
{
    Tree t;
    t.home = fx.vault(QStringLiteral("Home"));
    t.docs = ViewFixture::folder(t.home, QStringLiteral("Docs"));
    t.y2019 = ViewFixture::folder(t.docs, QStringLiteral("2019"));
    t.report = ViewFixture::file(t.home, QStringLiteral("Report.txt"), 100, 612);
    t.reply = ViewFixture::file(t.docs, QStringLiteral("REPLY"), 10, 522);
    t.myReport = ViewFixture::file(t.home, QStringLiteral("my report.txt"), 10, 522);
    t.work = fx.vault(QStringLiteral("Work"));
    t.notes = ViewFixture::file(t.work, QStringLiteral("notes.txt"), 10, 522);
    t.cold = fx.vault(QStringLiteral("Cold"));
    ViewFixture::folder(t.cold, QStringLiteral("Old"));
    ViewFixture::file(t.cold, QStringLiteral("cold.txt"), 10, 522);
    if (t.cold->save() == 0)
        t.cold->unload();
    return t;
}

template <typename T> T *child(QWidget *w, const char *name)
{
    T *found = w->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s in the window", name);
    return found;
}

inline QAction *action(QWidget *w, const char *name)
{
    return child<QAction>(w, name);
}

inline ZELItemContainer *shown()
{
    return ZELFileSystemModel::getInstance()->rootItem();
}

// The view in front of the vault pane.
inline QAbstractItemView *frontView(QWidget *w)
{
    if (child<QStackedWidget>(w, "zelViewStackedWidget")->currentIndex() == 1)
        return child<QListView>(w, "listView");
    return child<QTreeView>(w, "treeView");
}

// Selects the named rows of the shown container in the front view (none: clears the selection).
inline void selectNames(QWidget *w, const QStringList &names)
{
    QAbstractItemView *view = frontView(w);
    QAbstractItemModel *model = view->model();
    view->selectionModel()->clearSelection();
    for (const QString &name : names)
    {
        bool found = false;
        for (int row = 0; row < model->rowCount(); ++row)
        {
            const QModelIndex index = model->index(row, 0);
            if (index.data(Qt::DisplayRole).toString().remove(QLatin1Char('\n')) == name)
            {
                view->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
                view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
                found = true;
            }
        }
        if (!found)
            qWarning("no row %s", qPrintable(name));
    }
}

// Double-clicks the named row of the front view, as the user enters a folder or a vault.
inline bool doubleClick(QWidget *w, const QString &name)
{
    QAbstractItemView *view = frontView(w);
    QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
    {
        const QModelIndex index = model->index(row, 0);
        if (index.data(Qt::DisplayRole).toString().remove(QLatin1Char('\n')) != name)
            continue;
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return true;
    }
    return false;
}

// A window started on a set-up drive and shown as a login leaves it, with the tree above.
inline MainWindow *openWindow(window_test::NeighbourCalls *calls, const QStringList &options = {})
{
    window_test::shortenTimers();
    window_test::writeConfig(window_test::configFile(), {});
    ZELStickManager::update();
    MainWindow *w = window_test::makeWindow(calls, options);
    if (w->init())
        qFatal("start-up refused");
    w->resize(1100, 760);
    w->show();
    w->enterFileViewForTest();
    return w;
}
} // namespace nav_test
