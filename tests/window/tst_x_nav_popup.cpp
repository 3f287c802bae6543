// The vault views' context menu as a real pop-up: it opens at the click in the view in front and the
// idle timer is stopped while it is open (needs a real X server for the pop-up).

#include "navfixture.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

using namespace nav_test;
using namespace window_test;

// Each row switches the window to one view mode, then emits the view's context menu signal by
// hand. The emit comes back once the menu has closed, so a 20 ms timer does the looking from
// inside the menu's event loop: it notes position, idle timer state and entries, then closes the
// menu. The checks after the emit read those notes.
class TestNavPopup : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ViewFixture *fx = nullptr;
    Tree t;

private slots:
    void initTestCase()
    {
        w = openWindow(&calls);
        fx = new ViewFixture;
        t = buildTree(*fx);
        w->showAddFileScreen();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void cleanupTestCase()
    {
        delete w;
        delete fx;
    }

    void popup_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("details") << "actionDetails";
        QTest::newRow("icons") << "actionThumbnail";
    }
    void popup()
    {
        QFETCH(QString, mode);
        w->updateView(t.home);
        action(w, mode.toLatin1().constData())->trigger();
        QAbstractItemView *view = frontView(w);
        w->startTimeOut();
        QVERIFY(w->idleTimerForTest()->isActive());
        const QPoint at(30, 12);
        QPoint shownAt;
        QStringList texts;
        // Starts as true so that a menu that was not seen cannot pass for a stopped idle timer.
        bool timerRan = true;
        QTimer poll;
        int polls = 0;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
            {
                // Gives up after about 5 s (250 polls of 20 ms); `texts` then stays empty and the
                // first check after the emit fails.
                if (++polls > 250)
                    poll.stop();
                return;
            }
            poll.stop();
            shownAt = menu->pos();
            timerRan = w->idleTimerForTest()->isActive();
            for (QAction *a : menu->actions())
                if (a->isVisible() && !a->isSeparator())
                    texts << a->text();
            // Ends the menu's event loop; without this the emit below would not return.
            menu->close();
        });
        poll.start(20);
        emit view->customContextMenuRequested(at);
        QVERIFY(!texts.isEmpty());
        QCOMPARE(shownAt, view->viewport()->mapToGlobal(at));
        QVERIFY(!timerRan);
        QVERIFY(w->idleTimerForTest()->isActive());
        QCOMPARE(texts.last(), action(w, "actionVaultProperty")->text());
        action(w, "actionDetails")->trigger();
    }
};

BRELWICK_TEST_MAIN(TestNavPopup)
#include "tst_x_nav_popup.moc"
