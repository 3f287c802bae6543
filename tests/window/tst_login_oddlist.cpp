// A vault list whose entries name odd folders: the settings folder, a folder another entry names already
// under another id, and an id that another entry has. The login opens the good vault, writes nothing into
// the settings folder, and tells in one box which entries it left out and why; a name of 70,000
// characters in that box is cut to fit the screen and stays whole in the box's details.

#include "windowfixture.h"

#include "dialogs/formfit.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QUuid>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");
} // namespace

class TestLoginOddList : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    QString longName;

private slots:
    void initTestCase()
    {
        shortenTimers();
        keepDialogsOnScreen();
        buildDriveVault(kPassword, true);
        int read = -1;
        const ZELFileSystemEntryList list = readVaultList(kPassword, &read);
        QCOMPARE(read, 0);
        QCOMPARE(list.size(), 1);
        const ZELFileSystemEntry good = list.first();

        ZELFileSystemEntry settings = good;
        settings.id = QUuid::createUuid();
        settings.name = QStringLiteral("Settings as a vault");
        settings.path =
            QString(good.path).replace(QStringLiteral("Brelwick Vault"), QStringLiteral("Brelwick Settings"));
        settings.key = ZELKey();
        ZELFileSystemEntry sameFolder = good;
        sameFolder.id = QUuid::createUuid();
        longName = QString(70000, QLatin1Char('n'));
        sameFolder.name = longName;
        sameFolder.path = good.path + QStringLiteral("/.");
        sameFolder.key = ZELKey();
        ZELFileSystemEntry sameId = good;
        sameId.name = QStringLiteral("Twin");
        sameId.path = QString(good.path).replace(QStringLiteral("Brelwick Vault"), QStringLiteral("Twin Vault"));
        QVERIFY(QDir().mkpath(drive() + QStringLiteral("Twin Vault")));
        QCOMPARE(ZELFileSystem::getInstance()->saveToFile(vaultList(), {settings, good, sameFolder, sameId},
                                                          ZELKey(kPassword)),
                 0);
        ZELFileSystem::getInstance()->setVaultEntries({});
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
    }

    void oddEntriesAreToldOnceAndLeftAlone()
    {
        QString text;
        QString details;
        QSize boxSize;
        bool detailsOffered = false;
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("the entries left out"), brelwick_test::ModalDriver::messageBox(),
                      [&](QWidget *widget) {
                          auto *box = qobject_cast<QMessageBox *>(widget);
                          text = box->text();
                          details = box->detailedText();
                          boxSize = box->frameGeometry().size();
                          for (QAbstractButton *button : box->buttons())
                              if (box->buttonRole(button) == QMessageBox::ActionRole && button->isVisible())
                                  detailsOffered = true;
                          box->button(QMessageBox::Ok)->click();
                          return QString();
                      });
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
        QCOMPARE(driver.seen().size(), 1);

        // The good vault opened; nothing else of the list is in the tree.
        QList<ZELVault *> vaults;
        for (ZELItem *item : ZELFileSystem::getInstance()->children())
            if (auto *vault = item_cast<ZELVault *>(item))
                vaults << vault;
        QCOMPARE(vaults.size(), 1);
        QCOMPARE(vaults.first()->GetName(), QStringLiteral("USB Flash Drive"));
        QVERIFY(vaults.first()->isLoaded());

        for (const char *written : {".directory", "tulp_vault.png", "tulp_vault.icns"})
            QVERIFY2(!QFileInfo::exists(settingsFolder() + QLatin1Char('/') + QLatin1String(written)), written);
        QVERIFY(!QFileInfo::exists(drive() + QStringLiteral("Twin Vault/.directory")));

        QVERIFY2(text.contains(QStringLiteral("Settings as a vault: its folder holds the program's settings")),
                 qPrintable(text.left(2000)));
        QVERIFY2(text.contains(QStringLiteral("Twin: the same vault as USB Flash Drive (the same id)")),
                 qPrintable(text.left(2000)));
        QVERIFY2(text.contains(QStringLiteral(": the same folder as USB Flash Drive")), qPrintable(text.left(2000)));
        // The long name is cut in the box, whole in its details, and the box fits the screen.
        QVERIFY2(text.size() < 5000, qPrintable(QString::number(text.size())));
        QVERIFY(text.contains(QChar(0x2026)));
        QVERIFY(detailsOffered);
        QVERIFY(details.contains(longName + QStringLiteral(": the same folder as USB Flash Drive")));
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(boxSize.width() <= screen.width() && boxSize.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(boxSize.width()).arg(boxSize.height())));

        // The list keeps every entry as it was.
        int read = -1;
        QCOMPARE(readVaultList(kPassword, &read).size(), 4);
        QCOMPARE(read, 0);
    }

    void cleanupTestCase() { delete w; }
};

BRELWICK_TEST_MAIN(TestLoginOddList)
#include "tst_login_oddlist.moc"
