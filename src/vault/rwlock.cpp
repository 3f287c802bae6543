/*
 * Pairs a Qt read/write lock, created on first use, with a mutex-guarded record of the writing
 * thread and the levels held. Each try first settles whether the Qt lock is needed, then records
 * the level it gained; unlock() reverses this, updating the record before it releases the Qt lock.
 * RWTryLocker ties one such level to a scope.
 */
#include "vault/rwlock.h"

#include "core/zelexception.h"
#include "core/zellogger.h"

#include <QThread>

RWLock::RWLock() = default;

RWLock::~RWLock()
{
    delete m_lock.load(std::memory_order_acquire);
}

QReadWriteLock &RWLock::platformLock()
{
    QReadWriteLock *lock = m_lock.load(std::memory_order_acquire);
    if (lock)
        return *lock;
    auto *made = new QReadWriteLock(QReadWriteLock::Recursive);
    // Two first attempts may race; the one that loses uses the winner's lock.
    if (m_lock.compare_exchange_strong(lock, made, std::memory_order_acq_rel, std::memory_order_acquire))
        return *made;
    delete made;
    // The failed exchange has put the winner's pointer into lock.
    return *lock;
}

bool RWLock::tryLockForRead(int timeout)
{
    {
        std::lock_guard<std::mutex> guard(m_guard);
        if (m_owner == QThread::currentThreadId())
        {
            ++m_count;
            ++m_nestedReads;
            return true;
        }
    }
    // Waits without m_guard, which the holder needs in unlock() to let go.
    if (!platformLock().tryLockForRead(timeout))
        return false;
    std::lock_guard<std::mutex> guard(m_guard);
    ++m_count;
    return true;
}

bool RWLock::tryLockForWrite(int timeout)
{
    const bool ok = platformLock().tryLockForWrite(timeout);
    if (ok)
    {
        std::lock_guard<std::mutex> guard(m_guard);
        ++m_count;
        m_owner = QThread::currentThreadId();
    }
    return ok;
}

void RWLock::unlock()
{
    bool nestedRead = false;
    {
        // Nested reads are given back first, whatever the order of release: after write, read,
        // unlock, m_count is 1 and the Qt write lock is still held. The owner is cleared before
        // the Qt lock is released, or it could erase the next writer's entry.
        std::lock_guard<std::mutex> guard(m_guard);
        if (m_nestedReads > 0)
        {
            --m_nestedReads;
            nestedRead = true;
        }
        if (--m_count <= 0)
        {
            m_count = 0;
            m_owner = nullptr;
        }
    }
    // Only a level taken through the Qt lock reaches here, so it exists.
    if (!nestedRead)
        platformLock().unlock();
}

bool RWLock::isWriteHeldByCurrentThread() const
{
    std::lock_guard<std::mutex> guard(m_guard);
    return m_owner == QThread::currentThreadId();
}

RWTryLocker::RWTryLocker(RWLock &lock, bool write, int timeout) : m_lock(lock)
{
    m_locked = write ? m_lock.tryLockForWrite(timeout) : m_lock.tryLockForRead(timeout);
    if (!m_locked)
    {
        ZLOG_DEBUG << QStringLiteral("0x%1").arg(quintptr(QThread::currentThreadId()), 0, 16) << "failed to get "
                   << (write ? "WRITE" : "READ") << " lock on " << static_cast<const void *>(&lock);
        // A throwing constructor runs no destructor, so no unlock() follows.
        throw ZELException(ZELErrorCode::ItemLocked);
    }
}

RWTryLocker::~RWTryLocker()
{
    if (m_locked)
        m_lock.unlock();
}
