#pragma once

// Work of this program holding a vault's saves on another thread for a while (an add's or a sync run's commit), and
// the longest time the GUI thread went without running its timers while the hold stood. What the window does once
// the hold is over (its own save) is not counted: only a wait for the hold is a freeze.

#include "vault/zelvault.h"

#include <QTimer>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace window_test
{
class HeldSaves
{
public:
    static constexpr int kHoldMs = 3000;

    explicit HeldSaves(ZELVault *vault)
    {
        m_thread = std::thread([this, vault]() {
            {
                std::lock_guard<std::mutex> saving(vault->saveMutex());
                m_holding = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(kHoldMs));
                m_releasedAt = Clock::now().time_since_epoch().count();
            }
        });
        while (!m_holding)
            std::this_thread::yield();
        m_lastTick = Clock::now();
        m_tick.setInterval(20);
        QObject::connect(&m_tick, &QTimer::timeout, [this]() { tick(); });
        m_tick.start();
    }
    ~HeldSaves() { join(); }
    HeldSaves(const HeldSaves &) = delete;
    HeldSaves &operator=(const HeldSaves &) = delete;

    // Waits for the hold's end; the longest stall of the GUI thread in milliseconds while it stood.
    qint64 longestStall()
    {
        m_tick.stop();
        join();
        tick();
        return m_longestMs;
    }

private:
    using Clock = std::chrono::steady_clock;

    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    void tick()
    {
        const Clock::time_point now = Clock::now();
        const Clock::rep released = m_releasedAt.load();
        const Clock::time_point end = released ? std::min(now, Clock::time_point(Clock::duration(released))) : now;
        if (end > m_lastTick)
            m_longestMs = std::max<qint64>(
                m_longestMs, std::chrono::duration_cast<std::chrono::milliseconds>(end - m_lastTick).count());
        m_lastTick = now;
    }

    std::thread m_thread;
    std::atomic<bool> m_holding{false};
    std::atomic<Clock::rep> m_releasedAt{0};
    Clock::time_point m_lastTick;
    QTimer m_tick;
    qint64 m_longestMs = 0;
};
} // namespace window_test
