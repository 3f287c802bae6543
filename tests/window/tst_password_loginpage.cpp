// Changing the password on the login page (Tools -> Change Password is offered there): after Log off, after
// the idle lock and right after a start, with the list in memory holding the lock's stand-in keys or
// nothing. Each road runs in a child process on the drive this process built; a second child then starts
// afresh and logs in with the new password: every vault opens and every file decrypts, in both.

#include "killchild.h"
#include "passwordfixture.h"

#include "vault/zelfile.h"

#include <QStackedWidget>
#include <QTemporaryDir>

using namespace password_test;

namespace
{
const QString kOld = QStringLiteral("Old!pass1");
const QString kNew = QStringLiteral("New!pass2");
const QString kStep = QStringLiteral("BRELWICK_PASSWORD_STEP");
const QStringList kVaults{QStringLiteral("USB Flash Drive"), QStringLiteral("Second")};

QByteArray contentOf(const QString &vault)
{
    return "the bytes of " + vault.toUtf8() + QByteArray(3000, 'x');
}

// Both vaults of buildDrive with a file at their top and one in "Kept folder".
void buildDriveWithFiles()
{
    buildDrive(kOld);
    int read = -1;
    const ZELFileSystemEntryList entries = readVaultList(kOld, &read);
    QCOMPARE(read, 0);
    QCOMPARE(entries.size(), kVaults.size());
    for (const ZELFileSystemEntry &entry : entries)
    {
        ZELVault vault(nullptr, entry.name, ZELFileSystem::folderOf(entry), entry.cipher, entry.key);
        QCOMPARE(vault.load(), 0);
        auto *kept = item_cast<ZELItemContainer *>(
            static_cast<ZELItemContainer &>(vault).getItem(QStringLiteral("Kept folder")));
        QVERIFY(kept);
        if (!kept->isLoaded())
            kept->ensureLoaded();
        for (ZELItemContainer *container : {static_cast<ZELItemContainer *>(&vault), kept})
        {
            const QString source = brelwick_test::testRoot() + QStringLiteral("/source.txt");
            QVERIFY(writeWholeFile(source, contentOf(entry.name)));
            container->addFile(source)->encrypt(source);
        }
        QCOMPARE(vault.save(), 0);
    }
    writeConfig(configFile(), {{QStringLiteral("passwordhint"), QStringLiteral("old hint")},
                               {QStringLiteral("doNotShowHowTo"), true}});
    ZELSettings store;
    store.setFileName(configFile());
    store.read();
    store.setValue(QStringLiteral("MinuteOfTimeOut"), 1);
    QCOMPARE(store.write(), 0);
}

// Logs in with no box at all (none says a vault stays closed) and reads every file back.
QString logInAndReadEverything(MainWindow *w, const QString &password)
{
    brelwick_test::ModalDriver driver;
    submitPassword(w, password);
    if (!driver.ok() || !w->loggedIn())
        return QStringLiteral("login: ") + driver.report();
    QStringList problems;
    for (const QString &name : kVaults)
    {
        ZELVault *vault = ZELFileSystem::getInstance()->getVaultByName(name);
        if (!vault || !vault->isLoaded())
        {
            problems << name + QStringLiteral(" is closed");
            continue;
        }
        for (const QString &path : {QStringLiteral("source.txt"), QStringLiteral("Kept folder/source.txt")})
        {
            auto *file =
                item_cast<ZELFile *>(ZELFileSystem::getInstance()->findItemByPath(name + QLatin1Char('/') + path));
            const QString out = brelwick_test::testRoot() + QStringLiteral("/read.out");
            QFile::remove(out);
            if (file)
                file->decrypt(out);
            if (!file || readWholeFile(out) != contentOf(name))
                problems << name + QLatin1Char('/') + path + QStringLiteral(" does not decrypt");
        }
    }
    return problems.join(QStringLiteral("; "));
}
} // namespace

class TestPasswordLoginPage : public QObject
{
    Q_OBJECT

