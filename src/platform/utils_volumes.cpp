// Volume questions of Utils, answered from the mount table, the file-system statistics and the USB
// enumeration.
#include "core/mounttable.h"
#include "core/zellogger.h"
#include "platform/linuxusblib.h"
#include "platform/utils.h"

#include <QFile>

#include <cerrno>
#include <limits>
#include <sys/statvfs.h>

namespace
{
bool statVolume(const QString &path, struct statvfs &st)
{
    if (::statvfs(QFile::encodeName(path).constData(), &st) != 0)
    {
        int err = errno;
        ZLOG_ERROR << "statfs returned with errno" << err;
        return false;
    }
    return true;
}
} // namespace

bool Utils::isUNCPath(const QString &path)
{
    const QString resolved = MountTable::resolvePath(path);
    if (resolved.isEmpty())
        return false;
    QList<MountEntry> entries;
    if (!MountTable::read(entries))
        return false;
    int i = MountTable::findEntry(entries, resolved);
    return i >= 0 && MountTable::isNetworkEntry(entries[i]);
}

bool Utils::getFreeDisk(const QString &path, quint64 &bytes)
{
    struct statvfs st;
    if (!statVolume(path, st))
        return false;
    // A volume that tells no size (ramfs: no blocks at all) sets no limit that can be seen: it is not full.
    if (st.f_blocks == 0)
    {
        bytes = std::numeric_limits<quint64>::max();
        return true;
    }
    // What the user can write: the blocks a file system keeps for the superuser are left out, as df does.
    bytes = quint64(st.f_bavail) * quint64(st.f_frsize);
    return true;
}

bool Utils::getTotalDisk(const QString &path, quint64 &bytes)
{
    struct statvfs st;
    if (!statVolume(path, st))
        return false;
    bytes = quint64(st.f_blocks) * quint64(st.f_frsize);
    return true;
}

QHash<QString, USBStick> Utils::getUSBSticks()
{
    return LinuxUsbLib::getUSBSticks();
}
