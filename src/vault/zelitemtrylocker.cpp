/*
 * Takes item locks by short repeated tries and gives them back by scope, for one item or for many
 * at once. A try locks the item first and tests its relatives while holding it, all under
 * s_arbiter, so no other try or release here can slip in between. A lock that is kept is entered
 * in the thread's counter and in ZELLockOrder, and releasing it undoes both entries. Both records
 * belong to the thread, so the thread that takes a lock must also release it.
 */
#include "vault/zelitemtrylocker.h"

#include "core/zelexception.h"
#include "core/zellogger.h"
#include "core/zeltimeouts.h"
#include "vault/rwlock.h"
#include "vault/zelitem.h"
#include "vault/zellockorder.h"

#include <QElapsedTimer>
#include <QThread>

std::recursive_mutex ZELItemTryLocker::s_arbiter;

namespace
{
// Counts locks, not objects: a ZELItemReadLocks that holds 5 items adds 5.
thread_local int t_heldLockers = 0;

QString threadHandle()
{
    return QStringLiteral("0x%1").arg(quintptr(QThread::currentThreadId()), 0, 16);
}
} // namespace

ZELItemTryLocker::ZELItemTryLocker(ZELItem *item, bool write, int timeoutMs, bool checkChildren)
    : m_item(item), m_lock(item ? &item->lock() : nullptr)
{
    if (!item)
        throw ZELException(ZELErrorCode::InvalidPointer);
    if (!acquire(write, timeoutMs, checkChildren))
    {
        ZLOG_DEBUG << threadHandle() << "Lock timeout  on " << static_cast<const void *>(m_item);
        throw ZELException(ZELErrorCode::ItemLocked);
    }
}

// Reads item->lock() unchecked, so the caller must rule out null first, as tryLock does. A failure
// shows only in isLocked().
ZELItemTryLocker::ZELItemTryLocker(ZELItem *item, bool write, int timeoutMs, bool checkChildren, NoThrow)
    : m_item(item), m_lock(&item->lock())
{
    (void)acquire(write, timeoutMs, checkChildren);
}

std::unique_ptr<ZELItemTryLocker> ZELItemTryLocker::tryLock(ZELItem *item, bool write, int timeoutMs,
                                                            bool checkChildren)
{
    if (!item)
        return nullptr;
    std::unique_ptr<ZELItemTryLocker> locker(new ZELItemTryLocker(item, write, timeoutMs, checkChildren, NoThrow()));
    if (!locker->isLocked())
        return nullptr;
    return locker;
}

// The limit is tested after a failed try and its sleep, so at least one try is made: with
// timeoutMs 0 a busy item costs one try and one sleep of `step`, then the answer is false.
bool ZELItemTryLocker::acquire(bool write, int timeoutMs, bool checkChildren)
{
    // Asked once, before the loop, so a wait of many tries counts as one violation at most.
    ZELLockOrder::checkTreeWait(m_item);
    const int step = ZELTimeouts::lockStepMs();
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;)
    {
        {
            // This scope ends before the sleep below because release() needs the same mutex:
            // sleeping under it would keep the holder from giving back the very lock awaited.
            std::lock_guard<std::recursive_mutex> arbiter(s_arbiter);
            m_locked = write ? m_lock->tryLockForWrite(step) : m_lock->tryLockForRead(step);
            m_relativesFree = false;
            if (m_locked)
            {
                try
                {
                    bool busy = m_item->ParentLocked(false, step);
                    if (!busy && checkChildren)
                        busy = m_item->isLocked(write, step);
                    m_relativesFree = !busy;
                }
                catch (...)
                {
                    // When the exception leaves a constructor, the destructor does not run, so the
                    // lock has to go back here.
                    m_lock->unlock();
                    m_locked = false;
                    throw;
                }
                if (!m_relativesFree)
                {
                    // A busy relative: give the item back and try again. (The tests answer "busy" rather than
                    // throwing a timeout for it, which costs an exception per try; the attempt is the same.)
                    ZLOG_DEBUG << "Waiting for ZELItem to unlock.";
                    // The flag must fall with the lock: left true, a timeout would let tryLock
                    // hand out a locker that holds nothing, and release() would unlock a second
                    // time.
                    m_lock->unlock();
                    m_locked = false;
                }
            }
        }
        if (m_locked && m_relativesFree)
            break;
        QThread::msleep(step);
        if (timeoutMs != -1 && elapsed.elapsed() >= timeoutMs)
            return false;
    }
    ++t_heldLockers;
    ZELLockOrder::treeTaken(m_item);
    return true;
}

ZELItemTryLocker::~ZELItemTryLocker()
{
    release();
}

void ZELItemTryLocker::release()
{
    std::lock_guard<std::recursive_mutex> arbiter(s_arbiter);
    if (m_locked)
    {
        m_lock->unlock();
        m_locked = false;
        --t_heldLockers;
        ZELLockOrder::treeReleased(m_item);
    }
}

int ZELItemTryLocker::heldByCurrentThread()
{
    return t_heldLockers;
}

ZELItemReadLocks::~ZELItemReadLocks()
{
    release();
}

// Adds to the locks already held and makes one try per item. A null item ends the run as a busy
// one does. If a test throws, the items added before it stay in m_held and are released with the
// object.
int ZELItemReadLocks::add(const std::vector<ZELItem *> &items)
{
    const int step = ZELTimeouts::lockStepMs();
    int added = 0;
    std::lock_guard<std::recursive_mutex> arbiter(ZELItemTryLocker::s_arbiter);
    // No other attempt or release runs while the arbiter is held: an ancestor that one try found free is free for the
    // next item too.
    const ZELItem *testedParent = nullptr;
    for (ZELItem *item : items)
    {
        if (!item)
            break;
        ZELLockOrder::checkTreeWait(item);
        RWLock *lock = &item->lock();
        if (!lock->tryLockForRead(step))
            break;
        // The item itself, just locked for reading by this thread, always takes another read level: only its
        // ancestors can be busy.
        ZELItem *parent = item->GetParent();
        bool busy = false;
        // Only the last parent found free is remembered: for files of folders F, F, G, F the
        // ancestors are tested for the first, third and fourth file.
        if (parent && parent != testedParent)
        {
            try
            {
                busy = parent->ParentLocked(false, step);
            }
            catch (...)
            {
                lock->unlock();
                throw;
            }
            if (!busy)
                testedParent = parent;
        }
        if (busy)
        {
            lock->unlock();
            break;
        }
        m_held.emplace_back(item, lock);
        ++t_heldLockers;
        ZELLockOrder::treeTaken(item);
        ++added;
    }
    return added;
}

// With 5 locks held, keepFirst(2) gives back the fifth, fourth and third. When there is nothing to
// give back, the arbiter is not touched.
void ZELItemReadLocks::keepFirst(int kept)
{
    if (int(m_held.size()) <= kept)
        return;
    std::lock_guard<std::recursive_mutex> arbiter(ZELItemTryLocker::s_arbiter);
    while (int(m_held.size()) > kept)
    {
        const auto held = m_held.back();
        m_held.pop_back();
        held.second->unlock();
        --t_heldLockers;
        ZELLockOrder::treeReleased(held.first);
    }
}
