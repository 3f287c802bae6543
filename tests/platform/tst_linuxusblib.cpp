/*
 * Checks how LinuxUsbLib turns a mount table and a sysfs tree into USB sticks keyed by serial
 * number, without needing real hardware. FakeSysfs builds one small tree in a temporary folder
 * before the tests run; each test then writes a mount table of its own and passes it in, either
 * straight to enumerate or through the injected default roots. A mount is followed from its
 * major:minor number to the block device and from there to the USB device that holds it. The
 * BRELWICK_DRIVE environment variables and the injected roots are shared by the whole process, so
 * tests that change them put them back for those that follow.
 */
#include "testmain.h"

#include "stdoutcapture.h"

#include "core/mounttable.h"
#include "platform/linuxusblib.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using brelwick_test::StdoutCapture;

// A sysfs tree in miniature: devices with their attribute files, block devices and the dev/block links.
class FakeSysfs
{
public:
    explicit FakeSysfs(const QString &root) : m_root(root) { QDir().mkpath(root + QStringLiteral("/dev/block")); }

    QString root() const { return m_root; }

    // A USB device folder (relative to devices/); serial null = no serial file.
    void usbDevice(const QString &rel, const char *vid, const char *pid, const char *serial, bool hub = false)
    {
        // The folders nest as in the real tree: a path such as usb1/1-1 lies inside its hub's
        // folder, so a lookup going upwards from a stick can reach the hub's attributes too.
        const QString dir = m_root + QStringLiteral("/devices/") + rel;
        QDir().mkpath(dir);
        write(dir + QStringLiteral("/idVendor"), QByteArray(vid) + '\n');
        write(dir + QStringLiteral("/idProduct"), QByteArray(pid) + '\n');
        // The serial is written as given, while the ids get their newline here. Callers pass the
        // newline themselves, so "\n" makes a file with an empty serial and a null pointer makes
        // no file.
        if (serial)
            write(dir + QStringLiteral("/serial"), serial);
        // 09 is the USB class code of a hub; 00 leaves the class to the device's interfaces.
        write(dir + QStringLiteral("/bDeviceClass"), hub ? "09\n" : "00\n");
        // The same text for each device, bus and device numbers included, so only the attribute
        // files tell two devices apart.
        write(dir + QStringLiteral("/uevent"), "MAJOR=189\nMINOR=1\nDEVNAME=bus/usb/001/002\nDEVTYPE=usb_device\n");
    }

    // A block device folder (relative to devices/) and its dev/block/MAJ:MIN link.
    void block(const QString &rel, const QString &majMin)
    {
        const QString dir = m_root + QStringLiteral("/devices/") + rel;
        QDir().mkpath(dir);
        write(dir + QStringLiteral("/dev"), majMin.toUtf8() + '\n');
        write(dir + QStringLiteral("/uevent"), "DEVTYPE=partition\n");
        // The target is relative to dev/block, so two steps up lead to the root: dev/block/8:17
        // points to devices/.../sdb1. The link is what ties a mount table's device number to a
        // place in the device tree.
        QFile::link(QStringLiteral("../../devices/") + rel, m_root + QStringLiteral("/dev/block/") + majMin);
    }

    // Makes dmRel's slaves folder hold a link named after the last part of slaveRel, for example
    // dm-0/slaves/sdc1. Both paths are relative to devices/.
    void slave(const QString &dmRel, const QString &slaveRel)
    {
        const QString dir = m_root + QStringLiteral("/devices/") + dmRel + QStringLiteral("/slaves");
        QDir().mkpath(dir);
        QFile::link(m_root + QStringLiteral("/devices/") + slaveRel,
                    dir + QLatin1Char('/') + QFileInfo(slaveRel).fileName());
    }

    // Replaces the file's content; the folder must already exist. A failure ends the whole run
    // through qFatal, since a test on a half-written tree would mean nothing.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            qFatal("cannot write the fixture");
    }

