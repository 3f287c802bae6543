// After a login by hand, vault items dragged with the mouse onto the computer pane (xdotool moves the
// real pointer, as a user's hand would) arrive in the folder the pane lists, byte for byte, and stay in
// the vault.

#include "userfixture.h"

#include "views/zelpromisedmimedata.h"

#include <QGuiApplication>
#include <QProcess>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeView>

using namespace window_test;
using namespace edit_test;
using namespace user_test;

class TestDropOut : public QObject, public ByHandWindow
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString why = whyNoPointer(QStringLiteral("dragging with the mouse"));
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        w = loginByHand(&calls);
        QVERIFY(w->loggedIn());
        w->setGeometry(20, 40, 900, 640);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        vault = driveVault();
        QVERIFY(vault);
        const QString sources = brelwick_test::testRoot() + QStringLiteral("/sources");
        QVERIFY(writeWholeFile(sources + QStringLiteral("/report.txt"), "bytes of the report"));
        QVERIFY(writeWholeFile(sources + QStringLiteral("/Photos/a.jpg"), "bytes of a photo"));
        QStringList paths{sources + QStringLiteral("/report.txt"), sources + QStringLiteral("/Photos")};
        QVERIFY(w->encryptItems(kVault, paths));
        QVERIFY(item(QStringLiteral("report.txt")) && item(QStringLiteral("Photos")));
    }

    void cleanupTestCase() { delete w; }

    void dropOntoTheComputerPane()
    {
        // The pane lists the desktop folder, chosen with its shortcut button.
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        QVERIFY(QDir().mkpath(desktop));
        QTest::mouseClick(w->findChild<QToolButton *>(QStringLiteral("btnBrowseDesktop")), Qt::LeftButton);
        QCOMPARE(w->localFolder(), desktop + QLatin1Char('/'));

        show(w, vault);
        clickRow(w, item(QStringLiteral("report.txt")));
        QTest::mouseClick(details(w)->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          rowPoint(w, item(QStringLiteral("Photos"))));
        QCOMPARE(details(w)->selectionModel()->selectedRows().size(), 2);
        auto *pane = w->findChild<QTreeView *>(QStringLiteral("fsTreeView"));
        QVERIFY(pane && pane->isVisible());
        const QPoint from = details(w)->viewport()->mapToGlobal(rowPoint(w, item(QStringLiteral("report.txt"))));
        const QPoint to =
            pane->viewport()->mapToGlobal(QPoint(pane->viewport()->width() / 2, pane->viewport()->height() - 20));

        brelwick_test::ModalDriver driver;
        driver.ignore([](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget) != nullptr; });
        driver.answerMessageBox(QMessageBox::Ok);
        const int stagedBefore = ZELPromisedMimeData::stagingRuns();
        dragWithXdotool(from, to, QPoint(5, 5));
        BRELWICK_TRY_COMPARE_WITH_TIMEOUT(readWholeFile(desktop + QStringLiteral("/report.txt")),
                                          QByteArray("bytes of the report"), 15000);
        BRELWICK_TRY_COMPARE(readWholeFile(desktop + QStringLiteral("/Photos/a.jpg")), QByteArray("bytes of a photo"));
        BRELWICK_TRY_VERIFY(driver.allAnswered());
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().last().text, QStringLiteral("Selected files are extracted to: [%1]").arg(desktop));
        // The pointer never left the window: nothing was staged for another program on the way from one
        // pane to the other.
        QCOMPARE(ZELPromisedMimeData::stagingRuns(), stagedBefore);
        // A drop onto the computer is an extraction: the vault keeps its items.
        QVERIFY(item(QStringLiteral("report.txt")) && item(QStringLiteral("Photos")));
        QCOMPARE(freshRead(vaultFolder(), vault->vaultKey(), QStringLiteral("Photos/a.jpg")),
                 QByteArray("bytes of a photo"));
    }
};

BRELWICK_TEST_MAIN(TestDropOut)
#include "tst_x_dropout.moc"
