// After a login by hand, a double-click on a file row opens the file in the desktop's application, and
// that application's save comes back into the vault.

#include "userfixture.h"

using namespace window_test;
using namespace edit_test;
using namespace user_test;

// Takes one file through the whole trip of opening and saving: it is encrypted into the vault, its
// row is double-clicked, the path the fake tool logged is compared with the expected temporary
// copy, and the vault is read again until the tool's edit shows up there. The window made by the
// login is kept for the class and deleted at the end.
class TestUserOpen : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    QString bin;

private slots:
    void initTestCase()
    {
        // Both intervals are shortened before the login, so that the saved copy is noticed well
        // within the ten seconds allowed below.
        ZELFileWatcher::setSettleMs(100);
        SharedFileWatcher::setPollInterval(100);
        bin = installFakeTools();
        w = loginByHand(&calls);
        QVERIFY(w->loggedIn());
    }

    void cleanupTestCase() { delete w; }

    void doubleClickOpensAndTheSaveComesBack()
    {
        ZELVault *vault = driveVault();
        QVERIFY(vault);
        const QString source = brelwick_test::testRoot() + QStringLiteral("/sources/notes.txt");
        QVERIFY(writeWholeFile(source, "the original"));
        QStringList sources{source};
        QVERIFY(w->encryptItems(kVault, sources));
        show(w, vault);
        ZELItem *notes = static_cast<ZELItemContainer *>(vault)->getItem(QStringLiteral("notes.txt"));
        QVERIFY(notes);
        doubleClickRow(w, notes);
        const QString copy = MainWindow::tempPath + QLatin1Char('/') + vault->GetId().toString() + QLatin1Char('/') +
                             kVault + QStringLiteral("/notes.txt");
        BRELWICK_TRY_COMPARE(QString::fromUtf8(readWholeFile(bin + QStringLiteral("/opened.log"))).trimmed(), copy);
        // The awaited bytes differ from those first encrypted, so only a save that came back into
        // the vault can satisfy this.
        BRELWICK_TRY_COMPARE_WITH_TIMEOUT(freshRead(vaultFolder(), vault->vaultKey(), QStringLiteral("notes.txt")),
                                          QByteArray("edited by the fake editor"), 10000);
        // The folder row opens the folder instead.
        ZELItem *kept = static_cast<ZELItemContainer *>(vault)->getItem(QStringLiteral("Kept folder"));
        doubleClickRow(w, kept);
        QCOMPARE(w->shownContainer(), item_cast<ZELItemContainer *>(kept));
    }
};

BRELWICK_TEST_MAIN(TestUserOpen)
#include "tst_user_open.moc"
