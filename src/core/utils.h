#pragma once

#include "core/stritemtoencrypt.h"
#include "vault/usbstick.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// General helpers, static only.
class Utils
{
public:
    Utils() = delete;

    // Appends one job per entry of `paths` and, below each folder, the jobs of everything in it (pre-order,
    // folders' contents sorted by name without regard to case, hidden entries left out). Targets are
    // formed below `targetFolder`; `sourceFolder` is put in front of entries that are bare names. False
    // when an entry names the root folder (the expansion of that list stops there) or a folder below
    // failed.
    static bool expandDirTree(const QStringList &paths, QList<strItemToEncrypt> &items, const QString &targetFolder,
                              const QString &sourceFolder);

    // Whether the volume holding the path is mounted from a network share (its mounted-from name begins
    // with "//").
    static bool isUNCPath(const QString &path);
    // All free blocks (the superuser's reserve included) and all blocks of the path's volume, in bytes.
    // False on failure, logged at Error level, with bytes unchanged.
    static bool getFreeDisk(const QString &path, quint64 &bytes);
    static bool getTotalDisk(const QString &path, quint64 &bytes);

    // The attached USB drives by serial number, as the enumeration returns them.
    static QHash<QString, USBStick> getUSBSticks();
};
