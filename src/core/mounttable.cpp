/*
 * Turns the text of the mount table into entries, finds the entry that a path lies on, and tells
 * whether an entry is a FAT volume or a network share. Text flows from read() through parse(),
 * which decodes path fields with unescape() and drops lines it cannot use. findEntry() compares
 * paths as text through holds() and follows no links itself, so a path that may lead through one
 * goes through resolvePath() first. The only state kept between calls is the replacement path,
 * guarded by a mutex.
 */
#include "core/mounttable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <mutex>

namespace
{
std::mutex &pathMutex()
{
    static std::mutex m;
    return m;
}

// Returns a reference to shared state, so callers hold pathMutex() for as long as they use it, as
// setPath() and path() do.
QString &overridePath()
{
    static QString p;
    return p;
}

// "8:17" gives major 8 and minor 17; ":17" is refused for its empty first half. The outputs may be
// half set on false, so parse() then drops the entry.
bool parseDevice(const QByteArray &field, int &major, int &minor)
{
    int colon = field.indexOf(':');
    if (colon <= 0)
        return false;
    bool ok1 = false, ok2 = false;
    major = field.left(colon).toInt(&ok1);
    minor = field.mid(colon + 1).toInt(&ok2);
    return ok1 && ok2;
}
} // namespace

QString MountTable::defaultPath()
{
    return QStringLiteral("/proc/self/mountinfo");
}

void MountTable::setPath(const QString &path)
{
    std::lock_guard<std::mutex> lock(pathMutex());
    overridePath() = path;
}

QString MountTable::path()
{
    std::lock_guard<std::mutex> lock(pathMutex());
    // The result is a copy made while the lock is still held, so a later setPath() cannot change
    // it under the caller.
    return overridePath().isEmpty() ? defaultPath() : overridePath();
}

bool MountTable::read(QList<MountEntry> &entries)
{
    return read(path(), entries);
}

bool MountTable::read(const QString &file, QList<MountEntry> &entries)
{
    // Cleared before anything can fail, so no entries of an earlier read survive a false return.
    entries.clear();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Files under /proc report a size of 0; readAll reads them to their end all the same.
    QByteArray text = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    entries = parse(text);
    return !entries.isEmpty();
}

QList<MountEntry> MountTable::parse(const QByteArray &text)
{
    QList<MountEntry> out;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &line : lines)
    {
        // mountId parentId major:minor root mountPoint options [optional fields...] - fsType source superOptions
        const QList<QByteArray> f = line.split(' ');
        // The optional fields vary in number, so the lone "-" is searched for from index 6, past
        // the fixed fields. In "36 35 8:1 / /mnt rw master:1 - ext4 /dev/sda1 rw" it is at 7, with
        // the type at 8 and the source at 9. The empty piece after the last newline has no "-" and
        // is skipped.
        int sep = f.indexOf(QByteArray("-"), 6);
        if (f.size() < 6 || sep < 0 || f.size() < sep + 3)
            continue;
        MountEntry e;
        bool ok1 = false, ok2 = false;
        e.mountId = f[0].toInt(&ok1);
        e.parentId = f[1].toInt(&ok2);
        if (!ok1 || !ok2 || !parseDevice(f[2], e.major, e.minor))
            continue;
        // Decoded only after the split at blanks: a blank inside a path is still "\040" until here
        // and cannot break the fields apart.
        e.root = unescape(f[3]);
        e.mountPoint = unescape(f[4]);
        if (!e.mountPoint.startsWith(QLatin1Char('/')))
            continue;
        if (e.mountPoint.size() > 1 && e.mountPoint.endsWith(QLatin1Char('/')))
            e.mountPoint.chop(1);
        e.options = QString::fromUtf8(f[5]);
        e.fsType = unescape(f[sep + 1]);
        e.source = unescape(f[sep + 2]);
        if (f.size() > sep + 3)
            e.superOptions = QString::fromUtf8(f[sep + 3]);
        out.append(e);
    }
    return out;
}

QString MountTable::unescape(const QByteArray &field)
{
    // Bytes are gathered first and decoded as UTF-8 at the end, since one character may be spread
    // over several escapes.
    QByteArray raw;
    raw.reserve(field.size());
    for (int i = 0; i < field.size(); ++i)
    {
        char c = field[i];
        if (c == '\\' && i + 3 < field.size())
        {
            const char a = field[i + 1], b = field[i + 2], d = field[i + 3];
            // A first digit of at most 3 keeps the value within one byte (\377 is 255). "\040"
            // gives 0, 4 << 3 and 0, which is 32, a blank. Anything else after a backslash is
            // copied as it stands.
            if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && d >= '0' && d <= '7')
            {
                raw.append(char(((a - '0') << 6) | ((b - '0') << 3) | (d - '0')));
                i += 3;
                continue;
            }
        }
        raw.append(c);
    }
    return QString::fromUtf8(raw);
}

