#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace brelwick_test
{
// The whole file, or "<missing>" when it cannot be opened, so a missing file never compares equal to an
// empty one.
QByteArray readWholeFile(const QString &path);

// Replaces the file with bytes, creating its parent folders; true only when every byte was written and
// flushed.
bool writeWholeFile(const QString &path, const QByteArray &bytes);

// Creates the parent folders and the file; a failure fails the calling test.
void makeFile(const QString &path, const QByteArray &bytes);

// A copy of a folder tree (files and folders, links left out) that this user may change, whatever the modes of the
// original; false when something could not be copied.
bool copyTree(const QString &from, const QString &to);

// Every entry below root as "path=content", links as "path->target", folders as "path/", sorted.
QStringList entriesBelow(const QString &root);

// Sets a file's access and modification times to secondsAgo before now; a failure fails the calling test.
void setTimesAgo(const QString &path, qint64 secondsAgo);
// Sets a file's access and modification times to `seconds` since the epoch; a failure fails the calling test.
void setTimesTo(const QString &path, qint64 seconds);
// A file's modification time in seconds since the epoch, -1 when it has none.
qint64 modifiedSeconds(const QString &path);

// The process's time zone (TZ) for as long as it lives; the earlier one comes back with its end.
class ZoneScope
{
public:
    explicit ZoneScope(const QByteArray &zone);
    ~ZoneScope();
    ZoneScope(const ZoneScope &) = delete;
    ZoneScope &operator=(const ZoneScope &) = delete;

private:
    QByteArray m_old;
};

// Every entry below a folder (relative path -> bytes), folders as "path/" with no bytes, links as
// "-> target" (never followed).
QMap<QString, QByteArray> fileTree(const QString &root);

// A data table with one column, "name": file names of 229 to 255 bytes in 2-, 3- and 4-byte characters
// and in ASCII, the lengths at which a name cut by characters instead of bytes no longer fits.
void addLongNameRows();

// Outcome of running one test function of this program again on a small volume.
struct SmallVolumeRun
{
    QString skipped; // why it could not run here; empty when it ran
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
};

// Runs testFunction of this test program in a child process inside a private mount namespace, with a tmpfs
// of sizeKiB mounted on mountPoint (a real full disk). env is the child's environment.
SmallVolumeRun runOnSmallVolume(const QString &mountPoint, int sizeKiB, const QString &testFunction,
                                const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
// The same with a tmpfs that also holds no more than `inodes` files and folders: a new file is refused as on a
// full disk.
SmallVolumeRun runOnVolumeOfFewFiles(const QString &mountPoint, int sizeKiB, int inodes, const QString &testFunction,
                                     const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
// The same with a ramfs on mountPoint: a volume that tells no size (its statistics show 0 blocks, none free).
SmallVolumeRun runOnUnsizedVolume(const QString &mountPoint, const QString &testFunction,
                                  const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
// The same with a FAT file system of sizeKiB made in the file `image` (it keeps no extended attributes).
SmallVolumeRun runOnFatVolume(const QString &image, const QString &mountPoint, int sizeKiB, const QString &testFunction,
                              const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
// The same with an ext2 file system of sizeKiB made in the file `image`, reservedPercent of its blocks kept
// for the superuser, mounted on mountPoint through a loop device.
SmallVolumeRun runOnReservedVolume(const QString &image, const QString &mountPoint, int sizeKiB, int reservedPercent,
                                   const QString &testFunction,
                                   const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

// The same with an ext2 file system of sizeKiB on a loop device whose image lies on a tmpfs of roomKiB, mounted at
// "<mountPoint>.device": past that room the device refuses to write, and what the file system writes back there is
// lost (write-back errors), as on a failing stick. A file put there leaves the device less room.
SmallVolumeRun runOnLossyVolume(const QString &mountPoint, int sizeKiB, int roomKiB, const QString &testFunction,
                                const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

// The memory of this process, for the record of a test (never a bound: other threads share it). start()
// resets the kernel's peak to the present size; peakGrowth() is how far the peak rose since, or -1 where
// the kernel cannot reset it.
class PeakMemory
{
public:
    void start();
    qint64 peakGrowth() const;

private:
    qint64 m_start = -1;
};
} // namespace brelwick_test
