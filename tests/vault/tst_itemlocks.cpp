#include "stdoutcapture.h"
#include "testmain.h"

#include "core/zelexception.h"
#include "core/zellogger.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zellockorder.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSemaphore>
#include <mutex>

#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// Holds one locker on another thread until told to let go.
class Holder
{
public:
    Holder(ZELItem *item, bool write, bool checkChildren = false)
    {
        m_thread = std::thread([=] {
            try
            {
                ZELItemTryLocker locker(item, write, 5000, checkChildren);
                m_ok = true;
                m_held.release();
                m_letGo.acquire();
            }
            catch (const ZELException &)
            {
                m_held.release();
            }
        });
        m_held.acquire();
    }
    ~Holder() { letGo(); }
    bool ok() const { return m_ok; }
    void letGo()
    {
        if (m_thread.joinable())
        {
            m_letGo.release();
            m_thread.join();
        }
    }
    // Lets go after `ms` without blocking the caller.
    void letGoAfter(int ms)
    {
        std::thread([this, ms] {
            QThread::msleep(ms);
            m_letGo.release();
        }).detach();
    }
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
    QSemaphore m_held;
    QSemaphore m_letGo;
    std::atomic<bool> m_ok{false};
};

int lockCode(ZELItem *item, bool write, int timeoutMs, bool checkChildren = false, qint64 *elapsedMs = nullptr)
{
    QElapsedTimer t;
    t.start();
    int code = 0;
    try
    {
        ZELItemTryLocker locker(item, write, timeoutMs, checkChildren);
    }
    catch (const ZELException &e)
    {
        code = e.getErrorCode();
    }
    if (elapsedMs)
        *elapsedMs = t.elapsed();
    return code;
}

// Runs the lock attempt on another thread, so that the caller's own locks do not count.
int lockCodeElsewhere(ZELItem *item, bool write, int timeoutMs, bool checkChildren = false)
{
    int code = -1;
    std::thread([&] { code = lockCode(item, write, timeoutMs, checkChildren); }).join();
    return code;
}

class ThrowingFolder : public ZELFolder
{
public:
    using ZELFolder::ZELFolder;
    bool isLocked(bool, int) override { throw ZELException(ZELErrorCode::ItemNotFound); }
};

// A small tree: root / a / a1 (file), root / a / b / b1 (file), root / c (file).
struct Tree
{
    std::unique_ptr<ZELFolder> root{new ZELFolder(nullptr, QStringLiteral("root"))};
    ZELFolder *a = nullptr, *b = nullptr;
    ZELFile *a1 = nullptr, *b1 = nullptr, *c = nullptr;
    Tree()
    {
        root->setLoaded(true);
        a = root->addFolder_imp(QStringLiteral("a"));
        b = a->addFolder_imp(QStringLiteral("b"));
        a1 = a->addFile_imp();
        b1 = b->addFile_imp();
        c = root->addFile_imp();
    }
    ~Tree() { root->removeAll_imp(); }
    std::vector<ZELItem *> nodes() const { return {root.get(), a, b, a1, b1, c}; }
};
} // namespace

class TestItemLocks : public QObject
{
    Q_OBJECT

private slots:
    void init() { ZELTimeouts::reset(); }

    // The order of a vault's locks: its item lock first, then its save mutex, then the items below it. Asking for the
    // item lock under the save mutex is what the background save once did while a sync held the vault and waited for
    // the mutex; the record counts it. A lock already held, taken again under the mutex, waits for nothing.
    void lockOrderRecordCountsAWaitUnderTheSaveMutex()
    {
        Tree t;
        ZELLockOrder::resetViolations();
        {
            ZELItemTryLocker tree(t.root.get(), false, 100);
            ZELLockOrder::saveTaken(t.root.get());
            ZELItemTryLocker again(t.root.get(), false, 100);
            ZELLockOrder::saveReleased(t.root.get());
        }
        QCOMPARE(ZELLockOrder::violations(), 0);
        ZELLockOrder::saveTaken(t.root.get());
        {
            ZELItemTryLocker tree(t.root.get(), false, 100);
        }
        ZELLockOrder::saveReleased(t.root.get());
        QCOMPARE(ZELLockOrder::violations(), 1);
        ZELLockOrder::resetViolations();

        // Below the mutex come the items below the vault: asking for the mutex with the vault's own lock is the
        // order, with the lock of a file or folder below it held the save's change would wait for that item.
        {
            ZELItemTryLocker vault(t.root.get(), false, 100);
            ZELLockOrder::checkSaveWait(t.root.get());
        }
        QCOMPARE(ZELLockOrder::violations(), 0);
        {
            ZELItemTryLocker file(t.b1, true, 100);
            ZELLockOrder::checkSaveWait(t.root.get());
            ZELLockOrder::checkSaveWait(t.b);
        }
        QCOMPARE(ZELLockOrder::violations(), 2);
        ZELLockOrder::resetViolations();
    }

