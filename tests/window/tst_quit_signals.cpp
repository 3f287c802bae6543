// The program ended from outside while a decrypted working copy is open: by SIGTERM, SIGHUP, SIGINT,
// SIGQUIT, SIGUSR1 or SIGUSR2, or by the loss of its X display. Each run is a child process holding a
// window with an edited working copy and a vault change not yet saved; afterwards no plaintext is left in
// its private folders, the vault holds both changes, and the next start finds neither working copies nor
// the lock file.

#include "editfixture.h"

#include "window/appmain.h"

#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>

#include <csignal>

using namespace window_test;
using namespace edit_test;

namespace
{
const QByteArray kOriginal = "the original plaintext of the report";
const QByteArray kEdited = "edited by the fake editor";
// The test's vault is keyed with a key derived from this text, so that the parent can read it again.
const QString kVaultKeyText = QStringLiteral("the key of the quit test's vault");
const QString kMadeBefore = QStringLiteral("Made before the end");

QString homeVault(const QString &root)
{
    return root + QStringLiteral("/vaults/Home");
}

// The files below a folder whose bytes hold either plaintext.
QStringList filesWithPlaintext(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        const QByteArray bytes = readWholeFile(path);
        if (bytes.contains(kOriginal) || bytes.contains(kEdited))
            found << path;
    }
    return found;
}

QStringList filesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}
} // namespace

class TestQuitSignals : public QObject
{
    Q_OBJECT

    struct Child
    {
        QString root;
        int exitCode = -1;
        bool normalExit = false;
        QByteArray output;
    };

