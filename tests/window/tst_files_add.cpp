// Adding files: the Add Files action with its file dialog, the clash and missing-file questions answered
// each way, and a lock while a batch runs.

#include "filesfixture.h"
#include "heldsaves.h"

#include "dialogs/zelprogressdialog.h"

#include "core/atomicfile.h"
#include "core/mounttable.h"
#include "platform/utils.h"
#include "vault/zelcontentbatch.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace files_test;
using brelwick_test::ModalDriver;
using window_test::HeldSaves;

class TestFilesAdd : public QObject
{
    Q_OBJECT

    Fixture f;

    // Reads the details of the box that names what was not added, and closes it.
    static ModalDriver::Action readNotTaken(QString &details)
    {
        return [&details](QWidget *w) -> QString {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->button(QMessageBox::Ok))
                return QStringLiteral("no OK button");
            details = box->detailedText();
            box->button(QMessageBox::Ok)->click();
            return QString();
        };
    }

private slots:
    void initTestCase() { f.open(); }

    void addFilesThroughTheDialog()
    {
        const QString a = f.plain(QStringLiteral("a.txt"), "alpha");
        const QString b = f.plain(QStringLiteral("b.txt"), "beta");
        QFile::rename(b, QFileInfo(a).absolutePath() + QStringLiteral("/b.txt"));
        ModalDriver driver;
        driver.expect(QStringLiteral("the file dialog"), fileDialog(),
                      choose({a, QFileInfo(a).absolutePath() + QStringLiteral("/b.txt")}));
        // The status bar follows each file while the batch runs, not only at its end.
        auto *status = f.window->findChild<QLabel *>(QStringLiteral("lblStatusText"));
        status->setText(QStringLiteral("stale"));
        bool refreshedDuringBatch = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (!f.window->progressDialogs.isEmpty() && status->text().startsWith(QLatin1String("V, ")))
                refreshedDuringBatch = true;
        });
        watch.start(5);
        f.window->findChild<QAction *>(QStringLiteral("actionAdd_Files"))->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().title, MainWindow::appTitle() + MainWindow::tr(" - Select Files to Encrypt"));
        QVERIFY(refreshedDuringBatch);
        QCOMPARE(f.plainOf(QStringLiteral("V/a.txt")), QByteArray("alpha"));
        QCOMPARE(f.plainOf(QStringLiteral("V/b.txt")), QByteArray("beta"));
        QVERIFY(f.window->progressDialogs.isEmpty());
        QVERIFY(f.window->findChild<QAction *>(QStringLiteral("actionLock"))->isEnabled());
    }

    void addingTheRootIsRefused()
    {
        f.window->updateView(ZELFileSystem::getInstance());
        ModalDriver driver;
        driver.expect(QStringLiteral("cannot add here"), ModalDriver::messageBox(), window_test::pressFirstButton());
        f.window->findChild<QAction *>(QStringLiteral("actionAdd_Files"))->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().text, QStringLiteral("Cannot add files here."));
        f.window->updateView(f.vault);
    }

    // Folders are created first, shorter paths first; files follow in descending order of their paths.
    void foldersAndTheirFiles()
    {
        const QString photos = f.dir.path() + QStringLiteral("/src/Photos");
        brelwick_test::makeFile(photos + QStringLiteral("/b.jpg"), "b");
        brelwick_test::makeFile(photos + QStringLiteral("/2019/a.jpg"), "a");
        QDir().mkpath(photos + QStringLiteral("/empty"));
        QStringList paths{photos};
        QVERIFY(f.window->encryptItems(QStringLiteral("V"), paths));
        QCOMPARE(f.plainOf(QStringLiteral("V/Photos/b.jpg")), QByteArray("b"));
        QCOMPARE(f.plainOf(QStringLiteral("V/Photos/2019/a.jpg")), QByteArray("a"));
        QVERIFY(ZELFileSystem::getInstance()->findItemByPath(QStringLiteral("V/Photos/empty")));
        // Again, with the folder in another case: it is reused, the files are asked about.
        QDir().rename(photos, f.dir.path() + QStringLiteral("/src/PHOTOS"));
        ModalDriver driver;
        driver.expect(QStringLiteral("replace?"), ModalDriver::messageBox(), pressButtonAt(1));
        QStringList again{f.dir.path() + QStringLiteral("/src/PHOTOS")};
        QVERIFY(f.window->encryptItems(QStringLiteral("V"), again));
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(f.vault->getItemCount(), 3);
    }

    // Hidden entries inside a chosen folder stay out; the status bar says how many at the end of the batch, and
    // says nothing when there were none.
    void hiddenEntriesAreCounted()
    {
        const QString folder = f.dir.path() + QStringLiteral("/src/WithHidden");
        brelwick_test::makeFile(folder + QStringLiteral("/shown.txt"), "shown");
        brelwick_test::makeFile(folder + QStringLiteral("/.secret"), "s");
        brelwick_test::makeFile(folder + QStringLiteral("/Sub/.also"), "a");
        brelwick_test::makeFile(folder + QStringLiteral("/.cache/inside"), "i");
        auto *bar = f.window->findChild<QStatusBar *>(QStringLiteral("statusBar"));
        bar->clearMessage();
        QStringList paths{folder};
        QVERIFY(f.window->encryptItems(QStringLiteral("V"), paths));
        QCOMPARE(bar->currentMessage(), QStringLiteral("Hidden items in the chosen folders were not added: 3."));
        // The message has the status bar to itself: the vault's figures, renewed after the add, wait for its end.
        auto *figures = f.window->findChild<QLabel *>(QStringLiteral("lblStatusText"));
        BRELWICK_TRY_VERIFY(!figures->isVisible());
        bar->clearMessage();
        BRELWICK_TRY_VERIFY(figures->isVisible());
        QCOMPARE(f.plainOf(QStringLiteral("V/WithHidden/shown.txt")), QByteArray("shown"));
        for (const QString &left : {QStringLiteral("V/WithHidden/.secret"), QStringLiteral("V/WithHidden/Sub/.also"),
                                    QStringLiteral("V/WithHidden/.cache")})
            QVERIFY2(!ZELFileSystem::getInstance()->findItemByPath(left), qPrintable(left));

        bar->clearMessage();
        QStringList plainOnes{f.plain(QStringLiteral(".chosen-directly"), "listed")};
        QVERIFY(f.window->encryptItems(QStringLiteral("V"), plainOnes));
        QCOMPARE(f.plainOf(QStringLiteral("V/.chosen-directly")), QByteArray("listed"));
        QVERIFY2(bar->currentMessage().isEmpty(), qPrintable(bar->currentMessage()));
    }

    // A file whose name differs from a vault file's only in case: the question names the vault's own spelling and the
    // file being added; " No " keeps the vault's file.
    void clashInAnotherCase()
    {
        const QString folderName = QStringLiteral("case%1").arg(++f.count);
        ZELFolder *folder = f.vault->addFolder(folderName);
        f.addToVault(folder, QStringLiteral("report.txt"), "old");
        const QString source = f.plain(QStringLiteral("Report.txt"), "new");
        ModalDriver driver;
        driver.expect(QStringLiteral("replace?"), ModalDriver::messageBox(), pressButtonAt(2));
        QStringList sources{source};
        QVERIFY(!f.window->encryptItems(QStringLiteral("V/") + folderName, sources));
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().text,
                 MainWindow::appTitle() +
                     QStringLiteral(" already contains a file name '/%1/report.txt'. Would you like to replace the "
                                    "existing file?\nThe file being added: %2")
                         .arg(folderName, source));
        QCOMPARE(f.plainOf(QStringLiteral("V/%1/report.txt").arg(folderName)), QByteArray("old"));
    }

    // Three files of the vault added again; answers by button: 0 " Yes ", 1 "Yes to All", 2 " No ",
    // -1 closes the box (the question comes again).
    void clashes_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("replaced"); // per file x3, x2, x1 (the order they are asked in)
        QTest::addColumn<bool>("result");
        QTest::newRow("Yes to All") << QList<int>{1} << "yyy" << true;
        QTest::newRow("Yes each time") << QList<int>{0, 0, 0} << "yyy" << true;
        QTest::newRow("No to the first") << QList<int>{2, 0, 0} << "nyy" << false;
        QTest::newRow("closed, then Yes to All") << QList<int>{-1, 1} << "yyy" << true;
    }
    void clashes()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QString, replaced);
        QFETCH(bool, result);
        const QString folderName = QStringLiteral("clash%1").arg(++f.count);
        ZELFolder *folder = f.vault->addFolder(folderName);
        QStringList sources;
        for (const QString &name : {QStringLiteral("x1.txt"), QStringLiteral("x2.txt"), QStringLiteral("x3.txt")})
        {
            f.addToVault(folder, name, "old");
            sources << f.plain(name, "new");
        }
        ModalDriver driver;
        for (int answer : answers)
        {
            // Only the lock closes these boxes without an answer: it rejects them.
            if (answer < 0)
                driver.expect(QStringLiteral("replace?"), ModalDriver::messageBox(), [](QWidget *w) {
                    QMetaObject::invokeMethod(w, "reject");
                    return QString();
                });
            else
                driver.expect(QStringLiteral("replace?"), ModalDriver::messageBox(), pressButtonAt(answer));
        }
        QCOMPARE(f.window->encryptItems(QStringLiteral("V/") + folderName, sources), result);
        BRELWICK_VERIFY_DRIVER(driver);
        // The question names the place in the vault where the file lands.
        QVERIFY2(driver.seen().first().text.contains(
                     QStringLiteral("'/%1/x3.txt'. Would you like to replace").arg(folderName)),
                 qPrintable(driver.seen().first().text));
        const QStringList order{QStringLiteral("x3.txt"), QStringLiteral("x2.txt"), QStringLiteral("x1.txt")};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f.plainOf(QStringLiteral("V/%1/%2").arg(folderName, order.at(i))),
                     QByteArray(replaced.at(i) == QLatin1Char('y') ? "new" : "old"));
        QCOMPARE(folder->getItemCount(), 3);
    }

    // A file that vanished after it was chosen: "Try Again" after it is back adds it, "Ignore" goes on,
    // "Cancel" stops.
    void vanishedFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("added");
        QTest::addColumn<bool>("result");
        QTest::newRow("Try Again") << 0 << true << true;
        QTest::newRow("Ignore") << 1 << false << true;
        QTest::newRow("Cancel") << 2 << false << false;
    }
    void vanishedFile()
    {
        QFETCH(int, answer);
        QFETCH(bool, added);
        QFETCH(bool, result);
        const QString source = f.dir.path() + QStringLiteral("/gone%1/back.txt").arg(++f.count);
        ModalDriver driver;
        driver.expect(QStringLiteral("does not exist"), ModalDriver::messageBox(), [source, answer](QWidget *w) {
            brelwick_test::makeFile(source, "back again");
            return pressButtonAt(answer)(w);
        });
        const QString folderName = QStringLiteral("gone%1").arg(f.count);
        f.vault->addFolder(folderName);
        QStringList paths{source};
        QCOMPARE(f.window->encryptItems(QStringLiteral("V/") + folderName, paths), result);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().text, QStringLiteral("File %1 does not exist").arg(source));
        QCOMPARE(f.plainOf(QStringLiteral("V/%1/back.txt").arg(folderName)),
                 added ? QByteArray("back again") : QByteArray("<missing>"));
    }

    // A chosen socket is no file a vault can hold: it is named in the box at the end, and the batch goes on.
    void chosenSocketIsNamed()
    {
        const QString socketPath = f.dir.path() + QStringLiteral("/sock/s.txt");
        QDir().mkpath(QFileInfo(socketPath).absolutePath());
        QLocalServer server;
        QVERIFY(server.listen(socketPath));
        const QString later = f.plain(QStringLiteral("a-later.txt"), "later");
        ModalDriver driver;
        QString details;
        driver.expect(QStringLiteral("what was not added"), ModalDriver::messageBox(QStringLiteral("notTakenBox")),
                      readNotTaken(details));
        QStringList paths{socketPath, later};
        QVERIFY(f.window->encryptItems(QStringLiteral("V"), paths));
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().at(0).text,
                 QStringLiteral("1 of the chosen items were not added. The details name each one and why."));
        QCOMPARE(details, socketPath + QStringLiteral(" (a special file (a pipe, a socket or a device))"));
        QCOMPARE(f.plainOf(QStringLiteral("V/s.txt")), QByteArray("<missing>"));
        QCOMPARE(f.plainOf(QStringLiteral("V/a-later.txt")), QByteArray("later"));
    }

    // Whatever in a chosen folder no vault can hold (a name that is not UTF-8, a pipe, a socket, a folder that
    // cannot be read) is counted on the status line and named with its reason in one box at the end; every other
    // file goes in.
    void whatCannotBeAddedIsNamed()
    {
        const QString mixed = f.dir.path() + QStringLiteral("/mixed/Mixed");
        brelwick_test::makeFile(mixed + QStringLiteral("/a.txt"), "alpha");
        brelwick_test::makeFile(mixed + QStringLiteral("/z.txt"), "zulu");
        brelwick_test::makeFile(mixed + QStringLiteral("/Closed/inside.txt"), "inside");
        const QByteArray latin = QFile::encodeName(mixed) + "/latin\xe9.txt";
        // The temporary folder's own removal cannot name it.
        struct RemoveRaw
        {
            QByteArray path;
            ~RemoveRaw() { ::unlink(path.constData()); }
        } removeRaw{latin};
        const int fd = ::open(latin.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "latin", 5), ssize_t(5));
        ::close(fd);
        QCOMPARE(::mkfifo(QFile::encodeName(mixed + QStringLiteral("/pipe")).constData(), 0600), 0);
        QLocalServer server;
        QVERIFY(server.listen(mixed + QStringLiteral("/socket")));
        Utils::setFolderListingFailure([](const QString &folder) { return folder.endsWith(QLatin1String("/Closed")); });
        ModalDriver driver;
        QString details;
        driver.expect(QStringLiteral("what was not added"), ModalDriver::messageBox(QStringLiteral("notTakenBox")),
                      readNotTaken(details));
        QStringList paths{mixed};
        const bool added = f.window->encryptItems(QStringLiteral("V"), paths);
        Utils::setFolderListingFailure({});
        QVERIFY(added);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().at(0).text,
                 QStringLiteral("4 of the chosen items were not added. The details name each one and why."));
        QStringList lines = details.split(QLatin1Char('\n'));
        lines.sort();
        QCOMPARE(lines,
                 (QStringList{mixed + QStringLiteral("/Closed (a folder that cannot be read)"),
                              mixed + QStringLiteral("/latin\\xE9.txt (a name that cannot be stored)"),
                              mixed + QStringLiteral("/pipe (a special file (a pipe, a socket or a device))"),
                              mixed + QStringLiteral("/socket (a special file (a pipe, a socket or a device))")}));
        QVERIFY2(f.window->statusBar()->currentMessage().contains(QLatin1String("Items not added: 4.")),
                 qPrintable(f.window->statusBar()->currentMessage()));
        QCOMPARE(f.plainOf(QStringLiteral("V/Mixed/a.txt")), QByteArray("alpha"));
        QCOMPARE(f.plainOf(QStringLiteral("V/Mixed/z.txt")), QByteArray("zulu"));
        QVERIFY(!ZELFileSystem::getInstance()->findItemByPath(QStringLiteral("V/Mixed/Closed")));
        QCOMPARE(f.vault->getItem(QStringLiteral("Mixed"))->GetClassID(), ZELItem::ClassFolder);
    }

    // A file written to while it is added is read twice, changes both times and is not stored torn: it is named as
    // changed while it was added, and the other files go in. Each reading meets a write halfway through, with a time
    // of its own, made by the reader's thread itself: however busy the machine, no reading can miss it.
    void fileChangingWhileAddedIsNamed()
    {
        const int size = 6 * 1024 * 1024;
        const QString busy = f.plain(QStringLiteral("busy.bin"), QByteArray(size, 'b'));
        const QString calm = QFileInfo(busy).absolutePath() + QStringLiteral("/calm.txt");
        brelwick_test::makeFile(calm, "calm");
        // Only the batch's thread writes these while it runs; its end is waited for before they are read here.
        QList<int> changedIn;
        QString writeFailed;
        ZELContentBatch::setReadHook([&](const QString &source, int reading, quint64 done) {
            if (QFileInfo(source).fileName() != QLatin1String("busy.bin") || done < quint64(size / 2) ||
                changedIn.contains(reading))
                return;
            changedIn << reading;
            const qint64 n = reading;
            const int out = ::open(QFile::encodeName(busy).constData(), O_WRONLY);
            const struct timespec times[2] = {{978307200 + n, 0}, {978307200 + n, 0}};
            if (out < 0 || ::pwrite(out, &n, sizeof n, n * 4096) != ssize_t(sizeof n) || ::futimens(out, times) != 0)
                writeFailed = QString::fromLocal8Bit(strerror(errno));
            if (out >= 0)
                ::close(out);
        });
        ModalDriver driver;
        QString details;
        driver.expect(QStringLiteral("what was not added"), ModalDriver::messageBox(QStringLiteral("notTakenBox")),
                      readNotTaken(details));
        QStringList paths{busy, calm};
        const bool added = f.window->encryptItems(QStringLiteral("V"), paths);
        ZELContentBatch::setReadHook({});
        QVERIFY2(writeFailed.isEmpty(), qPrintable(writeFailed));
        QCOMPARE(changedIn, (QList<int>{1, 2}));
        QVERIFY(!added);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(details, busy + QStringLiteral(" (changed while it was added)"));
        QCOMPARE(f.plainOf(QStringLiteral("V/busy.bin")), QByteArray("<missing>"));
        QCOMPARE(f.plainOf(QStringLiteral("V/calm.txt")), QByteArray("calm"));
        QVERIFY(strayTemporaries(f.vaultFolder()).isEmpty());
    }

    // A full disk stops the batch at the first file that does not fit; the files before it stay added.
    void fullDiskStopsTheBatch()
    {
        if (qEnvironmentVariableIsSet("BRELWICK_FULLDISK_CHILD"))
        {
            const QString folder = qEnvironmentVariable("BRELWICK_FULLDISK_CHILD") + QStringLiteral("/small");
            QDir().mkpath(folder);
            ZELVault *small =
                ZELFileSystem::getInstance()->addVault(QStringLiteral("Small"), folder, ZELCipherAES128, ZELKey());
            small->setVaultType(ZELVaultLocalDisk);
            small->setLoaded(true);
            QCOMPARE(small->save(), 0);
            QStringList paths{f.plain(QStringLiteral("c-fits.bin"), QByteArray(300 * 1024, 'c')),
                              f.plain(QStringLiteral("b-too-big.bin"), QByteArray(2 * 1024 * 1024, 'b')),
                              f.plain(QStringLiteral("a-never.bin"), QByteArray(10, 'a'))};
            ModalDriver driver;
            driver.expect(QStringLiteral("disk full"), ModalDriver::messageBox(), pressButtonAt(0));
            QVERIFY(!f.window->encryptItems(QStringLiteral("Small"), paths));
            BRELWICK_VERIFY_DRIVER(driver);
            QCOMPARE(driver.seen().first().text,
                     QStringLiteral("The application can not add more files because the vault's disk is full."));
            QCOMPARE(f.plainOf(QStringLiteral("Small/c-fits.bin")), QByteArray(300 * 1024, 'c'));
            QVERIFY(!small->getItem(QStringLiteral("b-too-big.bin")));
            QVERIFY(!small->getItem(QStringLiteral("a-never.bin")));
            QVERIFY(strayTemporaries(folder).isEmpty());
            return;
        }
        const QString mnt = f.dir.path() + QStringLiteral("/tmpfs");
        QDir().mkpath(mnt);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_FULLDISK_CHILD"), mnt);
        const brelwick_test::SmallVolumeRun run =
            brelwick_test::runOnSmallVolume(mnt, 1024, QStringLiteral("fullDiskStopsTheBatch"), env);
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        QVERIFY2(run.finished, run.output.constData());
        QVERIFY2(run.exitCode == 0, run.output.constData());
    }

    // A small volume with room for three of six files: the batch stops at the fourth, and the save of the three
    // written fails too, for want of room for the large folder's index. The box counts all six, those written and
    // those never reached alike.
    void fullDiskCountsEveryFileNotAdded()
    {
        if (qEnvironmentVariableIsSet("BRELWICK_FULLDISK_CHILD"))
        {
            const QString volume = qEnvironmentVariable("BRELWICK_FULLDISK_CHILD");
            const QString folder = volume + QStringLiteral("/small");
            QDir().mkpath(folder);
            ZELVault *small =
                ZELFileSystem::getInstance()->addVault(QStringLiteral("Small"), folder, ZELCipherAES128, ZELKey());
            small->setVaultType(ZELVaultLocalDisk);
            small->setLoaded(true);
            ZELFolder *big = small->addFolder(QStringLiteral("Big"));
            for (int i = 0; i < 3000; ++i)
                big->addFile_imp()->SetName_imp(QStringLiteral("old %1.txt").arg(i));
            QCOMPARE(small->save(), 0);
            const int files = 6;
            const qint64 sourceBytes = 1024 * 1024 + 512;
            QStringList paths;
            for (int i = 0; i < files; ++i)
                paths << f.plain(QStringLiteral("f%1.bin").arg(i), QByteArray(int(sourceBytes), char('a' + i)));
            // A filler leaves room for three content files and a few pages more.
            const qint64 page = 4096;
            const qint64 content = (sourceBytes + 512 + page - 1) / page * page;
            quint64 free = 0;
            QVERIFY(Utils::getFreeDisk(volume, free));
            const qint64 filler = qint64(free) - 3 * content - 4 * page;
            QVERIFY(filler > 0);
            QFile fill(volume + QStringLiteral("/filler"));
            QVERIFY(fill.open(QIODevice::WriteOnly));
            QCOMPARE(fill.write(QByteArray(int(filler), 'f')), filler);
            fill.close();
            ModalDriver driver;
            driver.expect(QStringLiteral("disk full"), ModalDriver::messageBox(), pressButtonAt(0));
            driver.expect(QStringLiteral("not added"), ModalDriver::messageBox(), pressButtonAt(0));
            QVERIFY(!f.window->encryptItems(QStringLiteral("Small/Big"), paths));
            BRELWICK_VERIFY_DRIVER(driver);
            QCOMPARE(driver.seen().at(0).text,
                     QStringLiteral("The application can not add more files because the vault's disk is full."));
            QVERIFY2(driver.seen().at(1).text.endsWith(QStringLiteral("Files not added: %1.").arg(files)),
                     qPrintable(driver.seen().at(1).text));
            QCOMPARE(big->getItemCount(), 3000);
            QVERIFY(strayTemporaries(folder).isEmpty());
            return;
        }
        const QString mnt = f.dir.path() + QStringLiteral("/tmpfs-count");
        QDir().mkpath(mnt);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_FULLDISK_CHILD"), mnt);
        const brelwick_test::SmallVolumeRun run =
            brelwick_test::runOnSmallVolume(mnt, 8192, QStringLiteral("fullDiskCountsEveryFileNotAdded"), env);
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        QVERIFY2(run.finished, run.output.constData());
        QVERIFY2(run.exitCode == 0, run.output.constData());
    }

    // A file of 4 GiB cannot live on FAT: the "not possible" box, the batch goes on, the existing item of
    // that name stays.
    void fatFourGiB()
    {
        quint64 freeBytes = 0;
        if (!Utils::getFreeDisk(f.vaultFolder(), freeBytes) || freeBytes < (quint64(5) << 30))
            QSKIP("needs 5 GiB free for the free-space check to pass");
        const QString mountinfo = f.dir.path() + QStringLiteral("/mountinfo");
        brelwick_test::makeFile(mountinfo, QStringLiteral("20 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                                          "30 20 8:17 / %1 rw - vfat /dev/sdb1 rw\n")
                                               .arg(f.vaultFolder())
                                               .toUtf8());
        MountTable::setPath(mountinfo);
        ZELFolder *folder = f.vault->addFolder(QStringLiteral("fat"));
        f.addToVault(folder, QStringLiteral("huge.bin"), "small before");
        const QString huge = f.plain(QStringLiteral("huge.bin"), QByteArray());
        QVERIFY(QFile(huge).resize(qint64(4294967296LL)));
        const QString fine = f.plain(QStringLiteral("fine.bin"), "fine");
        ModalDriver driver;
        driver.expect(QStringLiteral("replace?"), ModalDriver::messageBox(), pressButtonAt(0));
        driver.answerMessageBox(QMessageBox::Ok);
        QStringList paths{huge, fine};
        QVERIFY(!f.window->encryptItems(QStringLiteral("V/fat"), paths));
        MountTable::setPath(QString());
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(driver.seen().at(1).text.startsWith(QStringLiteral("It is not possible to encrypt")));
        QCOMPARE(f.plainOf(QStringLiteral("V/fat/huge.bin")), QByteArray("small before"));
        QCOMPARE(f.plainOf(QStringLiteral("V/fat/fine.bin")), QByteArray("fine"));
    }

    // The lock while a batch commits, its save waiting for the vault's saves that other work of this program holds
    // (another batch's or a sync run's commit on its own thread): the window stays alive in the wait box that names
    // the vault, the lock ends once the batch has committed, and its files are kept.
    void lockDuringABatchsCommitKeepsTheWindowAlive()
    {
        QStringList paths;
        for (int i = 0; i < 3; ++i)
            paths << f.plain(QStringLiteral("commit%1.txt").arg(i), QByteArray("commit ") + QByteArray::number(i));
        const ZELKey key = f.vault->vaultKey();
        QString boxText;
        QTimer look;
        connect(&look, &QTimer::timeout, [&]() {
            for (QProgressDialog *box : f.window->findChildren<QProgressDialog *>())
                if (box->isVisible() && box->labelText().startsWith(QLatin1String("Waiting")))
                    boxText = box->labelText();
        });
        look.start(20);
        HeldSaves held(f.vault);
        // By then the three small files are written and the batch's commit waits for the held saves.
        QTimer::singleShot(500, f.window, [&]() { f.window->on_actionLock_triggered(); });
        f.window->encryptItems(QStringLiteral("V"), paths);
        const qint64 longest = held.longestStall();
        look.stop();
        f.window->onCrytoWorkerCompleted();
        QVERIFY(f.window->isLocked());
        QVERIFY2(longest < HeldSaves::kHoldMs * 2 / 3, qPrintable(QString::number(longest)));
        QCOMPARE(boxText, QStringLiteral("Waiting for the vault V to finish saving ..."));
        QVERIFY(!f.vault->isLoaded());
        QVERIFY(strayTemporaries(f.vaultFolder()).isEmpty());
        {
            ZELVault again(nullptr, QStringLiteral("V"), f.vaultFolder(), ZELCipherAES128, key);
            QCOMPARE(again.load(), 0);
            for (int i = 0; i < 3; ++i)
                QVERIFY(again.getItem(QStringLiteral("commit%1.txt").arg(i)));
        }
        // Open again for the next case.
        f.vault->setVaultKey(key);
        QCOMPARE(f.vault->load(), 0);
        f.window->enterFileViewForTest();
        f.window->updateView(f.vault);
    }

    // The lock while a batch runs stops it after the current file; the vault is unloaded afterwards, what
    // was added before is saved, and nothing half-written is left.
    void lockDuringABatch()
    {
        QStringList paths;
        for (int i = 0; i < 4; ++i)
            paths << f.plain(QStringLiteral("big%1.bin").arg(i), QByteArray(4 * 1024 * 1024, char('a' + i)));
        const ZELKey key = f.vault->vaultKey();
        // Files go in descending order: the batch waits as it creates the content of big2.bin until the lock has
        // come (a small file takes less time than a repaint, so the dialog alone cannot tell when that is).
        std::atomic<int> contents{0};
        std::atomic<bool> atSecond{false};
        std::atomic<bool> locked{false};
        Cindral::AtomicFile::setFailureInjector([&](Cindral::AtomicFile::Step step, const QString &target) {
            const bool content = step == Cindral::AtomicFile::StepCreate && QFileInfo(target).fileName().size() == 32;
            if (content && ++contents == 2)
            {
                atSecond = true;
                QElapsedTimer waited;
                waited.start();
                while (!locked && waited.elapsed() < brelwick_test::scaledMs(20000))
                    QThread::msleep(1);
            }
            return false;
        });
        QTimer watch;
        connect(&watch, &QTimer::timeout, f.window, [&] {
            if (atSecond && !locked)
            {
                locked = true;
                f.window->on_actionLock_triggered();
            }
        });
        watch.start(0);
        QVERIFY(!f.window->encryptItems(QStringLiteral("V"), paths));
        Cindral::AtomicFile::setFailureInjector({});
        QVERIFY(locked);
        f.window->onCrytoWorkerCompleted();
        QVERIFY(!f.vault->isLoaded());
        QVERIFY(strayTemporaries(f.vaultFolder()).isEmpty());
        QCOMPARE(f.window->runningBatches(), 0);

        ZELVault again(nullptr, QStringLiteral("V"), f.vaultFolder(), ZELCipherAES128, key);
        QCOMPARE(again.load(), 0);
        QVERIFY(again.getItem(QStringLiteral("big3.bin")));
        QVERIFY(!again.getItem(QStringLiteral("big1.bin")));
        QVERIFY(!again.getItem(QStringLiteral("big0.bin")));
    }
};

BRELWICK_TEST_MAIN(TestFilesAdd)
#include "tst_files_add.moc"
