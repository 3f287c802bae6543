// The idle lock on a desktop where volumes come and go all the time: the mount table's events, which no user
// started, never push the countdown back, so the window locks one idle minute after the user's last action;
// a timer that stands still is started by them. Runs in a mount namespace of its own, where the test mounts
// and unmounts a real tmpfs every few hundred milliseconds; the window watches the kernel's mount table as it
// always does.

#include "windowfixture.h"

#include "platform/volumemonitor.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <sys/mount.h>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");
const char *kChildVariable = "BRELWICK_VOLUME_EVENTS_CHILD";

// Mounts and unmounts a tmpfs on `folder` at a steady pace, as a busy desktop does.
class VolumeFlicker
{
public:
    VolumeFlicker(const QString &folder, int everyMs) : m_folder(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        m_clock.start();
        m_timer.setInterval(everyMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { flip(); });
        m_timer.start();
    }
    ~VolumeFlicker()
    {
        m_timer.stop();
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    int changes() const { return m_changes; }
    bool failed() const { return m_failed; }
    qint64 lastChangeMs() const { return m_lastMs; }

private:
    void flip()
    {
        const int rc = m_mounted ? ::umount2(m_folder.constData(), 0)
                                 : ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=64k");
        if (rc != 0)
        {
            m_failed = true;
            return;
        }
        m_mounted = !m_mounted;
        ++m_changes;
        m_lastMs = m_clock.elapsed();
    }

    QByteArray m_folder;
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_mounted = false;
    bool m_failed = false;
    int m_changes = 0;
    qint64 m_lastMs = 0;
};
} // namespace

class TestLockVolumes : public QObject
{
    Q_OBJECT

private slots:
    void lockComesOnTimeUnderVolumeEvents()
    {
        if (qEnvironmentVariableIsSet(kChildVariable))
            QSKIP("the child runs childUnderVolumeEvents");
        const QString mnt = brelwick_test::testRoot() + QStringLiteral("/volumes");
        QVERIFY(QDir().mkpath(mnt));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVariable), mnt);
        const brelwick_test::SmallVolumeRun run =
            brelwick_test::runOnSmallVolume(mnt, 256, QStringLiteral("childUnderVolumeEvents"), env);
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        QVERIFY2(run.finished, run.output.constData());
        QVERIFY2(run.exitCode == 0, run.output.constData());
        for (const QString &line : QString::fromUtf8(run.output).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("figures:")))
                qInfo("%s", qPrintable(line));
    }

    void childUnderVolumeEvents()
    {
        if (!qEnvironmentVariableIsSet(kChildVariable))
            QSKIP("runs only as the child of lockComesOnTimeUnderVolumeEvents");
        const QString flickering = qEnvironmentVariable(kChildVariable) + QStringLiteral("/stick");
        shortenTimers();
        // One idle minute; a volume comes or goes six times within it.
        const int minute = brelwick_test::scaledMs(1500);
        ZELTimeouts::setIdleMinuteMs(minute);
        buildDriveVault(kPassword, true);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        {
            ZELSettings store;
            store.setFileName(configFile());
            store.read();
            store.setValue(QStringLiteral("MinuteOfTimeOut"), 1);
            QCOMPARE(store.write(), 0);
        }
        NeighbourCalls calls;
        std::unique_ptr<MainWindow> w(makeWindow(&calls));
        QVERIFY(!w->init());
        w->show();
        // The same table the window watches: the events below are real ones.
        VolumeMonitor seen;
        int reported = 0;
        connect(&seen, &VolumeMonitor::volumesChanged, this, [&reported] { ++reported; });
        QVERIFY(seen.start());

        submitPassword(w.get(), kPassword);
        QVERIFY(w->loggedIn());
        QCOMPARE(w->idleTimerForTest()->interval(), minute);
        QElapsedTimer sinceLogin;
        sinceLogin.start();
        {
            VolumeFlicker flicker(flickering, minute / 6);
            BRELWICK_TRY_VERIFY_WITH_TIMEOUT(w->isLocked(), 4 * minute);
            const qint64 lockedAt = sinceLogin.elapsed();
            std::printf("figures: idle time %d ms, locked %lld ms after the login, under %d volume changes "
                        "(%d reported), the last %lld ms before the lock\n",
                        minute, static_cast<long long>(lockedAt), flicker.changes(), reported,
                        static_cast<long long>(lockedAt - flicker.lastChangeMs()));
            std::fflush(stdout);
            QVERIFY(!flicker.failed());
            QVERIFY2(reported >= 3, qPrintable(QString::number(reported)));
            QVERIFY2(lockedAt < minute + minute / 2, qPrintable(QString::number(lockedAt)));
        }

        // A timer that stands still on the file view is started by the next volume event.
        submitPassword(w.get(), kPassword);
        QVERIFY(w->loggedIn());
        w->stopTimeOut();
        QVERIFY(!w->idleTimerForTest()->isActive());
        VolumeFlicker flicker(flickering, minute / 6);
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(w->idleTimerForTest()->isActive() || w->isLocked(), 2 * minute);
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(w->isLocked(), 3 * minute);
    }
};

BRELWICK_TEST_MAIN(TestLockVolumes)
#include "tst_lock_volumes.moc"
