// A rename from the window meets another program's save that holds the vault folder's lock: the window keeps
// answering its events while it waits, and the rename is saved once the lock is free.

#include "editfixture.h"
#include "heldsaves.h"

#include "core/atomicfile.h"
#include "core/folderlock.h"
#include "sync/zelvaultproperty.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelsavejournal.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

using namespace window_test;
using namespace edit_test;

class TestEditBusyVault : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ZELVault *home = nullptr;
    ZELVault *mend = nullptr;
    int mendRounds = 0;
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

    // Work of this program on the vault holds its saves (an add's or a sync run's commit on its own thread): a rename
    // from the window waits in the box with the window alive, then saves.
    void renameWaitsForThisProgramsSaveWithTheWindowAlive()
    {
        addFile(home, QStringLiteral("e.txt"), "e");
        QCOMPARE(home->save(), 0);
        w->updateView(home);
        ZELItem *item = home->getItem(QStringLiteral("e.txt"));
        QVERIFY(item);
        select(w, {item});
        const int holdMs = 3000;
        std::atomic<bool> holding{false};
        std::thread holder;
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer tick;
        tick.setInterval(20);
        connect(&tick, &QTimer::timeout, [&]() { longestGap = qMax(longestGap, sinceTick.restart()); });
        brelwick_test::ModalDriver driver;
        driver.ignore([](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget) != nullptr; });
        driver.expect(QStringLiteral("name dialog"), nameDialog(), [&](QWidget *dialog) -> QString {
            holder = std::thread([&]() {
                std::lock_guard<std::mutex> saving(home->saveMutex());
                holding = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
            });
            while (!holding)
                std::this_thread::yield();
            sinceTick.start();
            tick.start();
            return typeName(QStringLiteral("f.txt"))(dialog);
        });
        action("actionRenameItem")->trigger();
        tick.stop();
        longestGap = qMax(longestGap, sinceTick.elapsed());
        if (holder.joinable())
            holder.join();
        BRELWICK_VERIFY_DRIVER(driver);
        // Frozen, the window would not have answered for the whole hold.
        QVERIFY2(longestGap < holdMs * 2 / 3, qPrintable(QString::number(longestGap)));
        QVERIFY(home->getItem(QStringLiteral("f.txt")));
        QCOMPARE(freshRead(homeFolder, home->vaultKey(), QStringLiteral("f.txt")), QByteArray("e"));
    }

    // A paste of items within the vault saves it from the window: while work of this program holds the vault's saves
    // it waits in the box with the window alive, then saves.
    void pasteWaitsForThisProgramsSaveWithTheWindowAlive()
    {
        ZELFolder *into = home->addFolder(QStringLiteral("Into"));
        QVERIFY(into);
        addFile(home, QStringLiteral("p.txt"), "p");
        QCOMPARE(home->save(), 0);
        w->updateView(home);
        select(w, {home->getItem(QStringLiteral("p.txt"))});
        action("actionCopyItem")->trigger();
        w->updateView(into);
        QVERIFY(w->isPasteAvailable(false));
        brelwick_test::ModalDriver driver;
        driver.ignore([](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget) != nullptr; });
        HeldSaves held(home);
        action("actionPasteItem")->trigger();
        const qint64 longest = held.longestStall();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY2(longest < HeldSaves::kHoldMs * 2 / 3, qPrintable(QString::number(longest)));
        QCOMPARE(freshRead(homeFolder, home->vaultKey(), QStringLiteral("Into/p.txt")), QByteArray("p"));
        w->updateView(home);
    }

    // Files cut in a file manager and pasted into the vault: their sources go once the vault is saved. While other
    // work of this program holds the vault's saves (here from the end of the paste's own commit on), that save waits
    // in the box with the window alive.
    void movedSourcesWaitForThisProgramsSaveWithTheWindowAlive()
    {
        const QString source = brelwick_test::testRoot() + QStringLiteral("/cut/m.txt");
        brelwick_test::makeFile(source, "m");
        auto *data = new QMimeData;
        data->setData(QStringLiteral("x-special/gnome-copied-files"),
                      "cut\n" + QUrl::fromLocalFile(source).toEncoded());
        QGuiApplication::clipboard()->setMimeData(data);
        w->updateView(home);
        select(w, {});
        HeldSaves held(home, true);
        const QThread *gui = QThread::currentThread();
        // An index file written by the batch's commit: the hold comes as soon as the commit lets the saves go.
        Cindral::AtomicFile::setFailureInjector([&](Cindral::AtomicFile::Step step, const QString &target) {
            if (step == Cindral::AtomicFile::StepRename && QThread::currentThread() != gui &&
                QFileInfo(target).fileName().size() != 32)
                held.start();
            return false;
        });
        brelwick_test::ModalDriver driver;
        driver.ignore([](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget) != nullptr; });
        action("actionPasteItem")->trigger();
        Cindral::AtomicFile::setFailureInjector({});
        const qint64 longest = held.longestStall();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(held.held());
        QVERIFY2(longest < HeldSaves::kHoldMs * 2 / 3, qPrintable(QString::number(longest)));
        QCOMPARE(freshRead(homeFolder, home->vaultKey(), QStringLiteral("m.txt")), QByteArray("m"));
        QVERIFY(!QFileInfo::exists(source));
    }

    // A damaged file the user answers to delete: the vault is saved once the other work of this program that holds its
    // saves lets them go, from the event loop, with the window alive meanwhile.
    void deletedDamagedFileWaitsForThisProgramsSaveWithTheWindowAlive()
    {
        ZELFile *bad = addFile(home, QStringLiteral("bad.bin"), "bad");
        QCOMPARE(home->save(), 0);
        QVERIFY(writeWholeFile(bad->getFullPhysicalFileName(), QByteArray(600, 'x')));
        w->updateView(home);
        std::unique_ptr<HeldSaves> held;
        brelwick_test::ModalDriver driver;
        driver.ignore([](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget) != nullptr; });
        driver.expect(QStringLiteral("delete the damaged file"), brelwick_test::ModalDriver::messageBox(),
                      [&](QWidget *widget) -> QString {
                          auto *box = static_cast<QMessageBox *>(widget);
                          if (!box->text().contains(QLatin1String("is invalid")))
                              return QStringLiteral("asked: ") + box->text();
                          for (QAbstractButton *button : box->buttons())
                              if (button->text().trimmed() == QLatin1String("Yes"))
                              {
                                  held = std::make_unique<HeldSaves>(home);
                                  button->click();
                                  return QString();
                              }
                          return QStringLiteral("no Yes button");
                      });
        w->on_treeView_doubleClicked(indexOf(bad));
        QVERIFY(held);
        QTRY_VERIFY_WITH_TIMEOUT(!isContainerModified(home), brelwick_test::scaledMs(10000));
        const qint64 longest = held->longestStall();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY2(longest < HeldSaves::kHoldMs * 2 / 3, qPrintable(QString::number(longest)));
        QVERIFY(!home->getItem(QStringLiteral("bad.bin")));
        QCOMPARE(freshRead(homeFolder, home->vaultKey(), QStringLiteral("bad.bin")), QByteArray("<no item>"));
    }

    // The index repair in the vault's properties while work of this program saves the vault (an add's or a sync run's
    // commit on its own thread holds the vault's saves and, while it writes the indexes, the vault's lock), or another
    // program does: the repair waits in the box that names the vault with the window alive, then repairs and saves. A
    // vault that goes meanwhile (a pulled drive) ends the repair with a box that says its index files stayed as they
    // were.
    void repairWaitsForOtherSavesWithTheWindowAlive_data()
    {
        QTest::addColumn<bool>("withTree");
        QTest::addColumn<bool>("otherProgram");
        QTest::addColumn<bool>("goesMidway");
        QTest::newRow("the saves held") << false << false << false;
        QTest::newRow("the saves and the vault's lock held") << true << false << false;
        QTest::newRow("another program saves the vault") << false << true << false;
        QTest::newRow("the vault goes while the repair waits") << false << false << true;
    }
    void repairWaitsForOtherSavesWithTheWindowAlive()
    {
        QFETCH(bool, withTree);
        QFETCH(bool, otherProgram);
        QFETCH(bool, goesMidway);
        const QString folder = brelwick_test::testRoot() + QStringLiteral("/vaults/Mend");
        if (!mend)
        {
            mend = makeVault(QStringLiteral("Mend"), folder);
            QVERIFY(mend);
            addFile(mend, QStringLiteral("m.txt"), "m");
            QCOMPARE(mend->save(), 0);
        }
        QVERIFY(mend->isLoaded());
        const ZELKey key = mend->vaultKey();
        // A content file that no index names: the repair brings it back.
        const QString lostName = QStringLiteral("lost%1.txt").arg(++mendRounds);
        ZELFile *lost = addFile(mend, lostName, "lost");
        QVERIFY(lost);
        QCOMPARE(mend->save(), 0);
        {
            ZELItemTryLocker locker(mend, true, -1);
            mend->unloadRecursively_imp(lost);
        }
        mend->setSaveNeeded();
        QCOMPARE(mend->save(), 0);
        QCOMPARE(freshRead(folder, key, lostName), QByteArray("<no item>"));
        show(w, mend);
        select(w, {});

        std::unique_ptr<HeldSaves> held;
        // Another program's save: a lock on another open description of the version file excludes this process too.
        Cindral::FolderLock other;
        QElapsedTimer sinceLook;
        qint64 longestGap = 0;
        QString boxText;
        QTimer look;
        connect(&look, &QTimer::timeout, [&]() {
            longestGap = qMax(longestGap, sinceLook.restart());
            for (QProgressDialog *box : w->findChildren<QProgressDialog *>())
                if (box->isVisible() && boxText.isEmpty())
                {
                    boxText = box->labelText();
                    if (goesMidway)
                    {
                        w->updateView(ZELFileSystem::getInstance());
                        mend->unload();
                    }
                }
        });
        brelwick_test::ModalDriver driver;
        driver.ignore([](QWidget *widget) {
            return qobject_cast<QProgressDialog *>(widget) != nullptr ||
                   widget->objectName() == QLatin1String("repairProgress");
        });
        driver.expect(
            QStringLiteral("the vault's properties"),
            [](QWidget *widget) { return qobject_cast<ZelVaultProperty *>(widget) != nullptr; },
            [&](QWidget *widget) -> QString {
                auto *properties = static_cast<ZelVaultProperty *>(widget);
                auto *repair = properties->findChild<QPushButton *>(QStringLiteral("btnRepair"));
                if (!repair)
                    return QStringLiteral("no Repair button");
                connect(properties, &ZelVaultProperty::repairFinished, properties, &QDialog::reject,
                        Qt::QueuedConnection);
                if (!otherProgram)
                    held = std::make_unique<HeldSaves>(mend, false, withTree);
                else if (other.acquire(folder + QStringLiteral("/version.dat"), 0) != Cindral::FolderLock::Held)
                    return QStringLiteral("the version file's lock was not taken");
                else
                    QTimer::singleShot(HeldSaves::kHoldMs, Qt::PreciseTimer, w, [&other]() { other.release(); });
                sinceLook.start();
                look.start(20);
                QTimer::singleShot(0, repair, &QPushButton::click);
                return QString();
            });
        QString outcome;
        driver.expect(
            QStringLiteral("the repair's outcome"),
            [](QWidget *widget) { return qobject_cast<QMessageBox *>(widget) != nullptr; },
            [&outcome](QWidget *widget) -> QString {
                auto *box = static_cast<QMessageBox *>(widget);
                outcome = box->text();
                box->button(QMessageBox::Ok)->click();
                return QString();
            });
        action("actionVaultProperty")->trigger();
        look.stop();
        other.release();
        QVERIFY(held || otherProgram);
        const qint64 longest = held ? held->longestStall() : qMax(longestGap, sinceLook.elapsed());
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(boxText, otherProgram ? QStringLiteral("Waiting for another program that is saving the vault Mend ...")
                                       : QStringLiteral("Waiting for the vault Mend to finish saving ..."));
        QCOMPARE(freshRead(folder, key, QStringLiteral("m.txt")), QByteArray("m"));
        if (goesMidway)
        {
            QCOMPARE(outcome, QStringLiteral("The repaired index could not be saved; the vault's index files were left "
                                             "as they were."));
            QCOMPARE(freshRead(folder, key, lostName), QByteArray("<no item>"));
            return;
        }
        // Frozen, the window would not have answered for the rest of the hold.
        QVERIFY2(longest < HeldSaves::kHoldMs * 2 / 3, qPrintable(QString::number(longest)));
        QVERIFY2(outcome.contains(QLatin1String("completed successfully")), qPrintable(outcome));
        QCOMPARE(freshRead(folder, key, lostName), QByteArray("lost"));
    }

    // The vault itself renamed. Its version file, which names it too, is the file whose lock keeps the saves of
    // programs sharing the vault folder apart. A save that fails (a full disk) leaves the version file and the root
    // index both with the old name; one that waits for another program's save leaves the version file alone until
    // the lock is free (replaced meanwhile, its lock would let a third program in), then both take the new name.
    void vaultRenameGoesIntoBothFilesInOneStep()
    {
        const QString version = homeFolder + QStringLiteral("/version.dat");
        const auto stored = [&]() {
            QFile file(version);
            if (!file.open(QIODevice::ReadOnly))
                return QStringLiteral("<unread>");
            QDataStream in(&file);
            in.setVersion(QDataStream::Qt_5_9);
            quint32 format = 0;
            QUuid id;
            qint32 type = 0, cipher = 0;
            QString name;
            in >> format >> id >> type >> cipher >> name;
            ZELVault fresh(nullptr, QStringLiteral("fresh"), homeFolder, ZELCipherAES128, home->vaultKey());
            return name + QLatin1Char('|') + (fresh.load() == 0 ? fresh.GetName() : QStringLiteral("<no load>"));
        };
        const QString oldName = home->GetName();
        QCOMPARE(stored(), oldName + QLatin1Char('|') + oldName);
        ZELFileSystem *root = ZELFileSystem::getInstance();

        const auto rename = [&](const QString &name, const std::function<void(brelwick_test::ModalDriver &)> &more,
                                const std::function<void()> &answered = {}) {
            show(w, root);
            select(w, {home});
            brelwick_test::ModalDriver driver;
            driver.ignore([](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget) != nullptr; });
            driver.expect(QStringLiteral("name dialog"), nameDialog(), [&](QWidget *dialog) {
                if (answered)
                    answered();
                return typeName(name)(dialog);
            });
            more(driver);
            action("actionRenameItem")->trigger();
            BRELWICK_VERIFY_DRIVER(driver);
        };

        Cindral::AtomicFile::setFailureInjector([](Cindral::AtomicFile::Step step, const QString &target) {
            return step == Cindral::AtomicFile::StepSync && target.endsWith(QLatin1String("/index.dat"));
        });
        rename(QStringLiteral("Full"), [](brelwick_test::ModalDriver &driver) {
            driver.expect(QStringLiteral("not saved"), brelwick_test::ModalDriver::messageBox(),
                          [](QWidget *box) -> QString {
                              static_cast<QMessageBox *>(box)->buttons().first()->click();
                              return QString();
                          });
        });
        Cindral::AtomicFile::setFailureInjector({});
        // Never one name in one file and another in the other (a later save may have written the new one since).
        const QString afterFailure = stored();
        QVERIFY2(afterFailure == oldName + QLatin1Char('|') + oldName || afterFailure == QStringLiteral("Full|Full"),
                 qPrintable(afterFailure));

        Cindral::FolderLock other;
        QCOMPARE(other.acquire(version, 0), Cindral::FolderLock::Held);
        const QByteArray before = readWholeFile(version);
        bool checked = false;
        bool kept = false;
        rename(
            QStringLiteral("Away"), [](brelwick_test::ModalDriver &) {},
            [&]() {
                QTimer::singleShot(600, w, [&]() {
                    checked = true;
                    kept = ZELSaveJournal::isFolderBusy(homeFolder) && readWholeFile(version) == before;
                    other.release();
                });
            });
        other.release();
        QVERIFY(checked);
        QVERIFY2(kept, "the version file was replaced while another program's save held its lock");
        QCOMPARE(stored(), QStringLiteral("Away|Away"));
        show(w, home);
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

    // The lock saves a changed vault while work of this program holds its saves: the login page is in front at once,
    // a box names the vault while the lock waits with the window alive, and the vault is saved and unloaded before
    // the lock ends.
    void lockWaitsForThisProgramsSaveWithTheWindowAlive()
    {
        const QString folder = brelwick_test::testRoot() + QStringLiteral("/vaults/Work");
        ZELVault *work = makeVault(QStringLiteral("Work"), folder);
        QVERIFY(work && work->isLoaded());
        const ZELKey key = work->vaultKey();
        show(w, work);
        addFile(work, QStringLiteral("w.txt"), "w");
        work->setSaveNeeded();
        QString boxText;
        bool loginInFront = false;
        QTimer look;
        connect(&look, &QTimer::timeout, [&]() {
            for (QProgressDialog *box : w->findChildren<QProgressDialog *>())
                if (box->isVisible() && boxText.isEmpty())
                {
                    boxText = box->labelText();
                    loginInFront = w->isLocked();
                }
        });
        look.start(50);
        HeldSaves held(work);
        action("actionLock")->trigger();
        const qint64 longest = held.longestStall();
        look.stop();
        QVERIFY2(longest < HeldSaves::kHoldMs * 2 / 3, qPrintable(QString::number(longest)));
        QCOMPARE(boxText, QStringLiteral("Waiting for the vault Work to finish saving ..."));
        QVERIFY(loginInFront);
        QVERIFY(w->isLocked());
        QVERIFY(!work->isLoaded());
        for (QProgressDialog *box : w->findChildren<QProgressDialog *>())
            QVERIFY(!box->isVisible());
        QCOMPARE(freshRead(folder, key, QStringLiteral("w.txt")), QByteArray("w"));
    }

    void cleanupTestCase() { delete w; }

private:
    QAction *action(const char *name) { return w->findChild<QAction *>(QString::fromLatin1(name)); }
};

BRELWICK_TEST_MAIN(TestEditBusyVault)
#include "tst_edit_busyvault.moc"
