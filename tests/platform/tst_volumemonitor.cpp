// Volume events from the mount table: mounts and unmounts told apart, no report without a change.

#include "testmain.h"

#include "core/mounttable.h"
#include "platform/volumemonitor.h"

#include <QFile>
#include <QSignalSpy>

namespace
{
// Builds one mount table entry with the mount point as its fifth field. The text goes in as given,
// so a caller must write a blank in its escaped form.
QByteArray line(int id, const char *mountPoint, const char *source = "/dev/sda1")
{
    return QByteArray::number(id) + " 1 8:1 / " + mountPoint + " rw,relatime shared:1 - ext4 " + source + " rw\n";
}
} // namespace

class TestVolumeMonitor : public QObject
{
    Q_OBJECT

private slots:
    void differences()
    {
        VolumeMonitor monitor;
        QSignalSpy spy(&monitor, &VolumeMonitor::volumesChanged);
        const QByteArray base = line(1, "/") + line(2, "/home");
        monitor.compare(base);
        QCOMPARE(spy.count(), 0); // the first table is the baseline

        // The table writes a blank as the octal escape \040; the signal must carry the decoded
        // name.
        monitor.compare(base + line(3, "/media/user/STICK\\040ONE", "/dev/sdb1"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toStringList(), QStringList{"/media/user/STICK ONE"});
        QCOMPARE(spy.at(0).at(1).toStringList(), QStringList());

        // The same table again: the count stays at 1.
        monitor.compare(base + line(3, "/media/user/STICK\\040ONE", "/dev/sdb1"));
        QCOMPARE(spy.count(), 1);

        // One comparison finds both kinds of change and sends a single signal: mounted paths in
        // the first argument, unmounted ones in the second, here expected in alphabetical order.
        monitor.compare(line(1, "/") + line(4, "/mnt/other"));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toStringList(), QStringList{"/mnt/other"});
        QCOMPARE(spy.at(1).at(1).toStringList(), QStringList({"/home", "/media/user/STICK ONE"}));

        // Lines that are not mount entries are skipped.
        QCOMPARE(VolumeMonitor::mountPoints("garbage\n" + line(1, "/")), QSet<QString>{"/"});
    }

    void watchesTheKernelTable()
    {
        VolumeMonitor monitor;
        // No table path is set here, so this depends on the system's own mount table being
        // readable.
        QVERIFY(monitor.start());
        QVERIFY(monitor.isWatching());
    }

    void missingTableIsReported()
    {
        MountTable::setPath(brelwick_test::testRoot() + QStringLiteral("/no-such-mountinfo"));
        VolumeMonitor monitor;
        // A failed start must also leave the monitor not watching.
        QVERIFY(!monitor.start());
        QVERIFY(!monitor.isWatching());
        MountTable::setPath(QString());
    }
};

BRELWICK_TEST_MAIN(TestVolumeMonitor)
#include "tst_volumemonitor.moc"
