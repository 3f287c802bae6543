// Backing a vault up from the window: the dated folder, nothing for an empty vault, rotation after a
// good backup only, and a backup onto a full disk that keeps the older backups.

#include "editfixture.h"
#include "heldsaves.h"

#include "sync/backup.h"

#include <QAction>
#include <QDateTime>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include <QEventLoop>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include <unistd.h>
#include <utime.h>

using namespace window_test;
using namespace edit_test;

namespace
{
// Relative path -> bytes of every file below the folder.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir base(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        files.insert(base.relativeFilePath(path), readWholeFile(path));
    }
    return files;
}

QStringList backupsOf(const QString &vaultBackups)
{
    return QDir(vaultBackups).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

brelwick_test::ModalDriver::Matcher progressDialog()
{
    return [](QWidget *w) { return qobject_cast<QProgressDialog *>(w) != nullptr; };
}

// An older backup folder of the vault with a header and one file, dated `daysAgo`.
void makeOlderBackup(const QString &folder, int daysAgo)
{
    QVERIFY(QDir().mkpath(folder));
    brelwick_test::makeFile(folder + QStringLiteral("/vaultinfo.dat"), "old header");
    brelwick_test::makeFile(folder + QStringLiteral("/index.dat"), QByteArray::number(daysAgo));
    struct utimbuf times;
    times.actime = times.modtime = time_t(QDateTime::currentDateTime().addDays(-daysAgo).toSecsSinceEpoch());
    QCOMPARE(::utime(QFile::encodeName(folder).constData(), &times), 0);
}
} // namespace

class TestHandoffsBackup : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ZELVault *home = nullptr;
    ZELVault *empty = nullptr;

    QAction *action(const char *name) { return w->findChild<QAction *>(QString::fromLatin1(name)); }
    QString backupsOfHome() const { return MainWindow::backupPath + QLatin1Char('/') + home->GetId().toString(); }

    // Runs the action on the vault's contents; the box it ends with is answered with OK.
    QList<brelwick_test::ModalDriver::Seen> backUp(const char *actionName, ZELItemContainer *shown)
    {
        show(w, shown);
        select(w, {});
        brelwick_test::ModalDriver driver;
        driver.ignore(progressDialog());
        driver.answerMessageBox(QMessageBox::Ok);
        action(actionName)->trigger();
        [&driver] { BRELWICK_VERIFY_DRIVER(driver); }();
        return driver.seen();
    }

