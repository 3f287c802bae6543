// After a login by hand, Copy, Cut and Paste with the keyboard: Ctrl+C on a file row and Ctrl+V on a
// folder row copies it there, Ctrl+X and Ctrl+V moves it, and Paste stays off where the copied item
// cannot go.

#include "userfixture.h"

#include <QProgressDialog>

using namespace window_test;
using namespace edit_test;
using namespace user_test;

class TestUserClipboard : public QObject, public ByHandWindow
{
    Q_OBJECT

    QAction *paste() { return w->findChild<QAction *>(QStringLiteral("actionPasteItem")); }

    void press(Qt::Key key)
    {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(details(w), key, Qt::ControlModifier);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(logInByHand());
        vault->addFolder(QStringLiteral("Other"));
        QStringList sources;
        for (const char *name : {"a.txt", "b.txt"})
        {
            sources << brelwick_test::testRoot() + QStringLiteral("/sources/") + QLatin1String(name);
            QVERIFY(writeWholeFile(sources.last(), QByteArray("bytes of ") + name));
        }
        QVERIFY(w->encryptItems(kVault, sources));
        show(w, vault);
    }

    void cleanupTestCase() { delete w; }

    void copyWithTheKeyboard()
    {
        brelwick_test::ModalDriver driver;
        driver.ignore([](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget) != nullptr; });
        clickRow(w, item(QStringLiteral("a.txt")));
        press(Qt::Key_C);
        // A file row is no place to paste into, nor is the folder the item came from.
        clickRow(w, item(QStringLiteral("a.txt")));
        QVERIFY(!paste()->isEnabled());
        press(Qt::Key_V);
        QCOMPARE(static_cast<ZELItemContainer *>(vault)->getItemCount(), 4);

        clickRow(w, item(QStringLiteral("Kept folder")));
        QVERIFY(paste()->isEnabled());
        press(Qt::Key_V);
        BRELWICK_TRY_COMPARE(freshRead(vaultFolder(), vault->vaultKey(), QStringLiteral("Kept folder/a.txt")),
                             QByteArray("bytes of a.txt"));
        QCOMPARE(freshRead(vaultFolder(), vault->vaultKey(), QStringLiteral("a.txt")), QByteArray("bytes of a.txt"));
        // A copied set is pasted once.
        clickRow(w, item(QStringLiteral("Other")));
        QVERIFY(!paste()->isEnabled());
        BRELWICK_VERIFY_DRIVER(driver);
    }

    void moveWithTheKeyboard()
    {
        brelwick_test::ModalDriver driver;
        driver.ignore([](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget) != nullptr; });
        show(w, vault);
        clickRow(w, item(QStringLiteral("b.txt")));
        press(Qt::Key_X);
        clickRow(w, item(QStringLiteral("Other")));
        QVERIFY(paste()->isEnabled());
        press(Qt::Key_V);
        BRELWICK_TRY_COMPARE(freshRead(vaultFolder(), vault->vaultKey(), QStringLiteral("Other/b.txt")),
                             QByteArray("bytes of b.txt"));
        QVERIFY(!item(QStringLiteral("b.txt")));
        QCOMPARE(freshRead(vaultFolder(), vault->vaultKey(), QStringLiteral("b.txt")), QByteArray("<no item>"));
        BRELWICK_VERIFY_DRIVER(driver);
    }
};

BRELWICK_TEST_MAIN(TestUserClipboard)
#include "tst_user_clipboard.moc"
