// A vault made with New Vault sits on a volume that is full when the password changes: its key chain stays
// under the earlier password and the user is told, at every change and login, until one of them finds room
// and wraps it under the password then in force. The volume is a small tmpfs in a private mount namespace.

#include "passwordfixture.h"

using namespace password_test;

namespace
{
const QString kWarned = QStringLiteral("Second");

// Fills the volume of a folder up to its last byte.
void fill(const QString &folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Append));
    const QByteArray chunk(4096, 'f');
    while (filler.write(chunk) == chunk.size() && filler.flush())
    {
    }
    filler.close();
}

void makeRoom(const QString &folder)
{
    QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
}
} // namespace

class TestPasswordFullVolume : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> w;

    // Changes the password through the dialog; returns the warning's text, empty when there was none.
    QString change(const QString &from, const QString &to, bool warned)
    {
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("dialog"), changePasswordDialog(), fillAndAccept(from, to));
        if (warned)
            driver.expect(QStringLiteral("warning"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
        w->findChild<QAction *>(QStringLiteral("actionChange_Password"))->trigger();
        if (!driver.ok() || !driver.allAnswered())
            return QStringLiteral("<driver> ") + driver.report();
        return warned ? driver.seen().at(1).text : QString();
    }

    QString logIn(const QString &password, bool warned)
    {
        w->findChild<QAction *>(QStringLiteral("actionLock"))->trigger();
        brelwick_test::ModalDriver driver;
        if (warned)
            driver.expect(QStringLiteral("warning"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
        submitPassword(w.get(), password);
        if (!driver.ok() || !driver.allAnswered() || !w->loggedIn())
            return QStringLiteral("<driver> ") + driver.report();
        return warned ? driver.seen().at(0).text : QString();
    }

private slots:
    // Run inside the private mount, with a tmpfs on the second vault's folder.
    void fullVolumeChild()
    {
        if (qEnvironmentVariable("BRELWICK_SMALL_VOLUME").isEmpty())
            QSKIP("only run by keyChainFollowsOnceThereIsRoom");
        const QString volume = secondVaultFolder();
        shortenTimers();
        buildDrive(QStringLiteral("Pass!one1"));
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        fill(volume);
        NeighbourCalls calls;
        w.reset(makeWindow(&calls));
        QVERIFY(!w->init());
        w->show();
        submitPassword(w.get(), QStringLiteral("Pass!one1"));
        QVERIFY(w->loggedIn());

        // Full: the drive's chain and the list change, the second chain stays and is named, every time.
        for (const QString &to : {QStringLiteral("Pass!two2"), QStringLiteral("Pass!three3")})
        {
            const QString from =
                to == QLatin1String("Pass!two2") ? QStringLiteral("Pass!one1") : QStringLiteral("Pass!two2");
            const QString text = change(from, to, true);
            QVERIFY2(text.contains(kWarned), qPrintable(text));
            QCOMPARE(proveVault(vaultFolder(), to), ZELVaultOpenResult::Opened);
            QCOMPARE(proveVault(volume, QStringLiteral("Pass!one1")), ZELVaultOpenResult::Opened);
        }
        // With room, the next change wraps it from the list's key, two passwords on.
        makeRoom(volume);
        QCOMPARE(change(QStringLiteral("Pass!three3"), QStringLiteral("Pass!four4"), false), QString());
        QCOMPARE(proveVault(volume, QStringLiteral("Pass!four4")), ZELVaultOpenResult::Opened);

        // Full again: a login says so too, and the one after room was made wraps it.
        fill(volume);
        QVERIFY(!change(QStringLiteral("Pass!four4"), QStringLiteral("Pass!five5"), true).isEmpty());
        const QString atLogin = logIn(QStringLiteral("Pass!five5"), true);
        QVERIFY2(atLogin.contains(kWarned), qPrintable(atLogin));
        QCOMPARE(proveVault(volume, QStringLiteral("Pass!four4")), ZELVaultOpenResult::Opened);
        makeRoom(volume);
        QCOMPARE(logIn(QStringLiteral("Pass!five5"), false), QString());
        QCOMPARE(proveVault(volume, QStringLiteral("Pass!five5")), ZELVaultOpenResult::Opened);
        QCOMPARE(logIn(QStringLiteral("Pass!five5"), false), QString());

        // It follows the password again, and the drive's vault opened all along.
        QCOMPARE(change(QStringLiteral("Pass!five5"), QStringLiteral("Pass!six6"), false), QString());
        QCOMPARE(proveVault(volume, QStringLiteral("Pass!six6")), ZELVaultOpenResult::Opened);
        QCOMPARE(proveVault(vaultFolder(), QStringLiteral("Pass!six6")), ZELVaultOpenResult::Opened);
        for (const QString &name : {QStringLiteral("USB Flash Drive"), QStringLiteral("Second")})
        {
            ZELVault *vault = ZELFileSystem::getInstance()->getVaultByName(name);
            QVERIFY2(vault && vault->isLoaded(), qPrintable(name));
        }
        w.reset();
    }

    void keyChainFollowsOnceThereIsRoom()
    {
        QVERIFY(QDir().mkpath(secondVaultFolder()));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_SMALL_VOLUME"), secondVaultFolder());
        env.insert(QStringLiteral("BRELWICK_TEST_DRIVE"), drive());
        const brelwick_test::SmallVolumeRun run =
            brelwick_test::runOnSmallVolume(secondVaultFolder(), 256, QStringLiteral("fullVolumeChild"), env);
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(failureOf(run.output)));
        QVERIFY2(run.output.contains("PASS   : TestPasswordFullVolume::fullVolumeChild()"),
                 qPrintable(failureOf(run.output)));
    }
};

BRELWICK_TEST_MAIN(TestPasswordFullVolume)
#include "tst_password_fullvolume.moc"
