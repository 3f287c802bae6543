// What the window offers for a selection: the enabled and visible actions, Paste's path rules, the one
// Delete that Ctrl+D reaches, the context menus, the status bar and what a change saves.

#include "navfixture.h"

#include "core/zellocale.h"
#include "vault/zelfolder.h"
#include "views/localfilesystemmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>

#include <sys/stat.h>

using namespace nav_test;
using namespace window_test;
using brelwick_test::ModalDriver;

namespace
{
QByteArray utf16(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
}

// Changes when the file is replaced (every save writes a new file and renames it over the old one).
ino_t inode(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

QStringList entryNames(const QList<QAction *> &entries)
{
    QStringList names;
    for (QAction *a : entries)
        names << (a ? a->objectName() : QStringLiteral("|"));
    return names;
}
} // namespace

class TestNavActions : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ViewFixture *fx = nullptr;
    Tree t;
    ZELFolder *music = nullptr;

    void show(ZELItemContainer *container, const QStringList &selection)
    {
        w->updateView(container);
        selectNames(w, selection);
        // The click that made the selection (on empty space the selection signal does not come).
        QMetaObject::invokeMethod(w, "on_treeView_clicked", Q_ARG(QModelIndex, QModelIndex()));
    }

private slots:
    void initTestCase()
    {
        w = openWindow(&calls);
        fx = new ViewFixture;
        t = buildTree(*fx);
        music = ViewFixture::folder(t.home, QStringLiteral("Music"));
        w->showAddFileScreen();
    }

    void cleanupTestCase()
    {
        delete w;
        delete fx;
    }

