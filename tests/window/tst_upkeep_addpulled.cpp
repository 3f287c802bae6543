// A drive whose folder goes away while files are added to its vault: one box says what was not added and
// answers the keyboard; the vault is not available (its folders leave the views), not damaged, so no repair
// is offered; when the folder is back the vault loads again and what the stopped batch left there (its
// temporaries, the content folders and the vault folders it made that stayed empty) is gone, while the
// files it had committed stay.

#include "upkeepfixture.h"

#include "core/atomicfile.h"
#include "vault/zelcontentbatch.h"
#include "vault/zelfile.h"
#include "views/zelfilesystemtreemodel.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>

using namespace window_test;
using namespace upkeep_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");
const QString kSerial = QStringLiteral("SER-POCKET");

QString media(const QString &name)
{
    return brelwick_test::testRoot() + QStringLiteral("/media/") + name;
}

QString pocketFolder()
{
    return media(QStringLiteral("p/Pocket"));
}

// The batch's own temporaries anywhere below the folder.
QStringList temporariesBelow(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (Cindral::AtomicFile::isTemporaryName(QFileInfo(it.next()).fileName()))
            out << it.filePath();
    return out;
}

// Content files in the vault's two-hex-digit content folders (listed or not).
int contentFiles(const QString &folder)
{
    int count = 0;
    for (const QString &bucket : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (bucket.size() == 2)
            for (const QString &name : QDir(folder + QLatin1Char('/') + bucket).entryList(QDir::Files | QDir::Hidden))
                count += Cindral::AtomicFile::isTemporaryName(name) ? 0 : 1;
    return count;
}

// The records of batches in a vault folder.
QStringList batchRecords(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".brelwick-batch.*.rec")}, QDir::Files | QDir::Hidden);
}

QStringList emptyContentFolders(const QString &folder)
{
    QStringList out;
    for (const QString &bucket : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (bucket.size() == 2 && QDir(folder + QLatin1Char('/') + bucket)
                                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                                      .isEmpty())
            out << bucket;
    return out;
}

// Names the vault tree model shows below the vault's row.
QStringList treeRowsBelow(ZELVault *vault)
{
    ZELFileSystemTreeModel *model = ZELFileSystemTreeModel::getInstance();
    for (int row = 0; row < model->rowCount(); ++row)
    {
        const QModelIndex index = model->index(row, 0);
        if (model->itemFromIndex(index) != vault)
            continue;
        QStringList names;
        for (int inner = 0; inner < model->rowCount(index); ++inner)
            names << model->index(inner, 0, index).data(Qt::DisplayRole).toString();
        return names;
    }
    return {QStringLiteral("<no row>")};
}
} // namespace

class TestUpkeepAddPulled : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ZELFileSystemEntry pocket;

