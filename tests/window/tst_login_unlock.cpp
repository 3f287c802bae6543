// Login on a drive that has been set up: wrong and right passwords, the password-age question, an
// unreadable vault list, the lock that saves, unloads and wipes, and a second login after it.

#include "windowfixture.h"

#include "core/fileutils.h"
#include "dialogs/pwdchecker.h"
#include "dialogs/zeldialoghost.h"
#include "dialogs/zelinputdialog.h"
#include "itemlockholder.h"
#include "vault/zelfile.h"

#include <QAction>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");

ZELVault *driveVault()
{
    return ZELFileSystem::getInstance()->getVaultByName(QStringLiteral("USB Flash Drive"));
}

// The Tools menu as the user sees it: visible actions, one "-" for each run of separators.
QStringList visibleMenu(QMenu *menu)
{
    QStringList shown;
    for (QAction *action : menu->actions())
    {
        if (!action->isVisible())
            continue;
        const QString name = action->isSeparator() ? QStringLiteral("-") : action->objectName();
        if (name == QLatin1String("-") && (shown.isEmpty() || shown.last() == name))
            continue;
        shown << name;
    }
    if (!shown.isEmpty() && shown.last() == QLatin1String("-"))
        shown.removeLast();
    return shown;
}
} // namespace

class TestLoginUnlock : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    QStringList menuAfterFirstLogin;
    QStringList fileMenuAfterFirstLogin;

