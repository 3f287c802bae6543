// Volume questions of Cindral::FileUtils, answered from the mount table and the file-system statistics.
#include "core/fileutils.h"
#include "core/mounttable.h"
#include "core/zellogger.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <sys/statfs.h>

namespace
{
const long kMsdosMagic = 0x4d44; // MSDOS_SUPER_MAGIC: vfat and msdos

// The kernel's own answer for volumes the mount table does not describe.
bool kindFromStatfs(const QString &path, Cindral::FileUtils::ZELFileSystemType *type)
{
    struct statfs st;
    if (::statfs(QFile::encodeName(path).constData(), &st) != 0)
        return true;
    *type = long(st.f_type) == kMsdosMagic ? Cindral::FileUtils::FAT : Cindral::FileUtils::Other;
    return false;
}

} // namespace

namespace Cindral
{
bool FileUtils::getFileSystemType(const QString &path, ZELFileSystemType *type)
{
    const QString resolved = MountTable::resolvePath(path);
    if (resolved.isEmpty())
        return true;
    QList<MountEntry> entries;
    if (!MountTable::read(entries))
    {
        int err = errno;
        ZLOG_DEBUG << "getmntinfo() failed with errno" << err;
        return kindFromStatfs(resolved, type);
    }
    int i = MountTable::findEntry(entries, resolved);
    if (i < 0 || entries[i].fsType.isEmpty())
        return kindFromStatfs(resolved, type);
    *type = MountTable::isFatEntry(entries[i]) ? FAT : Other;
    return false;
}

bool FileUtils::keepsGivenTimes(const QString &folder)
{
    // ext2/3/4, XFS, Btrfs, tmpfs, ramfs, F2FS, ZFS, overlayfs, bcachefs.
    static const unsigned long kinds[] = {0xEF53,     0x58465342, 0x9123683E, 0x01021994, 0x858458F6,
                                          0xF2F52010, 0x2FC12FC1, 0x794C7630, 0xCA451A4E};
    struct statfs st;
    if (::statfs(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    for (const unsigned long kind : kinds)
        if ((unsigned long)(st.f_type) == kind)
            return true;
    return false;
}

bool FileUtils::isWritablePath(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QFile probe(folder + QLatin1Char('/') + QUuid::createUuid().toString());
    // NewOnly: never truncate or follow anything that happens to carry the probe's name.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}
} // namespace Cindral
