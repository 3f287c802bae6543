// Copy, cut and paste of vault items, and of files copied in a file manager.

#include "modaldriver.h"
#include "testfiles.h"
#include "testmain.h"
#include "viewfixture.h"

#include "core/fileutils.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelfilesystemtreemodel.h"
#include "views/zelpromisedmimedata.h"
#include "views/zeltreeview.h"
#include "views/zelview.h"
#include "window/mainwindow.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QMimeData>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace
{
// The window with its add batch recorded instead of run.
class RecordingWindow : public MainWindow
{
public:
    // One entry for each batch, as target, bar and comma-joined paths: a file one.txt pasted into
    // Photos gives "A/Photos|" followed by its full path.
    QStringList added;
    bool encryptItems(const QString &targetPath, QStringList &paths) override
    {
        // Reports true although no vault was touched, so files pasted from outside show up in this
        // list and never as children of the target.
        added << targetPath + QLatin1Char('|') + paths.join(QLatin1Char(','));
        return true;
    }
};

// Names of the direct children, sorted so that a comparison does not depend on the order in the
// container. The container must not be null.
QStringList childNames(ZELItemContainer *c)
{
    QStringList names;
    // The loop has no count to go by: the first null item marks the end.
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
} // namespace

// The window lives for the whole run, while the vault, its files and the clipboard are set up anew
// for each test. Tests call the window's slots and then compare child names, clipboard contents
// and the recorded batches.
class TestClipboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<ViewFixture> fx;
    std::unique_ptr<QTemporaryDir> plainDir;
    std::unique_ptr<RecordingWindow> w;
    // Belongs to the fixture, so it is valid only from init until cleanup resets the fixture.
    ZELVault *a = nullptr;
    ZELTreeView *tree = nullptr;

    // Writes a plain source file and encrypts it into the vault, so that a test can later compare
    // the bytes that come out with those that went in.
    ZELFile *realFile(ZELItemContainer *parent, const QString &name, const QByteArray &bytes)
    {
        const QString source = plainDir->path() + QStringLiteral("/src/") + name;
        brelwick_test::makeFile(source, bytes);
        ZELFile *f = parent->addFile(source);
        f->encrypt(source);
        return f;
    }
    // Works on the container last passed to show: the match is not recursive, so an item inside a
    // subfolder is not found. A missing name ends only this helper, not the test that called it.
    void select(const QStringList &names)
    {
        tree->clearSelection();
        for (const QString &name : names)
        {
            const QModelIndexList found =
                tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
            QVERIFY(!found.isEmpty());
            tree->selectionModel()->select(found.first(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    // The model is the shared instance that the tree displays, so this stands for the user
    // entering the container. Nothing stays selected.
    void show(ZELItemContainer *container)
    {
        ZELFileSystemModel::getInstance()->setRootItem(container);
        tree->clearSelection();
    }
    // Calls the slot by name through the meta-object, which returns false if no such slot exists.
    // The action's enabled state plays no part, so a paste can be tried even when none is
    // available.
    void trigger(const char *slot) { QVERIFY(QMetaObject::invokeMethod(w.get(), slot)); }

private slots:
    void initTestCase()
    {
        QVERIFY(Cindral::FileUtils::setTempPath(brelwick_test::testRoot() + QStringLiteral("/work")));
        w = std::make_unique<RecordingWindow>();
        tree = w->findChild<ZELTreeView *>(QStringLiteral("treeView"));
        QVERIFY(tree);
        // No test here logs in, so the tree is given its model by hand.
        tree->setModel(ZELFileSystemModel::getInstance());
        w->findChild<QStackedWidget *>(QStringLiteral("zelViewStackedWidget"))->setCurrentIndex(0);
    }
    // Runs before each data row too, so the three rows of fileManagerFilesAreAdded each start with
    // a fresh vault A holding Photos, x.txt and y.txt.
    void init()
    {
        fx = std::make_unique<ViewFixture>();
        plainDir = std::make_unique<QTemporaryDir>();
        a = fx->vault(QStringLiteral("A"));
        ViewFixture::folder(a, QStringLiteral("Photos"));
        realFile(a, QStringLiteral("x.txt"), "x bytes");
        realFile(a, QStringLiteral("y.txt"), "y bytes");
        show(a);
        // The details view in front for every case: a paste at the root leaves the icon view there.
        w->findChild<QStackedWidget *>(QStringLiteral("zelViewStackedWidget"))->setCurrentIndex(0);
        QGuiApplication::clipboard()->clear();
        w->added.clear();
    }
    void cleanup()
    {
        // The vaults go with the fixture: no rebuild of the name index may still walk them.
        w->waitForIndexRebuilds();
        // The shared model outlives the fixture, so it must let go of the container before the
        // reset below frees the vaults.
        ZELFileSystemModel::getInstance()->setRootItem(nullptr);
        QGuiApplication::clipboard()->clear();
        fx.reset();
        // The folder tree of the computer pane keeps the items it showed: it forgets the freed vaults too.
        ZELFileSystemTreeModel::getInstance()->setRootItem(nullptr);
    }
    void cleanupTestCase() { w.reset(); }

    void copyOffersFilesToOtherPrograms()
    {
        select({"x.txt", "Photos"});
        trigger("on_actionCopyItem_triggered");
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QVERIFY(data->hasFormat(QStringLiteral("application/x-qt-windows-mime;value='Copy'")));
        QVERIFY(data->hasFormat(QStringLiteral("text/uri-list")));
        const QByteArray gnome = data->data(QStringLiteral("x-special/gnome-copied-files"));
        QVERIFY(gnome.startsWith("copy\n"));
        // The URLs are expected in the order of selection: x.txt first, then the folder Photos.
        const QList<QUrl> urls = data->urls();
        QCOMPARE(urls.size(), 2);
        // The file behind the URL must exist on disk with its plain bytes, since another program
        // can read nothing else.
        QCOMPARE(brelwick_test::readWholeFile(urls.first().toLocalFile()), QByteArray("x bytes"));
        QVERIFY(QFileInfo(urls.at(1).toLocalFile()).isDir());

        // Copy with nothing selected leaves the clipboard as it was.
        tree->clearSelection();
        trigger("on_actionCopyItem_triggered");
        // Compares pointers, so even replacing the clipboard with equal data would fail.
        QCOMPARE(QGuiApplication::clipboard()->mimeData(), data);
    }

    void copiedSetPastedOnce()
    {
        select({"x.txt"});
        trigger("on_actionCopyItem_triggered");
        show(a->findItemContainer(QStringLiteral("Photos")));
        QVERIFY(w->isPasteAvailable(false));
        trigger("on_actionPasteItem_triggered");
        QCOMPARE(childNames(a->findItemContainer(QStringLiteral("Photos"))), QStringList{"x.txt"});
        QCOMPARE(childNames(a), (QStringList{"Photos", "x.txt", "y.txt"}));
        // The clipboard was emptied: a second paste has nothing.
        QVERIFY(!w->isPasteAvailable(false));
        // Runs the slot although paste was just reported as unavailable; a second copy would
        // appear as another name in Photos.
        trigger("on_actionPasteItem_triggered");
        QCOMPARE(childNames(a->findItemContainer(QStringLiteral("Photos"))), QStringList{"x.txt"});
        QTemporaryDir out;
        // Extracts the pasted file to show that the copy carries the contents and not just the
        // name. The path starts at the root, so it begins with the vault's name.
        QVERIFY(ZELView::extractFileAtPath(fx->root()->findItemByPath(QStringLiteral("A/Photos/x.txt")), out.path()));
        QCOMPARE(brelwick_test::readWholeFile(out.path() + QStringLiteral("/x.txt")), QByteArray("x bytes"));
    }

    void cutSetMovedOnce()
    {
        select({"y.txt"});
        trigger("on_actionCutItem_triggered");
        show(a->findItemContainer(QStringLiteral("Photos")));
        trigger("on_actionPasteItem_triggered");
        QCOMPARE(childNames(a), (QStringList{"Photos", "x.txt"}));
        QCOMPARE(childNames(a->findItemContainer(QStringLiteral("Photos"))), QStringList{"y.txt"});
        // The cut set stays on the clipboard; its paths name nothing any more.
        show(a);
        trigger("on_actionPasteItem_triggered");
        QCOMPARE(childNames(a), (QStringList{"Photos", "x.txt"}));
    }

    // Items copied in a vault with another key are not pasted, and the user is told which and why.
    void otherKeyIsRefusedWithAWord()
    {
        select({"x.txt"});
        trigger("on_actionCopyItem_triggered");
        // Replaces the remembered origin after the copy with a different key, so that one vault
        // can play both the source and the foreign target.
        w->rememberClipboardOrigin(MainWindow::vaultCipher, ZELKey());
        show(a->findItemContainer(QStringLiteral("Photos")));
        brelwick_test::ModalDriver driver;
        // Set up before the paste, because the message box is modal and the slot does not return
        // until it is closed. The empty string reports no problem to the driver.
        driver.expect(QStringLiteral("refused"), brelwick_test::ModalDriver::messageBox(), [](QWidget *box) {
            qobject_cast<QMessageBox *>(box)->buttons().first()->click();
            return QString();
        });
        trigger("on_actionPasteItem_triggered");
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().text,
                 QStringLiteral("[A/x.txt] cannot be pasted here: it was copied or cut in a vault with another key. "
                                "Items not pasted: 1."));
        QVERIFY(childNames(a->findItemContainer(QStringLiteral("Photos"))).isEmpty());
        // A copy also offers its items as file URLs, so a refused paste could still come in as
        // files from outside. An empty list shows that it did not.
        QVERIFY(w->added.isEmpty());
    }

    void foreignCutPayloadIgnored()
    {
        // A plain mime object, not one made by the window's own cut, yet its path names an item
        // that exists: a paste that trusted the format alone would move x.txt. The clipboard takes
        // ownership of the object.
        auto *data = new QMimeData;
        data->setData(QStringLiteral("application/x-qt-windows-mime;value='Cut'"),
                      ZELPromisedMimeData::encodePaths({QStringLiteral("A/x.txt")}));
        QGuiApplication::clipboard()->setMimeData(data);
        show(a->findItemContainer(QStringLiteral("Photos")));
        trigger("on_actionPasteItem_triggered");
        QCOMPARE(childNames(a), (QStringList{"Photos", "x.txt", "y.txt"}));
        QVERIFY(w->added.isEmpty());
    }

    void fileManagerFilesAreAdded_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("prefix");
        // The empty prefix also tells the test to build the URL list form instead of the GNOME
        // one.
        QTest::newRow("URL list") << "text/uri-list" << QByteArray();
        QTest::newRow("GNOME copy") << "x-special/gnome-copied-files" << QByteArray("copy\n");
        // A cut moves only what a saved vault holds: this window's batch writes nothing, so the source stays.
        QTest::newRow("GNOME cut") << "x-special/gnome-copied-files" << QByteArray("cut\n");
    }
    void fileManagerFilesAreAdded()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, prefix);
        const QString one = plainDir->path() + QStringLiteral("/fm/one.txt");
        brelwick_test::makeFile(one, "1");
        auto *data = new QMimeData;
        const QByteArray url = QUrl::fromLocalFile(one).toEncoded();
        // The URL list gets a second line with a web address, which must be left out. The GNOME
        // form is the verb, a line feed and the file URL.
        data->setData(format, prefix.isEmpty() ? url + "\r\n" + "https://example.org/x\r\n" : prefix + url);
        QGuiApplication::clipboard()->setMimeData(data);
        show(a->findItemContainer(QStringLiteral("Photos")));
        trigger("on_actionPasteItem_triggered");
        // Exactly one batch with one path: had the web address been accepted, it would follow the
        // file after a comma.
        QCOMPARE(w->added, QStringList{QStringLiteral("A/Photos|") + one});
        QVERIFY(QFileInfo::exists(one));
    }

    void lockClearsClipboardAndStaging()
    {
        select({"x.txt"});
        trigger("on_actionCopyItem_triggered");
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QVERIFY(!data->urls().isEmpty());
        // Emits the signal directly, so only what is connected to it runs, without a real lock of
        // a session.
        emit w->appLocked();
        // The cast gives null for an empty clipboard as well as for data of another kind, so
        // either one passes.
        QVERIFY(!qobject_cast<const ZELPromisedMimeData *>(QGuiApplication::clipboard()->mimeData()));
        // A staging folder that was removed altogether also lists as empty.
        QVERIFY(QDir(ZELPromisedMimeData::stagingRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(!w->isPasteAvailable(false));
    }
};

BRELWICK_TEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
