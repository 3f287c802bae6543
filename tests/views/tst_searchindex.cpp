/*
 * Exercises the ZELSearchIndex singleton: which names a prefix finds and in what order, how
 * rebuilds, cancels, clears and searches on different threads affect each other, and what happens
 * when indexed items are deleted. Tests build a vault tree with ViewFixture, call
 * rebuildSearchIndex and read the outcome through searchItems and entryCount. Where timing
 * matters, a walk hook, called as the rebuild takes up a container, holds the walk at a known
 * point while another thread acts. Hook and index are process-wide, so a test removes its hook and
 * cleanup empties the index. Deleted items stay with the vault as detached until
 * ZELDetachedItems::freeAll, which the deletion tests call themselves.
 */
#include "stdoutcapture.h"
#include "testmain.h"
#include "testwaits.h"
#include "viewfixture.h"

#include "core/zellogger.h"
#include "vault/zelitemtrylocker.h"
#include "views/zeldetacheditems.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelsearchindex.h"
#include "views/zelsearchmodel.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>

#include <malloc.h>

namespace
{
QStringList names(const QList<ZELItem *> &items)
{
    QStringList out;
    for (ZELItem *i : items)
        out << i->GetName();
    return out;
}

ZELSearchIndex *index()
{
    return ZELSearchIndex::getInstance();
}

// A counting semaphore on standard types, whose waits the thread sanitizer follows (QSemaphore's futex
// it cannot see).
class Semaphore
{
public:
    void release()
    {
        // The count changes under the mutex, so a waiter cannot miss it between testing the count
        // and going to sleep.
        std::lock_guard<std::mutex> guard(m_mutex);
        ++m_count;
        m_wake.notify_all();
    }
    void acquire()
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        // The condition is tested before sleeping and after each wake-up: a release that came
        // first lets acquire return at once, and a wake-up with nothing to take goes back to
        // waiting.
        m_wake.wait(guard, [this] { return m_count > 0; });
        --m_count;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_count = 0;
};

// Pauses the rebuild at the first container it indexes until released.
class WalkPause
{
public:
    WalkPause()
    {
        // The hook captures this, so the object has to outlive any rebuild that may call it; the
        // destructor takes the hook out again.
        ZELSearchIndex::setWalkHook([this](ZELItemContainer *) {
            // The exchange lets one container through per arm() call, even if several threads
            // reach the hook together; the others pass without stopping.
            if (m_armed.exchange(false))
            {
                m_reached.release();
                m_go.acquire();
            }
        });
    }
    ~WalkPause() { ZELSearchIndex::setWalkHook({}); }
    void arm() { m_armed = true; }
    void waitReached() { m_reached.acquire(); }
    void release() { m_go.release(); }

private:
    std::atomic<bool> m_armed{false};
    // One semaphore for each direction: m_reached reports the stop to the test, m_go lets the walk
    // continue. With a single one, a side could take its own signal.
    Semaphore m_reached, m_go;
};
} // namespace

class TestSearchIndex : public QObject
{
    Q_OBJECT

private slots:
    // Some tests look for the index's messages in captured output, so the log level is set before
    // each test and put back in cleanup.
    void init() { ZELLogger::setLogLevel(ZELLogger::Debug); }
    void cleanup()
    {
        // A test's fixture is a local variable and already gone here; clearing keeps entries for
        // its items from reaching the next test.
        index()->clear();
        ZELLogger::setLogLevel(ZELLogger::Info);
    }

