/*
 * Gives a folder a custom icon on Linux desktops and tells which mouse buttons are down.
 * setVaultDirIcon copies two built-in pictures into the folder, then setAsCustomIconForDirectory
 * rewrites the folder's .directory file through withIcon and passes the same icon to gio. The
 * pictures have to be in place first, because the Icon entry refers to one of them by name. The
 * replaceable program starter is shared state behind a mutex.
 */
#include "platform/linuxutils.h"

#include "core/atomicfile.h"
#include "core/zellogger.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

#include <mutex>

namespace
{
const char kDirectoryFile[] = ".directory";
const char kIcnsName[] = "tulp_vault.icns";
const char kPngName[] = "tulp_vault.png";

std::mutex starterMutex;
LinuxUtils::ProgramStarter programStarter;

bool startProgram(const QString &program, const QStringList &arguments)
{
    LinuxUtils::ProgramStarter starter;
    {
        // Copied under the lock but called after its release, so a starter that itself calls
        // setProgramStarter does not deadlock on this non-recursive mutex.
        std::lock_guard<std::mutex> lock(starterMutex);
        starter = programStarter;
    }
    if (starter)
        return starter(program, arguments);
    return QProcess::startDetached(program, arguments);
}

// Copies a compiled-in picture into the folder unless a file of that name is there already (the user may
// have chosen another picture in its place).
void placeResource(const QString &resource, const QString &target)
{
    QFileInfo existing(target);
    // exists() follows links and is false for one whose target is gone; isSymLink() catches that
    // case, so the link is left as it is.
    if (existing.exists() || existing.isSymLink())
        return;
    QFile in(resource);
    if (!in.open(QIODevice::ReadOnly))
    {
        ZLOG_DEBUG << "no image resource" << resource;
        return;
    }
    const QByteArray bytes = in.readAll();
    QString error;
    if (bytes.isEmpty() || !Cindral::AtomicFile::writeFile(target, bytes, &error))
        ZLOG_DEBUG << "could not place the vault icon image" << target << error;
}

bool isGroupHeader(const QByteArray &line)
{
    const QByteArray t = line.trimmed();
    return t.startsWith('[') && t.endsWith(']');
}
} // namespace

QByteArray LinuxUtils::withIcon(const QByteArray &directoryFile, const QString &iconValue)
{
    const QByteArray wanted = "Icon=" + iconValue.toUtf8();
    QByteArrayList lines = directoryFile.split('\n');
    // split() leaves one empty piece after a final line end; it is put back on joining.
    const bool endedWithNewline = directoryFile.endsWith('\n');
    if (endedWithNewline)
        lines.removeLast();

    int group = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == "[Desktop Entry]")
        {
            group = i;
            break;
        }

    // Without the group, a new one goes on top and the old text follows after an empty line,
    // closed with a line end if it had none. Empty input gives just the two new lines.
    if (group < 0)
    {
        QByteArray out = "[Desktop Entry]\n" + wanted + "\n";
        if (!directoryFile.isEmpty())
            out += "\n" + directoryFile + (endedWithNewline ? "" : "\n");
        return out;
    }

    // The new line goes right below the header unless an Icon line turns up; that one is replaced
    // where it stands, and -1 then prevents a second insertion.
    int insertAt = group + 1;
    // The search ends at the next group header, since an Icon key there belongs to another group.
    // The key must be exactly Icon, so lines such as Icon[de]=x are passed over.
    for (int i = group + 1; i < lines.size() && !isGroupHeader(lines[i]); ++i)
    {
        const QByteArray t = lines[i].trimmed();
        const int eq = t.indexOf('=');
        if (eq < 0 || t.left(eq).trimmed() != "Icon")
            continue;
        if (t.mid(eq + 1).trimmed() == iconValue.toUtf8())
            return directoryFile;
        lines[i] = wanted;
        insertAt = -1;
        break;
    }
    if (insertAt >= 0)
        lines.insert(insertAt, wanted);
    return lines.join('\n') + '\n';
}

bool LinuxUtils::setAsCustomIconForDirectory(const QString &folder, const QString &iconFileName)
{
    const QString dir = QDir::cleanPath(folder);
    const QString path = dir + QLatin1Char('/') + QLatin1String(kDirectoryFile);
    QByteArray old;
    QFile file(path);
    if (file.exists())
    {
        // An unreadable file ends the call: going on with empty text would replace the user's
        // other entries with the icon alone.
        if (!file.open(QIODevice::ReadOnly))
        {
            ZLOG_DEBUG << "Couldn't read" << path << file.errorString();
            return false;
        }
        old = file.readAll();
        file.close();
    }
    const QByteArray updated = withIcon(old, QStringLiteral("./") + iconFileName);
    if (updated == old)
        return true;
    QString error;
    if (!Cindral::AtomicFile::writeFile(path, updated, &error))
    {
        ZLOG_DEBUG << "Couldn't write" << path << error;
        return false;
    }
    // GNOME's file manager reads its own metadata store instead; it may be missing, which changes nothing.
    const QString iconUrl = QUrl::fromLocalFile(dir + QLatin1Char('/') + iconFileName).toString(QUrl::FullyEncoded);
    const QString folderUrl = QUrl::fromLocalFile(dir).toString(QUrl::FullyEncoded);
    if (!startProgram(QStringLiteral("gio"),
                      {QStringLiteral("set"), folderUrl, QStringLiteral("metadata::custom-icon"), iconUrl}))
        ZLOG_DEBUG << "gio not started; the folder icon is set for file managers reading .directory only";
    return true;
}

void LinuxUtils::setVaultDirIcon(const QString &folder)
{
    const QString dir = QDir::cleanPath(folder);
    if (folder.isEmpty() || !QFileInfo(dir).isDir())
    {
        ZLOG_DEBUG << "no folder to give the vault icon:" << folder;
        return;
    }
    placeResource(QStringLiteral(":/res/") + QLatin1String(kIcnsName),
                  dir + QLatin1Char('/') + QLatin1String(kIcnsName));
    const QString png = dir + QLatin1Char('/') + QLatin1String(kPngName);
    placeResource(QStringLiteral(":/res/") + QLatin1String(kPngName), png);
    // placeResource reports no result, so the picture is checked here; otherwise the Icon entry
    // could name a file that is not there.
    if (!QFileInfo(png).isFile())
        return;
    (void)setAsCustomIconForDirectory(dir, QLatin1String(kPngName));
}

int LinuxUtils::getMouseState()
{
    // Primary and middle button held together give 1 + 4 = 5.
    return int(QGuiApplication::mouseButtons());
}

void LinuxUtils::setProgramStarter(ProgramStarter starter)
{
    std::lock_guard<std::mutex> lock(starterMutex);
    programStarter = std::move(starter);
}
