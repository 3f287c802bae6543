#pragma once

#include "core/zeltimeouts.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class ZELItem;
class RWLock;

// The scoped item lock. Each attempt, serialised with every other attempt and release of the process,
// tries the item, then test-locks the item and its ancestors for reading (and, when asked, every
// descendant in memory in the requested mode); a busy relative gives everything back and the attempt
// is repeated until the time limit (see ZELTimeouts), which ends in ZELException 13. timeoutMs -1 means no limit.
// Release on the thread that took the lock.
class ZELItemTryLocker
{
public:
    ZELItemTryLocker(ZELItem *item, bool write, int timeoutMs, bool checkChildren = false);
    // The same lock, or null after timeoutMs: for callers to whom a busy item is an ordinary answer.
    static std::unique_ptr<ZELItemTryLocker> tryLock(ZELItem *item, bool write, int timeoutMs,
                                                     bool checkChildren = false);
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
    struct NoThrow
    {
    };
    ZELItemTryLocker(ZELItem *item, bool write, int timeoutMs, bool checkChildren, NoThrow);
    bool acquire(bool write, int timeoutMs, bool checkChildren);

    ZELItem *m_item;
    RWLock *m_lock;
    bool m_locked = false;
    bool m_relativesFree = false;

    // Held for one attempt or release, never while waiting between tries (lock order: README, Threads).
    static std::recursive_mutex s_arbiter;

    friend class ZELItemReadLocks;
};

// Read locks on many items, each taken as ZELItemTryLocker::tryLock(item, false, 0) takes it, but added together
// under one hold of the arbiter, where the ancestors that consecutive items share are tested once instead of for
// every item: for a window of files of one folder. All are released together, last taken first, when the object
// goes or by release(). Used by one thread, which takes and releases them.
class ZELItemReadLocks
{
public:
    ZELItemReadLocks() = default;
    ~ZELItemReadLocks();
    ZELItemReadLocks(const ZELItemReadLocks &) = delete;
    ZELItemReadLocks &operator=(const ZELItemReadLocks &) = delete;

    // Locks `items` in their order, up to the first that is busy (itself or an ancestor, as one try finds it): how
    // many of them were locked.
    int add(const std::vector<ZELItem *> &items);
    // The locks from the `kept`-th on are given back, last taken first.
    void keepFirst(int kept);
    void release() { keepFirst(0); }
    int size() const { return int(m_held.size()); }

private:
    std::vector<std::pair<ZELItem *, RWLock *>> m_held;
};
