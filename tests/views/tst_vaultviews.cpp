/*
 * Drives the details and icon views of the vault with synthetic mouse and key events and checks
 * signals, selection, drags and painted pixels. makeView() builds either view behind
 * ViewUnderTest, so that most tests run the same steps on both kinds. Drags don't start for real:
 * init() installs a runner that records them in m_drags, and the tests read the records
 * afterwards. The vault and search models are shared instances filled from a fixture local to the
 * test, so cleanup() has to empty them between tests. Painting is judged by counting pixels that
 * differ from the ground colour in chosen areas.
 */
#include "fakeviewhost.h"
#include "testmain.h"
#include "viewfixture.h"

#include "views/localfilesystemmodel.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelfilesystemtreemodel.h"
#include "views/zellistview.h"
#include "views/zelsearchmodel.h"
#include "views/zeltreeview.h"
#include "views/zelview.h"

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

using brelwick_test::FakeViewHost;

namespace
{
// The ground colour expected behind search results; the vault model's views are expected to be
// white.
const QColor beige(245, 244, 237);

// One of the two vault view classes behind a common face, so one table drives both.
struct ViewUnderTest
{
    // The widget gets no parent, so this pointer is its only owner and the view goes away with the
    // struct.
    std::unique_ptr<QAbstractItemView> widget;
    // getSelectedZELItems() is called on the concrete class, not on QAbstractItemView. makeView()
    // therefore stores a function that casts back to the type it created; pairing it with the
    // other type would make the static_cast invalid.
    QList<ZELItem *> (*selected)(QAbstractItemView *) = nullptr;
    QAbstractItemView *operator->() const { return widget.get(); }
    QWidget *viewport() const { return widget->viewport(); }
    QList<ZELItem *> selectedItems() const { return selected(widget.get()); }
};

// Any kind other than "details" gives the icon view, so a misspelt kind doesn't fail here. The
// view keeps plain pointers to host and model, and both must outlive the returned struct.
ViewUnderTest makeView(const QString &kind, FakeViewHost *host, QAbstractItemModel *model, QSize size = QSize(520, 420))
{
    ViewUnderTest v;
    if (kind == QLatin1String("details"))
    {
        auto *tree = new ZELTreeView;
        tree->setObjectName(QStringLiteral("treeView"));
        tree->mainWindow = host;
        tree->setModel(model);
        v.widget.reset(tree);
        v.selected = [](QAbstractItemView *w) { return static_cast<ZELTreeView *>(w)->getSelectedZELItems(); };
    }
    else
    {
        auto *list = new ZELListView;
        list->setObjectName(QStringLiteral("listView"));
        list->mainWindow = host;
        list->setModel(model);
        v.widget.reset(list);
        v.selected = [](QAbstractItemView *w) { return static_cast<ZELListView *>(w)->getSelectedZELItems(); };
    }
    v->resize(size);
    v->show();
    // Only a warning, because QVERIFY returns without a value and can't be used in a function that
    // returns one.
    if (!QTest::qWaitForWindowExposed(v.widget.get()))
        qWarning("view not exposed");
    return v;
}

void sendMove(QWidget *viewport, QPoint pos, Qt::MouseButtons held)
{
    // A move has no button that caused it, hence NoButton; the buttons being held go in the next
    // argument, and drag detection depends on them. sendEvent() delivers synchronously, so a drag
    // triggered by the move is already recorded when this function returns.
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

// A point of the viewport that no row or icon covers.
QPoint emptySpot(const ViewUnderTest &v)
{
    // Holds as long as the few rows or icons of a test stay clear of the lower right corner.
    return QPoint(v.viewport()->width() - 30, v.viewport()->height() - 30);
}

QPoint rowSpot(const ViewUnderTest &v, int row)
{
    // visualRect() works in viewport coordinates, which is why the mouse events go to the viewport
    // and not to the view itself.
    return v->visualRect(v->model()->index(row, 0)).center();
}

QImage grabViewport(const ViewUnderTest &v)
{
    // The format without alpha makes each pixel opaque, so that it can compare equal to a plain
    // QColor.
    return v.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels in the rectangle that differ from the ground colour.
int inkIn(const QImage &image, const QRect &area, const QColor &ground)
{
    int n = 0;
    // Clipped to the image, as pixelColor() is only valid inside it. An area wholly outside gives
    // an empty rectangle and a count of 0.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixelColor(x, y) != ground)
                ++n;
    return n;
}

// The mean x of the pixels in a horizontal band that differ from the ground; -1 when there are none.
double inkCentre(const QImage &image, int top, int bottom, const QColor &ground)
{
    // Each differing pixel counts once, so dense columns weigh more: two pixels at x = 10 and one
    // at x = 40 give 60 / 3 = 20. The band isn't clipped, so top and bottom must lie inside the
    // image.
    double sum = 0;
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != ground)
            {
                sum += x;
                ++n;
            }
    return n ? sum / n : -1;
}
} // namespace

// QTest calls init() before and cleanup() after each test function, and for data-driven ones
// around each data row, so every row starts with an empty drag list and a fresh runner.
class TestVaultViews : public QObject
{
    Q_OBJECT

