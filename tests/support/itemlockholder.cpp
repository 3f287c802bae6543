/*
 * Two semaphores order the threads: the constructor returns once the locker exists, and the
 * destructor lets it go before joining.
 */
#include "itemlockholder.h"

#include "vault/zelitemtrylocker.h"

namespace brelwick_test
{
LockHolder::LockHolder(ZELItem *item)
{
    m_thread = std::thread([this, item] {
        ZELItemTryLocker locker(item, true, -1);
        m_taken.release();
        m_release.acquire();
    });
    m_taken.acquire();
}

LockHolder::~LockHolder()
{
    m_release.release();
    m_thread.join();
}
} // namespace brelwick_test
