// A network vault whose server stops answering: the mount poll asks about its folder away from the window,
// which keeps answering; the vault that does not answer in time shows as not available (unloaded, nothing
// written to it), a vault that never answers gathers no threads, the vault comes back once its server answers
// again, and TERM ends the program while a look hangs. Run in a mount namespace of its own, so that nothing else
// on the machine meets the stuck mount.

#include "upkeepfixture.h"

#include "core/zeltimeouts.h"
#include "loopwatch.h"
#include "platform/sharedfilewatcher.h"
#include "stuckmount.h"
#include "window/appmain.h"

#include <QElapsedTimer>
#include <QThreadPool>

#include <csignal>
#include <cstdio>

using namespace window_test;
using namespace upkeep_test;
using brelwick_test::LoopWatch;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");

QString share()
{
    return brelwick_test::testRoot() + QStringLiteral("/share");
}
} // namespace

class TestUpkeepStuckMount : public QObject
{
    Q_OBJECT

private slots:
    void stuckShare()
    {
        const brelwick_test::PrivateMountChild child =
            brelwick_test::runSignalledInPrivateMounts(QStringLiteral("childWithAStuckShare"), SIGTERM);
        if (!child.skipped.isEmpty())
            QSKIP(qPrintable(child.skipped));
        QVERIFY2(child.ready, child.output.constData());
        QVERIFY2(child.ended && child.normalExit && child.exitCode == 0, child.output.constData());
        QVERIFY2(child.output.contains("the stuck share showed as not available"), child.output.constData());
        for (const QString &line : QString::fromUtf8(child.output).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("figures:")))
                qInfo("%s", qPrintable(line));
    }

    // The body of the test above, in its own mount namespace.
    void childWithAStuckShare()
    {
        if (!brelwick_test::isPrivateMountChild())
            QSKIP("runs only as the child of stuckShare");
        shortenTimers();
        installDriveTable();
        ZELTimeouts::setPresenceCheckMs(1000);
        const QString localFolder = brelwick_test::testRoot() + QStringLiteral("/disk/Local");
        const ZELFileSystemEntry local =
            makeVault(QStringLiteral("Local"), localFolder, ZELVaultLocalDisk, QStringLiteral("this-host"), localFolder,
                      kPassword, QStringLiteral("Inside Local"));
        const QString netFolder = share() + QStringLiteral("/Net");
        const ZELFileSystemEntry net = makeVault(QStringLiteral("Net"), netFolder, ZELVaultNetwork, QString(),
                                                 netFolder, kPassword, QStringLiteral("Inside Net"));
        QVERIFY(!local.id.isNull() && !net.id.isNull());
        writeVaultList({local, net}, kPassword);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        submitPassword(w, kPassword);
        QVERIFY(w->loggedIn());
        ZELVault *vault = vaultWithId(net.id);
        QVERIFY(vault && vault->isLoaded());
        // The watches the login's loads asked for are in place before the server goes: setting them up touches the
        // folder on the window's thread, which this test is not about.
        const auto watched = [&] {
            QThreadPool::globalInstance()->waitForDone();
            return SharedFileWatcher::instance()->isWatched(netFolder + QStringLiteral("/idx"));
        };
        QVERIFY(brelwick_test::waitUntil(watched));

        // The share's server goes: every look into it hangs.
        brelwick_test::StuckMount mount;
        brelwick_test::mountOrEnd(mount, share(), QStringLiteral("sshfs"));
        LoopWatch loop;
        QElapsedTimer pass;
        pass.start();
        loop.start();
        volumeEvent(false);
        loop.stop();
        std::printf("figures: the pass over the stuck share took %lld ms, longest loop gap %lld ms\n",
                    static_cast<long long>(pass.elapsed()), static_cast<long long>(loop.longestGapMs()));
        QVERIFY2(loop.longestGapMs() < brelwick_test::scaledMs(1000), qPrintable(QString::number(loop.longestGapMs())));
        QVERIFY(!vault->isLoaded());
        QVERIFY(vaultWithId(local.id)->isLoaded());
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(ZELFileSystem::getInstance()));

        // The next pass does not ask the folder that still hangs again: it does not wait for it either.
        QElapsedTimer clock;
        clock.start();
        volumeEvent(true);
        QVERIFY2(clock.elapsed() < ZELTimeouts::presenceCheckMs(), qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!vault->isLoaded());
        std::printf("the stuck share showed as not available\n");
        std::fflush(stdout);

        // The server answers again (its mount goes): the vault is back.
        mount.release();
        QVERIFY(brelwick_test::waitUntil([&] {
            isMount = true;
            brelwick_test::settle(100);
            return vault->isLoaded();
        }));
        QVERIFY(brelwick_test::waitUntil(watched));

        // It stops answering once more, this time for longer than the program waits: TERM ends it during the look.
        brelwick_test::mountOrEnd(mount, share(), QStringLiteral("sshfs"));
        ZELTimeouts::setPresenceCheckMs(600000);
        const std::unique_ptr<QObject> watch = watchProgramEnd(w);
        isUnmount = true;
        QTimer tell;
        tell.setInterval(20);
        connect(&tell, &QTimer::timeout, this, [&] {
            if (!isUnmount)
                brelwick_test::childIsReady();
        });
        tell.start();
        QCoreApplication::exec();
        tell.stop();
        mount.release();
        delete w;
    }
};

BRELWICK_TEST_MAIN(TestUpkeepStuckMount)
#include "tst_upkeep_stuckmount.moc"
