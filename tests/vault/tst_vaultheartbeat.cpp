#include "testfiles.h"
#include "testmain.h"

#include "core/atomicfile.h"
#include "core/zeltimeouts.h"
#include "platform/sharedfilewatcher.h"
#include "vault/zelfolder.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <thread>

#include <sys/resource.h>

using brelwick_test::readWholeFile;
using Cindral::AtomicFile;

namespace
{
// Times the calling thread gave up the processor of its own accord (each sleep or wait counts).
long voluntarySwitches()
{
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return r.ru_nvcsw;
}

QStringList s_messages;
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    s_messages << text;
}

QStringList childNames(ZELItemContainer *c)
{
    QStringList out;
    for (ZELItem *i : c->children())
        out << i->GetName();
    out.sort();
    return out;
}
} // namespace

class TestVaultHeartbeat : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    ZELKey m_key;
    QString m_folder;

    // A saved vault of the given format with a folder "Docs" holding a folder "Inner".
    std::unique_ptr<ZELVault> makeVault(uint format)
    {
        QDir().mkpath(m_folder);
        auto v = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), m_folder, ZELCipherAES128, m_key);
        v->SetId(QUuid::createUuid());
        v->setVaultType(ZELVaultLocalDisk);
        v->setFormatVersion(format);
        v->setTargetFormatVersion(format);
        v->setLoaded(true);
        v->addFolder(QStringLiteral("Docs"))->addFolder(QStringLiteral("Inner"));
        if (v->save() != 0 || v->saveVaultVersion() != 0)
            return nullptr;
        return v;
    }

    // A second object on the same folder, as another program would read it.
    std::unique_ptr<ZELVault> reopen()
    {
        auto v = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), m_folder, ZELCipherAES128, m_key);
        if (v->readVaultVersion() != 0 || v->load() != 0)
            return nullptr;
        return v;
    }

    // Moves a file, or a folder's files and then the emptied folder itself, out of the vault; and back.
    static bool takeAway(const QString &from, const QString &to)
    {
        if (QFileInfo(from).isFile())
            return QDir().rename(from, to);
        if (!QDir().mkpath(to))
            return false;
        for (const QString &name : QDir(from).entryList(QDir::Files))
            if (!QDir().rename(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name))
                return false;
        return QDir().rmdir(from);
    }

    static ZELFolder *docs(ZELVault *v)
    {
        return static_cast<ZELFolder *>(v->getItemContainer(QStringLiteral("/Docs")));
    }