private:
    QString m_root;
};

// Qt Test runs the private slots in the order they are declared, with initTestCase first. The tree
// it builds is shared by the tests, which read it but do not change it.
class TestLinuxUsbLib : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_sys;

    // Writes a mount table into the temporary folder and returns its path. A name used twice would
    // replace the earlier table, so each test picks its own.
    QString mountinfo(const char *name, const QByteArray &text)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        FakeSysfs::write(path, text);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_sys = m_dir.filePath(QStringLiteral("sys"));
        FakeSysfs s(m_sys);
        const QString hc = QStringLiteral("pci0000:00/0000:00:14.0/");
        // The root hub carries all three attributes; its serial names the controller.
        s.usbDevice(hc + QStringLiteral("usb1"), "1d6b", "0002", "0000:00:14.0\n", true);
        // A stick with two partitions.
        s.usbDevice(hc + QStringLiteral("usb1/1-1"), "0781", "5567", "4C530001\n");
        // The partitions lie many levels below the stick's own folder 1-1. The folders in between
        // hold no attribute files, so the ids are found only by climbing from sdb1 up to 1-1.
        const QString a = hc + QStringLiteral("usb1/1-1/1-1:1.0/host6/target6:0:0/6:0:0:0/block/sdb/");
        s.block(a + QStringLiteral("sdb1"), QStringLiteral("8:17"));
        s.block(a + QStringLiteral("sdb2"), QStringLiteral("8:18"));
        // A stick whose serial keeps its blanks, mounted where the first one's name is a prefix.
        s.usbDevice(hc + QStringLiteral("usb1/1-4"), "abcd", "1234", " C C \n");
        s.block(hc + QStringLiteral("usb1/1-4/1-4:1.0/host7/target7:0:0/7:0:0:0/block/sdd/sdd1"),
                QStringLiteral("8:49"));
        // A stick without a serial behind an external hub that has one: neither serial may be taken.
        s.usbDevice(hc + QStringLiteral("usb1/1-2"), "05e3", "0610", "HUBSERIAL\n", true);
        // The hub's folder 1-2 is the parent of 1-2.1, so a search for a serial that climbed past
        // the stick would find HUBSERIAL.
        s.usbDevice(hc + QStringLiteral("usb1/1-2/1-2.1"), "1111", "2222", nullptr);
        s.block(hc + QStringLiteral("usb1/1-2/1-2.1/1-2.1:1.0/host8/target8:0:0/8:0:0:0/block/sde/sde1"),
                QStringLiteral("8:65"));
        // A stick whose serial is empty.
        s.usbDevice(hc + QStringLiteral("usb1/1-5"), "3333", "4444", "\n");
        s.block(hc + QStringLiteral("usb1/1-5/1-5:1.0/host9/target9:0:0/9:0:0:0/block/sdf/sdf1"),
                QStringLiteral("8:81"));
        // A stick mounted at a folder with a blank in its name.
        s.usbDevice(hc + QStringLiteral("usb1/1-6"), "0951", "1666", "EEE\n");
        s.block(hc + QStringLiteral("usb1/1-6/1-6:1.0/host10/target10:0:0/10:0:0:0/block/sdg/sdg1"),
                QStringLiteral("8:97"));
        // An encrypted stick: the mounted device-mapper volume has the stick's partition as its slave.
        s.usbDevice(hc + QStringLiteral("usb1/1-3"), "090c", "1000", "GGG\n");
        // The volume dm-0 lies under virtual/, with no USB device above it. Only its slaves link
        // to sdc1 leads back to the stick.
        const QString c = hc + QStringLiteral("usb1/1-3/1-3:1.0/host11/target11:0:0/11:0:0:0/block/sdc/sdc1");
        s.block(c, QStringLiteral("8:33"));
        s.block(QStringLiteral("virtual/block/dm-0"), QStringLiteral("253:0"));
        s.slave(QStringLiteral("virtual/block/dm-0"), c);
        // The internal SATA disk.
        s.block(QStringLiteral("pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda/sda1"),
                QStringLiteral("8:1"));
    }

    // Covers the kinds of mount side by side: of twelve table lines, five name a usable stick
    // volume, and these make four sticks because two share a serial.
    void findsTheMountedSticks()
    {
        // The third field is the device number, the fourth the mounted root within the volume and
        // the fifth the mount point. Some lines have a shared: field before the dash and others
        // none, so fields after it have no fixed position. \040 is the octal escape for a blank.
        // 8:200 has no link in the tree, and neither do the device numbers of the cifs and tmpfs
        // mounts.
        const QString table =
            mountinfo("mountinfo", "21 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                                   "30 21 8:17 / /media/u/OLD rw,nosuid shared:2 - vfat /dev/sdb1 rw\n"
                                   "31 21 8:18 / /media/u/STICK rw - vfat /dev/sdb2 rw\n"
                                   "32 21 8:49 / /media/u/STICK1 rw - exfat /dev/sdd1 rw\n"
                                   "33 21 8:65 / /media/u/NOSERIAL rw - vfat /dev/sde1 rw\n"
                                   "34 21 8:81 / /media/u/EMPTY rw - vfat /dev/sdf1 rw\n"
                                   "35 21 8:97 / /media/u/My\\040Disk rw - ext4 /dev/sdg1 rw\n"
                                   "36 21 253:0 / /media/u/CRYPT rw - ext4 /dev/mapper/luks-1 rw\n"
                                   "37 21 8:18 /sub /srv/bind rw - vfat /dev/sdb2 rw\n"
                                   "38 21 0:50 / /mnt/share rw - cifs //server/share rw\n"
                                   "39 21 0:30 / /tmp rw - tmpfs tmpfs rw\n"
                                   "40 21 8:200 / /media/u/GONE rw - vfat /dev/sdz1 rw\n");
        StdoutCapture capture;
        capture.start();
        const QHash<QString, USBStick> sticks = LinuxUsbLib::enumerate(m_sys, table);
        const QStringList lines = capture.stop();

        // The last two arguments are product id, then vendor id, the reverse of usbDevice's order.
        // Mount points are expected with a slash added at the end. The later line for 8:18 at
        // /srv/bind shows only the folder /sub of the volume, and must not replace
        // /media/u/STICK/.
        QHash<QString, USBStick> expected;
        // Two partitions of one stick: the one listed later.
        expected.insert(QStringLiteral("4C530001"),
                        USBStick(QStringLiteral("4C530001"), QStringLiteral("/media/u/STICK/"), 0x5567, 0x0781));
        // Only the newline is taken off the serial; the blanks at both ends are part of the key.
        expected.insert(QStringLiteral(" C C "),
                        USBStick(QStringLiteral(" C C "), QStringLiteral("/media/u/STICK1/"), 0x1234, 0xabcd));
        expected.insert(QStringLiteral("EEE"),
                        USBStick(QStringLiteral("EEE"), QStringLiteral("/media/u/My Disk/"), 0x1666, 0x0951));
        expected.insert(QStringLiteral("GGG"),
                        USBStick(QStringLiteral("GGG"), QStringLiteral("/media/u/CRYPT/"), 0x1000, 0x090c));
        QCOMPARE(sticks.keys().size(), expected.size());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        {
            QVERIFY2(sticks.contains(it.key()), qPrintable(it.key()));
            const USBStick s = sticks.value(it.key());
            QCOMPARE(s.getSerialNo(), it->getSerialNo());
            QCOMPARE(s.getMountPoint(), it->getMountPoint());
            QCOMPARE(s.getPID(), it->getPID());
            QCOMPARE(s.getVID(), it->getVID());
        }
        QVERIFY(!sticks.contains(QStringLiteral("HUBSERIAL")));
        QVERIFY(!sticks.contains(QStringLiteral("0000:00:14.0")));

        const QStringList info = StdoutCapture::records(lines, QLatin1Char('I'));
        QCOMPARE(info.size(), 5); // one per volume added, the replaced partition included
        // The closing slash matters: without it the text would also match the record for
        // /media/u/STICK1/. The vendor id is printed without its leading zero.
        QVERIFY(info.filter(QStringLiteral("Adding stick for vendor 0x781 volume /media/u/STICK/")).size() == 1);
    }

    // The slash added to other mount points must not turn "/" into "//".
    void rootMountKeepsItsSingleSlash()
    {
        const QString table = mountinfo("mountinfo-root", "21 1 8:17 / / rw - ext4 /dev/sdb1 rw\n");
        const QHash<QString, USBStick> sticks = LinuxUsbLib::enumerate(m_sys, table);
        QCOMPARE(sticks.size(), 1);
        QCOMPARE(sticks.value(QStringLiteral("4C530001")).getMountPoint(), QStringLiteral("/"));
    }

    void nothingWithoutTableOrTree()
    {
        QVERIFY(LinuxUsbLib::enumerate(m_sys, m_dir.filePath(QStringLiteral("missing"))).isEmpty());
        // This table names a stick that the full tree does hold, so the empty result below comes
        // from the absent tree alone.
        const QString table = mountinfo("mountinfo-one", "31 21 8:18 / /media/u/STICK rw - vfat /dev/sdb2 rw\n");
        QVERIFY(LinuxUsbLib::enumerate(m_dir.filePath(QStringLiteral("nosys")), table).isEmpty());
    }

    void realSystemGivesWellFormedRecords()
    {
        // Usually empty here (no USB storage); on a developer's machine it lists the real sticks.
        const QHash<QString, USBStick> sticks =
            LinuxUsbLib::enumerate(QStringLiteral("/sys"), MountTable::defaultPath());
        // The real sticks are unknown, so only rules that hold for any stick are checked; with
        // none present the loop has nothing to do.
        for (auto it = sticks.cbegin(); it != sticks.cend(); ++it)
        {
            QVERIFY(!it.key().isEmpty());
            QCOMPARE(it->getSerialNo(), it.key());
            QVERIFY(it->getMountPoint() == QLatin1String("/") || it->getMountPoint().endsWith(QLatin1Char('/')));
        }
    }

    void defaultsReadTheInjectedRoots()
    {
        const QString table = mountinfo("mountinfo-two", "31 21 8:18 / /media/u/STICK rw - vfat /dev/sdb2 rw\n");
        // Without this the simulated drive would be in the result as well.
        qunsetenv("BRELWICK_DRIVE");
        LinuxUsbLib::setSysRoot(m_sys);
        MountTable::setPath(table);
        const QHash<QString, USBStick> sticks = LinuxUsbLib::getUSBSticks();
        // Put back before the check, because a failing QCOMPARE leaves the function at once and
        // later tests would read the wrong roots.
        LinuxUsbLib::setSysRoot(QString());
        MountTable::setPath(QString());
        qputenv("BRELWICK_DRIVE", QFile::encodeName(brelwick_test::simulatedDrive()));
        QCOMPARE(sticks.keys(), QStringList{QStringLiteral("4C530001")});
    }

    void simulatedDrive()
    {
        const QString folder = m_dir.filePath(QStringLiteral("sim/not/yet/there"));
        // The folder does not exist yet and is named in a roundabout way, so both its creation and
        // the use of its canonical path are tested.
        qputenv("BRELWICK_DRIVE", QFile::encodeName(folder + QStringLiteral("/../there")));
        USBStick s;
        QVERIFY(LinuxUsbLib::simulatedStick(&s));
        QVERIFY(QFileInfo(folder).isDir());
        // Asked for only after the call above, since canonicalFilePath gives an empty string for a
        // folder that does not exist.
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        QCOMPARE(s.getMountPoint(), canonical + QLatin1Char('/'));
        // The expected serial is SIM- and the first eight hex digits of the path's SHA-256 in
        // upper case, so the same folder gives the same serial on each call.
        const QByteArray digest = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256);
        QCOMPARE(s.getSerialNo(), QStringLiteral("SIM-") + QString::fromLatin1(digest.toHex().left(8).toUpper()));
        QVERIFY(s.getSerialNo().contains(QRegularExpression(QStringLiteral("^SIM-[0-9A-F]{8}$"))));
        QCOMPARE(s.getVID(), 0);
        QCOMPARE(s.getPID(), 0);

        USBStick again;
        QVERIFY(LinuxUsbLib::simulatedStick(&again));
        QCOMPARE(again.getSerialNo(), s.getSerialNo());

        qputenv("BRELWICK_DRIVE_SERIAL", "MY-SERIAL");
        // Vendor id first, then product id, in hex of either case.
        qputenv("BRELWICK_DRIVE_IDS", "fffe:5A71");
        QVERIFY(LinuxUsbLib::simulatedStick(&s));
        QCOMPARE(s.getSerialNo(), QStringLiteral("MY-SERIAL"));
        QCOMPARE(s.getVID(), 0xfffe);
        QCOMPARE(s.getPID(), 0x5a71);

        // Malformed ids are ignored, not half-applied.
        qputenv("BRELWICK_DRIVE_IDS", "12345:zz");
        QVERIFY(LinuxUsbLib::simulatedStick(&s));
        // The record still held 0xfffe and 0x5a71 from the call before, so the zeros show that the
        // ids were really reset. 12345 has a digit too many for a 16-bit id, and zz is not hex.
        QCOMPARE(s.getVID(), 0);
        QCOMPARE(s.getPID(), 0);

        // A folder that cannot be made: no drive.
        const QString file = m_dir.filePath(QStringLiteral("plainfile"));
        FakeSysfs::write(file, "x");
        // A folder cannot be made below a plain file.
        qputenv("BRELWICK_DRIVE", QFile::encodeName(file + QStringLiteral("/sub")));
        QVERIFY(!LinuxUsbLib::simulatedStick(&s));

        qunsetenv("BRELWICK_DRIVE_SERIAL");
        qunsetenv("BRELWICK_DRIVE_IDS");
        qunsetenv("BRELWICK_DRIVE");
        QVERIFY(!LinuxUsbLib::simulatedStick(&s));
        qputenv("BRELWICK_DRIVE", QFile::encodeName(brelwick_test::simulatedDrive()));
    }

    // Relies on BRELWICK_DRIVE being set, which the tests before it restore. The result must hold
    // the table's one stick and the simulated drive, each under its own serial.
    void simulatedDriveJoinsTheRealOnes()
    {
        const QString table = mountinfo("mountinfo-three", "31 21 8:18 / /media/u/STICK rw - vfat /dev/sdb2 rw\n");
        LinuxUsbLib::setSysRoot(m_sys);
        MountTable::setPath(table);
        StdoutCapture capture;
        capture.start();
        const QHash<QString, USBStick> sticks = LinuxUsbLib::getUSBSticks();
        const QStringList lines = capture.stop();
        LinuxUsbLib::setSysRoot(QString());
        MountTable::setPath(QString());
        QCOMPARE(sticks.size(), 2);
        USBStick sim;
        // Asked for after the capture has ended, so the single log record counted below can only
        // come from getUSBSticks.
        QVERIFY(LinuxUsbLib::simulatedStick(&sim));
        QCOMPARE(sticks.value(sim.getSerialNo()).getMountPoint(), sim.getMountPoint());
        QCOMPARE(StdoutCapture::records(lines, QLatin1Char('I')).filter(QStringLiteral("simulated drive at")).size(),
                 1);
    }
};

BRELWICK_TEST_MAIN(TestLinuxUsbLib)
#include "tst_linuxusblib.moc"
