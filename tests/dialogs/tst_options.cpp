/*
 * Checks what the options dialog writes to its settings file and which of the window's kept
 * settings it updates. The test class plays the window: its members are the kept settings, reset
 * before each test, and a save changes them through the structure it is given. Saved values are
 * read back from disk by a separate settings object, so a value that is only in memory does not
 * count. The settings store that the dialog works on is a singleton shared by all tests, and some
 * checks therefore depend on the order in which the tests run.
 */
#include "modaldriver.h"
#include "testfiles.h"
#include "testmain.h"

#include "core/zelsettings.h"
#include "dialogs/optionsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>

using brelwick_test::ModalDriver;

namespace
{
// Reads through its own ZELSettings object, so the shared store cannot hide a value that never
// reached the disk. The two markers tell a file that cannot be read from a key that is not in it;
// as numbers both give 0, which none of the numbers expected in saveSetting() equals.
QVariant storedValue(const QString &file, const QString &name)
{
    ZELSettings fromDisk;
    fromDisk.setFileName(file);
    if (fromDisk.read() != 0)
        return QStringLiteral("<unreadable>");
    return fromDisk.value(name, QStringLiteral("<absent>"));
}
} // namespace

class TestOptions : public QObject
{
    Q_OBJECT

    int m_fileCount = 0;
    // The settings as the window keeps them.
    bool m_retentionBackup = false;
    int m_numberOfBackups = 5;
    int m_backupLocation = 0;
    QString m_backupPath;
    int m_mountType = 0;
    // saveSetting() reports back through this structure into the members, so it has to refer to
    // them and not hold copies.
    OptionsDialog::KeptSettings kept()
    {
        return {m_retentionBackup, m_numberOfBackups, m_backupLocation, m_backupPath, m_mountType};
    }
    // Each call makes a new folder, options1, then options2 and so on, so no test reads a file
    // that another one wrote. The file itself is not created.
    QString freshSettingsFile()
    {
        const QString folder = brelwick_test::testRoot() + QStringLiteral("/options%1").arg(++m_fileCount);
        QDir().mkpath(folder);
        return folder + QStringLiteral("/config.dat");
    }

private slots:
    void init()
    {
        m_retentionBackup = false;
        m_numberOfBackups = 5;
        m_backupLocation = 0;
        // Derived from location 0, so that path and location agree before each test.
        m_backupPath = OptionsDialog::backupPathFor(0);
        m_mountType = 0;
    }

    // Which conditional keys reach "config.dat", which kept settings follow, and when the restart notice shows.
    void saveSetting_data()
    {
        // The rows start from retention off, count 5, location 0 and mount type 0, and a
        // conditional key is written only if its value differs from these. The count also needs
        // retention to be on: 9 is written with it on but not with it off, and 5 is not written
        // even with it on.
        QTest::addColumn<bool>("retention");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("mount");
        QTest::addColumn<bool>("countWritten");
        QTest::addColumn<bool>("locationWritten");
        QTest::addColumn<bool>("mountWritten");
        QTest::newRow("nothing changed") << false << 5 << 0 << 0 << false << false << false;
        QTest::newRow("count changed, retention off") << false << 9 << 0 << 0 << false << false << false;
        QTest::newRow("count changed, retention on") << true << 9 << 0 << 0 << true << false << false;
        QTest::newRow("count unchanged, retention on") << true << 5 << 0 << 0 << false << false << false;
        QTest::newRow("location to documents") << false << 5 << 1 << 0 << false << true << false;
        QTest::newRow("mount type changed") << false << 5 << 0 << 1 << false << false << true;
        QTest::newRow("everything changed") << true << 12 << 1 << 1 << true << true << true;
    }

