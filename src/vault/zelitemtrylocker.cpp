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

bool ZELItemTryLocker::acquire(bool write, int timeoutMs, bool checkChildren)
{
    ZELLockOrder::checkTreeWait(m_item);
    const int step = ZELTimeouts::lockStepMs();
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;)
    {
        {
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
                    m_lock->unlock();
                    m_locked = false;
                    throw;
                }
                if (!m_relativesFree)
                {
                    // A busy relative: give the item back and try again. (The tests answer "busy" rather than
                    // throwing a timeout for it, which costs an exception per try; the attempt is the same.)
                    ZLOG_DEBUG << "Waiting for ZELItem to unlock.";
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
