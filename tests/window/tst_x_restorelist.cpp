// The restore wizard's list of backups as the window opens it after a backup it really made, on an X
// display: every column is as wide as its title and its cells (the vault's icon with its name, the age, the
// size, the date), and the columns fit the list, in German and in Arabic (laid out right to left).

#include "editfixture.h"

#include "sync/restorewizard.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>

using namespace window_test;
using namespace edit_test;

namespace
{
// Measures the restore wizard's list in a running window and reports what does not fit. The setup
// logs in, adds a file to the vault and makes one backup, which becomes the single row of the
// list. Each data row then switches the language of that same window and opens the wizard; a
// ModalDriver handler walks to the list and measures it while the wizard is open. The handler
// leaves its findings in local variables, which the test checks after the wizard has closed.
const QString kPassword = QStringLiteral("Listed-all4");

// What is cut in the list: a column narrower than its title or one of its cells, columns wider than the
// list shows, or a list that reaches out of its window.
QStringList cutColumns(QTreeWidget *list)
{
    // Problems are gathered instead of stopping at the first, so one failure message shows them
    // all; an empty result means nothing is cut. The list must be on screen when this runs, since
    // a hidden widget has an empty visible region.
    QStringList problems;
    QWidget *window = list->window();
    // In the window's coordinates, to compare with window->rect(), which starts at 0,0.
    const QRect placed(list->mapTo(window, QPoint(0, 0)), list->size());
    // Clipped by a parent narrower than the list, or by the window.
    if (!window->rect().contains(placed) || list->visibleRegion().boundingRect() != list->rect())
        problems << QStringLiteral("the list lies at %1,%2 %3x%4, its window is %5x%6, %7 px of it show")
                        .arg(placed.x())
                        .arg(placed.y())
                        .arg(placed.width())
                        .arg(placed.height())
                        .arg(window->width())
                        .arg(window->height())
                        .arg(list->visibleRegion().boundingRect().width());
    QHeaderView *header = list->header();
    const QFontMetrics titleMetrics(header->font());
    const int titleMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Qt's common style pads item text on each side by this focus frame margin plus one pixel, so
    // the same sum is used here.
    const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    // iconSize() stays invalid until someone sets it; the style's small icon size is what the view
    // falls back to.
    const QSize iconSize = list->iconSize().isValid()
                               ? list->iconSize()
                               : QSize(list->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list),
                                       list->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list));
    int columns = 0;
    for (int column = 0; column < list->columnCount(); ++column)
    {
        const int width = list->columnWidth(column);
        columns += width;
        const QString title = list->headerItem()->text(column);
        // The larger of two measures counts: with a 40 px title and a margin of 4 the text needs
        // 48, but a section hint of 55 raises the need to 55.
        const int titleNeed =
            qMax(titleMetrics.horizontalAdvance(title) + 2 * titleMargin, header->sectionSizeHint(column));
        if (width < titleNeed)
            problems << QStringLiteral("column %1 \"%2\": %3 px, its title needs %4")
                            .arg(column)
                            .arg(title)
                            .arg(width)
                            .arg(titleNeed);
        for (int row = 0; row < list->topLevelItemCount(); ++row)
        {
            QTreeWidgetItem *item = list->topLevelItem(row);
            const QFontMetrics metrics(item->font(column));
            // A 60 px text with a margin of 3 needs 66; a 16 px icon with its own two margins
            // brings that to 88.
            int need = metrics.horizontalAdvance(item->text(column)) + 2 * textMargin;
            if (!item->icon(column).isNull())
                need += iconSize.width() + 2 * textMargin;
            // QTreeView redeclares sizeHintForColumn() as protected, so the call goes through the
            // base class, where it is public. The hint is for the whole column, not for this row
            // alone.
            need = qMax(need, static_cast<QAbstractItemView *>(list)->sizeHintForColumn(column));
            if (width < need)
                problems << QStringLiteral("column %1, row %2 \"%3\": %4 px, it needs %5")
                                .arg(column)
                                .arg(row)
                                .arg(item->text(column))
                                .arg(width)
                                .arg(need);
        }
    }
    if (columns > list->viewport()->width())
        problems
            << QStringLiteral("the columns need %1 px, the list shows %2").arg(columns).arg(list->viewport()->width());
    // Checked left to right only; in a right-to-left layout the width sum above still catches
    // columns that are too wide.
    if (list->horizontalScrollBar()->value() != list->horizontalScrollBar()->minimum() &&
        list->layoutDirection() == Qt::LeftToRight)
        problems << QStringLiteral("the list is scrolled sideways");
    return problems;
}
} // namespace

