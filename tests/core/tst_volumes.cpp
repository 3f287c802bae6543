/*
 * Checks how mounted volumes are told apart, by file system kind and by network or local, and how
 * free and total bytes are read. initTestCase builds a folder, a link, three boot sector images
 * and a made-up mount table once, and the lookup tests point MountTable at that table. cleanup
 * takes the path back after each test, so the order of the tests does not matter. The parser test
 * works on text in memory, and the byte figures come from real volumes. The test of reserved
 * blocks runs itself again in a child process on a volume prepared for it.
 */
#include "testmain.h"

#include "stdoutcapture.h"
#include "testfiles.h"

#include "core/fileutils.h"
#include "core/mounttable.h"
#include "platform/utils.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using brelwick_test::StdoutCapture;
using Cindral::FileUtils;

class TestVolumes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the mount table on disk. It is written once in initTestCase; tests choose it with
    // setPath and leave its content alone.
    QString m_fixture;

    // A failed check in here marks the test as failed but returns only from this helper, so the
    // caller carries on with its next line.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        // The file closes when f goes out of scope, which puts the buffered bytes on disk before
        // the caller goes on to use them.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), qint64(bytes.size()));
    }

    // Builds the table line by line: mount id, parent id, device, root, mount point, options,
    // optional tags, a dash, then type, source and super options. The temporary path goes in
    // unescaped, so it must hold no blank.
    QByteArray fixtureText() const
    {
        // A real folder of this test stands for a FAT volume, so links into it can be checked.
        QByteArray vol = QFile::encodeName(m_dir.path() + QStringLiteral("/vol"));
        // FUSE block-device mounts name no type: the boot sector of the image they come from says it.
        const QByteArray image = QFile::encodeName(m_dir.path() + QStringLiteral("/image-"));
        // The ext4 entry for "/" catches each path that no other entry covers. Entries 36 and 37
        // share one mount point, with 37 mounted on top of 36, so a lookup has to pick ext4 there
        // and not vfat.
        return "21 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
               "30 21 8:17 / /media/u/STICK rw,nosuid shared:2 master:3 - vfat /dev/sdb1 rw,uid=1000\n"
               "31 21 8:33 / /media/u/STICK1 rw - ext4 /dev/sdc1 rw\n"
               "32 21 0:50 / /media/u/NET rw - cifs //srv/share rw\n"
               "33 21 0:51 / /media/u/nfs rw - nfs4 srv:/x rw\n"
               "34 21 8:49 / /media/u/My\\040Disk rw - msdos /dev/sdd1 rw\n"
               "35 21 8:65 / /media/u/EXF rw - exfat /dev/sde1 rw\n"
               "36 21 8:81 / /media/u/OVER rw - vfat /dev/sdf1 rw\n"
               "37 36 8:97 / /media/u/OVER rw - ext4 /dev/sdg1 rw\n"
               "39 21 0:52 / /media/u/ssh rw - fuse.sshfs u@host:/home/u rw\n"
               "40 21 0:53 / /mnt/vm rw - 9p hostshare rw\n"
               "41 21 0:54 / /media/u/fuse rw - fuse.localfs /dev/fuse rw\n"
               "42 21 0:55 / /media/u/FUSEFAT rw - fuse.fusefat /dev/sdi1 rw\n"
               "43 21 0:56 / /media/u/BLK32 rw - fuseblk " +
               image +
               "fat32 rw\n"
               "44 21 0:57 / /media/u/BLKEX rw - fuseblk " +
               image +
               "exfat rw\n"
               "45 21 0:58 / /media/u/BLKNTFS rw - fuseblk " +
               image +
               "ntfs rw\n"
               "46 21 0:59 / /media/u/BLKGONE rw - fuseblk /dev/nonexistent rw\n"
               "38 21 8:113 / " +
               vol + " rw - fat /dev/sdh1 rw\n";
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(m_dir.path() + QStringLiteral("/vol/sub")));
        // The first argument is the target and the second the new link. The link itself lies
        // outside "vol", so only its target is on the FAT entry.
        QVERIFY(QFile::link(m_dir.path() + QStringLiteral("/vol/sub"), m_dir.path() + QStringLiteral("/link")));
        // Each pair is a byte offset and a signature padded with blanks to eight bytes. The list
        // runs parallel to kinds, so both must keep the same order.
        const QList<QPair<int, QByteArray>> signatures{{82, "FAT32   "}, {3, "EXFAT   "}, {3, "NTFS    "}};
        const QStringList kinds{QStringLiteral("fat32"), QStringLiteral("exfat"), QStringLiteral("ntfs")};
        for (int i = 0; i < kinds.size(); ++i)
        {
            QByteArray sector(512, '\0');
            // As many bytes go out as come in, so the sector stays 512 bytes long and the two end
            // bytes below keep their places.
            sector.replace(signatures.at(i).first, signatures.at(i).second.size(), signatures.at(i).second);
            sector[510] = char(0x55);
            sector[511] = char(0xAA);
            writeFile(m_dir.path() + QStringLiteral("/image-") + kinds.at(i), sector);
        }
        m_fixture = m_dir.filePath(QStringLiteral("mountinfo"));
        writeFile(m_fixture, fixtureText());
    }

    // Qt Test calls this after each test function and data row, failed ones too, so a table path
    // set by one test does not reach the next.
    void cleanup() { MountTable::setPath(QString()); }

    // Works on parse directly, so no table path is set. Three of the six lines are usable; the
    // garbage line, the one without a dash and the empty one have to be dropped without spoiling
    // the rest.
    void parsesFieldsAndEscapes()
    {
        // Escapes are octal: \040 is a blank, \011 a tab, \012 a line feed and \134 a backslash.
        // \303\251 gives the two bytes C3 A9, one letter in UTF-8, so bytes must be unescaped
        // before the text is decoded. The optional tags differ in number, so the type can be found
        // only by the dash.
        const QByteArray text = "25 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
                                "40 25 8:17 /sub\\134dir /media/u/a\\040b\\011c\\012d rw shared:5 master:1 - vfat "
                                "/dev/sdb1 rw,fmask=0022\n"
                                "41 25 8:18 / /media/u/\\303\\251t\\303\\251 rw - ext4 /dev/sdb2 rw\n"
                                "garbage line\n"
                                "42 25 8:19 / /x rw no-separator\n"
                                "\n";
        const QList<MountEntry> e = MountTable::parse(text);
        // A wrong count ends the test here, before the indexes below could run past the list.
        QCOMPARE(e.size(), 3);
        QCOMPARE(e[0].mountPoint, QStringLiteral("/"));
        QCOMPARE(e[1].mountId, 40);
        QCOMPARE(e[1].parentId, 25);
        QCOMPARE(e[1].major, 8);
        QCOMPARE(e[1].minor, 17);
        QCOMPARE(e[1].root, QStringLiteral("/sub\\dir"));
        QCOMPARE(e[1].mountPoint, QStringLiteral("/media/u/a b\tc\nd"));
        QCOMPARE(e[1].fsType, QStringLiteral("vfat"));
        QCOMPARE(e[1].source, QStringLiteral("/dev/sdb1"));
        QCOMPARE(e[1].superOptions, QStringLiteral("rw,fmask=0022"));
        QCOMPARE(e[2].mountPoint, QString::fromUtf8("/media/u/\xc3\xa9t\xc3\xa9"));
        // A backslash that starts no escape stays as it is.
        QCOMPARE(MountTable::unescape("a\\9b\\"), QStringLiteral("a\\9b\\"));
    }

    // No path is set here, so the system's own table is read. It must have an entry for "/", which
    // findEntry reports as an index of zero or more.
    void readsTheRealTable()
    {
        QList<MountEntry> entries;
        QVERIFY(MountTable::read(entries));
        QVERIFY(MountTable::findEntry(entries, QStringLiteral("/")) >= 0);
        // The list still holds the entries of the first read, so finding it empty afterwards shows
        // that a failed read clears it.
        QVERIFY(!MountTable::read(m_dir.filePath(QStringLiteral("missing")), entries));
        QVERIFY(entries.isEmpty());
    }

    // The column "failed" is the expected return value of getFileSystemType, which is true on
    // failure. No row expects both FAT and network.
    void kindAndNetworkByPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("fat");
        QTest::addColumn<bool>("network");
        QTest::newRow("on the FAT stick") << "/media/u/STICK/x" << false << true << false;
        QTest::newRow("the stick's root") << "/media/u/STICK" << false << true << false;
        // A plain comparison of beginnings would take STICK1 for STICK; a mount point matches only
        // up to a whole path component.
        QTest::newRow("STICK1 is not under STICK") << "/media/u/STICK1/x" << false << false << false;
        QTest::newRow("STICKY lies on /") << "/media/u/STICKY/x" << false << false << false;
        QTest::newRow("dot-dot resolved") << "/media/u/STICK/../STICK1/x" << false << false << false;
        QTest::newRow("escaped blank") << "/media/u/My Disk/a" << false << true << false;
        QTest::newRow("exFAT") << "/media/u/EXF/a" << false << true << false;
        QTest::newRow("FAT through FUSE") << "/media/u/FUSEFAT/a" << false << true << false;
        QTest::newRow("fuseblk with a FAT32 boot sector") << "/media/u/BLK32/a" << false << true << false;
        QTest::newRow("fuseblk with an exFAT boot sector") << "/media/u/BLKEX/a" << false << true << false;
        QTest::newRow("fuseblk with an NTFS boot sector") << "/media/u/BLKNTFS/a" << false << false << false;
        // An unreadable device is no failure of the lookup: the call succeeds and the kind is
        // Other.
        QTest::newRow("fuseblk whose device cannot be read") << "/media/u/BLKGONE/a" << false << false << false;
        QTest::newRow("later mount on top wins") << "/media/u/OVER/a" << false << false << false;
        QTest::newRow("cifs share") << "/media/u/NET/a/b" << false << false << true;
        // Network by file-system type, whatever the mounted-from name.
        QTest::newRow("nfs4, source without //") << "/media/u/nfs/a" << false << false << true;
        QTest::newRow("sshfs") << "/media/u/ssh/a" << false << false << true;
        QTest::newRow("9p") << "/mnt/vm/a" << false << false << true;
        QTest::newRow("a local fuse file system") << "/media/u/fuse/a" << false << false << false;
        QTest::newRow("relative path") << "media/u/STICK/x" << true << false << false;
        QTest::newRow("empty path") << "" << true << false << false;
    }
    void kindAndNetworkByPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, failed);
        QFETCH(bool, fat);
        QFETCH(bool, network);
        MountTable::setPath(m_fixture);
        // A failure must leave the kind unchanged.
        const FileUtils::ZELFileSystemType before = fat ? FileUtils::Other : FileUtils::FAT;
        // The start value is the opposite of the expected kind, so a call that writes nothing
        // cannot pass. A FAT row starts at Other and has to end at FAT, while a failed row starts
        // at FAT and has to stay there.
        FileUtils::ZELFileSystemType type = before;
        QCOMPARE(FileUtils::getFileSystemType(path, &type), failed);
        QCOMPARE(type, failed ? before : (fat ? FileUtils::FAT : FileUtils::Other));
        QCOMPARE(Utils::isUNCPath(path), network);
    }

    // The file does not exist, so the existing part of the path has to be resolved first: "link"
    // leads to "vol/sub", which is on the FAT entry. Judged by its text alone, the path would fall
    // to ext4 on "/".
    void linkIsJudgedByItsTarget()
    {
        MountTable::setPath(m_fixture);
        FileUtils::ZELFileSystemType type = FileUtils::Other;
        QVERIFY(!FileUtils::getFileSystemType(m_dir.path() + QStringLiteral("/link/not-yet-there.bin"), &type));
        QCOMPARE(type, FileUtils::FAT);
    }

    void fallsBackToTheKernelWithoutTable()
    {
        // Without a readable table the volume's own statistics answer for an existing path.
        MountTable::setPath(m_dir.filePath(QStringLiteral("missing")));
        // Starting at FAT shows that the answer was really written. The test expects the root
        // volume of the machine not to be FAT.
        FileUtils::ZELFileSystemType type = FileUtils::FAT;
        QVERIFY(!FileUtils::getFileSystemType(QDir::rootPath(), &type));
        QCOMPARE(type, FileUtils::Other);
        QVERIFY(FileUtils::getFileSystemType(QStringLiteral("/no-such-folder-here/x"), &type));
        QVERIFY(!Utils::isUNCPath(QStringLiteral("/")));
    }

    void freeAndTotalBytes()
    {
        quint64 freeB = 0, total = 0;
        // These two calls return true on success, the reverse of getFileSystemType.
        QVERIFY(Utils::getFreeDisk(m_dir.path(), freeB));
        QVERIFY(Utils::getTotalDisk(m_dir.path(), total));
        QVERIFY(total > 0);
        QVERIFY(freeB <= total);

        quint64 untouched = 12345;
        StdoutCapture capture;
        // The capture ends before any check runs, so the output of a failing check is not
        // swallowed. That is why the result is kept in ok first.
        capture.start();
        bool ok = Utils::getFreeDisk(m_dir.filePath(QStringLiteral("missing/x")), untouched);
        const QStringList lines = capture.stop();
        QVERIFY(!ok);
        QCOMPARE(untouched, quint64(12345));
        const QStringList errors = StdoutCapture::records(lines, QLatin1Char('E'));
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0].contains(QStringLiteral("statfs returned with errno")));
        QVERIFY(!Utils::getTotalDisk(m_dir.filePath(QStringLiteral("missing/x")), untouched));
        QCOMPARE(untouched, quint64(12345));
    }

    // Blocks kept for the superuser are no room for the user: the free figure is what df calls available.
    void freeSpaceLeavesOutReservedBlocks()
    {
        // The function runs twice. The parent run prepares the volume and starts the child, and
        // the variable sends the child into this branch with the mount folder as its value.
        if (qEnvironmentVariableIsSet("BRELWICK_RESERVED_CHILD"))
        {
            const QString mnt = qEnvironmentVariable("BRELWICK_RESERVED_CHILD");
            quint64 freeB = 0, total = 0;
            QVERIFY(Utils::getFreeDisk(mnt, freeB));
            QVERIFY(Utils::getTotalDisk(mnt, total));
            QProcess df;
            df.start(QStringLiteral("df"), {QStringLiteral("-B1"), QStringLiteral("--output=avail,size"), mnt});
            QVERIFY(df.waitForFinished(30000));
            // The first line of df is its heading and the second holds both figures. With no
            // second line, value(1) gives an empty text that splits into one part, so the size
            // check fails before figures[1] is read.
            const QStringList figures = QString::fromLatin1(df.readAllStandardOutput())
                                            .split(QLatin1Char('\n'))
                                            .value(1)
                                            .simplified()
                                            .split(QLatin1Char(' '));
            QCOMPARE(figures.size(), 2);
            QCOMPARE(freeB, figures[0].toULongLong());
            QCOMPARE(total, figures[1].toULongLong());
            // Half of the volume is reserved.
            QVERIFY2(freeB < total / 2, qPrintable(QStringLiteral("%1 of %2").arg(freeB).arg(total)));
            // Without this return the child would go on to the parent's part and start another
            // run.
            return;
        }
        const QString mnt = m_dir.filePath(QStringLiteral("reserved"));
        QVERIFY(QDir().mkpath(mnt));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_RESERVED_CHILD"), mnt);
        const brelwick_test::SmallVolumeRun run =
            brelwick_test::runOnReservedVolume(m_dir.filePath(QStringLiteral("reserved.img")), mnt, 8192, 50,
                                               QStringLiteral("freeSpaceLeavesOutReservedBlocks"), env);
        // A volume that could not be set up skips the test with the reason given, rather than
        // failing it.
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        QVERIFY2(run.finished, run.output.constData());
        QVERIFY2(run.exitCode == 0, run.output.constData());
    }

    void writableProbe()
    {
        QTemporaryDir dir;
        QVERIFY(FileUtils::isWritablePath(dir.path()));
        // The probe must leave nothing behind, so hidden entries are listed as well.
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

        const QString file = dir.filePath(QStringLiteral("plain.txt"));
        writeFile(file, "x");
        // The path has to be a folder: a plain file is refused even though it can be written.
        QVERIFY(!FileUtils::isWritablePath(file));
        QVERIFY(!FileUtils::isWritablePath(dir.filePath(QStringLiteral("missing"))));
        // procfs refuses new files even to root.
        QVERIFY(!FileUtils::isWritablePath(QStringLiteral("/proc/self")));
    }
};

BRELWICK_TEST_MAIN(TestVolumes)
#include "tst_volumes.moc"
