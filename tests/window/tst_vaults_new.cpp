// New Vault: a folder typed into the dialog (parents made) becomes a registered, saved vault whose key
// chain unwraps with the user key; refused folders and names keep what was there; a failed write leaves
// nothing registered and nothing written.

#include "vaultsfixture.h"

#include "core/zelsettings.h"

#include <QStandardPaths>

using namespace window_test;
using namespace vaults_test;

// The slots share one logged-in window and one ZELFileSystem, and Qt Test runs them in the order
// of their declaration, which matters here. createdWithItsParents leaves the vault Travel behind;
// the name clash in refused() and the expected lists of the two write-failure slots count on it.
// unknownCipherSettingDoesNothing leaves a setting under which New Vault does nothing, so a slot
// that creates vaults has to stand before it.
class TestVaultsNew : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    // Runs up over the whole class and is not reset between slots: keyChainWriteFails expects it
    // still at 0, saveFailsAndTheProgramEnds expects 1.
    int quits = 0;

    QString base() const { return brelwick_test::testRoot() + QStringLiteral("/new"); }
    static bool isAtOrBelowFolder(const QString &path, const QString &folder)
    {
        // The added slash keeps a neighbour out: /new/Held2/x starts with /new/Held but not with
        // /new/Held/. The folder's own path gives false. Only folder is cleaned here, so path has
        // to come without doubled slashes or dots.
        return path.startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
    }

    // The New Vault action with the folder typed into its dialog, then the boxes answered with OK.
    QStringList createAt(const QString &path, int boxes, QStringList *dialogSeen = nullptr)
    {
        // The answers are queued before the action is triggered, because its dialogs are dealt
        // with while trigger() is still running; afterwards it would be too late.
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("folder dialog"), fileDialog(), typeFolder(path, dialogSeen));
        for (int i = 0; i < boxes; ++i)
            driver.answerMessageBox(QMessageBox::Ok);
        action(w, "actionNew_Vault")->trigger();
        // The check sits in a lambda because QtTest-style macros leave with a bare return, which a
        // function returning QStringList cannot contain. A failed check is recorded, but the
        // function still goes on and returns the texts.
        [&] { BRELWICK_VERIFY_DRIVER(driver); }();
        return boxTexts(driver);
    }

