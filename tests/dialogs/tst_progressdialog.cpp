/*
 * Tests the progress dialog of an encryption batch: overall percent, measured rate, time left,
 * shortened file names, cancelling and stacking of several dialogs. The tests act as the batch,
 * setting the sizes first and then reporting percentages, while a replaceable clock supplies the
 * elapsed time so that rates come out exact. Results are read from the labels and the bar as well
 * as from getters. Every dialog shares one list of open dialogs, which is how they find each other
 * to arrange themselves.
 */
#include "testmain.h"

#include "core/zellocale.h"
#include "dialogs/zelprogressdialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWidget>

class TestProgressDialog : public QObject
{
    Q_OBJECT

    QWidget m_window;
    // Passed to every dialog's constructor. The stacking test shows that open dialogs are counted
    // here and drop out when destroyed, so each test must destroy its dialogs to leave the list
    // empty for the next.
    QList<ZELProgressDialog *> m_open;

    static QString label(ZELProgressDialog &d, const char *name)
    {
        // A missing label yields a marker text, so a renamed widget shows up as a failed
        // comparison and not as a null access.
        auto *l = d.findChild<QLabel *>(QLatin1String(name));
        return l ? l->text() : QStringLiteral("<no label>");
    }

private slots:
    void initTestCase()
    {
        m_window.resize(800, 600);
        m_window.show();
    }

    // The batch feeds sizes; the dialog works out the overall percent and the time left. A rate is measured
    // only once the batch has run for a second or done a twentieth of its bytes; before, no estimate shows.
    void estimate_data()
    {
        // Bytes done are total minus remain plus the given percent of the current item. The
        // overall percent and the rate both follow from that sum, and the seconds are the bytes
        // left divided by the rate, plus one while bytes remain.
        QTest::addColumn<quint64>("total");
        QTest::addColumn<quint64>("remain");
        QTest::addColumn<quint64>("item");
        QTest::addColumn<int>("percent");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<int>("overall");
        QTest::addColumn<quint64>("rate");
        QTest::addColumn<quint64>("nextMeasure");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("estimated");
        const quint64 gb15 = 1500000000;
        // With no bytes to process the overall percent is 100, with no division by zero. The rate
        // and the next measuring point keep their starting values.
        QTest::newRow("nothing to do") << quint64(0) << quint64(0) << quint64(0) << 0 << qint64(0) << 100
                                       << quint64(1500000) << quint64(1000) << 0 << true;
        // One percent after 300 ms meets neither condition for measuring, so the starting rate
        // stays and no time is shown.
        QTest::newRow("too early to tell")
            << gb15 << gb15 << gb15 << 1 << qint64(300) << 1 << quint64(1500000) << quint64(1000) << 0 << false;
        // 1.5 GB that took 2.5 s: the assumed rate said 14 minutes here.
        QTest::newRow("a twentieth done before the first second")
            << gb15 << gb15 << gb15 << 13 << qint64(300) << 13 << quint64(650000000) << quint64(6000) << 3 << true;
        // 33% of 3,000,000 is 990,000 bytes in 500 ms, or 1,980,000 per second. The 2,010,000
        // bytes left take one whole second, plus the added one: 2.
        QTest::newRow("a third of a small file") << quint64(3000000) << quint64(3000000) << quint64(3000000) << 33
                                                 << qint64(500) << 33 << quint64(1980000) << quint64(6000) << 2 << true;
        // Earlier items alone give 1,000,000,000 bytes in one second. The 2,000,000,000 left take
        // 2 seconds, plus one: 3.
        QTest::newRow("measured after the first second")
            << quint64(3000000000) << quint64(2000000000) << quint64(0) << 0 << qint64(1000) << 33
            << quint64(1000000000) << quint64(6000) << 3 << true;
        // 10,000,000 bytes in 25 s make 400,000 per second, so the rest takes 25 seconds plus one.
        // The next measuring point is 6000 here too, as it is after 300 ms, so it does not follow
        // from the elapsed time.
        QTest::newRow("measured later") << quint64(20000000) << quint64(10000000) << quint64(1000000) << 0
                                        << qint64(25000) << 50 << quint64(400000) << quint64(6000) << 26 << true;
        // 1000 bytes in 21,000 ms would round down to 0 bytes per ms. The rate has to be scaled to
        // seconds before dividing, which gives 47, and 99,000 / 47 is 2106, plus one.
        QTest::newRow("slower than a byte per ms")
            << quint64(100000) << quint64(99000) << quint64(1000) << 0 << qint64(21000) << 1 << quint64(47)
            << quint64(6000) << 2107 << true;
        // 250% of the item would be 2500 bytes, but the work done is capped at the total of 1000.
        // That gives 10,000 per second and no bytes left, so the extra second is not added either.
        QTest::newRow("a file that grew reports more than 100")
            << quint64(1000) << quint64(1000) << quint64(1000) << 250 << qint64(100) << 100 << quint64(10000)
            << quint64(6000) << 0 << true;
    }
    void estimate()
    {
        QFETCH(quint64, total);
        QFETCH(quint64, remain);
        QFETCH(quint64, item);
        QFETCH(int, percent);
        QFETCH(qint64, elapsed);
        QFETCH(bool, estimated);
        ZELProgressDialog d(&m_window, m_open);
        d.reset();
        // Kept for the last check: whether an estimate appeared is judged by the line differing
        // from its text after the reset.
        const QString before = label(d, "lblEstimate");
        QCOMPARE(before, QStringLiteral("Estimated Time to Complete:"));
        // A fixed clock replaces real time, so the rates in the table do not depend on how fast
        // the test runs.
        d.setElapsedClock([elapsed] { return elapsed; });
        d.setTotalSize(total);
        d.setRemainSize(remain);
        d.setCurItemSize(item);
        // The percent comes last, so the sizes are already in place when the figures are worked
        // out.
        d.setItemValue(percent);
        QTEST(d.findChild<QProgressBar *>(QStringLiteral("progBarMain"))->value(), "overall");
        QCOMPARE(label(d, "lblPercent"),
                 QStringLiteral("%1%").arg(d.findChild<QProgressBar *>("progBarMain")->value()));
        QTEST(d.getRate(), "rate");
        QTEST(d.getNextMeasureMs(), "nextMeasure");
        QTEST(d.getRemainingSeconds(), "seconds");
        QCOMPARE(label(d, "lblEstimate") != before, estimated);
    }

