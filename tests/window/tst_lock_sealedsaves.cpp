// What another program saves into a working copy while the window is locked outlives the run: the program is
// ended while locked (by the system's quit, or killed outright), started again, and the login with the same
// password puts that save into the vault; nothing of it is on the drive in the clear meanwhile, and another user
// key does not take it. A save made while locked that cannot go into the vault at the login is named as not taken,
// with its reason, and goes in with the next save.

#include "editfixture.h"

#include "core/atomicfile.h"
#include "window/appmain.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <csignal>
#include <memory>

using namespace window_test;
using namespace edit_test;

namespace
{
const QString kPassword = QStringLiteral("Sealed-saves5");
const QString kName = QStringLiteral("notes.txt");
const QByteArray kBefore = "written before the lock\n";
const QByteArray kLocked = "saved while the window was locked\n";

QString sealedFolder()
{
    return settingsFolder() + QStringLiteral("/Locked Saves");
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The files on the drive whose bytes hold the save or the file's name.
QStringList clearTextOnDrive()
{
    QStringList found;
    for (const QString &path : filesBelow(drive()))
    {
        const QByteArray bytes = readWholeFile(path);
        if (bytes.contains(kLocked) || bytes.contains(kName.toUtf8()))
            found << path;
    }
    return found;
}

ZELVault *homeVault()
{
    return ZELFileSystem::getInstance()->getVaultByName(QStringLiteral("USB Flash Drive"));
}

// A window on the drive's vault, logged in.
MainWindow *loggedInWindow(NeighbourCalls *calls)
{
    shortenTimers();
    ZELFileWatcher::setSettleMs(100);
    SharedFileWatcher::setPollInterval(100);
    installFakeTools();
    MainWindow *w = makeWindow(calls);
    if (w->init())
        return w;
    w->show();
    submitPassword(w, kPassword);
    return w;
}

// The file open in the (fake) editor, then the lock, then the editor's save while locked, sealed and wiped.
bool savedWhileLocked(MainWindow *w, QString *copy)
{
    ZELVault *vault = homeVault();
    if (!vault || !vault->isLoaded())
        return false;
    ZELFile *file = item_cast<ZELFile *>(static_cast<ZELItemContainer *>(vault)->getItem(kName));
    if (!file)
        file = addFile(vault, kName, kBefore);
    if (vault->save() != 0)
        return false;
    show(w, vault);
    w->on_treeView_doubleClicked(indexOf(file));
    *copy = generateTempFilePath(MainWindow::tempPath, file);
    if (!brelwick_test::waitUntil([&] { return readWholeFile(*copy) == "edited by the fake editor"; }, 10000) ||
        !writeWholeFile(*copy, kBefore))
        return false;
    w->findChild<QAction *>(QStringLiteral("actionLock"))->trigger();
    if (!w->isLocked() || !writeWholeFile(*copy, kLocked))
        return false;
    return brelwick_test::waitUntil([] { return filesBelow(MainWindow::tempPath).isEmpty(); }, 10000);
}
} // namespace

class TestLockSealedSaves : public QObject
{
    Q_OBJECT

    // A child on the drive `driveFolder` runs `function`; with `end`, it is ended that way once it said it is
    // ready.
    static QByteArray runChild(const QString &function, const QString &driveFolder, int end, bool *ok)
    {
        const QString ready = brelwick_test::testRoot() + QStringLiteral("/ready-") + QUuid::createUuid().toString();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_TEST_DRIVE"), driveFolder);
        env.insert(QStringLiteral("BRELWICK_SEALED_CHILD"), ready);
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {function});
        *ok = child.waitForStarted(brelwick_test::scaledMs(30000));
        if (end != 0)
        {
            QDeadlineTimer deadline(brelwick_test::scaledMs(90000));
            while (!QFileInfo::exists(ready) && child.state() == QProcess::Running && !deadline.hasExpired())
                child.waitForReadyRead(50);
            *ok = *ok && QFileInfo::exists(ready);
            if (*ok)
                ::kill(pid_t(child.processId()), end);
        }
        if (!child.waitForFinished(brelwick_test::scaledMs(120000)))
        {
            child.kill();
            child.waitForFinished();
            *ok = false;
        }
        if (end == SIGKILL)
            *ok = *ok && child.exitStatus() == QProcess::CrashExit;
        else
            *ok = *ok && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
        return child.readAll();
    }

