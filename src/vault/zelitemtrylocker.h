#pragma once

#include "core/zeltimeouts.h"

#include <memory>
#include <mutex>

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
};
