/*
 * Drives the new-drive wizard end to end against a local HTTPS server and a simulated USB drive,
 * then compares the drive's contents and the running vault registry with what the run should
 * leave. The server, the signing key and the default package are set up once, and the package is
 * signed and served again before each test, so a test can replace a route freely. A run goes from
 * attaching a folder as the drive, through the wizard and the downloader wired together by
 * signals, to a record of how it ended. The vault registry is a singleton that outlives the single
 * tests, so they compare it with a state taken at their own start. Two of the tests do their work
 * only in a process started with certain environment variables.
 */
#include "modaldriver.h"
#include "testmain.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/mounttable.h"
#include "core/zelkeychain.h"
#include "core/zelprogramfile.h"
#include "localhttpsserver.h"
#include "network/newdevicewizard.h"
#include "network/tlssettings.h"
#include "network/updatesignature.h"
#include "network/zelupdatecheck.h"
#include "network/zelupdatedownload.h"
#include "platform/linuxusblib.h"
#include "stdoutcapture.h"
#include "testcertificates.h"
#include "testfiles.h"
#include "vault/zelfilesystem.h"
#include "vault/zelstickmanager.h"
#include "vault/zelvault.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

#include <unistd.h>

using brelwick_test::LocalHttpsServer;
using brelwick_test::ModalDriver;
using brelwick_test::readWholeFile;
using brelwick_test::startLocalServer;
using brelwick_test::StdoutCapture;
using brelwick_test::TestCertificates;

namespace
{
using Files = QList<QPair<QString, QByteArray>>;

// Writes path and compressed content back to back with no count in front, so only the end of the
// data marks the last file. The paths keep their leading slash.
QByteArray package(const Files &files)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    // A fixed stream version keeps the byte layout the same whichever Qt the test is built with.
    s.setVersion(QDataStream::Qt_5_9);
    for (const auto &f : files)
        s << f.first << qCompress(f.second);
    return out;
}

// Random content hardly compresses, so a 600 KiB file stays about that large inside the package,
// and a mixed-up copy cannot match by chance.
QByteArray randomBytes(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char(QRandomGenerator::global()->bounded(256));
    return b;
}

// Every entry under a folder, relative, hidden ones included.
QStringList tree(const QString &folder)
{
    // Cutting off the folder's length leaves a leading slash when the folder is given without a
    // trailing one: "/lib/libQt5Core.so.5" against "lib/libQt5Core.so.5". Two trees can be
    // compared only if both folders are passed in the same form.
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(folder.size());
    // The iterator promises no order, so the list is sorted to make two of them comparable.
    out.sort();
    return out;
}

// One key serves both the wizard and the checks, because what the wizard wraps with it is later
// unwrapped with the same key.
const ZELKey &userKey()
{
    static const ZELKey key(QStringLiteral("user password"));
    return key;
}

// A program folder as scripts/make-stick.sh lays it out, with the program's file as the result.
QString makeProgramFolder(const QString &folder, int librarySize)
{
    brelwick_test::makeFile(folder + QStringLiteral("/brelwick"), randomBytes(40 * 1024));
    brelwick_test::makeFile(folder + QStringLiteral("/brelwick.sh"), "#!/bin/sh\n");
    brelwick_test::makeFile(folder + QStringLiteral("/qt.conf"), "[Paths]\nPrefix = .\nPlugins = plugins\n");
    brelwick_test::makeFile(folder + QStringLiteral("/lib/libQt5Core.so.5"), randomBytes(librarySize));
    brelwick_test::makeFile(folder + QStringLiteral("/plugins/platforms/libqxcb.so"), randomBytes(8 * 1024));
    // Adds the owner's execute bit to the permissions the file already has; the copy on the drive
    // is later required to be executable.
    QFile::setPermissions(folder + QStringLiteral("/brelwick"),
                          QFile::permissions(folder + QStringLiteral("/brelwick")) | QFile::ExeOwner);
    return folder + QStringLiteral("/brelwick");
}

// Used both to serve the package and to count requests for it; the signature is served under the
// same path with ".sig" added.
const QString kPackagePath = QStringLiteral("/cindral/6.2.48/zelcindral_6.2.48.bin");
} // namespace

// Qt Test runs the slots in the order they are declared, and that order matters here:
// goodRunPreparesTheDrive expects the plain name "USB Flash Drive", the first of a series. A test
// that successfully creates a vault in this process has to be declared after it.
class TestNewDeviceWizard : public QObject
{
    Q_OBJECT

