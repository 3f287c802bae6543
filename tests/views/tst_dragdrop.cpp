/*
 * Plays drags and drops inside one process and checks what the views make of them. A drag from a
 * vault view goes through ZELView's replaceable drag runner, which hands the drag's data to
 * helpers that send enter, move and drop events straight to a viewport. The outcome is then read
 * from three places: the vault's items, the files on disk and the calls recorded by the fake host.
 * The model behind the vault views is a singleton and the drag runner, read-only mode and timeouts
 * are global too, so they are set for a test and put back afterwards. The view has to go before
 * the model's root, and the root before the vaults.
 */
#include "fakeviewhost.h"
#include "testfiles.h"
#include "testmain.h"
#include "viewfixture.h"

#include "core/fileutils.h"
#include "core/zelhandoff.h"
#include "core/zeltimeouts.h"
#include "platform/dragglue.h"
#include "vault/zelstickmanager.h"
#include "views/localdirtreeview.h"
#include "views/localfilesystemmodel.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelfilesystemtreemodel.h"
#include "views/zellistview.h"
#include "views/zelpromisedmimedata.h"
#include "views/zeltreeview.h"
#include "views/zelview.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include <sys/stat.h>

using brelwick_test::FakeViewHost;

namespace
{
// A host whose extraction really decrypts, so a moving drop can be checked against the disk.
class ExtractingHost : public FakeViewHost
{
public:
    // Leaves items.at(0) unextracted while decryptItems still returns decryptResult, which
    // imitates a run that reports success with one file missing at the target.
    bool skipFirst = false;
    bool decryptItems(QList<ZELItem *> &items, QString target) override
    {
        // The base call keeps the record that callsNamed reads. Its return value is dropped, since
        // the answer comes from decryptResult below.
        FakeViewHost::decryptItems(items, target);
        for (int i = 0; i < items.size(); ++i)
            if (!(skipFirst && i == 0))
                ZELView::extractFileAtPath(items.at(i), target);
        // The answer does not depend on how the extractions went, so a caller that deletes after a
        // move has to look at the disk for each item.
        return decryptResult;
    }
};

// What the target view answered. The defaults read as a refusal, so a drag whose runner is not
// called gives the same result as one that was turned down.
struct DropResult
{
    bool moveAccepted = false;
    bool dropAccepted = false;
    Qt::DropAction dropAction = Qt::IgnoreAction;
};

// Delivers enter, move and drop of the data at pos to the view's viewport.
DropResult deliver(QAbstractItemView *view, QPoint pos, QMimeData *data, Qt::KeyboardModifiers modifiers)
{
    // Events go to the viewport, because an item view gets its drag events there and pos is in
    // viewport coordinates, as visualRect returns them.
    DropResult r;
    QWidget *vp = view->viewport();
    // Both actions are offered, so whether a drop copies or moves is decided by the view from the
    // modifiers.
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(pos, actions, data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(vp, &enter);
    QDragMoveEvent move(pos, actions, data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(vp, &move);
    // Read after sendEvent returns, because the handler sets the accepted flag on the event object
    // itself.
    r.moveAccepted = move.isAccepted();
    // The drop is sent even if the move was refused, which a windowing system would not do. That
    // lets tests check that the drop handler holds its own rules.
    QDropEvent drop(pos, actions, data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(vp, &drop);
    r.dropAccepted = drop.isAccepted();
    r.dropAction = drop.dropAction();
    return r;
}

// Starts an item drag from the source view the way a mouse drag does and drops it on the target.
DropResult dragItems(QAbstractItemView *source, FakeViewHost *host, const QList<ZELItem *> &items,
                     QAbstractItemView *target, QPoint pos, Qt::KeyboardModifiers modifiers)
{
    // Filled in by the runner while runItemDrag is still on the stack, so it is complete by the
    // time that call returns.
    DropResult r;
    // Stands in for the blocking drag loop. The data is used inside the callback because it
    // belongs to the QDrag, and IgnoreAction tells the source that nothing was taken.
    ZELView::setDragRunner([&](QDrag *drag, Qt::DropActions, Qt::DropAction) {
        r = deliver(target, pos, drag->mimeData(), modifiers);
        return Qt::IgnoreAction;
    });
    ZELView::runItemDrag(source, host, items);
    // The lambda captures locals of this function by reference, so it must not stay installed
    // after the return.
    ZELView::setDragRunner({});
    return r;
}

// Walks the rows until getItemAt_imp returns null, then sorts, so comparisons do not depend on the
// container's order. Sorting is case sensitive: "Sub" comes before "x.txt".
QStringList childNames(ZELItemContainer *c)
{
    QStringList names;
    for (int row = 0;; ++row)
    {
        ZELItem *item = c->getItemAt_imp(row);
        if (!item)
            break;
        names << item->GetName();
    }
    names.sort();
    return names;
}

// Searches the top level alone, from row 0, and stops at the first exact match. Without a match
// value(0) gives an invalid index, whose visual rectangle is empty, so a wrong name shows up as a
// drop in the wrong place.
QModelIndex rowNamed(const QAbstractItemModel *model, const QString &name)
{
    const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
    return found.value(0);
}

// Permission bits of the path itself: lstat does not follow a symbolic link. A failure gives -1,
// which equals no mode a test could expect.
int mode(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}
// The computer folder tree: a fixture tree of folders under a temporary folder.
struct FolderTree
{
    // Declared first and so destroyed last: the view goes before the model, and the model before
    // the folders it watches.
    QTemporaryDir dir;
    QFileSystemModel model;
    LocalDirTreeView view;
    explicit FolderTree(ViewHost *host)
    {
        // "Photos 2019" begins with the full name "Photos", so a check for "inside this folder"
        // that compares paths without the separator would wrongly catch it. The mkpath for
        // "Photos/Sub" creates Photos as well.
        for (const char *f : {"Photos/Sub", "Photos 2019", "Other"})
            QDir().mkpath(dir.path() + "/" + f);
        model.setFilter(QDir::AllDirs | QDir::Drives | QDir::NoSymLinks | QDir::NoDotAndDotDot);
        // The model covers the whole file system while the view shows just the temporary folder,
        // so a test can still make "/" the current index.
        model.setRootPath(QStringLiteral("/"));
        // A borrowed pointer: the host has to outlive the tree, so tests declare it first.
        view.mainWindow = host;
        view.setModel(&model);
        view.setRootIndex(model.index(dir.path()));
        view.resize(400, 300);
        view.show();
    }
    QString path(const QString &name) const { return dir.path() + "/" + name; }
    // One polling step, meant to be repeated until it returns true. QFileSystemModel reads folders
    // on a background thread, so the rows asked for here may appear only at a later call.
    bool ready()
    {
        const QModelIndex photos = model.index(path("Photos"));
        if (model.canFetchMore(model.index(dir.path())))
            model.fetchMore(model.index(dir.path()));
        if (model.canFetchMore(photos))
            model.fetchMore(photos);
        // Sub has a visual rectangle only while its parent is expanded, and the expansion can show
        // it only once its row has been loaded.
        view.expand(photos);
        // Three folders at the top and one in Photos is the complete fixture tree. The rectangle
        // check makes sure that the view has laid the rows out too.
        return model.rowCount(model.index(dir.path())) == 3 && model.rowCount(photos) == 1 &&
               view.visualRect(model.index(path("Photos/Sub"))).isValid();
    }
    // Centre of the folder's row in viewport coordinates. Meaningful once ready() has returned
    // true, and for "Photos/Sub" only while Photos is expanded.
    QPoint spot(const QString &name) const { return view.visualRect(model.index(path(name))).center(); }
};

} // namespace

// Every test and every data row starts from the same state: vault A holds Photos with an empty Sub
// inside, an empty Photos 2019, x.txt and y.txt, and vault B is empty. The details view shows A's
// top level, so names given to spotOf are A's children unless a test changes the model's root.
class TestDragDrop : public QObject
{
    Q_OBJECT

    std::unique_ptr<ViewFixture> fx;
    // Holds the unencrypted files: sources under /src and, in one test, a separate /target folder.
    std::unique_ptr<QTemporaryDir> plainDir;
    // Borrowed from the fixture and set again in each init, because every test gets a new fixture.
    ZELVault *a = nullptr;
    ZELVault *b = nullptr;
    std::unique_ptr<ZELTreeView> details;
    FakeViewHost host;

    // Writes a source file and returns its path. The same name gives the same path, so
    // replaceQuestion's "old x" reuses the path of init's x.txt, whose bytes are already encrypted
    // by then.
    QString plain(const QString &name, const QByteArray &bytes)
    {
        const QString path = plainDir->path() + QStringLiteral("/src/") + name;
        brelwick_test::makeFile(path, bytes);
        return path;
    }
    // Adds the entry first and then encrypts the bytes into it, so extraction has real content to
    // give back.
    ZELFile *realFile(ZELItemContainer *parent, const QString &name, const QByteArray &bytes)
    {
        const QString source = plain(name, bytes);
        ZELFile *f = parent->addFile(source);
        // QVERIFY expands to a plain return, which does not compile in a function that returns a
        // value, so a failed setup ends the program instead.
        if (!f)
            qFatal("no file");
        f->encrypt(source);
        return f;
    }
    // Works for rows at the top level of the view's current root. For a deeper item the root has
    // to be moved first, as dropIntoOwnSubfolderReportsCanNotMove does.
    QPoint spotOf(QAbstractItemView *view, const QString &name)
    {
        return view->visualRect(rowNamed(view->model(), name)).center();
    }

private slots:
    // Runs once before the first test, so that temporary files go below the test root. If it
    // fails, Qt Test runs none of the test functions.
    void initTestCase()
    {
        QVERIFY(Cindral::FileUtils::setTempPath(brelwick_test::testRoot() + QStringLiteral("/work")));
    }
    // Qt Test calls this before each data row, not just before each function, so rows can't see
    // one another's moves.
    void init()
    {
        fx = std::make_unique<ViewFixture>();
        plainDir = std::make_unique<QTemporaryDir>();
        a = fx->vault(QStringLiteral("A"));
        b = fx->vault(QStringLiteral("B"));
        ZELFolder *photos = ViewFixture::folder(a, QStringLiteral("Photos"));
        ViewFixture::folder(photos, QStringLiteral("Sub"));
        ViewFixture::folder(a, QStringLiteral("Photos 2019"));
        realFile(a, QStringLiteral("x.txt"), "x bytes");
        realFile(a, QStringLiteral("y.txt"), "y bytes");
        // The model is shared by all vault views, so a change of root shows in every one of them.
        ZELFileSystemModel::getInstance()->setRootItem(a);
        // Assigning a fresh host drops the recorded calls and messages as well as the prepared
        // answers of the previous row.
        host = FakeViewHost();
        details = std::make_unique<ZELTreeView>();
        details->setObjectName(QStringLiteral("treeView"));
        details->mainWindow = &host;
        details->setModel(ZELFileSystemModel::getInstance());
        details->resize(500, 400);
        details->show();
        // Row positions are taken from the laid out view, so the window has to be up before any
        // test asks for a spot.
        QVERIFY(QTest::qWaitForWindowExposed(details.get()));
        ZELStickManager::setArgumentSource({});
        // Called for its effect; the result is dropped. The same call made after "-ravelin" was
        // put into the arguments turns the mode on, so here it sets the mode from the ordinary
        // arguments.
        ZELStickManager::isRavelinFlashDrive(QStringLiteral("/nowhere"));
    }
    void cleanup()
    {
        // The order matters: the view reads the model, and the model's root is an item of the
        // fixture. Qt Test runs cleanup after a failed check too, so a test that returns early
        // still gets its global state undone.
        details.reset();
        ZELFileSystemModel::getInstance()->setRootItem(nullptr);
        fx.reset();
        ZELStickManager::setArgumentSource({});
        ZELStickManager::isRavelinFlashDrive(QStringLiteral("/nowhere"));
    }

    // Vault items dragged inside the program: where they may go, what the answers do.
    void itemDrops_data()
    {
        // The dragged paths start with the vault's name, while onto is the name of a row in A. An
        // empty onto means the blank area, and then ontoAfter is not checked.
        QTest::addColumn<QStringList>("dragged");
        QTest::addColumn<QString>("onto");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("moveAccepted");
        QTest::addColumn<QStringList>("rootAfter");
        QTest::addColumn<QStringList>("ontoAfter");
        QTest::addColumn<int>("messages");

        const QStringList all{"Photos", "Photos 2019", "x.txt", "y.txt"};
        // A copy shows as x.txt in both places: rootAfter still has all four names and Photos
        // gains the file beside Sub.
        QTest::newRow("copy a file into a folder") << QStringList{"A/x.txt"} << "Photos" << false << QList<int>{}
                                                   << true << all << QStringList{"Sub", "x.txt"} << 0;
        QTest::newRow("Shift moves") << QStringList{"A/x.txt", "A/y.txt"} << "Photos" << true << QList<int>{} << true
                                     << QStringList{"Photos", "Photos 2019"} << QStringList{"Sub", "x.txt", "y.txt"}
                                     << 0;
        QTest::newRow("onto itself refused")
            << QStringList{"A/Photos"} << "Photos" << false << QList<int>{} << false << all << QStringList{"Sub"} << 0;
        // "A/Photos" is a prefix of "A/Photos 2019" but not its parent, so the folder moves: it
        // leaves the root and becomes the one child of Photos 2019.
        QTest::newRow("sibling with a longer name accepted")
            << QStringList{"A/Photos"} << "Photos 2019" << true << QList<int>{} << true
            << QStringList{"Photos 2019", "x.txt", "y.txt"} << QStringList{"Photos"} << 0;
        // The blank area belongs to no folder row, and in this view that means no target at all.
        // The computer's file list differs: there it stands for the folder shown.
        QTest::newRow("onto the blank area: nothing")
            << QStringList{"A/x.txt"} << "" << false << QList<int>{} << false << all << QStringList{} << 0;
    }
    void itemDrops()
    {
        QFETCH(QStringList, dragged);
        QFETCH(QString, onto);
        QFETCH(bool, shift);
        QFETCH(QList<int>, answers);
        QFETCH(bool, moveAccepted);
        QFETCH(QStringList, rootAfter);
        QFETCH(QStringList, ontoAfter);
        QFETCH(int, messages);

        host.messageAnswers = answers;
        QList<ZELItem *> items;
        for (const QString &p : dragged)
            items << fx->root()->findItemByPath(p);
        // The fixed point lies near the lower right corner of the 500 by 400 view, well below the
        // four rows.
        const QPoint pos = onto.isEmpty() ? QPoint(450, 380) : spotOf(details.get(), onto);
        const DropResult r =
            dragItems(details.get(), &host, items, details.get(), pos, shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(r.moveAccepted, moveAccepted);
        // The source of a drag never deletes: the drop always ends as an ignored copy.
        QVERIFY(!r.dropAccepted);
        // The Shift rows give CopyAction too. That a move took place shows in the child lists, not
        // in the event.
        QCOMPARE(r.dropAction, Qt::CopyAction);
        QCOMPARE(childNames(a), rootAfter);
        if (!onto.isEmpty())
            QCOMPARE(childNames(a->findItemContainer(onto)), ontoAfter);
        QCOMPARE(host.messages.size(), messages);
        // One sync follows each drag, whether the drop was carried out, refused or landed on
        // nothing.
        QVERIFY(host.callsNamed(QStringLiteral("syncDirView")).size() == 1);
    }

    // Dragged out across the other rows and dropped elsewhere: the rows passed on the way were selected
    // for the moment, and the drag leaves the selection as it was, so a Delete afterwards hits the item the
    // user chose.
    void dragLeavesTheSelection()
    {
        ZELItem *x = fx->root()->findItemByPath(QStringLiteral("A/x.txt"));
        const QModelIndex xRow = rowNamed(details->model(), QStringLiteral("x.txt"));
        // Makes x.txt both the selected and the current row. The two are separate states, and both
        // are checked at the end.
        details->selectionModel()->setCurrentIndex(xRow,
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        bool passed = false;
        // Uses its own runner instead of dragItems, because the drag must pass over rows and end
        // without a drop on this view.
        ZELView::setDragRunner([&](QDrag *drag, Qt::DropActions, Qt::DropAction) {
            QDragEnterEvent enter(spotOf(details.get(), QStringLiteral("x.txt")), Qt::CopyAction | Qt::MoveAction,
                                  drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(details->viewport(), &enter);
            for (const char *name : {"Photos", "y.txt"})
            {
                QDragMoveEvent move(spotOf(details.get(), QLatin1String(name)), Qt::CopyAction | Qt::MoveAction,
                                    drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(details->viewport(), &move);
            }
            // Sampled during the drag. Without proof that hovering did change the selection, the
            // comparison after the drag would also hold for a view that ignores the moves.
            passed = details->getSelectedZELItems() != QList<ZELItem *>{x};
            return Qt::IgnoreAction;
        });
        ZELView::runItemDrag(details.get(), &host, {x});
        ZELView::setDragRunner({});
        QVERIFY(passed);
        QCOMPARE(details->getSelectedZELItems(), QList<ZELItem *>{x});
        // The current row must come back as well as the selection, since a view keeps it on its
        // own.
        QCOMPARE(details->currentIndex(), xRow);
    }

    // Alt moves on a drop in the details view only; the icon view moves with Shift alone.
    void altInTheTwoViews_data()
    {
        // Both rows end with x.txt in Photos. What tells them apart is the root: without x.txt the
        // drop was a move, with it a copy.
        QTest::addColumn<bool>("iconView");
        QTest::addColumn<QStringList>("rootAfter");
        QTest::newRow("details") << false << QStringList{"Photos", "Photos 2019", "y.txt"};
        QTest::newRow("icons") << true << QStringList{"Photos", "Photos 2019", "x.txt", "y.txt"};
    }
    void altInTheTwoViews()
    {
        QFETCH(bool, iconView);
        QFETCH(QStringList, rootAfter);
        ZELListView icons;
        icons.setObjectName(QStringLiteral("listView"));
        icons.mainWindow = &host;
        icons.setModel(ZELFileSystemModel::getInstance());
        icons.resize(500, 400);
        icons.show();
        QVERIFY(QTest::qWaitForWindowExposed(&icons));
        // The cast gives both branches a common pointer type; the two view classes don't convert
        // to each other.
        QAbstractItemView *target = iconView ? static_cast<QAbstractItemView *>(&icons) : details.get();
        const QList<ZELItem *> items{fx->root()->findItemByPath(QStringLiteral("A/x.txt"))};
        // The source is the details view in both rows, so any difference comes from the view that
        // receives the drop.
        const DropResult r = dragItems(details.get(), &host, items, target, spotOf(target, "Photos"), Qt::AltModifier);
        QVERIFY(r.moveAccepted);
        QCOMPARE(childNames(a), rootAfter);
        QCOMPARE(childNames(a->findItemContainer(QStringLiteral("Photos"))), (QStringList{"Sub", "x.txt"}));
    }

    void dropIntoOwnSubfolderReportsCanNotMove()
    {
        // The move event refuses; a drop that arrives anyway reports and moves nothing.
        const QList<ZELItem *> items{fx->root()->findItemByPath(QStringLiteral("A/Photos"))};
        details->expand(rowNamed(details->model(), QStringLiteral("Photos")));
        // Makes Photos the root, so that Sub becomes a top-level row which spotOf can find. The
        // dragged item was looked up by its full path and is not affected.
        ZELFileSystemModel::getInstance()->setRootItem(a->findItemContainer(QStringLiteral("Photos")));
        const DropResult r =
            dragItems(details.get(), &host, items, details.get(), spotOf(details.get(), "Sub"), Qt::ShiftModifier);
        QVERIFY(!r.moveAccepted);
        // The message comes from the drop handler: deliver sends the drop although the move event
        // was refused.
        QCOMPARE(host.messages.size(), 1);
        QCOMPARE(host.messages.first().text, QStringLiteral("Can not move 'A/Photos' to 'A/Photos/Sub'!"));
        QCOMPARE(childNames(a->findItemContainer(QStringLiteral("Photos"))), QStringList{"Sub"});
    }

    void replaceQuestion_data()
    {
        // Answers are button positions, used up in order: 0 is Yes, 1 is Yes to All and 2 is No.
        // An empty list plays a box that was closed.
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QByteArray>("xAfter");
        QTest::addColumn<QByteArray>("yAfter");
        QTest::newRow("Yes, Yes") << QList<int>{0, 0} << 2 << QByteArray("x bytes") << QByteArray("y bytes");
        // One answer covers both files, so the second conflict raises no question.
        QTest::newRow("Yes to All") << QList<int>{1} << 1 << QByteArray("x bytes") << QByteArray("y bytes");
        // The answers apply file by file: the 2 keeps "old x", then the 0 lets "y bytes" replace
        // "old y".
        QTest::newRow("No, then Yes") << QList<int>{2, 0} << 2 << QByteArray("old x") << QByteArray("y bytes");
        // A box closed without an answer replaces nothing.
        QTest::newRow("closed") << QList<int>{} << 2 << QByteArray("old x") << QByteArray("old y");
    }
    void replaceQuestion()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, questions);
        QFETCH(QByteArray, xAfter);
        QFETCH(QByteArray, yAfter);
        ZELItemContainer *photos = a->findItemContainer(QStringLiteral("Photos"));
        // Files of the same names already in Photos make both dragged files collide, giving up to
        // two questions.
        realFile(photos, QStringLiteral("x.txt"), "old x");
        realFile(photos, QStringLiteral("y.txt"), "old y");
        host.messageAnswers = answers;
        const QList<ZELItem *> items{fx->root()->findItemByPath(QStringLiteral("A/x.txt")),
                                     fx->root()->findItemByPath(QStringLiteral("A/y.txt"))};
        dragItems(details.get(), &host, items, details.get(), spotOf(details.get(), "Photos"), Qt::NoModifier);
        QCOMPARE(host.messages.size(), questions);
        QTemporaryDir out;
        // The names in Photos are the same whatever was answered, so the contents have to be
        // decrypted to see which version is there. Extracting a folder creates it under the
        // target, hence "/Photos/" in the paths.
        QVERIFY(ZELView::extractFileAtPath(photos, out.path()));
        QCOMPARE(brelwick_test::readWholeFile(out.path() + "/Photos/x.txt"), xAfter);
        QCOMPARE(brelwick_test::readWholeFile(out.path() + "/Photos/y.txt"), yAfter);
    }

    void betweenVaultsWithOtherKeysStaysReadable()
    {
        ZELTreeView other;
        other.setObjectName(QStringLiteral("treeView"));
        other.mainWindow = &host;
        other.setModel(ZELFileSystemModel::getInstance());
        // With the root item as the model's root the rows are the vaults themselves, so B can be a
        // drop target. The details view shares the model and changes too, but as the drag's source
        // it needs no row position.
        ZELFileSystemModel::getInstance()->setRootItem(fx->root());
        other.resize(400, 300);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        const QList<ZELItem *> items{fx->root()->findItemByPath(QStringLiteral("A/x.txt"))};
        dragItems(details.get(), &host, items, &other, spotOf(&other, "B"), Qt::ShiftModifier);
        QCOMPARE(childNames(b), QStringList{"x.txt"});
        QTemporaryDir out;
        // The name in B shows only that an entry arrived. Decrypting it through B shows that its
        // content can be read with the keys of its new vault.
        QVERIFY(ZELView::extractFileAtPath(b->getItem(QStringLiteral("x.txt")), out.path()));
        QCOMPARE(brelwick_test::readWholeFile(out.path() + "/x.txt"), QByteArray("x bytes"));
    }

    // A file dragged out (or copied out) carries its item's date, also in a zone other than UTC.
    void extractedFilesCarryTheirDates_data()
    {
        // POSIX zone strings, where the sign runs against the usual notation: "IST-5:30" is five
        // and a half hours ahead of UTC. The last one has summer time from the second Sunday in
        // March to the first Sunday in November.
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("UTC+5:30") << QByteArray("IST-5:30");
        QTest::newRow("UTC-8, summer time") << QByteArray("PST8PDT,M3.2.0,M11.1.0");
    }
    void extractedFilesCarryTheirDates()
    {
        QFETCH(QByteArray, zone);
        // Lives until the end of the function, so dates are assigned, extracted and compared in
        // the same zone.
        const brelwick_test::ZoneScope inZone(zone);
        ZELFolder *dated = ViewFixture::folder(a, QStringLiteral("Dated"));
        // Seconds since 1970: 2 January 1970, 9 September 2001 and 1 January 2100, in UTC. The
        // second falls into summer time in the last zone, and the third is above 2147483647, the
        // limit of a signed 32-bit time.
        const qint64 dates[] = {86400, 1000000000, 4102444800};
        for (int i = 0; i < 3; ++i)
            realFile(dated, QStringLiteral("d%1.txt").arg(i), "dated")
                ->AssignModifiedDate(QDateTime::fromSecsSinceEpoch(dates[i], Qt::LocalTime));
        QTemporaryDir out;
        QVERIFY(ZELView::extractFileAtPath(dated, out.path()));
        // File times are compared as seconds since the epoch, so an offset applied twice or left
        // out would show as a difference of whole or half hours.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(brelwick_test::modifiedSeconds(out.path() + QStringLiteral("/Dated/d%1.txt").arg(i)), dates[i]);
    }

    void readOnlyModeRefusesEveryDrop()
    {
        // The first entry takes the place of the program name, as in a real argument list; the
        // option follows it.
        ZELStickManager::setArgumentSource([] {
            return QStringList{QStringLiteral("brelwick"), QStringLiteral("-ravelin")};
        });
        // Must come after the new argument source is set; the next line confirms that the mode is
        // on. cleanup turns it off again.
        ZELStickManager::isRavelinFlashDrive(QStringLiteral("/nowhere"));
        QVERIFY(ZELStickManager::isRavelinMode());
        const QList<ZELItem *> items{fx->root()->findItemByPath(QStringLiteral("A/x.txt"))};
        // Both kinds of drop are tried, a vault item with Shift and then a file URL. Each gives
        // one message, which makes the two counted below.
        dragItems(details.get(), &host, items, details.get(), spotOf(details.get(), "Photos"), Qt::ShiftModifier);
        QMimeData urls;
        urls.setUrls({QUrl::fromLocalFile(plain("n.txt", "n"))});
        deliver(details.get(), spotOf(details.get(), "Photos"), &urls, Qt::NoModifier);
        QCOMPARE(host.messages.size(), 2);
        QCOMPARE(host.messages.first().text, QStringLiteral("This vault is in read-only mode."));
        // The refusal comes before any work is handed to the host, so a dropped file does not even
        // reach the encryption call.
        QVERIFY(host.callsNamed(QStringLiteral("encryptItems")).isEmpty());
        QCOMPARE(childNames(a->findItemContainer(QStringLiteral("Photos"))), QStringList{"Sub"});
    }

    void foreignItemFormatIgnored()
    {
        // Another program offering our format names items: it is not ours, so nothing happens.
        std::unique_ptr<QMimeData> data(ZELView::itemDragData({fx->root()->findItemByPath(QStringLiteral("A/x.txt"))}));
        // The data is made by the program's own itemDragData but delivered without runItemDrag, so
        // no item drag is under way. The format and valid paths alone must not be enough to move
        // an item.
        const DropResult r = deliver(details.get(), spotOf(details.get(), "Photos"), data.get(), Qt::ShiftModifier);
        QVERIFY(!r.moveAccepted);
        QCOMPARE(childNames(a), (QStringList{"Photos", "Photos 2019", "x.txt", "y.txt"}));
        QCOMPARE(childNames(a->findItemContainer(QStringLiteral("Photos"))), QStringList{"Sub"});
    }

    void localFilesDropped_data()
    {
        // The sources go only if all three hold: Shift was pressed, the add succeeded and the user
        // confirmed. Each of the other rows has exactly one of them false.
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("added");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("sourcesRemoved");
        QTest::newRow("copy") << false << true << true << false;
        QTest::newRow("move") << true << true << true << true;
        QTest::newRow("move declined") << true << true << false << false;
        QTest::newRow("move whose add failed") << true << false << true << false;
    }
    void localFilesDropped()
    {
        QFETCH(bool, shift);
        QFETCH(bool, added);
        QFETCH(bool, confirmed);
        QFETCH(bool, sourcesRemoved);
        host.encryptResult = added;
        host.confirmDeleteResult = confirmed;
        const QString one = plain("one.txt", "1");
        const QString two = plain("two.txt", "2");
        QMimeData data;
        // The localhost form names a file of this computer and is taken like the plain one. The
        // web address is left out, so the host is asked to encrypt two paths, not three.
        data.setUrls({QUrl::fromLocalFile(one), QUrl(QStringLiteral("file://localhost") + two),
                      QUrl(QStringLiteral("https://example.org/x"))});
        const DropResult r =
            deliver(details.get(), spotOf(details.get(), "Photos"), &data, shift ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(r.moveAccepted);
        // CopyAction is answered even with Shift. The sources are removed on the receiving side
        // after the add, so the program the files came from must not be told to delete them.
        QCOMPARE(r.dropAction, Qt::CopyAction);
        QCOMPARE(host.callsNamed(QStringLiteral("encryptItems")),
                 QStringList{QStringLiteral("encryptItems(A/Photos|%1,%2)").arg(one, two)});
        QCOMPARE(host.raised, 1);
        // The removal may come after the drop event has returned, so it is waited for instead of
        // checked at once.
        if (sourcesRemoved)
            BRELWICK_TRY_VERIFY(!QFileInfo::exists(one) && !QFileInfo::exists(two));
        else
        {
            // A copy must leave the sources alone: a short spell in which nothing may remove them.
            brelwick_test::settle(50);
            QVERIFY(QFileInfo::exists(one) && QFileInfo::exists(two));
        }
    }

    void computerListDrops()
    {
        LocalFileSystemModel local;
        local.setObjectName(QStringLiteral("LocalFileSystemModel"));
        // Kept apart from /src, where plain() writes, so that a file from there counts as coming
        // from another folder.
        const QString target = plainDir->path() + QStringLiteral("/target");
        QDir().mkpath(target);
        local.setRootPath(target);
        ZELTreeView list;
        list.setObjectName(QStringLiteral("fsTreeView"));
        list.mainWindow = &host;
        list.setModel(&local);
        list.resize(400, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        // Vault items: always an extraction, also with Shift.
        const QList<ZELItem *> items{fx->root()->findItemByPath(QStringLiteral("A/x.txt"))};
        // The target folder is empty, so this point is blank area, which here stands for the
        // folder shown.
        dragItems(details.get(), &host, items, &list, QPoint(300, 250), Qt::ShiftModifier);
        // The member host records the call and writes no file, so the request is what gets
        // checked: the item's path and the folder shown.
        QCOMPARE(host.callsNamed(QStringLiteral("decryptItems")),
                 QStringList{QStringLiteral("decryptItems(A/x.txt|%1)").arg(target)});
        // Shift was held, yet the item stays in the vault: a drop on this list takes nothing out
        // of it.
        QVERIFY(a->getItem(QStringLiteral("x.txt")));

        // Files from the folder shown are refused; others are copied; the folder into itself never.
        QMimeData same;
        // No such file is created, so the refusal must come from the path's parent being the
        // folder shown.
        same.setUrls({QUrl::fromLocalFile(target + QStringLiteral("/f.txt"))});
        QVERIFY(!deliver(&list, QPoint(300, 250), &same, Qt::NoModifier).dropAccepted);
        QMimeData self;
        self.setUrls({QUrl::fromLocalFile(target)});
        QVERIFY(!deliver(&list, QPoint(300, 250), &self, Qt::NoModifier).moveAccepted);
        QMimeData other;
        other.setUrls({QUrl::fromLocalFile(plain("o.txt", "o"))});
        // Unlike a drop on the vault view, this one ends accepted. Shift shows up as the "move" in
        // the recorded copyDir call.
        QVERIFY(deliver(&list, QPoint(300, 250), &other, Qt::ShiftModifier).dropAccepted);
        QCOMPARE(host.callsNamed(QStringLiteral("copyDir")),
                 QStringList{QStringLiteral("copyDir(%1|%2|move)").arg(plainDir->path() + "/src/o.txt", target)});
    }

    // The drag data itself: the in-program format at once, files only when another program asks.
    void dragDataBytes()
    {
        ZELPromisedMimeData data({QStringLiteral("A/x.txt"), QStringLiteral("A/y.txt")}, ZELPromisedMimeData::Drag);
        const QByteArray bytes = data.data(QStringLiteral("application/x-zelitem"));
        // The byte order mark of little-endian UTF-16, which precedes the text.
        QCOMPARE(bytes.left(2), QByteArray("\xFF\xFE", 2));
        const QString text = QStringLiteral("A/x.txt|A/y.txt");
        // size() counts 16-bit units, so the 15 characters make 30 bytes and the whole value 32.
        // The expected bytes come from memory as they are, which matches the mark on a
        // little-endian machine.
        QCOMPARE(bytes.mid(2), QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
        QCOMPARE(ZELView::itemDragPaths(&data), (QStringList{"A/x.txt", "A/y.txt"}));
        // The empty entry in the middle has to survive the round trip, so decoding may not skip
        // empty parts.
        QCOMPARE(ZELPromisedMimeData::decodePaths(ZELPromisedMimeData::encodePaths({"a", "", "b"})),
                 (QStringList{"a", "", "b"}));
        // Everything above read the in-program format, and none of it may have decrypted a file to
        // disk.
        QVERIFY(!data.isStaged());
    }

    void inProgramDragStagesNothing()
    {
        // The counter runs on over the whole process, so only the difference between two readings
        // says anything.
        const int before = ZELPromisedMimeData::stagingRuns();
        const QList<ZELItem *> items{fx->root()->findItemByPath(QStringLiteral("A/x.txt"))};
        dragItems(details.get(), &host, items, details.get(), spotOf(details.get(), "Photos"), Qt::NoModifier);
        QCOMPARE(ZELPromisedMimeData::stagingRuns(), before);
    }

    void stagingOnRequest()
    {
        ZELFolder *photos = static_cast<ZELFolder *>(a->findItemContainer(QStringLiteral("Photos")));
        realFile(photos, QStringLiteral("deep.txt"), "deep bytes");
        ZELFile *broken = realFile(a, QStringLiteral("broken.txt"), "gone");
        // The entry stays in the vault but its encrypted file is gone, so staging this one item
        // has to fail without spoiling the others.
        QFile::remove(broken->getFullPhysicalFileName_imp());
        ZELFile *hostile = realFile(a, QStringLiteral("hostile.txt"), "evil");
        // Renamed after encryption, so the content is fine and only the name is bad: joined to the
        // staging folder, ".." would lead to its parent.
        hostile->SetName_imp(QStringLiteral(".."));
        const QDateTime when(QDate(2020, 5, 6), QTime(7, 8, 9), Qt::UTC);
        a->getItem(QStringLiteral("x.txt"))->AssignModifiedDate(when);

        const int before = ZELPromisedMimeData::stagingRuns();
        ZELPromisedMimeData data({"A/x.txt", "A/Photos", "A/broken.txt", "A/..", "A/gone"}, ZELPromisedMimeData::Drag);
        // Asking for the URL list is what starts the staging. The format ends each line with CR
        // LF, so the empty last part is skipped.
        const QList<QUrl> urls = QUrl::fromStringList(
            QString::fromUtf8(data.data(QStringLiteral("text/uri-list"))).split("\r\n", Qt::SkipEmptyParts));
        // Of five paths two can be staged: one has no encrypted file, one has the name ".." and
        // "A/gone" matches no item. The failures drop out without a message in the list.
        QCOMPARE(urls.size(), 2);
        const QString x = urls.at(0).toLocalFile();
        const QString folder = QFileInfo(x).absolutePath();
        // The trailing slash makes sure that the files lie in a folder below the staging root and
        // not in the root itself or a sibling with a longer name.
        QVERIFY(folder.startsWith(ZELPromisedMimeData::stagingRoot() + "/"));
        // Decrypted content is on disk here, so the folder and the file must be closed to other
        // users of the machine.
        QCOMPARE(mode(folder), 0700);
        QCOMPARE(mode(x), 0600);
        QCOMPARE(brelwick_test::readWholeFile(x), QByteArray("x bytes"));
        QCOMPARE(QFileInfo(x).lastModified().toUTC(), when);
        QCOMPARE(urls.at(1).toLocalFile(), folder + "/Photos");
        QCOMPARE(brelwick_test::readWholeFile(folder + "/Photos/deep.txt"), QByteArray("deep bytes"));
        QVERIFY(QFileInfo(folder + "/Photos/Sub").isDir());
        // Nothing escaped the staging folder.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"Photos", "x.txt"}));
        // The list, the folder and all its files came from a single run, and the repeated request
        // below is answered from it without decrypting again.
        QCOMPARE(ZELPromisedMimeData::stagingRuns(), before + 1);
        data.data(QStringLiteral("text/uri-list"));
        QCOMPARE(ZELPromisedMimeData::stagingRuns(), before + 1);

        // A move leaves the vault only for entries the file manager took away.
        ZELTimeouts::setMoveOutWatchMs(3000);
        // From here on the staged entries are checked for disappearing, within the 3000 ms set
        // above.
        data.watchMoveOut(&host);
        // While the staged file is still there the item must stay: a short spell in which nothing happens.
        brelwick_test::settle(300);
        QVERIFY(a->getItem(QStringLiteral("x.txt")));
        // Plays the file manager that finishes a move by taking the source file away.
        QFile::remove(x);
        BRELWICK_TRY_VERIFY(!a->getItem(QStringLiteral("x.txt")));
        // The staged Photos is still on disk, so its item stays. broken.txt was not staged at all,
        // and a file that was never there must not count as taken away.
        QVERIFY(a->getItem(QStringLiteral("Photos")));
        QVERIFY(a->getItem(QStringLiteral("broken.txt")));
        ZELTimeouts::reset();
    }

    // A move's watch takes only what its own drop did for the move: while it watches, a later request for the same
    // file gets a copy of its own and no staging wipes the watched one, once the drag's data is gone too; the next
    // drag ends the watch.
    void moveWatchSeesOnlyItsOwnDrop()
    {
        // A minute is far longer than the test runs, so when the watch is seen to have ended, the
        // next drag ended it and not the timeout.
        ZELTimeouts::setMoveOutWatchMs(60000);
        // Asks for the URL list, which stages the one file, and returns its local path. trimmed()
        // removes the line end, and an empty list gives an empty path.
        auto stagedFile = [](const ZELPromisedMimeData &data) {
            return QUrl(QString::fromUtf8(data.data(QStringLiteral("text/uri-list"))).trimmed()).toLocalFile();
        };
        QString watched;
        {
            // The inner block destroys this object right after the watch starts, so the watch has
            // to go on without it.
            ZELPromisedMimeData moving({QStringLiteral("A/x.txt")}, ZELPromisedMimeData::Drag);
            // Marks the data as a move before the file is requested, so the staging already
            // belongs to the move.
            moving.setMoveOut(true);
            watched = stagedFile(moving);
            QVERIFY(!watched.isEmpty());
            moving.watchMoveOut(&host);
        }
        ZELPromisedMimeData again({QStringLiteral("A/x.txt")}, ZELPromisedMimeData::Drag);
        const QString second = stagedFile(again);
        QVERIFY(!second.isEmpty());
        // Were the path shared, the removal of the second copy below would look to the watch like
        // a finished move.
        QVERIFY(second != watched);
        QCOMPARE(brelwick_test::readWholeFile(watched), QByteArray("x bytes"));
        // The other program takes the second copy away: the watch looks every 200 ms, and the item must stay.
        QVERIFY(QFile::remove(second));
        // 600 ms spans about three looks at the 200 ms interval, enough for a wrong reaction to
        // show.
        brelwick_test::settle(600);
        QVERIFY(a->getItem(QStringLiteral("x.txt")));
        // Once the next drag has begun, the watched copy going away is no move either.
        dragItems(details.get(), &host, {a->getItem(QStringLiteral("y.txt"))}, details.get(),
                  spotOf(details.get(), "Photos"), Qt::NoModifier);
        // This is the very file the watch was set on. The item staying shows that the drag just
        // before has ended the watch.
        QVERIFY(QFile::remove(watched));
        brelwick_test::settle(600);
        QVERIFY(a->getItem(QStringLiteral("x.txt")));
        ZELTimeouts::reset();
    }

    void lockWipesStagingAndStopsExtraction()
    {
        ZELPromisedMimeData data({"A/x.txt"}, ZELPromisedMimeData::Drag);
        const QString x = QUrl(QString::fromUtf8(data.data("text/uri-list")).trimmed()).toLocalFile();
        QCOMPARE(brelwick_test::readWholeFile(x), QByteArray("x bytes"));
        // A program still reading the staged file keeps its bytes: it opens the file, says so, and reads
        // only once the lock has wiped the staging folder.
        QProcess reader;
        // The path is passed as $0, so it needs no quoting inside the script. The shell opens it
        // as descriptor 3, reports on stderr, waits for a line on stdin and only then copies the
        // content to stdout.
        reader.start(QStringLiteral("sh"), {"-c", "exec 3<\"$0\" && echo open >&2 && read go && cat <&3", x});
        QVERIFY(reader.waitForStarted(brelwick_test::scaledMs(5000)));
        QByteArray said;
        // Also stops when the reader exits early, so a failed open does not use up the full wait.
        QVERIFY(brelwick_test::waitUntil([&] {
            said += reader.readAllStandardError();
            return said.contains("open") || reader.state() != QProcess::Running;
        }));
        // Created before the lock but not yet asked for files, while the first object has staged
        // already. Both states are checked after the lock.
        ZELPromisedMimeData later({"A/y.txt"}, ZELPromisedMimeData::Drag);
        ZELPromisedMimeData::lockAll();
        QVERIFY(QDir(ZELPromisedMimeData::stagingRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        // Sent once the staging folder is known to be empty. On Unix a removed file stays readable
        // through an open descriptor as long as its content was not overwritten, which is what the
        // output check relies on.
        reader.write("go\n");
        reader.closeWriteChannel();
        QVERIFY(reader.waitForFinished(brelwick_test::scaledMs(5000)));
        QCOMPARE(reader.readAllStandardOutput(), QByteArray("x bytes"));
        // Data from before the lock extracts nothing any more.
        QVERIFY(later.data("text/uri-list").isEmpty());
        // This object handed out a URL before, yet gives nothing now: the earlier list would name
        // a file that no longer exists.
        QVERIFY(data.data("text/uri-list").isEmpty());
    }

    void folderTreeSelfDrops_data()
    {
        // Both paths are relative to the fixture tree. Dropping a folder on its present parent is
        // refused too, because it is already there.
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("onto");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("onto itself") << "Photos"
                                     << "Photos" << false;
        QTest::newRow("into its sub-folder") << "Photos"
                                             << "Photos/Sub" << false;
        QTest::newRow("into its own folder") << "Photos/Sub"
                                             << "Photos" << false;
        QTest::newRow("sibling starting with its name") << "Photos"
                                                        << "Photos 2019" << true;
        QTest::newRow("another folder") << "Photos/Sub"
                                        << "Other" << true;
    }
    void folderTreeSelfDrops()
    {
        QFETCH(QString, dragged);
        QFETCH(QString, onto);
        QFETCH(bool, accepted);
        FolderTree tree(&host);
        BRELWICK_TRY_VERIFY(tree.ready());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(tree.path(dragged))});
        // The drop is sent even after a refusal, so the count of zero copyDir calls shows that the
        // drop handler refuses as well.
        const DropResult r = deliver(&tree.view, tree.spot(onto), &data, Qt::ShiftModifier);
        QCOMPARE(r.moveAccepted, accepted);
        QCOMPARE(host.callsNamed(QStringLiteral("copyDir")).size(), accepted ? 1 : 0);
        if (accepted)
            QCOMPARE(host.callsNamed(QStringLiteral("copyDir")).first(),
                     QStringLiteral("copyDir(%1|%2|move)").arg(tree.path(dragged), tree.path(onto)));
        // The writability probe runs once per folder and drag, not on every move.
        QVERIFY(host.callsNamed(QStringLiteral("canAddFile")).size() <= 2);
    }

    // Both panes take the same URL lists: the first entry must be a file of this computer.
    void dragEnterInEveryPane_data()
    {
        // Raw bytes instead of setUrls, so that the views read the list exactly as another program
        // might send it. The files named need not exist.
        QTest::addColumn<QByteArray>("uriList");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("local file") << QByteArray("file:///home/u/a.txt\r\n") << true;
        QTest::newRow("localhost") << QByteArray("file://localhost/home/u/a.txt\r\n") << true;
        // The length is given because the literal contains a NUL: 20 characters of URL, the NUL, 9
        // more characters and the line end make 32. Without it the array would end at the NUL.
        QTest::newRow("cut at NUL") << QByteArray("file:///home/u/a.txt\0https://x\r\n", 32) << true;
        QTest::newRow("other host") << QByteArray("file://otherhost/home/u/a.txt\r\n") << false;
        // The local file in second place does not help; the first entry decides.
        QTest::newRow("web URL first") << QByteArray("https://example.org/x\r\nfile:///home/u/a.txt\r\n") << false;
    }
    void dragEnterInEveryPane()
    {
        QFETCH(QByteArray, uriList);
        QFETCH(bool, accepted);
        FolderTree tree(&host);
        BRELWICK_TRY_VERIFY(tree.ready());
        QMimeData data;
        data.setData(QStringLiteral("text/uri-list"), uriList);
        const QList<QPair<QWidget *, QPoint>> panes{{details->viewport(), spotOf(details.get(), "Photos")},
                                                    {tree.view.viewport(), tree.spot("Photos")}};
        for (const auto &pane : panes)
        {
            // Only the enter event is sent, with the same data for both panes, so a pane that
            // differs from the other fails the comparison.
            QDragEnterEvent enter(pane.second, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pane.first, &enter);
            QCOMPARE(enter.isAccepted(), accepted);
        }
    }

    void folderTreeRefusesHostUrlsAndDragsOneFolder()
    {
        FolderTree tree(&host);
        BRELWICK_TRY_VERIFY(tree.ready());
        QMimeData remote;
        // The path does exist on this machine. The foreign host name is the only reason to refuse
        // it.
        remote.setUrls({QUrl(QStringLiteral("file://otherhost") + tree.path("Other"))});
        QDragEnterEvent enter(tree.spot("Photos"), Qt::CopyAction, &remote, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree.view.viewport(), &enter);
        QVERIFY(!enter.isAccepted());

        QList<QList<QUrl>> drags;
        ZELView::setDragRunner([&](QDrag *drag, Qt::DropActions, Qt::DropAction) {
            drags << drag->mimeData()->urls();
            return Qt::IgnoreAction;
        });
        // The file system root must not be dragged: this startDrag does not reach the runner, so
        // only the one for Other is recorded.
        tree.view.setCurrentIndex(tree.model.index(QStringLiteral("/")));
        tree.view.startDrag();
        tree.view.setCurrentIndex(tree.model.index(tree.path("Other")));
        tree.view.startDrag();
        ZELView::setDragRunner({});
        QCOMPARE(drags.size(), 1);
        QCOMPARE(drags.first(), QList<QUrl>{QUrl::fromLocalFile(tree.path("Other"))});

        // Every press reports the current folder; Return opens it.
        QSignalSpy clicked(&tree.view, &QAbstractItemView::clicked);
        QSignalSpy opened(&tree.view, &QAbstractItemView::doubleClicked);
        // Presses without a release, so the two clicked signals counted below come from the press
        // itself, and from buttons other than the left one.
        QTest::mousePress(tree.view.viewport(), Qt::RightButton, Qt::NoModifier, tree.spot("Photos"));
        QTest::mousePress(tree.view.viewport(), Qt::MiddleButton, Qt::NoModifier, tree.spot("Photos"));
        QCOMPARE(clicked.size(), 2);
        QTest::keyClick(&tree.view, Qt::Key_Return);
        QTest::keyClick(&tree.view, Qt::Key_Enter);
        // Two keys were sent and one signal came: Return opens the folder, the keypad's Enter does
        // not.
        QCOMPARE(opened.size(), 1);
    }

    void folderTreeItemDrops_data()
    {
        // skipFirst makes the host leave x.txt unextracted, and readOnlyDevice turns on the mode
        // that stops drops in the vault view. vaultAfter is what remains at A's top level.
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("skipFirst");
        QTest::addColumn<QStringList>("vaultAfter");
        QTest::addColumn<bool>("readOnlyDevice");
        const QStringList all{"Photos", "Photos 2019", "x.txt", "y.txt"};
        QTest::newRow("copy") << false << true << false << all << false;
        QTest::newRow("move") << true << true << false << QStringList{"Photos", "Photos 2019"} << false;
        QTest::newRow("move declined") << true << false << false << all << false;
        // The first file was not extracted (a No to its replace question, say): it stays.
        QTest::newRow("move with one skipped")
            << true << true << true << QStringList{"Photos", "Photos 2019", "x.txt"} << false;
        // The folder tree does not know the read-only device mode.
        QTest::newRow("move in the read-only device mode")
            << true << true << false << QStringList{"Photos", "Photos 2019"} << true;
    }
    void folderTreeItemDrops()
    {
        QFETCH(bool, shift);
        QFETCH(bool, confirmed);
        QFETCH(bool, skipFirst);
        QFETCH(QStringList, vaultAfter);
        QFETCH(bool, readOnlyDevice);
        if (readOnlyDevice)
        {
            ZELStickManager::setArgumentSource([] {
                return QStringList{QStringLiteral("brelwick"), QStringLiteral("-ravelin")};
            });
            ZELStickManager::isRavelinFlashDrive(QStringLiteral("/nowhere"));
            QVERIFY(ZELStickManager::isRavelinMode());
        }
        // Takes the place of the member host, because a move may delete an item only if its file
        // has arrived, and that needs files that are truly written.
        ExtractingHost extracting;
        extracting.confirmDeleteResult = confirmed;
        extracting.skipFirst = skipFirst;
        // Declared after the host, so the view that points to it is destroyed first.
        FolderTree tree(&extracting);
        BRELWICK_TRY_VERIFY(tree.ready());
        const QList<ZELItem *> items{fx->root()->findItemByPath(QStringLiteral("A/x.txt")),
                                     fx->root()->findItemByPath(QStringLiteral("A/y.txt"))};
        dragItems(details.get(), &extracting, items, &tree.view, tree.spot("Other"),
                  shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(extracting.callsNamed(QStringLiteral("decryptItems")).size(), 1);
        // y.txt is the second item and is extracted in every row, including the one that skips the
        // first.
        QCOMPARE(brelwick_test::readWholeFile(tree.path("Other/y.txt")), QByteArray("y bytes"));
        // In the skipping row both items were dragged with Shift and confirmed, but x.txt has no
        // file in Other and stays, while y.txt is gone from the vault.
        QCOMPARE(childNames(a), vaultAfter);
    }

    void folderTreeNeverDeletesAVault()
    {
        ExtractingHost extracting;
        FolderTree tree(&extracting);
        BRELWICK_TRY_VERIFY(tree.ready());
        // A whole vault is dragged with Shift, the gesture that moves files out of a vault.
        dragItems(details.get(), &extracting, {b}, &tree.view, tree.spot("Other"), Qt::ShiftModifier);
        QVERIFY(QFileInfo(tree.path("Other/B")).isDir());
        // The extraction went through, so the vault's survival is checked twice: in memory by name
        // and on disk by its index file.
        QCOMPARE(fx->root()->getVaultByName(QStringLiteral("B")), b);
        QVERIFY(QFileInfo::exists(fx->folderOf(QStringLiteral("B")) + "/index.dat"));
    }

    // The copy progress window, driven from a pool thread as the extraction does.
    void copyProgressWindow()
    {
        QFuture<void> run = ZELHandOff::run([] {
            launchProgressWindow();
            setupProgressLabel(QStringLiteral("a.txt"));
            setupProgressbar(50);
            setupProgressLabel(QStringLiteral("b.txt"));
            setupProgressbar(100);
        });
        // The main thread blocks until the calls have returned, so none of them may wait for its
        // event loop. The window's changes may still be pending, which is why they are polled for
        // below.
        run.waitForFinished();
        QWidget *window = nullptr;
        // The assignment is part of the polled condition, so window keeps the result of the last
        // try and is non-null once the check has passed.
        BRELWICK_TRY_VERIFY((window = [] {
                                for (QWidget *w : QApplication::topLevelWidgets())
                                    if (w->objectName() == QLatin1String("FileCopyProgress") && w->isVisible())
                                        return w;
                                // The cast makes both returns QWidget pointers; a lambda with a
                                // deduced return type must have the same type in each.
                                return static_cast<QWidget *>(nullptr);
                            }()) != nullptr);
        // Both labels were set from the pool thread, and the later one must win, so the updates
        // have to arrive in order.
        BRELWICK_TRY_COMPARE(window->findChild<QLabel *>()->text(), QStringLiteral("Copying File 'b.txt'"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Copy File"));
        QCOMPARE(window->findChild<QProgressBar *>()->value(), 100);
        ZELHandOff::run([] { closeProgressWindow(); }).waitForFinished();
        BRELWICK_TRY_VERIFY(!window->isVisible());
        // The same window has to appear again: the pointer found earlier is used for the check,
        // and the bar must have gone from 100 back to 0.
        ZELHandOff::run([] { launchProgressWindow(); }).waitForFinished();
        BRELWICK_TRY_VERIFY(window->isVisible());
        QCOMPARE(window->findChild<QProgressBar *>()->value(), 0);
        // This time called from the main thread, which has to work as well as a call from the
        // pool.
        closeProgressWindow();
        BRELWICK_TRY_VERIFY(!window->isVisible());
    }

    void fixUrlEncoding_data()
    {
        // Only URLs of this computer are rewritten: localhost is dropped and the percent codes are
        // decoded. Those of another host or of the web come back unchanged, so their "%20" stays.
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("plain file URL") << "file:///home/u/a.txt"
                                        << "file:///home/u/a.txt";
        QTest::newRow("localhost") << "file://localhost/home/u/a.txt"
                                   << "file:///home/u/a.txt";
        QTest::newRow("encoded") << "file:///home/u/a%20b.txt"
                                 << "file:///home/u/a b.txt";
        QTest::newRow("other host kept") << "file://other/x"
                                         << "file://other/x";
        QTest::newRow("web URL kept") << "https://example.org/a%20b"
                                      << "https://example.org/a%20b";
        QTest::newRow("not a URL") << ""
                                   << "";
    }
    void fixUrlEncoding()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(FixUrlEncoding(in), out);
    }
};

// The class with Q_OBJECT is defined in a source file, not in a header, so its generated moc code
// has to be included at the end, after the class is known.
BRELWICK_TEST_MAIN(TestDragDrop)
#include "tst_dragdrop.moc"