    static bool isChild() { return qEnvironmentVariableIsSet("BRELWICK_SEALED_CHILD"); }

private slots:
    // Ended while locked, by the quit that SIGTERM runs or by SIGKILL; the next start's login takes the save.
    void saveWhileLockedOutlivesTheRun_data()
    {
        QTest::addColumn<int>("end");
        QTest::newRow("quit while locked") << int(SIGTERM);
        QTest::newRow("killed while locked") << int(SIGKILL);
    }
    void saveWhileLockedOutlivesTheRun()
    {
        if (isChild())
            QSKIP("the children run the steps below");
        QFETCH(int, end);
        QTemporaryDir children;
        const QString childDrive = children.path() + QStringLiteral("/drive/");
        for (const QString &step : {QStringLiteral("childSavesWhileLocked"), QStringLiteral("childLogsInAgain")})
        {
            bool ok = false;
            const QByteArray said =
                runChild(step, childDrive, step == QLatin1String("childLogsInAgain") ? 0 : end, &ok);
            if (!ok)
                qWarning().noquote() << step << "said:\n" << said;
            QVERIFY2(ok, qPrintable(step));
        }
    }

    // The first run: the save made while locked is on the drive, sealed, when the run is ended.
    void childSavesWhileLocked()
    {
        if (!isChild())
            QSKIP("runs only as a child");
        buildDriveVault(kPassword, true);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        NeighbourCalls calls;
        MainWindow *w = nullptr;
        {
            brelwick_test::ModalDriver quiet;
            w = loggedInWindow(&calls);
            BRELWICK_VERIFY_DRIVER(quiet);
        }
        QVERIFY(w->loggedIn());
        QString copy;
        QVERIFY(savedWhileLocked(w, &copy));
        QCOMPARE(filesBelow(sealedFolder()).size(), 1);
        QCOMPARE(clearTextOnDrive(), QStringList());

        const std::unique_ptr<QObject> watch = watchProgramEnd(w);
        const QString ready = qEnvironmentVariable("BRELWICK_SEALED_CHILD");
        QVERIFY(writeWholeFile(ready + QStringLiteral(".part"), "ready"));
        QVERIFY(QFile::rename(ready + QStringLiteral(".part"), ready));
        QCoreApplication::exec();
        delete w;
        QCOMPARE(filesBelow(sealedFolder()).size(), 1);
        QCOMPARE(clearTextOnDrive(), QStringList());
    }

    // The next start: another user key takes nothing; the login with the password puts the save into the vault,
    // says so, and leaves nothing in the sealed folder.
    void childLogsInAgain()
    {
        if (!isChild())
            QSKIP("runs only as a child");
        QCOMPARE(clearTextOnDrive(), QStringList());
        const QStringList sealed = filesBelow(sealedFolder());
        QCOMPARE(sealed.size(), 1);
        const QByteArray before = readWholeFile(sealed.first());
        shortenTimers();
        ZELFileWatcher::setSettleMs(100);
        installFakeTools();
        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        const ZELKey other(QStringLiteral("Someone-else3"));
        const ZELFileWatcher::TakenSaves none = w->workingCopies()->takeStoredSaves(other.constData(), other.size());
        QVERIFY(none.open.isEmpty() && none.inVault.isEmpty() && none.failed.isEmpty());
        QCOMPARE(readWholeFile(sealed.first()), before);

        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
        QCOMPARE(driver.seen().size(), 1);
        const QString told = driver.seen().first().text;
        QVERIFY2(told.contains(QStringLiteral("now in the vault:\nUSB Flash Drive/notes.txt")), qPrintable(told));
        ZELVault *vault = homeVault();
        QVERIFY(vault && vault->isLoaded());
        QCOMPARE(freshRead(vault->getFullPhysicalVaultPath(), vault->vaultKey(), kName), kLocked);
        QCOMPARE(filesBelow(sealedFolder()), QStringList());
        delete w;
    }

