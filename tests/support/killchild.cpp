/*
 * Reruns one test function in a child process that ends itself at a chosen step, and sorts the
 * outcome by exit code. Step number and folder travel in environment variables, and the presence
 * of the first one tells a process that it is the child.
 */
#include "killchild.h"
#include "testwaits.h"

#include <QCoreApplication>
#include <QProcess>

#include <unistd.h>

namespace brelwick_test
{
namespace
{
int g_seen = 0;
const char kKillAt[] = "BRELWICK_KILL_AT";
const char kKillFolder[] = "BRELWICK_KILL_FOLDER";
} // namespace

bool isKillChild()
{
    return qEnvironmentVariableIsSet(kKillAt);
}

QString killFolder()
{
    return qEnvironmentVariable(kKillFolder);
}

void countKillStep()
{
    // Read once per process. Unset gives 0, which matches no step because the count starts at 1.
    static const int killAt = qEnvironmentVariableIntValue(kKillAt);
    if (++g_seen == killAt)
        ::_exit(42);
}

void armKill(KillFilter counts)
{
    Cindral::AtomicFile::setFailureInjector([counts](Cindral::AtomicFile::Step step, const QString &target) {
        if (counts ? counts(step, target) : step == Cindral::AtomicFile::StepRename)
            countKillStep();
        return false;
    });
}

void endKillChild()
{
    ::_exit(0);
}

KillRun runKillChild(const QString &testFunction, const QString &folder, int killAt, QProcessEnvironment env)
{
    env.insert(QLatin1String(kKillAt), QString::number(killAt));
    env.insert(QLatin1String(kKillFolder), folder);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {testFunction, QStringLiteral("-silent")});
    KillRun run;
    // A timeout, a crash or another exit code leaves both flags false, apart from a kill (42) and
    // a full run (0).
    const bool finished =
        child.waitForFinished(brelwick_test::scaledMs(120000)) && child.exitStatus() == QProcess::NormalExit;
    run.output = child.readAll();
    run.killed = finished && child.exitCode() == 42;
    run.completed = finished && child.exitCode() == 0;
    return run;
}
} // namespace brelwick_test
