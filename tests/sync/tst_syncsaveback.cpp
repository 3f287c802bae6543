// Edits saved back from working copies meet sync runs that bring the computer's newer versions into the
// vault: whatever comes first, no version of either side is lost.

#include "syncfixture.h"
#include "testmain.h"
#include "testwaits.h"

#include "operations/zelfilewatcher.h"
#include "platform/sharedfilewatcher.h"
#include "sync/zelsyncreplacements.h"
#include "vault/zelfilesystem.h"

#include <QElapsedTimer>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

using namespace sync_test;

namespace
{
// The contents of the files of a listing ("name=content") whose name is `name` or one of its conflict copies.
QStringList versionsOf(const QStringList &listing, const QString &name)
{
    const QString stem = QFileInfo(name).completeBaseName();
    QStringList found;
    for (const QString &entry : listing)
    {
        const QString file = entry.section(QLatin1Char('='), 0, 0);
        if (file == name || file.startsWith(stem + QStringLiteral(" (conflict ")))
            found << entry.section(QLatin1Char('='), 1);
    }
    found.sort();
    return found;
}
} // namespace

class TestSyncSaveBack : public QObject
{
    Q_OBJECT

    std::unique_ptr<SyncFixture> f;
    std::unique_ptr<ZELFileWatcher> watcher;
    QStringList reports;

    // A working copy of a vault file, made and watched as opening it in its application does.
    QString openCopy(const QString &name)
    {
        auto *file = item_cast<ZELFile *>(f->vault->getItem(name));
        if (!file)
            return QString();
        const QString path = generateTempFilePath(f->root() + QStringLiteral("/temp"), file);
        QDir().mkpath(QFileInfo(path).absolutePath());
        const ZELFile::Version base = file->version();
        file->decrypt(path);
        watcher->addFile(path, file, false, &base);
        return path;
    }

    // The edit saved in the application and taken at once.
    void saveEdit(const QString &copy, const QByteArray &content)
    {
        QVERIFY(brelwick_test::writeWholeFile(copy, content));
        QCOMPARE(watcher->flushPending(), QStringList());
    }

    bool run()
    {
        ZELSync sync;
        bool ok = false;
        QObject::connect(&sync, &ZELSync::syncFinished, [&ok](ZELVault *, bool done) { ok = done; });
        sync.syncFolders(f->vault.get());
        return ok;
    }

private slots:
    void initTestCase()
    {
        ZELFileWatcher::setSettleMs(100);
        SharedFileWatcher::setPollInterval(100);
    }

    void init()
    {
        reports.clear();
        f = std::make_unique<SyncFixture>();
        QVERIFY(!f->addPeer().isEmpty());
        // Working copies are of vault files in the tree of all vaults, as the window's are.
        ZELFileSystem::getInstance()->addItem_imp(f->vault.get());
        watcher = std::make_unique<ZELFileWatcher>();
        watcher->setBaseFolder(f->root() + QStringLiteral("/temp"));
        watcher->setReporter([this](const QString &, const QString &text) { reports << text; });
    }

    void cleanup()
    {
        ZELVault::setSaveStepHook({});
        ZELSyncReplacements::setBeforeCommitHook({});
        watcher.reset();
        ZELFileSystem::getInstance()->removeItem_imp(f->vault.get());
        f.reset();
    }

