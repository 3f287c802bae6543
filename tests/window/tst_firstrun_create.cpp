// A first run on an empty drive: welcome, agreement, a new password, and the drive's first vault, after
// which the window opens on the file view without a login.

#include "windowfixture.h"

#include "vault/zelvaultopener.h"
#include "views/zelfilesystemmodel.h"

#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Abcdef1!x");
}

class TestFirstRunCreate : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;

private slots:
    void initTestCase()
    {
        shortenTimers();
        QVERIFY(QDir().mkpath(drive()));
        w = makeWindow(&calls);
        brelwick_test::ModalDriver driver;
        passWelcomeAndAgreement(driver);
        // Centred on the screen like the other first-run pages, though the window is not shown yet.
        driver.expect(QStringLiteral("create password"),
                      brelwick_test::ModalDriver::named(QStringLiteral("DravoCreatePasswordDialog")),
                      [](QWidget *dialog) -> QString {
                          const QPoint centre = dialog->screen()->availableGeometry().center();
                          if ((dialog->frameGeometry().center() - centre).manhattanLength() > 4)
                              return QStringLiteral("not centred: %1,%2")
                                  .arg(dialog->frameGeometry().x())
                                  .arg(dialog->frameGeometry().y());
                          return createPassword(kPassword, QStringLiteral("the cat"))(dialog);
                      });
        driver.closeWindow(QStringLiteral("morvane_howto"));
        QVERIFY(!w->init());
        BRELWICK_VERIFY_DRIVER(driver);
        w->show();
    }

    void opensOnTheFileView()
    {
        QVERIFY(!w->isLocked());
        QVERIFY(w->loggedIn());
        ZELItemContainer *shown = ZELFileSystemModel::getInstance(w)->rootItem();
        QVERIFY(shown);
        QCOMPARE(shown->GetName(), QStringLiteral("USB Flash Drive"));
        // Both lines of the status bar, the free space too.
        const QString status = w->findChild<QLabel *>(QStringLiteral("lblStatusText"))->text();
        QVERIFY2(status.startsWith(QStringLiteral("USB Flash Drive, Vault Protection: AES128\n")), qPrintable(status));
        QVERIFY2(status.contains(MainWindow::tr("free on disk out of")), qPrintable(status));
        // The Tools menu as a login lays it out: Synchronize, then the vault tools, then Options.
        QStringList tools;
        for (QAction *a : w->findChild<QMenu *>(QStringLiteral("menuTool"))->actions())
            tools << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        QCOMPARE(tools, QStringList({"actionSynchronize", "-", "actionChange_Password", "actionBackupAllVault",
                                     "actionRestore_Vault", "-", "actionOptions"}));
    }

    void leavesTheFilesOnTheDrive()
    {
        const QStringList settings = listTree(settingsFolder());
        QVERIFY2(settings.contains(QStringLiteral("config.dat")), qPrintable(settings.join(',')));
        QVERIFY(settings.contains(QStringLiteral("filesystem.dat")));
        QVERIFY(!settings.contains(QStringLiteral("filesystem.dat.bak")));
        const QStringList vault = listTree(vaultFolder());
        for (const char *name : {"keychain.dat", "version.dat", "index.dat"})
            QVERIFY2(vault.contains(QLatin1String(name)), name);

        QCOMPARE(storedValue(configFile(), QStringLiteral("MinuteOfTimeOut")).toInt(), 0);
        QCOMPARE(storedValue(configFile(), QStringLiteral("DayOfChangePasswordRemind")).toInt(), 0);
        QCOMPARE(storedValue(configFile(), QStringLiteral("passwordhint")).toString(), QStringLiteral("the cat"));
        QVERIFY(storedValue(configFile(), QStringLiteral("LastChangedPasswordDate")).toDateTime().isValid());
    }

    // What a fresh process finds: the list opens with the password only, and its vault with its key chain.
    void listAndVaultOpenWithThePassword()
    {
        int result = -1;
        const ZELFileSystemEntryList entries = readVaultList(kPassword, &result);
        QCOMPARE(result, 0);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().name, QStringLiteral("USB Flash Drive"));
        QCOMPARE(int(entries.first().cipher), int(ZELCipherAES128));
        QVERIFY(entries.first().kind == ZELVaultFlashDrive || entries.first().kind == ZELVaultFlashDrive2);
        QCOMPARE(entries.first().location, ZELStickManager::getSerialByPath(drive()));

        readVaultList(QStringLiteral("Abcdef1!y"), &result);
        QCOMPARE(result, 4);

        ZELVaultOpener::Proof proof;
        QCOMPARE(int(ZELVaultOpener::prove(vaultFolder(), ZELKey(kPassword), &proof)), int(ZELVaultOpenResult::Opened));
        QCOMPARE(int(proof.cipher), int(ZELCipherAES128));
        QCOMPARE(proof.vaultKey.toHex(), entries.first().key.toHex());
    }

    // The first run stores no idle minutes: the timer fires at once and nothing locks.
    void noAutomaticLock()
    {
        QTimer *idle = w->idleTimerForTest();
        QCOMPARE(idle->interval(), 0);
        w->startTimeOut();
        // The timer fires within this spell; nothing may lock.
        brelwick_test::settle(150);
        QVERIFY(!w->isLocked());
        QVERIFY(w->loggedIn());
    }

    void cleanupTestCase() { delete w; }
};

BRELWICK_TEST_MAIN(TestFirstRunCreate)
#include "tst_firstrun_create.moc"