    void writeHolderReadsAgainAndFreesAfterwards()
    {
        Tree t;
        {
            ZELItemTryLocker w(t.a, true, 100);
            qint64 ms = 0;
            QCOMPARE(lockCode(t.a, false, 0, false, &ms), 0);
            QVERIFY(ms < 50);
            // A child lock tests its ancestors for reading, which the write holder passes.
            QCOMPARE(lockCode(t.a1, true, 0), 0);
            QCOMPARE(lockCodeElsewhere(t.a, false, 30), 13);
            QCOMPARE(lockCodeElsewhere(t.a1, false, 30), 13);
        }
        QCOMPARE(lockCodeElsewhere(t.a, true, 0), 0);
        QCOMPARE(ZELItemTryLocker::heldByCurrentThread(), 0);
    }

    void readersShareWriterTimesOut()
    {
        Tree t;
        Holder reader(t.b, false);
        QVERIFY(reader.ok());
        ZELItemTryLocker mine(t.b, false, 100);
        QCOMPARE(lockCodeElsewhere(t.b, false, 0), 0);
        qint64 ms = 0;
        int code = -1;
        std::thread([&] { code = lockCode(t.b, true, 150, false, &ms); }).join();
        QCOMPARE(code, int(ZELErrorCode::ItemLocked));
        QVERIFY2(ms >= 150, qPrintable(QString::number(ms)));
    }

    void readLockCannotBeUpgraded()
    {
        Tree t;
        ZELItemTryLocker r(t.a, false, 100);
        qint64 ms = 0;
        QCOMPARE(lockCode(t.a, true, 60, false, &ms), 13);
        QVERIFY(ms >= 60);
        r.release();
        QCOMPARE(lockCode(t.a, true, 0), 0);
    }

    void writeLockedParentBlocksChildUntilReleased()
    {
        Tree t;
        Holder parent(t.a, true);
        QVERIFY(parent.ok());
        QCOMPARE(lockCode(t.a1, false, 40), 13);
        QCOMPARE(lockCode(t.b1, true, 40), 13); // the grandparent counts too
        QCOMPARE(lockCode(t.c, true, 0), 0);    // a sibling branch is free
        parent.letGoAfter(80);
        qint64 ms = 0;
        // Each try that finds the ancestor busy says so in the debug log.
        const ZELLogger::LogLevel level = ZELLogger::logLevel();
        ZELLogger::setLogLevel(ZELLogger::Debug);
        brelwick_test::StdoutCapture capture;
        capture.start();
        const int code = lockCode(t.b1, false, brelwick_test::scaledMs(5000), false, &ms);
        const QStringList debug = brelwick_test::StdoutCapture::records(capture.stop(), QLatin1Char('D'));
        ZELLogger::setLogLevel(level);
        QCOMPARE(code, 0);
        QVERIFY(ms < brelwick_test::scaledMs(4000));
        QVERIFY2(!debug.filter(QStringLiteral("Waiting for ZELItem to unlock.")).isEmpty(),
                 qPrintable(debug.join('\n')));
        parent.join();
    }

    void checkChildrenWaitsForLockedDescendant_data()
    {
        QTest::addColumn<bool>("holderWrites");
        QTest::newRow("read-held grandchild") << false;
        QTest::newRow("write-held grandchild") << true;
    }
    void checkChildrenWaitsForLockedDescendant()
    {
        QFETCH(bool, holderWrites);
        Tree t;
        Holder grandchild(t.b1, holderWrites);
        QVERIFY(grandchild.ok());
        QCOMPARE(lockCode(t.root.get(), true, 60, true), 13);
        // Without the descendant test, or for reading, the children are not looked at.
        QCOMPARE(lockCode(t.root.get(), true, 0, false), 0);
        QCOMPARE(lockCode(t.a, false, 0, true), 0);
        grandchild.letGoAfter(80);
        qint64 ms = 0;
        QCOMPARE(lockCode(t.a, true, brelwick_test::scaledMs(5000), true, &ms), 0);
        QVERIFY(ms < brelwick_test::scaledMs(4000));
        grandchild.join();
    }

