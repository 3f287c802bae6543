// The search field: the wait box of the first search after a reset, prefix matches shown in both
// views, what search mode turns off, and the way back to the folder.

#include "navfixture.h"

#include "views/zelsearchindex.h"

#include <QAbstractButton>
#include <QAtomicInt>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QThread>

using namespace nav_test;
using namespace window_test;
using brelwick_test::ModalDriver;

namespace
{
// Holds the index rebuild until the test has seen the wait box.
QAtomicInt boxSeen{0};

void holdRebuild(ZELItemContainer *)
{
    QElapsedTimer waited;
    waited.start();
    while (!boxSeen.loadAcquire() && waited.elapsed() < brelwick_test::scaledMs(5000))
        QThread::msleep(5);
}

QStringList resultNames(QAbstractItemView *view)
{
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        names << view->model()->index(row, 0).data().toString().remove(QLatin1Char('\n'));
    names.sort();
    return names;
}
} // namespace

class TestNavSearch : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ViewFixture *fx = nullptr;
    Tree t;
    QLineEdit *field = nullptr;

    QTreeView *tree() const { return child<QTreeView>(w, "treeView"); }
    QListView *list() const { return child<QListView>(w, "listView"); }

    // Holds the rebuild that the next search starts. The rebuilds that showing a folder started in the
    // background run out first: one of them would otherwise be held instead, and on a busy machine each of
    // its folders for the whole hold.
    void holdNextRebuild()
    {
        w->waitForIndexRebuilds();
        boxSeen = 0;
        ZELSearchIndex::setWalkHook(holdRebuild);
    }

    // Types the text into an emptied field, expecting the wait box only when waitBox is set.
    void type(const QString &text, bool waitBox)
    {
        ModalDriver driver;
        if (waitBox)
        {
            holdNextRebuild();
            driver.expect(QStringLiteral("the wait box"), ModalDriver::messageBox(), [](QWidget *box) -> QString {
                auto *b = qobject_cast<QMessageBox *>(box);
                boxSeen = 1;
                if (b->text() != QLatin1String("Please wait untill build of search index finished..."))
                    return QStringLiteral("text ") + b->text();
                if (!b->buttons().isEmpty())
                    return QStringLiteral("%1 buttons").arg(b->buttons().size());
                return QString();
            });
        }
        QTest::keyClicks(field, text);
        ZELSearchIndex::setWalkHook(nullptr);
        BRELWICK_VERIFY_DRIVER(driver);
    }

private slots:
    void initTestCase()
    {
        w = openWindow(&calls);
        fx = new ViewFixture;
        t = buildTree(*fx);
        w->showAddFileScreen();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        field = child<QLineEdit>(w, "qSearchLed");
    }

    void cleanupTestCase()
    {
        delete w;
        delete fx;
    }

    // Only the first key after a reset waits for the rebuild of the index.
    void firstKeyWaits()
    {
        tree()->header()->resizeSection(0, 90);
        type(QStringLiteral("r"), true);
        QVERIFY(QTest::currentTestFailed() == false);
        type(QStringLiteral("ep"), false);
        QCOMPARE(resultNames(tree()), (QStringList{QStringLiteral("REPLY"), QStringLiteral("Report.txt")}));
        QCOMPARE(list()->model(), tree()->model());
        QCOMPARE(tree()->model()->objectName(), QStringLiteral("ZELSearchModel"));
        QCOMPARE(tree()->header()->sectionSize(0), 250);
        QVERIFY(w->findChildren<QMessageBox *>().isEmpty()); // the wait box is gone
    }

    // Case-insensitive prefixes of the names, never the middle of a name.
    void prefixes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("rep") << "rep" << QStringList{"REPLY", "Report.txt"};
        QTest::newRow("REPORT") << "REPORT" << QStringList{"Report.txt"};
        QTest::newRow("my r") << "my r" << QStringList{"my report.txt"};
        QTest::newRow("a folder") << "20" << QStringList{"2019"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
    }
    void prefixes()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        field->clear();
        type(text, false);
        QCOMPARE(resultNames(tree()), found);
        QCOMPARE(resultNames(list()), found);
        // Search mode, even without results: no drops, nothing to add to.
        QCOMPARE(tree()->model()->objectName(), QStringLiteral("ZELSearchModel"));
        QVERIFY(!tree()->acceptDrops());
        QVERIFY(!tree()->dragEnabled());
        QVERIFY(!action(w, "actionAdd_Files")->isEnabled());
        QVERIFY(!action(w, "actionNew_Folder")->isEnabled());
        QVERIFY(!action(w, "actionAdd_Existing_Vault")->isEnabled());
    }

    // Two files among the results can be saved to the computer together.
    void twoResultsSelected()
    {
        field->clear();
        type(QStringLiteral("rep"), false);
        selectNames(w, {QStringLiteral("REPLY"), QStringLiteral("Report.txt")});
        QVERIFY(action(w, "actionDecrypt_File")->isEnabled());
        QVERIFY(!action(w, "actionNew_Folder")->isEnabled());
        QVERIFY(action(w, "actionDeleteItem")->isEnabled());
    }

    // Emptying the field shows the folder again, with the focus left in the field.
    void emptyReturns()
    {
        tree()->header()->resizeSection(0, 90);
        field->clear();
        QCOMPARE(tree()->model()->objectName(), QStringLiteral("ZELFileSystemModel"));
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(t.home));
        QCOMPARE(tree()->model()->rowCount(), 3);
        QVERIFY(tree()->acceptDrops());
        QVERIFY(action(w, "actionAdd_Files")->isEnabled());
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(field));
        QCOMPARE(tree()->header()->sectionSize(0), 250);
    }

    // Opening a vault resets the index: the next search waits again and finds the vault's items.
    void resetWaitsAgain()
    {
        w->enterContainer(t.work);
        type(QStringLiteral("no"), true);
        QCOMPARE(resultNames(tree()), QStringList{QStringLiteral("notes.txt")});
        field->clear();
    }

    // After a restore both views show the results for the field's text, even an empty one, until the
    // next folder is shown.
    void afterRestore()
    {
        QVERIFY(field->text().isEmpty());
        ModalDriver driver;
        QMetaObject::invokeMethod(w, "fileSystemChanged", Q_ARG(ZELItemContainer *, t.home));
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(tree()->model()->objectName(), QStringLiteral("ZELSearchModel"));
        QCOMPARE(list()->model(), tree()->model());
        w->updateView(t.home);
        QCOMPARE(tree()->model()->objectName(), QStringLiteral("ZELFileSystemModel"));
        QCOMPARE(tree()->model()->rowCount(), 3);
    }

    // A lock while the box waits ends that search without results.
    void lockDuringWait()
    {
        w->enterContainer(t.home);
        holdNextRebuild();
        ModalDriver driver;
        driver.expect(QStringLiteral("the wait box, then a lock"), ModalDriver::messageBox(), [this](QWidget *) {
            boxSeen = 1;
            action(w, "actionLock")->trigger();
            return QString();
        });
        QTest::keyClicks(field, QStringLiteral("r"));
        ZELSearchIndex::setWalkHook(nullptr);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->findChildren<QMessageBox *>().isEmpty());
        QCOMPARE(tree()->model()->objectName(), QStringLiteral("ZELFileSystemModel"));
        QVERIFY(w->isLocked());
    }
};

BRELWICK_TEST_MAIN(TestNavSearch)
#include "tst_nav_search.moc"
