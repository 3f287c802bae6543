/*
 * Works out which file the running program is and derives its folder, the launcher check and the
 * Qt plugin folder from that. A path set for tests wins over the one taken from the environment,
 * which wins over what the system reports for the process. Nothing derived is cached, so a change
 * to either stored path shows at the next call.
 */
#include "core/zelprogramfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <mutex>

namespace
{
std::mutex pathMutex;
QString launcherPath; // guarded by pathMutex
QString testPath;     // guarded by pathMutex

QString runningExecutable()
{
    // applicationFilePath() needs the application object; before that the kernel's link is
    // resolved instead.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}
} // namespace

QString ZELProgramFile::launcherName()
{
    return QStringLiteral("brelwick.sh");
}

void ZELProgramFile::takeLauncherPath()
{
    {
        // Cleared first, so each early return below leaves no launcher path behind.
        std::lock_guard<std::mutex> lock(pathMutex);
        launcherPath.clear();
    }
    const QByteArray given = qgetenv("BRELWICK_PROGRAM");
    qunsetenv("BRELWICK_PROGRAM");
    if (given.isEmpty())
        return;
    const QFileInfo program(QFile::decodeName(given));
    const QString canonical = program.canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist.
    if (canonical.isEmpty() || !QFileInfo(canonical).isFile())
        return;
    // Started directly after all: the executable knows its own path.
    if (canonical == QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
        return;
    std::lock_guard<std::mutex> lock(pathMutex);
    launcherPath = canonical;
}

QString ZELProgramFile::path()
{
    {
        std::lock_guard<std::mutex> lock(pathMutex);
        if (!testPath.isEmpty())
            return testPath;
        if (!launcherPath.isEmpty())
            return launcherPath;
    }
    return runningExecutable();
}

QString ZELProgramFile::folder()
{
    return QFileInfo(path()).absolutePath();
}

bool ZELProgramFile::inProgramFolder()
{
    const QFileInfo launcher(folder() + QLatin1Char('/') + launcherName());
    return launcher.isFile() && !launcher.isSymLink();
}

QString ZELProgramFile::bundledPluginFolder()
{
    const QString base = folder();
    const QString conf = base + QStringLiteral("/qt.conf");
    if (!QFileInfo(conf).isFile())
        return QString();
    QSettings settings(conf, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Paths"));
    // An absolute Prefix or Plugins replaces its base. With neither set, /m/app gives
    // /m/app/./plugins, cleaned below to /m/app/plugins.
    const QString prefix =
        QDir(base).absoluteFilePath(settings.value(QStringLiteral("Prefix"), QStringLiteral(".")).toString());
    const QString plugins =
        QDir(prefix).absoluteFilePath(settings.value(QStringLiteral("Plugins"), QStringLiteral("plugins")).toString());
    const QString clean = QDir::cleanPath(plugins);
    return QFileInfo(clean).isDir() ? clean : QString();
}

void ZELProgramFile::useBundledPlugins()
{
    const QString plugins = bundledPluginFolder();
    // setLibraryPaths() replaces the whole list, so without a bundled folder Qt's own paths must
    // stay.
    if (!plugins.isEmpty())
        QCoreApplication::setLibraryPaths({plugins});
}

void ZELProgramFile::setPathForTests(const QString &path)
{
    std::lock_guard<std::mutex> lock(pathMutex);
    testPath = path;
}
