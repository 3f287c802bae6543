#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One line of /proc/self/mountinfo, with the escapes of its path fields decoded.
struct MountEntry
{
    int mountId = -1;
    int parentId = -1;
    int major = -1;
    int minor = -1;
    QString root;       // the part of the file system that is mounted ("/" unless a bind mount)
    QString mountPoint; // where it is mounted, never with a trailing "/" (except "/" itself)
    QString options;
    QString fsType;
    QString source; // the mounted-from name: "/dev/sdb1", "//server/share", "tmpfs", ...
    QString superOptions;
};

// The kernel's table of mounted file systems. The table is read afresh on every call: it is small, and
// a cached copy would be wrong after the next mount. The file it is read from can be replaced for tests.
class MountTable
{
public:
    static QString defaultPath();
    // The file read by read() without arguments; an empty path restores the default.
    static void setPath(const QString &path);
    static QString path();

    // False (and an empty list) when the file cannot be read or holds no valid line.
    static bool read(QList<MountEntry> &entries);
    static bool read(const QString &file, QList<MountEntry> &entries);
    static QList<MountEntry> parse(const QByteArray &text);

    // Decodes the kernel's octal escapes ("\040" for a blank, "\134" for a backslash) and then UTF-8.
    static QString unescape(const QByteArray &field);

    // The entry whose mount point holds the absolute path on whole path components, the longest such
    // mount point winning; of equal ones the later line (the mount on top). -1 when none does.
    static int findEntry(const QList<MountEntry> &entries, const QString &absolutePath);
    // Whether the mount point holds the path on whole path components.
    static bool holds(const QString &mountPoint, const QString &absolutePath);

    // The path with "." and ".." resolved and, for its longest existing ancestor, symbolic links resolved,
    // so a link into another volume is judged by its target. Empty for a relative path.
    static QString resolvePath(const QString &path);

    // FAT and exFAT by their kernel and FUSE type names.
    static bool isFatType(const QString &fsType);
    // A mounted FAT or exFAT volume: by its type, or, for a FUSE block-device mount that names no type, by
    // the signature in the boot sector of the device it is mounted from.
    static bool isFatEntry(const MountEntry &entry);
    // A file-system type of a network share (cifs, nfs, fuse.sshfs, ...).
    static bool isNetworkType(const QString &fsType);
    // Mounted from a network share: a network file-system type, or a mounted-from name that begins
    // with "//".
    static bool isNetworkEntry(const MountEntry &entry);
};
