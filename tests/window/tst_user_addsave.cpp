// After a login by hand, the file batches through the window's own buttons and menus: Add File(s)
// with its file dialog, Save File(s) to with its folder dialog, and Backup Data; each ends with the
// bytes where the user asked for them. The session, ended with a lock, leaves the computer's home folder as
// it found it.

#include "filesfixture.h"
#include "userfixture.h"

#include <QAction>
#include <QDirIterator>
#include <QProgressDialog>
#include <QToolButton>

using namespace window_test;
using namespace edit_test;
using namespace user_test;

namespace
{
brelwick_test::ModalDriver::Matcher progressDialog()
{
    return [](QWidget *w) { return qobject_cast<QProgressDialog *>(w) != nullptr; };
}

// What the home folder's settings, data and cache folders hold, each entry with its size and time; the caches
// that the C library's and fontconfig's own code keep for every program are left out.
QStringList homeTraces()
{
    QStringList seen;
    const QString home = QDir::homePath();
    for (const QString &top : {QStringLiteral("/.config"), QStringLiteral("/.local"), QStringLiteral("/.cache")})
    {
        QDirIterator it(home + top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            const QString path = it.next();
            const QString relative = path.mid(home.size());
            if (relative.startsWith(QLatin1String("/.cache/fontconfig")))
                continue;
            const QFileInfo info(path);
            seen << QStringLiteral("%1 %2 %3")
                        .arg(relative)
                        .arg(info.isDir() ? -1 : info.size())
                        .arg(info.lastModified().toMSecsSinceEpoch());
        }
    }
    seen.sort();
    return seen;
}
} // namespace

class TestUserAddSave : public QObject, public ByHandWindow
{
    Q_OBJECT

    QStringList m_homeBefore;

private slots:
    void initTestCase()
    {
        m_homeBefore = homeTraces();
        QVERIFY(logInByHand());
        QCOMPARE(w->shownContainer(), static_cast<ZELItemContainer *>(vault));
    }

    void cleanupTestCase() { delete w; }

    void addFilesWithTheButton()
    {
        const QString folder = brelwick_test::testRoot() + QStringLiteral("/chosen");
        QVERIFY(writeWholeFile(folder + QStringLiteral("/one.txt"), "first file"));
        QVERIFY(writeWholeFile(folder + QStringLiteral("/two words.txt"), "second file"));
        brelwick_test::ModalDriver driver;
        driver.ignore(progressDialog());
        driver.expect(
            QStringLiteral("the file dialog"), files_test::fileDialog(),
            files_test::choose({folder + QStringLiteral("/one.txt"), folder + QStringLiteral("/two words.txt")}));
        auto *button = w->findChild<QToolButton *>(QStringLiteral("btnAdd_Files"));
        QVERIFY(button && button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        BRELWICK_VERIFY_DRIVER(driver);
        BRELWICK_TRY_VERIFY(item(QStringLiteral("one.txt")) && item(QStringLiteral("two words.txt")));
        QCOMPARE(freshRead(vaultFolder(), vault->vaultKey(), QStringLiteral("one.txt")), QByteArray("first file"));
        QCOMPARE(freshRead(vaultFolder(), vault->vaultKey(), QStringLiteral("two words.txt")),
                 QByteArray("second file"));
        // The rows are there to click.
        QVERIFY(indexOf(item(QStringLiteral("one.txt"))).isValid());
    }

    void saveFilesToAFolderFromTheMenu()
    {
        show(w, vault);
        clickRow(w, item(QStringLiteral("two words.txt")));
        const QString target = brelwick_test::testRoot() + QStringLiteral("/saved");
        QVERIFY(QDir().mkpath(target));
        brelwick_test::ModalDriver driver;
        driver.ignore(progressDialog());
        driver.expect(QStringLiteral("the folder dialog"), files_test::fileDialog(), files_test::choose({target}));
        driver.answerMessageBox(QMessageBox::Ok);
        QVERIFY(chooseFromMenu(w, QStringLiteral("menuFile"), QStringLiteral("actionDecrypt_File")));
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().last().text, QStringLiteral("Selected files are extracted to: [%1]").arg(target));
        QCOMPARE(readWholeFile(target + QStringLiteral("/two words.txt")), QByteArray("second file"));
        QVERIFY(!QFileInfo::exists(target + QStringLiteral("/one.txt")));
    }

    void backupFromTheMenu()
    {
        MainWindow::backupPath = brelwick_test::testRoot() + QStringLiteral("/backups");
        show(w, vault);
        select(w, {});
        QMetaObject::invokeMethod(w, "zelSelectionChanged");
        brelwick_test::ModalDriver driver;
        driver.ignore(progressDialog());
        driver.answerMessageBox(QMessageBox::Ok);
        QVERIFY(chooseFromMenu(w, QStringLiteral("menuTool"), QStringLiteral("actionBackupAllVault")));
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().last().text, QStringLiteral("Backup completed successfully."));
        const QString backups = MainWindow::backupPath + QLatin1Char('/') + vault->GetId().toString();
        const QStringList dated = QDir(backups).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(dated.size(), 1);
        // The copy opens with the vault's key and holds the added files.
        const QString copy = backups + QLatin1Char('/') + dated.first();
        QCOMPARE(freshRead(copy, vault->vaultKey(), QStringLiteral("one.txt")), QByteArray("first file"));
        QCOMPARE(freshRead(copy, vault->vaultKey(), QStringLiteral("two words.txt")), QByteArray("second file"));
    }

    // Nothing of the session stays in the home folder: the file dialogs' history of the folders browsed goes with
    // the program's settings on the drive.
    void homeFolderAsItWas()
    {
        QAction *lock = w->findChild<QAction *>(QStringLiteral("actionLock"));
        QVERIFY(lock);
        lock->trigger();
        QVERIFY(w->isLocked());
        QCOMPARE(homeTraces(), m_homeBefore);
    }
};

BRELWICK_TEST_MAIN(TestUserAddSave)
#include "tst_user_addsave.moc"
