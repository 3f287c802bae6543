// Add Existing Vault: the id and name checks, the rename prompt, the password loop and what each way
// out leaves: an adopted vault loaded, registered and listed under its proven key, or nothing adopted
// and the folder's vault files as they were.

#include "vaultsfixture.h"

#include <QtEndian>

using namespace window_test;
using namespace vaults_test;

namespace
{
// Runs Add Existing Vault once for each row of a table. A row says how the vault folder is made
// and spoiled, which answers the dialogs get and in what order, and which boxes, name prompts and
// adopted name must come of it. adoption() builds the folder, queues the answers, triggers the
// action and then compares the window's vaults and the files on disk. All rows share one logged-in
// window, so a vault adopted by one row is still registered for the rows after it.
const QString kClashTail = QStringLiteral(
    " - A Vault with the name you specified already exists. Specify a different vault name and try again.");
// Besides being expected in the rows, this text picks out the boxes whose title adoption() checks.
const QString kWrong = QStringLiteral("That is not the correct password for this vault. Do you want to try again?");
// The name stored in the folder goes in front of this text, as it does for the other two tails, so
// a prompt's label shows which name was refused.
const QString kSameName = QStringLiteral(" - A vault with the same name already exists.\nPlease enter a new name");
const QString kBadName = QStringLiteral(" - This vault name cannot be used on this computer.\nPlease enter a new name");
} // namespace

class TestVaultsAdopt : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    // Counts up over the rows and is never reset, which gives each row a folder of its own:
    // adopt/1, adopt/2 and so on.
    int row = 0;