private slots:
    void initTestCase()
    {
        w = loggedInWindow(&calls);
        // Counts the request to quit, and the run goes on to the later slots after it.
        w->setQuitHookForTest([this] { ++quits; });
    }

    void createdWithItsParents()
    {
        // None of the three levels exists yet. The last one, Travel, becomes the vault's name.
        const QString folder = base() + QStringLiteral("/missing/parents/Travel");
        QStringList dialog;
        QCOMPARE(createAt(folder, 0, &dialog), QStringList());
        QCOMPARE(dialog, (QStringList{QStringLiteral("Please select a location for the new vault:"),
                                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                      QStringLiteral("1"), QStringLiteral("1")}));

        for (const char *name : {"index.dat", "version.dat", "keychain.dat"})
            QVERIFY2(QFileInfo(folder + QLatin1Char('/') + QLatin1String(name)).isFile(), name);
        ZELVault *vault = vaultNamed(QStringLiteral("Travel"));
        QVERIFY(vault);
        QVERIFY(vault->isLoaded());
        QCOMPARE(vault->getFullPhysicalVaultPath(), folder);
        // The window goes on showing the list of vaults; it does not step into the new one.
        QCOMPARE(shownContainer(), static_cast<ZELItemContainer *>(ZELFileSystem::getInstance()));

        // The key chain's entry under the empty name unwraps with the user key to the vault's key.
        ZELKeyChain chain(folder + QStringLiteral("/keychain.dat"));
        QCOMPARE(chain.read(), 0);
        ZELKey wrapped;
        QCOMPARE(chain.getKey(QString(), &wrapped), 0);
        // Decrypts in place: from here on wrapped holds the plain key that the next line compares
        // with the vault's.
        QCOMPARE(wrapped.decrypt(ZELKey(kPassword)), 0);
        QCOMPARE(wrapped.toHex(), vault->vaultKey().toHex());

        // The version file and the vault list, as the next run reads them.
        QUuid id;
        QString stored;
        ZELCipher cipher = ZELCipherNone;
        QCOMPARE(ZELFileSystem::getVaultInfo(folder + QStringLiteral("/version.dat"), id, stored, cipher), 0);
        QCOMPARE(id, vault->GetId());
        QCOMPARE(stored, QStringLiteral("Travel"));
        // Starts at -1 so that the 0 checked below can only come from the read itself.
        int result = -1;
        const ZELFileSystemEntryList list = readVaultList(kPassword, &result);
        QCOMPARE(result, 0);
        QCOMPARE(entryNames(list), (QStringList{QStringLiteral("Travel"), QStringLiteral("USB Flash Drive")}));
        // The entry is picked by id, and the key stored in it must be the vault's own, the same
        // one the key chain gave above.
        for (const ZELFileSystemEntry &entry : list)
            if (entry.id == id)
                QCOMPARE(entry.key.toHex(), vault->vaultKey().toHex());
    }

    // folder is the path typed into the dialog, prepare names what refused() plants there first
    // (empty for nothing), text is the one box expected, and folderAfter tells whether the folder
    // exists once the vault has been refused.
    void refused_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("prepare");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("folderAfter");

        const QString clash = QStringLiteral(
            "A Vault with the name you specified already exists. Specify a different vault name and try again.");
        // Collides with Travel from createdWithItsParents, so names are compared without regard to
        // case. Nothing is planted, yet the folder is expected afterwards, and refused() checks
        // that it gained no files.
        QTest::newRow("name taken in another case")
            << base() + QStringLiteral("/other/travel") << QString() << clash << true;
        QTest::newRow("folder holds a vault")
            << base() + QStringLiteral("/Held") << QStringLiteral("vault")
            << QStringLiteral("The folder %1 already contains a vault. Please choose another folder.")
                   .arg(base() + QStringLiteral("/Held"))
            << true;
        // The planted file is no readable key chain; its presence alone must be enough for a
        // refusal, since writing a new chain over it would destroy the key it may hold.
        QTest::newRow("folder holds a key chain only")
            << base() + QStringLiteral("/Keys") << QStringLiteral("keychain")
            << QStringLiteral("The folder %1 already contains a vault. Please choose another folder.")
                   .arg(base() + QStringLiteral("/Keys"))
            << true;
        // The drive's root holds the settings folder and the default vault.
        const QString root = QDir::cleanPath(drive());
        QTest::newRow("drive root")
            << root << QString()
            << QStringLiteral("The folder %1 holds the settings folder of %2. Please choose another folder.")
                   .arg(root, MainWindow::appTitle())
            << true;
        QTest::newRow("settings folder")
            << settingsFolder() << QString()
            << QStringLiteral("The folder %1 is the settings folder of %2. Please choose another folder.")
                   .arg(settingsFolder(), MainWindow::appTitle())
            << true;
        // The folder "made" does not exist either, so looking at the direct parent is not enough
        // to find the vault above.
        const QString inDefault = vaultFolder() + QStringLiteral("/made/New");
        QTest::newRow("inside the default vault")
            << inDefault << QString()
            << QStringLiteral(
                   "The folder %1 lies inside the vault folder %2. Please choose a folder outside every vault.")
                   .arg(inDefault, vaultFolder())
            << false;
        // This vault is only on the drive and not registered, so it has to be recognised by its
        // files.
        const QString inTheirs = base() + QStringLiteral("/Theirs/New");
        QTest::newRow("inside a vault not in the list")
            << inTheirs << QStringLiteral("vault above")
            << QStringLiteral(
                   "The folder %1 lies inside the vault folder %2. Please choose a folder outside every vault.")
                   .arg(inTheirs, base() + QStringLiteral("/Theirs"))
            << false;
        // The planted vault lies two levels down, in deep/Theirs, so a look at the direct
        // subfolders would miss it.
        const QString outer = base() + QStringLiteral("/Outer");
        QTest::newRow("holds a vault not in the list")
            << outer << QStringLiteral("vault below")
            << QStringLiteral("The folder %1 holds the vault folder %2. Please choose a folder that holds no vault.")
                   .arg(outer, outer + QStringLiteral("/deep/Theirs"))
            << true;
        // The name comes from the last part of the path and is refused before a folder is made for
        // it.
        QTest::newRow("name with a bar") << base() + QStringLiteral("/bar/a|b") << QString()
                                         << QStringLiteral("The name \"a|b\" cannot be used for a vault. A vault name "
                                                           "must not be empty or contain the character \"|\".")
                                         << false;
    }
    void refused()
    {
        QFETCH(QString, folder);
        QFETCH(QString, prepare);
        QFETCH(QString, text);
        QFETCH(bool, folderAfter);
        if (prepare == QLatin1String("vault"))
            makeVaultFolder(folder, QStringLiteral("Held elsewhere"), QStringLiteral("theirs"));
        else if (prepare == QLatin1String("vault above"))
            makeVaultFolder(QFileInfo(folder).path(), QStringLiteral("Theirs"), QStringLiteral("theirs"));
        else if (prepare == QLatin1String("vault below"))
            makeVaultFolder(folder + QStringLiteral("/deep/Theirs"), QStringLiteral("Theirs"),
                            QStringLiteral("theirs"));
        else if (prepare == QLatin1String("keychain"))
            QVERIFY(writeWholeFile(folder + QStringLiteral("/keychain.dat"), "their only key"));
        // Taken after the planting, so the planted files count among those that must survive.
        const QMap<QString, QByteArray> before = snapshot(folder);
        const QStringList namesBefore = listTree(folder);
        // Compared as before and after rather than with fixed numbers, since the earlier slots
        // decide how many vaults there are.
        const int vaults = ZELFileSystem::getInstance()->children().size();
        const int entries = ZELFileSystem::getInstance()->vaultEntries().size();

        QCOMPARE(createAt(folder, 1), QStringList{text});
        QCOMPARE(QFileInfo(folder).isDir(), folderAfter);
        // The vault list is written again after every New Vault, refused or not: where it lies, nothing but it
        // may differ, and nothing may be added.
        if (isAtOrBelowFolder(vaultList(), folder))
            QCOMPARE(listTree(folder), namesBefore);
        else
            QCOMPARE(snapshot(folder), before);
        QCOMPARE(ZELFileSystem::getInstance()->children().size(), vaults);
        QCOMPARE(ZELFileSystem::getInstance()->vaultEntries().size(), entries);
    }

    // A key chain that cannot be written: the vault goes again, with every file and folder this run made.
    void keyChainWriteFails()
    {
        const QString folder = base() + QStringLiteral("/fresh/Broken");
        failWritesOf(QStringLiteral("keychain.dat"));
        const QStringList texts = createAt(folder, 1);
        // Writing is restored before the first check: a failing QCOMPARE leaves the slot at once
        // and would carry the write failure into the next ones.
        failWritesOf(QString());
        QCOMPARE(texts,
                 QStringList{
                     QStringLiteral("The new vault could not be written to %1, so it was not created.").arg(folder)});
        // Looks at the parent "fresh", not just at Broken: it was made by this run as well and has
        // to go with it.
        QVERIFY(!QFileInfo::exists(base() + QStringLiteral("/fresh")));
        QVERIFY(!vaultNamed(QStringLiteral("Broken")));
        int result = -1;
        QCOMPARE(entryNames(readVaultList(kPassword, &result)),
                 (QStringList{QStringLiteral("Travel"), QStringLiteral("USB Flash Drive")}));
        QCOMPARE(result, 0);
        // Unlike a failed save of the vault's index, a failed key chain does not end the program.
        QCOMPARE(quits, 0);
    }

    // A failed save ends the program, but no entry of the broken vault reaches the vault list first.
    void saveFailsAndTheProgramEnds()
    {
        const QString folder = base() + QStringLiteral("/kept");
        // The folder exists beforehand with a file of the user's, so the cleanup may remove only
        // what the run itself wrote; the listing at the end must show notes.txt alone.
        QVERIFY(writeWholeFile(folder + QStringLiteral("/notes.txt"), "mine"));
        failWritesOf(QStringLiteral("index.dat"));
        const QStringList texts = createAt(folder, 1);
        failWritesOf(QString());
        QCOMPARE(texts, QStringList{QStringLiteral("Unable to write vault structure. This program cannot continue.")});
        QCOMPARE(quits, 1);
        QVERIFY(!vaultNamed(QStringLiteral("kept")));
        // Checks the entries in memory, from which a later write of the vault list could otherwise
        // pick up the broken vault.
        QCOMPARE(entryNames(ZELFileSystem::getInstance()->vaultEntries()),
                 (QStringList{QStringLiteral("Travel"), QStringLiteral("USB Flash Drive")}));
        QCOMPARE(listTree(folder), QStringList{QStringLiteral("notes.txt")});
    }

    // A cipher setting outside 1 to 4 makes the action do nothing: no dialog at all.
    void unknownCipherSettingDoesNothing()
    {
        ZELSettings *settings = ZELSettings::getInstance();
        settings->setValue(QStringLiteral("encryptionMethod"), 7);
        QCOMPARE(settings->write(), 0);
        // The window has to read the settings again to take up the 7 just written.
        w->readSettings();
        // Nothing is queued, so a dialog that did open would turn up in seen().
        brelwick_test::ModalDriver driver;
        action(w, "actionNew_Vault")->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(driver.seen().isEmpty());
    }

    void cleanupTestCase() { delete w; }

private:
    // The root of the shared view model, which is the container the window is showing at the
    // moment.
    static ZELItemContainer *shownContainer() { return ZELFileSystemModel::getInstance()->rootItem(); }
};

BRELWICK_TEST_MAIN(TestVaultsNew)
#include "tst_vaults_new.moc"
