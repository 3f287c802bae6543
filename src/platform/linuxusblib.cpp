/*
 * Lists the mounted USB sticks, keyed by serial number. enumerate() takes the mounts that have a
 * device behind them, turns each into a major:minor pair, follows the sysfs link of that pair to
 * the block device's folder and climbs from there to the USB device holding the ids and serial.
 * getUSBSticks() then adds a folder named in the environment as a simulated stick. The sysfs root
 * can be replaced with setSysRoot(); a mutex guards that one piece of shared state.
 */
#include "platform/linuxusblib.h"

#include "core/mounttable.h"
#include "core/zellogger.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <mutex>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace
{
std::mutex &rootMutex()
{
    static std::mutex m;
    return m;
}

QString &overrideRoot()
{
    static QString r;
    return r;
}

struct UsbIdentity
{
    QString serial;
    int vid = 0;
    int pid = 0;
};

// A sysfs attribute's bytes; sysfs files are small, so one bounded read is enough.
bool readAttribute(const QString &dir, const char *name, QByteArray *value)
{
    QFile f(dir + QLatin1Char('/') + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *value = f.read(4096);
    // A file can open and still fail to read; without this test the failure would pass for an
    // empty value.
    return f.error() == QFileDevice::NoError;
}

QByteArray withoutNewline(QByteArray v)
{
    // Removes one newline and nothing else, so blanks that belong to a serial number survive.
    if (v.endsWith('\n'))
        v.chop(1);
    return v;
}

bool readHexAttribute(const QString &dir, const char *name, int *value)
{
    QByteArray raw;
    if (!readAttribute(dir, name, &raw))
        return false;
    bool ok = false;
    // The ids are hexadecimal without a prefix: "0951" gives 2385. On failure *value keeps what it
    // had.
    int v = withoutNewline(raw).trimmed().toInt(&ok, 16);
    if (ok)
        *value = v;
    return ok;
}

bool isUsbDevice(const QString &dir)
{
    if (!QFileInfo::exists(dir + QStringLiteral("/idVendor")))
        return false;
    QByteArray uevent;
    if (!readAttribute(dir, "uevent", &uevent))
        return false;
    const QList<QByteArray> lines = uevent.split('\n');
    // The folders of a device's interfaces have a uevent as well, but with another DEVTYPE, so the
    // whole line is compared.
    return lines.contains(QByteArray("DEVTYPE=usb_device"));
}

bool isHub(const QString &dir)
{
    static const QRegularExpression rootHub(QStringLiteral("^usb[0-9]+$"));
    // Root hubs are known by their folder name, such as usb1; other hubs by the device class read
    // below.
    if (rootHub.match(QFileInfo(dir).fileName()).hasMatch())
        return true;
    QByteArray cls;
    return readAttribute(dir, "bDeviceClass", &cls) && withoutNewline(cls).trimmed() == "09";
}

// Walks from a block device's folder up through its parents inside the devices tree to the USB device
// that carries it.
bool usbAncestor(const QString &blockDir, const QString &devicesRoot, UsbIdentity *id)
{
    QString dir = blockDir;
    // The slash in the prefix ends the walk at the devices folder itself. From
    // ".../1-2/1-2:1.0/host6/.../block/sdb/sdb1" each step cuts one name until "1-2" is reached.
    while (dir.startsWith(devicesRoot + QLatin1Char('/')))
    {
        // A device without all three attributes does not end the walk, but nothing above it is taken
        // unless it is a real device: on Linux the parents are hubs, whose "serial" names the controller.
        if (isUsbDevice(dir) && !isHub(dir))
        {
            UsbIdentity found;
            QByteArray serial;
            if (readHexAttribute(dir, "idVendor", &found.vid) && readHexAttribute(dir, "idProduct", &found.pid) &&
                readAttribute(dir, "serial", &serial))
            {
                found.serial = QString::fromUtf8(withoutNewline(serial));
                *id = found;
                return true;
            }
        }
        dir = QFileInfo(dir).path();
    }
    return false;
}

bool deviceNumbers(const MountEntry &e, int *devMajor, int *devMinor)
{
    // A major number of 0 marks an anonymous device, which has no entry under /sys/dev/block.
    if (e.major > 0)
    {
        *devMajor = e.major;
        *devMinor = e.minor;
        return true;
    }
    // Anonymous device numbers (btrfs and others): the device node itself tells the real ones.
    struct stat st;
    // A source that is no block device is turned down, because st_rdev would not name a disk.
    if (::stat(QFile::encodeName(e.source).constData(), &st) != 0 || !S_ISBLK(st.st_mode))
        return false;
    *devMajor = int(major(st.st_rdev));
    *devMinor = int(minor(st.st_rdev));
    return true;
}

bool identify(const QString &sysRoot, const QString &devicesRoot, const MountEntry &e, UsbIdentity *id)
{
    int devMajor = 0, devMinor = 0;
    if (!deviceNumbers(e, &devMajor, &devMinor))
        return false;
    const QString link = sysRoot + QStringLiteral("/dev/block/%1:%2").arg(devMajor).arg(devMinor);
    // For 8:17 the link is /sys/dev/block/8:17. It has to be resolved because usbAncestor() climbs
    // by cutting the path, and only the real path runs through the USB device.
    const QString blockDir = QFileInfo(link).canonicalFilePath();
    if (blockDir.isEmpty())
        return false;
    if (usbAncestor(blockDir, devicesRoot, id))
        return true;
    // A device-mapper volume (an unlocked encrypted stick): one level of its slaves, which must all lie
    // on the same USB device.
    const QDir slaves(blockDir + QStringLiteral("/slaves"));
    const QStringList names = slaves.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    bool any = false;
    UsbIdentity common;
    for (const QString &name : names)
    {
        const QString slaveDir = QFileInfo(slaves.filePath(name)).canonicalFilePath();
        UsbIdentity one;
        // A single slave that is not on USB rules out the whole volume.
        if (slaveDir.isEmpty() || !usbAncestor(slaveDir, devicesRoot, &one))
            return false;
        // Parts on different devices would leave no single serial to file the volume under.
        if (any && (one.serial != common.serial || one.vid != common.vid || one.pid != common.pid))
            return false;
        common = one;
        any = true;
    }
    if (any)
        *id = common;
    // False without slaves, which is how an ordinary internal disk ends up here.
    return any;
}

int parseHexId(const QString &text, bool *ok)
{
    bool good = false;
    int v = text.toInt(&good, 16);
    *ok = good && !text.isEmpty() && text.size() <= 4 && v >= 0;
    return v;
}
} // namespace

QHash<QString, USBStick> LinuxUsbLib::enumerate(const QString &sysRoot, const QString &mountInfoFile)
{
    QHash<QString, USBStick> table;
    QList<MountEntry> entries;
    // An unreadable mount table gives the same empty result as having no sticks.
    if (!MountTable::read(mountInfoFile, entries))
        return table;
    // Resolved as the block folders are, or the prefix test in usbAncestor() would fail wherever
    // the root contains a link.
    const QString devicesRoot = QFileInfo(sysRoot + QStringLiteral("/devices")).canonicalFilePath();
    if (devicesRoot.isEmpty())
        return table;
    for (const MountEntry &e : entries)
    {
        // Network shares, pseudo file systems and bind mounts of a sub-folder (whose mount point is not
        // the volume's root) are not drives.
        if (!e.source.contains(QLatin1String("/dev/")) || e.root != QLatin1String("/"))
            continue;
        UsbIdentity id;
        // The serial is the key of the table, so a stick with an empty one cannot be listed.
        if (!identify(sysRoot, devicesRoot, e, &id) || id.serial.isEmpty())
            continue;
        QString mountPoint = e.mountPoint;
        // Mount points end in a slash: "/media/x" becomes "/media/x/", while "/" already does and
        // stays.
        if (mountPoint.size() >= 2)
            mountPoint += QLatin1Char('/');
        ZLOG_INFO
            << QStringLiteral("Adding stick for vendor 0x%1 volume %2").arg(QString::number(id.vid, 16), mountPoint);
        // Several volumes of one device: the one listed last is kept.
        table.insert(id.serial, USBStick(id.serial, mountPoint, id.pid, id.vid));
    }
    return table;
}

bool LinuxUsbLib::simulatedStick(USBStick *stick)
{
    const QString folder = qEnvironmentVariable("BRELWICK_DRIVE");
    if (folder.isEmpty())
        return false;
    // A relative folder counts from the program's working directory.
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    if (!QDir().mkpath(absolute))
    {
        ZLOG_ERROR << "cannot create the simulated drive folder" << absolute;
        return false;
    }
    // Needs the folder to exist, hence the mkpath() before. Resolving links gives one folder the
    // same serial whichever way it is named.
    const QString canonical = QFileInfo(absolute).canonicalFilePath();
    if (canonical.isEmpty())
    {
        ZLOG_ERROR << "cannot resolve the simulated drive folder" << absolute;
        return false;
    }
    QString serial = qEnvironmentVariable("BRELWICK_DRIVE_SERIAL");
    // Without a given serial, one is derived from the path: "SIM-" and the first 8 hex digits of
    // its SHA-256, so the same folder keeps its serial from run to run.
    if (serial.isEmpty())
        serial =
            QStringLiteral("SIM-") +
            QString::fromLatin1(
                QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(8).toUpper());
    int vid = 0, pid = 0;
    const QString ids = qEnvironmentVariable("BRELWICK_DRIVE_IDS");
    if (!ids.isEmpty())
    {
        const QStringList parts = ids.split(QLatin1Char(':'));
        bool okV = false, okP = false;
        int v = parts.size() == 2 ? parseHexId(parts[0], &okV) : 0;
        int p = parts.size() == 2 ? parseHexId(parts[1], &okP) : 0;
        // Both ids must parse or both stay 0: "0951:1666" gives 2385 and 5734, while "0951" alone
        // only logs the warning.
        if (okV && okP)
        {
            vid = v;
            pid = p;
        }
        else
        {
            ZLOG_WARNING << "BRELWICK_DRIVE_IDS is not of the form vvvv:pppp, ignored:" << ids;
        }
    }
    // Follows the slash rule of enumerate(). As there, the product id is passed to USBStick before
    // the vendor id.
    const QString mountPoint = canonical == QLatin1String("/") ? canonical : canonical + QLatin1Char('/');
    *stick = USBStick(serial, mountPoint, pid, vid);
    return true;
}

QHash<QString, USBStick> LinuxUsbLib::getUSBSticks()
{
    QHash<QString, USBStick> table = enumerate(sysRoot(), MountTable::path());
    USBStick simulated;
    if (simulatedStick(&simulated))
    {
        ZLOG_INFO << "simulated drive at" << simulated.getMountPoint() << "serial" << simulated.getSerialNo();
        // Inserted last, so the simulated drive replaces a real stick with the same serial.
        table.insert(simulated.getSerialNo(), simulated);
    }
    return table;
}

void LinuxUsbLib::setSysRoot(const QString &root)
{
    std::lock_guard<std::mutex> lock(rootMutex());
    overrideRoot() = root;
}

QString LinuxUsbLib::sysRoot()
{
    std::lock_guard<std::mutex> lock(rootMutex());
    // The result is copied while the lock is held, so a later setSysRoot() cannot change it. An
    // empty override means the real /sys.
    return overrideRoot().isEmpty() ? QStringLiteral("/sys") : overrideRoot();
}
