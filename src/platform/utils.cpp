#include "platform/utils.h"

#include "core/fileutils.h"
#include "core/zellogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <sys/stat.h>

namespace
{

// A folder as the walk met it: the same folder reached twice on one path down (a bind mount of an ancestor)
// would make the walk endless.
struct FolderKey
{
    dev_t device;
    ino_t inode;
    bool operator==(const FolderKey &other) const { return device == other.device && inode == other.inode; }
};

bool stopped(const Utils::ExpandState *state)
{
    return state && state->stop && state->stop->load(std::memory_order_acquire);
}

bool expand(const QStringList &paths, QList<strItemToEncrypt> &items, const QString &targetFolder,
            const QString &sourceFolder, QVector<FolderKey> &ancestors, Utils::ExpandState *state)
{
    bool ok = true;
    for (const QString &entry : paths)
    {
        if (stopped(state))
            return false;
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
            // A link to a file is read as that file (its size is the target's).
            items.append(strItemToEncrypt{p, target, false, info.size()});
            continue;
        }
        if (info.isSymLink())
        {
            if (state)
                ++state->folderLinks;
            continue;
        }
        struct stat st;
        if (::stat(QFile::encodeName(p).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        {
            // Gone or changed since the look above: listed as what it was not, it fails in the worker.
            items.append(strItemToEncrypt{p, target, false, 0});
            continue;
        }
        items.append(strItemToEncrypt{p, target, true, 0});
        const FolderKey key{st.st_dev, st.st_ino};
        if (ancestors.contains(key))
        {
            ZLOG_WARNING << "not expanding" << p << "again: it is one of the folders it lies in";
            continue;
        }
        if (state && state->listing)
            state->listing(p);
        const QStringList all =
            QDir(p).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        QStringList shown;
        shown.reserve(all.size());
        for (const QString &entryName : all)
        {
            if (!entryName.startsWith(QLatin1Char('.')))
                shown << entryName;
            else if (state)
                ++state->hidden;
        }
        ancestors.append(key);
        if (!expand(shown, items, target, p, ancestors, state))
            ok = false;
        ancestors.removeLast();
        if (stopped(state))
            return false;
    }
    return ok;
}

} // namespace

bool Utils::expandDirTree(const QStringList &paths, QList<strItemToEncrypt> &items, const QString &targetFolder,
                          const QString &sourceFolder, ExpandState *state)
{
    QVector<FolderKey> ancestors;
    return expand(paths, items, targetFolder, sourceFolder, ancestors, state);
}
