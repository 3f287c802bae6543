// A rename from the window meets another program's save that holds the vault folder's lock: the window keeps
// answering its events while it waits, and the rename is saved once the lock is free.

#include "editfixture.h"

#include "core/folderlock.h"
#include "vault/zelfilesystem.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>

using namespace window_test;
using namespace edit_test;

class TestEditBusyVault : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ZELVault *home = nullptr;
    QString homeFolder;

private slots:
    void initTestCase()
    {
        shortenTimers();
        installFakeTools();
        writeConfig(configFile(), {});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        homeFolder = brelwick_test::testRoot() + QStringLiteral("/vaults/Home");
        home = makeVault(QStringLiteral("Home"), homeFolder);
        addFile(home, QStringLiteral("a.txt"), "a");
        QCOMPARE(home->save(), 0);
        show(w, home);
    }

    void renameWaitsForAnotherSaveWithTheWindowAlive()
    {
        ZELItem *item = home->getItem(QStringLiteral("a.txt"));
        QVERIFY(item);
        select(w, {item});
        // Another program's save: a lock on another open description of the file excludes this process too.
        Cindral::FolderLock other;
        QCOMPARE(other.acquire(homeFolder + QStringLiteral("/version.dat"), 0), Cindral::FolderLock::Held);
        const int holdMs = 3000;
        QElapsedTimer held;
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer tick;
        tick.setInterval(20);
        connect(&tick, &QTimer::timeout, [&]() { longestGap = qMax(longestGap, sinceTick.restart()); });

        brelwick_test::ModalDriver driver;
        driver.ignore([](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget) != nullptr; });
        driver.expect(QStringLiteral("name dialog"), nameDialog(), [&](QWidget *dialog) -> QString {
            held.start();
            QTimer::singleShot(holdMs, Qt::PreciseTimer, w, [&other]() { other.release(); });
            sinceTick.start();
            tick.start();
            return typeName(QStringLiteral("b.txt"))(dialog);
        });
        action("actionRenameItem")->trigger();
        tick.stop();
        other.release();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(held.isValid());
        QVERIFY2(held.elapsed() >= holdMs - 20, qPrintable(QString::number(held.elapsed())));
        // Frozen, the window would not have answered for the whole hold.
        QVERIFY2(longestGap < holdMs * 2 / 3, qPrintable(QString::number(longestGap)));
        QVERIFY(home->getItem(QStringLiteral("b.txt")));
        QCOMPARE(freshRead(homeFolder, home->vaultKey(), QStringLiteral("b.txt")), QByteArray("a"));
    }

    // The drive goes while the rename waits: the vault leaves the window with the new name unsaved, and the user is
    // told so instead of nothing.
    void vaultGoneDuringTheWaitIsAFailedSave()
    {
        ZELItem *item = home->getItem(QStringLiteral("b.txt"));
        QVERIFY(item);
        select(w, {item});
        Cindral::FolderLock other;
        QCOMPARE(other.acquire(homeFolder + QStringLiteral("/version.dat"), 0), Cindral::FolderLock::Held);
        brelwick_test::ModalDriver driver;
        driver.ignore([](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget) != nullptr; });
        driver.expect(QStringLiteral("name dialog"), nameDialog(), [&](QWidget *dialog) -> QString {
            QTimer::singleShot(300, w, [this]() {
                w->updateView(ZELFileSystem::getInstance());
                home->unload();
            });
            QTimer::singleShot(800, w, [&other]() { other.release(); });
            return typeName(QStringLiteral("c.txt"))(dialog);
        });
        driver.expect(QStringLiteral("not saved"), brelwick_test::ModalDriver::messageBox(),
                      [](QWidget *box) -> QString {
                          const QString text = static_cast<QMessageBox *>(box)->text();
                          if (!text.contains(QLatin1String("could not be saved")))
                              return QStringLiteral("told: ") + text;
                          static_cast<QMessageBox *>(box)->buttons().first()->click();
                          return QString();
                      });
        action("actionRenameItem")->trigger();
        other.release();
        BRELWICK_VERIFY_DRIVER(driver);
        // What the vault folder holds is what it held before the rename.
        QCOMPARE(freshRead(homeFolder, home->vaultKey(), QStringLiteral("b.txt")), QByteArray("a"));
    }

    void cleanupTestCase() { delete w; }

private:
    QAction *action(const char *name) { return w->findChild<QAction *>(QString::fromLatin1(name)); }
};

BRELWICK_TEST_MAIN(TestEditBusyVault)
#include "tst_edit_busyvault.moc"
