#include "platform/utils.h"

#include "core/fileutils.h"
#include "core/zellogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <algorithm>
#include <mutex>
#include <vector>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::mutex s_listingFailureMutex;
std::function<bool(const QString &)> s_listingFailure;

bool stopped(const Utils::ExpandState *state)
{
    return state && state->stop && state->stop->load(std::memory_order_acquire);
}

void leaveOut(Utils::ExpandState *state, const QString &path, Utils::NotTaken reason)
{
    if (state)
        state->leftOut.append(Utils::LeftOut{path, reason});
}

bool isSpecial(mode_t mode)
{
    return S_ISFIFO(mode) || S_ISSOCK(mode) || S_ISCHR(mode) || S_ISBLK(mode);
}

// The entries of a folder by their names as the file system holds them, through no link; false when the folder
// cannot be listed (whole).
bool listFolder(const QString &folder, std::vector<QByteArray> &names)
{
    {
        std::lock_guard<std::mutex> hold(s_listingFailureMutex);
        if (s_listingFailure && s_listingFailure(folder))
        {
            errno = EACCES;
            return false;
        }
    }
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    DIR *d = ::fdopendir(fd);
    if (!d)
    {
        ::close(fd);
        return false;
    }
    for (;;)
    {
        errno = 0;
        const struct dirent *e = ::readdir(d);
        if (!e)
            break;
        const char *raw = e->d_name;
        if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
            continue;
        names.emplace_back(raw);
    }
    const int err = errno;
    ::closedir(d);
    errno = err;
    return err == 0;
}

bool expand(const QStringList &paths, QList<strItemToEncrypt> &items, const QString &targetFolder,
            const QString &sourceFolder, QVector<FolderKey> &ancestors, Utils::ExpandState *state, bool chosen)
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
        const QByteArray encoded = QFile::encodeName(p);
        struct stat st;
        if (::lstat(encoded.constData(), &st) != 0)
        {
            // Gone since it was chosen or listed: listed as what it was not, it fails in the worker.
            items.append(strItemToEncrypt{p, target, false, 0});
            continue;
        }
        const bool link = S_ISLNK(st.st_mode);
        if (link && ::stat(encoded.constData(), &st) != 0)
        {
            // A link that leads nowhere: a chosen one is told as a file that does not exist, one inside a folder
            // is no file of it.
            if (chosen)
                items.append(strItemToEncrypt{p, target, false, 0});
            continue;
        }
        if (isSpecial(st.st_mode))
        {
            leaveOut(state, p, Utils::NotTaken::SpecialFile);
            continue;
        }
        if (!S_ISDIR(st.st_mode))
        {
            // A link to a file is read as that file (its size is the target's).
            items.append(strItemToEncrypt{p, target, false, qint64(st.st_size)});
            continue;
        }
        if (link)
        {
            if (state)
                ++state->folderLinks;
            continue;
        }
        const FolderKey key{st.st_dev, st.st_ino};
        if (ancestors.contains(key))
        {
            items.append(strItemToEncrypt{p, target, true, 0});
            ZLOG_WARNING << "not expanding" << p << "again: it is one of the folders it lies in";
            continue;
        }
        if (state && state->listing)
            state->listing(p);
        std::vector<QByteArray> raw;
        if (!listFolder(p, raw))
        {
            ZLOG_WARNING << "cannot list the folder" << p << ":" << strerror(errno);
            leaveOut(state, p, Utils::NotTaken::UnreadableFolder);
            continue;
        }
        items.append(strItemToEncrypt{p, target, true, 0});
        QStringList shown;
        shown.reserve(int(raw.size()));
        for (const QByteArray &entryName : raw)
        {
            if (entryName.startsWith('.'))
            {
                if (state)
                    ++state->hidden;
            }
            else if (!Cindral::FileUtils::isUtf8Name(entryName))
                leaveOut(state, p + QLatin1Char('/') + Cindral::FileUtils::escapedName(entryName),
                         Utils::NotTaken::UnstorableName);
            else
                shown << QFile::decodeName(entryName);
        }
        // By name without regard to case, as a folder listing sorts them; names differing only in case keep one
        // order.
        QVector<QPair<QString, QString>> keyed;
        keyed.reserve(shown.size());
        for (const QString &entryName : qAsConst(shown))
            keyed.append({entryName.toLower(), entryName});
        std::sort(keyed.begin(), keyed.end());
        for (int i = 0; i < keyed.size(); ++i)
            shown[i] = keyed.at(i).second;
        ancestors.append(key);
        if (!expand(shown, items, target, p, ancestors, state, false))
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
    return expand(paths, items, targetFolder, sourceFolder, ancestors, state, true);
}

void Utils::setFolderListingFailure(std::function<bool(const QString &folder)> fails)
{
    std::lock_guard<std::mutex> hold(s_listingFailureMutex);
    s_listingFailure = std::move(fails);
}
