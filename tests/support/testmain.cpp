#include "testmain.h"

#include "vault/zellockorder.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brelwick_test
{
namespace
{
std::string g_root;
std::string g_drive;

void removeRoot()
{
    if (!g_root.empty() && !qEnvironmentVariableIsSet("BRELWICK_KEEP_TEST_ROOT"))
        QDir(QString::fromStdString(g_root)).removeRecursively();
}

QString makePrivateDir(const QString &path)
{
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return path;
}

// The file whose lock a test process holds on its root folder for as long as it runs (children don't inherit it).
const char kOwnerFile[] = "/.owner";

// Locks the root as this process's: the lock is taken on a file of another name, which then takes the name that
// others look at, so that nobody finds the root named and unlocked in between.
bool holdRoot(const QByteArray &root)
{
    const QByteArray taking = root + "/.owner-taking";
    const int fd = ::open(taking.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(taking.constData(), (root + kOwnerFile).constData()) != 0)
    {
        ::close(fd);
        return false;
    }
    // Kept open, and so locked, until the process ends however it ends.
    return true;
}

// The roots that test processes left in the temporary folder when they ended without removing them (a crash,
// a kill at a time limit): the folders named as the suite names them whose owner's lock is free. A folder
// without that file is not known to be the suite's, and stays.
void removeLeftRoots(const QString &temp)
{
    const QStringList names =
        QDir(temp).entryList({QStringLiteral("bt-*"), QStringLiteral("brelwick-stick*")}, QDir::Dirs | QDir::Hidden);
    for (const QString &name : names)
    {
        const QString folder = temp + QLatin1Char('/') + name;
        if (QFileInfo(folder).isSymLink())
            continue;
        const QByteArray owner = QFile::encodeName(folder) + kOwnerFile;
        const int fd = ::open(owner.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        struct stat st;
        const bool ours = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
        if (ours && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            QDir(folder).removeRecursively();
        ::close(fd);
    }
}
} // namespace

QString prepareEnvironment(const char *programName)
{
    ZELLockOrder::checkItemsToo(true);
    Q_UNUSED(programName)
    // A test program started by another one works inside that one's root, which goes with it.
    const bool nested = qEnvironmentVariableIsSet("BRELWICK_TEST_ROOT");
    if (!nested)
        removeLeftRoots(QDir::tempPath());
    // Short: sockets made below it must fit the 108 bytes of a socket's address.
    QByteArray templ = QDir::tempPath().toLocal8Bit() + "/bt-XXXXXX";
    char *made = ::mkdtemp(templ.data());
    if (!made || !holdRoot(made))
        qFatal("cannot create the test folder");
    g_root = made;
    std::atexit(removeRoot);
    QString root = QString::fromLocal8Bit(made);
    qputenv("BRELWICK_TEST_ROOT", made);
    // Whatever the test and the programs it starts put in the temporary folder goes with the root.
    qputenv("TMPDIR", QFile::encodeName(makePrivateDir(root + QStringLiteral("/tmp"))));

    QString home = makePrivateDir(root + QStringLiteral("/home"));
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(makePrivateDir(home + QStringLiteral("/.config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(makePrivateDir(home + QStringLiteral("/.local/share"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(makePrivateDir(home + QStringLiteral("/.cache"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(makePrivateDir(root + QStringLiteral("/runtime"))));
    makePrivateDir(home + QStringLiteral("/Documents"));
    qputenv("TZ", "UTC");
    ::tzset();
    qputenv("LC_ALL", "C.UTF-8");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A desktop session names its own theme, style and input method for every Qt program (qt5ct, the GTK
    // theme with its native dialogs, IBus), and its desktop's name picks such a theme too: the tests run on
    // Qt's own, whatever the machine has installed.
    for (const char *name : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_IM_MODULE", "XDG_CURRENT_DESKTOP",
                             "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        qunsetenv(name);
    // A kill campaign's child works on the drive its parent looks at afterwards.
    const QString given = qEnvironmentVariable("BRELWICK_TEST_DRIVE");
    g_drive = QFile::encodeName(given.isEmpty() ? root + QStringLiteral("/drive") : given).toStdString();
    qputenv("BRELWICK_DRIVE", QByteArray::fromStdString(g_drive));
    return root;
}

QString testRoot()
{
    return QString::fromStdString(g_root);
}

QString simulatedDrive()
{
    return QFile::decodeName(QByteArray::fromStdString(g_drive));
}

int withLockOrderChecked(int result)
{
    const int waits = ZELLockOrder::violations();
    if (waits == 0)
        return result;
    std::fprintf(stderr, "FAIL: %d wait(s) against the lock order (see the \"lock order\" lines)\n", waits);
    return result != 0 ? result : 1;
}

} // namespace brelwick_test