    void timeLine_data()
    {
        QTest::addColumn<quint64>("remain");
        QTest::addColumn<QString>("text");
        // At a measured 1,500,000 B/s; one second is added while bytes remain.
        QTest::newRow("59 s") << quint64(58 * 1500000) << "Estimated Time to Complete:    59 seconds";
        // 59 seconds of bytes plus the added one reach 60, where the line changes to minutes. The
        // plural is kept for a single minute.
        QTest::newRow("60 s") << quint64(59 * 1500000) << "Estimated Time to Complete:    1 minutes";
        // The product, 5,397,000,000, does not fit a 32-bit int, hence the unsigned long long
        // factor. 3599 seconds are rounded down to 59 full minutes.
        QTest::newRow("3599 s") << quint64(3598ULL * 1500000) << "Estimated Time to Complete:    59 minutes";
        QTest::newRow("7200 s") << quint64(7199ULL * 1500000) << "Estimated Time to Complete:    2 hours";
    }
    void timeLine()
    {
        QFETCH(quint64, remain);
        ZELProgressDialog d(&m_window, m_open);
        d.setElapsedClock([] { return qint64(1000); });
        // Exactly 1,500,000 bytes count as done after the clock's one second, which gives the rate
        // that the rows are built on.
        d.setTotalSize(remain + 1500000);
        d.setRemainSize(remain);
        d.setItemValue(0);
        QCOMPARE(d.getRate(), quint64(1500000));
        QTEST(label(d, "lblEstimate"), "text");
    }