    // The computer's newer version and an edit of the vault file open in its application, in each order the
    // two can meet: both versions end on both sides, and the computer's file is never overwritten unseen.
    void bothVersionsStay_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("the run brought the computer's version in, then the edit is saved") << "after";
        QTest::newRow("the edit is saved while the run switches in") << "commit";
        QTest::newRow("the run switches in while the save-back switches") << "saveback";
        QTest::newRow("the edit is saved before the run") << "before";
    }
    void bothVersionsStay()
    {
        QFETCH(QString, order);
        f->diskItem(QStringLiteral("a.txt=ORIGINAL@10"));
        QVERIFY(run());
        const QString copy = openCopy(QStringLiteral("a.txt"));
        QVERIFY(!copy.isEmpty());
        f->diskItem(QStringLiteral("a.txt=COMPUTER@60"));

        if (order == QLatin1String("after"))
        {
            QVERIFY(run());
            QCOMPARE(versionsOf(f->vaultListing(), QStringLiteral("a.txt")), QStringList{"COMPUTER"});
            saveEdit(copy, "EDIT");
        }
        else if (order == QLatin1String("commit"))
        {
            // Once, between the run's reading of the computer's version and its switch into the vault.
            bool done = false;
            ZELSyncReplacements::setBeforeCommitHook([&] {
                if (!std::exchange(done, true))
                    saveEdit(copy, "EDIT");
            });
            QVERIFY(run());
            QVERIFY(done);
        }
        else if (order == QLatin1String("saveback"))
        {
            // Once: the save-back has its content ready; a whole run switches the computer's version in first.
            bool done = false;
            ZELVault::setSaveStepHook([&](ZELVault *, ZELVault::SaveStep step) {
                if (step == ZELVault::SaveStep::SwitchingLocks && !std::exchange(done, true))
                    QVERIFY(run());
            });
            saveEdit(copy, "EDIT");
            QVERIFY(done);
            ZELVault::setSaveStepHook({});
        }
        else
        {
            saveEdit(copy, "EDIT");
        }
        for (int i = 0; i < 2; ++i)
            QVERIFY(run());

        const QStringList both{QStringLiteral("COMPUTER"), QStringLiteral("EDIT")};
        QCOMPARE(versionsOf(f->vaultListing(), QStringLiteral("a.txt")), both);
        QCOMPARE(versionsOf(f->diskListing(), QStringLiteral("a.txt")), both);
        // A third run finds both sides alike.
        const QStringList disk = f->diskListing();
        QVERIFY(run());
        QCOMPARE(f->diskListing(), disk);
    }

    // 50 edits saved back at many moments of runs on another thread that bring the computer's newer versions
    // in: no version of either side is lost.
    void editsAroundRuns()
    {
        const int rounds = 50;
        for (int i = 0; i < rounds; ++i)
            f->diskItem(QStringLiteral("f%1.txt=ORIGINAL %1@10").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(run());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(run());
        // A quiet run's length: the save-backs are spread over it and a little beyond.
        const qint64 runMs = qMax<qint64>(clock.elapsed(), 20);

        QStringList lost;
        int meetings[3] = {0, 0, 0};
        for (int i = 0; i < rounds; ++i)
        {
            const QString name = QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0'));
            const QString copy = openCopy(name);
            QVERIFY(!copy.isEmpty());
            const QString computer = QStringLiteral("COMPUTER %1").arg(i);
            const QString edit = QStringLiteral("EDIT %1").arg(i);
            f->diskItem(QStringLiteral("%1=%2@%3").arg(name, computer).arg(100 + i));
            bool ran = false;
            std::atomic<qint64> started{0}, ended{0};
            QElapsedTimer round;
            round.start();
            std::thread runner([&] {
                started = round.nsecsElapsed();
                ran = run();
                ended = round.nsecsElapsed();
            });
            brelwick_test::settle(int(runMs * (i % 10) / 8));
            const qint64 savedAt = round.nsecsElapsed();
            saveEdit(copy, edit.toUtf8());
            runner.join();
            ++meetings[savedAt < started ? 0 : savedAt < ended ? 1 : 2];
            QVERIFY(ran);
            watcher->removeFile(copy);
            for (int k = 0; k < 2; ++k)
                QVERIFY(run());
            const QStringList both{computer, edit};
            if (versionsOf(f->vaultListing(), name) != both || versionsOf(f->diskListing(), name) != both)
                lost << QStringLiteral("%1: vault %2, disk %3")
                            .arg(name, versionsOf(f->vaultListing(), name).join(QLatin1Char('|')),
                                 versionsOf(f->diskListing(), name).join(QLatin1Char('|')));
        }
        qInfo("edits saved back: %d before a run began, %d during it, %d after it; %d beside the computer's version",
              meetings[0], meetings[1], meetings[2], int(reports.size()));
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
    }
};

BRELWICK_TEST_MAIN(TestSyncSaveBack)
#include "tst_syncsaveback.moc"