private slots:
    void initTestCase()
    {
        shortenTimers();
        installFakeTools();
        writeConfig(configFile(), {});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        w->enterFileViewForTest();
        const QString vaults = brelwick_test::testRoot() + QStringLiteral("/vaults");
        home = makeVault(QStringLiteral("Home"), vaults + QStringLiteral("/Home"));
        home->addFolder(QStringLiteral("Docs"));
        // Larger than the small volume below, so that the copy onto it fails.
        addFile(home, QStringLiteral("big.bin"), QByteArray(400 * 1024, 'b'));
        QCOMPARE(home->save(), 0);
        empty = makeVault(QStringLiteral("Empty"), vaults + QStringLiteral("/Empty"));
        MainWindow::retentionBackup = false;
    }

    void init() { MainWindow::backupPath = brelwick_test::testRoot() + QStringLiteral("/backups"); }

    void cleanup()
    {
        QDir(MainWindow::backupPath).removeRecursively();
        MainWindow::retentionBackup = false;
    }

    // Both actions write one backup of the vault shown, in a folder named by its start time, and say so
    // only once it is written.
    void backupGivesOneDatedFolder_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::newRow("Backup Data") << QStringLiteral("actionBackupAllVault");
        QTest::newRow("Backup Vault") << QStringLiteral("actionBackupVault");
    }
    void backupGivesOneDatedFolder()
    {
        QFETCH(QString, actionName);
        // A change not yet saved belongs in the backup.
        const QString unsaved = QStringLiteral("Unsaved ") + actionName;
        home->addFolder(unsaved);
        QVERIFY(isContainerModified(home));
        const QList<brelwick_test::ModalDriver::Seen> seen = backUp(qPrintable(actionName), home);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().text, QStringLiteral("Backup completed successfully."));
        QVERIFY(!isContainerModified(home));

        const QStringList backups = backupsOf(backupsOfHome());
        QCOMPARE(backups.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d$"))
                     .match(backups.first())
                     .hasMatch(),
                 qPrintable(backups.first()));
        const QString backup = backupsOfHome() + QLatin1Char('/') + backups.first();
        QVERIFY(QFileInfo(backup + QStringLiteral("/vaultinfo.dat")).isFile());
        QCOMPARE(readWholeFile(backup + QStringLiteral("/index.dat")),
                 readWholeFile(home->getFullPhysicalVaultPath() + QStringLiteral("/index.dat")));
        // The copy opens with the vault's key and holds the unsaved folder.
        ZELVault copy(nullptr, QStringLiteral("copy"), backup, ZELCipherAES128, home->vaultKey());
        QCOMPARE(copy.load(), 0);
        QVERIFY(copy.getItem(unsaved));
        QVERIFY(!w->findChild<QProgressDialog *>());
    }

    // A second backup within the same second gets its own folder: the first one is never written over.
    void backupsWithinOneSecondKeepTheirOwnFolders()
    {
        // Every stamp the backup can start in is taken already.
        QStringList stamps;
        const QDateTime start = QDateTime::currentDateTime();
        for (int second = 0; second < 4; ++second)
        {
            stamps << start.addSecs(second).toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
            makeOlderBackup(backupsOfHome() + QLatin1Char('/') + stamps.last(), 0);
        }
        const QMap<QString, QByteArray> before = filesBelow(backupsOfHome());
        QCOMPARE(backUp("actionBackupVault", home).first().text, QStringLiteral("Backup completed successfully."));
        const QStringList backups = backupsOf(backupsOfHome());
        QCOMPARE(backups.size(), stamps.size() + 1);
        QVERIFY2(backups.filter(QRegularExpression(QStringLiteral("_2$"))).size() == 1,
                 qPrintable(backups.join(QLatin1Char(' '))));
        const QMap<QString, QByteArray> after = filesBelow(backupsOfHome());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(after.value(it.key()), it.value());
    }

    void emptyVaultCreatesNothing()
    {
        const QList<brelwick_test::ModalDriver::Seen> seen = backUp("actionBackupVault", empty);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().text,
                 QStringLiteral("There is nothing to backup as your vault does not contain any data."));
        QVERIFY(!QFileInfo::exists(MainWindow::backupPath));
    }

    // Rotation keeps the number of backups asked for, the new one among them, and never "archive".
    void retentionKeepsAtMostTheCount()
    {
        MainWindow::retentionBackup = true;
        MainWindow::numberOfBackups = 5;
        for (int day = 1; day <= 6; ++day)
            makeOlderBackup(backupsOfHome() + QStringLiteral("/2020-01-0%1_10-00-00").arg(day), 100 - day);
        QVERIFY(QDir().mkpath(backupsOfHome() + QStringLiteral("/archive")));
        QCOMPARE(backUp("actionBackupVault", home).first().text, QStringLiteral("Backup completed successfully."));
        // The old folders go on the thread pool.
        BRELWICK_TRY_COMPARE(backupsOf(backupsOfHome()).size(), 5 + 1);
        const QStringList left = backupsOf(backupsOfHome());
        QVERIFY(left.contains(QStringLiteral("archive")));
        for (int day = 3; day <= 6; ++day)
            QVERIFY(left.contains(QStringLiteral("2020-01-0%1_10-00-00").arg(day)));
        QVERIFY(!left.contains(QStringLiteral("2020-01-01_10-00-00")));
        QVERIFY(!left.contains(QStringLiteral("2020-01-02_10-00-00")));
    }

    // Run in a child process with the backup folder on a small volume: the copy fails for want of space.
    void fullDiskChild()
    {
        const QString volume = qEnvironmentVariable("BRELWICK_SMALL_VOLUME");
        if (volume.isEmpty())
            QSKIP("only run by failingBackupKeepsTheOlderBackups");
        MainWindow::backupPath = volume;
        // With one backup to keep, pruning before the copy would leave the user with none.
        MainWindow::retentionBackup = true;
        MainWindow::numberOfBackups = 1;
        makeOlderBackup(backupsOfHome() + QStringLiteral("/2020-01-01_10-00-00"), 10);
        const QMap<QString, QByteArray> before = filesBelow(volume);

        const QList<brelwick_test::ModalDriver::Seen> seen = backUp("actionBackupVault", home);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().icon, int(QMessageBox::Warning));
        QVERIFY2(seen.first().text.contains(QStringLiteral("failed")), qPrintable(seen.first().text));
        QVERIFY(seen.first().text.contains(QStringLiteral("Home")));
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(backupsOf(backupsOfHome()), QStringList{QStringLiteral("2020-01-01_10-00-00")});
        QCOMPARE(filesBelow(volume), before);
    }

    void failingBackupKeepsTheOlderBackups()
    {
        if (::geteuid() != 0)
            QSKIP("mounting needs root");
        const QString volume = brelwick_test::testRoot() + QStringLiteral("/small");
        QVERIFY(QDir().mkpath(volume));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_SMALL_VOLUME"), volume);
        const brelwick_test::SmallVolumeRun run =
            brelwick_test::runOnSmallVolume(volume, 256, QStringLiteral("fullDiskChild"), env);
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        QVERIFY2(run.finished && run.exitCode == 0, run.output.constData());
        QVERIFY2(run.output.contains("PASS   : TestHandoffsBackup::fullDiskChild()"), run.output.constData());
    }

    // The idle lock does not come while the copy holds the vault's saves: it would wait for an add's worker
    // that waits for the hold. It comes once the copy is over.
    void idleLockWaitsForTheCopy()
    {
        w->idleTimerForTest()->setInterval(3600000);
        w->startTimeOut();
        bool duringCopy = false;
        QTimer::singleShot(0, w, [&] {
            duringCopy = w->findChild<QWidget *>(QStringLiteral("backupProgressDialog")) != nullptr;
            QMetaObject::invokeMethod(w, "timeout_timer");
        });
        const QList<brelwick_test::ModalDriver::Seen> seen = backUp("actionBackupVault", home);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().text, QStringLiteral("Backup completed successfully."));
        QVERIFY(duringCopy);
        QVERIFY(w->loggedIn());
    }

    // A save on the backing-up thread itself (a lock while the copy handles events) is reported, so the
    // copy it may have torn is not kept; saves elsewhere wait for the release.
    void holdOnSaves()
    {
        home->addFolder(QStringLiteral("Held"));
        home->holdSaves();
        // A plain thread, whose start and end the thread sanitizer sees (QtConcurrent's task it cannot).
        std::future<int> elsewhere = std::async(std::launch::async, [this] { return home->save(); });
        // The save elsewhere must wait for the release: a short spell in which it may not finish.
        brelwick_test::settle(50);
        QVERIFY(elsewhere.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
        QVERIFY(!home->releaseSaves());
        QCOMPARE(elsewhere.get(), 0);

        home->holdSaves();
        home->addFolder(QStringLiteral("Held here"));
        QCOMPARE(home->save(), 0);
        QVERIFY(home->releaseSaves());
    }

    // Work of this program holds the vault's saves (an add's or a sync run's commit on its own thread): the backup's
    // save of a change and its hold on saves for the copy wait in the box with the window alive, then copy.
    void backupWaitsForThisProgramsSaveWithTheWindowAlive_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("a change to save first") << true;
        QTest::newRow("nothing to save") << false;
    }
    void backupWaitsForThisProgramsSaveWithTheWindowAlive()
    {
        QFETCH(bool, changed);
        if (changed)
            home->addFolder(QStringLiteral("Saved before the busy backup"));
        HeldSaves held(home);
        const QList<brelwick_test::ModalDriver::Seen> seen = backUp("actionBackupVault", home);
        const qint64 longest = held.longestStall();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().text, QStringLiteral("Backup completed successfully."));
        QVERIFY2(longest < HeldSaves::kHoldMs * 2 / 3, qPrintable(QString::number(longest)));
        const QStringList backups = backupsOf(backupsOfHome());
        QCOMPARE(backups.size(), 1);
        QVERIFY(!isContainerModified(home));
    }

    // The backup waits for its hold on saves while a box of the window is open (an add's word about a file it could
    // not take) and takes the hold in that box's own loop: it keeps that hold, copies and ends it, and the vault's
    // saves are free afterwards.
    void backupWhoseHoldComesInAnotherBoxCopiesAndLetsItGo()
    {
        std::atomic<bool> holding{false};
        std::thread holder([&]() {
            std::lock_guard<std::mutex> saving(home->saveMutex());
            holding = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // A box opens over the wait box, and stays while the hold comes free.
            QMetaObject::invokeMethod(
                w,
                [] {
                    QEventLoop box;
                    QTimer::singleShot(600, &box, &QEventLoop::quit);
                    box.exec();
                },
                Qt::QueuedConnection);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        });
        while (!holding)
            std::this_thread::yield();
        const QList<brelwick_test::ModalDriver::Seen> seen = backUp("actionBackupVault", home);
        holder.join();
        bool free = false;
        std::thread([&]() {
            free = home->saveMutex().try_lock();
            if (free)
                home->saveMutex().unlock();
        }).join();
        if (!free)
            home->releaseSaves();
        QVERIFY2(free, "the window's thread kept the vault's saves held");
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().text, QStringLiteral("Backup completed successfully."));
        QCOMPARE(backupsOf(backupsOfHome()).size(), 1);
    }

    // A lock while the copy runs saves the vault under the copy's feet: that backup is not kept. Last,
    // since the lock unloads the vault.
    void lockDuringTheCopyKeepsNoMixedBackup()
    {
        // The lock replaces the vault object's key: the test keeps its own copy to read the vault after it.
        const ZELKey key = home->vaultKey();
        QTimer::singleShot(0, w, [this] {
            home->addFolder(QStringLiteral("Added during the copy"));
            action("actionLock")->trigger();
        });
        const QList<brelwick_test::ModalDriver::Seen> seen = backUp("actionBackupVault", home);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().icon, int(QMessageBox::Warning));
        QVERIFY2(seen.first().text.contains(QStringLiteral("changed while it was copied")),
                 qPrintable(seen.first().text));
        QVERIFY(!w->loggedIn());
        QCOMPARE(backupsOf(backupsOfHome()), QStringList());
        // The lock's save went through.
        QCOMPARE(freshRead(home->getFullPhysicalVaultPath(), key, QStringLiteral("big.bin")),
                 QByteArray(400 * 1024, 'b'));
        ZELVault reread(nullptr, QStringLiteral("reread"), home->getFullPhysicalVaultPath(), ZELCipherAES128, key);
        QCOMPARE(reread.load(), 0);
        QVERIFY(reread.getItem(QStringLiteral("Added during the copy")));
    }

    void cleanupTestCase() { delete w; }
};

BRELWICK_TEST_MAIN(TestHandoffsBackup)
#include "tst_handoffs_backup.moc"