    void saveSetting()
    {
        QFETCH(bool, retention);
        QFETCH(int, count);
        QFETCH(int, location);
        QFETCH(int, mount);
        QFETCH(bool, countWritten);
        QFETCH(bool, locationWritten);
        QFETCH(bool, mountWritten);
        const QString file = freshSettingsFile();
        // Sentinels show which of the conditional keys this save wrote.
        ZELSettings *settings = ZELSettings::getInstance();
        // No row uses -7, so a key that the save leaves alone reaches the file with exactly this
        // value.
        for (const char *key : {"NumberOfBackups", "BackupLocation", "MountType"})
            settings->setValue(QLatin1String(key), -7);

        OptionsDialog dialog;
        dialog.setSettingsFile(file);
        dialog.setTimeoutValue(17);
        dialog.setPasswordExpire(30);
        dialog.setAES256Check(true);
        dialog.setRetentionBackup(retention);
        dialog.setNumberOfBackup(count);
        dialog.setBackupLocation(location);
        dialog.setMountType(mount);

        ModalDriver driver;
        // An answer is queued only when the notice is due, so the driver's check covers both a
        // missing notice and an unexpected one.
        if (mountWritten)
            driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("restartNotice"));
        QCOMPARE(dialog.saveSetting(false, kept()), 0);
        BRELWICK_VERIFY_DRIVER(driver);

        QCOMPARE(storedValue(file, "encryptionMethod").toInt(), 2);
        QCOMPARE(storedValue(file, "MinuteOfTimeOut").toInt(), 17);
        QCOMPARE(storedValue(file, "DayOfChangePasswordRemind").toInt(), 30);
        QCOMPARE(storedValue(file, "RetentionBackup").toBool(), retention);
        QCOMPARE(storedValue(file, "NumberOfBackups").toInt(), countWritten ? count : -7);
        QCOMPARE(storedValue(file, "BackupLocation").toInt(), locationWritten ? location : -7);
        QCOMPARE(storedValue(file, "MountType").toInt(), mountWritten ? mount : -7);
        // With false as first argument the save leaves this key alone. The check relies on the
        // shared store not holding it yet, so this test has to stay ahead of
        // immediateControlsSurviveCancel, which sets it.
        QCOMPARE(storedValue(file, "DoNotAsk").toString(), QStringLiteral("<absent>"));

        QCOMPARE(m_retentionBackup, retention);
        // The kept count follows only when the count is written: after the row with 9 and
        // retention off it is still 5. The other kept values always take over the dialog's.
        QCOMPARE(m_numberOfBackups, countWritten ? count : 5);
        QCOMPARE(m_backupLocation, location);
        QCOMPARE(m_mountType, mount);
        const QString expectedPath =
            location == 1 ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Brelwick/Backup"
                          : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Backup";
        QCOMPARE(m_backupPath, expectedPath);
        QCOMPARE(dialog.findChild<QGroupBox *>("BackupOptoins")->toolTip(), expectedPath);