    void prefixQueries_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found"); // most recently added first
        const QStringList report{"Report.PDF"};
        QTest::newRow("r") << report << "r" << report;
        QTest::newRow("REP") << report << "REP" << report;
        QTest::newRow("report.") << report << "report." << report;
        QTest::newRow("whole name") << report << "report.pdf" << report;
        // A match has to start at the first character, so text from the middle of a name finds
        // nothing.
        QTest::newRow("inner part") << report << "port" << QStringList();
        QTest::newRow("trailing blank") << report << "report.pdf " << QStringList();
        QTest::newRow("longer than the name") << report << "report.pdfx" << QStringList();
        QTest::newRow("empty query") << report << "" << QStringList();
        QTest::newRow("plan") << QStringList{"Plan", "planet"} << "plan" << QStringList{"planet", "Plan"};
        QTest::newRow("plane") << QStringList{"Plan", "planet"} << "plane" << QStringList{"planet"};
        // Names equal but for case remain three separate entries, listed from the last added to
        // the first.
        QTest::newRow("no merging") << QStringList{"same", "Same", "SAME"} << "sa"
                                    << QStringList{"SAME", "Same", "same"};
        // Lowering the case makes the query match "Ärger", but "ä" is not treated as a form of
        // "a", so "arg" stays out.
        QTest::newRow("code units, not collation") << QStringList{"Ärger", "arg", "b"} << "ä" << QStringList{"Ärger"};
        // The four bytes become two UTF-16 units, and the query holds just the first of them;
        // matching goes by unit, so half a character still finds the name.
        QTest::newRow("surrogate half") << QStringList{QString::fromUtf8("\xF0\x9F\x98\x80x")}
                                        << QString(QString::fromUtf8("\xF0\x9F\x98\x80").at(0))
                                        << QStringList{QString::fromUtf8("\xF0\x9F\x98\x80x")};
    }
    void prefixQueries()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        ViewFixture fx;
        // The vault's name is indexed too, so it starts with letters that none of the queries use.
        ZELVault *v = fx.vault(QStringLiteral("zz-vault"));
        for (const QString &n : items)
            ViewFixture::file(v, n);
        index()->rebuildSearchIndex();
        QCOMPARE(names(index()->searchItems(query)), found);
    }

    // Enough names in enough folders that they are read on several threads, sorted in parts and merged: every
    // query still finds every match, newest first, as a scan of the names in the walk's order does.
    void largeIndexAnswersAsAScan()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("zz-large"));
        // 30 folders of 20 folders of 150 names; no query matches a folder's name. The walk takes each folder
        // after the folders below it, so the names come in the order they are made.
        QList<ZELFolder *> leaves;
        for (int i = 0; i < 30; ++i)
        {
            ZELFolder *top = ViewFixture::folder(v, QStringLiteral("#%1").arg(i));
            for (int k = 0; k < 20; ++k)
                leaves << ViewFixture::folder(top, QStringLiteral("#%1").arg(k));
        }
        // Letters beyond one byte (omega, lowered from either case) meet in the entries' short heads.
        const QString letters = QStringLiteral("abAB\u00e4\u03c9\u03a9\u00ff");
        QStringList added;
        // A fixed start value gives the same names on each run, so a failure can be repeated.
        quint32 state = 12345;
        for (int i = 0; i < 90000; ++i)
        {
            QString name;
            // The length, 1 to 5, is taken from the state once, before the loop body changes it.
            for (int k = 0, n = 1 + int(state % 5); k < n; ++k)
            {
                state = state * 1103515245u + 12345u;
                // Uses the upper bits, because the low bits of such a generator repeat after short
                // periods.
                name += letters.at(int((state >> 16) % uint(letters.size())));
            }
            added << name;
            // 90000 / 150 = 600 fills the leaf folders exactly, one after another: name 149 goes
            // to leaf 0, name 150 to leaf 1.
            ViewFixture::file(leaves.at(i / 150), name);
        }
        index()->rebuildSearchIndex();
        // Files, leaf folders, top folders and the vault itself: 90631 entries.
        QCOMPARE(index()->entryCount(), 90000 + 600 + 30 + 1);
        for (const QString &query : {QStringLiteral("a"), QStringLiteral("Ab"), QStringLiteral("\u00c4b"),
                                     QStringLiteral("babab"), QStringLiteral("bb"), QStringLiteral("\u03a9a"),
                                     QStringLiteral("\u00ff\u03c9"), QStringLiteral("b\u03c9\u00ff")})
        {
            QStringList expected;
            // Running backwards over the names gives newest first without sorting, since they were
            // added in the order of the walk.
            for (int i = added.size() - 1; i >= 0; --i)
                if (added.at(i).toLower().startsWith(query.toLower()))
                    expected << added.at(i);
            QCOMPARE(names(index()->searchItems(query)), expected);
        }
    }

    // A rebuild's scratch (the runs it merges, the merged array it replaces) goes back to the system when it is
    // freed: left in the arenas of the threads that made it, it stays resident for as long as the program runs,
    // however often the index is rebuilt.
    void rebuildLeavesNoScratchWithTheAllocator()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("zz-scratch"));
        for (int i = 0; i < 600; ++i)
        {
            ZELFolder *f = ViewFixture::folder(v, QStringLiteral("f%1").arg(i));
            for (int k = 0; k < 200; ++k)
                ViewFixture::file(f, QStringLiteral("n%1-%2").arg(k).arg(i));
        }
        // fordblks counts the bytes that are free but still held by the allocator.
        const auto freeHeld = [] { return qint64(mallinfo2().fordblks); };
        // The first rebuild makes the threads' arenas; what a rebuild leaves shows from the second on.
        index()->rebuildSearchIndex();
        // Reckons 24 bytes for each entry and has to be read before the clear sets the count to
        // zero. 120601 entries make 2894424 bytes, so the limit below is about 720 KB.
        const qint64 indexBytes = qint64(index()->entryCount()) * 24;
        index()->clear();
        // Returns what the first rebuild left behind, so that the starting value does not already
        // include it.
        malloc_trim(0);
        const qint64 before = freeHeld();
        for (int round = 0; round < 2; ++round)
        {
            index()->rebuildSearchIndex();
            QCOMPARE(index()->entryCount(), 600 * 200 + 600 + 1);
        }
        // Measured while the index is still filled: its own memory is in use and does not count as
        // free, which leaves the scratch.
        const qint64 left = freeHeld() - before;
        QVERIFY2(left < indexBytes / 4,
                 qPrintable(QStringLiteral("%1 bytes kept free, the index takes %2").arg(left).arg(indexBytes)));
    }

    void wholeTreeIsIndexedButNotTheRoot()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("Docs vault"));
        ZELFolder *d = ViewFixture::folder(v, QStringLiteral("docs"));
        ZELFolder *sub = ViewFixture::folder(d, QStringLiteral("Doc sub"));
        ViewFixture::file(sub, QStringLiteral("doc1.txt"));
        ViewFixture::file(v, QStringLiteral("doc2.txt"));
        ViewFixture::file(d, QStringLiteral("other"));

        brelwick_test::StdoutCapture capture;
        capture.start();
        index()->rebuildSearchIndex();
        // The capture ends before the first comparison, so the message of a failed check is not
        // swallowed with the log.
        const QStringList log = capture.stop();
        // Children before their parents, each container's children in list order; newest first.
        QCOMPARE(names(index()->searchItems(QStringLiteral("doc"))),
                 (QStringList{"Docs vault", "doc2.txt", "docs", "Doc sub", "doc1.txt"}));
        QVERIFY(index()->searchItems(QStringLiteral("vaults")).isEmpty());
        // The vault, two folders and three files; whatever container holds the vault adds no
        // entry.
        QCOMPARE(index()->entryCount(), 6);
        // The key count is the total length of the indexed names, here 10 + 4 + 7 + 8 + 8 + 5 =
        // 42, written as one joined string.
        const qint64 keys = QStringLiteral("Docs vaultdocsDoc subdoc1.txtdoc2.txtother").size();
        QCOMPARE(index()->keyCount(), keys);
        QVERIFY(log.join('\n').contains(QStringLiteral("Search index rebuild started")));
        QVERIFY(log.join('\n').contains(QStringLiteral("Search index build complete. Keys: %1").arg(keys)));

        index()->truncateSearchIndex();
        QVERIFY(index()->searchItems(QStringLiteral("doc")).isEmpty());
        QCOMPARE(index()->entryCount(), 0);
    }

    void cancelWhileIdleDoesNotStopTheNextRebuild()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        ViewFixture::file(ViewFixture::folder(v, QStringLiteral("f")), QStringLiteral("x1"));
        // No rebuild is running, so the request has nothing to stop. If it stayed pending, the
        // next rebuild would end early and x1 would be missing.
        index()->Cancel();
        index()->rebuildSearchIndex();
        QCOMPARE(names(index()->searchItems(QStringLiteral("x"))), QStringList{"x1"});
    }

    void secondRebuildStopsTheFirstAndSearchesWait()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        ZELFolder *a = ViewFixture::folder(v, QStringLiteral("a"));
        ZELFolder *b = ViewFixture::folder(v, QStringLiteral("b"));
        ViewFixture::file(a, QStringLiteral("item-a"));
        ViewFixture::file(b, QStringLiteral("item-b"));

        WalkPause pause;
        pause.arm();
        brelwick_test::StdoutCapture capture;
        capture.start();
        std::future<void> first = std::async(std::launch::async, [] { index()->rebuildSearchIndex(); });
        pause.waitReached(); // the first rebuild holds the mutex, inside folder a
        std::future<void> second = std::async(std::launch::async, [] { index()->rebuildSearchIndex(); });
        // The first rebuild stays paused until the second has asked it to stop; released sooner,
        // it could run to its end and "terminated" would not be logged.
        while (!index()->isCancelRequested())
            QThread::yieldCurrentThread();
        std::future<QStringList> search =
            std::async(std::launch::async, [] { return names(index()->searchItems(QStringLiteral("item"))); });
        pause.release();
        first.wait();
        second.wait();
        const QStringList results = search.get();
        const QString log = capture.stop().join('\n');
        QVERIFY(log.contains(QStringLiteral("Search index build terminated")));
        QVERIFY(log.contains(QStringLiteral("Search index build complete. Keys:")));
        const int terminatedAt = log.indexOf(QStringLiteral("terminated"));
        QVERIFY(terminatedAt < log.indexOf(QStringLiteral("complete")));
        // The waiting search saw a finished index: either rebuild's, never a torn one.
        const QStringList whole{"item-b", "item-a"}, partial{"item-a"};
        const bool finished = results == whole || results == partial;
        QVERIFY2(finished, qPrintable(results.join(',')));
        QCOMPARE(names(index()->searchItems(QStringLiteral("item"))), (QStringList{"item-b", "item-a"}));
    }

    // The search field empties the index on the GUI thread while a rebuild started in the background may
    // still walk the vaults: the clear stops that walk at its next folder instead of waiting for all of it.
    void clearStopsARunningRebuild()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        for (const char *n : {"a", "b", "c", "d"})
            ViewFixture::file(ViewFixture::folder(v, QString::fromLatin1(n)), QStringLiteral("item-") + n);

        // The first folder waits until the clear has asked the rebuild to stop; every later folder is counted.
        Semaphore reached, go;
        std::atomic<bool> first{true};
        std::atomic<int> walkedAfterClear{0};
        ZELSearchIndex::setWalkHook([&](ZELItemContainer *) {
            if (first.exchange(false))
            {
                reached.release();
                go.acquire();
            }
            else
                ++walkedAfterClear;
        });
        std::future<void> rebuild = std::async(std::launch::async, [] { index()->rebuildSearchIndex(); });
        reached.acquire(); // the rebuild holds the mutex, inside the first folder
        std::future<void> clear = std::async(std::launch::async, [] { index()->clear(); });
        QElapsedTimer waited;
        waited.start();
        // The wait has a limit, so a clear that makes no request leads to a failed check below and
        // not to a test that hangs.
        while (!index()->isCancelRequested() && waited.elapsed() < brelwick_test::scaledMs(5000))
            QThread::yieldCurrentThread();
        go.release();
        clear.wait();
        rebuild.wait();
        // The hook refers to local variables and counts folders, so it goes before the rebuild at
        // the end and before those variables do.
        ZELSearchIndex::setWalkHook({});
        QCOMPARE(walkedAfterClear.load(), 0);
        QCOMPARE(index()->entryCount(), 0);
        // The stop request must be gone once the clear is done, or it would end the next rebuild
        // too.
        QVERIFY(!index()->isCancelRequested());
        // The next rebuild runs whole.
        index()->rebuildSearchIndex();
        QCOMPARE(names(index()->searchItems(QStringLiteral("item-"))).size(), 4);
    }

    void stoppedRebuildLeavesASearchablePartialIndex()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        ZELFolder *a = ViewFixture::folder(v, QStringLiteral("a"));
        ZELFolder *b = ViewFixture::folder(v, QStringLiteral("b"));
        for (const char *n : {"zeta", "alpha", "mid"})
            ViewFixture::file(a, QString::fromLatin1(n));
        ViewFixture::file(b, QStringLiteral("beta"));
        // The request comes from inside the first container, so it meets a running rebuild: folder
        // a is still read to its end, and folder b is not reached.
        ZELSearchIndex::setWalkHook([](ZELItemContainer *) { index()->Cancel(); });
        index()->rebuildSearchIndex();
        ZELSearchIndex::setWalkHook({});
        // Folder "a" matches the query as well but is absent: a container is entered after its
        // children, and the walk stopped before that. The files were added out of order, so
        // finding them shows that the partial index was sorted.
        QCOMPARE(names(index()->searchItems(QStringLiteral("a"))), QStringList{"alpha"});
        QCOMPARE(names(index()->searchItems(QStringLiteral("zeta"))), QStringList{"zeta"});
        QVERIFY(index()->searchItems(QStringLiteral("beta")).isEmpty());
    }

    void busyContainerIsSkipped()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        ZELFolder *busy = ViewFixture::folder(v, QStringLiteral("busy"));
        ViewFixture::file(busy, QStringLiteral("hidden"));
        ViewFixture::file(v, QStringLiteral("shown"));
        // The rebuild has to wait for a lock it cannot get; the short timeout makes it give up on
        // that folder soon.
        ZELTimeouts::setLockTimeoutMs(50);
        Semaphore taken, release;
        std::future<void> holder = std::async(std::launch::async, [&] {
            ZELItemTryLocker locker(busy, true, -1);
            taken.release();
            release.acquire();
        });
        // Without this wait the rebuild could reach the folder before the other thread has locked
        // it, and "hidden" would be indexed.
        taken.acquire();
        index()->rebuildSearchIndex();
        release.release();
        holder.wait();
        ZELTimeouts::reset();
        QVERIFY(index()->searchItems(QStringLiteral("hidden")).isEmpty());
        QCOMPARE(names(index()->searchItems(QStringLiteral("sh"))), QStringList{"shown"});
    }

    void threadPriorityIsGivenBack()
    {
        ViewFixture fx;
        ViewFixture::file(fx.vault(QStringLiteral("V")), QStringLiteral("x"));
        // Both start with a value that neither comparison accepts, so a hook that did not run
        // shows up as a failure.
        std::atomic<QThread::Priority> during{QThread::InheritPriority}, after{QThread::InheritPriority};
        ZELSearchIndex::setWalkHook([&](ZELItemContainer *) { during = QThread::currentThread()->priority(); });
        Semaphore done; // QThread::wait's own wait is invisible to the thread sanitizer
        QThread *thread = QThread::create([&] {
            index()->rebuildSearchIndex();
            after = QThread::currentThread()->priority();
            done.release();
        });
        // Starting at high priority makes the two expected values differ from each other and from
        // the default.
        thread->start(QThread::HighPriority);
        done.acquire();
        // done is released from inside the thread's function, so the thread may still be
        // finishing; a QThread must not be deleted while it runs.
        QVERIFY(thread->wait(brelwick_test::scaledMs(10000)));
        delete thread;
        ZELSearchIndex::setWalkHook({});
        QCOMPARE(during.load(), QThread::LowestPriority);
        QCOMPARE(after.load(), QThread::HighPriority);
    }

    void rebuildRacingDeletionsIsClean()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        auto populate = [v](int round) {
            for (int i = 0; i < 8; ++i)
            {
                ZELFolder *f = v->addFolder(QStringLiteral("f%1-%2").arg(round).arg(i));
                for (int j = 0; j < 20; ++j)
                    ViewFixture::folder(f, QStringLiteral("s%1").arg(j));
                // Another thread walks these folders at the same time, so the folder's lock is
                // held while its files are added.
                ZELItemTryLocker locker(f, true, -1);
                for (int j = 0; j < 20; ++j)
                    ViewFixture::file(f, QStringLiteral("file%1").arg(j));
            }
        };
        populate(0);
        ZELFileSystemModel::getInstance()->setRootItem(v);
        std::atomic<bool> stop{false};
        std::future<void> rebuilds = std::async(std::launch::async, [&] {
            while (!stop)
                index()->rebuildSearchIndex();
        });
        for (int round = 1; round <= 30; ++round)
        {
            // Gives the search model results that the deletions below remove from the tree, so it
            // has to let go of them before they are freed.
            ZELSearchModel::getInstance()->setItemList(index()->searchItems(QStringLiteral("f")));
            for (ZELItem *child : v->children())
                v->deleteItem(child->GetName());
            populate(round);
            ZELDetachedItems::freeAll();
            QCOMPARE(v->detachedItemCount(), 0);
            // Results of items that are gone were dropped.
            for (ZELItem *item : ZELSearchModel::getInstance()->itemList())
                QVERIFY(ZELDetachedItems::isAttached(item));
        }
        // The background loop ends first, so the last rebuild runs alone and its result is
        // predictable.
        stop = true;
        rebuilds.wait();
        index()->rebuildSearchIndex();
        // Only the eight folders of round 30 start with "f30-"; those of earlier rounds were
        // deleted, and the files start with "file".
        QCOMPARE(index()->searchItems(QStringLiteral("f30-")).size(), 8);
        // Both models are singletons and outlive the fixture, so they are emptied before its items
        // go.
        ZELSearchModel::getInstance()->setItemList({});
        ZELFileSystemModel::getInstance()->setRootItem(nullptr);
    }

    // A rebuild asked for on the window's thread (after a delete, a restore) keeps the window answering. An event
    // served meanwhile that uses the index (a typed search, another delete freeing what left the tree) waits for
    // that rebuild, never for its own thread.
    void rebuildOnTheWindowThreadLetsItsEventsSearchAndFree()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        ViewFixture::file(ViewFixture::folder(v, QStringLiteral("a")), QStringLiteral("item-a"));
        ViewFixture::file(ViewFixture::folder(v, QStringLiteral("b")), QStringLiteral("item-b"));
        std::atomic<bool> posted{false};
        bool ran = false;
        // Only the first folder posts the event. It is queued to the application object, so it
        // runs when that thread next handles events and not inside the hook.
        ZELSearchIndex::setWalkHook([&](ZELItemContainer *) {
            if (posted.exchange(true))
                return;
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    // A check that fails in here leaves only this function, so ran stays false and
                    // the wait below reports it.
                    QVERIFY(!index()->searchItems(QStringLiteral("item")).isEmpty());
                    QVERIFY(v->deleteItem(QStringLiteral("b")));
                    ZELDetachedItems::freeAll();
                    ran = true;
                },
                Qt::QueuedConnection);
            // Long enough that the events are served before the next folder.
            QThread::msleep(30);
        });
        index()->rebuildSearchIndex();
        ZELSearchIndex::setWalkHook({});
        // The event may be handled during the rebuild or only after it has returned, so its end is
        // waited for.
        QTRY_VERIFY_WITH_TIMEOUT(ran, brelwick_test::scaledMs(5000));
        QCOMPARE(v->detachedItemCount(), 0);
        // The event deleted folder b, possibly after it had been indexed; a fresh walk shows that
        // just item-a is left in the tree.
        index()->rebuildSearchIndex();
        QCOMPARE(names(index()->searchItems(QStringLiteral("item"))), QStringList{"item-a"});
    }

    void freeingShowsTheNearestLiveAncestor()
    {
        ViewFixture fx;
        ZELVault *v = fx.vault(QStringLiteral("V"));
        ZELFolder *outer = ViewFixture::folder(v, QStringLiteral("outer"));
        ZELFolder *inner = ViewFixture::folder(outer, QStringLiteral("inner"));
        ViewFixture::file(inner, QStringLiteral("f"));
        // The model shows a folder two levels down, so deleting outer takes the shown folder out
        // of the tree along with its parent. The nearest container still attached is then the
        // vault, which has no children left.
        ZELFileSystemModel::getInstance()->setRootItem(inner);
        QVERIFY(v->deleteItem(QStringLiteral("outer")));
        ZELDetachedItems::freeAll();
        QCOMPARE(ZELFileSystemModel::getInstance()->rootItem(), static_cast<ZELItemContainer *>(v));
        QCOMPARE(ZELFileSystemModel::getInstance()->rowCount(), 0);
        ZELFileSystemModel::getInstance()->setRootItem(nullptr);
    }
};

BRELWICK_TEST_MAIN(TestSearchIndex)
#include "tst_searchindex.moc"
