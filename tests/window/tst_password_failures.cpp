// A password change whose writes fail one at a time: made to fail (the change reports it and keeps a
// consistent state), and with the process ended at that write (a crash or an unplugged drive). Each row
// runs in a child process on a drive of its own; this process then reads that drive as the next start
// would.

#include "passwordfixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

using namespace password_test;

namespace
{
const QString kOld = QStringLiteral("Old!pass1");
const QString kNew = QStringLiteral("New!pass2");
const QString kOldHint = QStringLiteral("old hint");
const QString kNewHint = QStringLiteral("new hint");

// The writes of a change with a changed hint, in their order: target and which of its writes.
struct Write
{
    QString target;
    int occurrence;
};
const QMap<QString, Write> &writes()
{
    static const QMap<QString, Write> all{
        {QStringLiteral("hint"), {QStringLiteral("Brelwick Settings/config.dat"), 1}},
        {QStringLiteral("list"), {QStringLiteral("Brelwick Settings/filesystem.dat"), 1}},
        {QStringLiteral("keychain"), {QStringLiteral("Brelwick Vault/keychain.dat"), 1}},
        {QStringLiteral("reminder"), {QStringLiteral("Brelwick Settings/config.dat"), 2}},
    };
    return all;
}

// What a row leaves: the password in force, the one the drive vault's key is wrapped with, the stored hint,
// and (when made to fail) whether a warning says so.
struct Outcome
{
    QString password;
    QString keyChainPassword;
    QString hint;
    bool warned;
};
} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestPasswordFailures : public QObject
{
    Q_OBJECT

    // In the child: log in, change the password, and fail or end at the chosen write.
    void runChild(const QString &write, const QString &mode, const Outcome &expected)
    {
        shortenTimers();
        buildDrive(kOld);
        writeConfig(configFile(),
                    {{QStringLiteral("passwordhint"), kOldHint}, {QStringLiteral("doNotShowHowTo"), true}});
        NeighbourCalls calls;
        std::unique_ptr<MainWindow> w(makeWindow(&calls));
        QVERIFY(!w->init());
        w->show();
        submitPassword(w.get(), kOld);
        QVERIFY(w->loggedIn());

        const Write chosen = writes().value(write);
        QMap<QString, int> seen;
        const bool kill = mode == QLatin1String("kill");
        Cindral::AtomicFile::setFailureInjector([&](Cindral::AtomicFile::Step step, const QString &target) {
            if (step != Cindral::AtomicFile::StepRename)
                return false;
            const QString name = QFileInfo(target).dir().dirName() + QLatin1Char('/') + QFileInfo(target).fileName();
            if (name != chosen.target || ++seen[name] != chosen.occurrence)
                return false;
            if (kill)
                ::_exit(42);
            return true;
        });
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("dialog"), changePasswordDialog(), fillAndAccept(kOld, kNew, kNewHint));
        if (expected.warned)
            driver.expect(QStringLiteral("warning"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
        w->findChild<QAction *>(QStringLiteral("actionChange_Password"))->trigger();
        Cindral::AtomicFile::setFailureInjector({});
        BRELWICK_VERIFY_DRIVER(driver);
        if (expected.warned)
            QCOMPARE(driver.seen().at(1).icon, int(QMessageBox::Warning));
        // Later writes of the list use the key of the password in force.
        QCOMPARE(MainWindow::key.toHex(), ZELKey(expected.password).toHex());
        QCOMPARE(ZELSettings::getInstance()->value(QStringLiteral("passwordhint")).toString(), expected.hint);
    }

private slots:
    void initTestCase() { qRegisterMetaType<Outcome>(); }

    void failEachWrite_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Outcome>("expected");
        // Made to fail: the change stops before the list is replaced and puts a stored hint back.
        QTest::newRow("hint fails") << "hint"
                                    << "fail" << Outcome{kOld, kOld, kOldHint, true};
        QTest::newRow("list fails") << "list"
                                    << "fail" << Outcome{kOld, kOld, kOldHint, true};
        QTest::newRow("key chain fails") << "keychain"
                                         << "fail" << Outcome{kNew, kOld, kNewHint, true};
        QTest::newRow("reminder fails") << "reminder"
                                        << "fail" << Outcome{kNew, kNew, kNewHint, false};
        // Ended at the write: what was committed before it stays.
        QTest::newRow("ended at hint") << "hint"
                                       << "kill" << Outcome{kOld, kOld, kOldHint, false};
        QTest::newRow("ended at list") << "list"
                                       << "kill" << Outcome{kOld, kOld, kNewHint, false};
        QTest::newRow("ended at key chain") << "keychain"
                                            << "kill" << Outcome{kNew, kOld, kNewHint, false};
        QTest::newRow("ended at reminder") << "reminder"
                                           << "kill" << Outcome{kNew, kNew, kNewHint, false};
        QTest::newRow("nothing fails") << "none"
                                       << "fail" << Outcome{kNew, kNew, kNewHint, false};
    }
    void failEachWrite()
    {
        QFETCH(QString, write);
        QFETCH(QString, mode);
        QFETCH(Outcome, expected);
        if (qEnvironmentVariableIsSet("BRELWICK_PASSWORD_CHILD"))
        {
            runChild(write, mode, expected);
            return;
        }

        QTemporaryDir children;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_PASSWORD_CHILD"), QStringLiteral("1"));
        // The child's private folder lands here and stays after it ends, for this process to read.
        env.insert(QStringLiteral("TMPDIR"), children.path());
        env.insert(QStringLiteral("BRELWICK_KEEP_TEST_ROOT"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("failEachWrite:") + QString::fromUtf8(QTest::currentDataTag())});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, output.constData());
        QVERIFY2(child.exitCode() == (mode == QLatin1String("kill") ? 42 : 0), output.constData());

        const QStringList roots = QDir(children.path()).entryList({QStringLiteral("brelwick-*")}, QDir::Dirs);
        QCOMPARE(roots.size(), 1);
        const QString childDrive = children.path() + QLatin1Char('/') + roots.first() + QStringLiteral("/drive/");
        const QString settings = childDrive + QStringLiteral("Brelwick Settings");

        // Exactly one of the two passwords opens the list, and every vault in it opens with its key.
        const QString list = settings + QStringLiteral("/filesystem.dat");
        QCOMPARE(passwordOpeningList(list, {kOld, kNew}), expected.password == kOld ? 0 : 1);
        ZELFileSystem *root = ZELFileSystem::getInstance();
        QCOMPARE(root->readVaultFile(list, ZELKey(expected.password)), 0);
        const ZELFileSystemEntryList entries = root->vaultEntries();
        root->setVaultEntries({});
        QCOMPARE(entries.size(), 2);
        for (const ZELFileSystemEntry &entry : entries)
        {
            const QString folder = childDrive + entry.path;
            QVERIFY2(MainWindow::checkPassword(folder + QStringLiteral("/index.dat"), entry.key) == 0,
                     qPrintable(folder));
        }
        // The drive vault's key chain is whole and wrapped under one of the two; the other vault's untouched.
        const QString driveVault = childDrive + QStringLiteral("Brelwick Vault");
        QCOMPARE(proveVault(driveVault, expected.keyChainPassword), ZELVaultOpenResult::Opened);
        QCOMPARE(proveVault(childDrive + QStringLiteral("Second Vault"), kOld), ZELVaultOpenResult::Opened);
        QCOMPARE(storedValue(settings + QStringLiteral("/config.dat"), QStringLiteral("passwordhint")).toString(),
                 expected.hint);
    }
};

BRELWICK_TEST_MAIN(TestPasswordFailures)
#include "tst_password_failures.moc"
