// Every action of the form, triggered once in a window after a real login: each one that is enabled must
// open a window, open a web page or change what the window shows or stores. An action that does none of
// these does nothing for the user who chose it.

#include "windowfixture.h"

#include "vault/zelfilesystem.h"
#include "views/localfilesystemmodel.h"
#include "views/zelfilesystemmodel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDialog>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Every-action1");

QByteArray digestOf(const QString &path)
{
    return QCryptographicHash::hash(readWholeFile(path), QCryptographicHash::Sha1).toHex();
}

// Closes whatever window an action opens (dialogs, message boxes, menus), and says what it was.
class WindowCloser : public QObject
{
    Q_OBJECT
public:
    WindowCloser()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                m_before.insert(w);
        connect(&m_timer, &QTimer::timeout, this, &WindowCloser::poll);
        m_timer.start(20);
    }
    QStringList opened;

private slots:
    void poll()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
        {
            opened << QStringLiteral("popup ") + popup->metaObject()->className();
            popup->close();
        }
        for (QWidget *w : QApplication::topLevelWidgets())
        {
            if (!w->isVisible() || m_before.contains(w) || w->inherits("QMenu"))
                continue;
            opened << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
            else
                w->close();
        }
    }

private:
    QTimer m_timer;
    QSet<QWidget *> m_before;
};
} // namespace

