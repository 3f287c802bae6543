// A vault missing from the drive the program runs from may be made again, empty, at its place; a missing
// vault of a drive that is not attached is left alone without a question.

#include "windowfixture.h"

#include <QStackedWidget>
#include <QUuid>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");
}

// Writes a vault list with two entries but builds neither vault, then logs in once and checks
// which of the two was made again, both on disk and in the saved list.
class TestLoginRecreate : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ZELKey oldKey;

private slots:
    void initTestCase()
    {
        shortenTimers();
        ZELStickManager::update();
        ZELFileSystemEntry here;
        here.id = QUuid::createUuid();
        // The entry counts as being on this drive through its serial, so an empty one would make
        // the test meaningless.
        here.location = ZELStickManager::getSerialByPath(drive());
        QVERIFY(!here.location.isEmpty());
        here.name = QStringLiteral("USB Flash Drive");
        here.path = QStringLiteral("Brelwick Vault");
        here.kind = ZELVaultFlashDrive;
        here.key = oldKey;
        // The copy keeps only the kind; id, location, name, path and key are all set anew.
        ZELFileSystemEntry elsewhere = here;
        elsewhere.id = QUuid::createUuid();
        elsewhere.location = QStringLiteral("SIM-0badf00d");
        elsewhere.name = QStringLiteral("Elsewhere");
        elsewhere.path = QStringLiteral("Other Vault");
        elsewhere.key = ZELKey();
        QVERIFY(QDir().mkpath(settingsFolder()));
        QCOMPARE(ZELFileSystem::getInstance()->saveToFile(vaultList(), {here, elsewhere}, ZELKey(kPassword)), 0);
        // Empties the shared instance, so the entries the login works with have to come from the
        // saved list.
        ZELFileSystem::getInstance()->setVaultEntries({});
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
    }

    void recreatedOnThisDriveOnly()
    {
        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Yes);
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        // Two vaults are missing but one question is seen, so the absent drive's entry was passed
        // over silently.
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().first().text,
                 QStringLiteral("The vault on your Flash Drive is missing, do you want to create a new one?"));
        QVERIFY(!w->isLocked());

        const QStringList files = listTree(vaultFolder());
        for (const char *name : {"keychain.dat", "version.dat", "index.dat"})
            QVERIFY2(files.contains(QLatin1String(name)), name);
        QVERIFY(!QFileInfo::exists(drive() + QStringLiteral("Other Vault")));
        // The entry's path is relative: a wrong resolution could create the folder under the drive
        // or under the working directory, so both are checked.
        QVERIFY(!QFileInfo::exists(QDir::currentPath() + QStringLiteral("/Other Vault")));

        int result = -1;
        const ZELFileSystemEntryList entries = readVaultList(kPassword, &result);
        QCOMPARE(result, 0);
        QStringList names;
        for (const ZELFileSystemEntry &entry : entries)
            names << entry.name;
        // Sorted so that the comparison does not depend on the order of the entries in the list.
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("Elsewhere"), QStringLiteral("USB Flash Drive")}));
        // The new vault must have a key of its own, and the list must hold it in place of the one
        // saved in initTestCase.
        for (const ZELFileSystemEntry &entry : entries)
            if (entry.name == QLatin1String("USB Flash Drive"))
                QVERIFY(entry.key.toHex() != oldKey.toHex());
    }

    void cleanupTestCase() { delete w; }
};

BRELWICK_TEST_MAIN(TestLoginRecreate)
#include "tst_login_recreate.moc"