    // The vault refuses the save-back at the login: the box does not say that the save is in the vault but names
    // it with the reason; the save stays sealed on the drive and goes in with the next save of its copy.
    void failedTakeBackIsNamed()
    {
        if (isChild())
            QSKIP("the parent's own window");
        buildDriveVault(kPassword, true);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        NeighbourCalls calls;
        MainWindow *w = nullptr;
        {
            brelwick_test::ModalDriver quiet;
            w = loggedInWindow(&calls);
            BRELWICK_VERIFY_DRIVER(quiet);
        }
        QVERIFY(w->loggedIn());
        QString copy;
        QVERIFY(savedWhileLocked(w, &copy));
        QCOMPARE(filesBelow(sealedFolder()).size(), 1);

        const QString vaultPath = QDir::cleanPath(vaultFolder()) + QLatin1Char('/');
        Cindral::AtomicFile::setFailureInjector([vaultPath](Cindral::AtomicFile::Step step, const QString &target) {
            return step == Cindral::AtomicFile::StepCreate && QDir::cleanPath(target).startsWith(vaultPath);
        });
        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        submitPassword(w, kPassword);
        Cindral::AtomicFile::setFailureInjector({});
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
        QCOMPARE(driver.seen().size(), 1);
        const QString told = driver.seen().first().text;
        QVERIFY2(!told.contains(QStringLiteral("now in the vault")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("could not be put into the vault")) && told.contains(kName),
                 qPrintable(told));
        ZELVault *vault = homeVault();
        QCOMPARE(freshRead(vault->getFullPhysicalVaultPath(), vault->vaultKey(), kName), kBefore);
        QCOMPARE(filesBelow(sealedFolder()).size(), 1);

        // The copy holds the save; its next change goes in, and the sealed one goes.
        QVERIFY(w->workingCopies()->isBeingWatched(copy));
        QCOMPARE(readWholeFile(copy), kLocked);
        QVERIFY(writeWholeFile(copy, kLocked + "and once more\n"));
        BRELWICK_TRY_COMPARE(freshRead(vault->getFullPhysicalVaultPath(), vault->vaultKey(), kName),
                             kLocked + "and once more\n");
        BRELWICK_TRY_COMPARE(filesBelow(sealedFolder()), QStringList());
        delete w;
    }

    // The password is changed on the login page while a save made while locked waits: the login with the new password
    // puts it into the vault, and nothing of it stays sealed on the drive.
    void passwordChangedWhileLocked()
    {
        if (isChild())
            QSKIP("the child runs the steps below");
        QTemporaryDir children;
        bool ok = false;
        const QByteArray said = runChild(QStringLiteral("childChangesPasswordWhileLocked"),
                                         children.path() + QStringLiteral("/drive/"), 0, &ok);
        QVERIFY2(ok, said.constData());
    }
    void childChangesPasswordWhileLocked()
    {
        if (!isChild())
            QSKIP("runs only as a child");
        buildDriveVault(kPassword, true);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        NeighbourCalls calls;
        MainWindow *w = nullptr;
        {
            brelwick_test::ModalDriver quiet;
            w = loggedInWindow(&calls);
            BRELWICK_VERIFY_DRIVER(quiet);
        }
        const std::unique_ptr<MainWindow> owner(w);
        QVERIFY(w->loggedIn());
        QString copy;
        QVERIFY(savedWhileLocked(w, &copy));
        QCOMPARE(filesBelow(sealedFolder()).size(), 1);

        const QString fresh = QStringLiteral("New!seal3");
        {
            brelwick_test::ModalDriver driver;
            driver.expect(QStringLiteral("dialog"),
                          brelwick_test::ModalDriver::named(QStringLiteral("ChangePasswordDialog")),
                          [&](QWidget *dialog) -> QString {
                              dialog->findChild<QLineEdit *>(QStringLiteral("lneCurPwd"))->setText(kPassword);
                              dialog->findChild<QLineEdit *>(QStringLiteral("lnePassword"))->setText(fresh);
                              dialog->findChild<QLineEdit *>(QStringLiteral("lneRePassword"))->setText(fresh);
                              QPushButton *ok = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                                                    ->button(QDialogButtonBox::Ok);
                              if (!ok->isEnabled())
                                  return QStringLiteral("OK not enabled");
                              ok->click();
                              return QString();
                          });
            w->findChild<QAction *>(QStringLiteral("actionChange_Password"))->trigger();
            BRELWICK_VERIFY_DRIVER(driver);
        }
        QVERIFY(w->isLocked());
        QCOMPARE(filesBelow(sealedFolder()).size(), 1);
        QCOMPARE(clearTextOnDrive(), QStringList());

        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        submitPassword(w, fresh);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
        QCOMPARE(driver.seen().size(), 1);
        const QString told = driver.seen().first().text;
        QVERIFY2(told.contains(QStringLiteral("now in the vault")), qPrintable(told));
        ZELVault *vault = homeVault();
        QCOMPARE(freshRead(vault->getFullPhysicalVaultPath(), vault->vaultKey(), kName), kLocked);
        QCOMPARE(filesBelow(sealedFolder()), QStringList());
    }
};

BRELWICK_TEST_MAIN(TestLockSealedSaves)
#include "tst_lock_sealedsaves.moc"