private slots:
    void init()
    {
        ZELTimeouts::setHeartbeatMs(10);
        ZELTimeouts::setSaveDelayMs(400);
        ZELTimeouts::setSaveRestartMs(500);
        ZELTimeouts::setMissingIndexGraceMs(400);
        ZELTimeouts::setIndexAppearWaitMs(20);
        // A returning index file is watched again at the shared watcher's next look.
        SharedFileWatcher::setPollInterval(20);
        m_dir = std::make_unique<QTemporaryDir>();
        m_folder = m_dir->path() + QStringLiteral("/V");
    }
    void cleanup()
    {
        ZELVault::setIndexReactionHook({});
        AtomicFile::setFailureInjector({});
        ZELTimeouts::reset();
    }

    void changeIsSavedAfterItsDelay()
    {
        auto v = makeVault(3);
        QVERIFY(v);
        // A quiet spell longer than the restart time (a slow machine only makes it longer).
        QTest::qWait(ZELTimeouts::saveRestartMs() + 50);
        // A container change after a quiet spell is saved by the next beats.
        v->addFolder(QStringLiteral("New"));
        QVERIFY(v->isSaveNeeded());
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(!v->isSaveNeeded() && !v->isSaveRunning(), 3000);
        QCOMPARE(childNames(reopen().get()), (QStringList{"Docs", "New"}));

        // Right after a save the clock has just restarted: a mark waits for the delay, then is saved.
        v->setSaveNeeded();
        v->heartbeat();
        QVERIFY(v->isSaveNeeded());
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(!v->isSaveNeeded() && !v->isSaveRunning(), 3000);
    }

    void failedSaveKeepsTheMarkAndIsRetried()
    {
        auto v = makeVault(3);
        QVERIFY(v);
        const QByteArray before = readWholeFile(m_folder + QStringLiteral("/index.dat"));
        QAtomicInt attempts;
        AtomicFile::setFailureInjector([&attempts](AtomicFile::Step step, const QString &) {
            if (step != AtomicFile::StepRename)
                return false;
            attempts.ref();
            return true;
        });
        v->addFolder(QStringLiteral("Pending"));
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(attempts.loadAcquire() >= 1 && !v->isSaveRunning(), 3000);
        QVERIFY(v->isSaveNeeded());
        QCOMPARE(readWholeFile(m_folder + QStringLiteral("/index.dat")), before);
        AtomicFile::setFailureInjector({});
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(!v->isSaveNeeded() && !v->isSaveRunning(), 3000);
        QCOMPARE(childNames(reopen().get()), (QStringList{"Docs", "Pending"}));
    }

    void noSaveWhileAnotherRunsOrWhenUnloaded()
    {
        auto v = makeVault(3);
        QVERIFY(v);
        v->setSaveRunning(true);
        v->addFolder(QStringLiteral("Later"));
        // Nothing may be saved while the other save runs: a spell of two save delays in which nothing happens.
        brelwick_test::settle(ZELTimeouts::saveDelayMs() * 2);
        QVERIFY(v->isSaveNeeded());
        QCOMPARE(childNames(reopen().get()), QStringList{"Docs"});
        v->setSaveRunning(false);
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(!v->isSaveNeeded(), 3000);
        v.reset();

        auto unloaded = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), m_folder, ZELCipherAES128, m_key);
        const QByteArray stored = readWholeFile(m_folder + QStringLiteral("/index.dat"));
        unloaded->setSaveNeeded();
        // An unloaded vault is never saved: a spell past the save's time in which nothing may be written.
        brelwick_test::settle(ZELTimeouts::saveRestartMs() + ZELTimeouts::saveDelayMs());
        QVERIFY(unloaded->isSaveNeeded());
        QCOMPARE(readWholeFile(m_folder + QStringLiteral("/index.dat")), stored);
    }

    void refreshesAreCoalesced()
    {
        auto v = makeVault(3);
        QVERIFY(v);
        QSignalSpy spy(v.get(), &ZELVault::vaultRefresh);
        // A refresh the making of the vault queued goes out with this beat, before the counting starts.
        v->heartbeat();
        spy.clear();
        v->refresh(QStringLiteral("/a"), false);
        v->refresh(QStringLiteral("/A"), false);
        QCOMPARE(spy.count(), 0);
        BRELWICK_TRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("V/a"));

        spy.clear();
        v->refresh(QStringLiteral("/a"), false);
        v->refresh(QStringLiteral("/b"), false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("V/a"));
        v->refresh(QStringLiteral("/now"), true);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("V/now"));
        BRELWICK_TRY_COMPARE(spy.count(), 3);
        QCOMPARE(spy.at(2).at(0).toString(), QStringLiteral("V/b"));
    }

    void startHeartbeatFromAnotherThreadDoesNothing()
    {
        auto v = makeVault(3);
        QVERIFY(v);
        // A standard thread: its join is a wait the thread sanitizer follows (QThread::wait's is not).
        ZELVault *raw = v.get();
        std::thread t([raw]() { raw->startHeartbeat(); });
        t.join();
        v->startHeartbeat();
    }

    void watchedIndex_data()
    {
        QTest::addColumn<uint>("format");
        QTest::newRow("format 2: each folder index") << 2u;
        QTest::newRow("format 3: the idx folder") << 3u;
    }

    // Written by another program: reloaded. Gone and back within the grace time: no damage. Gone for good:
    // damage reported once.
    void watchedIndex()
    {
        QFETCH(uint, format);
        auto v = makeVault(format);
        QVERIFY(v);
        QSignalSpy damaged(v.get(), &ZELVault::vaultDamaged);
        ZELFolder *folder = docs(v.get());
        QVERIFY(folder);
        const QString index = folder->getIndexFilePhysicalName(false);
        QVERIFY(QFileInfo::exists(index));

        {
            auto other = reopen();
            QVERIFY(other);
            ZELFolder *theirs = docs(other.get());
            QCOMPARE(theirs->load(), 0);
            theirs->addFolder(QStringLiteral("Outside"));
            QCOMPARE(other->save(), 0);
        }
        BRELWICK_TRY_COMPARE_WITH_TIMEOUT(childNames(docs(v.get())), (QStringList{"Inner", "Outside"}), 3000);

        // What goes away: the folder's index (format 2) or the whole idx folder (format 3).
        const QString gone = format < 3 ? index : m_folder + QStringLiteral("/idx");
        const QString aside = m_dir->path() + QStringLiteral("/aside");
        QVERIFY(takeAway(gone, aside));
        BRELWICK_TRY_COMPARE_WITH_TIMEOUT(v->pendingIndexCount(), 1, 3000);
        QVERIFY(takeAway(aside, gone));
        BRELWICK_TRY_COMPARE_WITH_TIMEOUT(v->pendingIndexCount(), 0, 3000);
        // Past the grace time no damage may be reported: a short spell in which nothing happens.
        brelwick_test::settle(ZELTimeouts::missingIndexGraceMs() + 100);
        QCOMPARE(damaged.count(), 0);
        QVERIFY(v->missingIndexList().isEmpty());

        // The watch is in place again after the return.
        QVERIFY(takeAway(gone, aside));
        BRELWICK_TRY_COMPARE_WITH_TIMEOUT(damaged.count(), 1, 4000);
        QCOMPARE(damaged.at(0).at(0).value<ZELVault *>(), v.get());
        QCOMPARE(v->missingIndexList(), QStringList{gone});
        // Reported once: a spell of another grace time in which no second report may come.
        brelwick_test::settle(ZELTimeouts::missingIndexGraceMs());
        QCOMPARE(damaged.count(), 1);
    }

    void ownSavesWakeNoReaction_data() { watchedIndex_data(); }

    // The vault's own saves report their writes to its watcher like anyone's: they wake no reaction, which would
    // wait for the vault's lock while a long save or sync holds it. A write by another program still does.
    void ownSavesWakeNoReaction()
    {
        QFETCH(uint, format);
        auto v = makeVault(format);
        QVERIFY(v);
        QAtomicInt reactions;
        ZELVault *raw = v.get();
        ZELVault::setIndexReactionHook([&reactions, raw](ZELVault *vault, const QString &) {
            if (vault == raw)
                reactions.ref();
        });
        for (int i = 0; i < 4; ++i)
        {
            docs(raw)->addFolder(QStringLiteral("Own %1").arg(i));
            raw->getItemContainer(QStringLiteral("/Docs/Inner"))->addFolder(QStringLiteral("Deep %1").arg(i));
            QCOMPARE(raw->save(), 0);
            QTest::qWait(30);
        }
        // What the saves reported reaches the vault within this spell, in which no reaction may come.
        brelwick_test::settle(400);
        QCOMPARE(reactions.loadAcquire(), 0);

        {
            auto other = reopen();
            QVERIFY(other);
            QCOMPARE(docs(other.get())->load(), 0);
            docs(other.get())->addFolder(QStringLiteral("Outside"));
            QCOMPARE(other->save(), 0);
        }
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(childNames(docs(raw)).contains(QStringLiteral("Outside")), 3000);
        QVERIFY(reactions.loadAcquire() > 0);
    }

    // A change reported while a save holds the vault (a sync's, a backup's hold) waits for the save's end asleep,
    // not by looking again every millisecond, and is then known as the vault's own.
    void ownChangeWaitsForTheSaveAsleep()
    {
        ZELTimeouts::setHeartbeatMs(3600000);
        auto v = makeVault(3);
        QVERIFY(v);
        QAtomicInt reactions;
        ZELVault *raw = v.get();
        ZELVault::setIndexReactionHook([&reactions, raw](ZELVault *vault, const QString &) {
            if (vault == raw)
                reactions.ref();
        });
        const QString index = docs(raw)->getIndexFilePhysicalName(false);
        QVERIFY(QFileInfo::exists(index));
        raw->holdSaves();
        QAtomicInt done;
        long switches = -1;
        std::thread looking([&] {
            const long before = voluntarySwitches();
            raw->handleIndexChanged(index);
            switches = voluntarySwitches() - before;
            done.storeRelease(1);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const bool waited = done.loadAcquire() == 0;
        raw->releaseSaves();
        looking.join();
        QVERIFY(waited);
        QCOMPARE(reactions.loadAcquire(), 0);
        QVERIFY2(switches < 30, qPrintable(QStringLiteral("%1 wake-ups in 300 ms").arg(switches)));
    }

    // A beat that finds the vault held (a sync holds it for its whole run) lets it be until the next beat, without
    // an exception for each such beat in the log.
    void busyVaultIsBeatenAgainQuietly()
    {
        ZELTimeouts::setHeartbeatMs(3600000);
        auto v = makeVault(3);
        QVERIFY(v);
        QSemaphore held, letGo;
        std::thread holder([&] {
            ZELItemTryLocker locker(v.get(), true, ZELTimeouts::lockTimeoutMs());
            held.release();
            letGo.acquire();
        });
        QVERIFY(held.tryAcquire(1, brelwick_test::scaledMs(10000)));
        s_messages.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("brelwick.exception.debug=true"));
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        v->heartbeat();
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        letGo.release();
        holder.join();
        QVERIFY2(s_messages.filter(QStringLiteral("Throwing exception")).isEmpty(), qPrintable(s_messages.join('\n')));
    }

    // A folder index that vanished stays missing while a save of its folder is under way at the grace check
    // (the save lets go of the watch until it has written the index) and then fails: reported all the same.
    // The beats are explicit steps and the grace ends at the first one, as on a machine too busy to beat
    // before it.
    void vanishedIndexOfAFolderBeingSaved()
    {
        ZELTimeouts::setHeartbeatMs(3600000);
        ZELTimeouts::setSaveDelayMs(3600000);
        ZELTimeouts::setMissingIndexGraceMs(0);
        auto v = makeVault(3);
        QVERIFY(v);
        QSignalSpy damaged(v.get(), &ZELVault::vaultDamaged);
        ZELFolder *folder = docs(v.get());
        QVERIFY(folder);
        const QString index = folder->getIndexFilePhysicalName(false);
        QVERIFY(QFile::remove(index));
        v->handleIndexChanged(index);
        QCOMPARE(v->pendingIndexCount(), 1);

        QSemaphore inSave;
        QSemaphore goOn;
        AtomicFile::setFailureInjector([&](AtomicFile::Step, const QString &) {
            inSave.release();
            goOn.acquire();
            return true;
        });
        folder->setSaveNeeded();
        int saved = 0;
        std::thread saving([&] { saved = folder->save(); });
        const bool reached = inSave.tryAcquire(1, brelwick_test::scaledMs(10000));
        if (reached)
            v->heartbeat();
        goOn.release(100);
        saving.join();
        AtomicFile::setFailureInjector({});
        QVERIFY(reached);
        QCOMPARE(saved, 1);
        QVERIFY(!QFileInfo::exists(index));
        QCOMPARE(damaged.count(), 1);
        QCOMPARE(v->missingIndexList(), QStringList{index});
        QCOMPARE(v->pendingIndexCount(), 0);
    }
};

BRELWICK_TEST_MAIN(TestVaultHeartbeat)
#include "tst_vaultheartbeat.moc"
