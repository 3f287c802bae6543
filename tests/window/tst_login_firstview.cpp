// What a real login leaves on screen: the first vault of the list entered (in the history, selected in
// the vault tree), the status bar's two lines, its folders sorted when first opened, and a vault's
// refresh notice that refreshes without moving the user.

#include "windowfixture.h"

#include "vault/zelfolder.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelfilesystemtreemodel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTreeView>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("First-view2");
const QString kVault = QStringLiteral("USB Flash Drive");

QStringList shownNames()
{
    QStringList names;
    ZELFileSystemModel *model = ZELFileSystemModel::getInstance();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data(Qt::DisplayRole).toString().remove(QLatin1Char('\n'));
    return names;
}
} // namespace

class TestLoginFirstView : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;

    template <typename T> T *child(const char *name) { return w->findChild<T *>(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        shortenTimers();
        // Added out of order: the index keeps that order, the view must not.
        buildDriveVault(kPassword, true, vaultFolder(), {QStringLiteral("Zeta"), QStringLiteral("alpha")});
        writeConfig(configFile(), {});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->resize(1100, 760);
        w->show();
        logInPastHowTo(w, kPassword);
        QVERIFY(w->loggedIn());
    }

    void cleanupTestCase() { delete w; }

    // The keys go to the file list after the login: Ctrl+V after a file manager's Copy is no text typed into
    // the search field.
    void keysGoToTheFileList()
    {
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto *details = child<QTreeView>("treeView");
        auto *field = child<QLineEdit>("qSearchLed");
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(details));
        QApplication::clipboard()->setText(QStringLiteral("/home/user/report.txt"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(field->text().isEmpty());
        QApplication::clipboard()->clear();
    }

    void firstVaultEnteredThroughHistory()
    {
        ZELVault *vault = ZELFileSystem::getInstance()->getVaultByName(kVault);
        QVERIFY(vault);
        QCOMPARE(w->shownContainer(), static_cast<ZELItemContainer *>(vault));
        QCOMPARE(w->historyEntries(), QStringList{kVault});
        QVERIFY(child<QAction>("actionMoveBack")->isEnabled());
        // The vault tree follows the shown vault.
        const QModelIndex current = child<QTreeView>("dirView")->currentIndex();
        QCOMPARE(ZELFileSystemTreeModel::getInstance()->itemFromIndex(current), static_cast<ZELItem *>(vault));
        QVERIFY(child<QAction>("actionDetails")->isChecked());
        QVERIFY(!child<QAction>("actionThumbnail")->isChecked());
    }

    // Both lines: the vault's name and cipher, then the free space of its volume.
    void statusBarShowsBothLines()
    {
        const QString text = child<QLabel>("lblStatusText")->text();
        QVERIFY2(text.startsWith(kVault + QStringLiteral(", Vault Protection: AES128\n")), qPrintable(text));
        QVERIFY2(text.contains(MainWindow::tr("free on disk out of")), qPrintable(text));
    }

    void folderSortedWhenFirstOpened()
    {
        ZELVault *vault = ZELFileSystem::getInstance()->getVaultByName(kVault);
        auto *kept = dynamic_cast<ZELItemContainer *>(vault->getItem(QStringLiteral("Kept folder")));
        QVERIFY(kept);
        w->enterContainer(kept);
        QCOMPARE(shownNames(), (QStringList{"alpha", "Zeta"}));
    }

    // A vault's sync scan reports its count: the Synchronize badge follows.
    void syncScanRefreshesTheBadge()
    {
        ZELVault *vault = ZELFileSystem::getInstance()->getVaultByName(kVault);
        auto *synchronize = child<QAction>("actionSynchronize");
        synchronize->setToolTip(QStringLiteral("stale"));
        emit vault->itemSyncScan(0);
        QCoreApplication::processEvents();
        QVERIFY(synchronize->toolTip() != QLatin1String("stale"));
    }

    // A refresh notice for a folder refreshes the view; it neither moves the user into that folder nor
    // saves the vault.
    void refreshNoticeKeepsTheView()
    {
        ZELVault *vault = ZELFileSystem::getInstance()->getVaultByName(kVault);
        child<QAction>("actionMoveHome")->trigger();
        QCOMPARE(w->shownContainer()->GetClassID(), int(ZELItem::ClassFileSystem));
        const QByteArray index = readWholeFile(vaultFolder() + QStringLiteral("/index.dat"));
        emit vault->vaultRefresh(kVault + QStringLiteral("/Kept folder"));
        QCoreApplication::processEvents();
        QCOMPARE(w->shownContainer()->GetClassID(), int(ZELItem::ClassFileSystem));
        QCOMPARE(readWholeFile(vaultFolder() + QStringLiteral("/index.dat")), index);
        // A vault's change notice shows that vault.
        emit vault->vaultChanged(vault);
        QCoreApplication::processEvents();
        QCOMPARE(w->shownContainer(), static_cast<ZELItemContainer *>(vault));
    }
};

BRELWICK_TEST_MAIN(TestLoginFirstView)
#include "tst_login_firstview.moc"
