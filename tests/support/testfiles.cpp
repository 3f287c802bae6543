/*
 * Gives tests their file fixtures, comparable snapshots of directory trees, control over file
 * times and the time zone, a memory gauge and rows of long file names. It also reruns a test
 * function of this program on a special volume. Each such runner prepares a mount command and
 * passes it to runWithMount(), which executes it in a child with its own mount namespace, so the
 * mount is not seen outside. When the machine lacks a tool or a permission, the result's skipped
 * text says why, and the caller can skip instead of fail.
 */
#include "testfiles.h"
#include "testwaits.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

namespace brelwick_test
{
// An unreadable file yields "<missing>", which keeps it apart from an empty one in comparisons.
QByteArray readWholeFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Creates missing parent folders and replaces old content. The flush pushes buffered bytes to the
// system, so an error such as a full disk shows in the result and not unnoticed at destruction.
bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

// The QtTest macros record a failure but return only from this function; the calling test runs on
// unless it checks for itself.
void makeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// Flattens a tree into one sorted list that can be compared at once: "sub/" for a folder,
// "sub/a.txt=hi" for a file with its content, "link->target" for a symbolic link.
QStringList entriesBelow(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString rel = QDir(root).relativeFilePath(path);
        // Links are tested first because isDir() follows them, and a link to a folder would be
        // listed as a folder.
        if (info.isSymLink())
            out << rel + QStringLiteral("->") + info.symLinkTarget();
        else if (info.isDir())
            out << rel + QLatin1Char('/');
        else
            out << rel + QLatin1Char('=') + QString::fromUtf8(readWholeFile(path));
    }
    // The iterator promises no order, so comparisons need the sort.
    out.sort();
    return out;
}

void setTimesAgo(const QString &path, qint64 secondsAgo)
{
    struct timespec times[2];
    // Sets access and modification time alike: 3600 means an hour ago, and a negative value lies
    // in the future.
    times[0].tv_sec = times[1].tv_sec = ::time(nullptr) - secondsAgo;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

// Copies folders and files but leaves symbolic links out. It stops at the first failure and keeps
// what was copied so far. An existing target file counts as a failure, because QFile::copy() does
// not overwrite.
bool copyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(from);
    while (it.hasNext())
    {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString copy = to + QLatin1Char('/') + base.relativeFilePath(path);
        if (info.isSymLink())
            continue;
        if (info.isDir())
        {
            if (!QDir().mkpath(copy))
                return false;
            continue;
        }
        // Copies get fixed permissions, so a read-only source still gives a file the test can
        // change.
        if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !QFile::copy(path, copy) ||
            !QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup))
            return false;
    }
    return true;
}

void setTimesTo(const QString &path, qint64 seconds)
{
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = time_t(seconds);
    times[0].tv_nsec = times[1].tv_nsec = 0;
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

// Whole seconds only, the fraction is dropped; -1 when the path cannot be examined.
qint64 modifiedSeconds(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_mtim.tv_sec) : -1;
}

// Switches the zone of the whole process until destruction. The old value is read in the
// initialiser, before it is overwritten, and tzset() makes the C library take up the change.
ZoneScope::ZoneScope(const QByteArray &zone) : m_old(qgetenv("TZ"))
{
    qputenv("TZ", zone);
    ::tzset();
}

ZoneScope::~ZoneScope()
{
    // qgetenv() gives a null array for an unset variable and an empty one for a variable set to
    // nothing, so each state is restored as it was.
    if (m_old.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", m_old);
    ::tzset();
}

// Like entriesBelow(), but keyed by relative path with the raw bytes as value, so content that is
// not valid UTF-8 compares exactly. Folder keys end in a slash and have empty values.
QMap<QString, QByteArray> fileTree(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString rel = QDir(root).relativeFilePath(path);
        if (info.isSymLink())
            files.insert(rel, "-> " + info.symLinkTarget().toUtf8());
        else if (info.isDir())
            files.insert(rel + QLatin1Char('/'), QByteArray());
        else
            files.insert(rel, readWholeFile(path));
    }
    return files;
}