    void actionStates_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("selection");
        // Copy Cut Move Rename Delete DeleteVisible RemoveVault RemoveFolder Decrypt NewFolder AddFiles
        // Properties Backup StatusShown ('-': not looked at)
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty space in a vault") << "Home" << QStringList{} << "0000 01 000 1111 1";
        QTest::newRow("empty space at the root") << "" << QStringList{} << "0000 01 000 0000 0";
        QTest::newRow("one file") << "Home" << QStringList{"Report.txt"} << "1111 11 001 1101 1";
        QTest::newRow("one folder") << "Home" << QStringList{"Docs"} << "1111 11 011 1111 1";
        QTest::newRow("a loaded vault") << "" << QStringList{"Work"} << "0001 00 100 1111 1";
        QTest::newRow("a vault not loaded") << "" << QStringList{"Cold"} << "0000 00 100 0011 0";
        QTest::newRow("two vaults") << "" << QStringList{"Home", "Work"}
                                    << "0000 00 000 0000 -"; // Delete hidden by the first vault selected
        QTest::newRow("a file and a folder") << "Home" << QStringList{"Docs", "Report.txt"} << "1110 11 001 0000 1";
    }
    void actionStates()
    {
        QFETCH(QString, where);
        QFETCH(QStringList, selection);
        QFETCH(QString, expected);
        action(w, "actionDetails")->trigger();
        show(where.isEmpty() ? static_cast<ZELItemContainer *>(ZELFileSystem::getInstance())
                             : static_cast<ZELItemContainer *>(t.home),
             selection);
        const QString flags = QString(expected).remove(QLatin1Char(' '));
        auto enabled = [this](const char *name) { return action(w, name)->isEnabled(); };
        const QList<QPair<QString, bool>> seen = {
            {"Copy", enabled("actionCopyItem")},
            {"Cut", enabled("actionCutItem")},
            {"Move", enabled("actionMoveItem")},
            {"Rename", enabled("actionRenameItem")},
            {"Delete", enabled("actionDeleteItem")},
            {"DeleteVisible", action(w, "actionDeleteItem")->isVisible()},
            {"RemoveVault", enabled("actionRemove_Vault")},
            {"RemoveFolder", enabled("actionRemove_Folder")},
            {"Decrypt", enabled("actionDecrypt_File")},
            {"NewFolder", enabled("actionNew_Folder")},
            {"AddFiles", enabled("actionAdd_Files")},
            {"Properties", enabled("actionVaultProperty")},
            {"Backup", enabled("actionBackupVault")},
            {"StatusShown", !child<QLabel>(w, "lblStatusText")->isHidden()},
        };
        QCOMPARE(seen.size(), flags.size());
        QStringList wrong;
        for (int i = 0; i < seen.size(); ++i)
            if (flags.at(i) != QLatin1Char('-') && (flags.at(i) == QLatin1Char('1')) != seen.at(i).second)
                wrong << seen.at(i).first;
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
        QVERIFY(!action(w, "actionRestoreItem")->isEnabled());
    }

    // Paste is offered where the items copied from this vault may go: never into themselves, below
    // themselves or back into the folder they came from.
    void pasteRules_data()
    {
        QTest::addColumn<QString>("shownFolder");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("offered");
        QTest::newRow("the copied folder") << "Home"
                                           << "Docs" << false;
        QTest::newRow("a folder inside it") << "Home/Docs"
                                            << "2019" << false;
        QTest::newRow("the folder holding it") << "Home"
                                               << "" << false;
        QTest::newRow("a sibling folder") << "Home"
                                          << "Music" << true;
        QTest::newRow("a file") << "Home"
                                << "Report.txt" << false;
    }
    void pasteRules()
    {
        QFETCH(QString, shownFolder);
        QFETCH(QString, selected);
        QFETCH(bool, offered);
        w->enterContainer(t.home); // this vault's cipher and key are the current ones
        w->rememberClipboardOrigin(int(t.home->cipher()), t.home->vaultKey());
        auto *data = new QMimeData;
        data->setData(QStringLiteral("application/x-qt-windows-mime;value='Copy'"), utf16(QStringLiteral("Home/Docs")));
        QApplication::clipboard()->setMimeData(data);
        show(static_cast<ZELItemContainer *>(ZELFileSystem::getInstance()->findItemByPath(shownFolder)),
             selected.isEmpty() ? QStringList{} : QStringList{selected});
        QCOMPARE(w->canPasteItems(), offered);
        QCOMPARE(action(w, "actionPasteItem")->isEnabled(), offered);
    }

    // Items copied under another key: what the clipboard holds for other programs decides.
    void pasteFromElsewhere()
    {
        w->enterContainer(t.home);
        w->rememberClipboardOrigin(int(t.work->cipher()), t.work->vaultKey());
        show(t.home, {QStringLiteral("Music")});
        auto *inApp = new QMimeData;
        inApp->setData(QStringLiteral("application/x-qt-windows-mime;value='Cut'"), utf16(QStringLiteral("Work/x")));
        QApplication::clipboard()->setMimeData(inApp);
        QVERIFY(!w->canPasteItems());
        auto *files = new QMimeData;
        files->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/some file.txt"))});
        QApplication::clipboard()->setMimeData(files);
        QVERIFY(w->canPasteItems());
        QApplication::clipboard()->clear();
        QVERIFY(!w->canPasteItems());
    }

    // Ctrl+D, and the Delete key as on every Linux desktop, reach the vault's Delete after a vault item was
    // selected, and the computer pane's Delete after a local file was: never both, which would fire neither.
    void oneDeleteOnKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << int(Qt::ControlModifier);
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    }
    void oneDeleteOnKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto press = [&] { QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers)); };
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QSignalSpy vaultDelete(action(w, "actionDeleteItem"), &QAction::triggered);
        QSignalSpy localDelete(action(w, "actionLocalDeleteItem"), &QAction::triggered);

        // Each Delete asks first; No leaves the files alone.
        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::No).answerMessageBox(QMessageBox::No).answerMessageBox(QMessageBox::No);
        show(t.home, {QStringLiteral("Report.txt")});
        press();
        QCOMPARE(vaultDelete.count(), 1);
        QCOMPARE(localDelete.count(), 0);
        // The question box had the focus; shortcuts need the window active again.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));

        const QString local = brelwick_test::testRoot() + QStringLiteral("/local");
        QDir().mkpath(local);
        brelwick_test::makeFile(local + QStringLiteral("/a.txt"), "a");
        auto *list = child<QTreeView>(w, "fsTreeView");
        // List the folder and click its file, as the user does.
        auto *model = qobject_cast<LocalFileSystemModel *>(list->model());
        QVERIFY(model);
        model->setRootPath(local);
        BRELWICK_TRY_COMPARE(model->rowCount(), 1);
        list->setFocus();
        const QRect rect = list->visualRect(model->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QVERIFY(action(w, "actionLocalDeleteItem")->isEnabled());
        QVERIFY(!action(w, "actionDeleteItem")->isEnabled());
        press();
        QCOMPARE(localDelete.count(), 1);
        QCOMPARE(vaultDelete.count(), 1);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));

        // Back in the vault: the local actions leave the window again.
        show(t.home, {QStringLiteral("Report.txt")});
        QVERIFY(action(w, "actionLocalDeleteItem")->isEnabled());
        press();
        QCOMPARE(vaultDelete.count(), 2);
        QCOMPARE(localDelete.count(), 1);
        BRELWICK_VERIFY_DRIVER(driver);
    }

    void contextMenuEntries()
    {
        show(t.home, {QStringLiteral("Report.txt")});
        const QList<QAction *> entries = w->vaultContextMenuActions();
        QCOMPARE(entryNames(entries).join(QLatin1Char(' ')),
                 QStringLiteral("actionCopyItem actionCutItem actionPasteItem actionMoveItem | actionBackupVault "
                                "actionRestoreItem actionAdd_Files actionDecrypt_File | actionNew_Folder | "
                                "actionRenameItem | actionDeleteItem actionVaultProperty"));
        QVERIFY(!action(w, "actionRestoreItem")->isVisible());
        QVERIFY(action(w, "actionDeleteItem")->isVisible());
        QCOMPARE(entryNames(w->headerContextMenuActions()),
                 (QStringList{"actionShowDateModified", "actionShowDateCreated", "actionShowOriginalSize"}));
        QCOMPARE(entryNames(w->localContextMenuActions()),
                 (QStringList{"actionLocalRenameItem", "actionLocalDeleteItem"}));
    }

    void statusText_data()
    {
        QTest::addColumn<int>("cipher");
        QTest::addColumn<bool>("figures");
        QTest::addColumn<quint64>("freeBytes");
        QTest::addColumn<quint64>("totalBytes");
        QTest::addColumn<quint64>("vaultSize");
        QTest::addColumn<QString>("text");
        const quint64 gib = quint64(1) << 30;
        QTest::newRow("example")
            << 2 << true << 2 * gib << 8 * gib << quint64(4096)
            << "Work, Vault Protection: AES256\n2.00\u00a0GB free on disk out of 8.00\u00a0GB (75.00% used)";
        QTest::newRow("total 0") << 2 << true << quint64(0) << quint64(0) << quint64(4096)
                                 << "Work, Vault Protection: AES256\n (0.00% used)";
        QTest::newRow("empty vault")
            << 1 << true << 2 * gib << 8 * gib << quint64(0)
            << "Work, Vault Protection: AES128\n2.00\u00a0GB free on disk out of 8.00\u00a0GB (0.00% used)";
        QTest::newRow("a tiny share")
            << 4 << true << 1000 * gib - gib / 4 << 1000 * gib << quint64(4096)
            << "Work, Vault Protection: AES1024\n999.75\u00a0GB free on disk out of 1000.00\u00a0GB "
               "(0.025% used)";
        QTest::newRow("no figures") << 3 << false << quint64(0) << quint64(0) << quint64(4096)
                                    << "Work, Vault Protection: AES512\n";
    }
    void statusText()
    {
        QFETCH(int, cipher);
        QFETCH(bool, figures);
        QFETCH(quint64, freeBytes);
        QFETCH(quint64, totalBytes);
        QFETCH(quint64, vaultSize);
        QFETCH(QString, text);
        QCOMPARE(MainWindow::vaultStatsText(QStringLiteral("Work"), cipher, figures, freeBytes, totalBytes, vaultSize),
                 text);
    }

    // The figures in the interface language's digits; a name in Arabic letters on an English screen keeps its
    // place before the protection instead of turning the line around.
    void statusTextLanguages()
    {
        const quint64 gib = quint64(1) << 30;
        ZELLocale::apply(QStringLiteral("de_DE"));
        const QString german = MainWindow::vaultStatsText(QStringLiteral("Work"), 2, true, 2 * gib, 8 * gib, 4096);
        ZELLocale::apply(QStringLiteral("ar_AR"));
        const QString arabic = MainWindow::vaultStatsText(QStringLiteral("Work"), 1, true, 0, 0, 4096);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(german,
                 QStringLiteral(
                     "Work, Vault Protection: AES256\n2,00\u00a0GB free on disk out of 8,00\u00a0GB (75,00% used)"));
        QCOMPARE(arabic, QString::fromUtf8("Work, Vault Protection: AES128\n (\u0660\u066b\u0660\u0660% used)"));
        const QString name = QString::fromUtf8("\u0645\u062d\u0631\u0643 USB");
        QVERIFY(QApplication::layoutDirection() == Qt::LeftToRight);
        QCOMPARE(MainWindow::vaultStatsText(name, 1, false, 0, 0, 4096),
                 QChar(0x2066) + name + QChar(0x2069) + QStringLiteral(", Vault Protection: AES128\n"));
    }

    // The status bar of a vault that is empty, and after a file came in.
    void statusBarAfterChange()
    {
        ZELVault *empty = fx->vault(QStringLiteral("Empty"));
        w->updateView(empty);
        auto *label = child<QLabel>(w, "lblStatusText");
        QVERIFY(label->isVisible());
        QVERIFY2(label->text().startsWith(QStringLiteral("Empty, Vault Protection: AES128\n")),
                 qPrintable(label->text()));
        QVERIFY2(label->text().endsWith(QStringLiteral("(0.00% used)")), qPrintable(label->text()));

        ViewFixture::file(empty, QStringLiteral("big.bin"), 1 << 20, 1 << 20);
        w->onFileSystemChanged(empty);
        w->updateView(empty);
        // The disk is shared with other programs: its figures may move between two reads.
        QVERIFY2(label->text().contains(QStringLiteral(" free on disk out of ")), qPrintable(label->text()));
        QVERIFY2(!label->text().endsWith(QStringLiteral("(0.00% used)")), qPrintable(label->text()));

        // The login page shows no status bar.
        child<QStackedWidget>(w, "centralStackedWidget")->setCurrentIndex(0);
        w->updateVaultStats(empty);
        QVERIFY(label->isHidden());
        QVERIFY(child<QLabel>(w, "lblStatusIcon")->isHidden());
        child<QStackedWidget>(w, "centralStackedWidget")->setCurrentIndex(1);
    }

    // A change inside a vault saves that vault only; a change of the vault list writes the list and
    // saves only the vaults that need it.
    void changePropagation()
    {
        const QString homeIndex = fx->folderOf(QStringLiteral("Home")) + QStringLiteral("/index.dat");
        const QString workIndex = fx->folderOf(QStringLiteral("Work")) + QStringLiteral("/index.dat");
        const ino_t workBefore = inode(workIndex);
        const ino_t homeBefore = inode(homeIndex);
        w->onFileSystemChanged(t.y2019);
        QVERIFY(inode(homeIndex) != homeBefore);
        QVERIFY(fileBytes(homeIndex).size() > 0);
        QCOMPARE(inode(workIndex), workBefore);

        const QString list = settingsFolder() + QStringLiteral("/filesystem.dat");
        QFile::remove(list);
        QVERIFY(t.work->save() == 0);
        const ino_t workSaved = inode(workIndex);
        const ino_t homeSaved = inode(homeIndex);
        t.home->setSaveNeeded();
        ModalDriver driver;
        w->onFileSystemChanged(ZELFileSystem::getInstance());
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(QFileInfo(list).size() > 0);
        QCOMPARE(inode(workIndex), workSaved);
        QVERIFY(inode(homeIndex) != homeSaved);
        QVERIFY(!t.home->isSaveNeeded());
    }

    // A vault whose folder is gone is passed over without a box.
    void missingVaultFolder()
    {
        ZELVault *lost = fx->vault(QStringLiteral("Lost"));
        QVERIFY(QDir(fx->folderOf(QStringLiteral("Lost"))).removeRecursively());
        lost->setSaveNeeded();
        ModalDriver driver;
        w->onFileSystemChanged(lost);
        w->onFileSystemChanged(ZELFileSystem::getInstance());
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(!QFileInfo::exists(fx->folderOf(QStringLiteral("Lost"))));
        lost->setLoaded(false); // nothing for the shutdown to save
    }
};

BRELWICK_TEST_MAIN(TestNavActions)
#include "tst_nav_actions.moc"