private slots:
    void initTestCase()
    {
        shortenTimers();
        ZELTimeouts::setHeartbeatMs(50);
        ZELTimeouts::setMissingIndexGraceMs(150);
        ZELTimeouts::setPresenceCheckMs(1000);
        installDriveTable();
        attached().insert(kSerial, mountPoint(QStringLiteral("p")));
        ZELStickManager::update();
        pocket = makeVault(QStringLiteral("Pocket"), pocketFolder(), ZELVaultFlashDrive, kSerial,
                           QStringLiteral("Pocket"), kPassword, QStringLiteral("Inside"));
        QVERIFY(!pocket.id.isNull());
        writeVaultList({pocket}, kPassword);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        brelwick_test::ModalDriver driver;
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
        QVERIFY(vaultWithId(pocket.id)->isLoaded());
    }

    void pulledDuringAnAdd()
    {
        ZELVault *vault = vaultWithId(pocket.id);
        // Kept's files go first (files go in descending order) and are committed before the folder goes; the two
        // other folders are made at the start and never get a file.
        const QString source = brelwick_test::testRoot() + QStringLiteral("/src");
        const QByteArray big(1536 * 1024, 'k');
        for (const QString &name :
             {QStringLiteral("Kept/k1.bin"), QStringLiteral("Kept/k2.bin"), QStringLiteral("Empty1/e1.bin"),
              QStringLiteral("Empty1/e2.bin"), QStringLiteral("Empty2/f1.bin"), QStringLiteral("Empty2/f2.bin"),
              QStringLiteral("Empty2/f3.bin")})
            QVERIFY(writeWholeFile(source + QLatin1Char('/') + name, big));
        ZELContentBatch::setSliceLimits(2, qint64(1) << 40, 3600000);
        w->updateView(vault);

        // The drive's folder moves away once the first two files are in (their save is through: no journal) and the
        // third is on its way: at the start of the fourth, which a second save would need.
        const int before = contentFiles(pocketFolder());
        std::atomic<bool> moved{false};
        std::atomic<int> starts{0};
        Cindral::AtomicFile::setFailureInjector([&](Cindral::AtomicFile::Step step, const QString &target) {
            if (step != Cindral::AtomicFile::StepCreate || !target.startsWith(pocketFolder() + QLatin1Char('/')) ||
                QFileInfo(target).dir().dirName().size() != 2 || ++starts != 4)
                return false;
            QElapsedTimer clock;
            clock.start();
            for (;;)
            {
                if ((contentFiles(pocketFolder()) >= before + 3 &&
                     !QFileInfo::exists(pocketFolder() + QStringLiteral("/journal.dat"))) ||
                    clock.elapsed() > brelwick_test::scaledMs(10000))
                    break;
                QThread::msleep(2);
            }
            moved = QDir().rename(media(QStringLiteral("p")), media(QStringLiteral("p-away")));
            return false;
        });

        brelwick_test::ModalDriver driver;
        // Answered with the keyboard: Return on the box closes it.
        driver.expect(QStringLiteral("drive removed"), brelwick_test::ModalDriver::messageBox(),
                      [](QWidget *box) -> QString {
                          QTest::keyClick(box, Qt::Key_Return);
                          return box->isVisible() ? QStringLiteral("Return left the box open") : QString();
                      });
        QStringList paths{source};
        QVERIFY(!w->encryptItems(QStringLiteral("Pocket"), paths));
        Cindral::AtomicFile::setFailureInjector({});
        w->onCrytoWorkerCompleted();
        QVERIFY(moved);
        // Past the time after which a missing index counts as damage: no question comes.
        brelwick_test::settle(ZELTimeouts::missingIndexGraceMs() * 4 + 500);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().size(), 1);
        QVERIFY2(
            driver.seen().first().text.startsWith(QStringLiteral("The drive of the vault Pocket was removed, so [")),
            qPrintable(driver.seen().first().text));

        // Not available: unloaded, out of the views.
        QVERIFY(!vault->isLoaded());
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(ZELFileSystem::getInstance()));
        QCOMPARE(treeRowsBelow(vault), QStringList());
        QVERIFY(vault->missingIndexList().isEmpty());
        // What the third file left there, which no index names, is named by the batch's record.
        QVERIFY(contentFiles(media(QStringLiteral("p-away/Pocket"))) >= before + 3);
        QCOMPARE(batchRecords(media(QStringLiteral("p-away/Pocket"))).size(), 1);

        // Back: loaded again, with what the batch committed and nothing else it left.
        brelwick_test::ModalDriver quiet;
        QVERIFY(QDir().rename(media(QStringLiteral("p-away")), media(QStringLiteral("p"))));
        BRELWICK_TRY_VERIFY(vault->isLoaded());
        BRELWICK_TRY_VERIFY2(temporariesBelow(pocketFolder()).isEmpty(),
                             qPrintable(temporariesBelow(pocketFolder()).join(QLatin1Char(' '))));
        BRELWICK_TRY_COMPARE(contentFiles(pocketFolder()), before + 2);
        BRELWICK_TRY_COMPARE(batchRecords(pocketFolder()), QStringList());
        BRELWICK_TRY_COMPARE(emptyContentFolders(pocketFolder()), QStringList());
        auto *src = item_cast<ZELItemContainer *>(vault->getItem(QStringLiteral("src")));
        QVERIFY(src);
        src->ensureLoaded();
        BRELWICK_TRY_VERIFY(!src->getItem(QStringLiteral("Empty1")) && !src->getItem(QStringLiteral("Empty2")));
        auto *kept = item_cast<ZELItemContainer *>(src->getItem(QStringLiteral("Kept")));
        QVERIFY(kept);
        kept->ensureLoaded();
        for (const QString &name : {QStringLiteral("k1.bin"), QStringLiteral("k2.bin")})
        {
            auto *file = item_cast<ZELFile *>(kept->getItem(name));
            QVERIFY2(file, qPrintable(name));
            const QString out = brelwick_test::testRoot() + QStringLiteral("/out-") + name;
            file->decrypt(out);
            QCOMPARE(readWholeFile(out), big);
        }
        BRELWICK_VERIFY_DRIVER(quiet);

        // The vault as the next run reads it: the empty folders are gone from its indexes too.
        vault->unload();
        QCOMPARE(vault->load(), 0);
        src = item_cast<ZELItemContainer *>(vault->getItem(QStringLiteral("src")));
        QVERIFY(src);
        src->ensureLoaded();
        QVERIFY(src->getItem(QStringLiteral("Kept")));
        QVERIFY(!src->getItem(QStringLiteral("Empty1")) && !src->getItem(QStringLiteral("Empty2")));
    }

    // The drive goes while an add commits, and the commit's sync of its files takes long (a slow stick, whose
    // write-back the pull cuts off): the window waits for the commit's end with its box that names the vault and keeps
    // answering meanwhile, then the vault is not available, and it loads again once the drive is back.
    void pulledDuringACommitDoesNotHoldTheWindow()
    {
        ZELVault *vault = vaultWithId(pocket.id);
        QVERIFY(vault && vault->isLoaded());
        const QString source = brelwick_test::testRoot() + QStringLiteral("/slow");
        for (const QString &name : {QStringLiteral("s1.bin"), QStringLiteral("s2.bin")})
            QVERIFY(writeWholeFile(source + QLatin1Char('/') + name, QByteArray(4096, 's')));
        ZELContentBatch::setSliceLimits(100, qint64(1) << 40, 3600000);
        const int syncMs = 3000;
        ZELContentBatch::setSyncDelay(syncMs);
        w->updateView(vault);

        // The commit's save begins on the worker's thread beside the sync: then the drive goes.
        std::atomic<bool> committing{false};
        ZELVault::setSaveStepHook([&](ZELVault *saved, ZELVault::SaveStep step) {
            if (saved == vault && step == ZELVault::SaveStep::SwitchingLocks)
                committing = true;
        });
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        bool pulled = false;
        QString boxText;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&]() {
            if (pulled)
                longestGap = qMax(longestGap, sinceTick.elapsed());
            sinceTick.restart();
            if (!pulled && committing.load())
            {
                pulled = true;
                attached().remove(kSerial);
                QVERIFY(QDir().rename(media(QStringLiteral("p")), media(QStringLiteral("p-away"))));
                isUnmount = true;
            }
            if (pulled && boxText.isEmpty())
                for (QProgressDialog *box : w->findChildren<QProgressDialog *>())
                    if (box->isVisible() && box->labelText().contains(QLatin1String("Pocket")))
                        boxText = box->labelText();
        });
        sinceTick.start();
        tick.start(20);
        brelwick_test::ModalDriver driver;
        driver.ignore([](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget) != nullptr; });
        QString told;
        driver.expect(QStringLiteral("the batch stopped"), brelwick_test::ModalDriver::messageBox(),
                      [&told](QWidget *box) -> QString {
                          told = static_cast<QMessageBox *>(box)->text();
                          QTest::keyClick(box, Qt::Key_Return);
                          return QString();
                      });
        QStringList paths{source};
        QVERIFY(!w->encryptItems(QStringLiteral("Pocket"), paths));
        tick.stop();
        ZELVault::setSaveStepHook({});
        ZELContentBatch::setSyncDelay(0);
        w->onCrytoWorkerCompleted();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(pulled);
        // Blocked, the window would not have answered until the sync was through.
        QVERIFY2(longestGap < syncMs * 2 / 3, qPrintable(QString::number(longestGap)));
        QCOMPARE(boxText, QStringLiteral("Waiting for the vault Pocket to finish saving ..."));
        QVERIFY2(told.contains(QLatin1String("no longer available")), qPrintable(told));
        QVERIFY(!vault->isLoaded());

        // Back: loaded again, without the files of the cut-off commit.
        brelwick_test::ModalDriver quiet;
        QVERIFY(QDir().rename(media(QStringLiteral("p-away")), media(QStringLiteral("p"))));
        attached().insert(kSerial, mountPoint(QStringLiteral("p")));
        isMount = true;
        BRELWICK_TRY_VERIFY(vault->isLoaded());
        BRELWICK_VERIFY_DRIVER(quiet);
        vault->unload();
        QCOMPARE(vault->load(), 0);
        QVERIFY(!vault->getItem(QStringLiteral("slow")));
    }

    void cleanupTestCase()
    {
        delete w;
        ZELStickManager::setEnumerator({});
    }
};

BRELWICK_TEST_MAIN(TestUpkeepAddPulled)
#include "tst_upkeep_addpulled.moc"