namespace
{
// The child runs `sh -c "<mountCommand> || exit 77; exec program function"` with $1 the mount point.
SmallVolumeRun runWithMount(const QString &mountCommand, const QString &mountPoint, const QString &testFunction,
                            const QProcessEnvironment &env)
{
    SmallVolumeRun run;
    if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
    {
        run.skipped = QStringLiteral("unshare is not available");
        return run;
    }
    const QStringList privateNamespace = {QStringLiteral("-m"), QStringLiteral("--propagation"),
                                          QStringLiteral("private")};
    // A trial run with "true" tells a forbidden namespace apart from a failure of the real child.
    QProcess probe;
    probe.start(QStringLiteral("unshare"), privateNamespace + QStringList{QStringLiteral("true")});
    if (!probe.waitForFinished(brelwick_test::scaledMs(60000)) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
    {
        run.skipped = QStringLiteral("mount namespaces are not allowed here");
        return run;
    }
    // Exit code 77 tells a refused mount apart from a failing test.
    const QString script = mountCommand + QStringLiteral(" || exit 77; exec \"$2\" \"$3\"");
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // After the script, "sh" becomes $0, so $1 is the mount point, $2 this program and $3 the test
    // function. Passed this way, paths with spaces or quotes need no escaping. exec replaces the
    // shell, so the exit code is the test program's own.
    child.start(QStringLiteral("unshare"),
                privateNamespace + QStringList{QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"),
                                               mountPoint, QCoreApplication::applicationFilePath(), testFunction});
    // A timeout or a crash leaves finished false and the exit code at -1, which no normal exit can
    // give.
    run.finished = child.waitForFinished(brelwick_test::scaledMs(60000)) && child.exitStatus() == QProcess::NormalExit;
    run.output = child.readAll();
    run.exitCode = run.finished ? child.exitCode() : -1;
    if (run.exitCode == 77)
        run.skipped = QStringLiteral("mounting the test volume is not allowed here");
    return run;
}
} // namespace

SmallVolumeRun runOnSmallVolume(const QString &mountPoint, int sizeKiB, const QString &testFunction,
                                const QProcessEnvironment &env)
{
    return runWithMount(QStringLiteral("mount -t tmpfs -o size=%1k tmpfs \"$1\"").arg(sizeKiB), mountPoint,
                        testFunction, env);
}

// Space may be left while no new file can be made: the inode limit counts files and folders, the
// volume's root folder included.
SmallVolumeRun runOnVolumeOfFewFiles(const QString &mountPoint, int sizeKiB, int inodes, const QString &testFunction,
                                     const QProcessEnvironment &env)
{
    return runWithMount(QStringLiteral("mount -t tmpfs -o size=%1k,nr_inodes=%2 tmpfs \"$1\"").arg(sizeKiB).arg(inodes),
                        mountPoint, testFunction, env);
}

// ramfs has no size limit and reports zero total and free blocks, so code that asks for free space
// sees 0 although writes succeed.
SmallVolumeRun runOnUnsizedVolume(const QString &mountPoint, const QString &testFunction,
                                  const QProcessEnvironment &env)
{
    return runWithMount(QStringLiteral("mount -t ramfs ramfs \"$1\""), mountPoint, testFunction, env);
}

SmallVolumeRun runOnFatVolume(const QString &image, const QString &mountPoint, int sizeKiB, const QString &testFunction,
                              const QProcessEnvironment &env)
{
    SmallVolumeRun run;
    const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.vfat"),
                                                        {QStringLiteral("/sbin"), QStringLiteral("/usr/sbin")});
    QFile file(image);
    // resize() only sets the length, so the image is sparse at first; 1024 KiB becomes 1048576
    // bytes. The cast comes before the multiplication to keep large sizes from overflowing int.
    if (mkfs.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !file.resize(qint64(sizeKiB) * 1024))
    {
        run.skipped = QStringLiteral("no mkfs.vfat or no room for the image");
        return run;
    }
    file.close();
    QProcess make;
    make.start(mkfs, {image});
    if (!make.waitForFinished(brelwick_test::scaledMs(60000)) || make.exitCode() != 0)
    {
        run.skipped = QStringLiteral("mkfs.vfat failed: ") + QString::fromLocal8Bit(make.readAllStandardError());
        return run;
    }
    QString quoted = image;
    // The path goes inside single quotes in the script, so each quote in it closes the string,
    // adds an escaped quote and reopens it: it's becomes it'\''s.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return runWithMount(QStringLiteral("mount -o loop '%1' \"$1\"").arg(quoted), mountPoint, testFunction, env);
}

