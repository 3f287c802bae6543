// Disconnect Vault: the selected vault leaves the list and the vault list file, every file of its folder
// stays, and adding the folder again brings it back. A vault that cannot be saved stays with its changes;
// of two entries of one name, only the disconnected vault's goes.

#include "heldsaves.h"
#include "vaultsfixture.h"

#include <QProgressDialog>

using namespace window_test;
using namespace vaults_test;

namespace
{
// The question says that the vault's files stay where they are.
const QString kQuestion =
    QStringLiteral("Do you really want to remove the selected vault? Its files stay on the drive; "
                   "Add Existing Vault brings it back.");
} // namespace

class TestVaultsDisconnect : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;

    ZELFileSystem *root() const { return ZELFileSystem::getInstance(); }
    ZELVault *drive() const { return vaultNamed(QStringLiteral("USB Flash Drive")); }

    // Disconnect on the item selected in the container, answering the question and the boxes after it.
    QStringList disconnect(ZELItemContainer *container, ZELItem *item, QMessageBox::StandardButton answer, int boxes)
    {
        selectIn(w, container, item);
        brelwick_test::ModalDriver driver;
        // The wait box of a save that waits for another one.
        driver.ignore([](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget) != nullptr; });
        driver.answerMessageBox(answer);
        for (int i = 0; i < boxes; ++i)
            driver.answerMessageBox(QMessageBox::Ok);
        // The action is enabled for a selected vault only; its handler is reached for any item all the same.
        QAction *remove = action(w, "actionRemove_Vault");
        if (item->isVault())
        {
            [&] { QVERIFY(remove->isEnabled()); }();
            remove->trigger();
        }
        else
        {
            QMetaObject::invokeMethod(w, "on_actionRemove_Vault_triggered");
        }
        [&] { BRELWICK_VERIFY_DRIVER(driver); }();
        return boxTexts(driver);
    }

