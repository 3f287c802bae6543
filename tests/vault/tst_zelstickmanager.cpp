/*
 * Checks how ZELStickManager assigns paths to USB drives and tells flash, network and local drives
 * apart. Its queries are static and work on a drive table, program arguments and a mount table,
 * which the tests replace through useDrives(), useArguments() and a written mountinfo file.
 * Because that state is shared, each test installs its own drives before asking anything, and
 * cleanup() takes the replaced sources out. Look-ups that fail also log an error, so several tests
 * capture the standard output, either to count the records or to keep them out of the test log.
 * Only the last test runs the real enumeration, with a simulated drive.
 */
#include "testmain.h"

#include "stdoutcapture.h"

#include "core/mounttable.h"
#include "platform/linuxusblib.h"
#include "vault/zelstickmanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using brelwick_test::StdoutCapture;

class TestZELStickManager : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The enumerator outlives this call, so it holds its own copy of the list. The table is keyed
    // by serial number: two sticks with the same serial would collapse into one. update() then
    // rebuilds the manager's table from it.
    static void useDrives(const QList<USBStick> &drives)
    {
        ZELStickManager::setEnumerator([drives]() {
            QHash<QString, USBStick> t;
            for (const USBStick &s : drives)
                t.insert(s.getSerialNo(), s);
            return t;
        });
        ZELStickManager::update();
    }

    static void useArguments(const QStringList &args)
    {
        ZELStickManager::setArgumentSource([args]() { return args; });
    }

    // The file is closed when the function returns, so the text is complete before the mount table
    // reads it. A fixture that cannot be written ends the run, as later results would mean
    // nothing.
    QString writeMountinfo(const QByteArray &text)
    {
        const QString path = m_dir.filePath(QStringLiteral("mountinfo"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
            qFatal("cannot write the fixture");
        return path;
    }

    // Takes the vendor id before the product id, while the USBStick constructor wants them the
    // other way round.
    static USBStick stick(const char *serial, const QString &mount, int vid = 0x0781, int pid = 0x5567)
    {
        return USBStick(QString::fromLatin1(serial), mount, pid, vid);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // One local file system at the root and one cifs share at /media/u/NET, so network paths
        // can be tested without a real share.
        MountTable::setPath(writeMountinfo("21 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                           "32 21 0:50 / /media/u/NET rw - cifs //srv/share rw\n"));
    }

    // An empty function removes the replacement. The table built from it is not rebuilt here, so a
    // test must not rely on finding it empty.
    void cleanup()
    {
        ZELStickManager::setEnumerator({});
        ZELStickManager::setArgumentSource({});
    }

    void withoutDrives()
    {
        useDrives({});
        useArguments({QStringLiteral("brelwick")});
        QVERIFY(!ZELStickManager::isFlashDrive(QStringLiteral("/media/u/STICK/x")));
        QVERIFY(ZELStickManager::getMountPoint(QStringLiteral("/media/u/STICK/x")).isNull());
        QVERIFY(ZELStickManager::isLocalDrive(QStringLiteral("/home/u/file")));

        StdoutCapture capture;
        capture.start();
        // Each of the two calls finds no drive and logs one error, which makes the two records
        // expected below, in this order. Nothing found is a null string or false, not an
        // exception.
        const QString serial = ZELStickManager::getSerialByPath(QStringLiteral("/home/u/file"));
        const bool ravelin = ZELStickManager::isRavelinFlashDrive(QStringLiteral("/home/u/file"));
        const QStringList errors = StdoutCapture::records(capture.stop(), QLatin1Char('E'));
        QVERIFY(serial.isNull());
        QVERIFY(!ravelin);
        QVERIFY(!ZELStickManager::isRavelinMode());
        QCOMPARE(errors.size(), 2);
        QVERIFY(errors[0].contains(QStringLiteral("getSerialByPath failed for")));
        QVERIFY(errors[1].contains(QStringLiteral("isRavelinDevice failed for")));
    }

    // Mount points end in a slash and a path belongs to a drive if it begins with the mount point,
    // letter case included. So "/media/u/STICK/" is on A, but the same path without the slash is
    // not, and "/media/u/STICK1/x" cannot be taken for A's. An empty serial in a row means that no
    // drive is expected.
    void pathLookups_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("serial");
        QTest::newRow("on STICK") << "/media/u/STICK/Vault/x"
                                  << "A";
        QTest::newRow("STICK's root with slash") << "/media/u/STICK/"
                                                 << "A";
        QTest::newRow("STICK's root without slash") << "/media/u/STICK"
                                                    << "";
        QTest::newRow("STICK1 is its own drive") << "/media/u/STICK1/x"
                                                 << "B";
        QTest::newRow("longest mount point wins") << "/media/u/STICK/inner/x"
                                                  << "C";
        QTest::newRow("letter case counts") << "/media/u/stick/x"
                                            << "";
        QTest::newRow("elsewhere") << "/home/u/x"
                                   << "";
    }
    void pathLookups()
    {
        QFETCH(QString, path);
        QFETCH(QString, serial);
        // C's mount point lies inside A's volume on purpose: the longer one must answer.
        useDrives({stick("A", QStringLiteral("/media/u/STICK/")), stick("B", QStringLiteral("/media/u/STICK1/")),
                   stick("C", QStringLiteral("/media/u/STICK/inner/"))});
        // Asked only for rows with a drive, because an unknown serial would log an error.
        const QString mount = serial.isEmpty() ? QString() : ZELStickManager::getPathBySerialNo(serial);
        QCOMPARE(ZELStickManager::isFlashDrive(path), !serial.isEmpty());
        QCOMPARE(ZELStickManager::getMountPoint(path), mount);
        // QCOMPARE treats a null and an empty string as equal, so null is checked separately.
        QCOMPARE(ZELStickManager::getMountPoint(path).isNull(), serial.isEmpty());
        // Swallows the error that rows without a drive write to the log.
        StdoutCapture capture;
        capture.start();
        const QString found = ZELStickManager::getSerialByPath(path);
        capture.stop();
        QCOMPARE(found, serial.isEmpty() ? QString() : serial);
        QCOMPARE(ZELStickManager::isLocalDrive(path), serial.isEmpty());
    }

    void driveAtRootHoldsEverything()
    {
        // The mount point "/" is the start of every absolute path, so ROOT answers wherever no
        // longer mount point fits. That includes "/media/u/STICK", which lacks the slash needed to
        // belong to A.
        useDrives({stick("ROOT", QStringLiteral("/")), stick("A", QStringLiteral("/media/u/STICK/"))});
        QCOMPARE(ZELStickManager::getSerialByPath(QStringLiteral("/etc/hosts")), QStringLiteral("ROOT"));
        QCOMPARE(ZELStickManager::getSerialByPath(QStringLiteral("/media/u/STICK/x")), QStringLiteral("A"));
        QCOMPARE(ZELStickManager::getMountPoint(QStringLiteral("/media/u/STICK")), QStringLiteral("/"));
    }

    void drivesBySerial()
    {
        useDrives({stick("A", QStringLiteral("/media/u/STICK/")), stick("B", QStringLiteral("/media/u/OTHER/"))});
        QVERIFY(ZELStickManager::isFlashDriveAvailable(QStringLiteral("A")));
        // Serial numbers are compared with their letter case.
        QVERIFY(!ZELStickManager::isFlashDriveAvailable(QStringLiteral("a")));
        QCOMPARE(ZELStickManager::getPathBySerialNo(QStringLiteral("B")), QStringLiteral("/media/u/OTHER/"));

        // The drive is removed and the table rebuilt.
        useDrives({stick("A", QStringLiteral("/media/u/STICK/"))});
        StdoutCapture capture;
        capture.start();
        // An unknown serial gives a null string and one error record. B was known a moment ago, so
        // this also proves that update() drops drives that are gone.
        const QString gone = ZELStickManager::getPathBySerialNo(QStringLiteral("B"));
        const QStringList errors = StdoutCapture::records(capture.stop(), QLatin1Char('E'));
        QVERIFY(gone.isNull());
        QVERIFY(!ZELStickManager::isFlashDriveAvailable(QStringLiteral("B")));
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0].contains(QStringLiteral("getPathBySerial failed for")));
    }

    void rebuildLogsEveryDrive()
    {
        StdoutCapture capture;
        capture.start();
        // Both drives have the same ids, so the record looked for below differs from the other one
        // in mount point and serial.
        useDrives({stick("A", QStringLiteral("/media/u/STICK/"), 0x781, 0x5567),
                   stick("B", QStringLiteral("/media/u/OTHER/"))});
        const QStringList info = StdoutCapture::records(capture.stop(), QLatin1Char('I'));
        const QStringList found = info.filter(QStringLiteral("flash drive found on"));
        QCOMPARE(found.size(), 2);
        // The record gives the product id before the vendor id, in hexadecimal without leading
        // zeros: 0x0781 is logged as "0x781".
        QVERIFY(found.filter(QStringLiteral("\"/media/u/STICK/\" \"A\" \"0x5567\" \"0x781\"")).size() == 1);
    }

    void networkShares()
    {
        useDrives({stick("A", QStringLiteral("/media/u/STICK/"))});
        QVERIFY(ZELStickManager::isNetworkDrive(QStringLiteral("/media/u/NET/vault")));
        QVERIFY(!ZELStickManager::isLocalDrive(QStringLiteral("/media/u/NET/vault")));
        // "NETWORK" begins with "NET" but is another folder. Only whole path parts count, so this
        // path falls to the local file system at "/".
        QVERIFY(!ZELStickManager::isNetworkDrive(QStringLiteral("/media/u/NETWORK/vault")));
        QVERIFY(ZELStickManager::isLocalDrive(QStringLiteral("/media/u/NETWORK/vault")));
    }

    // Two things can give true: the path lies on a drive with the model's ids, or the option is
    // among the arguments. The option works without any drive, but it must be spelled exactly, and
    // argument 0 does not count because it is the program's name.
    void readOnlyDeviceDecision_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("mode");
        const QStringList plain{QStringLiteral("brelwick"), QStringLiteral("-d")};
        QTest::newRow("model's ids") << plain << "/media/u/RAV/app" << true;
        QTest::newRow("other ids") << plain << "/media/u/STICK/app" << false;
        QTest::newRow("no drive") << plain << "/home/u/app" << false;
        QTest::newRow("option on no drive")
            << QStringList{QStringLiteral("brelwick"), QStringLiteral("-ravelin")} << "/home/u/app" << true;
        QTest::newRow("option as argument 0")
            << QStringList{QStringLiteral("-ravelin")} << "/media/u/STICK/app" << false;
        QTest::newRow("option in other case")
            << QStringList{QStringLiteral("brelwick"), QStringLiteral("-Ravelin")} << "/media/u/STICK/app" << false;
        // Composed mount point, decomposed path: matched after normalisation.
        QTest::newRow("normalisation") << plain << QString::fromUtf8("/media/u/Cafe\xcc\x81/app") << true;
    }
    void readOnlyDeviceDecision()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, path);
        QFETCH(bool, mode);
        const int vid = ZELStickManager::RavelinVendorId, pid = ZELStickManager::RavelinProductId;
        // A is a drive with other ids, R has the model's ids, and N has them too but with an
        // accented letter in its mount point.
        useDrives({stick("A", QStringLiteral("/media/u/STICK/")), stick("R", QStringLiteral("/media/u/RAV/"), vid, pid),
                   stick("N", QString::fromUtf8("/media/u/Caf\xc3\xa9/"), vid, pid)});
        useArguments(args);
        StdoutCapture capture;
        capture.start();
        const bool result = ZELStickManager::isRavelinFlashDrive(path);
        capture.stop();
        QCOMPARE(result, mode);
        // isRavelinMode() takes no path; it repeats the answer of the latest decision, so each row
        // has to change it both ways.
        QCOMPARE(ZELStickManager::isRavelinMode(), mode);
    }

    void normalisationOnlyForTheDecision()
    {
        useDrives({stick("N", QString::fromUtf8("/media/u/Caf\xc3\xa9/"))});
        // The path spells the letter as "e" plus a combining accent, the mount point as one
        // character. The plain look-up compares them as they are and misses; only the decision
        // above treats them as equal.
        QVERIFY(!ZELStickManager::isFlashDrive(QString::fromUtf8("/media/u/Cafe\xcc\x81/app")));
        QVERIFY(ZELStickManager::isFlashDrive(QString::fromUtf8("/media/u/Caf\xc3\xa9/app")));
    }

    void ownPathLiesOnTheSimulatedDrive()
    {
        // The real enumeration, with the simulated drive this test process was started with.
        ZELStickManager::setEnumerator({});
        // The ids are passed in hexadecimal, vendor first. They have to be set before update(),
        // which puts them into the table, and are removed right after so that nothing later sees
        // them.
        qputenv("BRELWICK_DRIVE_IDS", QByteArray::number(ZELStickManager::RavelinVendorId, 16) + ':' +
                                          QByteArray::number(ZELStickManager::RavelinProductId, 16));
        ZELStickManager::update();
        qunsetenv("BRELWICK_DRIVE_IDS");
        USBStick sim;
        QVERIFY(LinuxUsbLib::simulatedStick(&sim));
        QVERIFY(sim.getSerialNo().startsWith(QStringLiteral("SIM-")));
        QCOMPARE(ZELStickManager::getPathBySerialNo(sim.getSerialNo()), sim.getMountPoint());
        QVERIFY(ZELStickManager::isFlashDrive(sim.getMountPoint() + QStringLiteral("Brelwick Vault")));
        QVERIFY(!ZELStickManager::isLocalDrive(sim.getMountPoint() + QStringLiteral("Brelwick Vault")));

        // The program's own file and its folder count as lying on the simulated drive, even though
        // the folder's path has no slash at the end.
        const QString exe = QCoreApplication::applicationFilePath();
        QCOMPARE(ZELStickManager::getMountPoint(exe), sim.getMountPoint());
        QCOMPARE(ZELStickManager::getMountPoint(QCoreApplication::applicationDirPath()), sim.getMountPoint());
        QCOMPARE(ZELStickManager::getSerialByPath(exe), sim.getSerialNo());
        // Leaves the option out, so the answer can only come from the drive's ids.
        useArguments({QStringLiteral("brelwick")});
        QVERIFY(ZELStickManager::isRavelinFlashDrive(exe));
        // Other paths beside the program are not moved onto the drive.
        QVERIFY(!ZELStickManager::isFlashDrive(QCoreApplication::applicationDirPath() + QStringLiteral("/other")));
    }
};

BRELWICK_TEST_MAIN(TestZELStickManager)
#include "tst_zelstickmanager.moc"
