/*
 * Drives an update from the offer to the start of the updater, with local servers, freshly made
 * signing keys and small packages built in memory. The set-up publishes one folder on the server
 * per case: good, badly signed, changed, redirecting, hanging or slow. Each test points the update
 * code at one of them, lets a modal driver answer the windows, and then checks the boxes shown,
 * the quit count, the record written by a scripted updater and that no download stays behind.
 * Limits, handlers and paths set for a test are global to the process, so tests put them back
 * before their checks, which may return early.
 */
#include "modaldriver.h"
#include "testmain.h"

#include "core/fileutils.h"
#include "core/zellogger.h"
#include "core/zelprogramfile.h"
#include "core/zeltimeouts.h"
#include "localhttpsserver.h"
#include "loopwatch.h"
#include "network/tlssettings.h"
#include "network/updatesignature.h"
#include "network/zelupdatecheck.h"
#include "network/zelupdatedownload.h"
#include "testcertificates.h"
#include "testfiles.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <memory>

using brelwick_test::LocalHttpsServer;
using brelwick_test::ModalDriver;
using brelwick_test::startLocalServer;
using brelwick_test::TestCertificates;

namespace
{
// Presses a button once the driver's own handler has returned: the press runs nested modal windows
// (progress, boxes) that the driver must be free to answer.
void pressLater(ModalDriver &driver, const QString &button, const QString &window)
{
    driver.expect(QStringLiteral("press %1").arg(button), ModalDriver::named(window), [button](QWidget *w) {
        QPushButton *b = w->findChild<QPushButton *>(button);
        if (!b)
            return QStringLiteral("no button ") + button;
        // The button is the context of the timer, so the click is dropped if the button is
        // destroyed before its turn comes.
        QTimer::singleShot(0, b, &QPushButton::click);
        return QString();
    });
}
} // namespace

namespace
{
const char *updaterPath = "/zelcindralliteupgrade.app/Contents/MacOS/zelcindralliteupgrade";
// Handed to the updater as its last argument and compared as text with what the updater recorded;
// no such drive has to exist.
const QString mountPoint = QStringLiteral("/media/user/STICK/");

// A folder archive: path and compressed content per file.
QByteArray package(const QList<QPair<QString, QByteArray>> &files)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    // The stream version fixes the byte layout of the strings and arrays, so it has to agree with
    // the one the unpacking code reads with.
    s.setVersion(QDataStream::Qt_5_9);
    for (const auto &f : files)
        s << f.first << qCompress(f.second);
    return out;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives the same empty result as an empty file, so callers that
    // care compare with an expected content or check for emptiness.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    // A short write or a failed flush counts as failure, so a full disk cannot pass for a written
    // file.
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.flush();
}

// A link record of a folder archive.
QByteArray linkRecord(const QString &path, const QString &target)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_5_9);
    // Three fields in place of a file's two: the path, the marker "symlink" and the compressed
    // target. An archive is a plain row of records, so the result can be appended to the output of
    // package().
    s << path << QByteArray("symlink") << qCompress(target.toUtf8());
    return out;
}

LocalHttpsServer::Response redirectTo(const QByteArray &location)
{
    LocalHttpsServer::Response r = LocalHttpsServer::reply(302, "Found", "moved");
    // The location may be relative, as in "../updates/...", or a full address, as for the redirect
    // to plain http.
    r.headers.append(qMakePair(QByteArray("Location"), location));
    return r;
}
} // namespace

class TestUpdateInstall : public QObject
{
    Q_OBJECT

    std::unique_ptr<LocalHttpsServer> m_server;
    // The window's update values, as the window hands them to the update code.
    QString m_language;
    QString m_releaseNote;
    QString m_version;
    QString m_link;
    // Refers to the strings above, so a test that starts ZELUpdateDownload directly sets m_link
    // and the download sees it, even when setUpdateValues was called earlier.
    const ZELUpdateValues m_values{m_language, m_releaseNote, m_version, m_link};
    // Speaks plain http. Its request count is compared before and after an update to show that
    // nothing went there unencrypted.
    std::unique_ptr<LocalHttpsServer> m_plain;
    // Offers the same package behind a certificate that the client does not accept, so the
    // certificate is what ends that case.
    std::unique_ptr<LocalHttpsServer> m_rogue;
    QTemporaryDir m_keys;
    QString m_record;
    QString m_outsideUpdater;
    // Size in bytes of the larger package, from which boundedDownload derives a ceiling one byte
    // too low.
    int m_bigSize = 0;
    QByteArray m_update;
    int m_quits = 0;
    bool m_startedBeforeQuit = false;
    // The download that the quit handler asks whether the updater had started. Tests set it just
    // before an update and clear it right after, because the object it points to is local to them
    // while the handler lives as long as the class.
    ZELUpdateDownload *m_current = nullptr;

    QString openssl(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("openssl"), args);
        // An empty result means success, anything else is the error text. A program that cannot be
        // started also ends up here, because waitForFinished then returns false.
        if (!p.waitForFinished(brelwick_test::scaledMs(30000)) || p.exitCode() != 0)
            return QString::fromLocal8Bit(p.readAllStandardError()) + QStringLiteral(" (openssl failed)");
        return QString();
    }

    QByteArray sign(const QByteArray &data, const QString &key)
    {
        const QString in = m_keys.filePath(QStringLiteral("data"));
        const QString out = m_keys.filePath(QStringLiteral("sig"));
        // The two file names are used again by every call, so each call overwrites the data and
        // the signature of the one before.
        if (!writeAll(in, data))
            return QByteArray();
        const QString failed = openssl({QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-sign"), key,
                                        QStringLiteral("-out"), out, in});
        return failed.isEmpty() ? readAll(out) : QByteArray();
    }

    // A package and its signature at /<folder>/zelcindral_update.bin(.sig).
    void serve(const QByteArray &folder, const QByteArray &body, const QByteArray &signature, bool chunked = false)
    {
        LocalHttpsServer::Response r = LocalHttpsServer::reply(200, "OK", body);
        r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/octet-stream")));
        r.chunked = chunked;
        m_server->route("/" + folder + "/zelcindral_update.bin", r);
        // A null signature leaves the .sig address without a route, which is how the missing
        // signature is served; an empty but non-null one would be served as an empty file.
        if (!signature.isNull())
            m_server->route("/" + folder + "/zelcindral_update.bin.sig", LocalHttpsServer::reply(200, "OK", signature));
    }

    QString packageTarget() const
    {
        // Where a download is kept while it runs. Nearly every test ends by checking that no file
        // is left here.
        return Cindral::FileUtils::getTempPath() + QStringLiteral("/zelcindral_update.bin");
    }

