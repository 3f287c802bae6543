// A password change whose steps fail one at a time, and a campaign that ends the process at every write of
// a change (a crash or an unplugged drive). Each case runs in a child process on a drive of its own; this
// process then reads that drive as the next start would: the list, the hint and every key chain that was
// under the old password are all under one password, never a mix.

#include "killchild.h"
#include "passwordfixture.h"

#include "core/zelrenamejournal.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace password_test;
using Cindral::AtomicFile;

namespace
{
const QString kOld = QStringLiteral("Old!pass1");
const QString kNew = QStringLiteral("New!pass2");
const QString kOldHint = QStringLiteral("old hint");
const QString kNewHint = QStringLiteral("new hint");

// One step of a change with a changed hint: the target's folder and name, the step, and which occurrence.
struct Write
{
    QString target;
    AtomicFile::Step step;
    int occurrence;
};
const QMap<QString, Write> &writes()
{
    static const QMap<QString, Write> all{
        {QStringLiteral("hint"), {QStringLiteral("Brelwick Settings/config.dat"), AtomicFile::StepCreate, 1}},
        {QStringLiteral("list"), {QStringLiteral("Brelwick Settings/filesystem.dat"), AtomicFile::StepCreate, 1}},
        {QStringLiteral("keychain"), {QStringLiteral("Brelwick Vault/keychain.dat"), AtomicFile::StepCreate, 1}},
        {QStringLiteral("journal"),
         {QStringLiteral("Brelwick Settings/passwordchange.dat"), AtomicFile::StepRename, 1}},
        {QStringLiteral("list rename"),
         {QStringLiteral("Brelwick Settings/filesystem.dat"), AtomicFile::StepRename, 1}},
        {QStringLiteral("reminder"), {QStringLiteral("Brelwick Settings/config.dat"), AtomicFile::StepRename, 2}},
    };
    return all;
}

QString shortName(const QString &target)
{
    return QFileInfo(target).dir().dirName() + QLatin1Char('/') + QFileInfo(target).fileName();
}

// What a case leaves: the password in force, the ones the two key chains are wrapped with, the stored hint,
// and whether a warning said something.
struct Outcome
{
    QString password;
    QString driveChain;
    QString secondChain;
    QString hint;
    bool warned;
};

// The drive a child left, read as the next start reads it; empty when it holds together.
QString inspectDrive(const QString &childDrive, const Outcome *expected)
{
    const QString settings = childDrive + QStringLiteral("Brelwick Settings");
    // The next login: with the new password a decided change is finished; the old one finishes nothing.
    MainWindow::finishPasswordChange(settings, ZELKey(kNew));
    QStringList problems;
    // A temporary staged before the change was decided stays (its name proves nothing), and nothing reads it.
    if (QFileInfo::exists(settings + QStringLiteral("/passwordchange.dat")))
        problems << QStringLiteral("left in the settings folder: passwordchange.dat");
    const QString list = settings + QStringLiteral("/filesystem.dat");
    const int opening = passwordOpeningList(list, {kOld, kNew});
    if (opening < 0)
        return QStringLiteral("neither password opens the list");
    const QString password = opening == 0 ? kOld : kNew;
    const Outcome found{password, password, password, opening == 0 ? kOldHint : kNewHint, false};
    const Outcome want = expected ? *expected : found;
    if (password != want.password)
        problems << QStringLiteral("the list opens with ") + password;
    ZELFileSystem *root = ZELFileSystem::getInstance();
    if (root->readVaultFile(list, ZELKey(password)) != 0)
        problems << QStringLiteral("the list does not read");
    const ZELFileSystemEntryList entries = root->vaultEntries();
    root->setVaultEntries({});
    if (entries.size() != 2)
        problems << QStringLiteral("the list holds %1 vaults").arg(entries.size());
    for (const ZELFileSystemEntry &entry : entries)
        if (MainWindow::checkPassword(childDrive + entry.path + QStringLiteral("/index.dat"), entry.key) != 0)
            problems << entry.path + QStringLiteral(": its key in the list does not open it");
    const QList<QPair<QString, QString>> chains{{QStringLiteral("Brelwick Vault"), want.driveChain},
                                                {QStringLiteral("Second Vault"), want.secondChain}};
    for (const auto &chain : chains)
        if (proveVault(childDrive + chain.first, chain.second) != ZELVaultOpenResult::Opened)
            problems << chain.first + QStringLiteral(": its key chain does not open with ") + chain.second;
    const QString hint =
        storedValue(settings + QStringLiteral("/config.dat"), QStringLiteral("passwordhint")).toString();
    if (hint != want.hint)
        problems << QStringLiteral("the hint is ") + hint;
    return problems.join(QStringLiteral("; "));
}
} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestPasswordFailures : public QObject
{
    Q_OBJECT

    // In the child: log in, change the password, and fail or end at the chosen write.
    void runChild(const QString &write, const Outcome &expected)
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
        AtomicFile::setFailureInjector([&](AtomicFile::Step step, const QString &target) {
            const QString name = shortName(target);
            return step == chosen.step && name == chosen.target && ++seen[name] == chosen.occurrence;
        });
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("dialog"), changePasswordDialog(), fillAndAccept(kOld, kNew, kNewHint));
        if (expected.warned)
            driver.expect(QStringLiteral("warning"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
        w->findChild<QAction *>(QStringLiteral("actionChange_Password"))->trigger();
        AtomicFile::setFailureInjector({});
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
        QTest::addColumn<Outcome>("expected");
        // Staging fails: nothing changes. A key chain that cannot be written keeps the old wrapping and is
        // named. Once the journal is written the change is made; a rename that fails is finished at the next
        // start.
        QTest::newRow("hint fails") << "hint" << Outcome{kOld, kOld, kOld, kOldHint, true};
        QTest::newRow("list fails") << "list" << Outcome{kOld, kOld, kOld, kOldHint, true};
        QTest::newRow("key chain fails") << "keychain" << Outcome{kNew, kOld, kNew, kNewHint, true};
        QTest::newRow("journal fails") << "journal" << Outcome{kOld, kOld, kOld, kOldHint, true};
        QTest::newRow("list rename fails") << "list rename" << Outcome{kNew, kNew, kNew, kNewHint, false};
        QTest::newRow("reminder fails") << "reminder" << Outcome{kNew, kNew, kNew, kNewHint, false};
        QTest::newRow("nothing fails") << "none" << Outcome{kNew, kNew, kNew, kNewHint, false};
    }
    void failEachWrite()
    {
        QFETCH(QString, write);
        QFETCH(Outcome, expected);
        if (brelwick_test::isKillChild())
        {
            runChild(write, expected);
            return;
        }
        QTemporaryDir children;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString childDrive = children.path() + QStringLiteral("/drive/");
        env.insert(QStringLiteral("BRELWICK_TEST_DRIVE"), childDrive);
        const brelwick_test::KillRun run = brelwick_test::runKillChild(
            QStringLiteral("failEachWrite:") + QString::fromUtf8(QTest::currentDataTag()), children.path(), 0, env);
        QVERIFY2(run.completed, run.output.constData());
        const QString problems = inspectDrive(childDrive, &expected);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // A journal of a change in good form whose staged file holds random bytes: the file it would replace is
    // kept and the password in force still logs in. With a staged list, nothing proves the change; with a
    // good list under the new password and a bad key chain, the change is made without that chain.
    void stagedFileThatDoesNotOpenIsNotPutInPlace_data()
    {
        QTest::addColumn<bool>("badList");
        QTest::newRow("the list") << true;
        QTest::newRow("a key chain") << false;
    }
    void stagedFileThatDoesNotOpenIsNotPutInPlace()
    {
        QFETCH(bool, badList);
        if (!brelwick_test::isKillChild())
        {
            QTemporaryDir children;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("BRELWICK_TEST_DRIVE"), children.path() + QStringLiteral("/drive/"));
            const brelwick_test::KillRun run =
                brelwick_test::runKillChild(QStringLiteral("stagedFileThatDoesNotOpenIsNotPutInPlace:") +
                                                QString::fromUtf8(QTest::currentDataTag()),
                                            children.path(), 0, env);
            QVERIFY2(run.completed, run.output.constData());
            return;
        }
        shortenTimers();
        buildDrive(kOld);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        QByteArray noise(900, '\0');
        for (char &c : noise)
            c = char(QRandomGenerator::global()->generate());
        // The journal names clean paths, as the change writes them.
        const QString list = QDir::cleanPath(vaultList());
        const QString chain = QDir::cleanPath(vaultFolder() + QStringLiteral("/keychain.dat"));
        const QString bad = QFileInfo(badList ? list : chain).path() + QLatin1Char('/') +
                            AtomicFile::temporaryNameFor(QFileInfo(badList ? list : chain).fileName());
        brelwick_test::makeFile(bad, noise);
        QList<ZELRenameJournal::Step> steps{{bad, badList ? list : chain}};
        if (!badList)
        {
            ZELFileSystemEntryList entries;
            QCOMPARE(ZELFileSystem::readEntriesFromFile(list, ZELKey(kOld), &entries), 0);
            QString staged;
            QCOMPARE(ZELFileSystem::getInstance()->saveToFile(list, entries, ZELKey(kNew), &staged), 0);
            steps.prepend({staged, list});
        }
        const QString journal = settingsFolder() + QStringLiteral("/passwordchange.dat");
        QString why;
        QVERIFY(ZELRenameJournal::write(journal, ZELRenameJournal::operationForm(), steps, &why));
        const QByteArray listBefore = brelwick_test::readWholeFile(list);
        const QByteArray chainBefore = brelwick_test::readWholeFile(chain);

        NeighbourCalls calls;
        std::unique_ptr<MainWindow> w(makeWindow(&calls));
        QVERIFY(!w->init());
        w->show();
        brelwick_test::ModalDriver driver;
        submitPassword(w.get(), badList ? kOld : kNew);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
        QVERIFY(!QFileInfo::exists(journal));
        for (const ZELRenameJournal::Step &step : qAsConst(steps))
            QVERIFY2(!QFileInfo::exists(step.from), qPrintable(step.from));
        QCOMPARE(brelwick_test::readWholeFile(chain), chainBefore);
        if (badList)
            QCOMPARE(brelwick_test::readWholeFile(list), listBefore);
        else
            QCOMPARE(MainWindow::checkPassword(list, ZELKey(kNew)), 0);
    }

    // Ended at every step of a change, from the first staged file to the reminder's date: the next start
    // finds the list, the hint and both key chains under the old password or all under the new one.
    void killAtEveryStep()
    {
        if (brelwick_test::isKillChild())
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
            brelwick_test::ModalDriver driver;
            driver.expect(QStringLiteral("dialog"), changePasswordDialog(), fillAndAccept(kOld, kNew, kNewHint));
            brelwick_test::armKill([](AtomicFile::Step, const QString &) { return true; });
            w->findChild<QAction *>(QStringLiteral("actionChange_Password"))->trigger();
            brelwick_test::endKillChild();
        }
        QTemporaryDir children;
        int oldKept = 0, newMade = 0;
        for (int killAt = 1;; ++killAt)
        {
            QVERIFY2(killAt < 100, "the change never completed");
            const QString folder = children.path() + QStringLiteral("/k%1").arg(killAt);
            const QString childDrive = folder + QStringLiteral("/drive/");
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("BRELWICK_TEST_DRIVE"), childDrive);
            const brelwick_test::KillRun run =
                brelwick_test::runKillChild(QStringLiteral("killAtEveryStep"), folder, killAt, env);
            QVERIFY2(run.killed || run.completed, run.output.constData());
            const QString problems = inspectDrive(childDrive, nullptr);
            QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("killed at step %1: ").arg(killAt) + problems));
            if (run.completed)
            {
                QCOMPARE(
                    passwordOpeningList(childDrive + QStringLiteral("Brelwick Settings/filesystem.dat"), {kOld, kNew}),
                    1);
                break;
            }
            ++(passwordOpeningList(childDrive + QStringLiteral("Brelwick Settings/filesystem.dat"), {kOld, kNew}) == 0
                   ? oldKept
                   : newMade);
        }
        qInfo("password change: %d kills, %d left all under the old password, %d all under the new one",
              oldKept + newMade, oldKept, newMade);
        QVERIFY(oldKept >= 5);
        QVERIFY(newMade >= 3);
    }
};

BRELWICK_TEST_MAIN(TestPasswordFailures)
#include "tst_password_failures.moc"
