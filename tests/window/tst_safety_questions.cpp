// Questions asked in the middle of an action while the world changes: a drive pulled, the idle lock
// firing. After every answer the action finds its items again by path and ends quietly when they went;
// a batch stops only when its own vault goes, and then says so.

#include "editfixture.h"
#include "filesfixture.h"
#include "upkeepfixture.h"

#include "dialogs/zelbrowsefolderdialog.h"

#include <QAction>
#include <QClipboard>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <atomic>

using namespace window_test;
using namespace upkeep_test;
using brelwick_test::ModalDriver;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");

QString media(const QString &name)
{
    return brelwick_test::testRoot() + QStringLiteral("/media/") + name;
}

// Waits with the event loop running; usable inside a driver's action.
bool waitFor(const std::function<bool()> &done, int ms = 20000)
{
    return brelwick_test::waitUntil(done, ms);
}
} // namespace

class TestSafetyQuestions : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ZELFileSystemEntry alpha, beta;
    QString plain;

    QAction *action(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }
    ZELVault *vaultOf(const ZELFileSystemEntry &e) const { return vaultWithId(e.id); }
    QString mountOf(const ZELFileSystemEntry &e) const
    {
        return e.location == QLatin1String("SER-A") ? QStringLiteral("a") : QStringLiteral("b");
    }

    // The drive of the vault leaves the table and its mount point goes (unless it went already); the mount poll
    // unloads the vault. Without `wait`, the caller waits for that itself: an answer to a box may run inside a
    // pass of the poll that waits with events (a look at vault folders), and no later pass can start under it.
    QString pull(const ZELFileSystemEntry &e, bool wait = true)
    {
        attached().remove(e.location);
        if (QFileInfo::exists(media(mountOf(e))) &&
            !QDir().rename(media(mountOf(e)), media(mountOf(e) + QStringLiteral("-pulled"))))
            return QStringLiteral("mount point not renamed");
        isUnmount = true;
        if (wait && !waitFor([this, e] { return !isUnmount && !vaultOf(e)->isLoaded(); }))
            return QStringLiteral("the poll did not unload the vault");
        return QString();
    }

    // The idle timer runs out now, as after the idle minutes.
    QString idleLock()
    {
        QTimer *timer = w->idleTimerForTest();
        const int interval = timer->interval();
        timer->start(1);
        const bool locked = waitFor([this] { return w->isLocked(); });
        timer->setInterval(interval);
        return locked ? QString() : QStringLiteral("no lock");
    }

    // Logged in, both drives in, both vaults loaded, Alpha shown.
    void ready()
    {
        for (const ZELFileSystemEntry *e : {&alpha, &beta})
        {
            if (attached().contains(e->location))
                continue;
            QVERIFY(QDir().rename(media(mountOf(*e) + QStringLiteral("-pulled")), media(mountOf(*e))));
            attached().insert(e->location, mountPoint(mountOf(*e)));
            volumeEvent(true);
        }
        if (!w->loggedIn())
        {
            ModalDriver driver;
            submitPassword(w, kPassword);
            BRELWICK_VERIFY_DRIVER(driver);
        }
        QVERIFY(w->loggedIn());
        for (const ZELFileSystemEntry *e : {&alpha, &beta})
            BRELWICK_TRY_VERIFY(vaultOf(*e)->isLoaded());
        edit_test::show(w, vaultOf(alpha));
    }

    ZELFile *fileIn(const ZELFileSystemEntry &e, const QString &name, const QByteArray &content)
    {
        ZELVault *vault = vaultOf(e);
        ZELFile *file = item_cast<ZELFile *>(vault->getItem(name));
        if (!file)
            file = edit_test::addFile(vault, name, content);
        if (vault->save() != 0)
            qWarning("vault not saved");
        return file;
    }

    // In a folder of its own for each row: a file dialog may still hold an earlier listing of a folder.
    QString plainFile(const QString &name, const QByteArray &content)
    {
        const QString path = plain + QLatin1Char('/') +
                             QString::fromLatin1(QTest::currentDataTag())
                                 .replace(QRegularExpression(QStringLiteral("[/?*]")), QStringLiteral("-")) +
                             QLatin1Char('/') + name; // the file dialog takes "?" and "*" for wildcards
        brelwick_test::makeFile(path, content);
        return path;
    }

