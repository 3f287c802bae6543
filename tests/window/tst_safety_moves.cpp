// Moves into a vault from the computer: a Shift-drop of files and a file manager's cut pasted into the
// vault remove their sources only once the vault's save went through, and only those the vault holds.

#include "filesfixture.h"

#include "core/zelsettings.h"
#include "views/zeltreeview.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QUrl>

using namespace files_test;
using brelwick_test::ModalDriver;

namespace
{
// Every write of the vault's index fails (the stick refuses to write).
void failIndexWrites(bool fail)
{
    if (!fail)
    {
        Cindral::AtomicFile::setFailureInjector({});
        return;
    }
    Cindral::AtomicFile::setFailureInjector([](Cindral::AtomicFile::Step, const QString &target) {
        return QFileInfo(target).fileName() == QLatin1String("index.dat");
    });
}

// Enter, move and drop of the data on an empty spot of the view: the drop goes into the shown container.
void dropOn(QAbstractItemView *view, QMimeData *data, Qt::KeyboardModifiers modifiers)
{
    const QPoint spot(view->viewport()->width() / 2, view->viewport()->height() - 5);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(spot, actions, data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(spot, actions, data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(view->viewport(), &move);
    QDropEvent drop(spot, actions, data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(view->viewport(), &drop);
}

// What a new vault object reading the folder finds at the name.
bool freshVaultHolds(const QString &folder, const ZELKey &key, const QString &name)
{
    ZELVault fresh(nullptr, QStringLiteral("fresh"), folder, ZELCipherAES128, key);
    return fresh.load() == 0 && fresh.getItem(name) != nullptr;
}
} // namespace

class TestSafetyMoves : public QObject
{
    Q_OBJECT

    Fixture f;

    QAbstractItemView *details() const { return f.window->findChild<QAbstractItemView *>(QStringLiteral("treeView")); }

private slots:
    void initTestCase()
    {
        f.open();
        ZELSettings::getInstance()->setValue(QStringLiteral("DoNotAsk"), true);
        // The details view shows the vault, as after a login (this window skipped the start-up).
        auto *tree = qobject_cast<ZELTreeView *>(details());
        tree->mainWindow = f.window;
        if (!tree->model())
            tree->setModel(ZELFileSystemModel::getInstance());
        f.window->findChild<QStackedWidget *>(QStringLiteral("zelViewStackedWidget"))->setCurrentIndex(0);
    }

    void cleanup()
    {
        failIndexWrites(false);
        QGuiApplication::clipboard()->clear();
    }

    // A Shift-drop of a file and a folder: the sources go only when the vault was saved with them.
    void moveDrop_data()
    {
        QTest::addColumn<bool>("saveFails");
        QTest::newRow("saved") << false;
        QTest::newRow("index not written") << true;
    }
    void moveDrop()
    {
        QFETCH(bool, saveFails);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString file = f.plain(QStringLiteral("drop-%1.txt").arg(tag), "dropped");
        const QString folder = f.dir.path() + QStringLiteral("/drop-folder-") + tag;
        brelwick_test::makeFile(folder + QStringLiteral("/inner.txt"), "inner");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file), QUrl::fromLocalFile(folder)});
        f.window->updateView(f.vault);
        failIndexWrites(saveFails);
        ModalDriver driver;
        // The batch cannot list its files: one box says so, and the drop's refresh does not tell it again.
        if (saveFails)
            driver.expect(QStringLiteral("not added"), ModalDriver::messageBox(), window_test::pressFirstButton());
        dropOn(details(), &data, Qt::ShiftModifier);
        failIndexWrites(false);
        BRELWICK_VERIFY_DRIVER(driver);
        if (saveFails)
        {
            // Removals run on the pool: give a wrongly started one a moment, since none may happen.
            brelwick_test::settle(100);
            // It names the cause and the first file of the two not added (files go in descending order of path).
            QCOMPARE(driver.seen().size(), 1);
            QCOMPARE(
                driver.seen().first().text,
                QStringLiteral("The vault V could not be saved, so [%1] was not added. Files not added: 2.").arg(file));
            QVERIFY(!ZELFileSystem::getInstance()->findItemByPath(QStringLiteral("V/") + QFileInfo(file).fileName()));
            QVERIFY(QFileInfo::exists(file));
            QVERIFY(QFileInfo::exists(folder + QStringLiteral("/inner.txt")));
            QVERIFY(!freshVaultHolds(f.vaultFolder(), f.vault->vaultKey(), QFileInfo(file).fileName()));
        }
        else
        {
            BRELWICK_TRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(file) && !QFileInfo::exists(folder), 20000);
            QVERIFY(freshVaultHolds(f.vaultFolder(), f.vault->vaultKey(), QFileInfo(file).fileName()));
            QCOMPARE(f.plainOf(QStringLiteral("V/drop-folder-saved/inner.txt")), QByteArray("inner"));
        }
    }

    // A source whose item the batch did not write (the user kept the vault's own file) stays.
    void moveDropKeepsWhatWasNotAdded()
    {
        f.addToVault(f.vault, QStringLiteral("kept.txt"), "the vault's own");
        QCOMPARE(f.vault->save(), 0);
        const QString clash = f.plain(QStringLiteral("kept.txt"), "the computer's");
        const QString fresh = QFileInfo(clash).absolutePath() + QStringLiteral("/new.txt");
        brelwick_test::makeFile(fresh, "new");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(clash), QUrl::fromLocalFile(fresh)});
        f.window->updateView(f.vault);
        ModalDriver driver;
        driver.expect(QStringLiteral("replace?"), ModalDriver::messageBox(), pressButtonAt(2)); // " No "
        dropOn(details(), &data, Qt::ShiftModifier);
        BRELWICK_VERIFY_DRIVER(driver);
        // The kept source must not be removed by the pool: a short spell in which nothing may happen.
        brelwick_test::settle(100);
        QVERIFY(QFileInfo::exists(clash));
        QCOMPARE(f.plainOf(QStringLiteral("V/kept.txt")), QByteArray("the vault's own"));
    }

    // A file manager's Cut pasted into the vault is a move; its Copy is not. GNOME's and Thunar's clipboard says
    // which in its own format; Dolphin's offers the URL list with KDE's mark of a cut beside it.
    void fileManagerPaste_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<bool>("kde");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("sourceGoes");
        QTest::newRow("cut") << QByteArray("cut") << false << false << true;
        QTest::newRow("copy") << QByteArray("copy") << false << false << false;
        QTest::newRow("cut, index not written") << QByteArray("cut") << false << true << false;
        QTest::newRow("KDE cut") << QByteArray("1") << true << false << true;
        QTest::newRow("KDE copy") << QByteArray("0") << true << false << false;
        QTest::newRow("KDE cut, index not written") << QByteArray("1") << true << true << false;
    }
    void fileManagerPaste()
    {
        QFETCH(QByteArray, verb);
        QFETCH(bool, kde);
        QFETCH(bool, saveFails);
        QFETCH(bool, sourceGoes);
        const QString name = QStringLiteral("pasted-%1.txt").arg(QTest::currentDataTag()).remove(QLatin1Char(','));
        const QString source = f.plain(name.simplified().replace(QLatin1Char(' '), QLatin1Char('-')), "pasted");
        auto *data = new QMimeData;
        if (kde)
        {
            data->setUrls({QUrl::fromLocalFile(source)});
            data->setData(QStringLiteral("application/x-kde-cutselection"), verb);
        }
        else
        {
            data->setData(QStringLiteral("x-special/gnome-copied-files"),
                          verb + '\n' + QUrl::fromLocalFile(source).toEncoded());
        }
        QGuiApplication::clipboard()->setMimeData(data);
        f.window->updateView(f.vault);
        details()->setFocus();
        details()->clearSelection();
        failIndexWrites(saveFails);
        ModalDriver driver;
        // The batch cannot list the file: one box, naming it and the cause.
        if (saveFails)
            driver.expect(QStringLiteral("not added"), ModalDriver::messageBox(), window_test::pressFirstButton());
        f.window->findChild<QAction *>(QStringLiteral("actionPasteItem"))->trigger();
        failIndexWrites(false);
        BRELWICK_VERIFY_DRIVER(driver);
        if (saveFails)
            QCOMPARE(driver.seen().first().text,
                     QStringLiteral("The vault V could not be saved, so [%1] was not added. Files not added: 1.")
                         .arg(source));
        if (sourceGoes)
        {
            BRELWICK_TRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(source), 20000);
            QVERIFY(freshVaultHolds(f.vaultFolder(), f.vault->vaultKey(), QFileInfo(source).fileName()));
            // The cut is done: the clipboard no longer offers the moved file.
            const QMimeData *after = QGuiApplication::clipboard()->mimeData();
            QVERIFY(!after || (!after->hasUrls() && !after->hasFormat(QStringLiteral("x-special/gnome-copied-files"))));
        }
        else
        {
            // The source must stay: a short spell in which the pool may not remove it.
            brelwick_test::settle(100);
            QVERIFY(QFileInfo::exists(source));
            // A file the vault could not list is not in it: the source is all there is, and it stays.
            ZELItem *item =
                ZELFileSystem::getInstance()->findItemByPath(QStringLiteral("V/") + QFileInfo(source).fileName());
            QCOMPARE(item != nullptr, !saveFails);
            if (!saveFails)
                QCOMPARE(f.plainOf(QStringLiteral("V/") + QFileInfo(source).fileName()), QByteArray("pasted"));
            QVERIFY(!saveFails || !freshVaultHolds(f.vaultFolder(), f.vault->vaultKey(), QFileInfo(source).fileName()));
        }
    }

    void cleanupTestCase() { delete f.window; }
};

BRELWICK_TEST_MAIN(TestSafetyMoves)
#include "tst_safety_moves.moc"
