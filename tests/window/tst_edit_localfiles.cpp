// The computer pane's own files: delete and rename with their questions, and the copy or move of
// dropped files and folders with its progress.

#include "editfixture.h"

#include "dialogs/zelprogressdialog.h"
#include "views/localfilesystemmodel.h"

#include <QAction>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>

using namespace window_test;
using namespace edit_test;

// The window, model and list are shared by all tests, but the files are not: Qt Test calls init()
// before each test function and each data row, so every case starts from the same small tree and
// the order of the tests does not matter for the files.
class TestEditLocalFiles : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    LocalFileSystemModel *model = nullptr;
    QAbstractItemView *list = nullptr;
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder and
    // whatever a test left in it.
    std::unique_ptr<QTemporaryDir> dir;

    QString at(const QString &relative) const { return dir->path() + QLatin1Char('/') + relative; }

    // Points the pane at a folder and selects rows by file name. The rows are read right after the
    // root is set, so the model has to have them by then. A name that is not listed is skipped
    // without an error.
    void showFolder(const QString &folder, const QStringList &selectNames)
    {
        model->setRootPath(folder);
        list->setFocus();
        // Needed because the rows are added to the selection one by one; without it, rows from an
        // earlier call could stay selected.
        list->selectionModel()->clearSelection();
        for (int row = 0; row < model->rowCount(); ++row)
        {
            const QModelIndex index = model->index(row, 0);
            if (selectNames.contains(model->fileInfo(index).fileName()))
                list->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

private slots:
    void initTestCase()
    {
        shortenTimers();
        writeConfig(configFile(), {});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        model = w->findChild<LocalFileSystemModel *>(QStringLiteral("LocalFileSystemModel"));
        list = w->findChild<QAbstractItemView *>(QStringLiteral("fsTreeView"));
        QVERIFY(model && list);
    }

    // Both src and dst hold an a.txt with different content, so a file written to the wrong place
    // shows by what it contains.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(writeWholeFile(at("src/a.txt"), "a"));
        QVERIFY(writeWholeFile(at("src/sub/b.txt"), "b"));
        QVERIFY(writeWholeFile(at("dst/a.txt"), "old a"));
        QVERIFY(writeWholeFile(at("lone.txt"), "lone"));
    }

    void deleteAlwaysAsks()
    {
        // With nothing selected a box still comes up. Its Yes must not cost a file: lone.txt is
        // still checked for after the No further down.
        showFolder(dir->path(), {});
        {
            brelwick_test::ModalDriver driver;
            driver.answerMessageBox(QMessageBox::Yes);
            w->findChild<QAction *>(QStringLiteral("actionLocalDeleteItem"))->trigger();
            BRELWICK_VERIFY_DRIVER(driver);
        }
        showFolder(dir->path(), {QStringLiteral("lone.txt"), QStringLiteral("src")});
        {
            brelwick_test::ModalDriver driver;
            driver.answerMessageBox(QMessageBox::No);
            w->findChild<QAction *>(QStringLiteral("actionLocalDeleteItem"))->trigger();
            BRELWICK_VERIFY_DRIVER(driver);
        }
        QVERIFY(QFileInfo::exists(at("lone.txt")));
        {
            brelwick_test::ModalDriver driver;
            driver.answerMessageBox(QMessageBox::Yes);
            w->findChild<QAction *>(QStringLiteral("actionLocalDeleteItem"))->trigger();
            BRELWICK_VERIFY_DRIVER(driver);
        }
        // The files may go after trigger() has returned, so the check is repeated for a while
        // instead of made once. The folder src has to go along with its subfolder.
        BRELWICK_TRY_VERIFY(!QFileInfo::exists(at("lone.txt")) && !QFileInfo::exists(at("src")));
        QVERIFY(QFileInfo::exists(at("dst/a.txt")));
    }

    void renames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("result"); // the name lone.txt has afterwards
        QTest::newRow("new name") << "renamed.txt" << false << "renamed.txt";
        // Keeping the old name is not passed over quietly; it brings a message like the refused
        // names.
        QTest::newRow("its own name") << "lone.txt" << true << "lone.txt";
        QTest::newRow("taken") << "src" << true << "lone.txt";
        // A slash would move the file into another folder.
        QTest::newRow("slash") << "dst/moved.txt" << true << "lone.txt";
        QTest::newRow("empty") << "" << true << "lone.txt";
        // The computer's file system takes what a vault or another system would refuse.
        const QString linuxOnly = QStringLiteral("a:b?c*d\"e|f<g>h\\i.txt");
        // Linux bars only the slash and the null character from a file name. The doubled backslash
        // in the literal is a single one in the name.
        QTest::newRow("characters only Linux allows") << linuxOnly << false << linuxOnly;
        // The dot and the space have to reach the disk as typed; a trimmed name would not be found
        // under "lone. ".
        QTest::newRow("trailing dot and space") << "lone. " << false << "lone. ";
    }
    void renames()
    {
        QFETCH(QString, typed);
        QFETCH(bool, box);
        QFETCH(QString, result);
        showFolder(dir->path(), {QStringLiteral("lone.txt")});
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("name dialog"), nameDialog(), typeName(typed));
        if (box)
            driver.expect(QStringLiteral("message"), brelwick_test::ModalDriver::messageBox(),
                          window_test::pressFirstButton());
        w->findChild<QAction *>(QStringLiteral("actionLocalRenameItem"))->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        // Reading the content shows that the file itself is there under the expected name, whether
        // it was renamed or stayed lone.txt.
        QCOMPARE(readWholeFile(at(result)), QByteArray("lone"));
        QVERIFY(!QFileInfo::exists(at("dst/moved.txt")));
    }

    void moveFolderAndFile()
    {
        brelwick_test::ModalDriver driver;
        driver.ignore([](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget) != nullptr; });
        // The batch window of the vault batches, stacked with them, with its per-file part.
        QStringList shown;
        // Set up before copyDir() because that call returns only when the copying is done. The
        // timer fires once events are served inside it, the one moment at which the batch window
        // can be seen.
        QTimer::singleShot(0, w, [&] {
            for (ZELProgressDialog *dialog : w->progressDialogs)
                shown << dialog->objectName() + (dialog->isMainProgressVisible() ? " per file" : "");
        });
        // The last argument selects a move. The folder lands as dst/src, so src/a.txt does not
        // meet dst/a.txt and no question about replacing is expected.
        QVERIFY(w->copyDir({at("src"), at("lone.txt")}, at("dst"), true));
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(shown, QStringList{"localCopyProgress per file"});
        QVERIFY(w->progressDialogs.isEmpty());
        QCOMPARE(readWholeFile(at("dst/src/a.txt")), QByteArray("a"));
        QCOMPARE(readWholeFile(at("dst/src/sub/b.txt")), QByteArray("b"));
        QCOMPARE(readWholeFile(at("dst/lone.txt")), QByteArray("lone"));
        // Sources go in the background; their folders stay, empty.
        BRELWICK_TRY_VERIFY(!QFileInfo::exists(at("src/a.txt")) && !QFileInfo::exists(at("src/sub/b.txt")) &&
                            !QFileInfo::exists(at("lone.txt")));
        QVERIFY(QFileInfo(at("src/sub")).isDir());
    }

    // The target already has an a.txt with "old a". No answer is queued, as copyDir() replaces it
    // without asking, and as a copy it leaves the source in place.
    void copyReplacesExisting()
    {
        QVERIFY(writeWholeFile(at("new/a.txt"), "new a"));
        QVERIFY(w->copyDir({at("new/a.txt")}, at("dst"), false));
        QCOMPARE(readWholeFile(at("dst/a.txt")), QByteArray("new a"));
        QCOMPARE(readWholeFile(at("new/a.txt")), QByteArray("new a"));
    }

    // A job onto its own source, or a folder into itself, would destroy the only copy.
    void ontoItselfRefused_data()
    {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("move");
        QTest::newRow("file into its own folder, move") << QStringList{"dst/a.txt"} << "dst" << true;
        QTest::newRow("file into its own folder, copy") << QStringList{"dst/a.txt"} << "dst" << false;
        // Let through, these two rows would create src/src and src/sub/src, a folder copied into
        // the tree being read; the last check looks for exactly those paths.
        QTest::newRow("folder into itself") << QStringList{"src"} << "src" << true;
        QTest::newRow("folder below itself") << QStringList{"src"} << "src/sub" << true;
        QTest::newRow("mixed drop, one onto itself") << QStringList{"lone.txt", "dst/a.txt"} << "dst" << true;
    }
    void ontoItselfRefused()
    {
        QFETCH(QStringList, sources);
        QFETCH(QString, target);
        QFETCH(bool, move);
        QStringList paths;
        for (const QString &s : sources)
            paths << at(s);
        brelwick_test::ModalDriver driver;
        driver.ignore([](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget) != nullptr; });
        // A single refused source brings a message box. The mixed row has two sources, and no box
        // is expected for it.
        if (sources.size() == 1)
            driver.answerMessageBox(QMessageBox::Ok);
        w->copyDir(paths, at(target), move);
        BRELWICK_VERIFY_DRIVER(driver);
        // Nothing may be written: a short spell for a stray background copy to show.
        brelwick_test::settle(100);
        // The content is compared and not just the existence, since a file opened for writing onto
        // itself would still be there, but empty.
        QCOMPARE(readWholeFile(at("dst/a.txt")), QByteArray("old a"));
        QCOMPARE(readWholeFile(at("src/a.txt")), QByteArray("a"));
        QCOMPARE(readWholeFile(at("src/sub/b.txt")), QByteArray("b"));
        QVERIFY(!QFileInfo::exists(at("src/sub/src")) && !QFileInfo::exists(at("src/src")));
    }

    // The model and the list were found as children of the window and go with it, so neither may
    // be used after this.
    void cleanupTestCase() { delete w; }
};

BRELWICK_TEST_MAIN(TestEditLocalFiles)
#include "tst_edit_localfiles.moc"