    void limitsAndNull()
    {
        Tree t;
        Holder w(t.c, true);
        qint64 ms = 0;
        QCOMPARE(lockCode(t.c, false, 0, false, &ms), 13); // one attempt
        QVERIFY(ms < brelwick_test::scaledMs(1000));
        QCOMPARE(lockCode(nullptr, true, 20000, false, &ms), 10);
        QVERIFY(ms < brelwick_test::scaledMs(1000)); // no attempt at all (a wait would be the 20000 ms limit)
        w.letGoAfter(60);
        QCOMPARE(lockCode(t.c, true, -1), 0); // waits as long as it takes
        w.join();
    }

    void otherCodesPassThroughAtOnce()
    {
        ThrowingFolder f(nullptr, QStringLiteral("f"));
        qint64 ms = 0;
        QCOMPARE(lockCode(&f, true, 20000, true, &ms), 8);
        QVERIFY(ms < brelwick_test::scaledMs(1000));
        QCOMPARE(lockCode(&f, true, 0, false), 0); // nothing stayed held
    }

    // Read locks taken together for a window of files: each as a lone read lock would be taken, up to the first whose
    // item or ancestor is busy, held until given back.
    void readLocksTakenTogether_data()
    {
        QTest::addColumn<QString>("busy");
        QTest::addColumn<bool>("busyWrites");
        QTest::addColumn<int>("locked");
        QTest::newRow("all free") << QString() << false << 4;
        QTest::newRow("a file written elsewhere") << QStringLiteral("a3") << true << 2;
        QTest::newRow("a file read elsewhere") << QStringLiteral("a3") << false << 4;
        QTest::newRow("their folder written elsewhere") << QStringLiteral("a") << true << 0;
        QTest::newRow("the root written elsewhere") << QStringLiteral("root") << true << 0;
        QTest::newRow("the second folder written elsewhere") << QStringLiteral("b") << true << 3;
    }
    void readLocksTakenTogether()
    {
        QFETCH(QString, busy);
        QFETCH(bool, busyWrites);
        QFETCH(int, locked);
        Tree t;
        ZELFile *a2 = t.a->addFile_imp();
        ZELFile *a3 = t.a->addFile_imp();
        const std::vector<ZELItem *> items{t.a1, a2, a3, t.b1};
        const std::map<QString, ZELItem *> byName{{QStringLiteral("root"), t.root.get()},
                                                  {QStringLiteral("a"), t.a},
                                                  {QStringLiteral("b"), t.b},
                                                  {QStringLiteral("a3"), a3}};
        std::unique_ptr<Holder> holder;
        if (!busy.isEmpty())
        {
            holder.reset(new Holder(byName.at(busy), busyWrites));
            QVERIFY(holder->ok());
        }
        const int before = ZELItemTryLocker::heldByCurrentThread();
        {
            ZELItemReadLocks locks;
            QCOMPARE(locks.add(items), locked);
            QCOMPARE(locks.size(), locked);
            QCOMPARE(ZELItemTryLocker::heldByCurrentThread(), before + locked);
            for (int i = 0; i < locked; ++i)
                QCOMPARE(lockCodeElsewhere(items[size_t(i)], true, 0), 13);
            if (locked == 4)
            {
                // The later ones go back first; the first stays held.
                locks.keepFirst(1);
                QCOMPARE(lockCodeElsewhere(t.a1, true, 0), 13);
                QCOMPARE(lockCodeElsewhere(a2, true, 0), 0);
                QCOMPARE(lockCodeElsewhere(t.b1, true, 0), 0);
            }
        }
        QCOMPARE(ZELItemTryLocker::heldByCurrentThread(), before);
        holder.reset();
        for (ZELItem *item : items)
            QCOMPARE(lockCodeElsewhere(item, true, 0), 0);
    }