    // In the first child: reach the login page by the road, change the password there, log in.
    void changeChild(const QString &road)
    {
        shortenTimers();
        if (road == QLatin1String("idle lock"))
            ZELTimeouts::setIdleMinuteMs(200);
        NeighbourCalls calls;
        std::unique_ptr<MainWindow> w(makeWindow(&calls));
        QVERIFY(!w->init());
        w->show();
        QVERIFY(w.get()->isLocked());
        if (road != QLatin1String("start"))
        {
            brelwick_test::ModalDriver driver;
            submitPassword(w.get(), kOld);
            BRELWICK_VERIFY_DRIVER(driver);
            QVERIFY(w->loggedIn());
            if (road == QLatin1String("log off"))
                w->findChild<QAction *>(QStringLiteral("actionLock"))->trigger();
            BRELWICK_TRY_VERIFY_WITH_TIMEOUT(w.get()->isLocked(), 30000);
            QVERIFY(!w->loggedIn());
            // The next login must not lock again while its files are read.
            ZELTimeouts::setIdleMinuteMs(60000);
        }
        QAction *change = w->findChild<QAction *>(QStringLiteral("actionChange_Password"));
        QVERIFY(change->isEnabled());
        {
            brelwick_test::ModalDriver driver;
            driver.expect(QStringLiteral("dialog"), changePasswordDialog(),
                          fillAndAccept(kOld, kNew, QStringLiteral("new hint")));
            change->trigger();
            BRELWICK_VERIFY_DRIVER(driver);
            QCOMPARE(driver.seen().size(), 1);
        }
        QVERIFY(!w->loggedIn());
        QCOMPARE(passwordOpeningList(vaultList(), {kOld, kNew}), 1);
        QCOMPARE(storedValue(configFile(), QStringLiteral("passwordhint")).toString(), QStringLiteral("new hint"));
        for (const QString &folder : {vaultFolder(), secondVaultFolder()})
        {
            QCOMPARE(proveVault(folder, kNew), ZELVaultOpenResult::Opened);
            QCOMPARE(proveVault(folder, kOld), ZELVaultOpenResult::WrongPassword);
        }
        const QString problems = logInAndReadEverything(w.get(), kNew);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // In the second child: a fresh start logs in with the new password only.
    void restartChild()
    {
        shortenTimers();
        NeighbourCalls calls;
        std::unique_ptr<MainWindow> w(makeWindow(&calls));
        QVERIFY(!w->init());
        w->show();
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("not correct"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
        submitPassword(w.get(), kOld);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(!w->loggedIn());
        const QString problems = logInAndReadEverything(w.get(), kNew);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

private slots:
    void change_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("after Log off") << "log off";
        QTest::newRow("after the idle lock") << "idle lock";
        QTest::newRow("right after a start") << "start";
    }
    void change()
    {
        QFETCH(QString, road);
        if (brelwick_test::isKillChild())
        {
            if (qEnvironmentVariable(qPrintable(kStep)) == QLatin1String("change"))
                changeChild(road);
            else
                restartChild();
            if (!QTest::currentTestFailed())
                brelwick_test::endKillChild();
            return;
        }
        QDir(drive()).removeRecursively();
        buildDriveWithFiles();
        if (QTest::currentTestFailed())
            return;
        QTemporaryDir children;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_TEST_DRIVE"), drive());
        const QString function = QStringLiteral("change:") + QString::fromUtf8(QTest::currentDataTag());
        for (const QString &step : {QStringLiteral("change"), QStringLiteral("restart")})
        {
            env.insert(kStep, step);
            const brelwick_test::KillRun run =
                brelwick_test::runKillChild(function, children.path() + QLatin1Char('/') + step, 0, env);
            QVERIFY2(run.completed, qPrintable(step + QStringLiteral(": ") + failureOf(run.output)));
        }
    }
};

BRELWICK_TEST_MAIN(TestPasswordLoginPage)
#include "tst_password_loginpage.moc"