bool MountTable::holds(const QString &mountPoint, const QString &absolutePath)
{
    if (mountPoint.isEmpty())
        return false;
    // The root needs its own case: in "/home" the character after the matched "/" is "h", which
    // the component check below would refuse.
    if (mountPoint == QLatin1String("/"))
        return absolutePath.startsWith(QLatin1Char('/'));
    if (!absolutePath.startsWith(mountPoint))
        return false;
    // "/mnt/usb" holds "/mnt/usb" and "/mnt/usb/a" but not "/mnt/usb2". The size is compared first
    // so that at() stays within the string.
    return absolutePath.size() == mountPoint.size() || absolutePath.at(mountPoint.size()) == QLatin1Char('/');
}

int MountTable::findEntry(const QList<MountEntry> &entries, const QString &absolutePath)
{
    int best = -1;
    int bestLength = -1;
    for (int i = 0; i < entries.size(); ++i)
    {
        const QString &m = entries[i].mountPoint;
        // The ">=" lets a later entry with an equally long mount point replace the earlier one;
        // ">" would pick the covered mount.
        if (m.size() >= bestLength && holds(m, absolutePath))
        {
            best = i;
            bestLength = m.size();
        }
    }
    return best;
}

QString MountTable::resolvePath(const QString &path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return QString();
    QString clean = QDir::cleanPath(path);
    // Find the longest existing ancestor (or the path itself) and resolve its links.
    QString head = clean;
    QString tail;
    while (true)
    {
        QFileInfo info(head);
        if (info.exists())
        {
            QString canonical = info.canonicalFilePath();
            if (canonical.isEmpty())
                break;
            if (tail.isEmpty())
                return canonical;
            return canonical == QLatin1String("/") ? QLatin1Char('/') + tail : canonical + QLatin1Char('/') + tail;
        }
        if (head == QLatin1String("/"))
            break;
        int slash = head.lastIndexOf(QLatin1Char('/'));
        QString name = head.mid(slash + 1);
        // Missing names move from head to tail one at a time. With "/mnt" a link to "/media/x" and
        // nothing below it, "/mnt/new/file" ends with head "/mnt" and tail "new/file", giving
        // "/media/x/new/file".
        tail = tail.isEmpty() ? name : name + QLatin1Char('/') + tail;
        // For "/new" the slash is at 0 and left(0) would be empty, so the root is set explicitly
        // and the loop can end there.
        head = slash == 0 ? QStringLiteral("/") : head.left(slash);
    }
    return clean;
}

bool MountTable::isFatType(const QString &fsType)
{
    static const QSet<QString> types = {QStringLiteral("vfat"),         QStringLiteral("msdos"),
                                        QStringLiteral("fat"),          QStringLiteral("exfat"),
                                        QStringLiteral("fuse.fusefat"), QStringLiteral("fuseblk.fusefat"),
                                        QStringLiteral("fuse.exfat"),   QStringLiteral("fuseblk.exfat")};
    return types.contains(fsType);
}

bool MountTable::isFatEntry(const MountEntry &entry)
{
    if (isFatType(entry.fsType))
        return true;
    // Plain "fuseblk" does not say which file system is behind it, so the device itself is read.
    // One that cannot be opened, for want of permission say, counts as not FAT.
    if (entry.fsType != QLatin1String("fuseblk") || !entry.source.startsWith(QLatin1Char('/')))
        return false;
    // The boot sector names the kind: "EXFAT   " at 3, "FAT12   "/"FAT16   " at 54, "FAT32   " at 82.
    QFile device(entry.source);
    if (!device.open(QIODevice::ReadOnly))
        return false;
    const QByteArray sector = device.read(512);
    // The casts matter where char is signed: 0xAA would otherwise read as a negative number and
    // never match.
    if (sector.size() < 512 || quint8(sector.at(510)) != 0x55 || quint8(sector.at(511)) != 0xAA)
        return false;
    return sector.mid(3, 8) == "EXFAT   " || sector.mid(54, 5) == "FAT12" || sector.mid(54, 5) == "FAT16" ||
           sector.mid(82, 5) == "FAT32";
}

bool MountTable::isNetworkType(const QString &fsType)
{
    // File systems whose content other computers change.
    static const QSet<QString> types = {QStringLiteral("cifs"),
                                        QStringLiteral("smb3"),
                                        QStringLiteral("smbfs"),
                                        QStringLiteral("nfs"),
                                        QStringLiteral("nfs4"),
                                        QStringLiteral("ncpfs"),
                                        QStringLiteral("afs"),
                                        QStringLiteral("9p"),
                                        QStringLiteral("ceph"),
                                        QStringLiteral("glusterfs"),
                                        QStringLiteral("lustre"),
                                        QStringLiteral("davfs"),
                                        QStringLiteral("fuse.davfs2"),
                                        QStringLiteral("fuse.sshfs"),
                                        QStringLiteral("fuse.rclone"),
                                        QStringLiteral("fuse.s3fs"),
                                        QStringLiteral("fuse.gvfsd-fuse"),
                                        QStringLiteral("fuse.glusterfs"),
                                        QStringLiteral("fuse.ceph")};
    return types.contains(fsType);
}

bool MountTable::isNetworkEntry(const MountEntry &entry)
{
    return entry.source.startsWith(QLatin1String("//")) || isNetworkType(entry.fsType);
}