    std::unique_ptr<LocalHttpsServer> m_server;
    // Holds the key pair and the scratch files for signing. It lives as long as the test object
    // because serve() needs the private key before each test.
    QTemporaryDir m_keys;
    // The default package as path and uncompressed content. Tests that need another package change
    // a copy, so init() can serve this one unaltered.
    Files m_files;

    // Returns an empty string on success and the tool's error text otherwise, so the callers can
    // pass the result to QVERIFY2 as its message.
    QString openssl(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("openssl"), args);
        // A tool that cannot be started ends here too, since waitForFinished() then returns false.
        // The fixed suffix keeps the result non-empty even if nothing was written to standard
        // error, which matters because empty means success.
        if (!p.waitForFinished(brelwick_test::scaledMs(30000)) || p.exitCode() != 0)
            return QString::fromLocal8Bit(p.readAllStandardError()) + QStringLiteral(" (openssl failed)");
        return QString();
    }

    // Signs exactly the bytes that it serves and sets both routes together, so that package and
    // signature match. A failed check returns from this helper before either route is set.
    void serve(const Files &files)
    {
        const QByteArray body = package(files);
        const QString in = m_keys.filePath(QStringLiteral("data"));
        const QString sig = m_keys.filePath(QStringLiteral("sig"));
        QVERIFY(brelwick_test::writeWholeFile(in, body));
        const QString failed = openssl({QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-sign"),
                                        m_keys.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"), sig, in});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        m_server->route(kPackagePath.toLatin1(), LocalHttpsServer::reply(200, "OK", body));
        m_server->route((kPackagePath + QStringLiteral(".sig")).toLatin1(),
                        LocalHttpsServer::reply(200, "OK", readWholeFile(sig)));
    }

    // A fresh simulated drive; an empty serial detaches every drive.
    static QString attachDrive(const QString &folder, const QString &serial)
    {
        if (serial.isEmpty())
        {
            qunsetenv("BRELWICK_DRIVE");
        }
        else
        {
            // The folder has to exist before its canonical path is taken below, since Qt returns
            // an empty string for a missing one.
            QDir().mkpath(folder);
            qputenv("BRELWICK_DRIVE", QFile::encodeName(folder));
            qputenv("BRELWICK_DRIVE_SERIAL", serial.toLatin1());
        }
        // Comes after the environment changes, because the wizard works on the drive list as this
        // update leaves it.
        ZELStickManager::update();
        // The trailing slash lets callers append relative names directly. With an empty folder the
        // result is just "/", which the detaching callers ignore.
        return QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    }

    // Copies of what the tests look at, since the wizard itself is deleted before runWizard()
    // returns. The -1 defaults match no page and neither dialog result, as Rejected is 0 and
    // Accepted is 1.
    struct Outcome
    {
        int page = -1;
        QString warning;
        int result = -1;
        int packageRequests = 0;
        bool driverOk = false;
        QString driverReport;
    };

    // Counts over all requests the server has recorded, so a single run's share is the difference
    // between two calls. The exact comparison leaves out requests for the ".sig" file.
    int packageRequests() const
    {
        int n = 0;
        for (const LocalHttpsServer::Request &r : m_server->requests())
            if (QString::fromLatin1(r.path) == kPackagePath)
                ++n;
        return n;
    }

    // Runs the wizard as the window does, on the drive list as it stands, choosing the last drive.
    Outcome runWizard(int expectedBoxes = 0)
    {
        Outcome o;
        // Declared before the download so that the child on the stack is destroyed first. In the
        // other order the window would try to delete an object that is not on the heap.
        QWidget window;
        ZELUpdateDownload download(&window);
        auto *w = new NewDeviceWizard(userKey(), &window);
        // Next makes the wizard emit zelDownload, which starts the transfer. The downloader
        // answers with copyAppToFlash, on which the wizard goes on to fill the drive, or with
        // downloadFail and a reason; copyFileCancel runs the other way and stops the transfer.
        connect(w, &NewDeviceWizard::zelDownload, &download,
                QOverload<QUrl>::of(&ZELUpdateDownload::downloadAndInstallUpdate));
        connect(w, &NewDeviceWizard::copyFileCancel, &download, &ZELUpdateDownload::cancelDownload);
        connect(&download, &ZELUpdateDownload::updateDownloadProgress, w, &NewDeviceWizard::updateDownLoadProgress);
        connect(&download, &ZELUpdateDownload::copyAppToFlash, w, &NewDeviceWizard::copyAppToFlash);
        connect(&download, &ZELUpdateDownload::downloadFail, w, &NewDeviceWizard::downloadFail);
        // Answers are queued before Next is clicked, because a message box that opens during the
        // run blocks in its own event loop until it is closed.
        ModalDriver driver;
        for (int i = 0; i < expectedBoxes; ++i)
            driver.answerMessageBox(QMessageBox::Ok);
        const int before = packageRequests();
        w->show();
        auto *pages = w->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        w->findChild<QPushButton *>(QStringLiteral("btnUSBSelectionNext"))->click();
        // Leaving the download page is not enough: the downloader may still be busy or a box still
        // open. A refused drive meets the condition at once, having gone straight to the warning
        // page. A run that times out is still recorded, with the page it had reached.
        brelwick_test::waitUntil(
            [&] {
                return pages->currentIndex() != NewDeviceWizard::Download && !download.isBusy() && driver.allAnswered();
            },
            30000);
        o.page = pages->currentIndex();
        o.warning = w->findChild<QLabel *>(QStringLiteral("lbWarning"))->text();
        // The two end pages have their own close buttons, and the button decides the dialog's
        // result: Accepted from the done page, Rejected from the warning page. For any other page
        // the selection page's Cancel is used.
        const char *close = o.page == NewDeviceWizard::Done      ? "btnCompleteClose"
                            : o.page == NewDeviceWizard::Warning ? "btnWarningClose"
                                                                 : "btnUSBSelectionCancel";
        w->findChild<QPushButton *>(QLatin1String(close))->click();
        // Read after the click, because closing is what sets the result.
        o.result = w->result();
        o.packageRequests = packageRequests() - before;
        o.driverOk = driver.ok() && driver.allAnswered();
        o.driverReport = driver.report();
        // Deleted by hand while window and download still exist, which also takes it off the
        // window's list of children, so it is not deleted twice.
        delete w;
        return o;
    }

    // The vault list stored at path, read with the user key, leaving the running registry as it was.
    static ZELFileSystemEntryList readList(const QString &path, int *result)
    {
        ZELFileSystem *fs = ZELFileSystem::getInstance();
        // readVaultFile() loads into the singleton's own list, so the running entries are saved
        // first and put back once the loaded ones have been copied out.
        const ZELFileSystemEntryList running = fs->vaultEntries();
        *result = fs->readVaultFile(path, userKey());
        const ZELFileSystemEntryList read = fs->vaultEntries();
        fs->setVaultEntries(running);
        return read;
    }

    // Where a copy of the registry would appear in the application data folder. The tests use it
    // to check that a run leaves no such file.
    static QString registryCopy()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
               QStringLiteral("/Brelwick Settings/filesystem.dat");
    }

private slots:
    void initTestCase()
    {
        const TestCertificates &certs = TestCertificates::get();
        QVERIFY2(certs.isValid(), qPrintable(certs.error));
        // Makes the client accept the local server's certificate through the normal TLS check, so
        // it has to come before the first connection.
        TlsSettings::addTrustedCertificates({certs.ca});
        QVERIFY(Cindral::FileUtils::setTempPath(Cindral::FileUtils::privateTempPath()));
        m_server = startLocalServer(certs.server);
        ZELUpdateCheck::setServerAddressForTests(m_server->baseUrl());

        QVERIFY(m_keys.isValid());
        const QString key = m_keys.filePath(QStringLiteral("key.pem"));
        const QString pub = m_keys.filePath(QStringLiteral("key.pub"));
        // A fresh P-256 key pair for each run of the program: the private half signs in serve(),
        // and the public half becomes the key that downloads are verified with.
        QString failed = openssl({QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("EC"),
                                  QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:P-256"),
                                  QStringLiteral("-out"), key});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        failed = openssl({QStringLiteral("pkey"), QStringLiteral("-in"), key, QStringLiteral("-pubout"),
                          QStringLiteral("-out"), pub});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        UpdateSignature::setTrustedKeyForTests(readWholeFile(pub));

        // No real drives: only the simulated one each test attaches.
        const QString sys = brelwick_test::testRoot() + QStringLiteral("/sys");
        QDir().mkpath(sys);
        LinuxUsbLib::setSysRoot(sys);
        const QString mounts = brelwick_test::testRoot() + QStringLiteral("/mountinfo");
        // With an empty mount table and an empty sysfs folder, nothing plugged into the machine
        // that runs the tests can be listed or written to.
        brelwick_test::makeFile(mounts, QByteArray());
        MountTable::setPath(mounts);

        // The entry at index 2 must stay the Windows program, as packageWithoutWindowsProgram
        // removes it and fullDriveChild resizes it by that index. Entries that start with
        // "/Brelwick_" are the ones expected on the drive.
        m_files = {{QStringLiteral("/ZELCindral.app/Contents/Info.plist"), "<plist/>"},
                   {QStringLiteral("/zelcindralliteupgrade.app/Contents/MacOS/zelcindralliteupgrade"), "#!/bin/sh\n"},
                   {QStringLiteral("/Brelwick_win.exe"), randomBytes(200 * 1024)},
                   {QStringLiteral("/Brelwick_mac.app/Contents/Info.plist"), "<plist>mac</plist>"},
                   {QStringLiteral("/Brelwick_mac.app/Contents/MacOS/Brelwick"), randomBytes(70 * 1024)}};
    }

    // Runs before each test and each data row, which undoes any package or signature route that
    // the one before replaced.
    void init() { serve(m_files); }

    void form()
    {
        attachDrive(QString(), QString());
        NewDeviceWizard w(userKey());
        QCOMPARE(w.windowTitle(), QStringLiteral("Brelwick\u2122 - New Flash Drive"));
        QCOMPARE(w.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
        // Ties kPackagePath to the address the wizard asks for. If the two differed, a count of
        // zero requests in refusedDrives would prove nothing.
        QCOMPARE(NewDeviceWizard::packageUrl(), m_server->url(kPackagePath));
        // Asking for the pixmap by value makes a missing image show up as a null pixmap and not as
        // a null pointer.
        QVERIFY(!w.findChild<QLabel *>(QStringLiteral("image"))->pixmap(Qt::ReturnByValue).isNull());
    }

    void noDriveNextDoesNothing()
    {
        attachDrive(QString(), QString());
        NewDeviceWizard w(userKey());
        // No downloader is connected, so the spy alone tells whether Next asked for a download.
        QSignalSpy download(&w, &NewDeviceWizard::zelDownload);
        QCOMPARE(w.findChild<QTreeWidget *>(QStringLiteral("treeWidget"))->topLevelItemCount(), 0);
        w.findChild<QPushButton *>(QStringLiteral("btnUSBSelectionNext"))->click();
        QCOMPARE(w.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
        QCOMPARE(download.count(), 0);
        // Another run's download signals reach a wizard that asked for nothing without effect.
        w.copyAppToFlash();
        w.downloadFail(QStringLiteral("elsewhere"));
        QCOMPARE(w.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
    }

    // A drive in use is refused before anything is downloaded or written.
    void refusedDrives_data()
    {
        QTest::addColumn<QString>("file");
        // Each row puts one file on an otherwise empty drive, so that file has to be enough for a
        // refusal by itself.
        QTest::newRow("settings") << QStringLiteral("Brelwick Settings/config.dat");
        QTest::newRow("vault list") << QStringLiteral("Brelwick Settings/filesystem.dat");
        QTest::newRow("vault") << QStringLiteral("Brelwick Vault/index.dat");
        // A hidden file is enough to make the vault folder count as in use, while
        // goodRunPreparesTheDrive shows that an empty folder does not.
        QTest::newRow("vault, hidden file only") << QStringLiteral("Brelwick Vault/.directory");
    }
    void refusedDrives()
    {
        QFETCH(QString, file);
        QTemporaryDir dir;
        const QString drive = attachDrive(dir.filePath(QStringLiteral("in-use")), QStringLiteral("SER-REFUSED"));
        brelwick_test::makeFile(drive + file, "kept");
        const QStringList before = tree(drive);
        const int vaults = ZELFileSystem::getInstance()->vaultEntries().size();

        const Outcome o = runWizard();
        QVERIFY2(o.driverOk, qPrintable(o.driverReport));
        QCOMPARE(o.page, int(NewDeviceWizard::Warning));
        QVERIFY(!o.warning.isEmpty());
        QCOMPARE(o.result, int(QDialog::Rejected));
        QCOMPARE(o.packageRequests, 0);
        // tree() compares names only, so the content of the file is checked separately.
        QCOMPARE(tree(drive), before);
        QCOMPARE(readWholeFile(drive + file), QByteArray("kept"));
        QCOMPARE(ZELFileSystem::getInstance()->vaultEntries().size(), vaults);
    }

    void goodRunPreparesTheDrive()
    {
        QTemporaryDir dir;
        const QString drive = attachDrive(dir.filePath(QStringLiteral("stick")), QStringLiteral("SER-GOOD-1"));
        // An empty vault folder is taken.
        QVERIFY(QDir().mkpath(drive + QStringLiteral("Brelwick Vault")));
        ZELFileSystem *fs = ZELFileSystem::getInstance();
        const int vaults = fs->vaultEntries().size();

        const Outcome o = runWizard();
        QVERIFY2(o.driverOk, qPrintable(o.driverReport));
        QCOMPARE(o.page, int(NewDeviceWizard::Done));
        QCOMPARE(o.result, int(QDialog::Accepted));

        // Picks the entries meant for the drive. mid(1) drops the leading slash because drive
        // already ends in one: "/Brelwick_win.exe" becomes drive + "Brelwick_win.exe".
        for (const auto &f : m_files)
            if (f.first.startsWith(QLatin1String("/Brelwick_")))
                QCOMPARE(readWholeFile(drive + f.first.mid(1)), f.second);
        // No program path has been set here, so the program the wizard copies is this test's own
        // executable, as a single file without a folder.
        const QString program = drive + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QCOMPARE(readWholeFile(program), readWholeFile(QCoreApplication::applicationFilePath()));
        // Comparing contents says nothing about permissions, and a copy without the execute bit
        // could not be started.
        QVERIFY(QFileInfo(program).isExecutable());
        // Package entries without the "Brelwick_" prefix must stay off the drive, and the
        // downloader's own folder must be gone after the run.
        QVERIFY(!QFileInfo::exists(drive + QStringLiteral("ZELCindral.app")));
        QVERIFY(!QFileInfo::exists(ZELUpdateDownload::updaterFolder()));

        // Starts at -1 so that the 0 checked below can only come from the read itself.
        int read = -1;
        const ZELFileSystemEntryList list = readList(drive + QStringLiteral("Brelwick Settings/filesystem.dat"), &read);
        QCOMPARE(read, 0);
        QCOMPARE(list.size(), 1);
        const ZELFileSystemEntry entry = list.first();
        // The entry names the drive by its serial and the vault by a path relative to the drive,
        // so it does not depend on where the drive is mounted.
        QCOMPARE(entry.location, QStringLiteral("SER-GOOD-1"));
        QCOMPARE(entry.path, QStringLiteral("Brelwick Vault"));
        QCOMPARE(entry.name, QStringLiteral("USB Flash Drive"));
        QCOMPARE(entry.kind, ZELVaultFlashDrive);

        // The key chain's entry, unwrapped with the user key, is the vault's key and opens the vault.
        ZELKey key;
        QCOMPARE(ZELKeyChain(drive + QStringLiteral("Brelwick Vault/keychain.dat")).getKey(QString(), &key), 0);
        // getKey() hands the key back still wrapped and decrypt() changes it in place, so this has
        // to come before the key is compared or used.
        key.decrypt(userKey());
        QCOMPARE(key.toHex(), entry.key.toHex());
        // Built from the drive's files alone and without a parent, so it is separate from the
        // vault the wizard registered and the unique_ptr owns it.
        auto reopened = std::make_unique<ZELVault>(nullptr, QStringLiteral("reopened"),
                                                   drive + QStringLiteral("Brelwick Vault"), entry.cipher, key);
        QCOMPARE(reopened->load(), 0);

        // The running registry holds it; no copy of the registry went to the data folder.
        QCOMPARE(fs->vaultEntries().size(), vaults + 1);
        // New entries go to the end of the list. The equal ids show that the drive's list and the
        // registry describe the same vault.
        QCOMPARE(fs->vaultEntries().last().id, entry.id);
        QCOMPARE(fs->vaultEntries().last().location, QStringLiteral("SER-GOOD-1"));
        QVERIFY(fs->getVaultByName(QStringLiteral("USB Flash Drive")));
        QVERIFY(!QFileInfo::exists(registryCopy()));

        // A second drive's vault takes the next name of the series.
        QTemporaryDir second;
        // The first drive's vault is still registered at this point, which is why the plain name
        // is already taken.
        const QString other = attachDrive(second.filePath(QStringLiteral("stick2")), QStringLiteral("SER-GOOD-2"));
        const Outcome o2 = runWizard();
        QCOMPARE(o2.page, int(NewDeviceWizard::Done));
        const ZELFileSystemEntryList list2 =
            readList(other + QStringLiteral("Brelwick Settings/filesystem.dat"), &read);
        // value(0) gives a default entry for an empty list, so a failed read ends as a wrong name
        // and not as a crash.
        QCOMPARE(list2.value(0).name, QStringLiteral("USB Flash Drive_1"));
    }

    // Started from its program folder, the program puts that whole folder on the drive, under its own name
    // once complete; an earlier program folder there is replaced, a folder of that name that is the user's
    // makes the drive refused.
    void programFolderGoesWhole_data()
    {
        QTest::addColumn<QString>("before"); // what the drive holds under "Brelwick" beforehand
        QTest::addColumn<bool>("refused");
        QTest::newRow("nothing") << QString() << false;
        // This row and the next differ only in one file: brelwick.sh lets the folder pass as an
        // earlier program folder, notes.txt does not.
        QTest::newRow("an older program folder") << QStringLiteral("brelwick.sh") << false;
        QTest::newRow("the user's folder") << QStringLiteral("notes.txt") << true;
    }
    void programFolderGoesWhole()
    {
        QFETCH(QString, before);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("running/Brelwick"));
        ZELProgramFile::setPathForTests(makeProgramFolder(source, 300 * 1024));
        const QString drive = attachDrive(dir.filePath(QStringLiteral("stick")), QStringLiteral("SER-FOLDER"));
        if (!before.isEmpty())
        {
            brelwick_test::makeFile(drive + QStringLiteral("Brelwick/") + before, "earlier");
            // Present in both rows that start with a folder. It must vanish when the folder is
            // replaced, and it does not turn the user's folder into a program folder.
            brelwick_test::makeFile(drive + QStringLiteral("Brelwick/lib/libold.so.1"), "earlier");
        }
        const QStringList held = tree(drive);
        const Outcome o = runWizard();
        // Cleared right after the run, before a check can return from the function, because the
        // path would otherwise carry over into later tests.
        ZELProgramFile::setPathForTests(QString());
        QVERIFY2(o.driverOk, qPrintable(o.driverReport));
        if (refused)
        {
            QCOMPARE(o.page, int(NewDeviceWizard::Warning));
            QVERIFY2(o.warning.contains(QStringLiteral("Brelwick")), qPrintable(o.warning));
            QCOMPARE(tree(drive), held);
            return;
        }
        QCOMPARE(o.page, int(NewDeviceWizard::Done));
        // Equal trees also show that libold.so.1 is gone, so the earlier folder was replaced and
        // not merged with the new one.
        QCOMPARE(tree(drive + QStringLiteral("Brelwick")), tree(source));
        for (const QString &file : tree(source))
            if (QFileInfo(source + file).isFile())
                QCOMPARE(readWholeFile(drive + QStringLiteral("Brelwick") + file), readWholeFile(source + file));
        QVERIFY(QFileInfo(drive + QStringLiteral("Brelwick/brelwick")).isExecutable());
        // No temporary and no replaced folder stays, and no lone program beside the folder.
        QCOMPARE(QDir(drive).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 QStringList({QStringLiteral("Brelwick"), QStringLiteral("Brelwick Settings"),
                              QStringLiteral("Brelwick Vault"), QStringLiteral("Brelwick_mac.app"),
                              QStringLiteral("Brelwick_win.exe")}));
    }

    // Run by tests/stick/program-folder.sh: the program folder on one stick, the drive to prepare another.
    void copiesProgramFolderChild()
    {
        // The path of the program file inside its folder, as makeProgramFolder() returns it for
        // the other tests. Both variables are needed, and a normal run of the suite skips here.
        const QString source = qEnvironmentVariable("BRELWICK_STICK_SOURCE");
        const QString target = qEnvironmentVariable("BRELWICK_STICK_TARGET");
        if (source.isEmpty() || target.isEmpty())
            QSKIP("only run by the program folder's test");
        ZELProgramFile::setPathForTests(source);
        const QString drive = attachDrive(target, QStringLiteral("SER-STICK-2"));
        const Outcome o = runWizard();
        ZELProgramFile::setPathForTests(QString());
        QVERIFY2(o.driverOk, qPrintable(o.driverReport));
        // Uses the wizard's warning as the message, so the reason for a failed run appears in the
        // output that the calling script sees.
        QVERIFY2(o.page == NewDeviceWizard::Done, qPrintable(o.warning));
        QVERIFY(QFileInfo(drive + QStringLiteral("Brelwick/brelwick.sh")).isFile());
    }

    // A missing Windows program does not stop the run: it is logged once, and the Mac bundle and
    // the vault still reach the drive.
    void packageWithoutWindowsProgram()
    {
        Files files = m_files;
        files.removeAt(2);
        serve(files);
        QTemporaryDir dir;
        const QString drive = attachDrive(dir.filePath(QStringLiteral("stick")), QStringLiteral("SER-NOWIN"));
        StdoutCapture capture;
        capture.start();
        const Outcome o = runWizard();
        // The capture ends before the first check, so that a failure message goes to the real
        // output.
        const QStringList errors = StdoutCapture::records(capture.stop(), QLatin1Char('E'));
        QCOMPARE(o.page, int(NewDeviceWizard::Done));
        QVERIFY2(errors.filter(QStringLiteral("error opening")).size() == 1, qPrintable(errors.join('\n')));
        QVERIFY(!QFileInfo::exists(drive + QStringLiteral("Brelwick_win.exe")));
        QVERIFY(QFileInfo::exists(drive + QStringLiteral("Brelwick_mac.app/Contents/MacOS/Brelwick")));
        QVERIFY(QFileInfo::exists(drive + QStringLiteral("Brelwick Vault/keychain.dat")));
    }

    void downloadFailure()
    {
        // Replaces only the package's route, and the next init() restores it.
        m_server->route(kPackagePath.toLatin1(), LocalHttpsServer::reply(404, "Not Found", "gone"));
        QTemporaryDir dir;
        const QString drive = attachDrive(dir.filePath(QStringLiteral("stick")), QStringLiteral("SER-404"));
        const QStringList before = tree(drive);
        const Outcome o = runWizard(1); // the download's own "Failed: ..." box
        QVERIFY2(o.driverOk, qPrintable(o.driverReport));
        QCOMPARE(o.page, int(NewDeviceWizard::Warning));
        QVERIFY2(o.warning.startsWith(QStringLiteral("Failed: ")), qPrintable(o.warning));
        // Nothing may be written to the drive before the download has succeeded, so there is
        // nothing to take back here.
        QCOMPARE(tree(drive), before);
    }

    // A package whose signature fails is never unpacked: the window says so, the wizard waits on its download
    // page, and Cancel there ends it with the drive untouched.
    void badSignatureThenCancel()
    {
        QTemporaryDir dir;
        const QString drive = attachDrive(dir.filePath(QStringLiteral("stick")), QStringLiteral("SER-BADSIG"));
        // The package itself is served unchanged, so the signature check alone can stop this run.
        m_server->route((kPackagePath + QStringLiteral(".sig")).toLatin1(),
                        LocalHttpsServer::reply(200, "OK", QByteArray(72, 'x')));
        const QStringList before = tree(drive);
        // Wired by hand because runWizard() waits for the wizard to leave its download page, which
        // does not happen here, so it would sit out its whole timeout. The wizard is declared last
        // and therefore destroyed before the objects it is connected to.
        QWidget window;
        ZELUpdateDownload download(&window);
        NewDeviceWizard w(userKey(), &window);
        connect(&w, &NewDeviceWizard::zelDownload, &download,
                QOverload<QUrl>::of(&ZELUpdateDownload::downloadAndInstallUpdate));
        connect(&w, &NewDeviceWizard::copyFileCancel, &download, &ZELUpdateDownload::cancelDownload);
        connect(&download, &ZELUpdateDownload::copyAppToFlash, &w, &NewDeviceWizard::copyAppToFlash);
        connect(&download, &ZELUpdateDownload::downloadFail, &w, &NewDeviceWizard::downloadFail);
        QSignalSpy cancelled(&w, &NewDeviceWizard::copyFileCancel);
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        w.show();
        w.findChild<QPushButton *>(QStringLiteral("btnUSBSelectionNext"))->click();
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(driver.allAnswered() && !download.isBusy(), 20000);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().value(0).text, QStringLiteral("Download signature failed."));
        auto *pages = w.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QCOMPARE(pages->currentIndex(), int(NewDeviceWizard::Download));
        w.findChild<QPushButton *>(QStringLiteral("btnCopyCancel"))->click();
        // Cancel announces itself exactly once, even though the downloader is already idle.
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QCOMPARE(tree(drive), before);
    }

    // A vault file that cannot be written stops the run with its reason; the half-made vault leaves the tree
    // and the drive keeps nothing of the run.
    void vaultWriteFailureTakesEverythingBack_data()
    {
        // The first column is the end of the path whose write fails, the second tells whether the
        // run also raises a message box that needs an answer, and the third is the exact text
        // expected on the warning page.
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("warning");
        const QString structure = QStringLiteral("Unable to write vault structure.");
        QTest::newRow("key chain") << QStringLiteral("keychain.dat") << true
                                   << QStringLiteral(
                                          "The key file of the new vault could not be written to the drive.");
        QTest::newRow("vault header") << QStringLiteral("version.dat") << true << structure;
        QTest::newRow("vault index") << QStringLiteral("index.dat") << true << structure;
        QTest::newRow("drive's vault list") << QStringLiteral("filesystem.dat") << false
                                            << QStringLiteral("The list of vaults could not be written to the drive.");
    }
    void vaultWriteFailureTakesEverythingBack()
    {
        QFETCH(QString, failing);
        QFETCH(bool, box);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        const QString drive = attachDrive(dir.filePath(QStringLiteral("stick")), QStringLiteral("SER-FAIL"));
        ZELFileSystem *fs = ZELFileSystem::getInstance();
        const int vaults = fs->vaultEntries().size();
        // Holds the child pointers themselves, so the later comparison notices a replaced or
        // reordered item as well as an extra one.
        const QList<ZELItem *> children = fs->children();
        // Fails only the write step, and only for paths that end in the chosen name, so the run
        // gets as far as that file before it stops.
        Cindral::AtomicFile::setFailureInjector([failing](Cindral::AtomicFile::Step step, const QString &path) {
            return step == Cindral::AtomicFile::StepWrite && path.endsWith(failing);
        });
        const Outcome o = runWizard(box ? 1 : 0);
        // The injector applies to the whole process, so it is removed before a failing check can
        // leave the function.
        Cindral::AtomicFile::setFailureInjector({});
        QVERIFY2(o.driverOk, qPrintable(o.driverReport));
        QCOMPARE(o.page, int(NewDeviceWizard::Warning));
        QCOMPARE(o.warning, warning);
        QCOMPARE(o.result, int(QDialog::Rejected));
        // The drive was empty at the start, so package files copied earlier and the folders made
        // for them must be gone as well.
        QCOMPARE(tree(drive), QStringList());
        QCOMPARE(fs->vaultEntries().size(), vaults);
        QCOMPARE(fs->children(), children);
    }

    // Runs in a child process with the drive on a small volume; the package does not fit.
    void fullDriveChild()
    {
        const QString volume = qEnvironmentVariable("BRELWICK_SMALL_DRIVE");
        if (volume.isEmpty())
            QSKIP("only run by fullDriveTakesEverythingBack");
        // Either the package's file or the program folder does not fit.
        const bool folder = qEnvironmentVariableIsSet("BRELWICK_FULL_PROGRAM_FOLDER");
        QTemporaryDir running;
        // The program folder is built outside the small volume, so only its copy has to fit there.
        if (folder)
            ZELProgramFile::setPathForTests(
                makeProgramFolder(running.filePath(QStringLiteral("Brelwick")), 600 * 1024));
        Files files = m_files;
        // Decides what runs out of space. With a program folder this file shrinks to 20 KiB and
        // the 600 KiB library is what does not fit; without one, the file itself grows to 600 KiB.
        files[2].second = randomBytes(folder ? 20 * 1024 : 600 * 1024);
        serve(files);
        const QString drive = attachDrive(volume, QStringLiteral("SER-FULL"));
        ZELFileSystem *fs = ZELFileSystem::getInstance();
        const int vaults = fs->vaultEntries().size();
        const int children = fs->children().size();
        const Outcome o = runWizard();
        QVERIFY2(o.driverOk, qPrintable(o.driverReport));
        QCOMPARE(o.page, int(NewDeviceWizard::Warning));
        ZELProgramFile::setPathForTests(QString());
        // The warning has to name the file that did not fit, which also proves that the run failed
        // at the intended place.
        QVERIFY2(o.warning.contains(folder ? QStringLiteral("libQt5Core.so.5") : QStringLiteral("Brelwick_win.exe")),
                 qPrintable(o.warning));
        QCOMPARE(tree(drive), QStringList());
        QCOMPARE(fs->vaultEntries().size(), vaults);
        QCOMPARE(fs->children().size(), children);
        QVERIFY(!QFileInfo::exists(registryCopy()));
    }
    void fullDriveTakesEverythingBack_data()
    {
        QTest::addColumn<bool>("programFolder");
        QTest::newRow("package file") << false;
        QTest::newRow("program folder") << true;
    }
    void fullDriveTakesEverythingBack()
    {
        QFETCH(bool, programFolder);
        if (::geteuid() != 0)
            QSKIP("mounting needs root");
        QTemporaryDir dir;
        const QString volume = dir.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkdir(volume));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_SMALL_DRIVE"), volume);
        // The child tests only whether the variable is set, so the other row leaves it out; a
        // value of "0" would count as set.
        if (programFolder)
            env.insert(QStringLiteral("BRELWICK_FULL_PROGRAM_FOLDER"), QStringLiteral("1"));
        const brelwick_test::SmallVolumeRun run =
            brelwick_test::runOnSmallVolume(volume, 256, QStringLiteral("fullDriveChild"), env);
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        QVERIFY2(run.finished && run.exitCode == 0, run.output.constData());
        // A skipped test also exits with 0, so the exit code alone would not show that the child
        // did its work. The PASS line does.
        QVERIFY2(run.output.contains("PASS   : TestNewDeviceWizard::fullDriveChild()"), run.output.constData());
    }
};

BRELWICK_TEST_MAIN(TestNewDeviceWizard)
#include "tst_newdevicewizard.moc"
