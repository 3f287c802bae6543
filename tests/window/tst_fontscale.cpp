// A scaled screen (QT_SCREEN_SCALE_FACTORS, QT_SCALE_FACTOR): every text of the window keeps its size beside
// the others, the list rows beside the menus, the pane titles, the list headers, the status bar and the
// buttons, as on a screen of scale 1. Each scale needs its own application object: the test starts itself
// once per scale and reads what the window measured there.

#include "windowfixture.h"

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QProcessEnvironment>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace
{
const char *const kReportVariable = "BRELWICK_FONT_REPORT";

// Name -> the text's height in device pixels, as a started copy of this test measured it.
using Heights = QMap<QString, qreal>;

Heights measure(const QString &scaleVariable, const QString &scale)
{
    const QString report = brelwick_test::testRoot() + QStringLiteral("/fonts-") + scaleVariable + scale;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    env.insert(scaleVariable, scale);
    env.insert(QString::fromLatin1(kReportVariable), report);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("reportHeights")});
    if (!child.waitForFinished(brelwick_test::scaledMs(120000)))
    {
        child.kill();
        child.waitForFinished();
    }
    Heights heights;
    const QStringList lines = QString::fromUtf8(brelwick_test::readWholeFile(report)).split(QLatin1Char('\n'));
    for (const QString &line : lines)
    {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() == 2)
            heights.insert(fields.at(0), fields.at(1).toDouble());
    }
    if (heights.isEmpty())
        qWarning().noquote() << "the copy at" << scaleVariable << scale << "said:\n" << child.readAll();
    return heights;
}
} // namespace

class TestFontScale : public QObject
{
    Q_OBJECT

private slots:
    // Run only as a started copy: measures the window's texts at the scale it was given.
    void reportHeights()
    {
        const QString report = qEnvironmentVariable(kReportVariable);
        if (report.isEmpty())
            QSKIP("measured by the started copies of evenScaling");
        // The program takes the screen's font resolution; the test main's fixed 96 dots per inch would hide it.
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const qreal ratio = w.devicePixelRatioF();
        QString lines;
        const auto add = [&](const QString &name, QWidget *widget) {
            QVERIFY2(widget, qPrintable(name));
            widget->ensurePolished();
            // The size asked for, unrounded: a font in points takes the screen's font resolution.
            const QFont font = widget->font();
            const qreal pixels =
                font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * widget->logicalDpiY() / 72;
            lines += name + QLatin1Char(' ') + QString::number(pixels * ratio) + QLatin1Char('\n');
        };
        add(QStringLiteral("menuBar"), w.findChild<QMenuBar *>(QStringLiteral("menuBar")));
        for (const char *name : {"menuFile", "menuEdit"})
            add(QString::fromLatin1(name), w.findChild<QMenu *>(QString::fromLatin1(name)));
        for (const char *name : {"lblVaultTitle", "lblComputerTitle", "lblStatusText"})
            add(QString::fromLatin1(name), w.findChild<QLabel *>(QString::fromLatin1(name)));
        for (const char *name : {"treeView", "fsTreeView", "fsDirView", "dirView"})
        {
            auto *view = w.findChild<QTreeView *>(QString::fromLatin1(name));
            add(QString::fromLatin1(name), view);
            add(QString::fromLatin1(name) + QStringLiteral(".header"), view ? view->header() : nullptr);
        }
        for (const char *name : {"btnBrowseComputer", "btnMoveBack"})
            add(QString::fromLatin1(name), w.findChild<QToolButton *>(QString::fromLatin1(name)));
        QToolBar *bar = w.findChild<QToolBar *>(QStringLiteral("main_ToolBar"));
        QVERIFY(bar);
        add(QStringLiteral("logOff"), bar->widgetForAction(w.findChild<QAction *>(QStringLiteral("actionLock"))));
        add(QStringLiteral("btnLogin"), w.findChild<QPushButton *>(QStringLiteral("btnLogin")));
        add(QStringLiteral("ledPassword"), w.findChild<QLineEdit *>(QStringLiteral("ledPassword")));
        QVERIFY(brelwick_test::writeWholeFile(report, lines.toUtf8()));
    }

    void evenScaling_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("scale");
        for (const char *scale : {"2", "1.5", "1.25"})
            QTest::newRow(qPrintable(QStringLiteral("screen factor ") + QLatin1String(scale)))
                << QStringLiteral("QT_SCREEN_SCALE_FACTORS") << QString::fromLatin1(scale);
        QTest::newRow("global factor 2") << QStringLiteral("QT_SCALE_FACTOR") << QStringLiteral("2");
    }
    // Each text's height in the same ratio to the menus' as at scale 1.
    void evenScaling()
    {
        QFETCH(QString, variable);
        QFETCH(QString, scale);
        static const Heights plain = measure(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
        QVERIFY(plain.contains(QStringLiteral("menuFile")));
        const Heights scaled = measure(variable, scale);
        QCOMPARE(scaled.keys(), plain.keys());
        const qreal menuPlain = plain.value(QStringLiteral("menuFile"));
        const qreal menuScaled = scaled.value(QStringLiteral("menuFile"));
        QVERIFY(menuPlain > 0 && menuScaled > 0);
        for (auto it = plain.cbegin(); it != plain.cend(); ++it)
        {
            const qreal before = it.value() / menuPlain;
            const qreal now = scaled.value(it.key()) / menuScaled;
            QVERIFY2(qAbs(now - before) <= 0.05 * before,
                     qPrintable(QStringLiteral("%1: %2 of the menu's height at scale 1, %3 now")
                                    .arg(it.key())
                                    .arg(before, 0, 'f', 2)
                                    .arg(now, 0, 'f', 2)));
        }
    }
};

BRELWICK_TEST_MAIN(TestFontScale)
#include "tst_fontscale.moc"