private slots:
    void initTestCase() { w = loggedInWindow(&calls); }

    void adoption_data()
    {
        // The setup column names the way the folder is spoiled; a null string leaves it whole.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("storedName");
        // The password the folder's key is wrapped with, which need not be what the script types.
        QTest::addColumn<QString>("wrappedWith");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("prompts");
        // Left empty where the adoption must fail; adoption() chooses its last set of checks by
        // this.
        QTest::addColumn<QString>("adoptedAs");

        const QString pw = QStringLiteral("Their-pass7");
        QTest::newRow("right password") << QString() << QStringLiteral("Plain") << pw
                                        << QStringList{QStringLiteral("pick"), QStringLiteral("pw=") + pw}
                                        << QStringList() << QStringList() << QStringLiteral("Plain");
        // The name is free here and only the id is taken, yet the box is the one for a name clash.
        // No password step is queued, since the refusal comes before the password is asked for.
        QTest::newRow("id already registered, other name")
            << QStringLiteral("idclash") << QStringLiteral("Other Name") << pw
            << QStringList{QStringLiteral("pick"), QStringLiteral("ok")}
            << QStringList{QStringLiteral("Other Name") + kClashTail} << QStringList() << QString();
        // The registered vault is called "USB Flash Drive", so this row also shows that names are
        // compared without regard to case.
        QTest::newRow("name taken, renamed")
            << QString() << QStringLiteral("usb flash drive") << pw
            << QStringList{QStringLiteral("pick"), QStringLiteral("name=Renamed One"), QStringLiteral("pw=") + pw}
            << QStringList() << QStringList{QStringLiteral("usb flash drive") + kSameName}
            << QStringLiteral("Renamed One");
        // Needs the row before it, which leaves "Renamed One" registered. A second clash ends in a
        // box instead of another prompt, and that box quotes the name stored in the folder, not
        // the one typed.
        QTest::newRow("new name taken too")
            << QString() << QStringLiteral("USB FLASH DRIVE") << pw
            << QStringList{QStringLiteral("pick"), QStringLiteral("name=renamed one"), QStringLiteral("ok")}
            << QStringList{QStringLiteral("USB FLASH DRIVE") + kClashTail}
            << QStringList{QStringLiteral("USB FLASH DRIVE") + kSameName} << QString();
        // Cancelling the name prompt ends the adoption quietly: no box follows and no password is
        // asked for.
        QTest::newRow("name prompt cancelled")
            << QString() << QStringLiteral("Usb Flash Drive") << pw
            << QStringList{QStringLiteral("pick"), QStringLiteral("cancel")} << QStringList()
            << QStringList{QStringLiteral("Usb Flash Drive") + kSameName} << QString();
        // This row and the next two store names that are refused as names on this computer, not as
        // duplicates; each is adopted once a usable name is typed.
        QTest::newRow("name that climbs out of a folder")
            << QString() << QStringLiteral("..") << pw
            << QStringList{QStringLiteral("pick"), QStringLiteral("name=Safe Name"), QStringLiteral("pw=") + pw}
            << QStringList() << QStringList{QStringLiteral("..") + kBadName} << QStringLiteral("Safe Name");
        QTest::newRow("name with a slash")
            << QString() << QStringLiteral("up/../../x") << pw
            << QStringList{QStringLiteral("pick"), QStringLiteral("name=Slashless"), QStringLiteral("pw=") + pw}
            << QStringList() << QStringList{QStringLiteral("up/../../x") + kBadName} << QStringLiteral("Slashless");
        QTest::newRow("name with a bar") << QString() << QStringLiteral("a|b") << pw
                                         << QStringList{QStringLiteral("pick"), QStringLiteral("name=a or b"),
                                                        QStringLiteral("pw=") + pw}
                                         << QStringList() << QStringList{QStringLiteral("a|b") + kBadName}
                                         << QStringLiteral("a or b");
        // Yes leads back to the password prompt, so the script holds two password steps with one
        // box between them.
        QTest::newRow("wrong, then right") << QString() << QStringLiteral("Second try") << pw
                                           << QStringList{QStringLiteral("pick"), QStringLiteral("pw=wrong"),
                                                          QStringLiteral("yes"), QStringLiteral("pw=") + pw}
                                           << QStringList{kWrong} << QStringList() << QStringLiteral("Second try");
        QTest::newRow("wrong, then No") << QString() << QStringLiteral("Given up") << pw
                                        << QStringList{QStringLiteral("pick"), QStringLiteral("pw=wrong"),
                                                       QStringLiteral("no")}
                                        << QStringList{kWrong} << QStringList() << QString();
        // Closing the question counts as No: the password is not asked for again.
        QTest::newRow("wrong, box closed")
            << QString() << QStringLiteral("Closed box") << pw
            << QStringList{QStringLiteral("pick"), QStringLiteral("pw=wrong"), QStringLiteral("close")}
            << QStringList{kWrong} << QStringList() << QString();
        // Three blanks count as no password at all, so the box asks for one instead of calling it
        // wrong. The prompt then returns, and the last step cancels it.
        QTest::newRow("blanks only, then cancelled")
            << QString() << QStringLiteral("Blank") << pw
            << QStringList{QStringLiteral("pick"), QStringLiteral("pw=   "), QStringLiteral("button"),
                           QStringLiteral("cancel")}
            << QStringList{QStringLiteral("Please try again and enter a password")} << QStringList() << QString();
        // The password has to be tried just as typed: with its last blank trimmed off it would no
        // longer unwrap this key.
        QTest::newRow("key wrapped with a trailing blank")
            << QString() << QStringLiteral("Trailing") << QStringLiteral("Spaced-pass7 ")
            << QStringList{QStringLiteral("pick"), QStringLiteral("pw=Spaced-pass7 ")} << QStringList() << QStringList()
            << QStringLiteral("Trailing");
        // The counterpart of the row above: the text typed has two blanks before and one after the
        // real password, and must still open the vault.
        QTest::newRow("typed with blanks, wrapped without")
            << QString() << QStringLiteral("Trimmed") << pw
            << QStringList{QStringLiteral("pick"), QStringLiteral("pw=  ") + pw + QStringLiteral(" ")} << QStringList()
            << QStringList() << QStringLiteral("Trimmed");
        // The password is right here, and the refusal comes only after it has been given.
        QTest::newRow("root index not encrypted")
            << QStringLiteral("plain") << QStringLiteral("Open book") << pw
            << QStringList{QStringLiteral("pick"), QStringLiteral("pw=") + pw, QStringLiteral("ok")}
            << QStringList{QStringLiteral("The vault in this folder is not encrypted, so it cannot be added.")}
            << QStringList() << QString();
        QTest::newRow("no key under the empty name")
            << QStringLiteral("otherkey") << QStringLiteral("Keyless") << pw
            << QStringList{QStringLiteral("pick"), QStringLiteral("pw=") + pw, QStringLiteral("ok")}
            << QStringList{QStringLiteral("The key file of this vault cannot be read, so the vault cannot be added.")}
            << QStringList() << QString();
        // A folder without its key chain is turned down straight after it is picked, so no
        // password step is queued.
        QTest::newRow("key chain missing")
            << QStringLiteral("nokeychain") << QStringLiteral("Half") << pw
            << QStringList{QStringLiteral("pick"), QStringLiteral("ok")}
            << QStringList{QStringLiteral("The selected folder does not contain a vault.")} << QStringList()
            << QString();
        // The folder's path is not known while the table is built, so %1 stands in for it until
        // adoption() fills it in.
        QTest::newRow("index cut after its first block")
            << QStringLiteral("cut") << QStringLiteral("Cut short") << pw
            << QStringList{QStringLiteral("pick"), QStringLiteral("pw=") + pw, QStringLiteral("ok")}
            << QStringList{QStringLiteral("The vault in %1 could not be loaded, so it was not added.")} << QStringList()
            << QString();
    }

    void adoption()
    {
        QFETCH(QString, setup);
        QFETCH(QString, storedName);
        QFETCH(QString, wrappedWith);
        QFETCH(QStringList, script);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, prompts);
        QFETCH(QString, adoptedAs);

        ZELFileSystem *root = ZELFileSystem::getInstance();
        const QString folder = brelwick_test::testRoot() + QStringLiteral("/adopt/%1").arg(++row);
        // For the id clash the folder gets the id of a vault that is already registered; every
        // other row gets a new one.
        const QUuid id =
            makeVaultFolder(folder, storedName, wrappedWith,
                            setup == QLatin1String("idclash") ? vaultNamed(QStringLiteral("USB Flash Drive"))->GetId()
                                                              : QUuid::createUuid());
        const QString index = folder + QStringLiteral("/index.dat");
        if (setup == QLatin1String("plain"))
        {
            // Sets the four bytes at offset 8 of the index to zero and keeps the rest, which makes
            // the index count as not encrypted.
            QByteArray whole = readWholeFile(index);
            qToLittleEndian<quint32>(0, whole.data() + 8);
            QVERIFY(writeWholeFile(index, whole));
        }
        else if (setup == QLatin1String("cut"))
        {
            const QByteArray whole = readWholeFile(index);
            // Takes the last 12 bytes off the index, so that its start is still there but its end
            // is missing.
            QVERIFY(writeWholeFile(index, whole.left(whole.size() - 12)));
        }
        else if (setup == QLatin1String("nokeychain"))
        {
            QVERIFY(QFile::remove(folder + QStringLiteral("/keychain.dat")));
        }
        else if (setup == QLatin1String("otherkey"))
        {
            // The old key chain goes first, so that the new one holds a single key, filed under
            // the name "old".
            QVERIFY(QFile::remove(folder + QStringLiteral("/keychain.dat")));
            QCOMPARE(ZELKeyChain(folder + QStringLiteral("/keychain.dat")).setKey(QStringLiteral("old"), ZELKey()), 0);
        }
        for (QString &text : boxes)
            text.replace(QStringLiteral("%1"), folder);
        // Read after the folder has been spoiled, so the later comparisons are with what the
        // program was given, not with the vault as first made.
        const QList<QByteArray> before = {readWholeFile(index), readWholeFile(folder + QStringLiteral("/version.dat")),
                                          readWholeFile(folder + QStringLiteral("/keychain.dat"))};
        // Counted anew for each row, because vaults adopted by earlier rows are still registered.
        const int vaults = root->children().size();
        const int entries = root->vaultEntries().size();

        QStringList labels;
        brelwick_test::ModalDriver driver;
        // Every answer has to be queued before the action is triggered, since the dialogs open
        // while trigger() is still running.
        for (const QString &step : script)
        {
            if (step == QLatin1String("pick"))
                driver.expect(step, fileDialog(), typeFolder(folder));
            else if (step.startsWith(QLatin1String("name=")) || step == QLatin1String("cancel") ||
                     step.startsWith(QLatin1String("pw=")))
            {
                const bool naming = step.startsWith(QLatin1String("name="));
                // Takes all that follows the first equals sign, blanks included, so
                // "pw=Spaced-pass7 " types the password with its last blank. A cancel step hands
                // over a null string.
                const QString text = step == QLatin1String("cancel") ? QString() : step.section(QLatin1Char('='), 1);
                const auto answer = typeText(text);
                // Runs later, when the dialog is up, so it holds its own copies of naming and
                // answer; labels is shared and outlives the driver. A cancel step may meet either
                // prompt, so the dialog's object name tells which one it is.
                driver.expect(step, inputDialog(), [naming, answer, &labels](QWidget *widget) {
                    auto *dialog = qobject_cast<QInputDialog *>(widget);
                    if (dialog && dialog->objectName() == QLatin1String("vaultNameDialog"))
                        labels << dialog->labelText();
                    if (dialog && !naming && dialog->objectName() == QLatin1String("vaultPasswordDialog") &&
                        dialog->textEchoMode() != QLineEdit::Password)
                        return QStringLiteral("the password is shown");
                    return answer(widget);
                });
            }
            else if (step == QLatin1String("ok"))
                driver.answerMessageBox(QMessageBox::Ok);
            else if (step == QLatin1String("button"))
                driver.expect(step, brelwick_test::ModalDriver::messageBox(), pressFirstButton());
            else if (step == QLatin1String("yes"))
                driver.answerMessageBox(QMessageBox::Yes, QStringLiteral("wrongVaultPassword"));
            else if (step == QLatin1String("no"))
                driver.answerMessageBox(QMessageBox::No, QStringLiteral("wrongVaultPassword"));
            else if (step == QLatin1String("close"))
                driver.closeWindow(QStringLiteral("wrongVaultPassword"));
        }
        action(w, "actionAdd_Existing_Vault")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(boxTexts(driver), boxes);
        // Rows with no expected prompt check here that the name prompt never appeared.
        QCOMPARE(labels, prompts);
        for (const brelwick_test::ModalDriver::Seen &seen : driver.seen())
            if (seen.text == kWrong)
                QCOMPARE(seen.title, MainWindow::appTitle());
        // The key chain keeps the wrapping it came with.
        QCOMPARE(readWholeFile(folder + QStringLiteral("/keychain.dat")), before.at(2));

        // A refused folder must keep its index and version file byte for byte, and neither the
        // vaults shown nor the registered entries may have grown.
        if (adoptedAs.isEmpty())
        {
            QCOMPARE(readWholeFile(index), before.at(0));
            QCOMPARE(readWholeFile(folder + QStringLiteral("/version.dat")), before.at(1));
            QCOMPARE(root->children().size(), vaults);
            QCOMPARE(root->vaultEntries().size(), entries);
            return;
        }
        ZELVault *vault = vaultNamed(adoptedAs);
        QVERIFY(vault);
        QVERIFY(vault->isLoaded());
        QCOMPARE(vault->GetId(), id);
        // Finding an item inside shows that the index was really read, which the vault's being
        // registered alone would not.
        QVERIFY(static_cast<ZELItemContainer *>(vault)->getItem(QStringLiteral("Inside")));
        QCOMPARE(entriesWithId(id), 1);
        // The name given at the prompt is the vault's own from now on.
        QUuid storedId;
        QString stored;
        ZELCipher cipher = ZELCipherNone;
        QCOMPARE(ZELFileSystem::getVaultInfo(folder + QStringLiteral("/version.dat"), storedId, stored, cipher), 0);
        QCOMPARE(stored, adoptedAs);
        // The vault list carries it with its unwrapped key, under the user's password.
        int result = -1;
        // One and the same entry must match in both id and key. The result starts at -1 and is
        // checked before the match, so a list that could not be read fails as that and not as a
        // missing vault.
        bool listed = false;
        for (const ZELFileSystemEntry &entry : readVaultList(kPassword, &result))
            listed = listed || (entry.id == id && entry.key.toHex() == vault->vaultKey().toHex());
        QCOMPARE(result, 0);
        QVERIFY(listed);
    }

    void cleanupTestCase() { delete w; }
};

BRELWICK_TEST_MAIN(TestVaultsAdopt)
#include "tst_vaults_adopt.moc"
