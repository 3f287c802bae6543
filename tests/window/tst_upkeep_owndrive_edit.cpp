// A file of the drive's vault is open in its application when the drive is pulled. The editor's save while
// the drive-removed box is up writes nothing where the drive was mounted: the edit stays in its working copy,
// the user is told where, and it is still there after the program ends.

#include "upkeepfixture.h"
#include "userfixture.h"

#include <QTest>

using namespace window_test;
using namespace edit_test;
using namespace user_test;

class TestUpkeepOwnDriveEdit : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    int quits = 0;

private slots:
    void initTestCase()
    {
        ZELFileWatcher::setSettleMs(100);
        SharedFileWatcher::setPollInterval(100);
        installFakeTools();
        w = loginByHand(&calls);
        QVERIFY(w->loggedIn());
        w->setQuitHookForTest([this] { ++quits; });
    }

    void editSavedAfterThePullStaysInItsCopy()
    {
        ZELVault *vault = driveVault();
        QVERIFY(vault);
        const QString source = brelwick_test::testRoot() + QStringLiteral("/sources/notes.txt");
        QVERIFY(writeWholeFile(source, "the original"));
        QStringList sources{source};
        QVERIFY(w->encryptItems(kVault, sources));
        show(w, vault);
        ZELItem *notes = static_cast<ZELItemContainer *>(vault)->getItem(QStringLiteral("notes.txt"));
        QVERIFY(notes);
        doubleClickRow(w, notes);
        const QString copy = MainWindow::tempPath + QLatin1Char('/') + vault->GetId().toString() + QLatin1Char('/') +
                             kVault + QStringLiteral("/notes.txt");
        // The fake editor's first save is in the vault.
        BRELWICK_TRY_COMPARE_WITH_TIMEOUT(freshRead(vaultFolder(), vault->vaultKey(), QStringLiteral("notes.txt")),
                                          QByteArray("edited by the fake editor"), 10000);

        // The drive is pulled: everything on it goes, its mount point stays, empty.
        const QString pulled = brelwick_test::testRoot() + QStringLiteral("/pulled");
        QVERIFY(QDir().mkpath(pulled));
        const QDir mount(drive());
        for (const QString &name : mount.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            QVERIFY(QFile::rename(mount.filePath(name), pulled + QLatin1Char('/') + name));

        QStringList onTheMountPoint{QStringLiteral("<not looked>")};
        QString told;
        {
            brelwick_test::ModalDriver driver;
            driver.expect(QStringLiteral("the drive-removed box"), brelwick_test::ModalDriver::messageBox(),
                          [&](QWidget *) -> QString {
                              // The editor saves while the box is up; the box stays for now.
                              if (!writeWholeFile(copy, "saved after the pull"))
                                  return QStringLiteral("cannot write the working copy");
                              return QString();
                          });
            driver.expect(QStringLiteral("where the edit is"), brelwick_test::ModalDriver::messageBox(),
                          [&](QWidget *box) -> QString {
                              onTheMountPoint = mount.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
                              static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
                              return QString();
                          });
            driver.answerMessageBox(QMessageBox::Ok);
            isUnmount = true;
            BRELWICK_TRY_COMPARE_WITH_TIMEOUT(quits, 1, 10000);
            BRELWICK_VERIFY_DRIVER(driver);
            told = driver.seen().at(1).text;
        }
        QCOMPARE(onTheMountPoint, QStringList());
        QCOMPARE(mount.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY2(told.contains(QStringLiteral("not available")) && told.contains(copy), qPrintable(told));
        QCOMPARE(readWholeFile(copy), QByteArray("saved after the pull"));
        // The drive kept what it held.
        QCOMPARE(freshRead(pulled + QStringLiteral("/Brelwick Vault"), vault->vaultKey(), QStringLiteral("notes.txt")),
                 QByteArray("edited by the fake editor"));

        // The program ends: the copy is the only one of the edit, so it stays, and the user is told where.
        brelwick_test::ModalDriver atExit;
        atExit.expect(QStringLiteral("the kept copies"), brelwick_test::ModalDriver::messageBox(),
                      [&](QWidget *box) -> QString {
                          static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
                          return QString();
                      });
        delete w;
        w = nullptr;
        BRELWICK_VERIFY_DRIVER(atExit);
        QVERIFY2(atExit.seen().first().text.contains(copy), qPrintable(atExit.seen().first().text));
        QCOMPARE(readWholeFile(copy), QByteArray("saved after the pull"));
        QCOMPARE(mount.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void cleanupTestCase()
    {
        delete w;
        ZELStickManager::setEnumerator({});
    }
};

BRELWICK_TEST_MAIN(TestUpkeepOwnDriveEdit)
#include "tst_upkeep_owndrive_edit.moc"
