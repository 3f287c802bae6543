// A screen smaller than the window's design: a HiDPI screen scaled by 1.25 (the 800 x 600 pixels of the
// offscreen screen are 640 x 480 for the program, less than the window's designed 1024 x 580 and its minimum
// width of 1000). The window and the dialogs open inside the available area, and the window can be made as
// small as that area.

#include "windowfixture.h"

#include "dialogs/formfit.h"

#include <QDialog>
#include <QScreen>
#include <QTimer>

namespace
{
// Before the application object reads it.
const bool g_scaled = qputenv("QT_SCREEN_SCALE_FACTORS", "1.25");
} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void windowFitsTheScreen()
    {
        QVERIFY(g_scaled);
        QScreen *screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(), 1.25);
        const QRect area = screen->availableGeometry();
        QVERIFY2(area.width() < 1000, "the designed window must not fit this screen");
        MainWindow w;
        fitToScreen(&w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY2(area.contains(w.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(w.frameGeometry().x())
                                                                  .arg(w.frameGeometry().y())
                                                                  .arg(w.frameGeometry().width())
                                                                  .arg(w.frameGeometry().height())));
        QVERIFY(w.minimumWidth() <= area.width() && w.minimumHeight() <= area.height());
        // The window can be made smaller than it opened.
        w.resize(w.minimumSize());
        QVERIFY(w.width() <= area.width());
    }

    void dialogsFitTheScreen()
    {
        keepDialogsOnScreen();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QDialog dialog;
        dialog.setMinimumSize(1000, 400);
        QRect shown;
        QTimer::singleShot(0, &dialog, [&] {
            shown = dialog.frameGeometry();
            dialog.reject();
        });
        dialog.exec();
        QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
    }
};

BRELWICK_TEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
