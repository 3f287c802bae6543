// Changing the password through the real dialog: the password-age question's Yes, wrong current
// passwords, the writes of a change in their order with the three hint cases, a drive vault key wrapped
// under its own password or missing, and the logins afterwards.

#include "passwordfixture.h"

#include "dialogs/pwdchecker.h"

#include <QDateTime>
#include <QStackedWidget>

using namespace password_test;

namespace
{
const QString kOld = QStringLiteral("Old!pass1");
const QString kListTarget = QStringLiteral("Brelwick Settings/filesystem.dat");
const QString kConfigTarget = QStringLiteral("Brelwick Settings/config.dat");
const QString kKeyChainTarget = QStringLiteral("Brelwick Vault/keychain.dat");
const QString kSecondKeyChainTarget = QStringLiteral("Second Vault/keychain.dat");
const QString kJournalTarget = QStringLiteral("Brelwick Settings/passwordchange.dat");

ZELVault *vaultNamed(const QString &name)
{
    return ZELFileSystem::getInstance()->getVaultByName(name);
}
} // namespace

class TestPasswordChange : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    QString current = kOld;

    QAction *changeAction() { return w->findChild<QAction *>(QStringLiteral("actionChange_Password")); }

private slots:
    void initTestCase()
    {
        shortenTimers();
        buildDrive(kOld);
        writeConfig(configFile(),
                    {{QStringLiteral("passwordhint"), QStringLiteral("old hint")},
                     {QStringLiteral("doNotShowHowTo"), true},
                     {QStringLiteral("DayOfChangePasswordRemind"), 30},
                     {QStringLiteral("LastChangedPasswordDate"), QDateTime::currentDateTime().addDays(-40)}});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
    }

    void cleanupTestCase() { delete w; }

    // The overdue reminder's Yes opens the change itself; cancelling it changes nothing.
    void reminderYesOpensTheChange()
    {
        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Yes);
        driver.expect(QStringLiteral("change-password dialog"), changePasswordDialog(), [](QWidget *dialog) {
            if (!dialog->windowTitle().endsWith(QStringLiteral(" - Change password")))
                return QStringLiteral("title ") + dialog->windowTitle();
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
            return QString();
        });
        submitPassword(w, kOld);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().text, ZELExpiredDate::reminderQuestion());
        QVERIFY(w->loggedIn());
        QCOMPARE(passwordOpeningList(vaultList(), {kOld, QString()}), 0);
        QCOMPARE(proveVault(vaultFolder(), kOld), ZELVaultOpenResult::Opened);
        QCOMPARE(MainWindow::key.toHex(), ZELKey(kOld).toHex());
        QCOMPARE(storedValue(configFile(), QStringLiteral("passwordhint")).toString(), QStringLiteral("old hint"));
    }

    // A wrong current password, also one differing only by a blank, writes nothing; the dialog comes back
    // with what was typed. One with characters that the key derivation turns into "?" (here the old
    // password's with one of them) gets the rules' message, not a key.
    void wrongCurrentPassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString invalid = MainWindow::tr("The current password entered is invalid. Please try again.");
        QTest::newRow("wrong") << QStringLiteral("Wrong!pass1") << invalid;
        QTest::newRow("trailing blank") << kOld + QLatin1Char(' ') << invalid;
        QTest::newRow("leading blank") << QLatin1Char(' ') + kOld << invalid;
        QTest::newRow("beyond Latin-1") << QStringLiteral("Old!pass1д") << PwdChecker::useEnglishCharactersText();
    }
    void wrongCurrentPassword()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const auto before = snapshot(drive());
        const ZELFileSystemEntryList entries = ZELFileSystem::getInstance()->vaultEntries();
        DialogFields typedFields, shownAgain;
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("dialog"), changePasswordDialog(), [&](QWidget *dialog) {
            const QString failed = fillAndAccept(typed, QStringLiteral("New!pass1"), QStringLiteral("a hint"))(dialog);
            typedFields = fieldsOf(dialog);
            return failed;
        });
        driver.expect(QStringLiteral("invalid box"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
        driver.expect(QStringLiteral("dialog again"), changePasswordDialog(), [&](QWidget *dialog) {
            shownAgain = fieldsOf(dialog);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
            return QString();
        });
        changeAction()->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().at(1).text, message);
        QVERIFY(shownAgain == typedFields);
        QCOMPARE(shownAgain.current, typed);
        QCOMPARE(differences(before, snapshot(drive())), QStringList());
        QCOMPARE(MainWindow::key.toHex(), ZELKey(kOld).toHex());
        QCOMPARE(ZELFileSystem::getInstance()->vaultEntries().size(), entries.size());
        QCOMPARE(ZELSettings::getInstance()->value(QStringLiteral("passwordhint")).toString(),
                 QStringLiteral("old hint"));
    }

    // Each change stages its files, writes its journal, then renames in this order: the list under the new
    // key, a changed hint, the key chains of both vaults re-wrapped (in the order of the vault tree); then
    // the reminder's date. The list
    // written is the one in memory.
    void change_data()
    {
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QStringList>("writes");
        const QStringList withoutHint{kJournalTarget, kListTarget, kSecondKeyChainTarget, kKeyChainTarget,
                                      kConfigTarget};
        const QStringList withHint{kJournalTarget,        kListTarget,     kConfigTarget,
                                   kSecondKeyChainTarget, kKeyChainTarget, kConfigTarget};
        QTest::newRow("hint typed as stored: not written again") << "New!pass1"
                                                                 << "old hint" << withoutHint;
        QTest::newRow("hint changed: stored first") << "New!pass2"
                                                    << "new hint" << withHint;
        QTest::newRow("hint left empty: cleared") << "New!pass3"
                                                  << "" << withHint;
        QTest::newRow("new password with blanks, as typed") << " New!pass4 "
                                                            << "" << withoutHint;
    }
    void change()
    {
        QFETCH(QString, fresh);
        QFETCH(QString, hint);
        QFETCH(QStringList, writes);
        const auto before = snapshot(drive());
        // An entry changed in memory and not yet written must reach the new list, not be replaced by the
        // file's.
        ZELFileSystem *root = ZELFileSystem::getInstance();
        ZELFileSystemEntryList entries = root->vaultEntries();
        QCOMPARE(entries.size(), 2);
        const QString unsaved = QStringLiteral("unsaved-") + fresh.trimmed();
        const QString location = entries.at(1).location;
        entries[1].location = unsaved;
        root->setVaultEntries(entries);

        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
        WriteRecorder recorder;
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("dialog"), changePasswordDialog(), fillAndAccept(current, fresh, hint));
        changeAction()->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().size(), 1); // no confirmation box
        QCOMPARE(recorder.targets(), writes);

        QCOMPARE(passwordOpeningList(vaultList(), {current, fresh}), 1);
        int read = -1;
        const ZELFileSystemEntryList written = readVaultList(fresh, &read);
        QCOMPARE(read, 0);
        QCOMPARE(written.size(), 2);
        QCOMPARE(written.at(1).location, unsaved);
        QCOMPARE(MainWindow::key.toHex(), ZELKey(fresh).toHex());
        QCOMPARE(proveVault(vaultFolder(), fresh), ZELVaultOpenResult::Opened);
        QCOMPARE(proveVault(vaultFolder(), current), ZELVaultOpenResult::WrongPassword);
        // The vault made with New Vault changes with it; no index or content changes.
        QCOMPARE(proveVault(secondVaultFolder(), fresh), ZELVaultOpenResult::Opened);
        QCOMPARE(proveVault(secondVaultFolder(), current), ZELVaultOpenResult::WrongPassword);
        QStringList changed = differences(before, snapshot(drive()));
        changed.sort();
        QStringList expectedChanged{kConfigTarget, kListTarget, kKeyChainTarget, kSecondKeyChainTarget};
        QCOMPARE(changed, expectedChanged);

        QCOMPARE(storedValue(configFile(), QStringLiteral("passwordhint")).toString(),
                 hint.isEmpty() ? QString() : hint);
        const QDateTime changedAt = storedValue(configFile(), QStringLiteral("LastChangedPasswordDate")).toDateTime();
        QVERIFY2(changedAt >= started && changedAt <= QDateTime::currentDateTime(), qPrintable(changedAt.toString()));
        QCOMPARE(storedValue(configFile(), QStringLiteral("DayOfChangePasswordRemind")).toInt(), 30);

        entries = root->vaultEntries();
        entries[1].location = location;
        root->setVaultEntries(entries);
        QCOMPARE(root->saveToFile(vaultList(), MainWindow::key), 0);
        current = fresh;
    }

    // The drive vault's key wrapped under its own password (set in its properties), or no key chain at
    // all: the list, the user key and the other vault's chain still change, and that key chain stays as it
    // is.
    void driveVaultKeyNotUnderThePassword_data()
    {
        QTest::addColumn<bool>("removeKeyChain");
        QTest::addColumn<QString>("fresh");
        QTest::newRow("wrapped under its own password") << false << "New!pass5";
        QTest::newRow("no key chain") << true << "New!pass6";
    }
    void driveVaultKeyNotUnderThePassword()
    {
        QFETCH(bool, removeKeyChain);
        QFETCH(QString, fresh);
        const QString keyChain = vaultFolder() + QStringLiteral("/keychain.dat");
        if (removeKeyChain)
        {
            QVERIFY(QFile::remove(keyChain));
        }
        else
        {
            ZELKey wrapped = vaultNamed(QStringLiteral("USB Flash Drive"))->vaultKey();
            QCOMPARE(wrapped.encrypt(ZELKey(QStringLiteral("Vault-own9"))), 0);
            QCOMPARE(ZELKeyChain(keyChain).setKey(QString(), wrapped), 0);
        }
        const auto before = snapshot(drive());
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("dialog"), changePasswordDialog(), fillAndAccept(current, fresh));
        changeAction()->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(passwordOpeningList(vaultList(), {current, fresh}), 1);
        QCOMPARE(MainWindow::key.toHex(), ZELKey(fresh).toHex());
        QStringList changed = differences(before, snapshot(drive()));
        changed.sort();
        QCOMPARE(changed, (QStringList{kConfigTarget, kListTarget, kSecondKeyChainTarget}));
        QCOMPARE(proveVault(secondVaultFolder(), fresh), ZELVaultOpenResult::Opened);
        QCOMPARE(QFileInfo::exists(keyChain), !removeKeyChain);
        current = fresh;
    }

    // After a lock only the last password logs in, and both vaults open with their folders.
    void loginAfterTheChanges()
    {
        w->findChild<QAction *>(QStringLiteral("actionLock"))->trigger();
        QVERIFY(!w->loggedIn());
        for (const QString &earlier : {kOld, QStringLiteral("New!pass5")})
        {
            brelwick_test::ModalDriver driver;
            driver.expect(QStringLiteral("not correct"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
            submitPassword(w, earlier);
            BRELWICK_VERIFY_DRIVER(driver);
            QVERIFY(!w->loggedIn());
        }
        brelwick_test::ModalDriver driver; // no reminder question: the period restarted with the change
        submitPassword(w, current);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
        for (const QString &name : {QStringLiteral("USB Flash Drive"), QStringLiteral("Second")})
        {
            ZELVault *vault = vaultNamed(name);
            QVERIFY2(vault && vault->isLoaded(), qPrintable(name));
            QVERIFY(static_cast<ZELItemContainer *>(vault)->getItem(QStringLiteral("Kept folder")));
        }
    }
};

BRELWICK_TEST_MAIN(TestPasswordChange)
#include "tst_password_change.moc"
