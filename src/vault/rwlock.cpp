#include "vault/rwlock.h"

#include "core/zelexception.h"
#include "core/zellogger.h"

#include <QThread>

RWLock::RWLock() : m_lock(QReadWriteLock::Recursive) {}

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
    if (!m_lock.tryLockForRead(timeout))
        return false;
    std::lock_guard<std::mutex> guard(m_guard);
    ++m_count;
    return true;
}

bool RWLock::tryLockForWrite(int timeout)
{
    const bool ok = m_lock.tryLockForWrite(timeout);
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
    if (!nestedRead)
        m_lock.unlock();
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
        throw ZELException(13);
    }
}

RWTryLocker::~RWTryLocker()
{
    if (m_locked)
        m_lock.unlock();
}