private slots:
    void initTestCase()
    {
        const TestCertificates &certs = TestCertificates::get();
        QVERIFY2(certs.isValid(), qPrintable(certs.error));
        TlsSettings::addTrustedCertificates({certs.ca});
        // Comes before anything that asks for the temporary path, such as packageTarget() and the
        // folder outside the unpacked one below.
        QVERIFY(Cindral::FileUtils::setTempPath(Cindral::FileUtils::privateTempPath()));

        // The trusted pair, and another that releases are not signed with.
        QVERIFY(m_keys.isValid());
        const QString trusted = m_keys.filePath(QStringLiteral("trusted.pem"));
        const QString other = m_keys.filePath(QStringLiteral("other.pem"));
        // Both pairs are made anew on every run, of the same kind and curve, so the two differ in
        // nothing but the key itself.
        for (const QString &k : {trusted, other})
        {
            const QString failed = openssl({QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                            QStringLiteral("EC"), QStringLiteral("-pkeyopt"),
                                            QStringLiteral("ec_paramgen_curve:P-256"), QStringLiteral("-out"), k});
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
        }
        const QString pub = m_keys.filePath(QStringLiteral("trusted.pub"));
        QString failed = openssl({QStringLiteral("pkey"), QStringLiteral("-in"), trusted, QStringLiteral("-pubout"),
                                  QStringLiteral("-out"), pub});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // Only the public half goes to the checking code; the private half stays in the key folder
        // for sign().
        UpdateSignature::setTrustedKeyForTests(readAll(pub));

        // The updater writes its arguments where the test can read them.
        m_record = brelwick_test::testRoot() + QStringLiteral("/updater-arguments");
        // The updater is a child process and inherits the environment, which is how the script
        // learns where to write.
        qputenv("BRELWICK_TEST_UPDATER_RECORD", QFile::encodeName(m_record));
        // The script writes one argument per line into a temporary file and then renames it. The
        // test waits for the final name to appear, so it cannot read a half-written record.
        const QByteArray script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$BRELWICK_TEST_UPDATER_RECORD.tmp\"\n"
                                  "mv \"$BRELWICK_TEST_UPDATER_RECORD.tmp\" \"$BRELWICK_TEST_UPDATER_RECORD\"\n";
        m_update = package({{QString::fromLatin1(updaterPath), script},
                            {QStringLiteral("/zelcindralliteupgrade.app/Contents/Info.plist"), "<plist/>"}});
        QByteArray big = m_update;
        {
            // Large enough for several progress reports without a size.
            QByteArray filler(400 * 1024, '\0');
            for (int i = 0; i < filler.size(); ++i)
                filler[i] = char((quint32(i) * 7919u) >> 3);
            big = package({{QString::fromLatin1(updaterPath), script},
                           {QStringLiteral("/zelcindralliteupgrade.app/Contents/Resources/data"), filler}});
        }
        const QByteArray good = sign(m_update, trusted);
        // Checked here because sign() returns an empty array on failure, and the cases built from
        // this signature would then fail for the wrong reason.
        QVERIFY(!good.isEmpty());

        m_server = startLocalServer(certs.server);
        m_plain = std::make_unique<LocalHttpsServer>();
        QVERIFY(m_plain->start());
        m_rogue = startLocalServer(certs.rogue);

        serve("updates", m_update, good);
        // The reply is sent in chunks, so the client learns no total size before the end.
        serve("chunked", big, sign(big, trusted), true);
        QByteArray flipped = good;
        // Flips the lowest bit of the last byte: the signature keeps its length and the package
        // stays the good one.
        flipped[flipped.size() - 1] = char(flipped.at(flipped.size() - 1) ^ 1);
        serve("badsig", m_update, flipped);
        serve("garbagesig", m_update, "not a signature");
        serve("nosig", m_update, QByteArray());
        // A correct signature of the unchanged package, made with the other key; it has to be
        // refused for the key alone.
        serve("otherkey", m_update, sign(m_update, other));
        QByteArray tampered = m_update;
        // One bit in the middle of the package changes while its length and the signature of the
        // original stay, so a comparison of sizes would not notice it.
        tampered[tampered.size() / 2] = char(tampered.at(tampered.size() / 2) ^ 1);
        serve("tampered", tampered, good);
        // Properly signed but without an updater, which shows that a good signature alone is not
        // enough to go on.
        const QByteArray noUpdater = package({{QStringLiteral("/readme.txt"), "hello"}});
        serve("noupdater", noUpdater, sign(noUpdater, trusted));
        // The updater's folder is a link that, read as the system reads it, leaves the unpacked folder
        // through an earlier link ("l3/.." goes up from where l3 leads); there a program of the same name
        // waits.
        m_outsideUpdater = QFileInfo(Cindral::FileUtils::getTempPath()).path() + QStringLiteral("/outside-macos");
        QVERIFY(QDir().mkpath(m_outsideUpdater));
        // Written as an ordinary file, without the right to execute. acceptedUpdate checks that it
        // stays so, since preparing an updater through the link would make it executable.
        QVERIFY(writeAll(m_outsideUpdater + QStringLiteral("/zelcindralliteupgrade"), script));
        // Call the unpacked folder U. Read as plain text, "x/l3/.." cancels out and the target
        // becomes U/outside-macos, still inside. The system follows l3 first: its target ".."
        // leads from U/x back to U, so the two steps up that follow end two folders above U, where
        // the waiting program lies. A check on the text of the path alone would therefore let the
        // link pass.
        const QByteArray escape =
            package({{QStringLiteral("/zelcindralliteupgrade.app/Contents/Info.plist"), "<plist/>"}}) +
            linkRecord(QStringLiteral("/x/l3"), QStringLiteral("..")) +
            linkRecord(QStringLiteral("/zelcindralliteupgrade.app/Contents/MacOS"),
                       QStringLiteral("../../x/l3/../../outside-macos"));
        serve("escape", escape, sign(escape, trusted));
        serve("large", big, sign(big, trusted));
        m_bigSize = big.size();
        LocalHttpsServer::Response trickle = LocalHttpsServer::reply(200, "OK", m_update);
        // One byte every 50 ms is 20 bytes per second, slow but never silent, so a limit on
        // silence alone would not end it.
        trickle.trickleBytes = 1;
        trickle.trickleMs = 50;
        m_server->route("/trickle/zelcindral_update.bin", trickle);
        LocalHttpsServer::Response hang;
        hang.hang = true;
        // The server closes the connection by itself after 20 s; the limit set below is far
        // shorter, so that the client ends the wait.
        hang.hangCloseMs = 20000;
        m_server->route("/hang/zelcindral_update.bin", hang);
        ZELTimeouts::setDownloadTransferMs(1000);
        m_rogue->route("/updates/zelcindral_update.bin", LocalHttpsServer::reply(200, "OK", m_update));

        // Resolved against /redir/, the relative location leads to /updates/. The signature is
        // redirected in the same way, so both requests have to follow.
        m_server->route("/redir/zelcindral_update.bin", redirectTo("../updates/zelcindral_update.bin"));
        m_server->route("/redir/zelcindral_update.bin.sig", redirectTo("../updates/zelcindral_update.bin.sig"));
        // Redirects to itself, so only a limit on the number of redirects can end it.
        m_server->route("/loop/zelcindral_update.bin", redirectTo("/loop/zelcindral_update.bin"));
        m_server->route("/tohttp/zelcindral_update.bin",
                        redirectTo(m_plain->url(QStringLiteral("/updates/zelcindral_update.bin")).toEncoded()));
        // The plain server has the package ready, so a client that did follow the redirect would
        // succeed and be counted rather than fail for lack of a file.
        m_plain->route("/updates/zelcindral_update.bin", LocalHttpsServer::reply(200, "OK", m_update));

        // Takes the place of ending the program, which would end the test run. It notes at the
        // moment of the call whether the updater was already running, because afterwards the order
        // could no longer be seen.
        ZELUpdateDownload::setQuitHandler([this] {
            ++m_quits;
            m_startedBeforeQuit = m_current && m_current->updaterStarted();
        });
    }

    void init()
    {
        m_quits = 0;
        m_startedBeforeQuit = false;
        // A record left by an earlier row would look like an updater started by this one.
        QFile::remove(m_record);
    }

    // The handler captures this object, so it is removed before the object goes away.
    void cleanupTestCase() { ZELUpdateDownload::setQuitHandler({}); }

    // A Linux package carries the program folder: it replaces the running one whole, and the program starts
    // again from it once this one has ended.
    void programFolderPackage_data()
    {
        QTest::addColumn<bool>("launcher");      // the package's folder holds the launcher
        QTest::addColumn<bool>("programFolder"); // the program runs from a program folder
        QTest::addColumn<QString>("box");
        QTest::newRow("installed") << true << true
                                   << QStringLiteral("The application will now apply the update and restart.");
        QTest::newRow("no launcher in the package") << false << true << QStringLiteral("Download signature failed.");
        QTest::newRow("started from no program folder")
            << true << false << QStringLiteral("The application failed to update.");
    }
    void programFolderPackage()
    {
        QFETCH(bool, launcher);
        QFETCH(bool, programFolder);
        QFETCH(QString, box);
        // The first word "new" identifies the package's launcher, and any arguments it is given
        // follow on lines of their own.
        const QByteArray script = "#!/bin/sh\nprintf '%s\\n' new \"$@\" > \"$BRELWICK_TEST_UPDATER_RECORD\"\n";
        QList<QPair<QString, QByteArray>> files{{QStringLiteral("/Brelwick/brelwick"), QByteArray(30 * 1024, 'n')},
                                                {QStringLiteral("/Brelwick/lib/libnew.so.1"), "new library"}};
        // Without this file the package is still correctly signed, so the refusal in that row
        // comes from its contents.
        if (launcher)
            files << qMakePair(QStringLiteral("/Brelwick/brelwick.sh"), script);
        const QByteArray body = package(files);
        // Signed and routed again for each row, replacing the package of the row before.
        serve("folder", body, sign(body, m_keys.filePath(QStringLiteral("trusted.pem"))));

        // The running program's folder on the drive.
        QTemporaryDir drive;
        const QString running = drive.filePath(QStringLiteral("Brelwick"));
        brelwick_test::makeFile(running + QStringLiteral("/brelwick"), "old program");
        brelwick_test::makeFile(running + QStringLiteral("/brelwick.sh"), "old launcher");
        brelwick_test::makeFile(running + QStringLiteral("/lib/libold.so.1"), "old library");
        const auto listing = [](const QString &folder) {
            // Lists the folder above the program folder, so a set-aside old folder or a half-made
            // new one would show up as an extra entry.
            QStringList out;
            QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
            {
                const QString path = it.next();
                out << path.mid(folder.size()) + QLatin1Char('=') + QString::fromLatin1(readAll(path));
            }
            out.sort();
            return out;
        };
        const QStringList before = listing(drive.path());
        // The other row names the test program itself, which does not lie in a program folder, so
        // there is nothing the update could replace.
        ZELProgramFile::setPathForTests(programFolder ? running + QStringLiteral("/brelwick")
                                                      : QCoreApplication::applicationFilePath());
        QString startedProgram;
        QStringList startedArguments;
        // Records the command instead of running it and reports success, so the update goes on as
        // if the restart had been launched.
        ZELUpdateDownload::setStarterForTests([&](const QString &program, const QStringList &arguments) {
            startedProgram = program;
            startedArguments = arguments;
            return true;
        });

        m_server->route("/cfu_cindral.php",
                        LocalHttpsServer::reply(
                            200, "OK",
                            "<update><version>6.2.49</version><ReleaseNote>Fixes</ReleaseNote><url>" +
                                m_server->url(QStringLiteral("/folder/zelcindral_update.bin")).toString().toUtf8() +
                                "</url></update>"));
        ZELUpdateCheck::setServerAddressForTests(m_server->baseUrl());
        QWidget window;
        ZELUpdateCheck updates(&window, m_values);
        ModalDriver driver;
        // All reactions are registered before autoUpdate(), which blocks in these windows one
        // after another. The progress dialog may or may not come up in time, so it is ignored and
        // not expected.
        driver.ignore(ModalDriver::named(QStringLiteral("downloadProgressDialog")));
        pressLater(driver, QStringLiteral("btnUpdate"), QStringLiteral("UpdateAvailableDialog"));
        driver.answerMessageBox(QMessageBox::Ok);
        const bool ended = updates.autoUpdate();
        // The starter refers to local variables, so it is removed before they go out of scope, and
        // before the first check that may return.
        ZELUpdateDownload::setStarterForTests({});
        ZELProgramFile::setPathForTests(QString());
        BRELWICK_VERIFY_DRIVER(driver);
        QStringList texts;
        for (const ModalDriver::Seen &seen : driver.seen())
            if (seen.className == QLatin1String("QMessageBox"))
                texts << seen.text;
        // Compares the whole list, so an additional box fails the test as well as a wrong text.
        QCOMPARE(texts, QStringList{box});
        // Both conditions are needed: a launcher in the package to start again with, and a program
        // folder to replace.
        const bool installed = launcher && programFolder;
        QCOMPARE(ended, installed);
        QCOMPARE(m_quits, installed ? 1 : 0);
        if (!installed)
        {
            // A refused or failed update leaves the drive byte for byte as it was and starts
            // nothing.
            QCOMPARE(listing(drive.path()), before);
            QVERIFY(startedProgram.isEmpty());
            return;
        }
        // The folder holds the package's files and nothing of the old one; nothing else is left beside it.
        QStringList expected{QStringLiteral("/Brelwick="),
                             QStringLiteral("/Brelwick/brelwick=") + QString(30 * 1024, QLatin1Char('n')),
                             QStringLiteral("/Brelwick/brelwick.sh=") + QString::fromLatin1(script),
                             QStringLiteral("/Brelwick/lib="), QStringLiteral("/Brelwick/lib/libnew.so.1=new library")};
        expected.sort();
        QCOMPARE(listing(drive.path()), expected);
        // It starts the new launcher, after this process has ended.
        QCOMPARE(startedProgram, QStringLiteral("/bin/sh"));
        // value() returns an empty text when the list is too short, so a missing argument fails
        // the comparison and the plain index below is reached only with enough entries.
        QCOMPARE(startedArguments.value(3), QString::number(QCoreApplication::applicationPid()));
        QCOMPARE(startedArguments.value(4), running + QStringLiteral("/brelwick.sh"));
        QStringList run = startedArguments;
        run[3] = QStringLiteral("999999999"); // no such process: the wait ends at once
        // Runs the recorded command for real and waits for it. With this process's own number in
        // place, its wait could not end while the test is running.
        QCOMPARE(QProcess::execute(startedProgram, run), 0);
        // Only "new" is recorded: the package's launcher ran, and it was given no arguments.
        QCOMPARE(readAll(m_record), QByteArray("new\n"));
    }

    // An offered update, accepted by the user, from the download to the updater's start.
    void acceptedUpdate_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("boxes"); // the start of each box's text, in order
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("logging"); // the log file on: the updater gets -dd first (stays on)
        const QString good = QStringLiteral("The application will now apply the update and restart.");
        const QString refused = QStringLiteral("Download signature failed.");
        QTest::newRow("good package") << "/updates/zelcindral_update.bin" << QStringList{good} << true << false;
        QTest::newRow("relative redirects") << "/redir/zelcindral_update.bin" << QStringList{good} << true << false;
        QTest::newRow("no size") << "/chunked/zelcindral_update.bin" << QStringList{good} << true << false;
        // From here on the package is refused before anything is started: wrong, garbled or
        // missing signature, another key, changed bytes, or no updater inside. All of them show
        // the same box.
        QTest::newRow("bad signature") << "/badsig/zelcindral_update.bin" << QStringList{refused} << false << false;
        QTest::newRow("garbage signature")
            << "/garbagesig/zelcindral_update.bin" << QStringList{refused} << false << false;
        QTest::newRow("missing signature") << "/nosig/zelcindral_update.bin" << QStringList{refused} << false << false;
        QTest::newRow("another key") << "/otherkey/zelcindral_update.bin" << QStringList{refused} << false << false;
        QTest::newRow("changed package") << "/tampered/zelcindral_update.bin" << QStringList{refused} << false << false;
        QTest::newRow("no updater inside")
            << "/noupdater/zelcindral_update.bin" << QStringList{refused} << false << false;
        QTest::newRow("updater folder links out")
            << "/escape/zelcindral_update.bin" << QStringList{QStringLiteral("The application failed to update.")}
            << false << false;
        // The rest of this text depends on the network library, so only its start is given; the
        // test compares beginnings for that reason.
        QTest::newRow("404") << "/missing/zelcindral_update.bin" << QStringList{QStringLiteral("Failed: ")} << false
                             << false;
        QTest::newRow("redirect loop") << "/loop/zelcindral_update.bin"
                                       << QStringList{QStringLiteral("Failed: Too many redirects")} << false << false;
        QTest::newRow("https to http") << "/tohttp/zelcindral_update.bin"
                                       << QStringList{QStringLiteral(
                                              "Failed: Redirect to an address that is not https")}
                                       << false << false;
        // "rogue" and "http" are not paths but markers that acceptedUpdate turns into addresses on
        // the other two servers.
        QTest::newRow("untrusted certificate") << "rogue" << QStringList{QStringLiteral("Failed: ")} << false << false;
        QTest::newRow("plain http link") << "http" << QStringList{QStringLiteral("Failed: Only https")} << false
                                         << false;
        QTest::newRow("no file name") << "/updates/" << QStringList{QStringLiteral("Unable to save the file")} << false
                                      << false;
        QTest::newRow("download hangs") << "/hang/zelcindral_update.bin" << QStringList{QStringLiteral("Failed: ")}
                                        << false << false;
        // Kept as the last row because acceptedUpdate turns the log file on and does not turn it
        // off; a row after it that expects no -dd would fail.
        QTest::newRow("good package, log file on")
            << "/updates/zelcindral_update.bin" << QStringList{good} << true << true;
    }
    void acceptedUpdate()
    {
        QFETCH(QString, link);
        QFETCH(QStringList, boxes);
        QFETCH(bool, installed);
        QFETCH(bool, logging);
        if (logging)
        {
            ZELLogger::setFileName(brelwick_test::testRoot() + QStringLiteral("/update.log"));
            ZELLogger::setEnabled();
        }
        QString url;
        if (link == QLatin1String("rogue"))
            url = m_rogue->url(QStringLiteral("/updates/zelcindral_update.bin")).toString();
        else if (link == QLatin1String("http"))
            url = m_plain->url(QStringLiteral("/updates/zelcindral_update.bin")).toString();
        else
            url = m_server->url(link).toString();
        m_server->route(
            "/cfu_cindral.php",
            LocalHttpsServer::reply(200, "OK",
                                    "<update><version>6.2.49</version><ReleaseNote>Fixes</ReleaseNote><url>" +
                                        url.toUtf8() + "</url></update>"));
        ZELUpdateCheck::setServerAddressForTests(m_server->baseUrl());
        // The servers live through all tests, so their request lists keep growing; only the
        // difference from these counts belongs to this row.
        const int loopRequests = m_server->requests().size();
        const int plainRequests = m_plain->requests().size();

        QWidget window;
        window.setWindowTitle(QStringLiteral("Brelwick"));
        ZELUpdateCheck updates(&window, m_values);
        // The mount point has to be set before the update starts, since it becomes an argument of
        // the updater.
        updates.downloader()->setMountPoint(mountPoint);
        m_current = updates.downloader();

        ModalDriver driver;
        driver.ignore(ModalDriver::named(QStringLiteral("downloadProgressDialog")));
        pressLater(driver, QStringLiteral("btnUpdate"), QStringLiteral("UpdateAvailableDialog"));
        for (int i = 0; i < boxes.size(); ++i)
            driver.answerMessageBox(QMessageBox::Ok);
        const bool ended = updates.autoUpdate();
        // Cleared before the first check, because a failing check returns at once and would leave
        // a pointer to a destroyed download.
        m_current = nullptr;
        BRELWICK_VERIFY_DRIVER(driver);

        QStringList texts;
        for (const ModalDriver::Seen &s : driver.seen())
            if (s.className == QLatin1String("QMessageBox"))
                texts << s.text;
        QCOMPARE(texts.size(), boxes.size());
        for (int i = 0; i < boxes.size(); ++i)
            QVERIFY2(texts.at(i).startsWith(boxes.at(i)), qPrintable(texts.at(i)));

        // Start-up ends only when the updater took over, and the quit came after its start.
        QCOMPARE(ended, installed);
        QCOMPARE(m_quits, installed ? 1 : 0);
        // False both when no quit came and when it came too early, so it equals "installed" only
        // for the right order.
        QCOMPARE(m_startedBeforeQuit, installed);
        QVERIFY(!QFileInfo::exists(packageTarget()));
        if (installed)
        {
            // The updater is a process of its own and may write its record after autoUpdate() has
            // returned, hence the wait.
            BRELWICK_TRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_record), 10000);
            // One line per argument: "/media/user/STICK/" alone, or "-dd" on a line before it when
            // the log file is on.
            QCOMPARE(readAll(m_record), (logging ? QByteArray("-dd\n") : QByteArray()) + mountPoint.toUtf8() + "\n");
            const QFileInfo exe(ZELUpdateDownload::updaterFolder() + QString::fromLatin1(updaterPath));
            QVERIFY(exe.isExecutable());
        }
        else
        {
            // No updater may start: a short spell in which it would record itself.
            brelwick_test::settle(100);
            QVERIFY(!QFileInfo::exists(m_record));
        }
        // Nothing outside the unpacked folder is made executable.
        QVERIFY(!QFileInfo(m_outsideUpdater + QStringLiteral("/zelcindralliteupgrade")).isExecutable());
        if (link.startsWith(QLatin1String("/loop/")))
        {
            int loops = 0;
            for (const LocalHttpsServer::Request &r : m_server->requests().mid(loopRequests))
                loops += r.path == "/loop/zelcindral_update.bin" ? 1 : 0;
            // The first request is not a redirect, so following the allowed number of them makes
            // one request more than that number.
            QCOMPARE(loops, ZELUpdateDownload::maxRedirects + 1);
        }
        // Nothing goes out unencrypted, neither the first request nor a redirect's.
        QCOMPARE(m_plain->requests().size(), plainRequests);
    }

    // The offer is shown whatever version the server names, but a package older than the running program
    // is not fetched or installed; a newer text (the way to ask for a downgrade) installs.
    void olderVersionRefused_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("installed");
        QTest::newRow("older") << QByteArray("6.2.47") << false;
        // The first part decides: 5 is less than 6, although 9 and 99 are greater than 2 and 48.
        QTest::newRow("older major") << QByteArray("5.9.99") << false;
        // The first three parts equal the running version, and the additional fourth part makes
        // the text the newer one.
        QTest::newRow("newer text") << QByteArray("6.2.48.1") << true;
    }
    void olderVersionRefused()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, installed);
        // The rows are chosen around this version. The comparison fails when the program's version
        // changes, so that the rows are adjusted and do not silently test something else.
        QCOMPARE(QStringLiteral(BRELWICK_VERSION), QStringLiteral("6.2.48"));
        const QString url = m_server->url(QStringLiteral("/updates/zelcindral_update.bin")).toString();
        m_server->route("/cfu_cindral.php",
                        LocalHttpsServer::reply(200, "OK",
                                                "<update><version>" + version +
                                                    "</version><ReleaseNote>Fixes</ReleaseNote><url>" + url.toUtf8() +
                                                    "</url></update>"));
        ZELUpdateCheck::setServerAddressForTests(m_server->baseUrl());
        const int requestsBefore = m_server->requests().size();
        QWidget window;
        window.setWindowTitle(QStringLiteral("Brelwick"));
        ZELUpdateCheck updates(&window, m_values);
        updates.downloader()->setMountPoint(mountPoint);
        m_current = updates.downloader();
        ModalDriver driver;
        driver.ignore(ModalDriver::named(QStringLiteral("downloadProgressDialog")));
        pressLater(driver, QStringLiteral("btnUpdate"), QStringLiteral("UpdateAvailableDialog"));
        // One box comes in either case: the refusal for an older version, or the notice before the
        // restart for a newer one.
        driver.answerMessageBox(QMessageBox::Ok);
        const bool ended = updates.autoUpdate();
        m_current = nullptr;
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(ended, installed);
        QCOMPARE(m_quits, installed ? 1 : 0);
        const QString box = driver.seen().last().text;
        if (!installed)
        {
            QCOMPARE(box, QStringLiteral("The update offers version %1, which is older than the running version "
                                         "6.2.48. It is not installed.")
                              .arg(QString::fromLatin1(version)));
            // Only the check itself went out.
            QCOMPARE(m_server->requests().size(), requestsBefore + 1);
            QVERIFY(!updates.downloader()->updaterStarted());
        }
        QVERIFY(!QFileInfo::exists(packageTarget()));
    }

    // A package beyond the ceiling, or one that trickles in, ends with a clear error within its bounds;
    // nothing of it stays and no updater runs.
    void boundedDownload_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("box");
        // The number is filled in by the test, which knows the ceiling it has set; the row for the
        // slow transfer has no placeholder and stays as it is.
        const QString tooLarge = QStringLiteral("Failed: The answer of the server is larger than %1 bytes");
        QTest::newRow("too large, size announced") << "large" << tooLarge;
        QTest::newRow("too large, no size") << "chunked" << tooLarge;
        QTest::newRow("trickles") << "trickle"
                                  << QStringLiteral("Failed: The transfer is too slow: it was ended after");
    }
    void boundedDownload()
    {
        QFETCH(QString, folder);
        QFETCH(QString, box);
        // One byte short of the large package.
        ZELUpdateDownload::setMaxPackageSizeForTests(m_bigSize - 1);
        if (box.contains(QLatin1String("%1")))
            box = box.arg(m_bigSize - 1);
        const bool trickle = folder == QLatin1String("trickle");
        // The start allowance is cut to half a second for the slow case alone, so that its
        // deadline comes early; the size cases keep 30 s and cannot run into it.
        ZELTimeouts::setDownloadStartMs(trickle ? 500 : 30000);
        // The download started without an address takes the link from the update values, which
        // refer to this string.
        m_link = m_server->url(QStringLiteral("/%1/zelcindral_update.bin").arg(folder)).toString();
        QWidget window;
        ZELUpdateDownload download(&window);
        download.setUpdateValues(&m_values);
        m_current = &download;
        ModalDriver driver;
        driver.ignore(ModalDriver::named(QStringLiteral("downloadProgressDialog")));
        driver.answerMessageBox(QMessageBox::Ok);
        QElapsedTimer t;
        t.start();
        download.downloadAndInstallUpdate();
        const qint64 elapsed = t.elapsed();
        m_current = nullptr;
        // Zero lifts the test ceiling again. Both limits are put back before the checks, because
        // they are global and a failing check would leave them to the next test.
        ZELUpdateDownload::setMaxPackageSizeForTests(0);
        ZELTimeouts::setDownloadStartMs(30000);
        BRELWICK_VERIFY_DRIVER(driver);
        QStringList texts;
        for (const ModalDriver::Seen &seen : driver.seen())
            if (seen.className == QLatin1String("QMessageBox"))
                texts << seen.text;
        QCOMPARE(texts.size(), 1);
        // Compares the beginning only, since the text for a slow transfer goes on with details
        // after "ended after".
        QVERIFY2(texts.first().startsWith(box), qPrintable(texts.first()));
        // The trickle alone would take half a minute.
        if (trickle)
            QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
        QVERIFY(!download.isBusy());
        QVERIFY(!download.updaterStarted());
        QVERIFY(!QFileInfo::exists(packageTarget()));
        QCOMPARE(m_quits, 0);
    }

    // A server that keeps just above the floor of 16 KiB/s (here 20 KiB/s): the deadline, from the announced size
    // (without one, the ceiling) at 64 KiB/s after the start allowance, ends the download long before its bytes
    // would be in, in both modes; the window's loop keeps turning meanwhile.
    void drippingServer_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<bool>("newDrive");
        QTest::newRow("update, size announced") << false << false;
        QTest::newRow("update, no size") << true << false;
        QTest::newRow("new drive, size announced") << false << true;
    }
    void drippingServer()
    {
        QFETCH(bool, chunked);
        QFETCH(bool, newDrive);
        const qint64 ceiling = 256 * 1024;
        QByteArray body(240 * 1024, 'd');
        LocalHttpsServer::Response drip = LocalHttpsServer::reply(200, "OK", body);
        drip.chunked = chunked;
        // 2048 bytes every 100 ms make 20 KiB/s, so the 240 KiB body would need 12 s.
        drip.trickleBytes = 2048;
        drip.trickleMs = 100;
        // Each row gets a path of its own, such as /drip-1-0/ for the chunked update.
        const QString path = QStringLiteral("/drip-%1-%2/zelcindral_update.bin").arg(int(chunked)).arg(int(newDrive));
        m_server->route(path.toUtf8(), drip);
        ZELTimeouts::setDownloadStartMs(500);
        ZELUpdateDownload::setMaxPackageSizeForTests(ceiling);
        // At 64 KiB/s, the announced 240 KiB take 3750 ms and give a deadline of 4250 ms with the
        // 500 ms allowance. Without a size the ceiling of 256 KiB counts instead: 4000 ms, and
        // 4500 ms in all. Both lie far below the 12 s of the full transfer.
        const qint64 deadline = 500 + (chunked ? ceiling : body.size()) * 1000 / ZELUpdateDownload::wholeBytesPerSecond;

        QWidget window;
        ZELUpdateDownload download(&window);
        download.setUpdateValues(&m_values);
        m_link = m_server->url(path).toString();
        QSignalSpy fail(&download, &ZELUpdateDownload::downloadFail);
        ModalDriver driver;
        driver.ignore(ModalDriver::named(QStringLiteral("downloadProgressDialog")));
        driver.answerMessageBox(QMessageBox::Ok);
        brelwick_test::LoopWatch loop;
        loop.start();
        QElapsedTimer t;
        t.start();
        // Given an address, the call returns while the download is still running, so the end has
        // to be awaited. Without one it returns only when the download is over.
        if (newDrive)
        {
            download.downloadAndInstallUpdate(m_server->url(path));
            QVERIFY(brelwick_test::waitUntil([&] { return !download.isBusy(); }, 30000));
        }
        else
        {
            download.downloadAndInstallUpdate();
        }
        const qint64 elapsed = t.elapsed();
        loop.stop();
        qInfo("a drip of 20 KiB/s ended after %lld ms (deadline %lld ms); longest loop gap %lld ms",
              static_cast<long long>(elapsed), static_cast<long long>(deadline),
              static_cast<long long>(loop.longestGapMs()));
        ZELUpdateDownload::setMaxPackageSizeForTests(0);
        ZELTimeouts::setDownloadStartMs(30000);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(!driver.seen().isEmpty());
        const QString box = driver.seen().last().text;
        QVERIFY2(box.startsWith(QStringLiteral("Failed: The transfer is too slow: it was ended after")),
                 qPrintable(box));
        // The signal belongs to the new-drive mode; the update mode tells the user through the box
        // alone.
        QCOMPARE(fail.size(), newDrive ? 1 : 0);
        // The bytes alone would take 12 s.
        QVERIFY2(elapsed >= deadline && elapsed < deadline + brelwick_test::scaledMs(3000),
                 qPrintable(QStringLiteral("%1 ms, deadline %2 ms").arg(elapsed).arg(deadline)));
        // A long gap would mean that the window could not repaint or react to Cancel during the
        // download.
        QVERIFY2(loop.longestGapMs() < brelwick_test::scaledMs(1000), qPrintable(QString::number(loop.longestGapMs())));
        QVERIFY(!QFileInfo::exists(packageTarget()));
    }

    // Cancel of the new-drive wizard ends a dripping download at once: nothing is told, nothing stays.
    void cancelEndsADripAtOnce()
    {
        LocalHttpsServer::Response drip = LocalHttpsServer::reply(200, "OK", QByteArray(240 * 1024, 'd'));
        drip.trickleBytes = 2048;
        drip.trickleMs = 100;
        m_server->route("/dripcancel/zelcindral_update.bin", drip);
        QWidget window;
        ZELUpdateDownload download(&window);
        QSignalSpy progress(&download, &ZELUpdateDownload::updateDownloadProgress);
        QSignalSpy fail(&download, &ZELUpdateDownload::downloadFail);
        ModalDriver driver;
        download.downloadAndInstallUpdate(m_server->url(QStringLiteral("/dripcancel/zelcindral_update.bin")));
        // Waiting for several progress signals makes sure that the transfer is under way and part
        // of the file is on disk; cancelling earlier would prove little.
        QVERIFY(brelwick_test::waitUntil([&] { return progress.size() > 2; }));
        QVERIFY(QFileInfo::exists(packageTarget()));
        download.cancelDownload();
        // Checked without returning to the event loop in between, so the cancelling and the
        // removal of the file have to be done when cancelDownload() returns.
        QVERIFY(!download.isBusy());
        QVERIFY(!QFileInfo::exists(packageTarget()));
        // Whatever was still on its way must not revive it.
        brelwick_test::settle(300);
        QVERIFY(!download.isBusy());
        QCOMPARE(fail.size(), 0);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(driver.seen().isEmpty());
    }

    // A server that floods past the ceiling without a size: the download ends close to it, and nothing
    // past it reaches the private folder.
    void floodedDownload()
    {
        const qint64 ceiling = 8 * 1024 * 1024;
        LocalHttpsServer::Response flood;
        // 64 times the ceiling, so a client that reads on past the ceiling is clearly visible in
        // the number of bytes sent.
        flood.floodBytes = 512LL * 1024 * 1024;
        m_server->route("/flood/zelcindral_update.bin", flood);
        ZELUpdateDownload::setMaxPackageSizeForTests(ceiling);
        m_link = m_server->url(QStringLiteral("/flood/zelcindral_update.bin")).toString();
        // The server's counter runs on over its whole life, so the start value is subtracted
        // below.
        const qint64 sentBefore = m_server->floodedBytes();
        brelwick_test::PeakMemory memory;
        memory.start();
        // The GUI thread busy between its event rounds, as it is with a slow drive or a repaint: Qt's network
        // thread must not fill memory meanwhile.
        QTimer busy;
        // With an interval of 0 the timer fires in every round of the event loop, and each time
        // the GUI thread sleeps for 100 ms.
        busy.setInterval(0);
        QObject::connect(&busy, &QTimer::timeout, [] { QThread::msleep(100); });
        busy.start();
        QWidget window;
        ZELUpdateDownload download(&window);
        download.setUpdateValues(&m_values);
        m_current = &download;
        ModalDriver driver;
        driver.ignore(ModalDriver::named(QStringLiteral("downloadProgressDialog")));
        driver.answerMessageBox(QMessageBox::Ok);
        download.downloadAndInstallUpdate();
        // Stopped before the checks, so the windows and waits that follow are not slowed down.
        busy.stop();
        m_current = nullptr;
        ZELUpdateDownload::setMaxPackageSizeForTests(0);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY2(driver.seen().last().text.startsWith(
                     QStringLiteral("Failed: The answer of the server is larger than %1 bytes").arg(ceiling)),
                 qPrintable(driver.seen().last().text));
        const qint64 sent = m_server->floodedBytes() - sentBefore;
        qInfo("flood of 512 MiB, ceiling 8 MiB: %lld bytes sent, peak RSS %.1f MiB above the start",
              static_cast<long long>(sent), double(memory.peakGrowth()) / (1024.0 * 1024.0));
        // The 24 MiB above the ceiling allow for bytes already sent but still in socket and
        // network buffers when the client stops, 32 MiB in all. The memory figure is only printed,
        // not checked.
        QVERIFY2(sent < ceiling + 24 * 1024 * 1024, qPrintable(QString::number(sent)));
        QVERIFY(!download.updaterStarted());
        QVERIFY(!QFileInfo::exists(packageTarget()));
    }

    // A slow download cancelled from its progress dialog: nothing is shown, nothing stays behind.
    void cancelledDownload()
    {
        LocalHttpsServer::Response slow = LocalHttpsServer::reply(200, "OK", m_update);
        // The reply is held back for 3 s while the dialog is cancelled after 200 ms, so the cancel
        // comes while the client is still waiting for the answer.
        slow.delayMs = 3000;
        m_server->route("/slow/zelcindral_update.bin", slow);
        m_link = m_server->url(QStringLiteral("/slow/zelcindral_update.bin")).toString();
        QWidget window;
        ZELUpdateDownload download(&window);
        download.setUpdateValues(&m_values);
        ModalDriver driver;
        driver.expect(QStringLiteral("progress dialog"), ModalDriver::named(QStringLiteral("downloadProgressDialog")),
                      [](QWidget *w) {
                          // The dialog's button has no name to search for, so the first push
                          // button is taken. The delay lets the driver's handler return before the
                          // click closes the dialog.
                          QTimer::singleShot(200, w, [w] { w->findChild<QPushButton *>()->click(); });
                          return QString();
                      });
        download.downloadAndInstallUpdate();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(!download.isBusy());
        QVERIFY(!download.updaterStarted());
        QVERIFY(!QFileInfo::exists(packageTarget()));
        QCOMPARE(m_quits, 0);
    }

    // The new-drive wizard hears of progress, failure and readiness through signals.
    void newDriveMode_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("box");
        QTest::newRow("ready") << "/newdrive/zelcindral_update.bin" << true << false << "";
        // The ordinary update package is correctly signed but lacks the application files a new
        // drive needs. It is refused with a box, and downloadFail is not emitted, because the
        // transfer itself went well.
        QTest::newRow("no application inside")
            << "/updates/zelcindral_update.bin" << false << false << "Download signature failed.";
        QTest::newRow("404") << "/missing/zelcindral_update.bin" << false << true << "Failed: ";
    }
    void newDriveMode()
    {
        QFETCH(QString, path);
        QFETCH(bool, copied);
        QFETCH(bool, failed);
        QFETCH(QString, box);
        // Holds what the mode looks for besides the updater: an application bundle and a Windows
        // program, each with token content.
        const QByteArray setup = package({{QString::fromLatin1(updaterPath), "#!/bin/sh\n"},
                                          {QStringLiteral("/ZELCindral.app/Contents/Info.plist"), "<plist/>"},
                                          {QStringLiteral("/Brelwick_win.exe"), "MZ"}});
        serve("newdrive", setup, sign(setup, m_keys.filePath(QStringLiteral("trusted.pem"))));

        QWidget window;
        ZELUpdateDownload download(&window);
        QSignalSpy progress(&download, &ZELUpdateDownload::updateDownloadProgress);
        QSignalSpy fail(&download, &ZELUpdateDownload::downloadFail);
        bool packagePresentWhileCopying = false;
        int copies = 0;
        // The file is looked up inside the slot, since the unpacked files have to be there at the
        // moment the wizard copies them; a look after the download has ended would not show that.
        connect(&download, &ZELUpdateDownload::copyAppToFlash, this, [&] {
            ++copies;
            packagePresentWhileCopying =
                QFileInfo::exists(ZELUpdateDownload::updaterFolder() + QStringLiteral("/Brelwick_win.exe"));
        });
        ModalDriver driver;
        if (!box.isEmpty())
            driver.answerMessageBox(QMessageBox::Ok);
        download.downloadAndInstallUpdate(m_server->url(path));
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(!download.isBusy(), 15000);
        // The box may still be open when the download no longer counts as busy, so its answer is
        // awaited separately.
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(driver.allAnswered(), 5000);
        BRELWICK_VERIFY_DRIVER(driver);
        // value(0) gives an empty entry when no window was seen, so the check fails with a message
        // and does not read past the end of the list.
        if (!box.isEmpty())
            QVERIFY2(driver.seen().value(0).text.startsWith(box), qPrintable(driver.seen().value(0).text));
        QCOMPARE(copies, copied ? 1 : 0);
        QCOMPARE(packagePresentWhileCopying, copied);
        QCOMPARE(fail.size(), failed ? 1 : 0);
        // The signal carries the same reason as the box: "Failed: " followed by the signal's first
        // argument has to give the whole box text.
        if (failed)
            QVERIFY(box.endsWith(QStringLiteral(": ")) &&
                    driver.seen().value(0).text == QStringLiteral("Failed: ") + fail.first().first().toString());
        if (copied)
            QVERIFY(!progress.isEmpty());
        QVERIFY(!QFileInfo::exists(packageTarget()));
        QCOMPARE(m_quits, 0);
    }

    // The release key built into the program is a P-256 public key, and it is not the test's.
    void builtInKey()
    {
        // Takes the test key away, so that the key built into the program is the one in force
        // until it is put back below.
        UpdateSignature::setTrustedKeyForTests(QByteArray());
        const QByteArray builtIn = UpdateSignature::trustedKeyPem();
        QVERIFY(builtIn.startsWith("-----BEGIN PUBLIC KEY-----"));
        QVERIFY(!builtIn.contains("PRIVATE"));
        const QString file = m_keys.filePath(QStringLiteral("package"));
        QVERIFY(writeAll(file, m_update));
        QString why;
        // The signature is genuine for this file but made with the test's key, so a mismatch shows
        // that the built-in key is a different one.
        QVERIFY(
            !UpdateSignature::verifyFile(file, sign(m_update, m_keys.filePath(QStringLiteral("trusted.pem"))), &why));
        QVERIFY2(why.contains(QLatin1String("does not match")), qPrintable(why));
        // With the test's key back in force the same file and a signature made in the same way are
        // accepted. This shows that the refusal above was due to the key and not to the file or
        // the way of signing.
        UpdateSignature::setTrustedKeyForTests(readAll(m_keys.filePath(QStringLiteral("trusted.pub"))));
        QVERIFY(UpdateSignature::verifyFile(file, sign(m_update, m_keys.filePath(QStringLiteral("trusted.pem")))));
    }
};

BRELWICK_TEST_MAIN(TestUpdateInstall)
#include "tst_updateinstall.moc"
