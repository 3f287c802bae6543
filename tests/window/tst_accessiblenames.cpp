// What a screen reader finds in the window, in German: every list and field that takes input has a name in the
// interface language (a placeholder is only a description), and a cell or a column header reads as the window
// shows it, a date in the language's short form, a hidden column by its title.

#include "windowfixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QHeaderView>
#include <QListView>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTreeView>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Named-all4");

// A null widget or one without an accessible interface gives an empty string, so a wrong object
// name shows up as a failed comparison in the tests and not as a crash.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return face ? face->text(QAccessible::Name) : QString();
}
} // namespace

class TestAccessibleNames : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    // One window serves the whole run and the slots build on each other in the order they stand:
    // loginPageNames needs the login page still in front, windowNames logs in, and
    // cellsReadAsShown needs that login.
    MainWindow *w = nullptr;

    template <typename T> T *child(const char *name) { return w->findChild<T *>(QString::fromLatin1(name)); }

    // Each cell of the list reads what the list draws there, and each column header its title.
    void verifyCellsRead(QTreeView *view)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(view);
        QVERIFY(face);
        QAccessibleTableInterface *table = face->tableInterface();
        QVERIFY(table);
        QVERIFY(table->rowCount() > 0);
        auto *delegate = qobject_cast<QStyledItemDelegate *>(view->itemDelegate());
        QVERIFY(delegate);
        QStringList problems;
        // Anchored at both ends, so only text made of digits alone matches: "4" does, "4 KB" does
        // not. A Qt model that gives a column no title falls back to its number, which this
        // catches.
        const QRegularExpression bareNumber(QStringLiteral("^\\d+$"));
        // Five rows at most are read, fewer in a shorter list. Mismatches are collected over all
        // of them, so one failure reports every bad cell.
        for (int row = 0; row < qMin(table->rowCount(), 5); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
            {
                QAccessibleInterface *cell = table->cellAt(row, column);
                if (!cell)
                    continue;
                // The headers are the same for each row, so the first row is enough to check them.
                if (row == 0)
                {
                    const QList<QAccessibleInterface *> headers = cell->tableCellInterface()->columnHeaderCells();
                    const QString title = headers.isEmpty() ? QString() : headers.first()->text(QAccessible::Name);
                    if (title.isEmpty() || title.contains(bareNumber))
                        problems << QStringLiteral("column %1 is titled \"%2\"").arg(column).arg(title);
                }
                QString read = cell->text(QAccessible::Name);
                // A hidden column is read too: never a bare number.
                if (view->isColumnHidden(column))
                {
                    if (read.contains(bareNumber))
                        problems << QStringLiteral("hidden column %1 reads \"%2\"").arg(column).arg(read);
                    continue;
                }
                // Rows count from the view's root index and not from the model's top, as in a list
                // that shows the inside of a folder.
                const QModelIndex index = view->model()->index(row, column, view->rootIndex());
                // The delegate formats the raw value with the view's locale, as it does when
                // painting, so a date is compared in the form the user sees.
                const QString shown = delegate->displayText(index.data(), view->locale());
                // Line breaks are dropped on both sides, so "ab" equals "a\nb". The call strips
                // the text read in place, but the shown text only in a copy, so a message prints
                // the latter with its breaks.
                if (read.remove(QLatin1Char('\n')) != QString(shown).remove(QLatin1Char('\n')))
                    problems << QStringLiteral("row %1, column %2 reads \"%3\", shows \"%4\"")
                                    .arg(row)
                                    .arg(column)
                                    .arg(read, shown);
            }
        QVERIFY2(problems.isEmpty(),
                 qPrintable(view->objectName() + QStringLiteral(": ") + problems.join(QStringLiteral("\n"))));
    }

private slots:
    void initTestCase()
    {
        shortenTimers();
        buildDriveVault(kPassword, true, vaultFolder(), {QStringLiteral("Innen")});
        // Written before the window is made. The login in windowNames gives its driver no dialog
        // to expect, so the how-to window must stay away.
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        w = makeWindow(&calls, {QStringLiteral("-lang"), QStringLiteral("de_DE")});
        // A true result from init means that start-up was refused.
        QVERIFY(!w->init());
        w->resize(1100, 760);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void cleanupTestCase() { delete w; }

    void loginPageNames()
    {
        QCOMPARE(accessibleName(child<QWidget>("ledPassword")), QStringLiteral("Passwort eingeben"));
    }

    void windowNames()
    {
        brelwick_test::ModalDriver driver;
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
        const QList<QPair<const char *, QString>> expected{{"treeView", QStringLiteral("Meine geschützten Dateien")},
                                                           {"listView", QStringLiteral("Meine geschützten Dateien")},
                                                           {"fsTreeView", QStringLiteral("Mein Computer")},
                                                           {"fsDirView", QStringLiteral("Computer")},
                                                           {"qSearchLed", QStringLiteral("Suchen")}};
        for (const auto &entry : expected)
            QCOMPARE(accessibleName(child<QWidget>(entry.first)), entry.second);
    }

    void cellsReadAsShown()
    {
        auto *vaultList = child<QTreeView>("treeView");
        // The rows may arrive after the login returns, so this waits for them; verifyCellsRead
        // fails at once on an empty list.
        BRELWICK_TRY_VERIFY(vaultList->model()->rowCount(vaultList->rootIndex()) > 0);
        // A failed check inside the helper returns only from the helper, so the computer list
        // below is still read.
        verifyCellsRead(vaultList);
        auto *computerList = child<QTreeView>("fsTreeView");
        BRELWICK_TRY_VERIFY(computerList->model()->rowCount(computerList->rootIndex()) > 0);
        verifyCellsRead(computerList);
    }
};

BRELWICK_TEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
