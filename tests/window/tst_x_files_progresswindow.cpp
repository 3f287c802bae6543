// The first add's progress window on an X display: a dialog of the main window (transient for it, so that the
// desktop keeps it above the window and places it there), with a title bar, centred over the window.

#include "filesfixture.h"

#include "dialogs/zelprogressdialog.h"

#include <QAction>
#include <QTimer>
#include <QWindow>

using namespace files_test;
using brelwick_test::ModalDriver;

class TestProgressWindow : public QObject
{
    Q_OBJECT

    Fixture f;

private slots:
    void initTestCase()
    {
        f.open();
        f.window->move(240, 160);
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
    }

    void firstAddOpensOverTheWindow()
    {
        const QString big = f.plain(QStringLiteral("big.bin"), QByteArray(24 * 1024 * 1024, 'b'));
        ModalDriver driver;
        driver.expect(QStringLiteral("the file dialog"), fileDialog(), choose({big}));
        QStringList problems;
        bool seen = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (seen || f.window->progressDialogs.isEmpty())
                return;
            ZELProgressDialog *dialog = f.window->progressDialogs.first();
            QWindow *handle = dialog->windowHandle();
            if (!dialog->isVisible() || !handle)
                return;
            seen = true;
            if (dialog->parentWidget() != f.window)
                problems << QStringLiteral("not a child of the window");
            if (handle->transientParent() != f.window->windowHandle())
                problems << QStringLiteral("not transient for the window");
            const Qt::WindowFlags flags = handle->flags();
            if ((flags & Qt::WindowType_Mask) != Qt::Dialog)
                problems << QStringLiteral("not a dialog");
            // Customised hints without the title hint leave the window without a frame on every desktop.
            if ((flags & Qt::FramelessWindowHint) ||
                ((flags & Qt::CustomizeWindowHint) && !(flags & Qt::WindowTitleHint)))
                problems << QStringLiteral("no title bar or frame (flags 0x%1)").arg(int(flags), 0, 16);
            // Qt centres the frame the desktop will draw; where none is drawn yet it allows 10 pixels at the
            // sides and 40 above.
            const QPoint centre = dialog->frameGeometry().center();
            const QPoint over = f.window->frameGeometry().center();
            if (qAbs(centre.x() - over.x()) > 10 || qAbs(centre.y() - over.y()) > 40 ||
                !f.window->frameGeometry().contains(dialog->frameGeometry()))
                problems << QStringLiteral("centred at %1,%2, the window's centre is %3,%4")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(over.x())
                                .arg(over.y());
        });
        watch.start(5);
        f.window->findChild<QAction *>(QStringLiteral("actionAdd_Files"))->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        watch.stop();
        QVERIFY(seen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QCOMPARE(f.plainOf(QStringLiteral("V/big.bin")).size(), 24 * 1024 * 1024);
    }
};

BRELWICK_TEST_MAIN(TestProgressWindow)
#include "tst_x_files_progresswindow.moc"
