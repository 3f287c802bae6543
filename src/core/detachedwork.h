#pragma once

#include <atomic>
#include <functional>
#include <memory>

// Work that may hang in the kernel for good (a network server that stopped answering, a stuck mount, a walk
// into one) runs on a thread of its own that nobody joins. The caller waits only as long as it chooses, with
// its event loop running, and the program's end never waits for it: the global thread pool is waited for when
// the application object goes, so a task stuck there would keep the process from ending.
//
// Whatever the work reads or writes must be its own (captured by value or through a shared pointer): the
// caller may have given up and gone by the time it ends. What it leaves for the caller is published by its
// end: once finished() has answered true, everything the work wrote is seen.
class DetachedWork
{
public:
    using Work = std::function<void(const DetachedWork &self)>;

    // Starts the work on a new detached thread; throws std::system_error when no thread can be made.
    static std::shared_ptr<DetachedWork> start(Work work);

    bool finished() const { return m_finished.load(std::memory_order_acquire); }
    // Asks the work to end early; work that can stop polls stopRequested() or the flag itself.
    void requestStop() { m_stop.store(true, std::memory_order_release); }
    bool stopRequested() const { return m_stop.load(std::memory_order_acquire); }
    const std::atomic<bool> &stopFlag() const { return m_stop; }

    // Waits until the work has finished, `ms` have passed (negative: no limit), `giveUp` answers true, or the
    // application is ending (its exit ends every event loop); the calling thread's events are handled
    // meanwhile. True when the work has finished.
    bool waitWithEvents(int ms, const std::function<bool()> &giveUp = {}) const;

    DetachedWork(const DetachedWork &) = delete;
    DetachedWork &operator=(const DetachedWork &) = delete;

private:
    DetachedWork() = default;

    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_stop{false};
};