    // The bar and its figure agree from the start, in the interface language's digits, under the program's
    // title.
    void percentBesideTheBar()
    {
        ZELProgressDialog d(&m_window, m_open);
        QCOMPARE(d.windowTitle(), QStringLiteral("Brelwick") + QChar(0x2122));
        QCOMPARE(d.findChild<QProgressBar *>("progBarMain")->value(), 0);
        QCOMPARE(label(d, "lblPercent"), QStringLiteral("0%"));
        ZELLocale::apply(QStringLiteral("ar_AR"));
        // Moves the bar away from 0, so the reset has something to undo. The reset then writes the
        // figure again in Arabic digits.
        d.setMainValue(100);
        d.reset();
        // Restored before the comparisons, because a failed QCOMPARE leaves the function at once
        // and later tests would then run with the Arabic locale. The label text has already been
        // written.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(label(d, "lblPercent"), QString::fromUtf8("\u0660%"));
        QCOMPARE(label(d, "lblEstimate"), QStringLiteral("Estimated Time to Complete:"));
    }

    // An add of 24.5 s as the batch feeds it: at 1 % and 3 % within its first second the line has no figure
    // (neither from the form nor from the reset), a language change keeps it so, and once the rate is measured
    // it tells the seconds left.
    void noFigureBeforeTheRate()
    {
        const quint64 total = 245000000; // 10 MB/s
        qint64 now = 0;
        ZELProgressDialog d(&m_window, m_open);
        // Matches Arabic-Indic digits as well as ASCII ones, so a figure is found in either
        // script.
        const QRegularExpression figure(QStringLiteral("[0-9\\x{0660}-\\x{0669}]"));
        QVERIFY2(!label(d, "lblEstimate").contains(figure), qPrintable(label(d, "lblEstimate")));
        // The clock reads the variable by reference, so the test moves time forward by assigning
        // to it.
        d.setElapsedClock([&now] { return now; });
        d.reset();
        // crypto_progress() has no effect on a hidden dialog, so the dialog must be shown before
        // progress is reported.
        d.show();
        d.setTotalSize(total);
        d.setRemainSize(total);
        d.setCurItemSize(total);
        for (const int percent : {1, 3})
        {
            // At this speed one percent takes 245 ms, so the two steps fall at 245 and 735 ms:
            // under a second and under a twentieth of the bytes.
            now = qint64(percent) * 245;
            d.crypto_progress(percent);
            QVERIFY2(!label(d, "lblEstimate").contains(figure), qPrintable(label(d, "lblEstimate")));
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&d, &change);
            QVERIFY2(!label(d, "lblEstimate").contains(figure), qPrintable(label(d, "lblEstimate")));
        }
        // At one second 4% is done, 9,800,000 bytes. The 235,200,000 left take 24 seconds at that
        // rate, plus the added one: 25.
        now = 1000;
        d.crypto_progress(4);
        QCOMPARE(label(d, "lblEstimate"), QStringLiteral("Estimated Time to Complete:    25 seconds"));
        // A language change rewrites the texts, so the dialog has to put the measured time back
        // instead of returning to the bare caption.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&d, &change);
        QCOMPARE(label(d, "lblEstimate"), QStringLiteral("Estimated Time to Complete:    25 seconds"));
        d.hide();
    }

    void perFilePercentAndHiddenDialog()
    {
        ZELProgressDialog d(&m_window, m_open);
        d.reset();
        d.setTotalSize(100);
        d.setRemainSize(100);
        d.setCurItemSize(100);
        // Sent while the dialog is hidden, so the bar must stay at 0. The same call after show()
        // moves it to 40.
        d.crypto_progress(40);
        QCOMPARE(d.findChild<QProgressBar *>("progBarMain")->value(), 0);
        d.show();
        d.crypto_progress(40);
        QCOMPARE(d.findChild<QProgressBar *>("progBarMain")->value(), 40);
        QCOMPARE(label(d, "lblFilePercent"), QString());
        // The percentage of the single file is shown only once the main progress is made visible;
        // until then its label stays empty.
        d.setMainProgressVisible(true);
        d.crypto_progress(50);
        QCOMPARE(label(d, "lblFilePercent"), QStringLiteral(" (50%)"));
    }

    // A path longer than the room keeps its start and its end, cut in the middle, at every width.
    void longFileNameElidedInTheMiddle()
    {
        ZELProgressDialog d(&m_window, m_open);
        d.reset();
        d.show();
        // The cut depends on the label's real width, which is settled only when the window is on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QString path =
            QStringLiteral("/home/Documents/") + QString(60, QLatin1Char('x')) + QStringLiteral("/batch3/r8.bin");
        d.setTaskInformation(QStringLiteral("Encrypting..."), path);
        auto *name = d.findChild<QLabel *>(QStringLiteral("lblFileName"));
        // The tool tip keeps the full path, so the part that was cut out can still be read.
        QCOMPARE(name->toolTip(), path);
        const auto check = [&] {
            const QString shown = name->text();
            QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
            QVERIFY2(shown.startsWith(QLatin1String("/home")) && shown.endsWith(QLatin1String("r8.bin")),
                     qPrintable(shown));
            // Measured with the label's own font, because the number of characters that fit varies
            // with the font.
            QVERIFY(name->fontMetrics().horizontalAdvance(shown) <= name->width());
        };
        check();
        const int narrow = name->text().size();
        d.resize(d.width() + 200, d.height());
        // The wider label must be filled again from the full path and show more characters. The
        // layout may follow the resize later, so the test waits for it.
        BRELWICK_TRY_VERIFY(name->text().size() > narrow);
        check();
        // A path that fits is shown unchanged, without the ellipsis left over from the long one.
        d.setTaskInformation(QStringLiteral("Encrypting..."), QStringLiteral("/a.txt"));
        QCOMPARE(name->text(), QStringLiteral("/a.txt"));
    }

    void cancelOnlyAsks()
    {
        ZELProgressDialog d(&m_window, m_open);
        d.reset();
        d.show();
        QSignalSpy canceled(&d, &ZELProgressDialog::canceled);
        // The click only announces the wish: one signal and a flag. The dialog stays open, and
        // closing it is left to the code that runs the batch.
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
        QCOMPARE(canceled.size(), 1);
        QVERIFY(d.cancelRequested);
        QVERIFY(d.isVisible());
        // The flag must be cleared by a reset, or the next batch would look cancelled from the
        // start.
        d.reset();
        QVERIFY(!d.cancelRequested);
    }

    void stacksWithTheOthers()
    {
        QVERIFY(m_open.isEmpty());
        // Created on the heap because it has to be destroyed before the last check, which expects
        // the list to be empty.
        auto *first = new ZELProgressDialog(&m_window, m_open);
        first->show();
        // The designed 410x125, wider where this desktop's fonts need room for the texts.
        QVERIFY2(first->width() >= 410, qPrintable(QString::number(first->width())));
        QCOMPARE(first->height(), 125);
        QVERIFY(!first->isModal());
        const QRect alone = first->geometry();
        {
            ZELProgressDialog second(&m_window, m_open);
            second.show();
            // The first dialog moves up by 62, half of its height of 125 rounded down, to make
            // room for the second.
            QCOMPARE(first->geometry(), alone.translated(0, -62));
            // 127 is the height of 125 plus a gap of 2 between the dialogs.
            QCOMPARE(second.geometry().top(), first->geometry().top() + 127);
            QCOMPARE(m_open.size(), 2);
        }
        // The second dialog was destroyed at the end of its block, and the first must return to
        // exactly the place it had alone.
        QCOMPARE(first->geometry(), alone);
        delete first;
        QVERIFY(m_open.isEmpty());
    }
};

BRELWICK_TEST_MAIN(TestProgressDialog)
#include "tst_progressdialog.moc"
