// The read-only device mode's scan adopts the vault folders it finds without a password: registered and
// listed under a stand-in key, not loaded. The drive's own vault, registered already, passes in
// silence; another folder with a registered id is refused with the clash text; a name that cannot be a
// local path component goes through the rename prompt.

#include "vaultsfixture.h"

using namespace window_test;
using namespace vaults_test;

class TestVaultsFound : public QObject
{
    Q_OBJECT

private slots:
    void scanAdoptsWithoutPassword()
    {
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        const QUuid own = makeVaultFolder(vaultFolder(), QStringLiteral("USB Flash Drive"), kPassword);
        makeVaultFolder(drive() + QStringLiteral("Copy of the vault"), QStringLiteral("Copied"), kPassword, own);
        makeVaultFolder(drive() + QStringLiteral("Travel"), QStringLiteral("Found One"), kPassword);
        makeVaultFolder(drive() + QStringLiteral("Odd/Strange"), QStringLiteral("a|b"), kPassword);
        ZELFileSystemEntry registered;
        registered.id = own;
        registered.name = QStringLiteral("USB Flash Drive");
        registered.path = QStringLiteral("Brelwick Vault");
        registered.kind = ZELVaultFlashDrive;
        ZELFileSystem::getInstance()->setVaultEntries({registered});

        // The scan's order is the file system's: either window may come first.
        QStringList labels;
        const auto answer = [&labels](QWidget *widget) -> QString {
            if (auto *box = qobject_cast<QMessageBox *>(widget))
            {
                box->button(QMessageBox::Ok)->click();
                return QString();
            }
            auto *prompt = qobject_cast<QInputDialog *>(widget);
            if (!prompt)
                return QStringLiteral("neither a box nor a prompt");
            labels << prompt->labelText();
            prompt->setTextValue(QStringLiteral("Renamed"));
            prompt->accept();
            return QString();
        };
        const auto any = [](QWidget *) { return true; };
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("first"), any, answer).expect(QStringLiteral("second"), any, answer);

        const QStringList args{QStringLiteral("brelwick"), QStringLiteral("-ravelin")};
        ZELStickManager::setArgumentSource([args] { return args; });
        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls, {QStringLiteral("-ravelin")});
        QVERIFY(!w->init());
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(boxTexts(driver),
                 QStringList{QStringLiteral("Copied - A Vault with the name you specified already exists. Specify a "
                                            "different vault name and try again.")});
        QCOMPARE(labels, QStringList{QStringLiteral(
                             "a|b - This vault name cannot be used on this computer.\nPlease enter a new name")});

        ZELFileSystem *root = ZELFileSystem::getInstance();
        QStringList names;
        for (ZELItem *item : root->children())
        {
            auto *vault = item_cast<ZELVault *>(item);
            names << vault->GetDisplayName();
            QVERIFY(!vault->isLoaded());
            QCOMPARE(entriesWithId(vault->GetId()), 1);
            // A stand-in key: the real one is unwrapped when the vault is opened.
            ZELKeyChain chain(vault->getKeyFileName());
            ZELKey wrapped;
            QCOMPARE(chain.read(), 0);
            QCOMPARE(chain.getKey(QString(), &wrapped), 0);
            QCOMPARE(wrapped.decrypt(ZELKey(kPassword)), 0);
            QVERIFY(wrapped.toHex() != vault->vaultKey().toHex());
        }
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("Found One"), QStringLiteral("Renamed")}));
        QCOMPARE(entriesWithId(own), 1);
        delete w;
        ZELStickManager::setArgumentSource({});
    }
};

BRELWICK_TEST_MAIN(TestVaultsFound)
#include "tst_vaults_found.moc"
