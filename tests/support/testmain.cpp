#include "testmain.h"

#include "vault/zellockorder.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <string>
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
} // namespace

QString prepareEnvironment(const char *programName)
{
    QString base = QFileInfo(QString::fromLocal8Bit(programName)).fileName();
    QByteArray templ = QDir::tempPath().toLocal8Bit() + "/brelwick-" + base.toLocal8Bit() + "-XXXXXX";
    char *made = ::mkdtemp(templ.data());
    if (!made)
        qFatal("cannot create the test folder");
    g_root = made;
    std::atexit(removeRoot);
    QString root = QString::fromLocal8Bit(made);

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
    std::fprintf(stderr, "FAIL: %d wait(s) for a vault's lock under its save mutex (see the \"lock order\" lines)\n",
                 waits);
    return result != 0 ? result : 1;
}

} // namespace brelwick_test
