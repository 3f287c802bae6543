// Drives pulled and put back while the program runs: the vault of a pulled drive unloads (its working
// copies kept, the views back at the root), it loads again wherever the drive is mounted next, two
// entries of one name keep their own vaults, and a vault on a local disk is never unloaded.

#include "upkeepfixture.h"

#include "operations/zelfilewatcher.h"
#include "vault/zelfile.h"

#include <QStackedWidget>

using namespace window_test;
using namespace upkeep_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");

QString media(const QString &name)
{
    return brelwick_test::testRoot() + QStringLiteral("/media/") + name;
}

// The drive leaves the table and its mount point goes away (renamed, so that the files can come back).
void pull(const QString &serial, const QString &from, const QString &keptAs)
{
    attached().remove(serial);
    QVERIFY(QDir().rename(media(from), media(keptAs)));
}

void insert(const QString &serial, const QString &keptAs, const QString &at)
{
    QVERIFY(QDir().rename(media(keptAs), media(at)));
    attached().insert(serial, mountPoint(at));
}
} // namespace

class TestUpkeepDrives : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ZELFileSystemEntry alpha, twin1, twin2, local;

private slots:
    void initTestCase()
    {
        shortenTimers();
        installDriveTable();
        attached().insert(QStringLiteral("SER-A"), mountPoint(QStringLiteral("a")));
        attached().insert(QStringLiteral("SER-T1"), mountPoint(QStringLiteral("t1")));
        attached().insert(QStringLiteral("SER-T2"), mountPoint(QStringLiteral("t2")));
        ZELStickManager::update();
        alpha = makeVault(QStringLiteral("Alpha"), media(QStringLiteral("a/Vaults/Alpha")), ZELVaultFlashDrive,
                          QStringLiteral("SER-A"), QStringLiteral("Vaults/Alpha"), kPassword,
                          QStringLiteral("Inside Alpha"));
        twin1 = makeVault(QStringLiteral("Twin"), media(QStringLiteral("t1/Twin")), ZELVaultFlashDrive,
                          QStringLiteral("SER-T1"), QStringLiteral("Twin"), kPassword, QStringLiteral("First twin"));
        twin2 = makeVault(QStringLiteral("Twin"), media(QStringLiteral("t2/Twin")), ZELVaultFlashDrive,
                          QStringLiteral("SER-T2"), QStringLiteral("Twin"), kPassword, QStringLiteral("Second twin"));
        const QString localFolder = brelwick_test::testRoot() + QStringLiteral("/disk/Local");
        local = makeVault(QStringLiteral("Local"), localFolder, ZELVaultLocalDisk, QStringLiteral("this-host"),
                          localFolder, kPassword, QStringLiteral("Inside Local"));
        for (const ZELFileSystemEntry *e : {&alpha, &twin1, &twin2, &local})
            QVERIFY(!e->id.isNull());
        writeVaultList({alpha, twin1, twin2, local}, kPassword);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});

        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        brelwick_test::ModalDriver driver;
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
        for (const ZELFileSystemEntry *e : {&alpha, &twin1, &twin2, &local})
        {
            ZELVault *vault = vaultWithId(e->id);
            QVERIFY2(vault && vault->isLoaded(), qPrintable(e->path));
        }
    }

    // The user is inside the vault, with one of its files open, when the drive is pulled.
    void pulledDriveUnloadsItsVault()
    {
        ZELVault *vault = vaultWithId(alpha.id);
        auto *inside = item_cast<ZELItemContainer *>(vault->getItem(QStringLiteral("Inside Alpha")));
        QVERIFY(inside);
        const QString source = brelwick_test::testRoot() + QStringLiteral("/notes.txt");
        brelwick_test::makeFile(source, "first words");
        ZELFile *file = inside->addFile(source);
        file->encrypt(source);
        QCOMPARE(vault->save(), 0);
        const QString copy = generateTempFilePath(MainWindow::tempPath, file);
        brelwick_test::makeFile(copy, "edited, not yet saved back");
        w->workingCopies()->addFile(copy, file);
        w->updateView(inside);
        QCOMPARE(shown(), inside);

        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok); // the kept working copies
        pull(QStringLiteral("SER-A"), QStringLiteral("a"), QStringLiteral("a-pulled"));
        volumeEvent(false);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(driver.seen().first().text.contains(copy));
        QCOMPARE(driver.seen().first().icon, int(QMessageBox::Warning));

        QVERIFY(!vault->isLoaded());
        QCOMPARE(vaultWithId(alpha.id), vault); // the object and its entry stay for the drive's return
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(ZELFileSystem::getInstance()));
        QVERIFY(!w->workingCopies()->isBeingWatched(copy));
        QCOMPARE(brelwick_test::readWholeFile(copy), QByteArray("edited, not yet saved back"));
        for (const ZELFileSystemEntry *e : {&twin1, &twin2, &local})
            QVERIFY(vaultWithId(e->id)->isLoaded());

        // The kept copy survives the lock's wipe too: it may hold the only copy of the edit.
        w->workingCopies()->removeWatchingFiles();
        QVERIFY(QFileInfo::exists(copy));
    }

    void reinsertedElsewhereLoadsThere()
    {
        insert(QStringLiteral("SER-A"), QStringLiteral("a-pulled"), QStringLiteral("b"));
        volumeEvent(true);
        ZELVault *vault = vaultWithId(alpha.id);
        QVERIFY(vault->isLoaded());
        QCOMPARE(vault->getFullPhysicalVaultPath(), mountPoint(QStringLiteral("b")) + QStringLiteral("Vaults/Alpha"));
        QVERIFY(ZELFileSystem::getInstance()->findItemByPath(QStringLiteral("Alpha/Inside Alpha/notes.txt")));
    }

    // Pulled and put back at another mount point within one poll: only the mount is reported, and the loaded
    // vault must not go on writing to the folder that went.
    void movedBetweenTwoPolls()
    {
        attached().remove(QStringLiteral("SER-A"));
        insert(QStringLiteral("SER-A"), QStringLiteral("b"), QStringLiteral("c"));
        volumeEvent(true);
        ZELVault *vault = vaultWithId(alpha.id);
        QVERIFY(vault->isLoaded());
        QCOMPARE(vault->getFullPhysicalVaultPath(), mountPoint(QStringLiteral("c")) + QStringLiteral("Vaults/Alpha"));
        vault->addFolder(QStringLiteral("After the move"));
        QCOMPARE(vault->save(), 0);
        QVERIFY(!QFileInfo::exists(media(QStringLiteral("b"))));
    }

    void sameNamedEntriesKeepTheirOwnVaults()
    {
        ZELVault *first = vaultWithId(twin1.id);
        ZELVault *second = vaultWithId(twin2.id);
        QVERIFY(first != second);
        QCOMPARE(first->GetName(), QStringLiteral("Twin"));

        pull(QStringLiteral("SER-T2"), QStringLiteral("t2"), QStringLiteral("t2-pulled"));
        volumeEvent(false);
        QVERIFY(first->isLoaded());
        QVERIFY(!second->isLoaded());

        insert(QStringLiteral("SER-T2"), QStringLiteral("t2-pulled"), QStringLiteral("t2-again"));
        volumeEvent(true);
        QVERIFY(second->isLoaded());
        QCOMPARE(second->getFullPhysicalVaultPath(), mountPoint(QStringLiteral("t2-again")) + QStringLiteral("Twin"));
        QCOMPARE(first->getFullPhysicalVaultPath(), mountPoint(QStringLiteral("t1")) + QStringLiteral("Twin"));
        QVERIFY(static_cast<ZELItemContainer *>(second)->getItem(QStringLiteral("Second twin")));
        QVERIFY(static_cast<ZELItemContainer *>(first)->getItem(QStringLiteral("First twin")));
    }

    void localVaultIsNeverUnloaded()
    {
        ZELVault *vault = vaultWithId(local.id);
        const QString away = local.path + QStringLiteral("-away");
        QVERIFY(QDir().rename(local.path, away));
        volumeEvent(false);
        QVERIFY(vault->isLoaded());
        QVERIFY(static_cast<ZELItemContainer *>(vault)->getItem(QStringLiteral("Inside Local")));
        QVERIFY(QDir().rename(away, local.path));
    }

    void cleanupTestCase()
    {
        delete w;
        ZELStickManager::setEnumerator({});
    }
};

BRELWICK_TEST_MAIN(TestUpkeepDrives)
#include "tst_upkeep_drives.moc"
