#include "platform/utils.h"

#include "core/fileutils.h"
#include "core/zellogger.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace
{

// `ancestors` holds the canonical paths of the folders being expanded, so a link that leads back up the
// tree gets its own folder job but is not entered again; links elsewhere are expanded like folders.
bool expand(const QStringList &paths, QList<strItemToEncrypt> &items, const QString &targetFolder,
            const QString &sourceFolder, QStringList &ancestors, int *hidden)
{
    bool ok = true;
    for (const QString &entry : paths)
    {
        QString p = entry;
        if (p.endsWith(QLatin1Char('/')))
            p.chop(1);
        const QString name = Cindral::FileUtils::getFileName(p);
        const QString target = targetFolder + QLatin1Char('/') + name;
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        if (!sourceFolder.isEmpty())
            p = sourceFolder + QLatin1Char('/') + p;
        // The root folder (or an empty entry) has no name a job could carry.
        if (name.isEmpty())
        {
            ZLOG_ERROR << (p.isEmpty() ? entry : p)
                       << "is neither a directory nor a file. this app encrypts a directory or a file only. Please "
                          "try again.";
            return false;
        }
        const QFileInfo info(p);
        if (!info.isDir())
        {
            items.append(strItemToEncrypt{p, target, false, info.size()});
            continue;
        }
        items.append(strItemToEncrypt{p, target, true, 0});
        QString key = info.canonicalFilePath();
        if (key.isEmpty())
            key = info.absoluteFilePath();
        if (ancestors.contains(key))
        {
            ZLOG_WARNING << "not expanding" << p << "again: it leads back to" << key;
            continue;
        }
        ancestors.append(key);
        const QDir folder(p);
        if (hidden)
        {
            const QStringList all = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            *hidden += int(std::count_if(all.cbegin(), all.cend(), [](const QString &entryName) {
                return entryName.startsWith(QLatin1Char('.'));
            }));
        }
        if (!expand(folder.entryList(), items, target, p, ancestors, hidden))
            ok = false;
        ancestors.removeLast();
    }
    return ok;
}

} // namespace

bool Utils::expandDirTree(const QStringList &paths, QList<strItemToEncrypt> &items, const QString &targetFolder,
                          const QString &sourceFolder, int *hidden)
{
    QStringList ancestors;
    return expand(paths, items, targetFolder, sourceFolder, ancestors, hidden);
}