class TestActionsEvery : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    QList<QUrl> openedUrls;
    QString m_localFolder;
    int quits = 0;

    template <typename T> T *child(const char *name) { return w->findChild<T *>(QString::fromLatin1(name)); }

    void login()
    {
        brelwick_test::ModalDriver driver;
        driver.closeWindow(QStringLiteral("morvane_howto"));
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
    }

    // What the user can see or what lasts: the pages, the shown container and view mode, the columns,
    // the check marks, the labels, the selection, the clipboard, the history and the files on the drive.
    QString state()
    {
        QStringList parts;
        parts << QString::fromLatin1(w->isLocked() ? "locked" : "open")
              << QString::number(child<QStackedWidget>("zelViewStackedWidget")->currentIndex());
        ZELItemContainer *shown = w->shownContainer();
        parts << (shown ? shown->GetFullDisplayPath() : QStringLiteral("<none>"));
        parts << QString::number(w->historyCursor()) << w->historyEntries().join(QLatin1Char('|'));
        auto *list = child<QListView>("listView");
        parts << QString::number(int(list->viewMode())) << QString::number(list->iconSize().width());
        auto *tree = child<QTreeView>("treeView");
        for (int column = 0; column < tree->header()->count(); ++column)
            parts << QString::number(tree->isColumnHidden(column));
        for (QAction *a : w->findChildren<QAction *>())
            if (a->isCheckable())
                parts << a->objectName() + QLatin1Char('=') + QString::number(a->isChecked());
        for (const char *label : {"lblVaultTitle", "lblStatusText"})
            parts << child<QLabel>(label)->text();
        for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(tree), static_cast<QAbstractItemView *>(list)})
            parts << QString::number(view->selectionModel() ? view->selectionModel()->selectedRows().size() : -1);
        parts << w->localFolder();
        const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
        parts << (clip ? clip->formats().join(QLatin1Char(',')) : QString());
        parts << QString::number(w->isVisible()) << QString::number(quits);
        parts << QString::fromLatin1(digestOf(configFile())) << QString::fromLatin1(digestOf(vaultList()));
        parts << listTree(drive()).join(QLatin1Char(','));
        return parts.join(QLatin1Char('\n'));
    }

    // The window as the first view after login leaves it: inside the vault, details, and nothing
    // selected; or with the vault's folder selected (the vault pane in front); or a file of the computer
    // pane selected (that pane in front). Some actions first need the window elsewhere to have something
    // to do (Details while the list is shown, say).
    enum Selection
    {
        NothingSelected,
        VaultItemSelected,
        LocalFileSelected
    };
    void backToStart(QAction *next, Selection selection)
    {
        const bool selected = selection != NothingSelected;
        // As the user finds it: in front, after the windows an action opened have gone.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        static const QHash<QString, QString> before = {
            {QStringLiteral("actionDetails"), QStringLiteral("actionList")},
            {QStringLiteral("actionBrowseComputer"), QStringLiteral("actionBrowseMyDocuments")},
        };
        ZELVault *vault = ZELFileSystem::getInstance()->getVaultByName(QStringLiteral("USB Flash Drive"));
        QVERIFY(vault);
        w->updateView(vault);
        child<QAction>("actionDetails")->trigger();
        child<QAction>("actionBrowseComputer")->trigger();
        if (before.contains(next->objectName()))
            w->findChild<QAction *>(before.value(next->objectName()))->trigger();
        auto *local = child<LocalFileSystemModel>("LocalFileSystemModel");
        auto *localList = child<QAbstractItemView>("fsTreeView");
        if (selected)
        {
            local->setRootPath(m_localFolder);
            BRELWICK_TRY_VERIFY(local->rowCount() > 0);
        }
        for (const char *name : {"treeView", "listView", "fsTreeView"})
            if (auto *view = child<QAbstractItemView>(name); view->selectionModel())
                view->selectionModel()->clearSelection();
        auto *details = child<QAbstractItemView>("treeView");
        if (selection == LocalFileSelected)
        {
            const QModelIndex file = local->index(0, 0);
            localList->setFocus();
            localList->selectionModel()->select(file, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            localList->selectionModel()->setCurrentIndex(file, QItemSelectionModel::NoUpdate);
            // The actions' states follow the click that made the selection.
            QMetaObject::invokeMethod(w, "on_fsTreeView_clicked", Q_ARG(QModelIndex, file));
            return;
        }
        details->setFocus();
        if (selection == VaultItemSelected)
        {
            details->selectionModel()->select(details->model()->index(0, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
            details->selectionModel()->setCurrentIndex(details->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        }
        QMetaObject::invokeMethod(w, "zelSelectionChanged");
    }

public slots:
    void openUrl(const QUrl &url) { openedUrls << url; }

private slots:
    void initTestCase()
    {
        shortenTimers();
        buildDriveVault(kPassword, true);
        writeConfig(configFile(), {});
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
        m_localFolder = brelwick_test::testRoot() + QStringLiteral("/local");
        QVERIFY(writeWholeFile(m_localFolder + QStringLiteral("/computer file.txt"), "on the computer"));
        w = makeWindow(&calls);
        w->setQuitHookForTest([this] { ++quits; });
        QVERIFY(!w->init());
        w->resize(1100, 760);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        login();
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        delete w;
    }

    void everyActionDoesSomething()
    {
        QList<QAction *> actions;
        for (QAction *a : w->findChildren<QAction *>())
            if (a->objectName().startsWith(QLatin1String("action")) && !a->isSeparator())
                actions << a;
        std::sort(actions.begin(), actions.end(), [](QAction *a, QAction *b) {
            // The lock and the exit end the session: they come last.
            auto rank = [](QAction *x) {
                return x->objectName() == QLatin1String("actionExit")   ? 2
                       : x->objectName() == QLatin1String("actionLock") ? 1
                                                                        : 0;
            };
            return std::make_pair(rank(a), a->objectName()) < std::make_pair(rank(b), b->objectName());
        });
        QVERIFY(actions.size() > 40);

        // What the user can reach: the menus, tool bars and buttons, and the context menus.
        QSet<QAction *> reachable;
        QList<QAction *> inContextMenus = w->vaultContextMenuActions();
        inContextMenus << w->localContextMenuActions() << w->headerContextMenuActions();
        for (QAction *a : actions)
        {
            bool placed = inContextMenus.contains(a);
            for (QWidget *widget : a->associatedWidgets())
                placed = placed || widget != w;
            if (placed && a->isVisible())
                reachable.insert(a);
        }

        // Each action with nothing selected, with a vault item and with a computer file selected: idle in
        // each of these where it is enabled, it does nothing.
        QStringList idle;
        QStringList done;
        for (QAction *a : actions)
        {
            if (!reachable.contains(a))
                continue;
            bool acted = false;
            bool offered = false;
            for (Selection selection : {NothingSelected, VaultItemSelected, LocalFileSelected})
            {
                if (!w->loggedIn())
                    login();
                backToStart(a, selection);
                if (!a->isEnabled())
                    continue;
                offered = true;
                const QString before = state();
                const int urls = openedUrls.size();
                WindowCloser closer;
                a->trigger();
                // What an action starts may show a moment later; one that stays idle costs this limit.
                acted = brelwick_test::waitUntil(
                    [&] { return !closer.opened.isEmpty() || openedUrls.size() != urls || state() != before; }, 1000);
                if (acted)
                    break;
            }
            if (offered)
                (acted ? done : idle) << a->objectName();
        }
        QVERIFY2(idle.isEmpty(), qPrintable(QStringLiteral("do nothing: ") + idle.join(QLatin1String(", "))));
        // The Help menu's three items reach their windows and page.
        for (const char *name :
             {"actionAbout", "actionSupport_Center", "actionCheckUpdate", "actionLock", "actionExit"})
            QVERIFY2(done.contains(QLatin1String(name)), name);
        QVERIFY(std::any_of(openedUrls.cbegin(), openedUrls.cend(), [](const QUrl &url) {
            return url.scheme() == QLatin1String("https") && url.path() == QLatin1String("/app/brelwick");
        }));
        QCOMPARE(quits, 1);
    }

    // The About box names the program and closes with its OK; Check For Updates opens the update settings.
    void helpMenuWindows()
    {
        if (!w->loggedIn())
            login();
        brelwick_test::ModalDriver driver;
        driver.expect(
            QStringLiteral("about"), [](QWidget *x) { return x->inherits("AboutDialog"); },
            [](QWidget *x) -> QString {
                if (!x->windowTitle().endsWith(QLatin1String(" - About")))
                    return QStringLiteral("title ") + x->windowTitle();
                static_cast<QDialog *>(x)->accept();
                return QString();
            });
        driver.expect(
            QStringLiteral("update settings"), [](QWidget *x) { return x->inherits("UpdateConfigDialog"); },
            [](QWidget *x) -> QString {
                static_cast<QDialog *>(x)->reject();
                return QString();
            });
        child<QAction>("actionAbout")->trigger();
        QVERIFY(w->idleTimerForTest()->isActive());
        child<QAction>("actionCheckUpdate")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->idleTimerForTest()->isActive());
    }
};

BRELWICK_TEST_MAIN(TestActionsEvery)
#include "tst_actions_every.moc"