// Reserved blocks make the volume's free space larger than what an ordinary user may use, which
// lets a test tell the two figures apart.
SmallVolumeRun runOnReservedVolume(const QString &image, const QString &mountPoint, int sizeKiB, int reservedPercent,
                                   const QString &testFunction, const QProcessEnvironment &env)
{
    SmallVolumeRun run;
    const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mke2fs"),
                                                        {QStringLiteral("/sbin"), QStringLiteral("/usr/sbin")});
    QFile file(image);
    if (mkfs.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !file.resize(qint64(sizeKiB) * 1024))
    {
        run.skipped = QStringLiteral("no mke2fs or no room for the image");
        return run;
    }
    file.close();
    QProcess make;
    // -F makes mke2fs accept a plain file without asking, which would otherwise stall or end the
    // run.
    make.start(mkfs, {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-t"), QStringLiteral("ext2"),
                      QStringLiteral("-m"), QString::number(reservedPercent), image});
    if (!make.waitForFinished(brelwick_test::scaledMs(60000)) || make.exitCode() != 0)
    {
        run.skipped = QStringLiteral("mke2fs failed: ") + QString::fromLocal8Bit(make.readAllStandardError());
        return run;
    }
    QString quoted = image;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return runWithMount(QStringLiteral("mount -o loop '%1' \"$1\"").arg(quoted), mountPoint, testFunction, env);
}

// Places a sparse ext2 image of sizeKiB on a tmpfs that holds only roomKiB. With 8192 and 1024 the
// volume claims about 8 MiB, but its backing can store 1 MiB, so writes may be accepted first and
// fail when they reach the image. errors=continue keeps the volume mounted then.
SmallVolumeRun runOnLossyVolume(const QString &mountPoint, int sizeKiB, int roomKiB, const QString &testFunction,
                                const QProcessEnvironment &env)
{
    const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mke2fs"),
                                                        {QStringLiteral("/sbin"), QStringLiteral("/usr/sbin")});
    if (mkfs.isEmpty())
    {
        SmallVolumeRun run;
        run.skipped = QStringLiteral("no mke2fs");
        return run;
    }
    QString quoted = mkfs;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    // The image is made inside the script because its tmpfs exists only in the child's namespace.
    // The quoted path is filled in last, so a percent sign and digit in it cannot be taken for a
    // placeholder by a later arg().
    return runWithMount(
        QStringLiteral("mkdir -p \"$1.device\" && mount -t tmpfs -o size=%1k tmpfs \"$1.device\" && "
                       "truncate -s %2k \"$1.device/image\" && '%3' -q -F -t ext2 \"$1.device/image\" && "
                       "mount -o loop,errors=continue \"$1.device/image\" \"$1\"")
            .arg(roomKiB)
            .arg(sizeKiB)
            .arg(quoted),
        mountPoint, testFunction, env);
}

namespace
{
// A "VmRSS:"-style line of /proc/self/status, in bytes; -1 when missing.
qint64 statusBytes(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The kernel gives these values in kB: "VmRSS:   1234 kB" is cut down to 1234 and returned as
    // 1263616.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}
} // namespace

void PeakMemory::start()
{
    // Writing 5 here sets the peak resident size back to the current one. It must come before
    // VmRSS is read, so that both figures start from the same level.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    const bool reset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    clear.close();
    m_start = reset ? statusBytes("VmRSS:") : -1;
}

qint64 PeakMemory::peakGrowth() const
{
    const qint64 peak = statusBytes("VmHWM:");
    // -1 means that it could not be measured, not that memory shrank.
    return m_start < 0 || peak < 0 ? -1 : peak - m_start;
}

// Call it from a test's data function. Rows approach or reach 255 bytes, the usual Linux limit for
// a file name, while having far fewer characters: 1 + 112 * 2 + 4 is 229, and 83 * 3 + 6 is 255.
void addLongNameRows()
{
    QTest::addColumn<QString>("name");
    const QString cjk(1, QChar(0x6587));
    // Outside the basic plane, so it takes two QChars and four UTF-8 bytes; code that shortens a
    // name must not cut between the two.
    const QString smile = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("2-byte, 229 bytes") << QLatin1Char('a') + QString(112, QChar(0xe9)) + QStringLiteral(".txt");
    QTest::newRow("2-byte, 254 bytes") << QString(125, QChar(0xe9)) + QStringLiteral(".txt");
    QTest::newRow("3-byte, 232 bytes") << cjk.repeated(76) + QStringLiteral(".txt");
    QTest::newRow("3-byte, 255 bytes") << cjk.repeated(83) + QStringLiteral("ab.txt");
    QTest::newRow("4-byte, 252 bytes") << smile.repeated(62) + QStringLiteral(".txt");
    QTest::newRow("4-byte, 255 bytes") << smile.repeated(62) + QStringLiteral("abc.txt");
    QTest::newRow("ASCII, 255 bytes") << QString(251, QLatin1Char('a')) + QStringLiteral(".txt");
}
} // namespace brelwick_test
