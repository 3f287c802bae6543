#pragma once

#include <QSemaphore>

#include <thread>

class ZELItem;

namespace brelwick_test
{
// Holds an item's write lock on another thread from construction until destroyed, so a test sees what a
// view or dialog does with an item that another operation keeps busy.
class LockHolder
{
public:
    explicit LockHolder(ZELItem *item);
    ~LockHolder();
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

private:
    std::thread m_thread;
    QSemaphore m_taken, m_release;
};
} // namespace brelwick_test