    ZELFileSystemModel *vaultModel() { return ZELFileSystemModel::getInstance(); }

    // Holds copies of what a drag carried, since the mime data belongs to the QDrag and needn't
    // outlive the runner call.
    struct Drag
    {
        QStringList paths;
        QList<QUrl> urls;
        Qt::DropActions actions;
        Qt::DropAction defaultAction = Qt::IgnoreAction;
    };
    QList<Drag> m_drags;

private slots:
    void init()
    {
        m_drags.clear();
        // Stands in for running the drag, which would otherwise wait for a drop that no test
        // makes. Returning IgnoreAction reports a drag that was dropped nowhere.
        ZELView::setDragRunner([this](QDrag *drag, Qt::DropActions actions, Qt::DropAction defaultAction) {
            m_drags.append(
                {ZELView::itemDragPaths(drag->mimeData()), drag->mimeData()->urls(), actions, defaultAction});
            return Qt::IgnoreAction;
        });
    }
    void cleanup()
    {
        // The installed runner captures this, so it is removed before the test object can go away.
        ZELView::setDragRunner({});
        // The fixture's items were local to the test function, and neither shared model may go on
        // pointing at them.
        vaultModel()->setRootItem(nullptr);
        ZELSearchModel::getInstance()->setItemList({});
    }

    // The numbers are totals after the whole gesture. Row 0 is current and selected beforehand, so
    // a gesture that changes nothing ends with currentRow 0 and one selected item.
    void mouseAndKeys_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("clicks");       // clicked() emissions
        QTest::addColumn<int>("doubleClicks"); // doubleClicked() emissions
        QTest::addColumn<int>("currentRow");   // -1: no current index
        QTest::addColumn<int>("selected");     // selected items
        QTest::addColumn<int>("drags");

