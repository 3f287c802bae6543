// The computer pane: the shortcut buttons, clicks and double-clicks in the folder tree and file list,
// the writable-folder probe, and documents opened with the desktop's applications (fake xdg-open and
// xdg-mime first on PATH record what they were given).

#include "navfixture.h"

#include "platform/desktopopener.h"
#include "views/localfilesystemmodel.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QStandardPaths>

using namespace nav_test;
using namespace window_test;
using brelwick_test::ModalDriver;

namespace
{
// The folder of the fake programs. initTestCase puts it first on PATH, so a script here is found
// before an installed program of the same name.
QString binFolder()
{
    return brelwick_test::testRoot() + QStringLiteral("/bin");
}
QString logFolder()
{
    return brelwick_test::testRoot() + QStringLiteral("/log");
}

// A script that writes its arguments, NUL-separated, to log/<name>.args.
void writeRecorder(const QString &name, const QString &extra = QString())
{
    // The name becomes both the script's file name and the stem of its recording, so xdg-open
    // writes log/xdg-open.args.
    const QString path = binFolder() + QLatin1Char('/') + name;
    // The arguments go to a .tmp file that is then renamed, so once the .args file exists it is
    // complete, and waitRecorded may test for mere existence. A later run replaces the earlier
    // recording. The three-value arg() fills the places in one pass, so a percent sign inside
    // extra is not substituted again. The extra commands run after the recording is in place.
    brelwick_test::makeFile(
        path, QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" > \"%1/%2.args.tmp\"\nmv \"%1/%2.args.tmp\" "
                             "\"%1/%2.args\"\n%3")
                  .arg(logFolder(), name, extra)
                  .toUtf8());
    // Without the execute bit the script could not be started as a program.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Reads back the arguments of the last run of that script. With no recording it returns a marker
// entry rather than an empty list, so a comparison that fails shows that the program did not run.
QStringList recorded(const QString &name)
{
    QFile f(logFolder() + QLatin1Char('/') + name + QStringLiteral(".args"));
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<nothing>")};
    QList<QByteArray> parts = f.readAll().split('\0');
    // Each argument ends in a NUL, so the split leaves an empty last piece: "--open\0/x\0" gives
    // "--open", "/x" and "". Dropping that piece leaves exactly the arguments, and spaces or line
    // breaks inside them survive.
    parts.removeLast();
    QStringList args;
    for (const QByteArray &part : parts)
        args << QString::fromUtf8(part);
    return args;
}

// Returns at once if a recording from an earlier test is still there, so a test that starts the
// same program again has to remove the .args file first.
bool waitRecorded(const QString &name)
{
    return brelwick_test::waitUntil([&] { return QFileInfo::exists(logFolder() + QLatin1Char('/') + name + ".args"); });
}

// Sets what the fake xdg-mime prints when it is asked. An empty answer stands for a document type
// without a default application.
void setDefaultApplication(const QString &answer)
{
    brelwick_test::makeFile(logFolder() + QStringLiteral("/default"), answer.toUtf8());
}
} // namespace

// One window, one folder and one set of fake programs are made in initTestCase and shared by all
// tests. The tests mostly call the window's click slots by name with a model index, then compare
// the folder shown, the action states or the recorded arguments. Recordings and the default
// application outlive a test, so the tests that depend on them reset them first.
class TestNavComputer : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    // Created in initTestCase and deleted in cleanupTestCase.
    MainWindow *w = nullptr;
    QString folder;
    // The model of the window's file list, borrowed from the view and not deleted here.
    LocalFileSystemModel *files = nullptr;

    QTreeView *list() const { return child<QTreeView>(w, "fsTreeView"); }

    // Looks a name up among the rows of the folder now listed, so listFolder has to come first. An
    // unknown name gives an invalid index, which a click slot would receive like a click on no
    // item.
    QModelIndex row(const QString &name) const
    {
        for (int r = 0; r < files->rowCount(); ++r)
            if (files->fileInfo(files->index(r, 0)).fileName() == name)
                return files->index(r, 0);
        return QModelIndex();
    }

    // The model fills its rows after the path is set, hence the wait for a first row. The result
    // is dropped: a folder that stays empty uses up the whole wait and is not an error here.
    void listFolder(const QString &path)
    {
        files->setRootPath(path);
        (void)brelwick_test::waitUntil([&] { return files->rowCount() > 0; }, 2000);
    }