    void doubleReleaseReleasesOnce()
    {
        Tree t;
        ZELItemTryLocker first(t.a, false, 100);
        ZELItemTryLocker second(t.a, false, 100);
        first.release();
        first.release();
        QCOMPARE(lockCodeElsewhere(t.a, true, 20), 13); // the second level is still held
        second.release();
        QCOMPARE(lockCodeElsewhere(t.a, true, 0), 0);
    }

    void lockedPathAccessorsUseTheLock()
    {
        Tree t;
        Holder w(t.a, true);
        ZELTimeouts::setLockTimeoutMs(30);
        int code = 0;
        try
        {
            t.b1->GetFullPath();
        }
        catch (const ZELException &e)
        {
            code = e.getErrorCode();
        }
        QCOMPARE(code, int(ZELErrorCode::ItemLocked));
        w.letGo();
        QCOMPARE(t.b1->GetFullPath(), QStringLiteral("root/a/b/file"));
    }

    // Eight threads lock random nodes with random modes and limits; every hold is recorded after it was
    // taken and dropped before it is released, so any overlap seen in the records really happened.
    void stressKeepsInvariants()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("brelwick.exception.debug=false"));
        Tree t;
        const std::vector<ZELItem *> nodes = t.nodes();
        struct Hold
        {
            int thread;
            bool write;
            bool checkChildren;
        };
        std::mutex bookMutex;
        std::multimap<ZELItem *, Hold> book;
        std::atomic<int> violations{0}, acquired{0}, timeouts{0}, finished{0};
        QString firstViolation;

        auto isAncestor = [](ZELItem *anc, ZELItem *item) {
            for (ZELItem *p = item->GetParent(); p; p = p->GetParent())
                if (p == anc)
                    return true;
            return false;
        };
        auto check = [&](ZELItem *item, const Hold &h) {
            for (const auto &entry : book)
            {
                if (entry.second.thread == h.thread)
                    continue;
                QString why;
                if (entry.first == item && (entry.second.write || h.write))
                    why = QStringLiteral("writer beside another holder");
                else if (entry.second.write && entry.second.checkChildren && isAncestor(entry.first, item))
                    why = QStringLiteral("held below a checked writer");
                else if (h.write && h.checkChildren && isAncestor(item, entry.first))
                    why = QStringLiteral("checked writer above a holder");
                if (!why.isEmpty())
                {
                    if (violations++ == 0)
                        firstViolation = why;
                }
            }
        };

        const int threads = 8;
        std::vector<std::thread> workers;
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; n < threads; ++n)
        {
            workers.emplace_back([&, n] {
                QRandomGenerator rng(quint32(1000 + n));
                while (clock.elapsed() < 1500)
                {
                    ZELItem *item = nodes[size_t(rng.bounded(int(nodes.size())))];
                    const bool write = rng.bounded(3) == 0;
                    const bool children = write && rng.bounded(2) == 0;
                    const int limit = int(rng.bounded(60));
                    try
                    {
                        ZELItemTryLocker locker(item, write, limit, children);
                        const Hold h{n, write, children};
                        std::multimap<ZELItem *, Hold>::iterator it;
                        {
                            std::lock_guard<std::mutex> g(bookMutex);
                            check(item, h);
                            it = book.emplace(item, h);
                        }
                        ++acquired;
                        QThread::usleep(rng.bounded(3000));
                        {
                            std::lock_guard<std::mutex> g(bookMutex);
                            book.erase(it);
                        }
                    }
                    catch (const ZELException &e)
                    {
                        if (e.getErrorCode() != ZELErrorCode::ItemLocked)
                            ++violations;
                        ++timeouts;
                    }
                }
                ++finished;
            });
        }
        // Watchdog: a deadlock shows as workers that never finish.
        QElapsedTimer watchdog;
        watchdog.start();
        while (finished.load() < threads && watchdog.elapsed() < brelwick_test::scaledMs(60000))
            QThread::msleep(10);
        if (finished.load() < threads)
        {
            for (auto &w : workers)
                w.detach();
            QFAIL("lock workers hang");
        }
        for (auto &w : workers)
            w.join();
        QLoggingCategory::setFilterRules(QString());
        QVERIFY2(violations.load() == 0, qPrintable(firstViolation));
        QVERIFY(acquired.load() > 100);
        QVERIFY(timeouts.load() > 0); // the run really contended
    }
};

BRELWICK_TEST_MAIN(TestItemLocks)
#include "tst_itemlocks.moc"