        for (const QString &kind : {QStringLiteral("details"), QStringLiteral("icons")})
        {
            const QByteArray k = kind.toLatin1();
            // Once from the press with the current row, once from the base class on release.
            QTest::newRow(k + ": left on a row") << kind << "left row 1" << 2 << 0 << 1 << 1 << 0;
            // Pressing on empty space clears the current index as well as the selection.
            QTest::newRow(k + ": left on empty space") << kind << "left empty" << 0 << 0 << -1 << 0 << 0;
            // One click only: the press reports the row, but on release the base class emits
            // clicked() just for the left button.
            QTest::newRow(k + ": right on a row") << kind << "right row 2" << 1 << 0 << 2 << 1 << 0;
            // Return counts as a double click on the current row, while the keypad's Enter in the
            // next row must do nothing.
            QTest::newRow(k + ": Return") << kind << "Return" << 0 << 1 << 0 << 1 << 0;
            QTest::newRow(k + ": keypad Enter") << kind << "Enter" << 0 << 0 << 0 << 1 << 0;
            QTest::newRow(k + ": move below the drag distance") << kind << "move short" << 2 << 0 << 0 << 1 << 0;
            // The release still lands on the pressed row, so both clicks are reported even though
            // a drag ran in between.
            QTest::newRow(k + ": move of the drag distance") << kind << "move far" << 2 << 0 << 0 << 1 << 1;
            // Moving over the other rows with the button held selects none of them.
            QTest::newRow(k + ": no rubber band") << kind << "sweep" << 1 << 0 << 0 << 1 << 2;
            // A press that hits no item can't begin a drag, and passing over rows afterwards must
            // neither select them nor make one current.
            QTest::newRow(k + ": sweep from empty space") << kind << "sweep empty" << 0 << 0 << -1 << 0 << 0;
            QTest::newRow(k + ": move without a button") << kind << "hover" << 0 << 0 << 0 << 1 << 0;
        }
    }
    void mouseAndKeys()
    {
        QFETCH(QString, kind);
        QFETCH(QString, gesture);
        QFETCH(int, clicks);
        QFETCH(int, doubleClicks);
        QFETCH(int, currentRow);
        QFETCH(int, selected);
        QFETCH(int, drags);

        ViewFixture fx;
        ZELVault *vault = fx.vault(QStringLiteral("Vault"));
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            ViewFixture::file(vault, QString::fromLatin1(name), 10, 10);
        vaultModel()->setRootItem(vault);
        FakeViewHost host;
        ViewUnderTest v = makeView(kind, &host, vaultModel());
        QWidget *vp = v.viewport();

        // Row 0 starts out current and selected.
        v->selectionModel()->setCurrentIndex(v->model()->index(0, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Created after row 0 was set up, so the spies hold only what the gesture itself causes.
        QSignalSpy clicked(v.widget.get(), &QAbstractItemView::clicked);
        QSignalSpy doubleClicked(v.widget.get(), &QAbstractItemView::doubleClicked);
        const int distance = QApplication::startDragDistance();

        if (gesture == QLatin1String("left row 1"))
            QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, rowSpot(v, 1));
        else if (gesture == QLatin1String("left empty"))
            QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, emptySpot(v));
        else if (gesture == QLatin1String("right row 2"))
            QTest::mouseClick(vp, Qt::RightButton, Qt::NoModifier, rowSpot(v, 2));
        else if (gesture == QLatin1String("Return"))
            QTest::keyClick(v.widget.get(), Qt::Key_Return);
        else if (gesture == QLatin1String("Enter"))
            QTest::keyClick(v.widget.get(), Qt::Key_Enter, Qt::KeypadModifier);
        else if (gesture.startsWith(QLatin1String("move")))
        {
            const QPoint start = rowSpot(v, 0);
            QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, start);
            // The distance is split over both axes to show that their sum decides. With a drag
            // distance of 10, "move far" goes 5 right and 5 up, 10 in all, and starts a drag;
            // "move short" goes 5 and 4, 9 in all, and doesn't.
            const int dx = distance / 2;
            const int dy = (gesture == QLatin1String("move far") ? distance : distance - 1) - dx;
            sendMove(vp, start + QPoint(dx, -dy), Qt::LeftButton);
            QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, start + QPoint(dx, -dy));
        }
        else if (gesture == QLatin1String("sweep"))
        {
            QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, rowSpot(v, 0));
            // The recording runner returns at once with the button still held, so each of the two
            // moves starts a drag of its own. The release over row 2 adds no second click, because
            // the press was on row 0.
            sendMove(vp, rowSpot(v, 1), Qt::LeftButton);
            sendMove(vp, rowSpot(v, 2), Qt::LeftButton);
            QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, rowSpot(v, 2));
        }
        else if (gesture == QLatin1String("sweep empty"))
        {
            QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, emptySpot(v));
            sendMove(vp, rowSpot(v, 1), Qt::LeftButton);
            sendMove(vp, rowSpot(v, 0), Qt::LeftButton);
            QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, rowSpot(v, 0));
        }
        else if (gesture == QLatin1String("hover"))
        {
            sendMove(vp, rowSpot(v, 1), Qt::NoButton);
            sendMove(vp, rowSpot(v, 2), Qt::NoButton);
        }
        else
        {
            // Without this branch, a misspelt gesture in the table would do nothing and could pass
            // as one that has no effect.
            QFAIL("unknown gesture");
        }

        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(doubleClicked.count(), doubleClicks);
        const QModelIndex current = v->selectionModel()->currentIndex();
        // An invalid index becomes -1, the table's mark for no current row.
        QCOMPARE(current.isValid() ? current.row() : -1, currentRow);
        // Every emission reports the current row.
        for (const QList<QVariant> &args : clicked + doubleClicked)
            QCOMPARE(args.at(0).value<QModelIndex>().row(), currentRow);
        const QList<ZELItem *> items = v.selectedItems();
        QCOMPARE(items.size(), selected);
        if (currentRow >= 0 && selected == 1)
            QCOMPARE(items.first(), vaultModel()->itemFromIndex(current));
        QCOMPARE(m_drags.size(), drags);
        for (const Drag &d : m_drags)
        {
            // The gestures that are expected to drag all press on row 0, so each recorded drag
            // must carry a.txt, even after the pointer has moved over other rows.
            QCOMPARE(d.paths, QStringList{QStringLiteral("Vault/a.txt")});
            QCOMPARE(d.actions, Qt::CopyAction | Qt::MoveAction);
            QCOMPARE(d.defaultAction, Qt::MoveAction);
        }
        // None of these gestures may reach the main window; on failure the message lists the calls
        // that did.
        QVERIFY2(host.calls.isEmpty(), qPrintable(host.calls.join(QLatin1Char(';'))));
    }

    void iconViewSelectsSingleItemsDetailsWholeRows()
    {
        ViewFixture fx;
        ZELVault *vault = fx.vault(QStringLiteral("Vault"));
        ViewFixture::file(vault, QStringLiteral("a.txt"));
        ViewFixture::file(vault, QStringLiteral("b.txt"));
        vaultModel()->setRootItem(vault);
        FakeViewHost host;
        ViewUnderTest icons = makeView(QStringLiteral("icons"), &host, vaultModel());
        QTest::mouseClick(icons.viewport(), Qt::LeftButton, Qt::NoModifier, rowSpot(icons, 1));
        // The icon view selects one cell per item, here column 0 alone. The details view below
        // selects a cell in each column for the same click, yet must still report the item just
        // once.
        QCOMPARE(icons->selectionModel()->selectedIndexes().size(), 1);
        QTest::mouseClick(icons.viewport(), Qt::LeftButton, Qt::ControlModifier, rowSpot(icons, 0));
        QCOMPARE(icons.selectedItems().size(), 2);

        ViewUnderTest details = makeView(QStringLiteral("details"), &host, vaultModel());
        QTest::mouseClick(details.viewport(), Qt::LeftButton, Qt::NoModifier, rowSpot(details, 1));
        QCOMPARE(details->selectionModel()->selectedIndexes().size(), vaultModel()->columnCount());
        QCOMPARE(details.selectedItems(), QList<ZELItem *>{vaultModel()->itemFromIndex(vaultModel()->index(1, 0))});
    }

    void selectedItemsPerModel()
    {
        ViewFixture fx;
        ZELVault *vault = fx.vault(QStringLiteral("Vault"));
        ZELFolder *docs = ViewFixture::folder(vault, QStringLiteral("Docs"));
        ZELFile *a = ViewFixture::file(vault, QStringLiteral("a.txt"));
        ZELFile *b = ViewFixture::file(docs, QStringLiteral("b.txt"));
        FakeViewHost host;

        // Search results resolve through their own model, in both views, in selection order.
        ZELSearchModel::getInstance()->setItemList({b, a, docs});
        // Rows 0, 1 and 2 hold b, a and docs. Selecting row 2 before row 0 must give docs, then b;
        // a result in row order would be b, then docs.
        for (const QString &kind : {QStringLiteral("details"), QStringLiteral("icons")})
        {
            ViewUnderTest v = makeView(kind, &host, ZELSearchModel::getInstance());
            v->selectionModel()->select(v->model()->index(2, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
            v->selectionModel()->select(v->model()->index(0, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
            QCOMPARE(v.selectedItems(), (QList<ZELItem *>{docs, b}));
        }

        // The folder tree resolves its rows through the tree model.
        ZELFileSystemTreeModel *treeModel = ZELFileSystemTreeModel::getInstance();
        // With a null root the top row of the tree is the vault, and its first child is the folder
        // Docs.
        treeModel->setRootItem(nullptr);
        ZELTreeView dirView;
        dirView.setObjectName(QStringLiteral("dirView"));
        dirView.setModel(treeModel);
        const QModelIndex vaultRow = treeModel->index(0, 0);
        // Plain Select adds to the selection, so the vault stays selected when its child joins it
        // and both are reported, parent first.
        dirView.selectionModel()->select(vaultRow, QItemSelectionModel::Select);
        dirView.selectionModel()->select(treeModel->index(0, 0, vaultRow), QItemSelectionModel::Select);
        QCOMPARE(dirView.getSelectedZELItems(), (QList<ZELItem *>{vault, docs}));

        // The computer file list never gives vault items.
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("local.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        LocalFileSystemModel local;
        local.setObjectName(QStringLiteral("LocalFileSystemModel"));
        local.setRootPath(dir.path());
        ZELTreeView fsTreeView;
        fsTreeView.setObjectName(QStringLiteral("fsTreeView"));
        fsTreeView.setModel(&local);
        fsTreeView.selectAll();
        // Makes sure something is selected; otherwise the empty item list checked next would prove
        // nothing.
        QVERIFY(!fsTreeView.selectionModel()->selectedIndexes().isEmpty());
        QVERIFY(fsTreeView.getSelectedZELItems().isEmpty());
    }

    void dragsCarryTheSelection()
    {
        ViewFixture fx;
        ZELVault *vault = fx.vault(QStringLiteral("Vault"));
        ZELFolder *docs = ViewFixture::folder(vault, QStringLiteral("Docs"));
        ZELFile *a = ViewFixture::file(vault, QStringLiteral("a b.txt"));
        ViewFixture::file(docs, QStringLiteral("b.txt"));

        // The drag format: a byte-order mark, then the display paths in UTF-16 joined by "|".
        std::unique_ptr<QMimeData> data(ZELView::itemDragData({docs, a}));
        QCOMPARE(data->formats(), QStringList{QStringLiteral("application/x-zelitem")});
        const QString expected = QChar(QChar::ByteOrderMark) + QStringLiteral("Vault/Docs|Vault/a b.txt");
        // Compared byte for byte: the mark, 10 characters, the bar and 13 characters make 25
        // UTF-16 units, so 50 bytes, in the machine's own byte order and without a terminating
        // zero.
        QCOMPARE(data->data(QStringLiteral("application/x-zelitem")),
                 QByteArray(reinterpret_cast<const char *>(expected.utf16()), expected.size() * 2));
        // Reading the data back must drop the mark, keep the order and leave the space in the name
        // alone.
        QCOMPARE(ZELView::itemDragPaths(data.get()),
                 (QStringList{QStringLiteral("Vault/Docs"), QStringLiteral("Vault/a b.txt")}));
        std::unique_ptr<QMimeData> one(ZELView::itemDragData({docs}));
        QVERIFY(!one->data(QStringLiteral("application/x-zelitem")).contains('|'));

        FakeViewHost host;
        vaultModel()->setRootItem(vault);
        for (const QString &kind : {QStringLiteral("details"), QStringLiteral("icons")})
        {
            m_drags.clear();
            ViewUnderTest v = makeView(kind, &host, vaultModel());
            v->selectAll();
            const QPoint start = rowSpot(v, 0);
            QTest::mousePress(v.viewport(), Qt::LeftButton, Qt::NoModifier, start);
            // The press has narrowed the selection to the row under the pointer, so everything is
            // selected again before the move. The drag must then carry what is selected when it
            // starts, not what was pressed.
            v->selectAll();
            sendMove(v.viewport(), start + QPoint(0, 40), Qt::LeftButton);
            QTest::mouseRelease(v.viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 40));
            QCOMPARE(m_drags.size(), 1);
            QStringList paths = m_drags.first().paths;
            // Sorted so that the order of the selection doesn't matter. The comparison is
            // case-sensitive, which puts "Docs" before "a b.txt".
            paths.sort();
            QCOMPARE(paths, (QStringList{QStringLiteral("Vault/Docs"), QStringLiteral("Vault/a b.txt")}));
        }

        // While the vault list is shown, vaults are never dragged inside the application.
        vaultModel()->setRootItem(fx.root());
        for (const QString &kind : {QStringLiteral("details"), QStringLiteral("icons")})
        {
            m_drags.clear();
            ViewUnderTest v = makeView(kind, &host, vaultModel());
            QTest::mousePress(v.viewport(), Qt::LeftButton, Qt::NoModifier, rowSpot(v, 0));
            // The press did select the vault, so the missing drag below isn't just the result of
            // an empty selection.
            QCOMPARE(v.selectedItems(), QList<ZELItem *>{vault});
            sendMove(v.viewport(), rowSpot(v, 0) + QPoint(0, 40), Qt::LeftButton);
            QTest::mouseRelease(v.viewport(), Qt::LeftButton, Qt::NoModifier, rowSpot(v, 0));
            QVERIFY(m_drags.isEmpty());
        }
        QVERIFY(host.calls.isEmpty());
    }

    void computerListDragsFileUrls()
    {
        QTemporaryDir dir;
        for (const char *name : {"one.txt", "two.txt"})
        {
            // The file is closed when f leaves the loop body, so both exist on disk before the
            // model is pointed at the folder.
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        LocalFileSystemModel local;
        local.setObjectName(QStringLiteral("LocalFileSystemModel"));
        local.setRootPath(dir.path());
        FakeViewHost host;
        ZELTreeView view;
        view.setObjectName(QStringLiteral("fsTreeView"));
        view.mainWindow = &host;
        view.setModel(&local);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const QPoint start = view.visualRect(local.index(0, 0)).center();
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, start);
        // Selected after the press, which would have reduced the selection to the row it hit; both
        // files must end up in the one drag.
        view.selectAll();
        sendMove(view.viewport(), start + QPoint(30, 30), Qt::LeftButton);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(30, 30));
        QCOMPARE(m_drags.size(), 1);
        QCOMPARE(m_drags.first().urls, (QList<QUrl>{QUrl::fromLocalFile(dir.filePath(QStringLiteral("one.txt"))),
                                                    QUrl::fromLocalFile(dir.filePath(QStringLiteral("two.txt")))}));
        // Files of the computer travel as URLs only, so reading the drag as vault items must find
        // no paths.
        QVERIFY(m_drags.first().paths.isEmpty());
    }

    void groundColourFollowsTheModel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("details") << QStringLiteral("details");
        QTest::newRow("icons") << QStringLiteral("icons");
    }
    void groundColourFollowsTheModel()
    {
        QFETCH(QString, kind);
        ViewFixture fx;
        ZELVault *vault = fx.vault(QStringLiteral("Vault"));
        ZELFile *a = ViewFixture::file(vault, QStringLiteral("a.txt"));
        vaultModel()->setRootItem(vault);
        ZELSearchModel::getInstance()->setItemList({a});
        FakeViewHost host;

        ViewUnderTest v = makeView(kind, &host, ZELSearchModel::getInstance());
        // Left of the magnifier, below the one result.
        const QPoint spot(20, v.viewport()->height() - 20);
        QCOMPARE(grabViewport(v).pixelColor(spot), beige);
        // The model is swapped on a view that is already shown, so the ground must be chosen by
        // the model in place when painting, not fixed when the view was made. The grab renders the
        // view anew, so no repaint has to be awaited.
        v->setModel(vaultModel());
        QCOMPARE(grabViewport(v).pixelColor(spot), QColor(Qt::white));
    }

    void paintedHints_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("rtl");
        // Both layout directions are needed because the hint and the corner images change place
        // with them.
        for (const QString &kind : {QStringLiteral("details"), QStringLiteral("icons")})
        {
            QTest::newRow(qPrintable(kind + QStringLiteral(", left to right"))) << kind << false;
            QTest::newRow(qPrintable(kind + QStringLiteral(", right to left"))) << kind << true;
        }
    }
    void paintedHints()
    {
        QFETCH(QString, kind);
        QFETCH(bool, rtl);
        ViewFixture fx;
        FakeViewHost host;
        const QColor white(Qt::white);

        // Grabs the view over the container: the band around the middle (where the hint goes) and the
        // two upper corners (where the watermark goes), below any first row.
        struct Shot
        {
            QImage image;
            int bandTop, bandBottom;
            QRect leftCorner, rightCorner;
            // The width of the whole view, not of its viewport, as the hint's expected centre is
            // worked out from it. It is stored because the view is gone once shoot() returns.
            int viewWidth;
        };
        // Makes a view for one picture only. The container always becomes the root of the vault
        // model, even when the view shows the search model, so both models can be shot against the
        // same open vault.
        auto shoot = [&](ZELItemContainer *container, QAbstractItemModel *model) {
            vaultModel()->setRootItem(container);
            // Wide enough for the longer hint.
            ViewUnderTest v = makeView(kind, &host, model, QSize(900, 420));
            v->setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
            Shot s;
            s.image = grabViewport(v);
            const int mid = v.viewport()->height() / 2;
            // With a viewport 420 high the band covers y = 170 to 250, while the corner areas
            // below end at y = 149, so hint and watermark are measured apart.
            s.bandTop = mid - 40;
            s.bandBottom = mid + 40;
            s.leftCorner = QRect(0, 90, 50, 60);
            s.rightCorner = QRect(v.viewport()->width() - 50, 90, 50, 60);
            s.viewWidth = v->width();
            return s;
        };
        // bandBottom is itself part of the band, hence the + 1: from 170 to 250 are 81 rows of
        // pixels.
        auto band = [](const Shot &s) { return QRect(0, s.bandTop, s.image.width(), s.bandBottom - s.bandTop + 1); };

        // The vault list without any vault.
        const Shot noVault = shoot(fx.root(), vaultModel());
        // Created only after the first shot, which needs a root without any vault in it.
        ZELVault *empty = fx.vault(QStringLiteral("Empty"));
        const Shot emptyVault = shoot(empty, vaultModel());
        ZELVault *full = fx.vault(QStringLiteral("Full"));
        ZELFile *a = ViewFixture::file(full, QStringLiteral("a.txt"));
        const Shot fullVault = shoot(full, vaultModel());

        // The lower bounds only tell a drawn text from none, as the exact count depends on the
        // font. A vault with a file must show no hint at all, so there the count is exactly 0.
        QVERIFY(inkIn(noVault.image, band(noVault), white) > 50);
        QVERIFY(inkIn(emptyVault.image, band(emptyVault), white) > 50);
        QCOMPARE(inkIn(fullVault.image, band(fullVault), white), 0);
        // "Add a vault here" is shorter than "Add a file or create a folder here", centred alike: 100 pixels
        // left of the view's middle, or in the middle in right-to-left layout.
        QVERIFY(noVault.image.copy(band(noVault)) != emptyVault.image.copy(band(emptyVault)));
        // Pixel columns run from 0 to width - 1, so a view 900 wide has its middle at 449.5, and
        // the hint is expected at 349.5 from left to right and at 449.5 from right to left.
        const double expectedCentre = (noVault.viewWidth - 1) / 2.0 - (rtl ? 0 : 100);
        for (const Shot *s : {&noVault, &emptyVault})
        {
            const double centre = inkCentre(s->image, s->bandTop, s->bandBottom, white);
            // The tolerance allows for letters that don't spread their ink evenly. A band without
            // ink gives -1, which is far outside it and fails too.
            QVERIFY2(qAbs(centre - expectedCentre) < 12, qPrintable(QString::number(centre)));
        }

        // The watermark sits in the upper corner on the side the layout starts from the right.
        for (const Shot *s : {&emptyVault, &fullVault})
        {
            // Checked for an empty and a filled vault alike, as the watermark doesn't depend on
            // the content; the opposite corner must stay wholly blank.
            const QRect mark = rtl ? s->leftCorner : s->rightCorner;
            const QRect other = rtl ? s->rightCorner : s->leftCorner;
            QVERIFY(inkIn(s->image, mark, white) > 100);
            QCOMPARE(inkIn(s->image, other, white), 0);
        }

        // Search results: beige ground, the magnifier near the same corner, and no hint even when
        // nothing was found.
        auto besideLens = [rtl](const Shot &s) {
            // Leaves out the side where the magnifier reaches into the middle band, so that only a
            // hint could count as ink. In an image 900 wide this keeps x = 0 to 629 from left to
            // right, and x = 240 to 899 from right to left.
            const QRect r(0, s.bandTop, s.image.width(), s.bandBottom - s.bandTop + 1);
            return rtl ? r.adjusted(240, 0, 0, 0) : r.adjusted(0, 0, -270, 0);
        };
        ZELSearchModel::getInstance()->setItemList({});
        const Shot nothingFound = shoot(full, ZELSearchModel::getInstance());
        QCOMPARE(inkIn(nothingFound.image, besideLens(nothingFound), beige), 0);
        // Covers y = 30 to 89 at the outer edge, on the same side as the watermark, and so ends
        // just above the corner areas used for that.
        const QRect lens = rtl ? QRect(0, 30, 80, 60) : QRect(nothingFound.image.width() - 80, 30, 80, 60);
        QVERIFY(inkIn(nothingFound.image, lens, beige) > 100);
        ZELSearchModel::getInstance()->setItemList({a});
        // One result must not bring up a hint either; its row lies near the top, clear of the
        // band.
        const Shot found = shoot(full, ZELSearchModel::getInstance());
        QCOMPARE(inkIn(found.image, besideLens(found), beige), 0);
    }
};

BRELWICK_TEST_MAIN(TestVaultViews)
#include "tst_vaultviews.moc"