        // The same values once more: no notice the second time.
        ModalDriver quiet;
        // The first save moved the kept mount type to the dialog's value, so no difference is left
        // to announce.
        QCOMPARE(dialog.saveSetting(false, kept()), 0);
        BRELWICK_VERIFY_DRIVER(quiet);
    }

    // "Restore to default" and the separate vault password box write at once; Cancel keeps what they wrote.
    void immediateControlsSurviveCancel()
    {
        const QString file = freshSettingsFile();
        ZELSettings *settings = ZELSettings::getInstance();
        settings->setFileName(file);
        settings->setValue("DoNotAsk", true);
        // The value must be on disk as true first, or the later false would not show that the
        // reset button wrote it.
        QCOMPARE(settings->write(), 0);

        OptionsDialog dialog;
        dialog.setSettingsFile(file);
        auto *reset = dialog.findChild<QPushButton *>("btnResetConfirm");
        // The argument acts as an enabled flag, whatever the name suggests: false disables the
        // button and true enables it.
        dialog.setDisableRestoreButton(false);
        QVERIFY(!reset->isEnabled());
        dialog.setDisableRestoreButton(true);
        QVERIFY(reset->isEnabled());
        QSignalSpy resetSpy(&dialog, &OptionsDialog::saveReset);
        // exec() blocks, so the clicks are queued to run inside its event loop. Capturing by
        // reference works because exec() returns only after the Cancel click at the end.
        QTimer::singleShot(0, [&]() {
            reset->click();
            dialog.findChild<QCheckBox *>("cbPassword")->setChecked(true);
            dialog.findChild<QPushButton *>("btnCancel")->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(resetSpy.count(), 1);
        // The button disables itself once used, so the reset cannot be asked for twice.
        QVERIFY(!reset->isEnabled());
        QCOMPARE(storedValue(file, "DoNotAsk").toBool(), false);
        QCOMPARE(storedValue(file, "vaultpassword").toBool(), true);
        // The box is not filled from the stored value.
        OptionsDialog again;
        QVERIFY(!again.findChild<QCheckBox *>("cbPassword")->isChecked());
    }

    // A settings file that cannot be written is a warning, and an empty settings path keeps the store's.
    void failedWriteWarns()
    {
        // A regular file in the folder's place makes the write fail even for root, whom missing
        // permissions would not stop.
        const QString blocker = brelwick_test::testRoot() + QStringLiteral("/not-a-folder");
        brelwick_test::makeFile(blocker, "a file where a folder should be");
        OptionsDialog dialog;
        dialog.setSettingsFile(blocker + QStringLiteral("/config.dat"));
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("settingsNotSaved"));
        // The return value is 1 after a failed write. The first argument asks for DoNotAsk to be
        // set to false, and the next check finds that in the store in memory although no file was
        // written.
        QCOMPARE(dialog.saveSetting(true, kept()), 1);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(ZELSettings::getInstance()->value("DoNotAsk").toBool(), false);

        const QString good = freshSettingsFile();
        ZELSettings::getInstance()->setFileName(good);
        OptionsDialog unnamed;
        QCOMPARE(unnamed.saveSetting(false, kept()), 0);
        QCOMPARE(ZELSettings::getInstance()->fileName(), good);
        QVERIFY(QFileInfo(good).isFile());
    }

    void encryptionMethodAndTooltip()
    {
        OptionsDialog dialog;
        // The method numbers are 1 for a new dialog, 2 for AES256 as saveSetting() checks, 3 for
        // AES512 and 4 for AES1024. Each choice replaces the one before.
        QCOMPARE(dialog.getEncryptMethod(), 1);
        dialog.setAES512Check(true);
        QCOMPARE(dialog.getEncryptMethod(), 3);
        dialog.setAES1024Check(true);
        QCOMPARE(dialog.getEncryptMethod(), 4);
        auto *combo = dialog.findChild<QComboBox *>("cboBackupLocation");
        auto *group = dialog.findChild<QGroupBox *>("BackupOptoins");
        // The tooltip follows the selection at once, without a save: index 1 is the documents
        // folder and index 0 the application data folder.
        combo->setCurrentIndex(1);
        QVERIFY(group->toolTip().endsWith("/Brelwick/Backup"));
        combo->setCurrentIndex(0);
        QCOMPARE(group->toolTip(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Backup");
        // Retention switches the count on and off.
        auto *retention = dialog.findChild<QCheckBox *>("chkRetention");
        auto *count = dialog.findChild<QSpinBox *>("spinBoxNumOfBackup");
        // This argument is an enabled flag too, so false greys out the count. Retention starts
        // unchecked, so the first click below turns the count on and the second turns it off.
        dialog.setNumberOfBackupDisable(false);
        QVERIFY(!count->isEnabled());
        retention->click();
        QVERIFY(count->isEnabled());
        retention->click();
        QVERIFY(!count->isEnabled());
    }
};

BRELWICK_TEST_MAIN(TestOptions)
#include "tst_options.moc"