    // Starts the child, waits until its working copy is open, ends it with `end` and waits for it.
    static Child run(const QProcessEnvironment &extra, const std::function<void(QProcess &)> &end)
    {
        Child result;
        const QString ready = brelwick_test::testRoot() + QStringLiteral("/ready-") + QUuid::createUuid().toString();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(extra);
        env.insert(QStringLiteral("BRELWICK_QUIT_CHILD"), ready);
        env.insert(QStringLiteral("BRELWICK_KEEP_TEST_ROOT"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childHoldsAWorkingCopy")});
        if (!child.waitForStarted(brelwick_test::scaledMs(30000)))
            return result;
        QDeadlineTimer deadline(brelwick_test::scaledMs(90000));
        while (!QFileInfo::exists(ready) && child.state() == QProcess::Running && !deadline.hasExpired())
            child.waitForReadyRead(50);
        result.root = QString::fromUtf8(readWholeFile(ready));
        if (QFileInfo::exists(ready))
            end(child);
        if (!child.waitForFinished(brelwick_test::scaledMs(60000)))
        {
            child.kill();
            child.waitForFinished();
        }
        result.normalExit = child.exitStatus() == QProcess::NormalExit;
        result.exitCode = child.exitCode();
        result.output = child.readAll();
        return result;
    }

    // What a next start would find, and what the vault holds.
    static void verifyNothingLeft(const Child &child)
    {
        if (child.root.isEmpty())
            qWarning().noquote() << "the child did not open its working copy; it said:\n" << child.output;
        QVERIFY(!child.root.isEmpty());
        QCOMPARE(filesWithPlaintext(child.root + QStringLiteral("/runtime")), QStringList());
        QCOMPARE(filesWithPlaintext(child.root + QStringLiteral("/home")), QStringList());
        QCOMPARE(filesBelow(child.root + QStringLiteral("/runtime")), QStringList());
        QVERIFY(!QFileInfo::exists(child.root + QStringLiteral("/drive/Brelwick Settings/lock")));
        const ZELKey key(kVaultKeyText);
        QCOMPARE(freshRead(homeVault(child.root), key, QStringLiteral("Docs/report.txt")), kEdited);
        ZELVault fresh(nullptr, QStringLiteral("fresh"), homeVault(child.root), ZELCipherAES128, key);
        QCOMPARE(fresh.load(), 0);
        QVERIFY(static_cast<ZELItemContainer *>(&fresh)->getItem(kMadeBefore));
    }

    // The child keeps its folders for the checks; they go after them.
    static void removeChildRoot(const Child &child)
    {
        if (child.root.startsWith(QDir::tempPath() + QStringLiteral("/bt-")))
            QDir(child.root).removeRecursively();
    }

private slots:
    void quitSignal_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("TERM") << int(SIGTERM);
        QTest::newRow("HUP") << int(SIGHUP);
        QTest::newRow("INT") << int(SIGINT);
        // Their default action ends the process at once, without the wipe.
        QTest::newRow("QUIT") << int(SIGQUIT);
        QTest::newRow("USR1") << int(SIGUSR1);
        QTest::newRow("USR2") << int(SIGUSR2);
    }
    void quitSignal()
    {
        QFETCH(int, signalNumber);
        QProcessEnvironment env;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const Child child = run(env, [signalNumber](QProcess &p) { ::kill(pid_t(p.processId()), signalNumber); });
        const auto cleanUp = qScopeGuard([&child] { removeChildRoot(child); });
        QVERIFY2(child.normalExit && child.exitCode == 0, child.output.constData());
        verifyNothingLeft(child);
    }

    // The X server goes away: Qt ends the process at once, after the window's own saving and wiping.
    void lostDisplay()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("no Xvfb");
        QProcess server;
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("1024x768x24")});
        QVERIFY(server.waitForStarted(brelwick_test::scaledMs(30000)));
        QByteArray display;
        QDeadlineTimer deadline(brelwick_test::scaledMs(30000));
        while (!display.contains('\n') && !deadline.hasExpired() && server.waitForReadyRead(1000))
            display += server.readAllStandardOutput();
        if (!display.contains('\n'))
        {
            server.kill();
            server.waitForFinished();
            QSKIP("Xvfb did not start");
        }
        QProcessEnvironment env;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(display.trimmed()));
        const Child child = run(env, [&server](QProcess &) {
            server.kill();
            server.waitForFinished();
        });
        const auto cleanUp = qScopeGuard([&child] { removeChildRoot(child); });
        QVERIFY2(child.normalExit && child.exitCode == 1, child.output.constData());
        QVERIFY2(child.output.contains("The X11 connection broke"), child.output.constData());
        verifyNothingLeft(child);
    }

    // The body of each run above: a window over a vault whose file is open in the (fake) editor, which
    // has written to it; the edit waits for its quiet time, which is longer than the run.
    void childHoldsAWorkingCopy()
    {
        const QString ready = qEnvironmentVariable("BRELWICK_QUIT_CHILD");
        if (ready.isEmpty())
            QSKIP("runs only as the child of the tests above");
        shortenTimers();
        ZELFileWatcher::setSettleMs(600000);
        SharedFileWatcher::setPollInterval(100);
        installFakeTools();
        writeConfig(configFile(), {});
        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        QDir().mkpath(homeVault(brelwick_test::testRoot()));
        auto *vault = new ZELVault(ZELFileSystem::getInstance(), QStringLiteral("Home"),
                                   homeVault(brelwick_test::testRoot()), ZELCipherAES128, ZELKey(kVaultKeyText));
        vault->setLoaded(true);
        ZELFileSystem::getInstance()->addItem_imp(vault);
        QCOMPARE(vault->saveVaultVersion(), 0);
        ZELFolder *docs = vault->addFolder(QStringLiteral("Docs"));
        ZELFile *report = addFile(docs, QStringLiteral("report.txt"), kOriginal);
        QVERIFY(QFile::remove(brelwick_test::testRoot() + QStringLiteral("/sources/report.txt")));
        QCOMPARE(vault->save(), 0);
        show(w, docs);
        w->on_treeView_doubleClicked(indexOf(report));
        const QString copy = generateTempFilePath(MainWindow::tempPath, report);
        BRELWICK_TRY_COMPARE_WITH_TIMEOUT(readWholeFile(copy), kEdited, 30000);
        vault->addFolder(kMadeBefore);

        const std::unique_ptr<QObject> watch = watchProgramEnd(w);
        // Renamed into place: the parent reads the file as soon as it exists.
        QVERIFY(writeWholeFile(ready + QStringLiteral(".part"), brelwick_test::testRoot().toUtf8()));
        QVERIFY(QFile::rename(ready + QStringLiteral(".part"), ready));
        QCoreApplication::exec();
        delete w;
    }
};

BRELWICK_TEST_MAIN(TestQuitSignals)
#include "tst_quit_signals.moc"