class TestRestoreList : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ZELVault *vault = nullptr;

    QAction *action(const char *name) { return w->findChild<QAction *>(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        shortenTimers();
        installFakeTools();
        buildDriveVault(kPassword, true);
        // Written before the window is made, because the login below runs with a driver that has
        // no dialog to expect.
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        w = makeWindow(&calls, {QStringLiteral("-lang"), QStringLiteral("de_DE")});
        QVERIFY(!w->init());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        {
            brelwick_test::ModalDriver driver;
            submitPassword(w, kPassword);
            BRELWICK_VERIFY_DRIVER(driver);
        }
        QVERIFY(w->loggedIn());
        vault = item_cast<ZELVault *>(ZELFileSystem::getInstance()->children().value(0));
        QVERIFY(vault);
        addFile(vault, QStringLiteral("Brief.txt"), QByteArray(20000, 'b'));
        QCOMPARE(vault->save(), 0);
        MainWindow::backupPath = brelwick_test::testRoot() + QStringLiteral("/backups");
        MainWindow::retentionBackup = false;
        // One backup, made by the window.
        show(w, vault);
        select(w, {});
        brelwick_test::ModalDriver driver;
        // Progress dialogs may come and go while the backup runs and are left alone; the message
        // box is the one that gets an answer.
        driver.ignore([](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget) != nullptr; });
        driver.answerMessageBox(QMessageBox::Ok);
        action("actionBackupVault")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        // Exactly one backup folder below the vault's id: the test later counts on one row in the
        // list.
        QCOMPARE(QDir(MainWindow::backupPath + QLatin1Char('/') + vault->GetId().toString())
                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                     .size(),
                 1);
    }

    void cleanupTestCase() { delete w; }

    void columnsFitTheirContents_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de_DE");
        QTest::newRow("Arabic") << QStringLiteral("ar_AR");
    }
    void columnsFitTheirContents()
    {
        QFETCH(QString, language);
        // The language box of the login page switches the whole program.
        w->findChild<QComboBox *>(QStringLiteral("cboLanguage"))
            ->setCurrentIndex(languageListShort.indexOf(language) + 1);
        // Both sides go through QLocale, which may resolve a code such as ar_AR to another name,
        // so comparing with the plain string could fail.
        QCOMPARE(QLocale().name(), QLocale(language).name());

        QStringList problems;
        // Stays false if the handler returns early, and guards against an empty list, for which
        // cutColumns() would measure the titles alone and could find nothing wrong.
        bool listed = false;
        brelwick_test::ModalDriver driver;
        driver.expect(
            QStringLiteral("restore wizard"),
            [](QWidget *widget) { return qobject_cast<RestoreWizard *>(widget) != nullptr; },
            [&](QWidget *widget) -> QString {
                auto *wizard = static_cast<RestoreWizard *>(widget);
                if (!QTest::qWaitForWindowExposed(wizard))
                    return QStringLiteral("the wizard is not shown");
                auto *vaults = wizard->findChild<QComboBox *>(QStringLiteral("cboListVault"));
                // The vault has to be picked before Next is clicked; entry 1 is the second in the
                // box.
                vaults->setCurrentIndex(1);
                wizard->findChild<QPushButton *>(QStringLiteral("btnIntroNext"))->click();
                auto *list = wizard->findChild<QTreeWidget *>(QStringLiteral("restoreTreeWidget"));
                listed = list->isVisible() && list->topLevelItemCount() == 1;
                // Lets pending layout and resize events run, so that the final column widths are
                // measured.
                QTest::qWait(200);
                problems = cutColumns(list);
                // With the variable set, a picture is saved for each language, for example
                // restore-list-de_DE.png; it is taken before the wizard closes.
                const QString pictures = qEnvironmentVariable("BRELWICK_SCREENSHOT_DIR");
                if (!pictures.isEmpty())
                    wizard->grab().save(pictures + QStringLiteral("/restore-list-") + language +
                                        QStringLiteral(".png"));
                wizard->done(0);
                return QString();
            });
        // Opens the wizard and returns after the handler has ended it with done(0), so the driver
        // must be set up first.
        action("actionRestore_Vault")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(listed);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

BRELWICK_TEST_MAIN(TestRestoreList)
#include "tst_x_restorelist.moc"