private slots:
    void initTestCase()
    {
        QDir().mkpath(binFolder());
        QDir().mkpath(logFolder());
        writeRecorder(QStringLiteral("xdg-open"));
        // Besides recording its arguments, this one prints log/default, the answer that
        // setDefaultApplication writes. If that file is missing, the error is hidden and nothing
        // is printed, the same as an empty answer.
        writeRecorder(QStringLiteral("xdg-mime"), QStringLiteral("cat \"%1/default\" 2>/dev/null\n").arg(logFolder()));
        writeRecorder(QStringLiteral("fakeapp"));
        // The old PATH stays behind the fake folder because the scripts themselves need cat and
        // mv.
        qputenv("PATH", QFile::encodeName(binFolder()) + ":" + qgetenv("PATH"));

        folder = brelwick_test::testRoot() + QStringLiteral("/pane");
        QDir().mkpath(folder + QStringLiteral("/sub/deeper"));
        brelwick_test::makeFile(folder + QStringLiteral("/a.txt"), "a");
        brelwick_test::makeFile(folder + QStringLiteral("/b.txt"), "b");

        w = openWindow(&calls);
        files = qobject_cast<LocalFileSystemModel *>(list()->model());
        QVERIFY(files);
        // A widget gets the keyboard focus only in an active window, and localActions gives the
        // focus to the file list.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    void cleanupTestCase() { delete w; }

    void shortcuts()
    {
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The desktop and documents folders may not exist yet for the account running the test.
        QVERIFY(QDir().mkpath(desktop) && QDir().mkpath(documents));
        action(w, "actionBrowseDesktop")->trigger();
        QCOMPARE(w->localFolder(), desktop + QLatin1Char('/'));
        action(w, "actionBrowseMyDocuments")->trigger();
        QCOMPARE(w->localFolder(), documents + QLatin1Char('/'));

        auto *tree = child<QTreeView>(w, "fsDirView");
        auto *dirs = qobject_cast<QFileSystemModel *>(tree->model());
        const QModelIndex home = dirs->index(QDir::homePath());
        // Opened first, so that the later check proves that browsing the computer folds the tree
        // up.
        tree->expand(home.parent());
        QVERIFY(tree->isExpanded(home.parent()));
        action(w, "actionBrowseComputer")->trigger();
        QCOMPARE(w->localFolder(), QStringLiteral("/"));
        QVERIFY(!tree->isExpanded(home.parent()));
    }

    // A click in the folder tree lists that folder and selects it there.
    void folderTreeClick()
    {
        auto *tree = child<QTreeView>(w, "fsDirView");
        auto *dirs = qobject_cast<QFileSystemModel *>(tree->model());
        const QModelIndex sub = dirs->index(folder + QStringLiteral("/sub"));
        QVERIFY(sub.isValid());
        QMetaObject::invokeMethod(w, "on_fsDirView_clicked", Q_ARG(QModelIndex, sub));
        // localFolder() ends in a slash, while the tree model's filePath() does not, hence the two
        // spellings of one folder.
        QCOMPARE(w->localFolder(), folder + QStringLiteral("/sub/"));
        QCOMPARE(dirs->filePath(tree->currentIndex()), folder + QStringLiteral("/sub"));
    }

    // Double-clicking a folder enters it and selects it in the tree.
    void doubleClickFolder()
    {
        listFolder(folder + QStringLiteral("/sub"));
        QMetaObject::invokeMethod(w, "on_fsTreeView_doubleClicked", Q_ARG(QModelIndex, row(QStringLiteral("deeper"))));
        QCOMPARE(w->localFolder(), folder + QStringLiteral("/sub/deeper/"));
        auto *tree = child<QTreeView>(w, "fsDirView");
        QCOMPARE(qobject_cast<QFileSystemModel *>(tree->model())->filePath(tree->currentIndex()),
                 folder + QStringLiteral("/sub/deeper"));
    }

    // Local Rename and Delete by the number of selected files; none selected offers New Folder.
    void localActions_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("rename");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("newFolder");
        // Rename needs exactly one file, Delete at least one.
        QTest::newRow("two files") << QStringList{"a.txt", "b.txt"} << false << true << false;
        QTest::newRow("one file") << QStringList{"a.txt"} << true << true << false;
        QTest::newRow("none") << QStringList{} << false << false << true;
    }
    void localActions()
    {
        QFETCH(QStringList, selected);
        QFETCH(bool, rename);
        QFETCH(bool, remove);
        QFETCH(bool, newFolder);
        listFolder(folder);
        // Starts with all three off, so an action found enabled below was enabled by the click.
        for (const char *name : {"actionLocalRenameItem", "actionLocalDeleteItem", "actionNew_Folder"})
            action(w, name)->setEnabled(false);
        list()->setFocus();
        list()->selectionModel()->clearSelection();
        for (const QString &name : selected)
            list()->selectionModel()->select(row(name), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The clicked index is a.txt in every row, also when nothing is selected. The expected
        // states therefore follow the selection and not the index passed in.
        QMetaObject::invokeMethod(w, "on_fsTreeView_clicked", Q_ARG(QModelIndex, row(QStringLiteral("a.txt"))));
        QCOMPARE(action(w, "actionLocalRenameItem")->isEnabled(), rename);
        QCOMPARE(action(w, "actionLocalDeleteItem")->isEnabled(), remove);
        QCOMPARE(action(w, "actionNew_Folder")->isEnabled(), newFolder);
        QVERIFY(action(w, "actionLocalDeleteItem")->isVisible());
        // With the local list in use, the vault's own Delete and Copy have to be off.
        QVERIFY(!action(w, "actionDeleteItem")->isEnabled());
        QVERIFY(!action(w, "actionCopyItem")->isEnabled());
    }

    // The probe makes and removes a sub-folder; it never leaves anything behind.
    void probe_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("writable");
        QTest::newRow("a folder") << "pane/sub" << true;
        QTest::newRow("a file") << "pane/a.txt" << false;
        QTest::newRow("missing") << "pane/none" << false;
        // An existing folder in which the system lets nobody create a sub-folder, so being a
        // directory is not enough.
        QTest::newRow("/proc") << "/proc/self" << false;
    }
    void probe()
    {
        QFETCH(QString, path);
        QFETCH(bool, writable);
        const QString full =
            path.startsWith(QLatin1Char('/')) ? path : brelwick_test::testRoot() + QLatin1Char('/') + path;
        // The listing before and after shows that the probe removed its sub-folder, and that a
        // refused probe left nothing either.
        const QStringList before = listTree(folder);
        QCOMPARE(w->canAddFile(QFileInfo(full)), writable);
        QCOMPARE(listTree(folder), before);
    }

    // A document with a hostile name reaches xdg-open as one absolute path.
    void openDocument()
    {
        // Quotes, a dollar sign, backticks, a semicolon and an ampersand would be split or
        // expanded if the path went through a shell unquoted.
        const QString name = QStringLiteral("it's a \"doc\" $HOME (1) \\ `x` ;&.txt");
        const QString doc = folder + QLatin1Char('/') + name;
        brelwick_test::makeFile(doc, "text");
        setDefaultApplication(QStringLiteral("fake.desktop\n"));
        listFolder(folder);
        ModalDriver driver;
        QMetaObject::invokeMethod(w, "on_fsTreeView_doubleClicked", Q_ARG(QModelIndex, row(name)));
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(waitRecorded(QStringLiteral("xdg-open")));
        // A single list entry equal to the path proves that it was neither split nor altered.
        QCOMPARE(recorded(QStringLiteral("xdg-open")), QStringList{doc});
        QCOMPARE(recorded(QStringLiteral("xdg-mime")),
                 (QStringList{QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")}));
    }

    // No default application: the box, the chooser on the system's applications, and the chosen entry
    // started with the document.
    void chooseApplication()
    {
        // openDocument leaves this recording behind, and the check near the end needs it gone.
        QFile::remove(logFolder() + QStringLiteral("/xdg-open.args"));
        setDefaultApplication(QString());
        const QString doc = folder + QStringLiteral("/b.txt");
        const QString entry = brelwick_test::testRoot() + QStringLiteral("/fake.desktop");
        // Covers three things at once: %U becomes the document, %i disappears, and the quotes in
        // --title="a b" join the words into one argument. The Exec line of the second group must
        // be ignored.
        brelwick_test::makeFile(entry, QStringLiteral("[Desktop Entry]\nType=Application\nName=Fake\n"
                                                      "Exec=\"%1/fakeapp\" --open %U %i --title=\"a b\"\n"
                                                      "[Desktop Action other]\nExec=wrong\n")
                                           .arg(binFolder())
                                           .toUtf8());
        listFolder(folder);
        ModalDriver driver;
        // The steps are queued in the order the windows appear: first the message box, then the
        // file chooser.
        driver.pressButton(QStringLiteral("btnChooseApplication"));
        driver.expect(
            QStringLiteral("the application chooser"),
            [](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; },
            [entry](QWidget *w) -> QString {
                // A returned text names what was wrong with the dialog. Only when folder and
                // filter match is the entry chosen.
                auto *dialog = qobject_cast<QFileDialog *>(w);
                if (dialog->directory().absolutePath() != QLatin1String("/usr/share/applications"))
                    return QStringLiteral("starts in ") + dialog->directory().absolutePath();
                if (dialog->nameFilters() != QStringList{QStringLiteral("Applications Files (*.desktop)")})
                    return QStringLiteral("filter ") + dialog->nameFilters().join(QLatin1Char(';'));
                return ModalDriver::chooseFiles({entry})(w);
            });
        QMetaObject::invokeMethod(w, "on_fsTreeView_doubleClicked", Q_ARG(QModelIndex, row(QStringLiteral("b.txt"))));
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(waitRecorded(QStringLiteral("fakeapp")));
        // The script records its arguments without the program name, so the list starts at --open.
        QCOMPARE(recorded(QStringLiteral("fakeapp")),
                 (QStringList{QStringLiteral("--open"), doc, QStringLiteral("--title=a b")}));
        QVERIFY(!QFileInfo::exists(logFolder() + QStringLiteral("/xdg-open.args")));
        // The first window seen is the message box, and its text names the document by its full
        // path.
        QCOMPARE(driver.seen().first().text,
                 QStringLiteral("There is no default application specified to open the document [%1]").arg(doc));
    }

    // Cancel in the box opens nothing.
    void cancelOpensNothing()
    {
        // Removes what chooseApplication recorded, or the check for an absent file would fail.
        QFile::remove(logFolder() + QStringLiteral("/fakeapp.args"));
        setDefaultApplication(QString());
        listFolder(folder);
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Cancel);
        QMetaObject::invokeMethod(w, "on_fsTreeView_doubleClicked", Q_ARG(QModelIndex, row(QStringLiteral("a.txt"))));
        BRELWICK_VERIFY_DRIVER(driver);
        // No program may start: a short spell in which nothing may be recorded.
        brelwick_test::settle(100);
        QVERIFY(!QFileInfo::exists(logFolder() + QStringLiteral("/fakeapp.args")));
    }

    // Exec lines of desktop entries become argument lists; the document stays one argument.
    void execLines_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QStringList>("command");
        // The same path is passed to execCommand in execLines, so the two literals must be changed
        // together.
        const QString doc = QStringLiteral("/d/it's \"x\" $y.txt");
        QTest::newRow("%f") << "gedit %f" << QStringList{"gedit", doc};
        QTest::newRow("%F and other codes") << "app --new %F %c %k" << QStringList{"app", "--new", doc};
        QTest::newRow("no code: appended") << "viewer" << QStringList{"viewer", doc};
        // The line gives four arguments: the quoted path keeps its space, the escaped quotes stay
        // as characters, 100%% becomes 100%, and %u becomes the document.
        QTest::newRow("quotes and escapes") << "\"/opt/my app/run\" \"say \\\"hi\\\"\" 100%% %u"
                                            << QStringList{"/opt/my app/run", "say \"hi\"", "100%", doc};
        QTest::newRow("inside an argument") << "app --file=%f" << QStringList{"app", "--file=" + doc};
        // A quote that is not closed gives an empty list, not a partial command.
        QTest::newRow("open quote") << "app \"unclosed %f" << QStringList{};
        // An empty line gives no command at all. The document is not appended here, as it is for
        // "viewer", since it would then stand in the program's place.
        QTest::newRow("empty") << "" << QStringList{};
    }
    void execLines()
    {
        QFETCH(QString, exec);
        QFETCH(QStringList, command);
        QCOMPARE(DesktopOpener::execCommand(exec, QStringLiteral("/d/it's \"x\" $y.txt")), command);
    }

    // A chosen program that is no desktop entry gets the document as its only argument.
    void chosenExecutable()
    {
        // An old recording would end the wait below before the program has run.
        QFile::remove(logFolder() + QStringLiteral("/fakeapp.args"));
        const QString doc = folder + QStringLiteral("/a.txt");
        QVERIFY(DesktopOpener::openWith(binFolder() + QStringLiteral("/fakeapp"), doc));
        QVERIFY(waitRecorded(QStringLiteral("fakeapp")));
        QCOMPARE(recorded(QStringLiteral("fakeapp")), QStringList{doc});
    }
};

BRELWICK_TEST_MAIN(TestNavComputer)
#include "tst_nav_computer.moc"