private slots:
    void initTestCase() { w = loggedInWindow(&calls); }

    void questionAndRefusals()
    {
        QCOMPARE(disconnect(root(), drive(), QMessageBox::No, 0), QStringList{kQuestion});
        QVERIFY(drive());

        ZELItem *folder = static_cast<ZELItemContainer *>(drive())->getItem(QStringLiteral("Kept folder"));
        QVERIFY(folder);
        QCOMPARE(disconnect(drive(), folder, QMessageBox::Yes, 1),
                 (QStringList{kQuestion, QStringLiteral("The selected item is not a vault.")}));
        QVERIFY(drive());
        QCOMPARE(entriesWithId(drive()->GetId()), 1);
    }

    // Its changes exist only in memory: the vault stays, loaded, with them.
    void failingSaveKeepsTheVault()
    {
        drive()->addFolder(QStringLiteral("Unsaved"));
        failWritesOf(QStringLiteral("index.dat"));
        const QStringList texts = disconnect(root(), drive(), QMessageBox::Yes, 1);
        failWritesOf(QString());
        QCOMPARE(texts.value(1),
                 QStringLiteral("The vault USB Flash Drive could not be saved, so it stays in the list with its "
                                "changes."));
        QVERIFY(drive());
        QVERIFY(drive()->isLoaded());
        QVERIFY(static_cast<ZELItemContainer *>(drive())->getItem(QStringLiteral("Unsaved")));
        QCOMPARE(entriesWithId(drive()->GetId()), 1);
    }

    void filesStayAndTheFolderComesBack()
    {
        QCOMPARE(drive()->save(), 0);
        const QUuid id = drive()->GetId();
        const QMap<QString, QByteArray> files = snapshot(vaultFolder());
        QCOMPARE(disconnect(root(), drive(), QMessageBox::Yes, 0).size(), 1);
        QVERIFY(!drive());
        QCOMPARE(entriesWithId(id), 0);
        QCOMPARE(shownContainer(), static_cast<ZELItemContainer *>(root()));
        int result = -1;
        QCOMPARE(readVaultList(kPassword, &result).size(), 0);
        QCOMPARE(result, 0);
        QCOMPARE(snapshot(vaultFolder()), files);

        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("folder"), fileDialog(), typeFolder(vaultFolder()));
        driver.expect(QStringLiteral("password"), inputDialog(), typeText(kPassword));
        action(w, "actionAdd_Existing_Vault")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(drive());
        QCOMPARE(drive()->GetId(), id);
        QVERIFY(static_cast<ZELItemContainer *>(drive())->getItem(QStringLiteral("Unsaved")));
        QVERIFY(static_cast<ZELItemContainer *>(drive())->getItem(QStringLiteral("Kept folder")));
        QCOMPARE(entryNames(readVaultList(kPassword, &result)), QStringList{QStringLiteral("USB Flash Drive")});
    }

    // Two entries of one name (two vaults adopted under the same name elsewhere): the registry entry that
    // goes is the disconnected vault's own.
    void sameNamedEntriesStayApart()
    {
        const QString base = brelwick_test::testRoot() + QStringLiteral("/twins/");
        QList<ZELVault *> twins;
        for (const char *leaf : {"one", "two"})
        {
            const QString folder = base + QLatin1String(leaf);
            QVERIFY(QDir().mkpath(folder));
            ZELVault *vault = root()->addVault(QStringLiteral("Twin"), folder, ZELCipherAES128, ZELKey());
            vault->setLoaded(true);
            QCOMPARE(root()->addNewVault(vault), 0);
            QCOMPARE(vault->save(), 0);
            twins << vault;
        }
        ZELFileSystemEntryList entries = root()->vaultEntries();
        for (ZELFileSystemEntry &entry : entries)
            if (entry.id == twins.at(1)->GetId())
                entry.name = QStringLiteral("Twin");
        root()->setVaultEntries(entries);
        const QUuid first = twins.at(0)->GetId();
        const QUuid second = twins.at(1)->GetId();
        QVERIFY(twins.at(1)->GetDisplayName() != QLatin1String("Twin"));

        QCOMPARE(disconnect(root(), twins.at(1), QMessageBox::Yes, 0).size(), 1);
        QCOMPARE(entriesWithId(second), 0);
        QCOMPARE(entriesWithId(first), 1);
        QVERIFY(vaultNamed(QStringLiteral("Twin")));
        QVERIFY(QFileInfo(base + QStringLiteral("two/index.dat")).isFile());
    }

    // Work of this program holds the vault's saves (an add's or a sync run's commit on its own thread): the
    // disconnect waits in the box with the window alive, saves the vault's change, then takes it off the list.
    void disconnectWaitsForThisProgramsSaveWithTheWindowAlive()
    {
        const QString folder = brelwick_test::testRoot() + QStringLiteral("/busy");
        QVERIFY(QDir().mkpath(folder));
        ZELVault *vault = root()->addVault(QStringLiteral("Busy"), folder, ZELCipherAES128, ZELKey());
        vault->setLoaded(true);
        QCOMPARE(root()->addNewVault(vault), 0);
        QCOMPARE(vault->save(), 0);
        const QUuid id = vault->GetId();
        const ZELKey key = vault->vaultKey();
        QVERIFY(vault->addFolder(QStringLiteral("Waited")));
        HeldSaves held(vault);
        const QStringList texts = disconnect(root(), vault, QMessageBox::Yes, 0);
        const qint64 longest = held.longestStall();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(longest < HeldSaves::kHoldMs * 2 / 3, qPrintable(QString::number(longest)));
        QCOMPARE(entriesWithId(id), 0);
        ZELVault fresh(nullptr, QStringLiteral("fresh"), folder, ZELCipherAES128, key);
        QCOMPARE(fresh.load(), 0);
        QVERIFY(fresh.getItem(QStringLiteral("Waited")));
    }

    void cleanupTestCase() { delete w; }

private:
    static ZELItemContainer *shownContainer() { return ZELFileSystemModel::getInstance()->rootItem(); }
};

BRELWICK_TEST_MAIN(TestVaultsDisconnect)
#include "tst_vaults_disconnect.moc"
