#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace brelwick_test
{
// How long this thread's event loop went without turning: a timer ticks every 20 ms while the watch runs, and
// the longest time between two ticks (or from the start to the first) is kept. Nested loops (a modal dialog, a
// wait that handles events) turn it too; a thread blocked in a call does not.
class LoopWatch : public QObject
{
public:
    LoopWatch()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_longest = qMax(m_longest, m_clock.restart());
            ++m_ticks;
        });
    }
    void start()
    {
        m_longest = 0;
        m_ticks = 0;
        m_clock.start();
        m_timer.start();
    }
    void stop()
    {
        if (m_timer.isActive())
            m_longest = qMax(m_longest, m_clock.elapsed());
        m_timer.stop();
    }
    qint64 longestGapMs() const { return m_longest; }
    int ticks() const { return m_ticks; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
    int m_ticks = 0;
};
} // namespace brelwick_test
