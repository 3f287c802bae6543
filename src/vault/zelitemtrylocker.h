#pragma once

#include <QAtomicInt>
#include <mutex>

class ZELItem;
class RWLock;

// The waits of the item locks, read through one place so that tests can shorten them.
class ZELLockTiming
{
public:
    // The time limit of nearly every item operation (20000 ms).
    static int defaultTimeoutMs();
    // One lock try, one ancestor or descendant test, and the pause between attempts (5 ms).
    static int stepMs();
    static void setDefaultTimeoutMs(int ms);
    static void setStepMs(int ms);
    static void reset();

private:
    static QAtomicInt s_defaultTimeoutMs;
    static QAtomicInt s_stepMs;
};

// The scoped item lock. Each attempt, serialised with every other attempt and release of the process,
// tries the item, then test-locks the item and its ancestors for reading (and, when asked, every
// descendant in memory in the requested mode); a busy relative gives everything back and the attempt
// is repeated until the time limit, which ends in ZELException 13. timeoutMs -1 means no limit.
// Release on the thread that took the lock.
class ZELItemTryLocker
{
public:
    ZELItemTryLocker(ZELItem *item, bool write, int timeoutMs, bool checkChildren = false);
    ~ZELItemTryLocker();
    ZELItemTryLocker(const ZELItemTryLocker &) = delete;
    ZELItemTryLocker &operator=(const ZELItemTryLocker &) = delete;

    // Releases the lock early; a second release does nothing.
    void release();
    bool isLocked() const { return m_locked; }
    ZELItem *item() const { return m_item; }

    // Number of lockers the calling thread holds at the moment.
    static int heldByCurrentThread();

private:
    ZELItem *m_item;
    RWLock *m_lock;
    bool m_locked = false;
    bool m_relativesFree = false;

    static std::recursive_mutex s_arbiter;
};
