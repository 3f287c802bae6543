// The password change of the read-only device mode: it re-wraps the selected vault's key in its key chain
// and touches nothing else; without a vault selected it does nothing, even after the passwords were typed.

#include "navfixture.h"
#include "passwordfixture.h"

using namespace nav_test;
using namespace password_test;

namespace
{
const QString kVaultPassword = QStringLiteral("Vault!pass1");
const QString kNew = QStringLiteral("New!pass2");
} // namespace

class TestPasswordReadOnly : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ViewFixture *fx = nullptr;
    ZELVault *alpha = nullptr;
    QString vaultPassword = kVaultPassword;

    QString keyChain() const { return alpha->getKeyFileName(); }
    // Whether the key chain's vault key unwraps under the password to Alpha's key.
    bool unwrapsWith(const QString &password) const
    {
        ZELKey key;
        return ZELKeyChain(keyChain()).getKey(QString(), &key) == 0 && key.decrypt(ZELKey(password)) == 0 &&
               key.toHex() == alpha->vaultKey().toHex();
    }
    // Every file of the test: the drive, settings and private folders, and the vault folders.
    QMap<QString, QByteArray> everything() const
    {
        QMap<QString, QByteArray> all = snapshot(brelwick_test::testRoot());
        const QString vaults = QFileInfo(alpha->getFullPhysicalVaultPath()).absolutePath();
        // The vaults' folder may lie inside the test's root (its temporary folder): its files are named once.
        const QString inRoot = QDir(brelwick_test::testRoot()).relativeFilePath(vaults) + QLatin1Char('/');
        for (auto it = all.begin(); it != all.end();)
            it = it.key().startsWith(inRoot) ? all.erase(it) : std::next(it);
        const QMap<QString, QByteArray> inVaults = snapshot(vaults);
        for (auto it = inVaults.cbegin(); it != inVaults.cend(); ++it)
            all.insert(QStringLiteral("vaults/") + it.key(), it.value());
        return all;
    }
    void changePassword() { QMetaObject::invokeMethod(w, "on_actionChange_Password_triggered"); }
    void show(ZELItemContainer *container, const QStringList &selection)
    {
        w->updateView(container);
        selectNames(w, selection);
    }

private slots:
    void initTestCase()
    {
        shortenTimers();
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        const QStringList args{QStringLiteral("brelwick"), QStringLiteral("-ravelin")};
        ZELStickManager::setArgumentSource([args] { return args; });
        w = makeWindow(&calls, {QStringLiteral("-ravelin")});
        QVERIFY(!w->init());
        QVERIFY(w->isReadOnlyDeviceMode());
        w->show();
        // A found vault with a folder and a file, its key wrapped under its own password.
        fx = new ViewFixture;
        alpha = fx->vault(QStringLiteral("Alpha"));
        ViewFixture::folder(alpha, QStringLiteral("Docs"));
        ViewFixture::file(alpha, QStringLiteral("Report.txt"), 10, 522);
        fx->vault(QStringLiteral("Beta"));
        QCOMPARE(alpha->save(), 0);
        ZELKey wrapped = alpha->vaultKey();
        QCOMPARE(wrapped.encrypt(ZELKey(kVaultPassword)), 0);
        QCOMPARE(ZELKeyChain(keyChain()).setKey(QString(), wrapped), 0);
        w->showAddFileScreen();
    }

    void cleanupTestCase()
    {
        delete w;
        delete fx;
        ZELStickManager::setArgumentSource({});
    }

    // A file, a folder or nothing selected: the typed passwords change nothing and nothing is shown.
    void noVaultSelected_data()
    {
        QTest::addColumn<bool>("insideVault");
        QTest::addColumn<QStringList>("selection");
        QTest::newRow("file") << true << QStringList{"Report.txt"};
        QTest::newRow("folder") << true << QStringList{"Docs"};
        QTest::newRow("nothing") << false << QStringList{};
    }
    void noVaultSelected()
    {
        QFETCH(bool, insideVault);
        QFETCH(QStringList, selection);
        show(insideVault ? static_cast<ZELItemContainer *>(alpha) : ZELFileSystem::getInstance(), selection);
        QCOMPARE(w->selectedItems().size(), selection.size());
        const auto before = everything();
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("dialog"), changePasswordDialog(), fillAndAccept(vaultPassword, kNew));
        changePassword();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(differences(before, everything()), QStringList());
    }

    // A wrong current password: the box, the dialog again with its fields, the key chain as it was.
    void wrongCurrentPassword()
    {
        show(ZELFileSystem::getInstance(), {QStringLiteral("Alpha")});
        const QByteArray before = brelwick_test::readWholeFile(keyChain());
        DialogFields shownAgain;
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("dialog"), changePasswordDialog(), fillAndAccept(kVaultPassword + " ", kNew));
        driver.expect(QStringLiteral("invalid box"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
        driver.expect(QStringLiteral("dialog again"), changePasswordDialog(), [&](QWidget *dialog) {
            shownAgain = fieldsOf(dialog);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
            return QString();
        });
        changePassword();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().at(1).text,
                 MainWindow::tr("The current password entered is invalid. Please try again."));
        QCOMPARE(shownAgain.current, kVaultPassword + " ");
        QCOMPARE(shownAgain.fresh, kNew);
        QVERIFY(!shownAgain.hint.isNull());
        QCOMPARE(brelwick_test::readWholeFile(keyChain()), before);
    }

    // A key chain that cannot be replaced is kept and the user is told.
    void keyChainWriteFails()
    {
        show(ZELFileSystem::getInstance(), {QStringLiteral("Alpha")});
        const QByteArray before = brelwick_test::readWholeFile(keyChain());
        Cindral::AtomicFile::setFailureInjector(
            [](Cindral::AtomicFile::Step step, const QString &) { return step == Cindral::AtomicFile::StepRename; });
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("dialog"), changePasswordDialog(), fillAndAccept(kVaultPassword, kNew));
        driver.expect(QStringLiteral("warning"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
        changePassword();
        Cindral::AtomicFile::setFailureInjector({});
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().at(1).icon, int(QMessageBox::Warning));
        QCOMPARE(brelwick_test::readWholeFile(keyChain()), before);
        QVERIFY(unwrapsWith(kVaultPassword));
    }

    // The selected vault's key chain alone changes; its key and every other file stay.
    void vaultSelected()
    {
        show(ZELFileSystem::getInstance(), {QStringLiteral("Alpha")});
        const auto before = everything();
        const ZELKey userKey = MainWindow::key;
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("dialog"), changePasswordDialog(), [](QWidget *dialog) {
            if (dialog->findChild<QLineEdit *>(QStringLiteral("passwordHint"))->isVisible())
                return QStringLiteral("the hint row is shown");
            return fillAndAccept(kVaultPassword, kNew)(dialog);
        });
        changePassword();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().size(), 1);
        QVERIFY(unwrapsWith(kNew));
        QVERIFY(!unwrapsWith(kVaultPassword));
        QCOMPARE(differences(before, everything()), QStringList{QStringLiteral("vaults/Alpha/keychain.dat")});
        QCOMPARE(MainWindow::key.toHex(), userKey.toHex());
        QVERIFY(!w->idleTimerForTest()->isActive());
    }
};

BRELWICK_TEST_MAIN(TestPasswordReadOnly)
#include "tst_password_readonly.moc"
