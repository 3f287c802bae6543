#pragma once

// Work of this program holding a vault's saves on another thread for a while (an add's or a sync run's commit), and
// the longest time the GUI thread went without running its timers while the hold stood. What the window does once
// the hold is over (its own save) is not counted: only a wait for the hold is a freeze.

#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace window_test
{
class HeldSaves
{
public:
    static constexpr int kHoldMs = 3000;

    // Holds them from now on; with `later`, from the first call of start() (from any thread) on. With `withTree`, the
    // vault's lock too, for reading, as a save on another thread holds it while it writes the indexes.
    explicit HeldSaves(ZELVault *vault, bool later = false, bool withTree = false)
        : m_vault(vault), m_withTree(withTree)
    {
        m_lastTick = Clock::now();
        m_tick.setInterval(20);
        QObject::connect(&m_tick, &QTimer::timeout, [this]() { tick(); });
        m_tick.start();
        if (later)
            return;
        start();
        while (!m_heldAt.load())
            std::this_thread::yield();
    }
    // Takes the hold on a thread of its own as soon as the saves are free.
    void start()
    {
        if (m_started.exchange(true))
            return;
        m_thread = std::thread([this]() {
            // In the order of a save: the vault's lock, then its save mutex.
            std::unique_ptr<ZELItemTryLocker> tree;
            if (m_withTree)
                tree = std::make_unique<ZELItemTryLocker>(m_vault, false, -1);
            std::lock_guard<std::mutex> saving(m_vault->saveMutex());
            m_heldAt = Clock::now().time_since_epoch().count();
            std::this_thread::sleep_for(std::chrono::milliseconds(kHoldMs));
            m_releasedAt = Clock::now().time_since_epoch().count();
        });
    }
    bool held() const { return m_heldAt.load() != 0; }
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
    // The part of the time since the last tick that the hold covered.
    void tick()
    {
        const Clock::time_point now = Clock::now();
        const Clock::rep heldAt = m_heldAt.load();
        const Clock::rep released = m_releasedAt.load();
        if (heldAt)
        {
            const Clock::time_point from = std::max(m_lastTick, Clock::time_point(Clock::duration(heldAt)));
            const Clock::time_point to = released ? std::min(now, Clock::time_point(Clock::duration(released))) : now;
            if (to > from)
                m_longestMs = std::max<qint64>(
                    m_longestMs, std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count());
        }
        m_lastTick = now;
    }

    ZELVault *m_vault;
    const bool m_withTree;
    std::thread m_thread;
    std::atomic<bool> m_started{false};
    std::atomic<Clock::rep> m_heldAt{0};
    std::atomic<Clock::rep> m_releasedAt{0};
    Clock::time_point m_lastTick;
    QTimer m_tick;
    qint64 m_longestMs = 0;
};
} // namespace window_test
