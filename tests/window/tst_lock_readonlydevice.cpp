// The lock of the read-only device mode: the cloud account signed out, the shown vault saved, unloaded
// and left with a random key, the views back on the root; the window stays on the file view.

#include "windowfixture.h"

#include "vault/zelvaultopener.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelfilesystemtreemodel.h"

#include <QAction>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");
}

class TestLockReadOnlyDevice : public QObject
{
    Q_OBJECT

private slots:
    void lockClosesTheShownVault()
    {
        shortenTimers();
        buildDriveVault(kPassword, false);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        const QStringList args{QStringLiteral("brelwick"), QStringLiteral("-ravelin")};
        ZELStickManager::setArgumentSource([args] { return args; });
        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls, {QStringLiteral("-ravelin")});
        QVERIFY(!w->init());
        QVERIFY(w->isReadOnlyDeviceMode());

        // What the adoption of a found vault does once the cloud account has given its key.
        ZELFileSystem *root = ZELFileSystem::getInstance();
        ZELVault *vault = root->addVault(QStringLiteral("Found"), vaultFolder(), ZELCipherNone, ZELKey());
        QCOMPARE(int(ZELVaultOpener::open(vault, ZELKey(kPassword))), int(ZELVaultOpenResult::Opened));
        const QString openedKey = vault->vaultKey().toHex();
        vault->addFolder(QStringLiteral("Added while open"));
        w->updateView(vault);
        w->findChild<QAction *>(QStringLiteral("actionMoveBack"))->setEnabled(true);

        QSignalSpy locked(w, &MainWindow::appLocked);
        w->on_actionLock_triggered();
        QCOMPARE(calls.signOuts, 1);
        QCOMPARE(locked.count(), 0);
        QVERIFY(!w->isLocked());
        QVERIFY(!vault->isLoaded());
        QVERIFY(vault->vaultKey().toHex() != openedKey);
        QCOMPARE(ZELFileSystemModel::getInstance(w)->rootItem(), static_cast<ZELItemContainer *>(root));
        QCOMPARE(ZELFileSystemTreeModel::getInstance(w)->rootItem(), static_cast<ZELItemContainer *>(root));
        QVERIFY(!w->findChild<QAction *>(QStringLiteral("actionMoveBack"))->isEnabled());
        QVERIFY(!w->findChild<QAction *>(QStringLiteral("actionLock"))->isEnabled());

        // The change made while open was saved before the unload.
        ZELVault *again = root->addVault(QStringLiteral("Again"), vaultFolder(), ZELCipherNone, ZELKey());
        QCOMPARE(int(ZELVaultOpener::open(again, ZELKey(kPassword))), int(ZELVaultOpenResult::Opened));
        QVERIFY(static_cast<ZELItemContainer *>(again)->getItem(QStringLiteral("Added while open")));

        // With no vault shown it only signs out again.
        w->on_actionLock_triggered();
        QCOMPARE(calls.signOuts, 2);
        delete w;
        ZELStickManager::setArgumentSource({});
    }
};

BRELWICK_TEST_MAIN(TestLockReadOnlyDevice)
#include "tst_lock_readonlydevice.moc"
