// The read-only device mode by -ravelin: the file view at once, no idle lock, and the vault folders at
// depth 1 and 2 of the drive adopted (depth 3 not).

#include "vaultsfixture.h"

#include <QAction>
#include <QStackedWidget>
#include <QTimer>

using namespace window_test;

class TestRavelin : public QObject
{
    Q_OBJECT

    static void vaultFolder(const QString &path)
    {
        vaults_test::makeVaultFolder(path, QFileInfo(path).fileName(), QStringLiteral("theirs"));
    }

private slots:
    void readOnlyDeviceMode()
    {
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        vaultFolder(drive() + QStringLiteral("Top"));
        vaultFolder(drive() + QStringLiteral("Outer/Inner"));
        vaultFolder(drive() + QStringLiteral("A/B/Deep"));
        // Two of the three files are not a vault.
        brelwick_test::makeFile(drive() + QStringLiteral("Half/index.dat"), "x");
        brelwick_test::makeFile(drive() + QStringLiteral("Half/version.dat"), "x");
        // A folder of that name is not the file.
        vaultFolder(drive() + QStringLiteral("Dirs"));
        QVERIFY(QFile::remove(drive() + QStringLiteral("Dirs/index.dat")));
        QVERIFY(QDir().mkpath(drive() + QStringLiteral("Dirs/index.dat")));

        // A vault list of the normal mode on the same drive is never rewritten (it could not be read again).
        const QString list = settingsFolder() + QStringLiteral("/filesystem.dat");
        brelwick_test::makeFile(list, "the normal mode's list");

        const QStringList args{QStringLiteral("brelwick"), QStringLiteral("-ravelin")};
        ZELStickManager::setArgumentSource([args] { return args; });
        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls, {QStringLiteral("-ravelin")});
        QVERIFY(!w->init());
        QVERIFY(w->isReadOnlyDeviceMode());
        QVERIFY(!w->isLocked());
        QVERIFY(!w->findChild<QAction *>(QStringLiteral("actionLock"))->isEnabled());
        QVERIFY(!w->findChild<QAction *>(QStringLiteral("actionAdd_Files"))->isVisible());
        QVERIFY(!w->idleTimerForTest()->isActive());
        w->startTimeOut();
        QVERIFY(!w->idleTimerForTest()->isActive());

        QStringList found;
        for (ZELItem *item : ZELFileSystem::getInstance()->children())
            found << QDir::cleanPath(item_cast<ZELVault *>(item)->getFullPhysicalVaultPath());
        found.sort();
        QCOMPARE(found, QStringList({QDir::cleanPath(drive() + QStringLiteral("Outer/Inner")),
                                     QDir::cleanPath(drive() + QStringLiteral("Top"))}));
        delete w;
        ZELStickManager::setArgumentSource({});
        QCOMPARE(readWholeFile(list), QByteArray("the normal mode's list"));
    }
};

BRELWICK_TEST_MAIN(TestRavelin)
#include "tst_startup_ravelin.moc"