private slots:
    void initTestCase()
    {
        shortenTimers();
        buildDriveVault(kPassword, true);
        writeConfig(configFile(),
                    {{QStringLiteral("passwordhint"), QStringLiteral("usual")},
                     {QStringLiteral("DayOfChangePasswordRemind"), 1},
                     {QStringLiteral("LastChangedPasswordDate"), QDateTime::currentDateTime().addDays(-2)},
                     {QStringLiteral("Language"), QStringLiteral("de_DE")}});
        w = makeWindow(&calls, {QStringLiteral("-lang"), QStringLiteral("en_US")});
        QVERIFY(!w->init());
        w->show();
        QVERIFY(w->isLocked());
    }

    void wrongPassword()
    {
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("not correct"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
        submitPassword(w, QStringLiteral("Right-one8"));
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().text, MainWindow::tr("Your password is not correct. Please try again."));
        QVERIFY(w->isLocked());
        QVERIFY(!w->loggedIn());
        QCOMPARE(w->failedLoginCount(), 1);
        QVERIFY(w->findChild<QLineEdit *>(QStringLiteral("ledPassword"))->text().isEmpty());
        QVERIFY(!w->findChild<QPushButton *>(QStringLiteral("btnLogin"))->isEnabled());
        QVERIFY(!driveVault());
    }

    // The right password opens the list and its vault; the overdue reminder asks before the first view.
    void rightPassword()
    {
        brelwick_test::ModalDriver driver;
        driver.closeWindow(QStringLiteral("morvane_howto"));
        driver.answerMessageBox(QMessageBox::Yes);                  // change the password now?
        driver.closeWindow(QStringLiteral("ChangePasswordDialog")); // the change itself, left alone
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().at(1).text, ZELExpiredDate::reminderQuestion());
        QVERIFY(!w->isLocked());
        QVERIFY(w->loggedIn());
        QCOMPARE(w->failedLoginCount(), 1); // a good login keeps the count
        ZELVault *vault = driveVault();
        QVERIFY(vault);
        QVERIFY(vault->isLoaded());
        QVERIFY(static_cast<ZELItemContainer *>(vault)->getItem(QStringLiteral("Kept folder")));
        QVERIFY(w->findChild<QAction *>(QStringLiteral("actionLock"))->isVisible());
        QCOMPARE(w->idleTimerForTest()->interval(), 10 * ZELTimeouts::idleMinuteMs());
        QVERIFY(w->idleTimerForTest()->isActive());
        // Started with -lang: the first login stores that language.
        QCOMPARE(storedValue(configFile(), QStringLiteral("Language")).toString(), QStringLiteral("en_US"));
        menuAfterFirstLogin = visibleMenu(w->findChild<QMenu *>(QStringLiteral("menuTool")));
        QCOMPARE(menuAfterFirstLogin,
                 QStringList({"actionSynchronize", "-", "actionChange_Password", "actionBackupAllVault",
                              "actionRestore_Vault", "-", "actionOptions"}));
        // The vault-list actions, which the form places nowhere, are offered in the File menu.
        fileMenuAfterFirstLogin = visibleMenu(w->findChild<QMenu *>(QStringLiteral("menuFile")));
        QCOMPARE(fileMenuAfterFirstLogin,
                 QStringList({"", "actionAdd_Files", "actionDecrypt_File", "-", "actionAdd_Existing_Vault",
                              "actionRemove_Vault", "-", "actionLock", "actionExit"}));
        QCOMPARE(visibleMenu(w->findChild<QMenu *>(QStringLiteral("menuNew"))),
                 QStringList({"actionNew_Folder", "actionNew_Vault", "actionNew_Flash"}));
        for (const char *name : {"actionNew_Vault", "actionNew_Flash", "actionAdd_Existing_Vault"})
            QVERIFY2(w->findChild<QAction *>(QString::fromLatin1(name))->isEnabled(), name);
    }

    // The lock saves what changed, unloads, wipes the working copies and forgets the user key.
    void lock()
    {
        ZELVault *vault = driveVault();
        vault->addFolder(QStringLiteral("Added before the lock"));
        // A file that sits in a folder, for the status bar after the next login.
        auto *kept = item_cast<ZELItemContainer *>(
            static_cast<ZELItemContainer *>(vault)->getItem(QStringLiteral("Kept folder")));
        QVERIFY(kept);
        const QString source = brelwick_test::testRoot() + QStringLiteral("/sources/inside.txt");
        QVERIFY(writeWholeFile(source, QByteArray(5000, 'x')));
        ZELFile *inside = kept->addFile(source);
        QVERIFY(inside);
        inside->encrypt(source);
        QVERIFY(static_cast<ZELItemContainer *>(vault)->GetCurrentSize() > 0);
        const QString copy = MainWindow::tempPath + QStringLiteral("/opened.txt");
        brelwick_test::makeFile(copy, "secret");
        ZELInputDialog open(w, w->windowTitle(), QStringLiteral("Name:"));
        w->dialogHost()->attach(&open);
        open.show();
        QSignalSpy locked(w, &MainWindow::appLocked);
        w->findChild<QAction *>(QStringLiteral("actionLock"))->trigger();
        QCOMPARE(locked.count(), 1);
        QVERIFY(!open.isVisible());
        QCOMPARE(open.result(), int(QDialog::Rejected));
        QVERIFY(w->isLocked());
        QVERIFY(!w->loggedIn());
        QVERIFY(!vault->isLoaded());
        QCOMPARE(driveVault(), vault); // the object stays, unloaded
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(MainWindow::key.toHex() != ZELKey(kPassword).toHex());
        QVERIFY(!w->findChild<QAction *>(QStringLiteral("actionLock"))->isVisible());
    }

    // An unreadable list is reported with its code and is no wrong password.
    void unreadableList_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("code");
        QTest::newRow("missing") << QByteArray() << 1;
        QTest::newRow("truncated") << QByteArray("\x01\x02\x03", 3) << 2;
        QTest::newRow("bad magic") << QByteArray(64, 'x') << 3;
    }
    void unreadableList()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, code);
        const QByteArray good = brelwick_test::readWholeFile(vaultList());
        QVERIFY(!good.isEmpty());
        if (bytes.isEmpty())
            QVERIFY(QFile::remove(vaultList()));
        else
            QVERIFY(brelwick_test::writeWholeFile(vaultList(), bytes));
        const int before = w->failedLoginCount();
        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().text, QStringLiteral("Failure reading the filesystems file (err=%1)").arg(code));
        QCOMPARE(w->failedLoginCount(), before);
        QVERIFY(w->isLocked());
        QVERIFY(brelwick_test::writeWholeFile(vaultList(), good));
    }

    // Characters that the key derivation would turn into "?" are refused with the rules' message before any
    // key is derived, and count as no attempt; Latin-1 characters are derived as ever.
    void charactersNoPasswordHolds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("Cyrillic") << QStringLiteral("пароль") << true;
        QTest::newRow("one CJK character") << QStringLiteral("Right-one七") << true;
        QTest::newRow("beyond the BMP") << QStringLiteral("Right-one\U0001F511") << true;
        QTest::newRow("Latin-1: a wrong password") << QStringLiteral("Right-oné7") << false;
    }
    void charactersNoPasswordHolds()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        const int before = w->failedLoginCount();
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("box"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
        submitPassword(w, typed);
        BRELWICK_VERIFY_DRIVER(driver);
        const QString expected = refused ? PwdChecker::useEnglishCharactersText()
                                         : MainWindow::tr("Your password is not correct. Please try again.");
        QCOMPARE(driver.seen().first().text, expected);
        QCOMPARE(w->failedLoginCount(), before + (refused ? 0 : 1));
        QVERIFY(w->isLocked());
        QVERIFY(!w->loggedIn());
        QVERIFY(w->findChild<QLineEdit *>(QStringLiteral("ledPassword"))->text().isEmpty());
    }

    // The second login reuses the vault object, shows what was saved at the lock and the same menu.
    void secondLogin()
    {
        brelwick_test::ModalDriver driver;
        driver.closeWindow(QStringLiteral("morvane_howto"));
        driver.answerMessageBox(QMessageBox::No);
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(!w->isLocked());
        ZELVault *vault = driveVault();
        QVERIFY(vault->isLoaded());
        QVERIFY(static_cast<ZELItemContainer *>(vault)->getItem(QStringLiteral("Added before the lock")));
        QCOMPARE(visibleMenu(w->findChild<QMenu *>(QStringLiteral("menuTool"))), menuAfterFirstLogin);
        QCOMPARE(visibleMenu(w->findChild<QMenu *>(QStringLiteral("menuFile"))), fileMenuAfterFirstLogin);
        QCOMPARE(ZELFileSystem::getInstance()->children().size(), 1);
        // The vault's files all sit in folders, which the login has not loaded: the status bar still
        // counts them.
        const QString status = w->findChild<QLabel *>(QStringLiteral("lblStatusText"))->text();
        QVERIFY2(status.startsWith(QStringLiteral("USB Flash Drive, Vault Protection: AES128\n")), qPrintable(status));
        QVERIFY2(status.contains(MainWindow::tr("free on disk out of")), qPrintable(status));
        QVERIFY2(!status.endsWith(QStringLiteral("(0.00% used)")), qPrintable(status));
    }

    // A sync run or a worker may hold the vault for as long as a large file takes. The status bar does not
    // wait for it on the GUI thread (the lock's own limit is raised far past the check below, which stands
    // for a frozen window, not for speed); it keeps its text and fills it in once the vault is free.
    void busyVaultDoesNotStallTheStatusBar()
    {
        ZELVault *vault = driveVault();
        auto *label = w->findChild<QLabel *>(QStringLiteral("lblStatusText"));
        const QString before = label->text();
        ZELTimeouts::setLockTimeoutMs(brelwick_test::scaledMs(120000));
        QElapsedTimer took;
        {
            brelwick_test::LockHolder holder(vault);
            label->setText(QStringLiteral("stale"));
            took.start();
            w->updateVaultStats(vault);
            w->updateSyncIcon();
            const qint64 ms = took.elapsed();
            QVERIFY2(ms < brelwick_test::scaledMs(60000), qPrintable(QString::number(ms)));
            QCOMPARE(label->text(), QStringLiteral("stale"));
        }
        // The free space may have moved meanwhile: the vault's line and the figures' line come back.
        const QString vaultLine = before.section(QLatin1Char('\n'), 0, 0);
        BRELWICK_TRY_VERIFY2(label->text().startsWith(vaultLine + QLatin1Char('\n')) &&
                                 label->text().contains(MainWindow::tr("free on disk out of")),
                             qPrintable(label->text()));
        ZELTimeouts::reset();
    }

    void cleanupTestCase() { delete w; }
};

BRELWICK_TEST_MAIN(TestLoginUnlock)
#include "tst_login_unlock.moc"