private slots:
    void initTestCase()
    {
        shortenTimers();
        ZELTimeouts::setIdleMinuteMs(600000);
        installDriveTable();
        attached().insert(QStringLiteral("SER-A"), mountPoint(QStringLiteral("a")));
        attached().insert(QStringLiteral("SER-B"), mountPoint(QStringLiteral("b")));
        ZELStickManager::update();
        alpha = makeVault(QStringLiteral("Alpha"), media(QStringLiteral("a/Alpha")), ZELVaultFlashDrive,
                          QStringLiteral("SER-A"), QStringLiteral("Alpha"), kPassword, QStringLiteral("Inside Alpha"));
        beta = makeVault(QStringLiteral("Beta"), media(QStringLiteral("b/Beta")), ZELVaultFlashDrive,
                         QStringLiteral("SER-B"), QStringLiteral("Beta"), kPassword, QStringLiteral("Inside Beta"));
        writeVaultList({alpha, beta}, kPassword);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        {
            ZELSettings store;
            store.setFileName(configFile());
            store.read();
            store.setValue(QStringLiteral("MinuteOfTimeOut"), 1);
            QCOMPARE(store.write(), 0);
        }
        plain = brelwick_test::testRoot() + QStringLiteral("/plain");
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->resize(900, 600);
        w->show();
    }

    // action: what the user starts; question: the window it asks in the middle; event: what happens while
    // that question is open. Every row ends without a crash and without a box the row does not expect.
    void questionsWhileTheWorldChanges_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("after"); // the box that follows the answer, "" for none
        QTest::newRow("open a damaged file / delete it? / its drive pulled") << "open"
                                                                             << "pull own"
                                                                             << "";
        QTest::newRow("new folder / already exists / idle lock") << "new folder"
                                                                 << "idle lock"
                                                                 << "";
        QTest::newRow("rename / name dialog / idle lock") << "rename"
                                                          << "idle lock"
                                                          << "";
        QTest::newRow("delete / really? / its drive pulled") << "delete"
                                                             << "pull own"
                                                             << "";
        QTest::newRow("add files / replace? / idle lock") << "add"
                                                          << "idle lock"
                                                          << "";
        QTest::newRow("file manager paste / replace? / idle lock") << "paste files"
                                                                   << "idle lock"
                                                                   << "";
        QTest::newRow("paste items / replace? / idle lock") << "paste items"
                                                            << "idle lock"
                                                            << "";
        QTest::newRow("move to folder / replace? / idle lock") << "move"
                                                               << "idle lock"
                                                               << "";
        QTest::newRow("file manager paste / replace? / another drive pulled") << "paste files"
                                                                              << "pull other"
                                                                              << "";
        QTest::newRow("file manager paste / replace? / its drive pulled")
            << "paste files"
            << "pull own"
            << "The vault Alpha is no longer available, so the batch was stopped before its end.";
    }
    void questionsWhileTheWorldChanges()
    {
        QFETCH(QString, action);
        QFETCH(QString, event);
        QFETCH(QString, after);
        ready();
        ZELVault *own = vaultOf(alpha);
        // Added in descending order of their names: the clash comes first, the new file after the question.
        const QString clash = plainFile(QStringLiteral("z-clash.txt"), "from the computer");
        const QString fresh = plainFile(QStringLiteral("a-new.txt"), "new");
        fileIn(alpha, QStringLiteral("z-clash.txt"), "in the vault");
        if (own->getItem(QStringLiteral("a-new.txt")))
        {
            own->deleteItem(QStringLiteral("a-new.txt"));
            QCOMPARE(own->save(), 0);
        }
        edit_test::show(w, own);

        auto happen = [this, event]() -> QString {
            if (event == QLatin1String("idle lock"))
                return idleLock();
            return pull(event == QLatin1String("pull own") ? alpha : beta);
        };
        // The lock closes the question itself; otherwise the first button answers it (" Yes ", Yes).
        auto duringQuestion = [happen, event](QWidget *box) -> QString {
            const QString failed = happen();
            if (!failed.isEmpty())
                return failed;
            if (event == QLatin1String("idle lock"))
                return QString();
            if (auto *message = qobject_cast<QMessageBox *>(box))
            {
                QAbstractButton *yes = message->button(QMessageBox::Yes);
                (yes ? yes : message->buttons().first())->click();
            }
            else if (auto *dialog = qobject_cast<QDialog *>(box))
                dialog->accept();
            return QString();
        };

        ModalDriver driver;
        std::function<void()> start;
        if (action == QLatin1String("open"))
        {
            ZELFile *damaged = fileIn(alpha, QStringLiteral("damaged.txt"), "soon gone");
            QFile::remove(damaged->getFullPhysicalFileName_imp());
            edit_test::show(w, own);
            driver.expect(QStringLiteral("delete it?"), ModalDriver::messageBox(), duringQuestion);
            const QModelIndex row = edit_test::indexOf(damaged);
            start = [this, row] { w->on_treeView_doubleClicked(row); };
        }
        else if (action == QLatin1String("new folder"))
        {
            edit_test::select(w, {});
            driver.expect(QStringLiteral("name"), edit_test::nameDialog(),
                          edit_test::typeName(QStringLiteral("Inside Alpha")));
            driver.expect(QStringLiteral("already exists"), ModalDriver::messageBox(), duringQuestion);
            start = [this] { this->action("actionNew_Folder")->trigger(); };
        }
        else if (action == QLatin1String("rename"))
        {
            edit_test::select(w, {own->getItem(QStringLiteral("z-clash.txt"))});
            driver.expect(QStringLiteral("name"), edit_test::nameDialog(), duringQuestion);
            start = [this] { this->action("actionRenameItem")->trigger(); };
        }
        else if (action == QLatin1String("delete"))
        {
            edit_test::select(w, {own->getItem(QStringLiteral("z-clash.txt"))});
            driver.expect(QStringLiteral("really?"), ModalDriver::messageBox(), duringQuestion);
            start = [this] { this->action("actionDeleteItem")->trigger(); };
        }
        else if (action == QLatin1String("add"))
        {
            edit_test::select(w, {});
            driver.expect(QStringLiteral("files"), files_test::fileDialog(), [clash](QWidget *widget) -> QString {
                // The dialog lists its folder in the background: chosen again until it accepts.
                auto *dialog = qobject_cast<QFileDialog *>(widget);
                QElapsedTimer trying;
                trying.start();
                while (dialog->isVisible() && trying.elapsed() < brelwick_test::scaledMs(10000))
                {
                    dialog->setDirectory(QFileInfo(clash).absolutePath());
                    // selectFile leaves the name field alone while it has the focus.
                    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                        name->setText(QLatin1Char('"') + QFileInfo(clash).fileName() + QLatin1Char('"'));
                    QMetaObject::invokeMethod(dialog, "accept");
                    if (dialog->isVisible())
                        QTest::qWait(100);
                }
                return dialog->isVisible() ? QStringLiteral("the dialog did not accept") : QString();
            });
            driver.expect(QStringLiteral("replace?"), ModalDriver::messageBox(), duringQuestion);
            start = [this] { this->action("actionAdd_Files")->trigger(); };
        }
        else if (action == QLatin1String("paste files"))
        {
            // This one goes in before the question and waits in the batch, not yet listed, while it is open.
            const QString first = plainFile(QStringLiteral("zz-first.txt"), "first");
            if (own->getItem(QStringLiteral("zz-first.txt")))
            {
                own->deleteItem(QStringLiteral("zz-first.txt"));
                QCOMPARE(own->save(), 0);
            }
            auto *data = new QMimeData;
            data->setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(clash), QUrl::fromLocalFile(fresh)});
            QGuiApplication::clipboard()->setMimeData(data);
            edit_test::select(w, {});
            driver.expect(QStringLiteral("replace?"), ModalDriver::messageBox(), duringQuestion);
            start = [this] { this->action("actionPasteItem")->trigger(); };
        }
        else if (action == QLatin1String("paste items"))
        {
            edit_test::select(w, {own->getItem(QStringLiteral("z-clash.txt"))});
            this->action("actionCopyItem")->trigger();
            auto *inside = item_cast<ZELItemContainer *>(own->getItem(QStringLiteral("Inside Alpha")));
            edit_test::addFile(inside, QStringLiteral("z-clash.txt"), "inside");
            QCOMPARE(own->save(), 0);
            edit_test::show(w, inside);
            edit_test::select(w, {});
            driver.ignore(ModalDriver::named(QStringLiteral("pasteProgress")));
            driver.expect(QStringLiteral("replace?"), ModalDriver::messageBox(), duringQuestion);
            start = [this] { this->action("actionPasteItem")->trigger(); };
        }
        else if (action == QLatin1String("move"))
        {
            auto *inside = item_cast<ZELItemContainer *>(own->getItem(QStringLiteral("Inside Alpha")));
            if (!inside->getItem(QStringLiteral("z-clash.txt")))
                edit_test::addFile(inside, QStringLiteral("z-clash.txt"), "inside");
            QCOMPARE(own->save(), 0);
            edit_test::show(w, own);
            edit_test::select(w, {own->getItem(QStringLiteral("z-clash.txt"))});
            driver.ignore([](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget) != nullptr; });
            driver.expect(
                QStringLiteral("picker"),
                [](QWidget *widget) { return qobject_cast<ZELBrowseFolderDialog *>(widget) != nullptr; },
                [](QWidget *widget) -> QString {
                    auto *tree = widget->findChild<QTreeWidget *>();
                    const QList<QTreeWidgetItem *> rows =
                        tree ? tree->findItems(QStringLiteral("Inside Alpha"), Qt::MatchExactly | Qt::MatchRecursive)
                             : QList<QTreeWidgetItem *>();
                    if (rows.isEmpty())
                        return QStringLiteral("no folder row");
                    tree->setCurrentItem(rows.first());
                    static_cast<QDialog *>(widget)->accept();
                    return QString();
                });
            driver.expect(QStringLiteral("replace?"), ModalDriver::messageBox(), duringQuestion);
            start = [this] { this->action("actionMoveItem")->trigger(); };
        }
        if (!after.isEmpty())
            driver.expect(QStringLiteral("after the answer"), ModalDriver::messageBox(), pressFirstButton());
        start();
        BRELWICK_TRY_VERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        // A box too many would come right after the last answer: a short spell in which none may show.
        brelwick_test::settle(100);
        BRELWICK_VERIFY_DRIVER(driver);
        if (!after.isEmpty())
            QCOMPARE(driver.seen().last().text, after);
        QGuiApplication::clipboard()->clear();

        if (action != QLatin1String("paste files"))
            return;
        // A batch goes on when another vault's drive goes.
        if (event == QLatin1String("pull other"))
        {
            QVERIFY(own->isLoaded());
            QVERIFY(own->getItem(QStringLiteral("zz-first.txt")));
            QVERIFY(own->getItem(QStringLiteral("a-new.txt")));
        }
        // What waited in the batch of a vault whose drive went is not listed once the drive is back and the vault
        // opened again (its temporaries, left on the drive that went, stay: no journal names them).
        if (event == QLatin1String("pull own"))
        {
            ready();
            QVERIFY(!vaultOf(alpha)->getItem(QStringLiteral("zz-first.txt")));
        }
        // The lock keeps what went in before it: the next login finds it in the vault.
        if (event == QLatin1String("idle lock"))
        {
            ready();
            QVERIFY(vaultOf(alpha)->getItem(QStringLiteral("zz-first.txt")));
            QVERIFY(!vaultOf(alpha)->getItem(QStringLiteral("a-new.txt")));
        }
    }

    // The drive goes while a batch writes: the write fails before the poll notices. One box names the cause and
    // the first file not added; neither the failed write's own box nor the stopped batch's follows, and the
    // poll, coming while the box is open, adds none. The sources stay, and the vault keeps nothing half-added.
    void driveGoneWhileABatchWrites()
    {
        ready();
        ZELVault *own = vaultOf(alpha);
        const QStringList names{QStringLiteral("c-first.bin"), QStringLiteral("b-second.bin"),
                                QStringLiteral("a-third.bin")};
        QStringList sources;
        QList<QUrl> urls;
        for (const QString &name : names)
        {
            sources << plain + QStringLiteral("/pulled-while-writing/") + name;
            // Larger than a window's files: each goes on its own.
            brelwick_test::makeFile(sources.last(), QByteArray(2 * 1024 * 1024, name.at(0).toLatin1()));
            urls << QUrl::fromLocalFile(sources.last());
        }
        // Files go in descending order of their names: the drive goes as the second one's content is created,
        // and the stick answers as a pulled one does.
        std::atomic<int> contents{0};
        const QString mount = media(mountOf(alpha));
        Cindral::AtomicFile::setFailureInjector([&contents, mount](Cindral::AtomicFile::Step step,
                                                                   const QString &target) {
            if (step != Cindral::AtomicFile::StepCreate || QFileInfo(target).fileName().size() != 32 || ++contents != 2)
                return false;
            QDir().rename(mount, mount + QStringLiteral("-pulled"));
            return true;
        });
        ModalDriver driver;
        driver.expect(QStringLiteral("not added"), ModalDriver::messageBox(), [this](QWidget *box) -> QString {
            const QString failed = pull(alpha, false);
            if (!failed.isEmpty())
                return failed;
            qobject_cast<QMessageBox *>(box)->buttons().first()->click();
            return QString();
        });
        auto *data = new QMimeData;
        data->setUrls(urls);
        QGuiApplication::clipboard()->setMimeData(data);
        edit_test::show(w, own);
        edit_test::select(w, {});
        action("actionPasteItem")->trigger();
        BRELWICK_TRY_VERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        Cindral::AtomicFile::setFailureInjector({});
        BRELWICK_TRY_VERIFY(!isUnmount && !vaultOf(alpha)->isLoaded());
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(contents.load(), 2);
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().first().text,
                 QStringLiteral("The drive of the vault Alpha was removed, so [%1] was not added. Files not added: 3.")
                     .arg(sources.first()));
        QGuiApplication::clipboard()->clear();
        for (const QString &source : sources)
            QVERIFY2(QFileInfo::exists(source), qPrintable(source));
        // Back in, the vault opens as it was: none of the three (their temporaries stay where the drive took them:
        // no journal names them, and nothing reads them).
        ready();
        for (const QString &name : names)
            QVERIFY2(!vaultOf(alpha)->getItem(name), qPrintable(name));
    }

    void cleanupTestCase() { delete w; }
};

BRELWICK_TEST_MAIN(TestSafetyQuestions)
#include "tst_safety_questions.moc"
