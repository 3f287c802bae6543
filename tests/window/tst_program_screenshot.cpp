// The program itself, started as run.sh starts it without a display: it pictures its first window,
// closes it unanswered, ends with status 0 and leaves nothing behind on a new drive.

#include "windowfixture.h"

#include <QImage>
#include <QProcess>

using namespace window_test;

// Runs the built program as a child process on drive folders below the test root and judges it
// from outside, by its exit code, its output and the files it leaves. The first two tests go
// through start(), which waits for the program to end by itself. The third holds one process open
// beside a second on the same folder, so it drives its first QProcess by hand and uses start()
// just for the other.
class TestProgramScreenshot : public QObject
{
    Q_OBJECT

    struct Run
    {
        // Stays -1 when the program did not start or did not finish in time; start() sets -2 after
        // a crash, so neither passes for status 0.
        int exitCode = -1;
        QByteArray output;
    };

    static QProcessEnvironment environment(const QString &driveFolder, const QString &shot)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_DRIVE"), driveFolder);
        // With an empty path the variable is not set here, which secondInstanceRefused() needs:
        // its first process has to stay open.
        if (!shot.isEmpty())
            env.insert(QStringLiteral("BRELWICK_SCREENSHOT"), shot);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    static Run start(const QString &driveFolder, const QString &shot)
    {
        QProcess program;
        program.setProcessEnvironment(environment(driveFolder, shot));
        // Error output joins standard output, so a failed check can print both.
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(BRELWICK_PROGRAM), QStringList());
        Run run;
        if (!program.waitForFinished(brelwick_test::scaledMs(60000)))
        {
            program.kill();
            // Reaps the killed process before QProcess is destroyed; the output is not read on
            // this path.
            program.waitForFinished();
            return run;
        }
        run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
        run.output = program.readAll();
        return run;
    }

private slots:
    void welcomePageOnANewDrive()
    {
        const QString folder = brelwick_test::testRoot() + QStringLiteral("/new drive");
        QVERIFY(QDir().mkpath(folder));
        const QString shot = brelwick_test::testRoot() + QStringLiteral("/welcome.png");
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        // The runtime folder may already hold entries of others, so it is compared with its
        // earlier listing and not with an empty one.
        const QStringList runtimeBefore = listTree(runtime);

        const Run run = start(folder, shot);
        QVERIFY2(run.exitCode == 0, run.output.constData());
        QImage picture(shot);
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() > 100);
        QCOMPARE(listTree(folder), QStringList());
        QCOMPARE(listTree(runtime), runtimeBefore);
    }

    // On a drive that has been set up the main window is pictured and closed, and the shutdown runs.
    void loginPageOnAKnownDrive()
    {
        const QString folder = brelwick_test::testRoot() + QStringLiteral("/known drive");
        writeConfig(folder + QStringLiteral("/Brelwick Settings/config.dat"), {});
        const QString shot = brelwick_test::testRoot() + QStringLiteral("/login.png");

        const Run run = start(folder, shot);
        QVERIFY2(run.exitCode == 0, run.output.constData());
        QVERIFY(!QImage(shot).isNull());
        QCOMPARE(storedValue(folder + QStringLiteral("/Brelwick Settings/config.dat"), QStringLiteral("CheckUpdate"))
                     .toInt(),
                 1);
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/Brelwick Settings/lock")));
    }

    // Two processes on one drive: the second is refused with its message and the first runs on.
    void secondInstanceRefused()
    {
        const QString folder = brelwick_test::testRoot() + QStringLiteral("/shared drive");
        writeConfig(folder + QStringLiteral("/Brelwick Settings/config.dat"), {});
        QProcess first;
        first.setProcessEnvironment(environment(folder, QString()));
        first.setProcessChannelMode(QProcess::MergedChannels);
        first.start(QStringLiteral(BRELWICK_PROGRAM), QStringList());
        QVERIFY(first.waitForStarted(brelwick_test::scaledMs(30000)));
        // A started process may not hold the lock yet; without this wait the second could get
        // there first.
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder + QStringLiteral("/Brelwick Settings/lock")), 30000);

        const Run second = start(folder, brelwick_test::testRoot() + QStringLiteral("/second.png"));
        QCOMPARE(second.exitCode, 0);
        // Status 0 is also what a normal screenshot run gives, so the message is what proves the
        // refusal.
        QVERIFY2(second.output.contains("Application already running"), second.output.constData());
        QCOMPARE(first.state(), QProcess::Running);
        first.terminate();
        QVERIFY(first.waitForFinished(brelwick_test::scaledMs(30000)));
    }
};

BRELWICK_TEST_MAIN(TestProgramScreenshot)
#include "tst_program_screenshot.moc"
