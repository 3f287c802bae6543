#pragma once

#include <QReadWriteLock>
#include <qnamespace.h>

#include <atomic>
#include <mutex>

// The per-item reader/writer lock. It wraps a recursive QReadWriteLock so that the thread holding the
// write lock can take read levels again: Qt's recursive mode refuses a read to the write holder, so those
// levels are only counted here and never reach the Qt lock. A read lock cannot be upgraded.
// Most items of a loaded vault are never locked, so the Qt lock (with its wait conditions) is only made
// on the first attempt.
class RWLock
{
public:
    RWLock();
    ~RWLock();
    RWLock(const RWLock &) = delete;
    RWLock &operator=(const RWLock &) = delete;

    bool tryLockForRead(int timeout);
    bool tryLockForWrite(int timeout);
    // Releases one level taken by the calling thread.
    void unlock();

    // True while the calling thread holds the write lock.
    bool isWriteHeldByCurrentThread() const;

private:
    QReadWriteLock &platformLock();

    std::atomic<QReadWriteLock *> m_lock{nullptr};
    Qt::HANDLE m_owner = nullptr;
    int m_count = 0;
    int m_nestedReads = 0;
    mutable std::mutex m_guard;
};

// One timed try of an RWLock, held until destruction. A failed try throws ZELException 13.
class RWTryLocker
{
public:
    RWTryLocker(RWLock &lock, bool write, int timeout);
    ~RWTryLocker();
    RWTryLocker(const RWTryLocker &) = delete;
    RWTryLocker &operator=(const RWTryLocker &) = delete;

private:
    RWLock &m_lock;
    bool m_locked = false;
};

// One timed try of an RWLock that answers instead of throwing, for the test-locks of the item locker,
// where a busy lock is the ordinary outcome.
class RWTestLock
{
public:
    RWTestLock(RWLock &lock, bool write, int timeout)
        : m_lock(lock), m_locked(write ? lock.tryLockForWrite(timeout) : lock.tryLockForRead(timeout))
    {
    }
    ~RWTestLock()
    {
        if (m_locked)
            m_lock.unlock();
    }
    RWTestLock(const RWTestLock &) = delete;
    RWTestLock &operator=(const RWTestLock &) = delete;
    bool acquired() const { return m_locked; }

private:
    RWLock &m_lock;
    bool m_locked;
};
