#pragma once

#include <QString>

// Questions about the volume that holds a path, answered from the mount table and the file-system
// statistics. Cindral::FileUtils and Utils offer these under their own names.
class Volumes
{
public:
    // False on success, with *isFat telling whether the volume is FAT (vfat, msdos, fat); true when the
    // kind cannot be found (relative path, no mount holds it), *isFat then unchanged.
    static bool fileSystemKind(const QString &path, bool *isFat);

    // Whether the volume holding the path is mounted from a network share.
    static bool isNetworkPath(const QString &path);

    // All free blocks (the superuser's reserve included) and all blocks, in bytes. False on failure,
    // logged at Error level, with bytes unchanged.
    static bool freeBytes(const QString &path, quint64 &bytes);
    static bool totalBytes(const QString &path, quint64 &bytes);

    // Whether a new file can be created in the folder: a probe file is created and removed again.
    static bool isWritableFolder(const QString &folder);
};
