/*
 * Makes file system calls hang on purpose, and runs a test function in a child process where that
 * harms nobody else. The parent probes for mount namespaces, starts this same program under
 * unshare and hands it a marker file's path in the environment. The child creates that file when
 * it is ready, gets the signal, and its end is recorded. Exit code 77 travels back as a skip
 * instead of a failure.
 */
#include "stuckmount.h"

#include "testfiles.h"
#include "testwaits.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace brelwick_test
{
StuckMount::~StuckMount()
{
    release();
}

bool StuckMount::mount(const QString &folder, const QString &subtype, QString *why)
{
    release();
    // Close-on-exec keeps programs started later from holding the device too; with a second
    // reference open, release() could not end the connection by closing its own.
    const int fd = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fd < 0)
    {
        *why = QStringLiteral("/dev/fuse cannot be opened: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Nobody ever reads the device: the kernel's first request stays unanswered, so every call waits for a
    // server that is not there.
    const QByteArray options = "fd=" + QByteArray::number(fd) + ",rootmode=40000,user_id=0,group_id=0";
    const QByteArray type = "fuse." + subtype.toUtf8();
    if (::mount("stuck", QFile::encodeName(folder).constData(), type.constData(), MS_NOSUID | MS_NODEV,
                options.constData()) != 0)
    {
        *why = QStringLiteral("FUSE cannot be mounted here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fd);
        return false;
    }
    // From here the object owns the descriptor, and the mount answers nobody until release()
    // closes it.
    m_fd = fd;
    m_folder = folder;
    return true;
}

void StuckMount::release()
{
    if (m_fd < 0)
        return;
    // Closing the only reference to the device ends the connection: whatever waits on it fails at once.
    ::close(m_fd);
    m_fd = -1;
    ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    m_folder.clear();
}

namespace
{
const char *kReadyFile = "BRELWICK_PRIVATE_MOUNT_CHILD_READY";
} // namespace

PrivateMountChild runSignalledInPrivateMounts(const QString &testFunction, int signalNumber)
{
    PrivateMountChild run;
    if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
    {
        run.skipped = QStringLiteral("unshare is not available");
        return run;
    }
    const QStringList privateNamespace = {QStringLiteral("-m"), QStringLiteral("--propagation"),
                                          QStringLiteral("private")};
    // Runs plain "true" in such a namespace first, so a machine that forbids them leads to a skip
    // and not to a puzzling child failure.
    QProcess probe;
    probe.start(QStringLiteral("unshare"), privateNamespace + QStringList{QStringLiteral("true")});
    if (!probe.waitForFinished(scaledMs(60000)) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
    {
        run.skipped = QStringLiteral("mount namespaces are not allowed here");
        return run;
    }
    QTemporaryDir markers;
    const QString ready = markers.filePath(QStringLiteral("ready"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kReadyFile), ready);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // unshare execs the program: the child's id is the program's.
    child.start(QStringLiteral("unshare"),
                privateNamespace + QStringList{QCoreApplication::applicationFilePath(), testFunction});
    if (!child.waitForStarted(scaledMs(30000)))
    {
        run.skipped = QStringLiteral("the child did not start: %1").arg(child.errorString());
        return run;
    }
    // Both waits together stay within a test function's time limit, so the child's words are always shown.
    waitUntil(
        [&] {
            // Output is collected on each turn, and a child that dies early ends the wait without
            // using up the time limit.
            run.output += child.readAll();
            return QFileInfo::exists(ready) || child.state() != QProcess::Running;
        },
        40000);
    // The marker alone is not enough: a child that has already ended has process id 0, and kill()
    // with 0 would signal the parent's own process group.
    run.ready = QFileInfo::exists(ready) && child.state() == QProcess::Running;
    if (run.ready)
        ::kill(pid_t(child.processId()), signalNumber);
    run.ended = run.ready && child.waitForFinished(scaledMs(20000));
    // Reached with a live child when it never got ready or outlasted the wait after the signal.
    // Being killed here makes normalExit false, and ended stays false.
    if (child.state() != QProcess::NotRunning)
    {
        child.kill();
        child.waitForFinished();
    }
    run.output += child.readAll();
    run.normalExit = child.exitStatus() == QProcess::NormalExit;
    run.exitCode = child.exitCode();
    if (run.normalExit && run.exitCode == kCannotMountExitCode)
    {
        // mountOrEnd() prints its reason among the merged output, so the first line carrying that
        // prefix becomes the skip text.
        const QStringList lines =
            QString::fromUtf8(run.output).split(QLatin1Char('\n')).filter(QStringLiteral("cannot mount:"));
        run.skipped = lines.value(0, QStringLiteral("the child could not mount"));
    }
    return run;
}

bool isPrivateMountChild()
{
    return qEnvironmentVariableIsSet(kReadyFile);
}

void childIsReady()
{
    const QString ready = qEnvironmentVariable(kReadyFile);
    // The variable is empty outside such a child, and the marker exists after a first call; both
    // make this a no-op.
    if (ready.isEmpty() || QFileInfo::exists(ready))
        return;
    // Renamed into place: the parent acts as soon as the name exists.
    if (!writeWholeFile(ready + QStringLiteral(".part"), "ready") ||
        !QFile::rename(ready + QStringLiteral(".part"), ready))
        qWarning("the child cannot tell its parent it is ready");
}

void mountOrEnd(StuckMount &mount, const QString &folder, const QString &subtype)
{
    QString why;
    if (mount.mount(folder, subtype, &why))
        return;
    std::printf("cannot mount: %s\n", qPrintable(why));
    // _exit() does not flush stdio buffers, so without this the reason could be lost when stdout
    // is a pipe.
    std::fflush(stdout);
    ::_exit(kCannotMountExitCode);
}
} // namespace brelwick_test
